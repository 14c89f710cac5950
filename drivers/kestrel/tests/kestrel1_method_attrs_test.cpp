// The attributes of the model's methods, filled through the data model by their DD names: the
// low supply voltage check's own, and those of the other models under this model's names.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/driver.h"
#include "platform/com/classes.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

class KestrelMethodAttrs : public ::testing::Test {
 protected:
  ComPtr<_CMethod> fill(std::string_view name) {
    auto m = create<_CMethod>();
    for (int i = 0; i <= ddmCMax; ++i)
      m->Class()->ClassInfo(static_cast<enumDDMethodClass>(i), true);
    auto out = dm->ComputeMethodAttrs(nullptr, nullptr, std::string(name), m.get());
    EXPECT_EQ(out.get(), m.get()) << name;
    return m;
  }
  static std::vector<int> classBits(const ComPtr<_CMethod>& m) {
    std::vector<int> bits;
    for (int i = 0; i <= ddmCMax; ++i)
      if (m->Class()->ClassInfo(static_cast<enumDDMethodClass>(i))) bits.push_back(i);
    return bits;
  }
  ComPtr<VXRHartComps::IDDDataModel> dm =
      plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject("VXRHCRV56E20101.DDDataModel"));
};

TEST_F(KestrelMethodAttrs, TheVoltageCheckIsADeviceAndDiagnosticMethodAlone) {
  ASSERT_TRUE(dm);
  auto m = fill("lowVDCcheck");
  EXPECT_EQ(classBits(m), (std::vector<int>{ddmCDevice, ddmCDiagnostic}));
  EXPECT_EQ(m->Label(), "Manual Low VDC Check");
  EXPECT_EQ(m->Help(), "This check will estimate the terminal voltage at a loop current of 22 mA");
}

TEST_F(KestrelMethodAttrs, OtherModelsAttributesStandUnderThisModelsNames) {
  ASSERT_TRUE(dm);
  const struct Case {
    std::string_view name, label;
  } cases[] = {
      {"loop_test", "Loop Test"},
      {"dac_trim", "Trim Loop Current"},
      {"HistReset_method", "Reset History"},
      {"Echo_Profile_Warning_Reset_method", "Reset Echo Rejection Warning"},
      {"ViewHistory_method", "View History"},
      {"__VXR__CRV_History_Read_Method", "Refresh"},
      {"__VXR__CRV_History_Clear_Method", "Clear"},
      {"sync1", ""},
      {"update_header", ""},
  };
  for (const auto& c : cases) {
    auto m = fill(c.name);
    EXPECT_EQ(m->Label(), c.label) << c.name;
  }
  EXPECT_EQ(fill("ViewHistory_method")->Help(), fill("__VXR__CRV_History_Read_Method")->Help());
}

}  // namespace
