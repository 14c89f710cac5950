// What the echo curve display does most often with its building blocks: every caption looked
// up on a language change, and the observed variables' updates told to the module.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sdkmodules/echocurve/src/observation.h"
#include "sdkmodules/echocurve/src/xml_labels.h"
#include "sdkmodules/echocurve/tests/echo_message_ids.h"
#include "testing/source_tree.h"

namespace {

// Every message of the Kestrel R2's shipped file, in German (some fall back to English).
void BM_EveryMessageOfAShippedFileInGerman(benchmark::State& state) {
  auto labels = plat::makeObject<ECHO_CURVE_GUI::clsXmlLabels>();
  labels->DataPath((testing_support::sourceTree() / "data/drivers/VXRHCRV00005600E20301").string() +
                   "/");
  if (!labels->ReadLabels()) {
    state.SkipWithError("the shipped messages file does not read");
    return;
  }
  labels->LanguageId("de");
  for (auto _ : state)
    for (std::string_view id : echo_curve_tests::kEchoMessageIds)
      benchmark::DoNotOptimize(labels->GetLabel(id));
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(echo_curve_tests::kEchoMessageIds.size()));
}
BENCHMARK(BM_EveryMessageOfAShippedFileInGerman)->Unit(benchmark::kMicrosecond);

class CountingOwner final
    : public plat::Implements<ECHO_CURVE_GUI::IObservationCB, plat::WeakReferenceable> {
 public:
  void Update(std::string&, SdkTypeCatalog::SDKHANDLE,
              ECHO_CURVE_GUI::clsVariableObserver& v) override {
    told += v.VariableValue().vt() != plat::VT_EMPTY;
  }
  std::int64_t told = 0;
};

// Ten thousand value updates, each a change, spread over six variables, as the manager calls
// the variable observers: each goes through the observation to the owner.
void BM_TenThousandUpdatesOfSixVariablesToTheOwner(benchmark::State& state) {
  const std::vector<std::string> names = {
      "echo_list_mode", "CorvaneSerialNo", "tag",
      "descriptor",     "level_units",     "__VXR__DISABLEDFUNCTIONIDS"};
  const auto owner = plat::makeObject<CountingOwner>();
  const auto observation = plat::makeObject<ECHO_CURVE_GUI::clsObservation>();
  observation->Init(owner.get());
  // No manager: the variables stay unattached, and the updates come as the manager's would.
  observation->BeginObservation(nullptr, names);
  std::vector<plat::ComPtr<ECHO_CURVE_GUI::clsVariableObserver>> variables;
  for (const std::string& n : names) variables.push_back(observation->Variable(n));
  std::int32_t value = 0;
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i)
      variables[static_cast<std::size_t>(i % 6)]->Update(ECHO_CURVE_GUI::ATTR_OBSERVER_HANDLE_VALUE,
                                                         plat::Variant(++value));
  observation->Dispose();
  state.counters["told"] = static_cast<double>(owner->told);
}
BENCHMARK(BM_TenThousandUpdatesOfSixVariablesToTheOwner)->Unit(benchmark::kMillisecond);

}  // namespace
