// The test wrapper's CPU per synchronous HART transaction on the in-process emulator program:
// the request and the proposed reply encoded, the program's record filled and answered, the
// answer processed and decoded into the reply variables (command 13: tag, descriptor, date).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "testcomm/src/internal.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/manual_clock.h"
#include "testing/test_comm_program.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

struct ReplyVariable {
  const char* name;
  enumDDVariableType kind;
  std::int16_t size;
};
constexpr ReplyVariable kTagDescriptorDate[] = {
    {"response_code", ddvTUnsigned, 1},
    {"device_status", ddvTUnsigned, 1},
    {"tag", ddvTPackedASCII, 8},
    {"descriptor", ddvTPackedASCII, 16},
    {"date", ddvTDate, 3},
};

ComPtr<_CTransaction> readTagDescriptorDate() {
  auto t = create<_CTransaction>();
  for (const ReplyVariable& r : kTagDescriptorDate) {
    auto d = create<_CDefinition>();
    d->Initialize(r.name, ddoKVariableDef);
    auto v = create<_CVariable>();
    v->Definition(d.get());
    v->TypeInfo()->Kind(r.kind);
    v->TypeInfo()->Size(r.size);
    auto item = create<_CDataItem>();
    item->Initialize(dddiTDefinition);
    item->Definition(d.get());
    item->Variable(v.get());
    t->Reply()->Add(item.get());
  }
  return t;
}

void BM_SynchronousTransactionThroughTheTestWrapper(benchmark::State& state) {
  testing_support::ScopedManualClock clock;
  testing_support::AttachedDevice device(
      "tag \"LT-101\"\ndescriptor \"TANK 4 LEVEL\"\ndate 14 3 2024\n");
  auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
  auto gui = plat::makeObject<testing_support::ScriptedGuiManager>();
  gui->LanguageID("en");
  model->gui(gui);
  auto wrapper = plat::makeObject<VXRHartLib::CDDTestCommWrapper>();
  model->comm(wrapper);
  wrapper->SetAddressInformation(0, "LT-101", "16 E5 0A 3C 51");
  ComPtr<_CTransaction> t = readTagDescriptorDate();
  for (auto _ : state) {
    if (!wrapper->ExecuteCommand(13, t.get())) state.SkipWithError("the transaction failed");
  }
  const std::string tag = t->Reply()->Item(Variant(3))->Variable()->Value().toText();
  if (tag.rfind("LT-101", 0) != 0) state.SkipWithError("the tag was not decoded");
  model->comm(nullptr);
}
BENCHMARK(BM_SynchronousTransactionThroughTheTestWrapper)->Unit(benchmark::kMicrosecond);

}  // namespace
