// The probe's calibrations and tests and the pulse output test on the library's kernel: the
// command sequences of the normal paths, the password steps, the cancels, and the waits on a
// device that never settles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drivers/plover2xr2/tests/plover_method_model.h"

namespace {

using plover_tests::kNotePrompt;
using plover_tests::PloverMethodModel;
using plover_tests::probeCheck;
using plover_tests::rtdReading;
using plover_tests::Strings;

std::size_t countOf(const Strings& list, std::string_view entry) {
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), entry));
}

TEST(PloverRtdCalibration, TheNormalPathThePasswordAndTheCancel) {
  {
    SCOPED_TRACE("without password: two passes, a good result, then exit_rtd_cal");
    PloverMethodModel f;
    f.answers(250, 0, 0);
    for (std::uint8_t r : {0, 3, 0}) f.answers(249, 0, 0, rtdReading(r));
    f.user("ccccc5cc");
    f.run("RTD_Calibration");
    EXPECT_EQ(f.bodySent(), (Strings{"250", "3/2", "249", "3/2", "249", "3/2", "250/1", "250/2",
                                     "249", "181", "250/2", "3/2"}));
    EXPECT_EQ(f.count(kNotePrompt), 1u);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
  {
    SCOPED_TRACE("a bad result reads no factors");
    PloverMethodModel f;
    f.answers(250, 0, 0);
    for (std::uint8_t r : {3, 1}) f.answers(249, 0, 0, rtdReading(r));
    f.user("cccc5cc");
    f.run("RTD_Calibration");
    EXPECT_EQ(countOf(f.bodySent(), "181"), 0u);
  }
  {
    SCOPED_TRACE("start answered 5: the password is asked all the same");
    PloverMethodModel f;
    f.answers(250, 0, 5);
    f.answers(250, 0, 0);
    f.answers(249, 0, 0, rtdReading(3));
    f.user("cc7cc5cc");
    f.run("RTD_Calibration");
    const Strings sent = f.bodySent();
    EXPECT_EQ(Strings(sent.begin(), sent.begin() + 3), (Strings{"250", "172", "250"}));
    EXPECT_EQ(countOf(f.timeline(), "Enter Password"), 1u);
  }
  {
    SCOPED_TRACE("the help cancelled: nothing sent, nothing run");
    PloverMethodModel f;
    f.user("x");
    f.run("RTD_Calibration");
    EXPECT_TRUE(f.bodySent().empty());
    EXPECT_EQ(f.timeline().size(), 1u);
  }
}

TEST(PloverHeaterCalibration, TwoSettingsThenTheResultAndTheExit) {
  PloverMethodModel f;
  f.answers(248, 0, 0);
  f.answers(247, 0, 0, {0, 0});
  f.user("cc5c6cc");
  f.run("Heater_Calibration");
  EXPECT_EQ(f.bodySent(),
            (Strings{"248", "3/2", "248/1", "248", "248/2", "248/3", "247", "248/3", "3/2"}));
  EXPECT_EQ(f.value("heater_cal_setting").toI4(), 49090);
  EXPECT_EQ(f.gui->unanswered(), 0u);
  // Answered 5 at the start: no password on the heater.
  PloverMethodModel other;
  other.answers(248, 0, 5);
  other.answers(247, 0, 0, {0, 0});
  other.user("cc5c6cc");
  other.run("Heater_Calibration");
  EXPECT_EQ(countOf(other.bodySent(), "172"), 0u);
}

TEST(PloverValidation, SavingTheNewDeltaTBehindThePassword) {
  {
    SCOPED_TRACE("Save DeltaT answered 16, then 0 after the password");
    PloverMethodModel f;
    f.answers(245, 0, 0, probeCheck(0));
    f.answers(245, 0, 0, probeCheck(3));
    f.answers(246, 3, 16);
    f.answers(246, 3, 0);
    f.user("ccccc14cc");
    f.run("Low_Cal_Validation");
    EXPECT_EQ(f.bodySent(), (Strings{"246/1", "245", "3/2", "245", "3/2", "246/3", "172", "246/3",
                                     "246/5", "3/2"}));
    EXPECT_EQ(countOf(f.timeline(), "The new Delta T reading has been saved."), 1u);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
  {
    SCOPED_TRACE("stable at once: the values never read show 0.00");
    PloverMethodModel f;
    f.answers(245, 0, 0, probeCheck(3));
    f.user("cccc0c");
    f.run("High_Cal_Validation");
    const Strings shown = f.timeline();
    const std::string zeros =
        "Test Delta T temp: .00 deg C\r\nSaved Delta T temp: .00 deg C\r\nAmbient temp: .00 deg "
        "C";
    EXPECT_EQ(countOf(shown, zeros), 1u);
    EXPECT_EQ(countOf(f.bodySent(), "246/4"), 0u);
  }
  {
    SCOPED_TRACE("status 5: Test Timed Out on the low, Delta T Too High on the high");
    for (const char* method : {"Low_Cal_Validation", "High_Cal_Validation"}) {
      PloverMethodModel f;
      f.answers(245, 0, 0, probeCheck(5));
      f.user("cccccc");
      f.run(method);
      const bool high = std::string_view(method) == "High_Cal_Validation";
      EXPECT_EQ(countOf(f.timeline(), high ? "Delta T Too High" : "Test Timed Out"), 1u) << method;
    }
  }
}

TEST(PloverZeroPowerTest, ACancelLateRunsBothAbortMethods) {
  PloverMethodModel f;
  f.answers(245, 0, 0, probeCheck(0));
  f.user("cccxc");
  f.run("Zero_Power_Test");
  EXPECT_EQ(f.gui->unanswered(), 0u);
  EXPECT_EQ(f.bodySent(), (Strings{"246", "245", "246/5", "3/2"}));
  // return_to_normal's note first, then exit_probe_check's commands.
  const Strings t = f.timeline();
  const auto note = std::find(t.begin(), t.end(), kNotePrompt);
  EXPECT_LT(note, std::find(t.begin(), t.end(), "246/5"));
  EXPECT_EQ(f.count(kNotePrompt), 1u);
  PloverMethodModel stable;
  stable.answers(245, 0, 0, probeCheck(0, 20.0f));
  stable.answers(245, 0, 0, probeCheck(3));
  stable.user("ccccccc");
  stable.run("Zero_Power_Test");
  const std::string done =
      "The temperature readings have stabilized.\r\n\r\nDelta T temp: 20.00 deg C\r\nAmbient "
      "temp: 20.00 deg C";
  EXPECT_EQ(countOf(stable.timeline(), done), 1u);
}

TEST(PloverPulseTest, RefusedModeListsAndTheCountLists) {
  {
    SCOPED_TRACE("a refused test mode: 3/2 and the exit, no list");
    PloverMethodModel f;
    f.answers(252, 0, 16);
    f.run("PulseOutTest");
    EXPECT_EQ(f.bodySent(), (Strings{"252", "3/2", "252/3", "3/2"}));
    EXPECT_TRUE(f.gui->messages().empty());
  }
  struct Case {
    std::int16_t frequency;
    const char* list;
  };
  for (const Case& c : {Case{0, "lcl_num_test_pulses0"}, Case{9, "lcl_num_test_pulses0"},
                        Case{3, "lcl_num_test_pulses3"}}) {
    SCOPED_TRACE(c.list);
    PloverMethodModel f;
    f.holds("pulse_freq", plat::Variant(c.frequency));
    f.answers(252, 0, 0);
    f.answers(252, 1, 0);
    f.answers(251, 0, 0);
    f.answers(236, 0, 0);
    f.user("c112");
    f.run("PulseOutTest");
    EXPECT_EQ(f.value(c.list).toI4(), 1);
    EXPECT_EQ(f.value("num_test_pulses").toI4(), 1);
    EXPECT_EQ(f.bodySent(),
              (Strings{"252", "3/2", "251", "236", "252/1", "3/2", "251", "3/2", "252/3", "3/2"}));
  }
}

}  // namespace
