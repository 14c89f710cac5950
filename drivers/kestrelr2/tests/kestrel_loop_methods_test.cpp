// The loop test and leaving the fixed current on the library's kernel: the loop current each
// command 40 carried, the texts shown and the abort method that ends a run, for each answer of
// the user and the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

#include "drivers/kestrelr2/tests/kestrel_method_model.h"

namespace {

using kestrel_tests::KestrelMethodModel;
using kestrel_tests::kNotePrompt;
using kestrel_tests::kWarningPrompt;
using kestrel_tests::padded;
using Strings = std::vector<std::string>;

const std::string kChoose = padded("Choose analog output level");
const std::string kOutput = padded("Output");
const std::string kReturning = padded("Returning fld dev to original output");
const std::string kAborting = padded("Aborting method due to last error");
constexpr const char* kTooHigh = "Value was too high";
constexpr const char* kAccessRestricted = "Access restricted";

// The confirmation with the loop current the device drives, in the variable's format.
std::string fixedAt(std::string_view milliamps) {
  std::string text = padded("Fld dev output is fixed at %0 mA");
  text.replace(text.find("%0"), 2, milliamps);
  return text;
}

struct LoopModel : KestrelMethodModel {
  LoopModel() {
    holds("current", plat::Variant(12.0f));
    holds("pv_digital_units", plat::Variant(std::int16_t{45}));
  }
  // Command 40 answers these codes in turn (the last repeats).
  void fixedCurrentAnswers(std::initializer_list<std::uint8_t> codes) {
    for (std::uint8_t code : codes) answers(40, 0, code);
  }
  std::size_t count(std::string_view entry) const {
    const Strings t = timeline();
    return static_cast<std::size_t>(std::count(t.begin(), t.end(), entry));
  }
};

TEST(KestrelLoopTest, EachAnswerLeadsToItsCurrentsTextsAndWayOut) {
  const struct Case {
    const char* name;
    const char* user;
    std::initializer_list<std::uint8_t> codes;
    Strings timeline;
    const char* lastTitle;
  } cases[] = {
      {"End first: the note only, nothing sent",
       "c3c",
       {0},
       {kWarningPrompt, kChoose, kNotePrompt},
       "Aborting return to normal"},
      {"4 mA accepted, then End: leaving the fixed current sends 0 and gives the note",
       "c0c3cc",
       {0},
       {kWarningPrompt, kChoose, "40:4", fixedAt("4.00"), kChoose, kReturning, "40:0", kNotePrompt},
       "Leaving fixed crnt mode"},
      {"Other refused with 3: its text, the selection again, still before any fixed current",
       "c25c3c",
       {3},
       {kWarningPrompt, kChoose, kOutput, "40:5", kTooHigh, kChoose, kNotePrompt},
       "Aborting return to normal"},
      {"7 after an accepted current: its text, the error delay, then leaving",
       "c0c1cccc",
       {0, 7, 0},
       {kWarningPrompt, kChoose, "40:4", fixedAt("4.00"), kChoose, "40:20", "In write protect mode",
        kAborting, kReturning, "40:0", kNotePrompt},
       "Leaving fixed crnt mode"},
      {"the warning cancelled: nothing more", "x", {0}, {kWarningPrompt}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopModel f;
    f.user(c.user);
    f.fixedCurrentAnswers(c.codes);
    f.run("loop_test");
    EXPECT_EQ(f.timeline(), c.timeline);
    if (c.lastTitle) {
      EXPECT_EQ(f.lastTitle(), c.lastTitle);
    }
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(KestrelLoopTest, LeavingTheFixedCurrentTriesUntilTheDeviceLetsGoOrGivesUp) {
  {
    SCOPED_TRACE("run directly: refused twice, then accepted");
    LoopModel f;
    f.user("cccccc");
    f.fixedCurrentAnswers({16, 16, 0});
    f.run("leave_fixed_current_mode");
    EXPECT_EQ(f.timeline(), (Strings{kReturning, "40:0", kAccessRestricted, kReturning, "40:0",
                                     kAccessRestricted, kReturning, "40:0", kNotePrompt}));
  }
  {
    SCOPED_TRACE("as the loop test's abort method: refused 20 times, it ends without the note");
    LoopModel f;
    std::string user = "c0c3";
    for (int i = 0; i < 20; ++i) user += "cc";
    f.user(user);
    f.fixedCurrentAnswers({0, 16});
    f.run("loop_test");
    EXPECT_EQ(f.count("40:0"), 20u);
    EXPECT_EQ(f.count(kNotePrompt), 0u);
    EXPECT_EQ(f.timeline().back(), kAccessRestricted);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
  {
    SCOPED_TRACE("as the loop test's abort method: its waiting message cancelled");
    LoopModel f;
    f.user("c0c3x");
    f.fixedCurrentAnswers({0, 16});
    f.run("loop_test");
    EXPECT_EQ(f.timeline(),
              (Strings{kWarningPrompt, kChoose, "40:4", fixedAt("4.00"), kChoose, kReturning}));
  }
}

// The trim's question with the loop current the variable holds.
std::string equalAt(std::string_view milliamps) {
  std::string text = padded("Fld dev output %0 mA equal to reference meter?");
  text.replace(text.find("%0"), 2, milliamps);
  return text;
}

TEST(KestrelDacTrim, EachAnswerLeadsToItsTrimsAndWayOut) {
  const std::string connect = padded("Connect reference meter");
  const std::string set4 = padded("Setting fld dev output to 4mA");
  const std::string set20 = padded("Setting fld dev output to 20mA");
  const std::string meter = padded("Enter meter value");
  const struct Case {
    const char* name;
    const char* user;
    std::initializer_list<std::uint8_t> fixed, zero;  // the codes 40 and 45 answer in turn
    Strings timeline;
    const char* lastTitle;
  } cases[] = {
      {"the full run",
       "ccc50c90cc",
       {0},
       {0},
       {kWarningPrompt, connect, set4, "40:4", meter, "45:5", equalAt("4.00"), set20, "40:20",
        meter, "46:9", equalAt("20.00"), kReturning, "40:0", kNotePrompt},
       "Leaving fixed crnt mode"},
      {"3 to the zero trim: the meter value again, no question",
       "ccc5c60xcc",
       {0},
       {3, 0},
       {kWarningPrompt, connect, set4, "40:4", meter, "45:5", kTooHigh, meter, "45:6",
        equalAt("4.00"), set20, kReturning, "40:0", kNotePrompt},
       "Leaving fixed crnt mode"},
      {"No repeats the zero trim",
       "ccc5160xcc",
       {0},
       {0},
       {kWarningPrompt, connect, set4, "40:4", meter, "45:5", equalAt("4.00"), meter, "45:6",
        equalAt("4.00"), set20, kReturning, "40:0", kNotePrompt},
       "Leaving fixed crnt mode"},
      {"7 to the first fixed current ends through the note",
       "cccccc",
       {7},
       {0},
       {kWarningPrompt, connect, set4, "40:4", "In write protect mode", kAborting, kNotePrompt},
       "Aborting return to normal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopModel f;
    f.user(c.user);
    f.fixedCurrentAnswers(c.fixed);
    for (std::uint8_t code : c.zero) f.answers(45, 0, code);
    f.answers(46, 0, 0);
    f.run("dac_trim");
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.lastTitle(), c.lastTitle);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

}  // namespace

// A primary variable without loop current (code 2 selects no element): the reference gives
// "!Nothing!", the assignment reports the undefined variable and aborts, command 40 still goes
// out without its item (the wrapper reports the item) and the abort check after it ends the run
// through return_to_normal.
TEST(KestrelDacTrim, ALoopCurrentThatReachesNothingEndsTheRunAtTheNextAbortCheck) {
  LoopModel f;
  f.holds("primary_variable_code", plat::Variant(std::int16_t{2}));
  f.user("cccc");
  f.fixedCurrentAnswers({5});
  f.run("dac_trim");
  EXPECT_EQ(f.timeline(), (Strings{kWarningPrompt, padded("Connect reference meter"),
                                   padded("Setting fld dev output to 4mA"), "40:-1", kNotePrompt}));
  EXPECT_EQ(f.lastTitle(), "Aborting return to normal");
  EXPECT_EQ(f.reported("Variable \"!Nothing!\" not defined!"), 1);
  EXPECT_EQ(f.gui->unanswered(), 0u);
}
