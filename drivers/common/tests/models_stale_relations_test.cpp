// Every model's refresh and unit relations on the library's kernel (each model's deliverable
// loaded through the registry, as the library loads it) after stored values made every variable
// stale and no variable keeps a fill of its own, as in a model that took the copy of a build:
// a kernel whose host data model leaves the driver's variables as their fills leave them stands
// in for the relations' fills where their kept fills hold, and leaves the data set (levels and
// attribute states included), the device and the GUI manager as the kernel that runs every
// stale fill leaves them, offer after offer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/common/tests/stale_reads_check.h"
#include "testing/registered_servers.h"

namespace {

using namespace driver_framework_tests;

constexpr std::string_view kEveryModel[] = {
    "VXRHCRV56E50202", "VXRHCRV00005600E20301", "VXRHCRV56E10201", "VXRHCRV56E10101",
    "VXRHCRV56E40101", "VXRHCRV56E20101",       "VXRHCRV56E50101A"};

// A model on a kernel whose trace passes no lines on, its relation fills counted.
struct StaleModel : StaleReadsModel {
  using StaleReadsModel::StaleReadsModel;
  // The variables' own kept fills forgotten, a value stored and the relations offered it.
  void offerAfresh(std::string_view name, const plat::Variant& value) {
    forgetVariablesOwnFills(k);
    if (!k.db->ReadObject(k.def(name).get())) return;
    k.holds(name, value);
    k.kernel->ExecuteRelations(k.def(name).get());
  }
};

class ModelsStaleRelations : public ::testing::TestWithParam<std::string_view> {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) {
      std::vector<std::string> names(std::begin(kEveryModel), std::end(kEveryModel));
      servers_ = new testing_support::RegisteredServers(names);
    }
  }
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

TEST_P(ModelsStaleRelations, StandInsLeaveWhatTheFillsRunsLeave) {
  StaleModel standing(GetParam(), true);
  StaleModel filling(GetParam(), false);
  const std::vector<std::function<void(StaleModel&)>> steps = {
      [](StaleModel& m) { m.k.kernel->ExecuteRelations(m.k.def("tag").get()); },
      [](StaleModel& m) { m.offerAfresh("tag", plat::Variant(std::string("A"))); },
      [](StaleModel& m) {
        m.offerAfresh("tag", plat::Variant(std::string("B")));
        m.offerAfresh("descriptor", plat::Variant(std::string("C")));
      },
      [](StaleModel& m) {
        m.offerAfresh("primary_variable_code", plat::Variant(std::int16_t{1}));
        m.offerAfresh("tag", plat::Variant(std::string("D")));
      },
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    steps[i](standing);
    steps[i](filling);
    EXPECT_THAT(differences(dataSet(standing.k), dataSet(filling.k)), testing::IsEmpty());
    EXPECT_THAT(differences(calls(standing.k), calls(filling.k)), testing::IsEmpty());
  }
  EXPECT_LE(standing.fills->total(), filling.fills->total());
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ModelsStaleRelations, ::testing::ValuesIn(kEveryModel),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                           return std::string(info.param);
                         });

}  // namespace
