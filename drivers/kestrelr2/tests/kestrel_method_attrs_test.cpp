// The attributes of the model's own methods, filled through the data model by their DD names:
// label and help exactly, no class and the validity left as it came.
#include <gtest/gtest.h>

#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/driver.h"
#include "platform/com/classes.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

struct AttrCase {
  std::string_view name, label, help;
};

constexpr AttrCase kOwnMethods[] = {
    {"TotalizerReset_method", "Reset Totalizer",
     "Reset the flow and time for the resettable totalizer."},
    {"TempReset_method", "Reset Temperatures",
     "Reset the maximum and minimum temperatures measured at the electronics to the present "
     "temperature."},
    {"SZAlarmReset_method", "Reset Safe Zone Alarm", "Clear a latched Safe Zone Alarm"},
    {"ConfigReset_method", "Reset Configuration", "Reset the configuration to factory defaults."},
    {"FactoryReset_method", "Reset Factory Defaults", "Reset all parameters to factory defaults."},
    {"lowVDCcheck", "Manual Low VDC Check",
     "This check will estimate the terminal voltage at a loop current of 22 mA"},
    {"copy_EchoList", "Refresh Echo List", ""},
};

class KestrelMethodAttrs : public ::testing::Test {
 protected:
  ComPtr<_CMethod> fill(std::string_view name) {
    auto m = create<_CMethod>();
    m->Validity(false);
    auto out = dm->ComputeMethodAttrs(nullptr, nullptr, std::string(name), m.get());
    EXPECT_EQ(out.get(), m.get()) << name;
    return m;
  }
  ComPtr<VXRHartComps::IDDDataModel> dm = plat::query<VXRHartComps::IDDDataModel>(
      plat::CreateObject("VXRHCRV00005600E20301.DDDataModel"));
};

TEST_F(KestrelMethodAttrs, OwnMethodsCarryTheirLabelAndHelpOnly) {
  ASSERT_TRUE(dm);
  for (const AttrCase& c : kOwnMethods) {
    auto m = fill(c.name);
    EXPECT_EQ(m->Label(), c.label) << c.name;
    EXPECT_EQ(m->Help(), c.help) << c.name;
    EXPECT_FALSE(m->Validity()) << c.name;
  }
}

TEST_F(KestrelMethodAttrs, TheTrimHelpHasFourLanguagesAndTheEchoHelpKeepsItsBlanks) {
  ASSERT_TRUE(dm);
  auto trim = fill("dac_trim");
  EXPECT_EQ(trim->Label(), "Trim Loop Current");
  const std::string help = trim->Help();
  EXPECT_EQ(help.rfind("Digital to Analog Trim- Allows the calibration", 0), 0u);
  for (const char* part : {"|fr|Ajustage de sortie analogique- ", "|de|Digital zu Analog Abgleich",
                           "|kt|.b.D/A .e.torimu"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
  EXPECT_TRUE(help.ends_with("kyaribure-syonnwo okonaimasu."));
  auto echo = fill("New_Echo_Rejection_Profile");
  EXPECT_EQ(echo->Label(), "New Echo Rejection Profile");
  const std::string text = echo->Help();
  EXPECT_NE(text.find("profile. Multiple level echos"), std::string::npos);
  EXPECT_NE(text.find("when prompted.  For an empty vessel, enter '0'. If"), std::string::npos);
  EXPECT_NE(text.find("enter '0'.  Enter the correct media location"), std::string::npos);
  EXPECT_TRUE(text.ends_with(" accept the default value presented."));
  EXPECT_EQ(text.size(), 556u);
}

}  // namespace
