// The device resets and the configuration-changed flag on the library's kernel: what each answer
// of the user and the device leads to (commands sent, texts shown, the reset type the request
// took) and how a run ends through its abort method.
#include <gtest/gtest.h>

#include "drivers/kestrelr2/tests/kestrel_method_model.h"

namespace {

using kestrel_tests::KestrelMethodModel;
using kestrel_tests::kNotePrompt;
using kestrel_tests::kWarningPrompt;
using Strings = std::vector<std::string>;

constexpr const char* kSure = "Are You Sure?";
constexpr const char* kRestricted = "Access restricted";
constexpr const char* kReturnToNormalTitle = "Aborting return to normal";

TEST(KestrelResets, EachAnswerLeadsToItsCommandAndTexts) {
  const struct Case {
    const char* name;
    const char* method;
    const char* user;  // as KestrelMethodModel::user reads it
    std::int16_t command;
    std::uint8_t code;
    Strings timeline;
    int resetType;          // the reset type held after the run; -1: none assigned
    const char* lastTitle;  // the title of the last message, where it tells who showed it
  } cases[] = {
      {"factory: Yes with 0 sends 253 between the warning and the note",
       "FactoryReset_method",
       "1cc",
       253,
       0,
       {kSure, kWarningPrompt, "253", kNotePrompt},
       4,
       "Reset Factory Defaults"},
      {"factory: a refusal is described and the note still shown",
       "FactoryReset_method",
       "1ccc",
       253,
       16,
       {kSure, kWarningPrompt, "253", kRestricted, kNotePrompt},
       4,
       "Reset Factory Defaults"},
      {"factory: a cancelled question gives the note only",
       "FactoryReset_method",
       "xc",
       253,
       0,
       {kSure, kNotePrompt},
       -1,
       kReturnToNormalTitle},
      {"factory: No sends nothing", "FactoryReset_method", "0", 253, 0, {kSure}, -1, nullptr},
      {"safe zone alarm: type 1",
       "SZAlarmReset_method",
       "1cc",
       253,
       0,
       {kSure, kWarningPrompt, "253", kNotePrompt},
       1,
       "Reset Safe Zone Alarm"},
      {"configuration: type 3",
       "ConfigReset_method",
       "1cc",
       253,
       0,
       {kSure, kWarningPrompt, "253", kNotePrompt},
       3,
       "Reset Configuration"},
      {"temperatures: Yes sends 253 without texts",
       "TempReset_method",
       "1",
       253,
       0,
       {kSure, "253"},
       0,
       nullptr},
      {"totalizer: Yes sends 253 without texts",
       "TotalizerReset_method",
       "1",
       253,
       0,
       {kSure, "253"},
       2,
       nullptr},
      {"totalizer: a refusal is described",
       "TotalizerReset_method",
       "1c",
       253,
       16,
       {kSure, "253", kRestricted},
       2,
       nullptr},
      {"totalizer: a cancelled question gives the note without the warning",
       "TotalizerReset_method",
       "xc",
       253,
       0,
       {kSure, kNotePrompt},
       -1,
       kReturnToNormalTitle},
      {"totalizer: an undefined code ends it through the abort method",
       "TotalizerReset_method",
       "1c",
       253,
       6,
       {kSure, "253", kNotePrompt},
       2,
       kReturnToNormalTitle},
      {"configuration flag: Yes sends 38 and shows nothing",
       "reset_config_changed",
       "1",
       38,
       0,
       {kSure, "38"},
       -1,
       nullptr},
      {"configuration flag cleared",
       "__VXR__ResetCCFMethod",
       "1c",
       38,
       0,
       {"Clear Configuration Changed Flag?", "38", "Configuration Changed Flag cleared."},
       -1,
       nullptr},
      {"configuration flag: No sends nothing",
       "__VXR__ResetCCFMethod",
       "0c",
       38,
       0,
       {"Clear Configuration Changed Flag?", "Configuration Changed Flag NOT cleared."},
       -1,
       nullptr},
      {"configuration flag: a refusal is described and the flag reported not cleared",
       "__VXR__ResetCCFMethod",
       "1cc",
       38,
       6,
       {"Clear Configuration Changed Flag?", "38", "Field device specific error",
        "Configuration Changed Flag NOT cleared."},
       -1,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KestrelMethodModel f;
    f.holds("reset_type", plat::Variant(std::int16_t{-1}));
    f.user(c.user);
    f.answers(c.command, 0, c.code);
    f.run(c.method);
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.value("reset_type").toI4(), c.resetType);
    if (c.lastTitle) {
      EXPECT_EQ(f.lastTitle(), c.lastTitle);
    }
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

}  // namespace
