// The communication wrapper's CPU per HART transaction against the in-process emulator: the
// data-exchange request document built from the request items, the device's answer, and the
// response document parsed and decoded into the reply variables.
#include <benchmark/benchmark.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/comm/fuzz/fuzz_entries.h"
#include "testing/emulated_line.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

ComPtr<_CDataItem> item(std::string_view name, enumDDVariableType kind, std::int16_t size) {
  return VXRHCRVH__000Vav::fuzz::variableItem(name, kind, size);
}

void ReadTagDescriptorDate(benchmark::State& state) {
  testing_support::EmulatedLine line;
  auto wrapper = plat::makeObject<VXRHCRVH__000Vav::CDDCommWrapper>();
  wrapper->CommunicationReference("HART1");
  auto reply = create<_CDataItemList>();
  reply->Add(item("rc", ddvTUnsigned, 1).get());
  reply->Add(item("ds", ddvTUnsigned, 1).get());
  reply->Add(item("tag", ddvTPackedASCII, 8).get());
  reply->Add(item("descriptor", ddvTPackedASCII, 16).get());
  reply->Add(item("date", ddvTDate, 3).get());
  auto t = create<_CTransaction>();
  t->Request(create<_CDataItemList>().get());
  t->Reply(reply.get());
  for (auto _ : state) {
    auto request = plat::makeObject<VXRHCRVH__000Vav::CCommunicationObject>();
    request->InitializeSync(nullptr, "bench", 0, 13, t.get());
    request->ComParent = wrapper.get();
    const std::string document = wrapper->BuildDataExchangeRequest(request.get());
    benchmark::DoNotOptimize(document.data());
    const std::string response = line.respond(13, {});
    benchmark::DoNotOptimize(wrapper->ParseDataExchangeResponse(request.get(), response));
  }
}
BENCHMARK(ReadTagDescriptorDate);

}  // namespace
