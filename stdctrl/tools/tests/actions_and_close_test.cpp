// Action items run through the kernel in the context of their page, and a closing page finished:
// the pending edit ended, an edit display over a menu committed, the page below told of the exit.
#include <gtest/gtest.h>

#include "stdctrl/tools/tests/item_procedures_fixture.h"
#include "testing/error_of.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
namespace vxr = VXRControls;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class ToolsActions : public ItemProceduresTest {
 protected:
  void executeAction(std::int32_t pageIndex, std::int32_t itemIndex) {
    tm::ExecuteAction(model.get(), page.get(), stack.get(), pageIndex, itemIndex);
  }
  void closePage(std::int32_t pageIndex, bool cancelled = false) {
    tm::ClosePage(model.get(), stack.get(), current, pageIndex, cancelled, page.get());
  }
  // Page 1 the root menu, page 2 the edit display "edit_settings" opened from it.
  void openEditSettings() {
    startMenu("root_menu");
    executeAction(1, 3);
    ASSERT_EQ(stack->Count(), 2);
    calls();
  }
};

TEST_F(ToolsActions, ActionsOfAMenuPageRunThroughTheKernel) {
  struct Case {
    std::int32_t item;
    std::vector<std::string> calls;
    std::int32_t pages;
  };
  const Case cases[] = {
      {2, {"ExecuteMenu root_menu settings_menu True"}, 2},
      {3, {"ExecuteMenu root_menu edit_settings True"}, 2},
      // A method: the page shows the state after it.
      {4, {"ExecuteMenu root_menu method_calibrate True", "StartMenu root_menu"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    startMenu("root_menu");
    const Variant counter = storedValue("local_counter");
    calls();
    executeAction(1, c.item);
    EXPECT_THAT(kernelCalls(), ElementsAreArray(c.calls));
    EXPECT_EQ(stack->Count(), c.pages);
    EXPECT_EQ(storedValue("local_counter").toI4(), counter.toI4() + (c.item == 4 ? 1 : 0));
    while (stack->Count() > 1) stack->ActivatePage(1);
  }
  EXPECT_THAT(page->errors, IsEmpty());
}

TEST_F(ToolsActions, AnActionOnAnEditDisplayPageOnlyEntersIt) {
  startEditDisplay("edit_settings");
  ComPtr<vxr::_clsVXRAction> action =
      pageAt(1)->Items()->AddAction("method_calibrate^I0009", vxr::ddtypeMethod);
  action->Tag(Variant(ComPtr<plat::Unknown>(stored("method_calibrate", ddoKMethodDef))));
  const Variant counter = storedValue("local_counter");
  calls();
  executeAction(1, pageAt(1)->Items()->Count());
  EXPECT_THAT(kernelCalls(), ElementsAre("ExecuteEditDisplay edit_settings method_calibrate True"));
  EXPECT_EQ(storedValue("local_counter").toI4(), counter.toI4());
}

TEST_F(ToolsActions, AVariableIsNoAction) {
  startMenu("root_menu");
  calls();
  const plat::ComError e = testing_support::raised([&] { executeAction(1, 1); });
  EXPECT_EQ(e.number(), plat::E_NOTIMPL);
  // No source and no text of its own: the description is the system's for the number.
  EXPECT_EQ(e.source(), "");
  EXPECT_EQ(e.description(), plat::errorText(plat::E_NOTIMPL));
  EXPECT_THAT(kernelCalls(), IsEmpty());
}

TEST_F(ToolsActions, AnEditDisplayClosedOverAMenuIsCommittedBeforeItIsLeft) {
  extension()->IsSynchronized(true);
  openEditSettings();
  closePage(2);
  // Both edit items written back and shown ("limit" is not valid while "mode" is 0).
  const std::vector<std::string> made = calls();
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(made.back(), "ExecuteMenu root_menu edit_settings False");
  EXPECT_EQ(std::count_if(made.begin(), made.end(),
                          [](const std::string& l) { return l.rfind("show damping", 0) == 0; }),
            1);
  EXPECT_THAT(page->errors, IsEmpty());
}

// Cancel: the edit items still hold what the page was opened with, which goes back into the
// worker database; OK: the page control read them afresh from it, so the edited value stays.
TEST_F(ToolsActions, OkKeepsTheEditedValueCancelRestoresTheOpeningOne) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    openEditSettings();
    const std::string opening = storedValue("damping").toText();
    startEditing(2, 1);
    type(paramAt(2, 1).get(), "6.25");
    stopEditing();
    ASSERT_EQ(storedValue("damping").toText(), "6.25");
    if (ok) {
      auto display = plat::query<_CEditDisplay>(pageAt(2)->ExtraData().objectPtr());
      ComPtr<_CEditDisplayItem> item = display->EditItems()->Item(Variant(1));
      item->obj(stored(item->Definition()->Name()).get());
    }
    closePage(2);
    EXPECT_EQ(storedValue("damping").toText(), ok ? "6.25" : opening);
    stack->ActivatePage(1);
  }
}

TEST_F(ToolsActions, TheWriteAsOneDisplayCommitsFourObjectsAndShowsThree) {
  startMenu("root_menu");
  startEditDisplay("edit_range");
  ASSERT_EQ(stack->Count(), 2);
  calls();
  closePage(2);
  std::vector<std::string> shown;
  for (const std::string& line : calls())
    if (line.rfind("show ", 0) == 0) shown.push_back(line.substr(0, line.find(' ', 5)));
  EXPECT_THAT(shown, ElementsAre("show mode", "show limit", "show damping"));
  ComPtr<_CWriteAsOne> relation = stored("woa_range", ddoKWriteAsOneDef)->MakeWriteAsOne();
  EXPECT_TRUE(relation->IsComplete());
  EXPECT_FALSE(relation->InProgress());
}

TEST_F(ToolsActions, ClosingAPageOverAnEditDisplayCommitsNothing) {
  startEditDisplay("edit_settings");
  startMenu("settings_menu");
  ASSERT_EQ(stack->Count(), 2);
  calls();
  closePage(2);
  EXPECT_THAT(calls(), ElementsAre("ExecuteEditDisplay edit_settings settings_menu False"));
}

TEST_F(ToolsActions, ACancelledCloseStillCommitsButDoesNotLeave) {
  openEditSettings();
  closePage(2, true);
  const std::vector<std::string> made = calls();
  EXPECT_EQ(std::count(made.begin(), made.end(), "ExecuteMenu root_menu edit_settings False"), 0);
  EXPECT_FALSE(made.empty());  // the edit items shown again
}

// The pending edit ends in every case, written through with the page's synchronous mode; the
// start page and an index beyond the stack do nothing further.
TEST_F(ToolsActions, ThePendingEditEndsWithTheSynchronousMode) {
  struct Case {
    std::int32_t index;
    bool synchronous;
  };
  const Case cases[] = {{1, false}, {1, true}, {7, true}};
  extension()->IsSynchronized(true);
  startMenu("settings_menu");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    page->synchronous = c.synchronous;
    startEditing(1, 2);
    tm::objectIn(paramAt(1, 2)->Tag())->MakeVariable()->ToBeWritten(true);
    model->DDWorkerDB()->SetVariableToBeWritten(definitionOf("damping", ddoKVariableDef).get(),
                                                true);
    calls();
    closePage(c.index);
    std::vector<std::string> expected = {"ExecuteMenu settings_menu damping False"};
    if (c.synchronous)
      expected.push_back("WriteVariable damping " + storedValue("damping").toText());
    expected.push_back("StartMenu settings_menu");
    EXPECT_THAT(kernelCalls(), ElementsAreArray(expected));
    EXPECT_FALSE(current);
  }
}

}  // namespace
}  // namespace tools_tests
