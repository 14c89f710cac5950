// The communication wrapper's CPU per HART transaction against the in-process emulator: the
// reply variables read from a worker database as the kernel gives them, the data-exchange
// request document built from the request items, the device's answer, the response document
// parsed and decoded into the reply variables, and those written back into the database.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/doubles/business_object_double.h"
#include "testing/emulated_line.h"

namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

struct ReplyVariable {
  const char* name;
  enumDDVariableType kind;
  std::int16_t size;
};
constexpr ReplyVariable kTagDescriptorDate[] = {
    {"rc", ddvTUnsigned, 1},     {"ds", ddvTUnsigned, 1},
    {"tag", ddvTPackedASCII, 8}, {"descriptor", ddvTPackedASCII, 16},
    {"date", ddvTDate, 3},
};

// A worker database holding the reply variables, and their definitions.
struct Store {
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  std::vector<ComPtr<_CDefinition>> definitions;

  Store() {
    for (const ReplyVariable& r : kTagDescriptorDate) {
      auto d = create<_CDefinition>();
      d->Initialize(r.name, ddoKVariableDef);
      auto v = create<_CVariable>();
      v->Definition(d.get());
      v->TypeInfo()->Kind(r.kind);
      if (r.kind != ddvTFloat && r.kind != ddvTDouble) v->TypeInfo()->Size(r.size);
      db->AddObject(v->MakeObject().get());
      definitions.push_back(d);
    }
  }
};

void ReadTagDescriptorDate(benchmark::State& state) {
  testing_support::EmulatedLine line;
  Store store;
  auto wrapper = plat::makeObject<VXRHCRVH__000Vav::CDDCommWrapper>();
  CommWrapperProbe::CommunicationReference(*wrapper, "HART1");
  // The response documents are read with the frame's schemas, which the model provider names.
  auto provider = plat::makeObject<testing_support::BusinessObjectDouble>();
  provider->schemaPath(testing_support::EmulatedLine::schemaFolder());
  wrapper->FDTModelProvider(provider.get());
  for (auto _ : state) {
    // The transaction's reply items with the database's variables, as the kernel fills them.
    auto reply = create<_CDataItemList>();
    std::vector<ComPtr<_CVariable>> variables;
    for (const auto& d : store.definitions) {
      variables.push_back(store.db->ReadObject(d.get())->MakeVariable());
      auto i = create<_CDataItem>();
      i->Initialize(dddiTDefinition);
      i->Definition(d.get());
      i->Variable(variables.back().get());
      reply->Add(i.get());
    }
    auto t = create<_CTransaction>();
    t->Request(create<_CDataItemList>().get());
    t->Reply(reply.get());
    auto request = plat::makeObject<VXRHCRVH__000Vav::CCommunicationObject>();
    request->InitializeSync(nullptr, "bench", 0, 13, t.get());
    request->ComParent = wrapper.get();
    const std::string document =
        CommWrapperProbe::BuildDataExchangeRequest(*wrapper, request.get());
    benchmark::DoNotOptimize(document.data());
    const std::string response = line.respond(13, {});
    line.device.clearTranscript();  // the emulator's record would grow with every iteration
    benchmark::DoNotOptimize(
        CommWrapperProbe::ParseDataExchangeResponse(*wrapper, request.get(), response));
    for (const auto& v : variables) store.db->WriteObject(v->MakeObject().get());
  }
  wrapper->FDTModelProvider(nullptr);
  // The decoded tag reached the database.
  if (store.db->ReadObject(store.definitions[2].get())->MakeVariable()->Value().toText() !=
      "EMULATED")
    state.SkipWithError("the tag did not reach the worker database");
}
BENCHMARK(ReadTagDescriptorDate);

}  // namespace
