// The control library's own texts, its language per thread and its App object.
#include <gtest/gtest.h>

#include <thread>

#include "platform/com/classes.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/support/ctrl_app.h"
#include "stdctrl/support/ctrl_strings.h"
#include "stdctrl/support/std_code_ctl_compat.h"
#include "stdctrl/tools/tools_module.h"
#include "testing/registered_servers.h"

using namespace VXRHCRVH__000Ctrl;

namespace {

// Restores the thread's language key after a test.
struct LanguageKeyRestored {
  std::string saved = StdCodeCtlCompat::LanguageKey();
  ~LanguageKeyRestored() { StdCodeCtlCompat::LanguageKey(saved); }
};

}  // namespace

TEST(CtrlStringTable, HoldsTheContainersTextsWithTheirLanguageParts) {
  struct Case {
    std::int32_t id;
    std::string_view english;
    std::string_view germanPart;  // empty: the entry has none
  };
  const Case cases[] = {
      {1370, "Attemp to reconnect to the device",
       "|de|Versuche erneut, mit dem Gerät zu verbinden"},
      {1380, "Refresh Online Data", "|de|Online-Datensatz aktualisieren"},
      {1401, "Disturbed", "|de|Gestört|fr|Déréglée"},
      {2112, "Save image to file", "|de|Das Bild in Datei speichern"},
      {2113, "Save image to file", "|de|Das Bild in Datei speichern"},
      {21504, "Device", "|de|für Gerät"},
      {21506, "Version", ""},
      {21511, "This DTM was automatically generated with", "|de|Der DTM wurde generiert mit"},
      {21600, "Please close the function \"%TITLE%\" first.",
       "|de|Bitte zuerst Funktion \"%TITLE%\" schließen."},
  };
  for (const Case& c : cases) {
    std::string_view text = findCtrlString(c.id);
    EXPECT_EQ(text.substr(0, text.find('|')), c.english) << c.id;
    if (c.germanPart.empty())
      EXPECT_EQ(text.find("|de|"), std::string_view::npos) << c.id;
    else
      EXPECT_NE(text.find(c.germanPart), std::string_view::npos) << c.id;
    EXPECT_NE(text.find("|ru|"), std::string_view::npos) << c.id;
  }
  EXPECT_EQ(findCtrlString(21503), "");
  EXPECT_EQ(findCtrlString(0), "");
  EXPECT_EQ(findCtrlString(99999), "");
}

TEST(CtrlLanguageKey, IsKeptPerThread) {
  LanguageKeyRestored restore;
  StdCodeCtlCompat::LanguageKey("|de");
  std::string seenElsewhere = "unset";
  std::thread other([&] {
    seenElsewhere = StdCodeCtlCompat::LanguageKey();
    StdCodeCtlCompat::LanguageKey("|ru");
  });
  other.join();
  EXPECT_EQ(seenElsewhere, "");
  EXPECT_EQ(StdCodeCtlCompat::LanguageKey(), "|de");
}

TEST(CtrlLanguageKey, PicksTheCurrentLanguagePartOfATable) {
  testing_support::RegisteredServers servers({"VXRHartTypes", "VXRHCRVH__000Vav"});
  LanguageKeyRestored restore;
  struct Case {
    std::string_view key;
    std::string expected;
  };
  const Case cases[] = {
      {"", "Please close the function \"%TITLE%\" first."},
      {"|de", "Bitte zuerst Funktion \"%TITLE%\" schließen."},
      // Russian in the single-byte form that fonts of the Cyrillic character set show.
      {"|ru", ToolsModule::ConvertCyrillicText("Сначала закройте функцию \"%TITLE%\".")},
      {"|it", "Please close the function \"%TITLE%\" first."},
  };
  for (const Case& c : cases) {
    StdCodeCtlCompat::LanguageKey(c.key);
    EXPECT_EQ(StdCodeCtlCompat::LocalString(21600), c.expected) << c.key;
  }
  StdCodeCtlCompat::LanguageKey("|fr");
  EXPECT_EQ(StdCodeCtlCompat::LocalText("Disturbed|de|Gestört|fr|Déréglée"), "Déréglée");
}

TEST(CtrlApp, ReportsItsFolderVersionAndInstance) {
  const plat::AppObject& app = App();
  EXPECT_EQ(app.EXEName(), "ctrl_library_tests");
  EXPECT_FALSE(app.Path().empty());
  EXPECT_EQ(app.Major(), 1);
  EXPECT_EQ(app.Minor(), 0);
  EXPECT_EQ(app.Revision(), 1);
  EXPECT_NE(app.hInstance(), 0);
  EXPECT_EQ(&App(), &app);
}

TEST(CtrlSubclassInterface, ItsOwnClassAnswersZeroFromTheClassTable) {
  auto client = plat::createObject<ISubclass>(kSubclassProgId);
  ASSERT_TRUE(client);
  EXPECT_EQ(client->WindowProc(1180, 0x204, 1, 2), 0);
}
