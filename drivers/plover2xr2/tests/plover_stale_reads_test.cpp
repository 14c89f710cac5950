// The refresh relations of the Plover 2x R2, whose fills read the dynamic variables' codes only
// through the arrays and collections they take, on the library's real kernel after stored values
// made every variable stale: passed over while those codes' kept fills hold and the arrays and
// collections take their kept fills again (none of them refills a code), they leave the data set
// (levels and attribute states included), the device and the GUI manager as the runs of their
// fills leave them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drivers/common/tests/library_kernel_model.h"
#include "drivers/common/tests/stale_reads_check.h"
#include "testing/doubles/recording_tracer.h"

namespace plover_stale_reads_tests {
namespace {

using namespace VXRHartTypes;
using driver_framework_tests::calls;
using driver_framework_tests::dataSet;
using driver_framework_tests::differences;
using driver_framework_tests::ModelOnTheLibrarysKernel;
using driver_framework_tests::RelationFillsCounted;
using plat::ComPtr;

// The model on a kernel whose trace passes no lines on, its relation fills counted; where the
// host data model says so, it leaves the driver's variables as their fills leave them.
struct Model {
  explicit Model(bool hostLeavesVariables)
      : k("VXRHCRV56E10201"), fills(plat::makeObject<RelationFillsCounted>(k.kernel->DataModel())) {
    auto quiet = plat::makeObject<testing_support::RecordingTracer>();
    quiet->passesTextsOn(false);
    k.gui->traceObject(quiet);
    k.kernel->DataModel(fills.get());
    k.host.last()->leavesDriverVariables(hostLeavesVariables);
  }
  ModelOnTheLibrarysKernel k;
  ComPtr<RelationFillsCounted> fills;
};

// A stored value no relation's fill reads (every variable and relation is stale after it), then
// the relations offered that variable.
void storeAndOffer(ModelOnTheLibrarysKernel& k, const char* text) {
  k.holds("tag", plat::Variant(std::string(text)));
  k.kernel->ExecuteRelations(k.def("tag").get());
}

TEST(PloverStaleReadsOfKeptRelations, PassOverTheRefreshRelationsAsTheirRunsWouldLeaveThem) {
  Model standing(true);
  Model filling(false);
  const std::vector<std::function<void(ModelOnTheLibrarysKernel&)>> steps = {
      [](ModelOnTheLibrarysKernel& k) { k.kernel->ExecuteRelations(k.def("tag").get()); },
      [](ModelOnTheLibrarysKernel& k) { storeAndOffer(k, "A"); },
      [](ModelOnTheLibrarysKernel& k) {
        storeAndOffer(k, "B");
        storeAndOffer(k, "C");
      },
      [](ModelOnTheLibrarysKernel& k) {
        k.holds("primary_variable_code", plat::Variant(std::int16_t{1}));
        k.kernel->ExecuteRelations(k.def("primary_variable_code").get());
        storeAndOffer(k, "D");
      },
      [](ModelOnTheLibrarysKernel& k) {
        k.holds("secondary_variable_code", plat::Variant(std::int16_t{0}));
        storeAndOffer(k, "E");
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

}  // namespace
}  // namespace plover_stale_reads_tests
