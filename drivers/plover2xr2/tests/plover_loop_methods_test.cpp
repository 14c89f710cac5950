// The loop tests, the D/A trims and leaving the fixed current of both loops on the library's
// kernel: the loop current each command carried, the texts shown and the abort method that ends
// a run, for each answer of the user and the device.
#include <gtest/gtest.h>

#include <string>

#include "drivers/plover2xr2/tests/plover_method_model.h"

namespace {

using plover_tests::kNotePrompt;
using plover_tests::kWarningPrompt;
using plover_tests::padded;
using plover_tests::PloverMethodModel;
using plover_tests::Strings;

const std::string kChoose = padded("Choose analog output level");
const std::string kReturning = padded("Returning fld dev to original output");
const std::string kAborting = padded("Aborting method due to last error");
const std::string kConnect = padded("Connect reference meter");
const std::string kSetting4 = padded("Setting fld dev output to 4mA");
const std::string kSetting20 = padded("Setting fld dev output to 20mA");
const std::string kEnterMeter = padded("Enter meter value");
constexpr const char* kTooHigh = "Value was too high";
constexpr const char* kAccessRestricted = "Access restricted";

std::string withValue(std::string text, std::string_view value) {
  text.replace(text.find("%0"), 2, value);
  return text;
}
std::string fixedAt(std::string_view milliamps) {
  return withValue(padded("Fld dev output is fixed at %0 mA"), milliamps);
}
std::string equalTo(std::string_view milliamps) {
  return withValue(padded("Fld dev output %0 mA equal to reference meter?"), milliamps);
}

TEST(PloverLoopTest, EachAnswerLeadsToItsCurrentsTextsAndWayOut) {
  const struct Case {
    const char* name;
    const char* user;
    std::initializer_list<std::uint8_t> codes;
    Strings timeline;
  } cases[] = {
      {"End at once: nothing sent, the note of return_to_normal",
       "c3c",
       {0},
       {kWarningPrompt, kChoose, kNotePrompt}},
      {"the first warning cancelled: nothing more", "x", {0}, {kWarningPrompt}},
      {"4 mA accepted, then End: 40 with 0 until accepted, then the note",
       "c0c3cccc",
       {0, 16, 0},
       {kWarningPrompt, kChoose, "40:4", fixedAt("4.00"), kChoose, kReturning, "40:0",
        kAccessRestricted, kReturning, "40:0", kNotePrompt}},
      {"a first answer 3 keeps return_to_normal",
       "c0c3c",
       {3},
       {kWarningPrompt, kChoose, "40:4", kTooHigh, kChoose, kNotePrompt}},
      {"another code: its text, the error delay, then return_to_normal",
       "c1ccc",
       {7},
       {kWarningPrompt, kChoose, "40:20", "In write protect mode", kAborting, kNotePrompt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PloverMethodModel f;
    f.user(c.user);
    for (std::uint8_t code : c.codes) f.answers(40, 0, code);
    f.run("loop_test");
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(PloverLoopTest, TheSecondLoopReadsItsCurrentBackAndIsThePloverA4s) {
  PloverMethodModel f;
  f.user("c0c3cc");
  f.answers(155, 0, 0);
  f.answers(158, 0, 0);
  f.run("loop2_test");
  const Strings t = f.timeline();
  ASSERT_GE(t.size(), 5u);
  EXPECT_EQ(Strings(t.begin(), t.begin() + 4), (Strings{kWarningPrompt, kChoose, "155:4", "158"}));
  EXPECT_EQ(t[4].rfind("Fld dev output is fixed at ", 0), 0u);
  EXPECT_EQ(t.back(), kNotePrompt);
  EXPECT_EQ(f.count("155:0"), 1u);
  // Not valid on another model: the kernel runs nothing.
  PloverMethodModel other;
  other.holds("specific_model", plat::Variant(std::int16_t{1}));
  other.user("c3c");
  other.run("loop2_test");
  EXPECT_TRUE(other.timeline().empty());
}

TEST(PloverLoopTest, LeavingTheFixedCurrentTriesUntilTheDeviceLetsGoOrGivesUp) {
  {
    SCOPED_TRACE("refused with 11 twice, then accepted: three sends of 0 and the note");
    PloverMethodModel f;
    f.user("cccccc");
    for (std::uint8_t code : {11, 11, 0}) f.answers(40, 0, code);
    f.run("leave_fixed_current_mode");
    EXPECT_EQ(f.count("40:0"), 3u);
    EXPECT_EQ(f.timeline().back(), kNotePrompt);
  }
  {
    SCOPED_TRACE("refused 20 times: it ends without the note");
    PloverMethodModel f;
    std::string user;
    for (int i = 0; i < 20; ++i) user += "cc";
    f.user(user);
    f.answers(155, 0, 16);
    f.run("leave_fixed_current_mode2");
    EXPECT_EQ(f.count("155:0"), 20u);
    EXPECT_EQ(f.count(kNotePrompt), 0u);
  }
  {
    SCOPED_TRACE("as the loop test's abort method, its waiting message cancelled");
    PloverMethodModel f;
    f.user("c0c3x");
    f.answers(40, 0, 0);
    f.run("loop_test");
    EXPECT_EQ(f.count("40:0"), 0u);
    EXPECT_EQ(f.count(kNotePrompt), 0u);
    EXPECT_EQ(f.timeline().back(), kReturning);
  }
}

TEST(PloverDacTrim, TheMeterIsAskedUntilTheOutputEqualsIt) {
  {
    SCOPED_TRACE("No asks again and repeats 45; 3 repeats without the question");
    PloverMethodModel f;
    // warning, meter, 4 mA; 9 read, No; 8 read, answered 3; 7 read, Yes; 20 mA; 5 read, Yes.
    f.user(
        "ccc91"
        "8c"
        "70"
        "c"
        "50"
        "cc");
    f.answers(40, 0, 0);
    for (std::uint8_t code : {0, 3, 0}) f.answers(45, 0, code);
    f.answers(46, 0, 0);
    f.run("dac_trim");
    EXPECT_EQ(f.timeline(),
              (Strings{kWarningPrompt, kConnect,        kSetting4,        "40:4",     kEnterMeter,
                       "45:9",         equalTo("4.00"), kEnterMeter,      "45:8",     kTooHigh,
                       kEnterMeter,    "45:7",          equalTo("4.00"),  kSetting20, "40:20",
                       kEnterMeter,    "46:5",          equalTo("20.00"), kReturning, "40:0",
                       kNotePrompt}));
  }
  {
    SCOPED_TRACE("a refused first 40 ends through return_to_normal, no 0 sent");
    PloverMethodModel f;
    f.user("cccccc");
    f.answers(40, 0, 16);
    f.run("dac_trim");
    EXPECT_EQ(f.timeline(), (Strings{kWarningPrompt, kConnect, kSetting4, "40:4", kAccessRestricted,
                                     kAborting, kNotePrompt}));
  }
}

}  // namespace
