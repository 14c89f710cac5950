// Starting and executing a DD menu through the kernel, with the progress title online.
#include <gtest/gtest.h>

#include "stdctrl/tools/tests/component_model_fixture.h"
#include "stdctrl/tools/tools_module.h"
#include "testing/error_of.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
using ::testing::ElementsAre;

constexpr std::string_view kTitle =
    "Save image to file|de|Das Bild in Datei speichern|ru|Сохранить изображение в файл";

class ToolsMenuStart : public KernelToolsTest {
 protected:
  ToolsMenuStart() {
    root = create<_CMenu>();
    auto d = create<_CDefinition>();
    d->Initialize("root_menu", ddoKMenuDef);
    root->Definition(d.get());
    kernel->startMenuAnswer(root);
    tag = variableOf("tag", ddvTPackedASCII, 8)->MakeObject();
  }
  ComPtr<_CDefinition> rootDefinition() { return root->Definition(); }
  std::string shown() { return "show __VXR__ProgressTitle " + std::string(kTitle); }
  static std::string cleared() { return "show __VXR__ProgressTitle "; }
  std::string storedTitle() {
    return stored("__VXR__ProgressTitle")->MakeVariable()->Value().toText();
  }

  ComPtr<_CMenu> root;
  ComPtr<_CObject> tag;
};

TEST_F(ToolsMenuStart, OfflineOnlyTheKernelIsAsked) {
  kernel->offerAsync(true);
  EXPECT_EQ(tm::StartMenu(kernel.get(), rootDefinition().get(), false), root);
  tm::ExecuteMenu(kernel.get(), root.get(), tag.get(), true, false);
  EXPECT_THAT(log, ElementsAre("StartMenu root_menu", "ExecuteMenu root_menu tag True"));
  EXPECT_EQ(stored("__VXR__ProgressTitle")->MakeVariable()->Value().toText(), "");
}

// The title shows while the kernel works; afterwards it is cleared and shown cleared, so the
// container's status line shows its own text again and its busy marker stops.
TEST_F(ToolsMenuStart, OnlineTheTitleIsShownDuringTheKernelCallAndClearedAfterIt) {
  struct Case {
    bool async;
    std::string_view start, execute;
  };
  const Case cases[] = {
      {true, "AsyncStartMenu root_menu", "AsyncExecuteMenu root_menu tag False"},
      {false, "StartMenu root_menu", "ExecuteMenu root_menu tag False"},
  };
  for (const Case& c : cases) {
    kernel->offerAsync(c.async);
    log.clear();
    EXPECT_EQ(tm::StartMenu(kernel.get(), rootDefinition().get(), true), root);
    EXPECT_THAT(log, ElementsAre(shown(), c.start, cleared()));
    EXPECT_EQ(storedTitle(), "");
    log.clear();
    tm::ExecuteMenu(kernel.get(), root.get(), tag.get(), false, true);
    // Both strings hold the same text.
    EXPECT_THAT(log, ElementsAre(shown(), c.execute, cleared()));
    EXPECT_EQ(storedTitle(), "");
  }
}

TEST_F(ToolsMenuStart, AFailingActiveControlStopsOnlyAnExecution) {
  kernel->offerAsync(true);
  active->failing(true);
  // Starting ignores the failures of showing the title.
  EXPECT_EQ(tm::StartMenu(kernel.get(), rootDefinition().get(), true), root);
  EXPECT_THAT(log, ElementsAre(shown(), "AsyncStartMenu root_menu", cleared()));
  // Executing hands the first one on, before the kernel is asked; the title is not left behind.
  log.clear();
  EXPECT_EQ(testing_support::errorOf(
                [&] { tm::ExecuteMenu(kernel.get(), root.get(), tag.get(), true, true); }),
            plat::E_FAIL);
  EXPECT_THAT(log, ElementsAre(shown()));
  EXPECT_EQ(storedTitle(), "");
}

// A kernel call that fails hands its error on and leaves no title behind, which every window
// opened later would show as work still running.
TEST_F(ToolsMenuStart, AFailingKernelCallLeavesNoTitleBehind) {
  kernel->offerAsync(true);
  kernel->onCall([this] {
    log.push_back(kernel->calls().back());
    plat::raiseError(plat::E_FAIL, "ScriptedKernel", "refused");
  });
  const std::function<void()> calls[] = {
      [&] { tm::StartMenu(kernel.get(), rootDefinition().get(), true); },
      [&] { tm::ExecuteMenu(kernel.get(), root.get(), tag.get(), true, true); },
  };
  for (const auto& call : calls) {
    log.clear();
    EXPECT_EQ(testing_support::errorOf(call), plat::E_FAIL);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.front(), shown());
    EXPECT_EQ(storedTitle(), "");
  }
}

TEST_F(ToolsMenuStart, WithoutAnActiveControlTheKernelIsStillAsked) {
  manager()->ActiveControl(nullptr);
  EXPECT_EQ(tm::StartMenu(kernel.get(), rootDefinition().get(), true), root);
  tm::ExecuteMenu(kernel.get(), root.get(), tag.get(), true, true);
  EXPECT_THAT(log, ElementsAre("StartMenu root_menu", "ExecuteMenu root_menu tag True"));
}

}  // namespace
}  // namespace tools_tests
