// The model's method bodies on the library's kernel and builtins, the device answering through
// the scripted wrapper and the user through the scripted GUI manager: the resets, the variable
// actions, the way back from a fixed loop current, the echo rejection profile and the echo list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/common/tests/method_model.h"
#include "testing/test_driver/test_driver.h"

namespace {

using driver_tests::kNotePrompt;
using driver_tests::kWarningPrompt;
using driver_tests::padded;
using Strings = std::vector<std::string>;

constexpr const char* kSure = "Are You Sure?";
const std::string kReturning = padded("Returning fld dev to original output");

struct KestrelModel : driver_tests::MethodModel {
  // The values the prompts and the refresh relations read, held as a read gives them, so that
  // no read of them comes between.
  KestrelModel() : MethodModel("VXRHCRV56E20101.DDDataModel") {
    holds("measure_type", plat::Variant(std::int16_t{1}));
    holds("level_units", plat::Variant(std::int16_t{45}));
  }
  // The method's own commands, in order (the kernel's reads left out).
  Strings own(std::initializer_list<std::string_view> numbers) const {
    Strings out;
    for (const std::string& s : sent())
      for (std::string_view n : numbers)
        if (s == n || s.starts_with(std::string(n) + "/")) out.push_back(s);
    return out;
  }
  std::size_t count(std::string_view entry) const {
    const Strings t = timeline();
    return static_cast<std::size_t>(std::count(t.begin(), t.end(), entry));
  }
};

TEST(KestrelResets, EachAnswerLeadsToItsCommandAndTexts) {
  const struct Case {
    const char* name;
    const char* method;
    const char* user;
    std::uint8_t code;
    Strings timeline;
    int resetType;  // the reset type after the run; -1: none assigned
  } cases[] = {
      {"history: Yes with 0 sends 253 alone", "HistReset_method", "1", 0, {kSure, "253"}, 5},
      {"configuration: a refusal is described, then the note",
       "ConfigReset_method",
       "1ccc",
       16,
       {kSure, kWarningPrompt, "253", "Access restricted", kNotePrompt},
       3},
      {"configuration: No sends nothing", "ConfigReset_method", "0", 0, {kSure}, -1},
      {"echo warning: the warning cancelled gives the note once",
       "Echo_Profile_Warning_Reset_method",
       "1xc",
       0,
       {kSure, kWarningPrompt, kNotePrompt},
       -1},
      {"echo warning: type 6 between warning and note",
       "Echo_Profile_Warning_Reset_method",
       "1cc",
       0,
       {kSure, kWarningPrompt, "253", kNotePrompt},
       6},
      {"temperatures: type 0 without texts", "TempReset_method", "1", 0, {kSure, "253"}, 0},
      {"safe zone alarm: type 1",
       "SZAlarmReset_method",
       "1cc",
       0,
       {kSure, kWarningPrompt, "253", kNotePrompt},
       1},
      {"factory: type 4",
       "FactoryReset_method",
       "1cc",
       0,
       {kSure, kWarningPrompt, "253", kNotePrompt},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KestrelModel f;
    f.holds("reset_type", plat::Variant(std::int16_t{-1}));
    f.user(c.user);
    f.answers(253, 0, c.code);
    f.run(c.method);
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.value("reset_type").toI4(), c.resetType);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(KestrelActions, TheHeaderLedTakesTheHighestFaultOrElseWarning) {
  const struct Case {
    std::int32_t faults, warnings;
    int handling, code;
  } cases[] = {{0x0012, 0x4001, 1, 5}, {0, 0x4001, 3, 31}, {0, 0x8000, 3, 0}, {0, 0, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faults << " " << c.warnings);
    KestrelModel f;
    f.holds("xmtr_specific_status_0", plat::Variant(c.faults));
    f.holds("xmtr_specific_status_1", plat::Variant(c.warnings));
    f.run("Trigger_Header_LED");
    EXPECT_EQ(f.value("DTM_LED_Handling").toI4(), c.handling);
    EXPECT_EQ(f.value("DTM_Header_LED").toI4(), c.code);
  }
}

TEST(KestrelActions, TheRevisionCheckNamesARevisionAboveTwo) {
  for (const std::int32_t revision : {2, 3}) {
    SCOPED_TRACE(revision);
    KestrelModel f;
    f.holds("transmitter_revision", plat::Variant(static_cast<std::uint8_t>(revision)));
    f.user("c");
    f.run("TK_check_transmitter_rev");
    const auto shown = f.gui->messages();
    ASSERT_EQ(shown.size(), revision > 2 ? 1u : 0u);
    if (revision > 2) {
      EXPECT_EQ(shown[0].prompt,
                "This DTM matches to devices with device rev. 1 and 2. Your device shows device "
                "rev. 3 ");
    }
  }
}

TEST(KestrelActions, TheCopiesTakeTheTankHeightAndTheVolume) {
  KestrelModel f;
  f.holds("TankHeight", plat::Variant(7.5f));
  f.holds("volume_value", plat::Variant(123.25f));
  f.run("sync1");
  f.run("update_header");
  EXPECT_FLOAT_EQ(static_cast<float>(f.value("TankHeight2").toR8()), 7.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(f.value("header_meas_value").toR8()), 123.25f);
  EXPECT_TRUE(f.gui->messages().empty());
}

TEST(KestrelLoop, LeavingTheFixedCurrentTriesUntilTheDeviceLetsGo) {
  {
    SCOPED_TRACE("refused once, then accepted");
    KestrelModel f;
    f.holds("current", plat::Variant(12.0f));
    f.user("cccc");
    f.answers(40, 0, 16);
    f.answers(40, 0, 0);
    f.run("leave_fixed_current_mode");
    EXPECT_EQ(f.timeline(),
              (Strings{kReturning, "40:0", "Access restricted", kReturning, "40:0", kNotePrompt}));
  }
  {
    SCOPED_TRACE("as the loop test's abort method, refused 20 times: no note");
    KestrelModel f;
    f.holds("current", plat::Variant(12.0f));
    std::string user = "c0c3";
    for (int i = 0; i < 20; ++i) user += "cc";
    f.user(user);
    f.answers(40, 0, 0);
    f.answers(40, 0, 16);
    f.run("loop_test");
    EXPECT_EQ(f.count("40:0"), 20u);
    EXPECT_EQ(f.count(kNotePrompt), 0u);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(KestrelLoop, TheTrimRunsItsTwoPointsAndLeavesTheFixedCurrent) {
  const std::string meter = padded("Enter meter value");
  KestrelModel f;
  f.holds("current", plat::Variant(12.0f));
  f.holds("pv_digital_units", plat::Variant(std::int16_t{45}));
  f.user("ccc50c90cc");
  f.answers(40, 0, 0);
  f.answers(45, 0, 0);
  f.answers(46, 0, 0);
  f.run("dac_trim");
  const Strings t = f.timeline();
  Strings commands;
  for (const std::string& s : t)
    if (s.starts_with("4")) commands.push_back(s);
  EXPECT_EQ(commands, (Strings{"40:4", "45:5", "40:20", "46:9", "40:0"}));
  EXPECT_EQ(t.back(), kNotePrompt);
}

// A primary variable without loop current: the fixed-current command goes out without it and
// the run ends at the abort check after it, through the abort method then registered.
TEST(KestrelLoop, ALoopCurrentThatReachesNothingEndsTheRunAfterTheCommand) {
  KestrelModel f;
  f.holds("primary_variable_code", plat::Variant(std::int16_t{2}));
  f.user("c0c");
  f.answers(40, 0, 5);
  f.run("loop_test");
  EXPECT_EQ(f.timeline(),
            (Strings{kWarningPrompt, padded("Choose analog output level"), "40:-1", kNotePrompt}));
  EXPECT_EQ(f.reported("Variable \"!Nothing!\" not defined!"), 1);
}

TEST(KestrelEcho, TheProfileTakesAnAcceptedEchoAndFollowsItsMaturity) {
  KestrelModel f;
  f.holds("echo_list_length", plat::Variant(std::int16_t{3}));
  f.holds("echo_list_mode", plat::Variant(std::int16_t{0}));
  f.holds("echo2_level", plat::Variant(4.25f));
  f.answers(153, 0, 0);
  for (std::uint8_t maturity : {40, 80, 100}) {
    std::vector<std::uint8_t> state = testing_support::floatBytes(0.0f);
    state.push_back(0);
    state.push_back(maturity);
    f.answers(154, 0, 0, state);
  }
  // The warning, the echo 5 refused, the echo 2, the location; four progress messages, the two
  // waits of the read-back, the note.
  f.user("c5c2c");
  f.user("ccccccc");
  f.run("New_Echo_Rejection_Profile");
  EXPECT_EQ(f.own({"153", "154", "149", "150", "151", "155", "156"}),
            (Strings{"153",   "154",   "154",   "154",   "154",   "149",   "150",
                     "151",   "154",   "155",   "155/1", "155/2", "155/3", "155/4",
                     "155/5", "155/6", "155/7", "155/8", "156/1", "156/3"}));
  const Strings t = f.timeline();
  EXPECT_EQ(std::count(t.begin(), t.end(), "The echo rejection process is: 0 % complete."), 1);
  EXPECT_EQ(t[2], "The echo number must be between 0 and 3.");
  EXPECT_FLOAT_EQ(static_cast<float>(f.value("new_saved_location").toR8()), 4.25f);
  EXPECT_EQ(t.back(), kNotePrompt);
  EXPECT_EQ(f.gui->unanswered(), 0u);
}

TEST(KestrelEcho, ARefusedProfileShowsItsTextAndTheNote) {
  KestrelModel f;
  f.holds("echo_list_length", plat::Variant(std::int16_t{3}));
  f.holds("echo_list_mode", plat::Variant(std::int16_t{1}));
  f.holds("TankHeight", plat::Variant(10.0f));
  f.holds("SensorOffset", plat::Variant(0.5f));
  f.user("c0");
  f.gui->answer(VXRHartComps::BI_SUCCESS);  // the presented location accepted
  f.user("ccc");                            // the location, the refusal, the note
  f.answers(153, 0, 11);
  f.run("New_Echo_Rejection_Profile");
  EXPECT_EQ(f.own({"153", "154", "155"}), (Strings{"153"}));
  EXPECT_FLOAT_EQ(static_cast<float>(f.value("new_saved_location").toR8()), 10.5f);
  EXPECT_EQ(f.timeline().back(), kNotePrompt);
}

TEST(KestrelEcho, TheEchoListRefreshSendsItsCommandsInOrder) {
  KestrelModel f;
  f.user("cc");
  f.run("copy_EchoList");
  EXPECT_EQ(f.own({"149", "150", "151", "155"}),
            (Strings{"149", "150", "151", "155", "155/1", "155/2"}));
  EXPECT_EQ(f.gui->messages().back().prompt, "Echo list has been updated.");
}

TEST(KestrelVdc, TheCheckShowsTheDevicesVerdictOnTwoLines) {
  KestrelModel f;
  // Taken as read, so that no read of them comes between; command 201 still fills them.
  for (const char* name : {"lowVDCcheckState", "lowVDCcheckVoltage"})
    f.db->SetVariableAvailable(f.def(name).get(), true);
  f.user("cccccc");
  std::vector<std::uint8_t> verdict{2};
  const std::vector<std::uint8_t> volts = testing_support::floatBytes(18.456f);
  verdict.insert(verdict.end(), volts.begin(), volts.end());
  f.answers(201, 0, 0, verdict);
  f.run("lowVDCcheck");
  EXPECT_EQ(f.sent(), (Strings{"200", "200/1", "201", "200/2"}));
  const auto shown = f.gui->messages();
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown[3].prompt,
            "The state of the VDC Check is: VDC @ 20 mA OK. \r\nThe estimated voltage at 22 mA "
            "loop current is: 18.46 VDC.");
}

}  // namespace
