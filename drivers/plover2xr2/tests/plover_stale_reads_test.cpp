// The refresh relations of the Plover 2x R2, whose fills read the dynamic variables' codes only
// through the arrays and collections they take, on the library's real kernel after stored values
// made every variable stale: passed over while the arrays and collections take their kept fills
// again (none of them refills a code), whether or not the codes keep fills of their own, they
// leave the data set (levels and attribute states included), the device and the GUI manager as
// the runs of their fills leave them.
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

// The model Plover 2x R2 on a kernel whose trace passes no lines on, its relation fills counted.
struct Model : driver_framework_tests::StaleReadsModel {
  explicit Model(bool hostLeavesVariables)
      : StaleReadsModel("VXRHCRV56E10201", hostLeavesVariables) {}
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

// The same where no variable holds a kept fill of its own (as in a model that took the copy of a
// build, until a variable is written on its own): the codes the relations' fills read only
// through the arrays and collections they take are then stale without a fill of their own to
// stand in, which no run of those fills would take either. Offers that concern none of the
// relations pass them over all the same and leave what the runs of their fills leave.
TEST(PloverStaleReadsOfKeptRelations, PassOverWhereTheCodesTheyReadInsideArraysKeepNoFill) {
  Model standing(true);
  Model filling(false);
  for (Model* m : {&standing, &filling}) {
    m->k.kernel->ExecuteRelations(m->k.def("tag").get());
    storeAndOffer(m->k, "A");
  }
  const int before = standing.fills->total();
  for (const char* text : {"B", "C"}) {
    SCOPED_TRACE(text);
    for (Model* m : {&standing, &filling}) {
      driver_framework_tests::forgetVariablesOwnFills(m->k);
      storeAndOffer(m->k, text);
    }
    EXPECT_EQ(standing.fills->total(), before);
    EXPECT_THAT(differences(dataSet(standing.k), dataSet(filling.k)), testing::IsEmpty());
    EXPECT_THAT(differences(calls(standing.k), calls(filling.k)), testing::IsEmpty());
  }
  EXPECT_LT(standing.fills->total(), filling.fills->total());
}

// The dynamic variables' array refilled while the primary variable's code read another value, and
// the code given its value back: what each relation's kept fill read holds again, but the array's
// kept fill read the other code, so a run of a relation's fill would fill the array again. The
// relations that took the array run their fills, and leave what the kernel that runs every
// stale fill leaves.
TEST(PloverStaleReadsOfKeptRelations, RunWhereAnArrayTheyTookWouldBeFilledAgain) {
  Model standing(true);
  Model filling(false);
  const ComPtr<_CDefinition> array =
      ModelOnTheLibrarysKernel::def("dynamic_variables", ddoKArrayDef);
  const auto refillArrayWithAnotherCode = [&](ModelOnTheLibrarysKernel& k) {
    k.holds("primary_variable_code", plat::Variant(std::int16_t{1}));
    k.kernel->GetArray(array.get());
    k.holds("primary_variable_code", plat::Variant(std::int16_t{0}));
  };
  for (Model* m : {&standing, &filling}) {
    m->k.kernel->ExecuteRelations(m->k.def("tag").get());
    storeAndOffer(m->k, "A");
  }
  const int before = standing.fills->total();
  for (Model* m : {&standing, &filling}) {
    refillArrayWithAnotherCode(m->k);
    storeAndOffer(m->k, "B");
  }
  EXPECT_GT(standing.fills->total(), before);
  EXPECT_THAT(differences(dataSet(standing.k), dataSet(filling.k)), testing::IsEmpty());
  EXPECT_THAT(differences(calls(standing.k), calls(filling.k)), testing::IsEmpty());
  // Once the array's fill is kept again, the relations stand in again.
  for (Model* m : {&standing, &filling}) storeAndOffer(m->k, "C");
  const int afterRuns = standing.fills->total();
  for (Model* m : {&standing, &filling}) storeAndOffer(m->k, "D");
  EXPECT_EQ(standing.fills->total(), afterRuns);
  EXPECT_THAT(differences(dataSet(standing.k), dataSet(filling.k)), testing::IsEmpty());
  EXPECT_THAT(differences(calls(standing.k), calls(filling.k)), testing::IsEmpty());
}

// The dynamic variables' array filled while the primary variable's code selects no device
// variable, after the relations that took it stood in: that fill is not kept, so those relations
// run their fills, whose runs fill the array again and keep that fill; from then on they stand in
// again. Each leaves what the kernel that runs every stale fill leaves.
TEST(PloverStaleReadsOfKeptRelations, RunWhileAnArrayTheyTookKeepsNoFillAndStandInOnceItDoes) {
  Model standing(true);
  Model filling(false);
  const ComPtr<_CDefinition> array =
      ModelOnTheLibrarysKernel::def("dynamic_variables", ddoKArrayDef);
  const auto fillArrayWithAnUnknownCode = [&](ModelOnTheLibrarysKernel& k) {
    k.holds("primary_variable_code", plat::Variant(std::int16_t{99}));
    k.kernel->GetArray(array.get());
    k.holds("primary_variable_code", plat::Variant(std::int16_t{0}));
  };
  for (Model* m : {&standing, &filling}) {
    m->k.kernel->ExecuteRelations(m->k.def("tag").get());
    storeAndOffer(m->k, "A");
    storeAndOffer(m->k, "B");
  }
  const int before = standing.fills->total();
  for (Model* m : {&standing, &filling}) {
    fillArrayWithAnUnknownCode(m->k);
    storeAndOffer(m->k, "C");
  }
  EXPECT_GT(standing.fills->total(), before);
  EXPECT_THAT(differences(dataSet(standing.k), dataSet(filling.k)), testing::IsEmpty());
  EXPECT_THAT(differences(calls(standing.k), calls(filling.k)), testing::IsEmpty());
  const int afterRuns = standing.fills->total();
  for (Model* m : {&standing, &filling}) storeAndOffer(m->k, "D");
  EXPECT_EQ(standing.fills->total(), afterRuns);
  EXPECT_THAT(differences(dataSet(standing.k), dataSet(filling.k)), testing::IsEmpty());
  EXPECT_THAT(differences(calls(standing.k), calls(filling.k)), testing::IsEmpty());
}

}  // namespace
}  // namespace plover_stale_reads_tests
