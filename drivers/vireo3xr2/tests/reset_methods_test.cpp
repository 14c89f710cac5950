// The device resets and the methods that give the loop back, on the library's kernel: what each
// answer of the user and the device leads to, and how a run ends when neither lets it go on.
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

constexpr const char* kSure = "Are You Sure?";
constexpr const char* kRestricted = "Access restricted";
// The title of the note's message when the abort method shows it.
constexpr const char* kReturnToNormalTitle = "Aborting return to normal";

struct ResetModel : LoopCurrentModel {
  // The title of the last message shown.
  std::string lastTitle() const {
    return gui->messages().empty() ? std::string() : gui->messages().back().title;
  }
};
class DeviceReset : public ::testing::Test, public ResetModel {};

TEST_F(DeviceReset, EachAnswerLeadsToItsCommandAndTexts) {
  const struct Case {
    const char* name;
    const char* method;
    const char* user;  // as LoopCurrentModel::user reads it
    std::int16_t command;
    std::uint8_t code;
    Strings timeline;
    const char* lastTitle;  // the title of the last message, where it tells who showed it
  } cases[] = {
      {"configuration flag: Yes sends 38",
       "reset_config_changed",
       "1",
       38,
       0,
       {kSure, "38"},
       nullptr},
      {"configuration flag: No sends nothing",
       "reset_config_changed",
       "0",
       38,
       0,
       {kSure},
       nullptr},
      {"configuration flag: a cancel gives the note",
       "reset_config_changed",
       "xc",
       38,
       0,
       {kSure, kNotePrompt},
       kReturnToNormalTitle},
      {"safety-zone alarm: Yes sends 206 between the warning and the note",
       "SZAlarmReset_method",
       "1cc",
       206,
       0,
       {kSure, kWarningPrompt, "206", kNotePrompt},
       "SZ Alarm Reset"},
      {"safety-zone alarm: a refusal is described and the note still shown",
       "SZAlarmReset_method",
       "1ccc",
       206,
       16,
       {kSure, kWarningPrompt, "206", kRestricted, kNotePrompt},
       "SZ Alarm Reset"},
      {"safety-zone alarm: No sends nothing", "SZAlarmReset_method", "0", 206, 0, {kSure}, nullptr},
      {"safety-zone alarm: a cancelled warning gives the note of the abort method",
       "SZAlarmReset_method",
       "1xc",
       206,
       0,
       {kSure, kWarningPrompt, kNotePrompt},
       kReturnToNormalTitle},
      {"safety-zone alarm: an undefined code ends it through the abort method",
       "SZAlarmReset_method",
       "1cc",
       206,
       5,
       {kSure, kWarningPrompt, "206", kNotePrompt},
       kReturnToNormalTitle},
      {"temperatures: Yes sends 205 and nothing more",
       "TempReset_method",
       "1",
       205,
       0,
       {kSure, "205"},
       nullptr},
      {"temperatures: a refusal is described",
       "TempReset_method",
       "1c",
       205,
       16,
       {kSure, "205", kRestricted},
       nullptr},
      {"temperatures: an undefined code ends it through the abort method",
       "TempReset_method",
       "1c",
       205,
       7,
       {kSure, "205", kNotePrompt},
       kReturnToNormalTitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModel f;
    f.user(c.user);
    f.answers(c.command, 0, c.code);
    f.run(c.method);
    EXPECT_EQ(f.timeline(), c.timeline);
    if (c.lastTitle) {
      EXPECT_EQ(f.lastTitle(), c.lastTitle);
    }
    const bool undefined = c.code == 5 || c.code == 7;
    EXPECT_EQ(f.reported("Response code \"" + std::to_string(c.code) + "\" for command \"" +
                         std::to_string(c.command) + "\" not found!"),
              undefined ? 1 : 0);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST_F(DeviceReset, TheConfigurationFlagIsReportedClearedOrNotInTheUsersLanguage) {
  const struct Case {
    const char* language;
    const char* user;
    std::vector<std::uint8_t> codes;  // the device's answers to 38
    Strings timeline;
  } cases[] = {
      {"en",
       "1c",
       {0},
       {"Clear Configuration Changed Flag?", "38", "Configuration Changed Flag cleared."}},
      {"en",
       "1cc",
       {7},
       {"Clear Configuration Changed Flag?", "38", "In write protect mode",
        "Configuration Changed Flag NOT cleared."}},
      {"en",
       "0c",
       {},
       {"Clear Configuration Changed Flag?", "Configuration Changed Flag NOT cleared."}},
      {"en", "x", {}, {"Clear Configuration Changed Flag?"}},
      {"de",
       "1c",
       {0},
       {"Löschen des Konfigurationsmerkers?", "38",
        "Der Konfigurationsmerker wurde zurückgesetzt!"}},
      {"de",
       "0c",
       {},
       {"Löschen des Konfigurationsmerkers?",
        "Der Konfigurationsmerker wurde nicht zurückgesetzt!"}},
      {"fr",
       "1c",
       {0},
       {"Clear Configuration Changed Flag?", "38", "Configuration Changed Flag cleared."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.user);
    ResetModel f;
    f.gui->LanguageID(c.language);
    f.user(c.user);
    for (std::uint8_t code : c.codes) f.answers(38, 0, code);
    f.run("__VXR__ResetCCFMethod");
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST_F(DeviceReset, TheNoteComesInTheUsersLanguage) {
  const struct {
    const char* language;
    const char* note;
  } cases[] = {
      {"en", "NOTE-Loop may be returned to automatic control"},
      {"fr", "NOTA- La boucle peut être remise en mode automatique"},
      {"de", "HINWEIS- Autom. Steuerg ev. wieder einschalten"},
      {"kt", ".b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ResetModel f;
    f.gui->LanguageID(c.language);
    f.confirms();
    f.run("return_to_normal");
    EXPECT_EQ(f.prompts(), Strings{padded(c.note)});
  }
}

// ---- leaving fixed current mode ---------------------------------------------------------------

class LeavingFixedCurrent : public ::testing::Test, public ResetModel {};

TEST_F(LeavingFixedCurrent, ABusyDeviceIsAskedAgainUntilItAccepts) {
  answers(40, 0, 32);
  answers(40, 0, 32);
  answers(40, 0, 0);
  confirms(6);
  run("leave_fixed_current_mode");
  EXPECT_EQ(timeline(), (Strings{kReturningPrompt, "40:0", "Busy", kReturningPrompt, "40:0", "Busy",
                                 kReturningPrompt, "40:0", kNotePrompt}));
  EXPECT_EQ(gui->unanswered(), 0u);
}

TEST_F(LeavingFixedCurrent, ACancelledWaitEndsItWithoutTheNote) {
  answers(40, 0, 32);
  user("ccx");
  run("leave_fixed_current_mode");
  EXPECT_EQ(timeline(), (Strings{kReturningPrompt, "40:0", "Busy", kReturningPrompt}));
  EXPECT_EQ(gui->unanswered(), 0u);
}

// Run as the abort method of the loop test it goes on past a cancel, so the cancelled wait
// itself ends it.
TEST_F(LeavingFixedCurrent, ACancelledWaitEndsItAsAnAbortMethodToo) {
  answers(40, 0, 0);
  user("c0c3x");
  run("transmitter_loop_test");
  EXPECT_EQ(timeline(), (Strings{kWarningPrompt, padded("Choose analog output level"), "40:4",
                                 "Fld dev output is fixed at 4.00 mA" + std::string(28, ' '),
                                 padded("Choose analog output level"), kReturningPrompt}));
  EXPECT_EQ(gui->unanswered(), 0u);
}

TEST_F(LeavingFixedCurrent, TwentyRefusalsEndItWithoutTheNote) {
  answers(40, 0, 32);
  confirms(40);
  run("leave_fixed_current_mode");
  EXPECT_EQ(sentCount("40"), 20u);
  Strings twenty;
  for (int i = 0; i < 20; ++i) twenty.insert(twenty.end(), {kReturningPrompt, "40:0", "Busy"});
  EXPECT_EQ(timeline(), twenty);
  EXPECT_EQ(gui->unanswered(), 0u);
}

TEST_F(DeviceReset, TheTrimValuesAreReadBack) {
  answers(163, 0, 0, {0x01, 0x2C, 0xFE, 0xD4});
  run("read_dac_trim_values");
  EXPECT_EQ(timeline(), Strings{"163"});
  EXPECT_EQ(value("Trim4mA").toI4(), 300);
  EXPECT_EQ(value("Trim20mA").toI4(), 65236);
}

}  // namespace
