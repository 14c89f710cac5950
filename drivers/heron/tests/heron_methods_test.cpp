// The model's method bodies on the library's kernel, the device and the user scripted: the loop
// current's methods (trim, loop test, leaving the fixed current), the echo rejection profile and
// the echo list, the seven resets, and the actions of variables (header LED and read index,
// revision check, echo list mode).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "drivers/heron/tests/heron_method_model.h"

namespace {

using namespace heron_tests;

const std::string kChoose = padded("Choose analog output level");
const std::string kReturning = padded("Returning fld dev to original output");
const std::string kConnect = padded("Connect reference meter");
const std::string kSet4 = padded("Setting fld dev output to 4mA");
const std::string kSet20 = padded("Setting fld dev output to 20mA");
const std::string kMeter = padded("Enter meter value");
constexpr const char* kTooHigh = "Value was too high";
constexpr const char* kAccessRestricted = "Access restricted";

// A text with its %0 put in.
std::string with(std::string_view prompt, std::string_view value) {
  std::string text = padded(prompt);
  text.replace(text.find("%0"), 2, value);
  return text;
}
std::string fixedAt(std::string_view milliamps) {
  return with("Fld dev output is fixed at %0 mA", milliamps);
}
std::string equalAt(std::string_view milliamps) {
  return with("Fld dev output %0 mA equal to reference meter?", milliamps);
}

struct LoopModel : HeronMethodModel {
  LoopModel() { holds("current", plat::Variant(12.0f)); }
  // Command 40 answers these codes in turn (the last repeats).
  void fixedCurrentAnswers(std::initializer_list<std::uint8_t> codes) {
    for (std::uint8_t code : codes) answers(40, 0, code);
  }
};

TEST(HeronDacTrim, EachAnswerLeadsToItsTrimsAndWayOut) {
  const struct Case {
    const char* name;
    const char* user;
    std::initializer_list<std::uint8_t> zero;  // the codes 45 answers in turn
    Strings timeline;
  } cases[] = {
      {"Yes at once: 40 at 4, 45, 40 at 20, 46, then back to normal",
       "ccc50c90cc",
       {0},
       {kWarningPrompt, kConnect, kSet4, "40:4", kMeter, "45:5", equalAt("4.00"), kSet20, "40:20",
        kMeter, "46:9", equalAt("20.00"), kReturning, "40:0", kNotePrompt}},
      {"3 to 45: the meter value again without the question",
       "ccc5c60xcc",
       {3, 0},
       {kWarningPrompt, kConnect, kSet4, "40:4", kMeter, "45:5", kTooHigh, kMeter, "45:6",
        equalAt("4.00"), kSet20, kReturning, "40:0", kNotePrompt}},
      {"cancelled at the meter's connection: the note, nothing sent",
       "cxc",
       {0},
       {kWarningPrompt, kConnect, kNotePrompt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopModel f;
    f.user(c.user);
    f.fixedCurrentAnswers({0});
    for (std::uint8_t code : c.zero) f.answers(45, 0, code);
    f.answers(46, 0, 0);
    f.run("dac_trim");
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(HeronLoopTest, EachAnswerLeadsToItsCurrentsTextsAndWayOut) {
  const struct Case {
    const char* name;
    const char* user;
    std::uint8_t firstCode;
    Strings timeline;
  } cases[] = {
      {"End at once: no 40, the note", "c3c", 0, {kWarningPrompt, kChoose, kNotePrompt}},
      {"20 mA then End: 40 at 20, then 40 at 0 and the note",
       "c1c3cc",
       0,
       {kWarningPrompt, kChoose, "40:20", fixedAt("20.00"), kChoose, kReturning, "40:0",
        kNotePrompt}},
      {"a first 40 answered 3 keeps the note as the way out and asks again",
       "c0c3c",
       3,
       {kWarningPrompt, kChoose, "40:4", kTooHigh, kChoose, kNotePrompt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopModel f;
    f.user(c.user);
    f.fixedCurrentAnswers({c.firstCode, 0});
    f.run("loop_test");
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

// A primary variable code that selects no reading (5): the loop current's reference gives
// "!Nothing!", the assignment reports the undefined variable, command 40 still goes out without
// the item and the abort check after it ends the run through the registered return_to_normal.
// No fill of a command fails on the way, and no kernel fault reaches the user.
TEST(HeronLoopTest, ALoopCurrentThatReachesNothingEndsTheRunThroughTheAbortMethod) {
  const struct Case {
    const char* name;
    const char* user;
  } cases[] = {
      {"4 mA chosen", "c0c"},
      {"20 mA chosen", "c1c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopModel f;
    f.holds("primary_variable_code", plat::Variant(std::int16_t{5}));
    f.user(c.user);
    f.fixedCurrentAnswers({0});
    f.run("loop_test");
    EXPECT_EQ(f.timeline(), (Strings{kWarningPrompt, kChoose, "40:-1", kNotePrompt}));
    EXPECT_EQ(f.lastTitle(), "Aborting return to normal");
    EXPECT_EQ(f.reported("Variable \"!Nothing!\" not defined!"), 1);
    for (const auto& call : f.gui->callsOf("EvaluationError"))
      EXPECT_EQ(call.text.find("Object reference not set"), std::string::npos) << call.text;
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(HeronLeaveFixedCurrent, TriesUntilTheDeviceLetsGoOrGivesUp) {
  {
    SCOPED_TRACE("run directly: refused twice, then accepted");
    LoopModel f;
    f.user("cccccc");
    f.fixedCurrentAnswers({16, 16, 0});
    f.run("leave_fixed_current_mode");
    EXPECT_EQ(f.sentOf("40"), 3u);
    EXPECT_EQ(f.shown(kReturning), 3u);
    EXPECT_EQ(f.shown(kNotePrompt), 1u);
    EXPECT_EQ(f.timeline().back(), kNotePrompt);
  }
  {
    SCOPED_TRACE("as the loop test's abort method: refused 20 times, it ends without the note");
    LoopModel f;
    std::string user = "c0c3";
    for (int i = 0; i < 20; ++i) user += "cc";
    f.user(user);
    f.fixedCurrentAnswers({0, 16});
    f.run("loop_test");
    EXPECT_EQ(f.shown("40:0"), 20u);
    EXPECT_EQ(f.shown(kNotePrompt), 0u);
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

// ---- the echo rejection profile and the echo list -------------------------------------------

const std::string kEchoNumber =
    "Enter the echo list number corresponding to the actual media location.  Enter 0 if the "
    "correct media location is not listed or for an empty vessel.";
const std::string kProgress = "The echo rejection process is: ";

struct EchoModel : HeronMethodModel {
  EchoModel() {
    holds("echo_list_length", plat::Variant(std::uint8_t{3}));
    holds("echo_list_mode", plat::Variant(std::uint8_t{0}));
    holds("level_units", plat::Variant(std::uint8_t{45}));
    holds("echo3_level", plat::Variant(2.5f));
    holds("Range", plat::Variant(6.75f));
    holds("new_saved_location", plat::Variant(-1.0f));
  }
  void enters(std::int32_t value) { gui->answerInput(plat::Variant(value)); }
  float saved() { return static_cast<float>(value("new_saved_location").toR8()); }
  // Commands sent after 183, in order.
  Strings afterRequest() const {
    const Strings s = sent();
    const auto at = std::find(s.begin(), s.end(), "183");
    return at == s.end() ? Strings{} : Strings(at + 1, s.end());
  }
};

// Which echo number is taken and which location follows: an echo of the list gives its level,
// 0 in distance mode proposes the range, one above the list's length is refused.
TEST(HeronEchoRejection, TheEchoNumberGivesTheLocationOrAProposal) {
  {
    SCOPED_TRACE("echo 3 of 3: its level, no further question");
    EchoModel f;
    f.user("c");
    f.enters(3);
    f.user("cc");  // the location, the note
    f.answers(183, 0, 10);
    f.user("c");  // the refusal
    f.run("New_Echo_Rejection_Profile");
    EXPECT_FLOAT_EQ(f.saved(), 2.5f);
    const Strings t = f.timeline();
    ASSERT_EQ(t.size(), 6u) << testing::PrintToString(t);
    EXPECT_EQ(t[1], kEchoNumber);
    EXPECT_EQ(t[2],
              "The selected media location is: 2.500 m. If this is correct, press 'OK' to store a "
              "new echo rejection profile.");
    EXPECT_EQ(t[3], "183");
    EXPECT_EQ(t[5], kNotePrompt);
    EXPECT_EQ(f.afterRequest(), Strings{});
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
  {
    SCOPED_TRACE("echo 4 of 3 refused, then 0 in distance mode: the range proposed");
    EchoModel f;
    f.user("c");
    f.enters(4);
    f.user("c");
    f.enters(0);
    f.gui->answer(VXRHartComps::BI_SUCCESS);  // the proposal taken
    f.user("ccc");
    f.answers(183, 0, 10);
    f.run("New_Echo_Rejection_Profile");
    EXPECT_FLOAT_EQ(f.saved(), 6.75f);
    const Strings t = f.timeline();
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(t[2], "The echo number must be between 0 and 3.");
    EXPECT_TRUE(t[4].starts_with("Enter the distance from the transducer face (units of ")) << t[4];
  }
}

TEST(HeronEchoRejection, ARefusedRequestShowsItsTextAndClosesWithTheNote) {
  EchoModel f;
  f.user("c");
  f.enters(1);
  f.user("ccc");
  f.answers(183, 0, 10);
  f.run("New_Echo_Rejection_Profile");
  const Strings t = f.timeline();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[t.size() - 2], "Rejection Request Denied - Echo Strength Too High");
  EXPECT_EQ(t.back(), kNotePrompt);
  EXPECT_EQ(f.sentOf("187"), 0u);
  EXPECT_EQ(f.gui->unanswered(), 0u);
}

// The progress polls until the device reports 100 (or 600 polls), then the list is copied and
// read back.
TEST(HeronEchoRejection, TheProgressEndsAtACompleteProfileOrAfterSixHundredPolls) {
  const Strings readBack{"190", "191", "181", "184", "185", "186"};
  {
    SCOPED_TRACE("40, 80, 100");
    EchoModel f;
    f.user("c");
    f.enters(2);
    f.user("c");
    for (int i = 0; i < 5; ++i) f.user("c");  // the progress and the wait
    f.user("c");                              // the note
    f.answers(183, 0, 0);
    for (std::uint8_t m : {40, 80, 100}) f.answers(187, 0, 0, {0, 0, 0, 0, 0, m});
    f.run("New_Echo_Rejection_Profile");
    Strings expected(3, "187");
    expected.insert(expected.end(), readBack.begin(), readBack.end());
    EXPECT_EQ(f.afterRequest(), expected);
    EXPECT_EQ(f.timeline().back(), kNotePrompt);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
  {
    SCOPED_TRACE("stuck at 40");
    EchoModel f;
    f.user("c");
    f.enters(2);
    std::string user = "cc";
    for (int i = 0; i < 600 + 2; ++i) user += "c";  // the polls, the wait and the note
    f.user(user);
    f.answers(183, 0, 0);
    f.answers(187, 0, 0, {0, 0, 0, 0, 0, 40});
    f.run("New_Echo_Rejection_Profile");
    EXPECT_EQ(f.sentOf("187"), 600u);
    const Strings after = f.afterRequest();
    ASSERT_GE(after.size(), readBack.size());
    EXPECT_EQ(Strings(after.end() - 6, after.end()), readBack);
    EXPECT_EQ(f.timeline().back(), kNotePrompt);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(HeronEchoList, TheRefreshCopiesTheListAndReadsItBack) {
  EchoModel f;
  f.user("cc");
  f.run("copy_EchoList");
  EXPECT_EQ(f.sent(), (Strings{"190", "191", "181", "184", "185", "186"}));
  EXPECT_EQ(f.timeline().back(), "Echo list has been updated.");
  EXPECT_EQ(f.gui->unanswered(), 0u);
}

TEST(HeronEchoList, TheListModeHelperIsWrittenToTheDevice) {
  HeronMethodModel f;
  f.holds("echo_list_mode", plat::Variant(std::uint8_t{0}));
  f.holds("echo_list_mode_helper", plat::Variant(std::uint8_t{1}));
  f.run("write_echo_list_mode_to_device");
  EXPECT_EQ(f.value("echo_list_mode").toI4(), 1);
  EXPECT_EQ(f.sent(), Strings{"182"});
}

// ---- the resets -----------------------------------------------------------------------------

TEST(HeronResets, EachAnswerSendsItsResetTypeBetweenItsTexts) {
  const struct Case {
    const char* name;
    const char* method;
    const char* user;
    std::uint8_t code;
    Strings timeline;
    std::int32_t resetType;  // -1: left as it was
  } cases[] = {
      {"No: nothing sent", "TempReset_method", "0", 0, {"Are You Sure?"}, -1},
      {"temperatures, Yes", "TempReset_method", "1", 0, {"Are You Sure?", "198"}, 0},
      {"echo rejection warning, Yes: the warning, 6 sent, the note",
       "Echo_Profile_Warning_Reset_method",
       "1cc",
       0,
       {"Are You Sure?", kWarningPrompt, "198", kNotePrompt},
       6},
      {"configuration refused with 16: its text, then the note still",
       "ConfigReset_method",
       "1ccc",
       16,
       {"Are You Sure?", kWarningPrompt, "198", kAccessRestricted, kNotePrompt},
       3},
      {"history, Yes", "HistReset_method", "1", 0, {"Are You Sure?", "198"}, 5},
      {"the warning cancelled: the note once, nothing sent",
       "FactoryReset_method",
       "1xc",
       0,
       {"Are You Sure?", kWarningPrompt, kNotePrompt},
       -1},
      {"the note cancelled: the note again",
       "SZAlarmReset_method",
       "1cxc",
       0,
       {"Are You Sure?", kWarningPrompt, "198", kNotePrompt, kNotePrompt},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeronMethodModel f;
    f.holds("reset_type", plat::Variant(std::uint8_t{9}));
    f.user(c.user);
    f.answers(198, 0, c.code);
    f.run(c.method);
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.value("reset_type").toI4(), c.resetType < 0 ? 9 : c.resetType);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

// The byte 198 carries is the reset type as it stands, 6 though no enumerator names it.
TEST(HeronResets, TheRequestCarriesTheTypeAsItStands) {
  for (const char* user : {"1cc", "1cxc"}) {
    SCOPED_TRACE(user);
    HeronMethodModel f;
    std::vector<std::uint8_t> request;
    f.comm->decoder([&](VXRHartTypes::_CTransaction* t, const std::vector<std::uint8_t>& data) {
      plat::ComPtr<VXRHartTypes::_CDataItemList> items = t->Request();
      if (items->Count() > 0)
        request.push_back(
            static_cast<std::uint8_t>(items->Item(plat::Variant(1))->Variable()->Value().toI4()));
      testing_support::decodeTestDriverReply(t, data);
    });
    f.user(user);
    f.answers(198, 0, 0);
    f.run("Echo_Profile_Warning_Reset_method");
    EXPECT_EQ(request, std::vector<std::uint8_t>{6});
  }
}

// ---- actions of variables -------------------------------------------------------------------

TEST(HeronHeaderLed, TheHighestFaultOrWarningBitNamesTheStatus) {
  const struct Case {
    std::int32_t faults, warnings;
    std::int32_t led, handling;
  } cases[] = {
      {0x0101, 0, 9, 1},        // fault bits 0 and 8: red, the bit 8's status
      {0, 0x0004, 19, 3},       // warning bit 2 alone: yellow
      {0, 0, 0, 2},             // none: green
      {0x10000, 0x0004, 0, 1},  // only fault bit 16: red with the status OK
      {0, 0x0200, 0, 3},        // warning bit 9 has no status
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.faults << " " << c.warnings);
    HeronMethodModel f;
    f.holds("xmtr_specific_status_0", plat::Variant(c.faults));
    f.holds("xmtr_specific_status_1", plat::Variant(c.warnings));
    f.run("Trigger_Header_LED");
    EXPECT_EQ(f.value("DTM_Header_LED").toI4(), c.led);
    EXPECT_EQ(f.value("DTM_LED_Handling").toI4(), c.handling);
  }
}

TEST(HeronHeaderReadIndex, FollowsTheMeasureType) {
  for (std::int16_t index : {1, 2}) {
    SCOPED_TRACE(index);
    HeronMethodModel f;
    f.holds("measure_type", plat::Variant(std::uint8_t{2}));
    f.holds("header_read_index", plat::Variant(static_cast<std::uint8_t>(index)));
    f.run("set_header_read_index");
    // A change outlives the run only where it was saved.
    EXPECT_EQ(f.value("header_read_index").toI4(), 2);
  }
}

TEST(HeronRevisionCheck, OnlyALaterRevisionIsNamed) {
  for (std::uint8_t revision : {1, 2}) {
    SCOPED_TRACE(revision);
    HeronMethodModel f;
    f.holds("transmitter_revision", plat::Variant(revision));
    f.user(revision > 1 ? "c" : "");
    f.run("TK_check_transmitter_rev");
    const auto& shown = f.gui->messages();
    ASSERT_EQ(shown.size(), revision > 1 ? 1u : 0u);
    if (revision > 1)
      EXPECT_EQ(shown[0].prompt,
                "This DTM matches to devices with device rev. 1. Your device shows device rev. 2 ");
  }
}

TEST(HeronPostEditDummy, SendsShowsAndChangesNothing) {
  HeronMethodModel f;
  const std::size_t before = f.gui->calls().size();
  f.run("post_edit_dummy");
  EXPECT_EQ(f.sent(), Strings{});
  EXPECT_EQ(f.gui->messages().size(), 0u);
  EXPECT_EQ(f.gui->calls().size(), before);
}

}  // namespace
