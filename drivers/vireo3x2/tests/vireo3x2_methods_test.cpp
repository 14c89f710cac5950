// The model's method bodies on the library's kernel and builtins, the device answering through
// the scripted wrapper and the user through the scripted GUI manager: the download hooks and
// their abort method, the switch's warning, the revision check, the probe length's copy, and the
// bodies it binds from other models running as this driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/common/tests/method_model.h"
#include "testing/test_driver/test_driver.h"

namespace {

using Strings = std::vector<std::string>;
using driver_tests::kNotePrompt;
using driver_tests::kWarningPrompt;

constexpr const char* kWrong =
    "The password set in the offline menu is wrong! The download will NOT include the extended "
    "part. Start download?";
constexpr const char* kRight = "The download will also include the extended part. Start download?";

struct Vireo3x2Model : driver_tests::MethodModel {
  // An exchange of 40, 45, 46 or 164 shows the value its request carried.
  Vireo3x2Model() : MethodModel("VXRHCRV56E50101A.DDDataModel", {40, 45, 46, 164}) {}
  std::int32_t number(std::string_view name) { return value(name).toI4(); }
  Strings prompts() const {
    Strings out;
    for (const auto& m : gui->messages()) out.push_back(m.prompt);
    return out;
  }
  std::size_t count(std::string_view entry) const {
    const Strings t = timeline();
    return static_cast<std::size_t>(std::count(t.begin(), t.end(), entry));
  }
  void runOn(std::string_view method, std::string_view variable) {
    kernel->ExecuteMethod(def(method, VXRHartTypes::ddoKMethodDef).get(),
                          kernel->GetVariable(def(variable).get())->MakeObject().get(), false);
  }
};

// The outcomes of the hook before a download, by the device's answers to 171, 159/2 and 160/2
// and the user's answer to the question.
TEST(Vireo3x2Download, TheHookJudgesThePasswordAndRecordsTheUsersAnswer) {
  constexpr int kKept = -1;
  const struct Case {
    const char* name;
    std::int16_t switched;
    std::vector<std::uint8_t> codes;
    const char* user;
    Strings timeline;
    int mode, marker, readOnly, inUse, abortProcess;
  } cases[] = {
      {"switched off: nothing sent", 0, {}, "", {}, kKept, kKept, kKept, 0, 0},
      {"the test read fails: a standard download", 1, {0, 5}, "", {"171", "159/2"}, 0, 1, 0, 0, 0},
      {"wrong password, Yes: the twins stay read only",
       1,
       {0, 0, 16},
       "1",
       {"171", "159/2", "160/2", kWrong},
       0,
       1,
       1,
       0,
       0},
      {"wrong password, No: stopped",
       1,
       {0, 0, 16},
       "0",
       {"171", "159/2", "160/2", kWrong},
       0,
       1,
       0,
       0,
       2},
      {"right password, Yes: extended",
       1,
       {0, 0, 0},
       "0",
       {"171", "159/2", "160/2", kRight},
       1,
       2,
       0,
       2,
       0},
      {"right password, No: stopped all the same with the markers set",
       1,
       {0, 0, 0},
       "1",
       {"171", "159/2", "160/2", kRight},
       1,
       2,
       0,
       2,
       1},
      {"the question cancelled: stopped as aborted",
       1,
       {0, 0, 0},
       "x",
       {"171", "159/2", "160/2", kRight},
       0,
       1,
       0,
       0,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vireo3x2Model f;
    f.holds("VXRsingleStorage___ExtendedDownload", plat::Variant(c.switched));
    f.holds("VXRsingleStorage___EnteredPassword", plat::Variant(std::int32_t{4711}));
    f.holds("EnteredPassword", plat::Variant(std::int32_t{1234}));
    f.holds("Sensitivity_test", plat::Variant(std::int16_t{40}));
    f.holds("var_use_ExtendedDownloadParameters", plat::Variant(std::int16_t{2}));
    f.holds("VXRsingleStorage___ExtendedDownload_mode", plat::Variant(std::int16_t{7}));
    f.holds("VXRsingleStorage___ExtendedDownload_marker", plat::Variant(std::int16_t{7}));
    f.holds("VXRsingleStorage___ExtendedDownload_rw_marker", plat::Variant(std::int16_t{7}));
    f.holds("__VXR__abort_process", plat::Variant(std::int16_t{0}));
    const std::int16_t numbers[] = {171, 159, 160}, transactions[] = {0, 2, 2};
    for (std::size_t i = 0; i < c.codes.size(); ++i)
      f.answers(numbers[i], transactions[i], c.codes[i],
                i == 1 ? std::vector<std::uint8_t>{40} : std::vector<std::uint8_t>{});
    f.user(c.user);
    f.run("__VXR__pre_download");
    EXPECT_EQ(f.timeline(), c.timeline);
    const auto expect = [&](const char* name, int wanted) {
      EXPECT_EQ(f.number(name), wanted == kKept ? 7 : wanted) << name;
    };
    expect("VXRsingleStorage___ExtendedDownload_mode", c.mode);
    expect("VXRsingleStorage___ExtendedDownload_marker", c.marker);
    expect("VXRsingleStorage___ExtendedDownload_rw_marker", c.readOnly);
    expect("var_use_ExtendedDownloadParameters", c.inUse);
    expect("__VXR__abort_process", c.abortProcess);
    EXPECT_EQ(f.number("VXRsingleStorage___ExtendedDownload"), c.switched);
    if (c.switched == 1 && c.abortProcess != 3) {
      // The offline password went to the device; the online one is kept aside.
      EXPECT_EQ(f.number("EnteredPassword"), 4711);
      EXPECT_EQ(f.number("var_old_pw"), 1234);
    }
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(Vireo3x2Download, AfterTheDownloadAndAfterAnAbortTheMarkersAreReset) {
  Vireo3x2Model f;
  f.holds("var_use_ExtendedDownloadParameters", plat::Variant(std::int16_t{0}));
  f.holds("VXRsingleStorage___ExtendedDownload_rw_marker", plat::Variant(std::int16_t{1}));
  f.run("__VXR__post_download");
  EXPECT_EQ(f.number("var_use_ExtendedDownloadParameters"), 2);
  EXPECT_EQ(f.number("VXRsingleStorage___ExtendedDownload_rw_marker"), 0);
  f.holds("VXRsingleStorage___ExtendedDownload_rw_marker", plat::Variant(std::int16_t{1}));
  f.holds("VXRsingleStorage___ExtendedDownload", plat::Variant(std::int16_t{0}));
  f.run("init_download_abort");
  EXPECT_EQ(f.number("VXRsingleStorage___ExtendedDownload"), 1);
  EXPECT_EQ(f.number("VXRsingleStorage___ExtendedDownload_rw_marker"), 0);
  EXPECT_EQ(f.number("__VXR__abort_process"), 3);
  EXPECT_TRUE(f.sent().empty());
}

TEST(Vireo3x2Actions, TheSwitchShowsItsWarningAndSetsTheDeviceVariable) {
  const struct Case {
    std::int16_t switched;
    const char* prompt;
  } cases[] = {
      {1,
       "The download will now include password protected parameters! Be sure to set the correct "
       "password in the Offline parameterization!"},
      {0, "Standard download is now activated again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switched);
    Vireo3x2Model f;
    f.holds("VXRsingleStorage___ExtendedDownload", plat::Variant(c.switched));
    f.holds("ExtendedDownload", plat::Variant(std::int16_t(1 - c.switched)));
    f.user("c");
    f.runOn("Ext_download_warning_msg", "VXRsingleStorage___ExtendedDownload");
    EXPECT_EQ(f.prompts(), Strings{c.prompt});
    EXPECT_EQ(f.number("ExtendedDownload"), c.switched);
  }
}

TEST(Vireo3x2Actions, TheRevisionCheckNamesARevisionAboveOne) {
  for (const std::int32_t revision : {0, 1, 2, 3}) {
    SCOPED_TRACE(revision);
    Vireo3x2Model f;
    f.holds("transmitter_revision", plat::Variant(static_cast<std::uint8_t>(revision)));
    f.user("c");
    f.run("TK_check_transmitter_rev");
    const Strings shown = f.prompts();
    ASSERT_EQ(shown.size(), revision > 1 ? 1u : 0u);
    if (revision > 1)
      EXPECT_EQ(shown[0],
                "This DTM matches to devices with device rev. 1. Your device shows device "
                "rev. " +
                    std::to_string(revision) + " ");
  }
}

TEST(Vireo3x2Actions, TheProbeLengthsCopyTakesItsValue) {
  Vireo3x2Model f;
  f.holds("ProbeLength", plat::Variant(72.5f));
  f.holds("ProbeLength2", plat::Variant(1.0f));
  f.run("sync1");
  EXPECT_FLOAT_EQ(static_cast<float>(f.value("ProbeLength2").toR8()), 72.5f);
  EXPECT_TRUE(f.gui->messages().empty());
}

TEST(Vireo3x2Actions, TheHeaderLedIsThePloversOwnOnThisModel) {
  const struct Case {
    std::int32_t faults, warnings;
  } cases[] = {{0x0012, 0x0001}, {0, 0x0001}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faults << " " << c.warnings);
    Vireo3x2Model f;
    f.holds("xmtr_specific_status_0", plat::Variant(c.faults));
    f.holds("xmtr_specific_status_1", plat::Variant(c.warnings));
    f.run("Trigger_Header_LED");
    EXPECT_EQ(f.number("DTM_LED_Handling"), c.faults ? 1 : c.warnings ? 3 : 2);
  }
}

// An edit of the local device id: the device's id takes it and command 164 carries it; where the
// device refuses it, or the message is cancelled, the device's id keeps the device's value.
TEST(Vireo3x2Actions, AnEditedDeviceIdIsSentAndKeptOnlyWhenTheDeviceTookIt) {
  const struct Case {
    const char* name;
    const char* user;
    std::uint8_t code;
    Strings timeline;
    std::int32_t deviceId;
  } cases[] = {
      {"accepted", "c", 0, {"670802", "164:670802"}, 0x0A3C52},
      {"refused", "cc", 16, {"670802", "164:670802"}, 0x123456},
      {"cancelled", "x", 0, {"670802"}, 0x123456},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vireo3x2Model f;
    f.holds("device_id", plat::Variant(std::int32_t{0x123456}));
    f.holds("device_id_lcl", plat::Variant(std::int32_t{0x0A3C52}));
    f.answers(164, 0, c.code, {0x0A, 0x3C, 0x52});
    f.user(c.user);
    f.runOn("assign_dev_id", "device_id_lcl");
    Strings t = f.timeline();
    if (t.size() > c.timeline.size()) t.resize(c.timeline.size());  // the refusal's text
    EXPECT_EQ(t, c.timeline);
    EXPECT_EQ(f.number("device_id"), c.deviceId);
  }
}

// The loop test bound from the earlier Kestrel runs on this model's loop current.
TEST(Vireo3x2Loop, TheLoopTestFixesTheCurrentAndLeavesItAtTheEnd) {
  Vireo3x2Model f;
  f.holds("current", plat::Variant(12.0f));
  f.user("c0c3ccc");
  f.answers(40, 0, 0);
  f.answers(40, 0, 0);
  f.run("loop_test");
  Strings commands;
  for (const std::string& s : f.timeline())
    if (s.starts_with("40")) commands.push_back(s);
  EXPECT_EQ(commands, (Strings{"40:4", "40:0"}));
  EXPECT_EQ(f.timeline().back(), kNotePrompt);
  EXPECT_EQ(f.timeline().front(), kWarningPrompt);
}

// A steady target through the Vireo's body: 19 readings, the value written, run mode again (the
// first transaction of 174 writes the target's mode).
TEST(Vireo3x2TargetCalibration, ASteadyTargetIsWrittenAndTheTargetReturnsToRun) {
  Vireo3x2Model f;
  f.holds("TargOperMode", plat::Variant(std::int16_t{0}));
  f.holds("TargetCalValue", plat::Variant(std::int16_t{500}));
  f.answers(177, 0, 0, {0x03, 0x2C});
  f.answers(174, 1, 0);
  f.answers(176, 0, 0, {0x03, 0x2C});
  f.user(std::string(40, 'c'));
  f.run("AutoTargCalib_method");
  Strings own;
  for (const std::string& s : f.sent())
    if (s.starts_with("174") || s.starts_with("176") || s.starts_with("177")) own.push_back(s);
  Strings expected{"174/1"};
  expected.insert(expected.end(), 19, "177");
  expected.push_back("176");
  expected.push_back("174/1");
  EXPECT_EQ(own, expected);
  EXPECT_EQ(f.number("TargetCalValue"), 812);
  EXPECT_EQ(f.number("TargOperMode"), 0);
  EXPECT_EQ(f.prompts().back(), kNotePrompt);
}

}  // namespace
