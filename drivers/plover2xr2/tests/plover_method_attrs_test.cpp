// The attributes and validity of the model's methods, filled by their DD names: the forms of the
// table (label only, label and help, the correction class, the history read's classes, the
// always valid reset), the empty labels, and the three methods only the Plover-A4 has.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/plover2xr2/plover_driver.h"
#include "drivers/plover2xr2/tests/plover_kernel.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using plover_tests::PloverKernel;

class PloverMethodAttrs : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  PloverMethodAttrs() { kernel->ComponentModel(model.get()); }
  ComPtr<_CMethod> fill(std::string_view name, bool validity = false) {
    auto m = create<_CMethod>();
    m->Validity(validity);
    dispatch(driver.dispatch.methods, Context{kernel.get(), model.get(), name, driver}, m.get());
    return m;
  }
  bool validity(std::string_view name, bool before) {
    auto m = create<_CMethod>();
    m->Validity(before);
    dispatch(driver.dispatch.methodValidity, Context{kernel.get(), model.get(), name, driver},
             m.get());
    return m->Validity();
  }
  static std::string english(const std::string& text) { return text.substr(0, text.find('|')); }
  static bool classes(const ComPtr<_CMethod>& m, std::initializer_list<int> set) {
    for (int k = 0; k <= 10; ++k) {
      const bool expected = std::find(set.begin(), set.end(), k) != set.end();
      if (m->Class()->ClassInfo(static_cast<enumDDMethodClass>(k)) != expected) return false;
    }
    return true;
  }

  const Driver& driver = prepared(VXRHCRV56E10201::kDriver);
  ComPtr<PloverKernel> kernel = plat::makeObject<PloverKernel>(driver);
};

TEST_F(PloverMethodAttrs, EachMethodTakesItsFormOfTheTable) {
  struct Case {
    std::string_view name, label;
    bool help;            // a help is written (and so not empty)
    std::string_view ru;  // the label's further part; empty: none
  };
  const Case cases[] = {
      {"exit_probe_check", "Exit Probe Check", false, ""},
      {"exit_pulse_test", "Exit Pulse Test", false, ""},
      {"exit_rtd_cal", "Exit RTD Cal", false, "|ru|"},
      {"exit_fixed_htr", "Exit Fixed Signal", false, "|ru|"},
      {"return_to_normal", "Aborting return to normal", false, "|fr|"},
      {"warning_message", "Set loop to manual", false, "|fr|"},
      {"TK_check_transmitter_rev", "Check transmitter revision", false, "|de|"},
      {"Trigger_Header_LED", "Trigger_Header_LED", false, ""},
      {"init_download_abort", "init_download_abort", false, ""},
      {"__VXR__pre_download", "check before download", false, ""},
      {"__VXR__CRV_History_Cancel_Method", "Cancel", false, ""},
      {"clear_entered_password", "", false, ""},
      {"set_online_flag", "", false, ""},
      {"CRV_HISTORY_CLEAR_ABORT_METHOD", "", false, ""},
      {"CRV_HISTORY_REFRESH_ABORT_METHOD", "", false, ""},
      {"Zero_Power_Test", "Zero Power Test", true, "|ru|"},
      {"RTD_Calibration", "Calibrate RTDs", true, "|ru|"},
      {"Heater_Calibration", "Calibrate Heater", true, "|ru|"},
      {"Low_Cal_Validation", "Low Cal Validation", true, "|ru|"},
      {"High_Cal_Validation", "High Cal Validation", true, "|ru|"},
      {"loop_test", "AO1 Loop Test", true, "|ru|"},
      {"dac_trim", "D/A Trim AO1", true, "|ru|"},
      {"leave_fixed_current_mode", "Leaving fixed crnt mode", true, "|fr|"},
      {"leave_fixed_current_mode2", "Leaving fixed crnt mode", true, "|fr|"},
      {"TotalizerReset_method", "Reset Totalizer", true, "|ru|"},
      {"TempReset_method", "Reset Temperatures", true, "|ru|"},
      {"ProcessTempReset_method", "Reset Temperatures", true, "|ru|"},
      {"reset_config_changed", "Reset Config Chgd", true, "|ru|"},
      {"__VXR__CRV_History_Clear_Method", "Clear", true, "|ru|"},
  };
  for (const Case& c : cases) {
    auto m = fill(c.name);
    const std::string label = m->Label();
    EXPECT_EQ(english(label), c.label) << c.name;
    EXPECT_EQ(label.substr(c.label.size(), c.ru.size()), c.ru) << c.name;
    EXPECT_EQ(!m->Help().empty(), c.help) << c.name;
    EXPECT_TRUE(classes(m, {})) << c.name;
    EXPECT_FALSE(m->Validity()) << c.name;  // left as it came
    EXPECT_FALSE(validity(c.name, false)) << c.name;
    EXPECT_TRUE(validity(c.name, true)) << c.name;
  }
  // The helps the validations and the heater calibration keep their double blanks in.
  EXPECT_NE(fill("Low_Cal_Validation")->Help().find("low flow.  Test at room"), std::string::npos);
  EXPECT_NE(fill("Heater_Calibration")->Help().find("wiring.  When prompted"), std::string::npos);
  EXPECT_EQ(english(fill("__VXR__CRV_History_Read_Method")->Help()).find("warnings.  For"),
            std::string::npos);
}

TEST_F(PloverMethodAttrs, ClassesAndTheResetThatIsAlwaysValid) {
  for (std::string_view name : {"SyncLocal_specific_model", "SynCDevice_specific_model"}) {
    auto m = fill(name);
    EXPECT_TRUE(classes(m, {ddmCCorrection})) << name;
    EXPECT_TRUE(m->Help().empty()) << name;
  }
  EXPECT_EQ(fill("SyncLocal_specific_model")->Label(),
            "Synchronize device value to local value on read.");
  auto read = fill("__VXR__CRV_History_Read_Method");
  EXPECT_TRUE(classes(read, {ddmCDevice, ddmCDiagnostic}));
  EXPECT_EQ(english(read->Label()), "Refresh");
  auto reset = fill("__VXR__ResetCCFMethod");
  EXPECT_TRUE(reset->Validity());
  EXPECT_TRUE(classes(reset, {ddmCDiagnostic}));
  EXPECT_EQ(english(reset->Label()), "Reset Configuration Changed");
  EXPECT_TRUE(validity("__VXR__ResetCCFMethod", false));
}

TEST_F(PloverMethodAttrs, TheSecondLoopAndThePulseTestAreThePloverA4s) {
  for (std::string_view name : {"loop2_test", "loop2_dac_trim", "PulseOutTest"}) {
    for (const std::int32_t model : {0, 1, 2}) {
      kernel->value("specific_model", model);
      const std::size_t before = kernel->readsOf("specific_model");
      auto m = fill(name, model != 0);
      EXPECT_EQ(m->Validity(), model == 0) << name << " " << model;
      EXPECT_EQ(validity(name, model != 0), model == 0) << name << " " << model;
      EXPECT_EQ(kernel->readsOf("specific_model") - before, 2u) << name;
    }
  }
  EXPECT_EQ(english(fill("PulseOutTest")->Label()), "Test Pulse");
  EXPECT_EQ(fill("PulseOutTest")->Help(), "");
  EXPECT_EQ(english(fill("loop2_dac_trim")->Label()), "D/A Trim AO2");
  EXPECT_EQ(english(fill("loop2_test")->Help()),
            "Loop test- Allows the User to manually manipulate the Analog Output to a selected "
            "constant output value.");
}

}  // namespace
