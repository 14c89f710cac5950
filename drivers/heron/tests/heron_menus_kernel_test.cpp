// The model's menus as the library's real kernel computes and enters them: the review entered
// from the device setup opens as a review, and a locked data set makes every item read only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/kernel_model.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

class HeronMenusOnTheKernel : public ::testing::Test,
                              protected driver_framework_tests::KernelModel {
 protected:
  HeronMenusOnTheKernel() : KernelModel("VXRHCRV56E40101.DDDataModel") {
    holds("measure_type", plat::Variant(std::int16_t{1}));
    holds("primary_variable_code", plat::Variant(std::int16_t{1}));
  }
  ComPtr<_CMenu> menu(std::string_view name) {
    return kernel->GetMenu(def(name, ddoKMenuDef).get());
  }
  static std::vector<bool> readOnly(const ComPtr<_CMenu>& m) {
    std::vector<bool> out;
    ComPtr<_CMenuItemList> items = m->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      out.push_back(items->Item(plat::Variant(i))->Qualification(ddmiqTReadOnly));
    return out;
  }
};

TEST_F(HeronMenusOnTheKernel, TheReviewEnteredFromTheDeviceSetupOpensAsAReview) {
  ComPtr<_CMenu> setup = menu("device_setup_menu");
  ASSERT_EQ(setup->Items()->Count(), 8);
  ComPtr<_CObject> review = menu("review_menu")->MakeObject();
  EXPECT_FALSE(menu("review_menu")->Review());
  plat::query<VXRHartComps::IDDKernel2>(kernel)->AsyncExecuteMenu(setup.get(), review.get(), true);
  EXPECT_TRUE(menu("review_menu")->Review());
  EXPECT_EQ(menu("review_menu")->Items()->Count(), 66);
}

TEST_F(HeronMenusOnTheKernel, ALockedDataSetMakesEveryItemReadOnly) {
  testing_support::setHostVariable(db.get(), "__VXR__FDTUserLevel", plat::Variant(1));
  std::vector<bool> open = readOnly(menu("io_config_menu"));
  ASSERT_EQ(open.size(), 6u);
  EXPECT_EQ(open, std::vector<bool>(6, false));
  testing_support::setHostVariable(db.get(), "__VXR__DATASETLOCKSTATE", plat::Variant(1));
  for (std::string_view name : {"io_config_menu", "advanced_config_menu", "upload_variables"}) {
    const std::vector<bool> locked = readOnly(menu(name));
    ASSERT_FALSE(locked.empty()) << name;
    EXPECT_EQ(locked, std::vector<bool>(locked.size(), true)) << name;
  }
}

}  // namespace
