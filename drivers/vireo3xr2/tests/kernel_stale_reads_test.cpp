// Kept relations whose fills read variables that are stale (a stored reply moved the change
// level) while each of those variables' own kept fill holds, on the library's real kernel: the
// kept relation stands in for the driver's fill where the refills leave those variables as they
// stand, refilling the ones the fill read itself as its reads would, and leaves the data set (the
// levels and attribute states of variables and relations included), the device and the GUI
// manager as a kernel that runs those fills.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drivers/common/tests/stale_reads_check.h"
#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"
#include "testing/doubles/recording_tracer.h"

namespace stale_reads_tests {
namespace {

using namespace VXRHartTypes;
using driver_framework_tests::calls;
using driver_framework_tests::dataSet;
using driver_framework_tests::differences;
using driver_framework_tests::RelationFillsCounted;
using plat::ComPtr;
using vireo_tests::VireoKernelModel;

ComPtr<testing_support::RecordingTracer> tracerPassing(bool linesTraced) {
  auto tracer = plat::makeObject<testing_support::RecordingTracer>();
  tracer->passesTextsOn(linesTraced);
  return tracer;
}

// The Vireo on a kernel whose trace passes no lines on (unless linesTraced), its relation fills
// counted; where the host data model says so, it leaves the driver's variables as their fills
// leave them.
struct Model {
  explicit Model(bool hostLeavesVariables, bool linesTraced = false)
      : tracer(tracerPassing(linesTraced)),
        k(tracer),
        fills(plat::makeObject<RelationFillsCounted>(k.kernel->DataModel())) {
    k.kernel->DataModel(fills.get());
    k.host.last()->leavesDriverVariables(hostLeavesVariables);
    k.holdCodes();
    k.holds("level_units", plat::Variant(std::int32_t{45}));
    k.holds("volume_units", plat::Variant(std::int32_t{41}));
    k.holds("MeasType", plat::Variant(std::int32_t{0}));
    k.holds("ProbeModel", plat::Variant(std::int32_t{1}));
  }
  ComPtr<testing_support::RecordingTracer> tracer;
  VireoKernelModel k;
  ComPtr<RelationFillsCounted> fills;
};

// Moves the change level with a stored value no relation's fill reads: every variable and
// relation is stale after it.
void storeAnUnrelatedValue(VireoKernelModel& k, std::int32_t n) {
  k.holds("DTM_LED_Handling", plat::Variant(n));
}

// The unit relation that reads the primary variable's code itself, and the relations run for a
// variable no relation acts on (each passed over while its kept fill holds).
void runTheRelations(VireoKernelModel& k) {
  k.kernel->ExecuteUnit(k.def("scaling_units_relation", ddoKUnitDef).get(), nullptr);
  k.kernel->ExecuteRelations(k.def("tag").get());
}

// After stored values of every kind, a kernel whose host data model leaves the driver's variables
// and one whose host data model may change any (and so runs every fill whose reads are stale)
// leave the same data set, levels included, and ask the device, the GUI manager and the host data
// model the same; the first asks the driver for fewer relation fills.
TEST(VireoStaleReadsOfKeptRelations, LeaveWhatTheFillsTheyStandInForLeave) {
  Model standing(true);
  Model filling(false);
  const std::vector<std::function<void(VireoKernelModel&)>> steps = {
      [](VireoKernelModel& k) { runTheRelations(k); },
      [](VireoKernelModel& k) {
        storeAnUnrelatedValue(k, 1);
        runTheRelations(k);
      },
      [](VireoKernelModel& k) {
        storeAnUnrelatedValue(k, 2);
        k.kernel->ExecuteRelations(k.def("DTM_LED_Handling").get());
        runTheRelations(k);
      },
      [](VireoKernelModel& k) {
        k.holds("primary_variable_code", plat::Variant(std::int32_t{1}));
        runTheRelations(k);
        storeAnUnrelatedValue(k, 3);
        runTheRelations(k);
      },
      [](VireoKernelModel& k) {
        k.holds("MeasType", plat::Variant(std::int32_t{3}));
        k.kernel->ExecuteRelations(k.def("MeasType").get());
        storeAnUnrelatedValue(k, 4);
        runTheRelations(k);
      },
      [](VireoKernelModel& k) {
        k.kernel->WriteVariable(k.def("DTM_LED_Handling").get(), plat::Variant(std::int32_t{5}));
        runTheRelations(k);
      },
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    steps[i](standing.k);
    steps[i](filling.k);
    EXPECT_THAT(differences(dataSet(standing.k), dataSet(filling.k)), testing::IsEmpty());
    EXPECT_THAT(differences(calls(standing.k), calls(filling.k)), testing::IsEmpty());
  }
  EXPECT_LT(standing.fills->total(), filling.fills->total());
}

// The unit relation's kept fill, whose driver fill read the primary variable's code itself, after
// a stored value made that variable stale: it stands in only where the refill leaves the
// variable as it stands, and the variable is refilled (its attributes computed again) either way.
TEST(VireoStaleReadsOfKeptRelations, StandInOnlyWhereTheRefillLeavesTheVariable) {
  const struct {
    const char* kind;
    bool hostLeavesVariables;
    bool linesTraced;
    std::function<void(VireoKernelModel&)> change;
    bool standsIn;
  } cases[] = {
      {"nothing the fill read changed", true, false, [](VireoKernelModel&) {}, true},
      {"the code changed", true, false,
       [](VireoKernelModel& k) {
         k.holds("primary_variable_code", plat::Variant(std::int32_t{2}));
       },
       false},
      {"the code's fill may be changed by the host data model", false, false,
       [](VireoKernelModel&) {}, false},
      {"a step of the host data model's own computes the code", true, false,
       [](VireoKernelModel& k) { k.host.last()->hook("primary_variable_code", [] {}); }, false},
      {"the trace takes the fill's lines", true, true, [](VireoKernelModel&) {}, false},
      {"the code in a fill of its attributes", true, false,
       [](VireoKernelModel& k) {
         k.db->SetVariableInRecursion(k.def("primary_variable_code").get(), true);
       },
       false},
  };
  const ComPtr<_CDefinition> relation =
      VireoKernelModel::def("scaling_units_relation", ddoKUnitDef);
  const ComPtr<_CDefinition> code = VireoKernelModel::def("primary_variable_code");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Model m(c.hostLeavesVariables, c.linesTraced);
    m.k.kernel->ExecuteUnit(relation.get(), nullptr);
    storeAnUnrelatedValue(m.k, 7);
    ASSERT_FALSE(m.k.db->ReadObject(code.get())->AttributesAvailable());
    c.change(m.k);
    const int before = m.fills->asked["scaling_units_relation"];
    plat::ignoreErrors([&] { m.k.kernel->ExecuteUnit(relation.get(), nullptr); });
    EXPECT_EQ(m.fills->asked["scaling_units_relation"] - before, c.standsIn ? 0 : 1);
    if (c.standsIn) EXPECT_TRUE(m.k.db->ReadObject(code.get())->AttributesAvailable());
  }
}

}  // namespace
}  // namespace stale_reads_tests
