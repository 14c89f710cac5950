// The loop test and the DAC trim on the library's kernel: the loop current fixed, trimmed and
// given back, each stage of a run leaving its own abort methods behind.
#include <gtest/gtest.h>

#include "drivers/vireo3xr2/tests/loop_current_model.h"

namespace {

using namespace VXRHartComps;
using vireo_tests::kNotePrompt;
using vireo_tests::kReturningPrompt;
using vireo_tests::kWarningPrompt;
using vireo_tests::LoopCurrentModel;
using vireo_tests::padded;
using Strings = std::vector<std::string>;

// The prompts as the bodies' 60-character locals carry them.
const std::string kChoose = padded("Choose analog output level");
const std::string kOutput = padded("Output");
const std::string kErrorExit = padded("Aborting method due to last error");
const std::string kConnect = padded("Connect reference meter");
const std::string kSetting4 = padded("Setting fld dev output to 4mA");
const std::string kSetting20 = padded("Setting fld dev output to 20mA");
const std::string kEnterMeter = padded("Enter meter value");
// A prompt with the loop current in place of its placeholder, after the padding.
std::string fixedAt(std::string_view current) {
  return "Fld dev output is fixed at " + std::string(current) + " mA" + std::string(28, ' ');
}
std::string equalAt(std::string_view current) {
  return "Fld dev output " + std::string(current) + " mA equal to reference meter?" +
         std::string(14, ' ');
}
constexpr const char* kTooHigh = "Value was too high";

// ---- the loop test --------------------------------------------------------------------------

struct LoopTestModel : LoopCurrentModel {
  // The device answers each command 40 of Codes in turn; each answer carries the current sent.
  void fortyAnswers(std::initializer_list<std::uint8_t> codes) {
    for (std::uint8_t c : codes) answers(40, 0, c);
  }
  void picksOther(float value) { gui->answerInput(plat::Variant(value)); }
};
class LoopTest : public ::testing::Test, public LoopTestModel {};

TEST_F(LoopTest, EachStageEndsThroughTheAbortMethodsItHasReached) {
  const struct Case {
    const char* name;
    const char* user;                 // as LoopCurrentModel::user reads it
    std::vector<std::uint8_t> codes;  // the device's answers to command 40, in turn
    Strings timeline;
  } cases[] = {
      {"a cancelled warning sends nothing and runs nothing", "x", {}, {kWarningPrompt}},
      {"End at once gives the note alone", "c3c", {}, {kWarningPrompt, kChoose, kNotePrompt}},
      {"a cancelled choice gives the note alone",
       "cxc",
       {},
       {kWarningPrompt, kChoose, kNotePrompt}},
      {"4 mA accepted, then End, leaves fixed current",
       "c0c3cc",
       {0, 0},
       {kWarningPrompt, kChoose, "40:4", fixedAt("4.00"), kChoose, kReturningPrompt, "40:0",
        kNotePrompt}},
      {"20 mA accepted, then a cancelled choice, leaves fixed current",
       "c1cxcc",
       {0, 0},
       {kWarningPrompt, kChoose, "40:20", fixedAt("20.00"), kChoose, kReturningPrompt, "40:0",
        kNotePrompt}},
      {"too high keeps the note until a current is accepted",
       "c0c1c3cc",
       {3, 0, 0},
       {kWarningPrompt, kChoose, "40:4", kTooHigh, kChoose, "40:20", fixedAt("20.00"), kChoose,
        kReturningPrompt, "40:0", kNotePrompt}},
      {"too high, then End, gives the note alone",
       "c0c3c",
       {3},
       {kWarningPrompt, kChoose, "40:4", kTooHigh, kChoose, kNotePrompt}},
      {"a refusal before any fixed current ends with the note",
       "c0ccc",
       {16},
       {kWarningPrompt, kChoose, "40:4", "Access restricted", kErrorExit, kNotePrompt}},
      {"a refusal after a fixed current leaves it",
       "c0c1cccc",
       {0, 16, 0},
       {kWarningPrompt, kChoose, "40:4", fixedAt("4.00"), kChoose, "40:20", "Access restricted",
        kErrorExit, kReturningPrompt, "40:0", kNotePrompt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopTestModel f;
    f.user(c.user);
    for (std::uint8_t code : c.codes) f.fortyAnswers({code});
    f.run("transmitter_loop_test");
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST_F(LoopTest, AnOutputOfTheUsersOwnIsSent) {
  confirms();
  picks(2);
  picksOther(12.5f);
  fortyAnswers({0, 0});
  confirms();
  picks(3);
  confirms(2);
  run("transmitter_loop_test");
  EXPECT_EQ(timeline(), (Strings{kWarningPrompt, kChoose, kOutput, "40:12.5", fixedAt("12.50"),
                                 kChoose, kReturningPrompt, "40:0", kNotePrompt}));
}

TEST_F(LoopTest, PromptsComeInTheUsersLanguage) {
  gui->LanguageID("de");
  confirms();
  picks(0);
  fortyAnswers({0, 0});
  confirms();
  picks(3);
  confirms(2);
  run("transmitter_loop_test");
  EXPECT_EQ(prompts(), (Strings{padded("WARNUNG-Automat. Steuerg. sollte abgeschaltet werd"),
                                padded("Wert Analogausgang wählen"),
                                "Ausgang Feldgerät fest auf 4.00 mA" + std::string(28, ' '),
                                padded("Wert Analogausgang wählen"),
                                padded("Feldgerät zurück zu Original Ausgang"),
                                padded("HINWEIS- Autom. Steuerg ev. wieder einschalten")}));
}

// A response code command 40 does not define is the library's internal error: the run ends at
// once, and the abort method it has reached still leaves fixed current.
TEST_F(LoopTest, AnUndefinedCodeStillLeavesFixedCurrent) {
  confirms();
  picks(0);
  fortyAnswers({0, 2, 0});
  confirms();
  picks(1);
  confirms(2);
  run("transmitter_loop_test");
  EXPECT_EQ(timeline(), (Strings{kWarningPrompt, kChoose, "40:4", fixedAt("4.00"), kChoose, "40:20",
                                 kReturningPrompt, "40:0", kNotePrompt}));
  EXPECT_EQ(reported("Response code \"2\" for command \"40\" not found!"), 1);
  EXPECT_EQ(gui->unanswered(), 0u);
}

// ---- the DAC trim ---------------------------------------------------------------------------

struct DacTrimModel : LoopCurrentModel {
  // The user enters a meter reading.
  void reads(float mA) { gui->answerInput(plat::Variant(mA)); }
};
class DacTrim : public ::testing::Test, public DacTrimModel {};

TEST_F(DacTrim, BothPointsConfirmedAtOnceReadTheTrimsBackBeforeLeavingFixedCurrent) {
  confirms(3);
  answers(40, 0, 0);
  reads(4.02f);
  answers(45, 0, 0);
  picks(0);
  confirms();
  answers(40, 0, 0);
  reads(19.97f);
  answers(46, 0, 0);
  picks(0);
  answers(163, 0, 0, {0x40, 0x80, 0, 0, 0x41, 0xA0, 0, 0});
  answers(40, 0, 0);
  confirms(2);
  run("transmitter_dac_trim");
  EXPECT_EQ(timeline(),
            (Strings{kWarningPrompt, kConnect, kSetting4, "40:4", kEnterMeter, "45:4.02",
                     equalAt("4.00"), kSetting20, "40:20", kEnterMeter, "46:19.97",
                     equalAt("20.00"), "163", kReturningPrompt, "40:0", kNotePrompt}));
  EXPECT_EQ(gui->unanswered(), 0u);
}

TEST_F(DacTrim, APointIsRepeatedUntilTheUserFindsItEqual) {
  confirms(3);
  answers(40, 0, 0);
  reads(4.1f);
  answers(45, 0, 0);
  picks(1);  // "No"
  reads(4.05f);
  answers(45, 0, 3);  // too high: asked for the reading again without the question
  confirms();
  reads(4.0f);
  answers(45, 0, 0);
  picks(0);
  confirms();
  answers(40, 0, 0);
  reads(20.0f);
  answers(46, 0, 0);
  picks(0);
  answers(163, 0, 0);
  answers(40, 0, 0);
  confirms(2);
  run("transmitter_dac_trim");
  EXPECT_EQ(
      timeline(),
      (Strings{kWarningPrompt, kConnect,        kSetting4,        "40:4",     kEnterMeter,
               "45:4.1",       equalAt("4.00"), kEnterMeter,      "45:4.05",  kTooHigh,
               kEnterMeter,    "45:4",          equalAt("4.00"),  kSetting20, "40:20",
               kEnterMeter,    "46:20",         equalAt("20.00"), "163",      kReturningPrompt,
               "40:0",         kNotePrompt}));
  EXPECT_EQ(gui->unanswered(), 0u);
}

TEST_F(DacTrim, EachStageEndsThroughTheAbortMethodsItHasReached) {
  const struct Case {
    const char* name;
    const char* user;  // as LoopCurrentModel::user reads it
    std::vector<std::uint8_t> fortyCodes;
    Strings timeline;
  } cases[] = {
      {"a cancelled warning runs nothing", "x", {}, {kWarningPrompt}},
      {"a cancel before the current is fixed gives the note and reads the trims",
       "cxc",
       {},
       {kWarningPrompt, kConnect, kNotePrompt, "163"}},
      {"a refused fixed current ends through the error exit, too high as well",
       "cccccc",
       {3},
       {kWarningPrompt, kConnect, kSetting4, "40:4", kTooHigh, kErrorExit, kNotePrompt, "163"}},
      {"a cancelled reading reads the trims and leaves fixed current",
       "cccxcc",
       {0, 0},
       {kWarningPrompt, kConnect, kSetting4, "40:4", kEnterMeter, "163", kReturningPrompt, "40:0",
        kNotePrompt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DacTrimModel f;
    f.user(c.user);
    for (std::uint8_t code : c.fortyCodes) f.answers(40, 0, code);
    f.answers(163, 0, 0);
    f.run("transmitter_dac_trim");
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

// An undefined answer to the trim command ends the run at once, and its abort methods still
// read the trims back and leave fixed current.
TEST_F(DacTrim, AnUndefinedCodeStillReadsTheTrimsAndLeavesFixedCurrent) {
  confirms(3);
  answers(40, 0, 0);
  reads(4.0f);
  answers(45, 0, 2);
  answers(163, 0, 0);
  answers(40, 0, 0);
  confirms(2);
  run("transmitter_dac_trim");
  EXPECT_EQ(timeline(), (Strings{kWarningPrompt, kConnect, kSetting4, "40:4", kEnterMeter, "45:4",
                                 "163", kReturningPrompt, "40:0", kNotePrompt}));
  EXPECT_EQ(reported("Response code \"2\" for command \"45\" not found!"), 1);
}

}  // namespace
