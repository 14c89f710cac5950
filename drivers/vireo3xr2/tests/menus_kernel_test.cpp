// The driver's menus as the library's real kernel computes and enters them: conditions read
// through the kernel from the values the worker database holds, sub-menus entered with the
// review flag of their item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drivers/vireo3xr2/tests/vireo_kernel_model.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using testing::ElementsAre;

struct VireoKernel : vireo_tests::VireoKernelModel {
  void holds(std::string_view name, std::int32_t value) {
    VireoKernelModel::holds(name, plat::Variant(value));
  }
  ComPtr<_CMenu> menu(std::string_view name) {
    return kernel->GetMenu(def(name, ddoKMenuDef).get());
  }
  std::vector<std::string> names(std::string_view menuName) {
    std::vector<std::string> out;
    ComPtr<_CMenuItemList> items = menu(menuName)->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      out.push_back(items->Item(plat::Variant(i))->Definition()->Name());
    return out;
  }
};

TEST(VireoMenusOnTheKernel, CalibrationFollowsTheMeasurementTypeTheDatabaseHolds) {
  const struct {
    std::int32_t measType;
    std::size_t count;
  } cases[] = {{0, 21}, {1, 22}, {2, 22}, {3, 23}};
  for (const auto& c : cases) {
    VireoKernel k;
    k.holds("MeasType", c.measType);
    const std::vector<std::string> n = k.names("calibration_menu");
    EXPECT_EQ(n.size(), c.count) << c.measType;
    EXPECT_EQ(n[6] == "volume_param_menu", c.measType == 1 || c.measType == 3) << c.measType;
  }
}

TEST(VireoMenusOnTheKernel, HistoryAndObserveMenusFollowMarkersAndThePrimaryVariable) {
  VireoKernel k;
  for (int n = 1; n <= 19; ++n) k.holds("Marker" + std::to_string(n), n == 3 ? 4 : 0);
  k.holds("primary_variable_code", 2);
  EXPECT_THAT(k.names("history_table_menu"),
              ElementsAre("__VXR__CRV_History_Read_Method", "Status_event_local", "Status_event3",
                          "__VXR__CRV_History_Clear_Method", "Time_Occurred3", "RunTime",
                          "EventsFound", "CRV_History_Status_viewer", "Duration3"));
  EXPECT_THAT(k.names("DTM_DynamicParameters"),
              ElementsAre("level_value", "pv_percent_range", "pv_analog_value", "ifclvl_value"));
}

TEST(VireoMenusOnTheKernel, ReviewIsEnteredFromDeviceSetupWithReviewSet) {
  VireoKernel k;
  // What the validity of the review's variables reads.
  k.holds("MeasType", 3);
  k.holds("primary_variable_code", 1);
  k.holds("level_units", 45);
  k.holds("volume_units", 41);
  ComPtr<_CMenu> setup = k.menu("device_setup_menu");
  ComPtr<_CObject> review = k.menu("review_menu")->MakeObject();
  EXPECT_FALSE(k.menu("review_menu")->Review());
  // The asynchronous entry: the sub-menu opens without reading its variables.
  plat::query<VXRHartComps::IDDKernel2>(k.kernel)->AsyncExecuteMenu(setup.get(), review.get(),
                                                                    true);
  EXPECT_TRUE(k.menu("review_menu")->Review());
}

TEST(VireoMenusOnTheKernel, ConnectionMenuReachesTagAndAddressThroughDTMData) {
  VireoKernel k;
  EXPECT_THAT(k.names("__VXR__connection_menu"),
              ElementsAre("tag", "polling_address", "__VXR__DynAvailTime", "__VXR__StaticAvailTime",
                          "__VXR__RefreshOnConnect"));
  EXPECT_EQ(k.menu("__VXR__connection_menu")->Label(), "Communication|de|Kommunikation");
}

}  // namespace
