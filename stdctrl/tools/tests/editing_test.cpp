// An item of a page made the current edit item and its edit committed: the kernel told of the
// entry and the exit, the typed value stored, the menu started again and the write to the
// device where asked for.
#include <gtest/gtest.h>

#include "platform/win/win.h"
#include "stdctrl/tools/tests/item_procedures_fixture.h"
#include "testing/error_of.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
namespace vxr = VXRControls;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToolsEditing : public ItemProceduresTest {};

TEST_F(ToolsEditing, AMenuVariableIsEnteredThenCommittedWithTheTypedValue) {
  startMenu("settings_menu");
  ASSERT_EQ(stack->Count(), 1);
  focus(paramAt(1, 2).get());
  calls();
  startEditing(1, 2);
  EXPECT_THAT(kernelCalls(), ElementsAre("ExecuteMenu settings_menu damping True"));
  EXPECT_TRUE(plat::sameObject(current.get(), paramAt(1, 2).get()));
  // The whole value is selected: what the user types replaces it.
  ui.type("3.5");
  ui.pump();

  std::string committing;
  kernel->onCall([&] {
    log.push_back(kernel->calls().back());
    if (auto item = tm::CommittingParam())
      committing = plat::getProperty(item->Control().get(), "Name").toText();
  });
  stopEditing();
  EXPECT_THAT(kernelCalls(),
              ElementsAre("ExecuteMenu settings_menu damping False", "StartMenu settings_menu"));
  EXPECT_EQ(committing, "damping^I0002");
  EXPECT_DOUBLE_EQ(storedValue("damping").toR8(), 3.5);
  EXPECT_FALSE(current);
  EXPECT_FALSE(tm::CommittingParam());
  EXPECT_THAT(page->errors, IsEmpty());
}

TEST_F(ToolsEditing, OnlineTheMenuIsDrivenWithoutWaiting) {
  page->online = true;
  startMenu("settings_menu");
  calls();
  startEditing(1, 2);
  EXPECT_THAT(kernelCalls(), ElementsAre("AsyncExecuteMenu settings_menu damping True"));
  stopEditing();
  EXPECT_THAT(kernelCalls(), ElementsAre("AsyncExecuteMenu settings_menu damping False",
                                         "AsyncStartMenu settings_menu"));
}

TEST_F(ToolsEditing, AnEntryChosenInAnEnumeratedListCommitsItsValue) {
  startMenu("settings_menu");
  focus(paramAt(1, 1).get());
  startEditing(1, 1);
  ui.key(plat::VK_DOWN);
  ui.pump();
  ASSERT_EQ(editOf(paramAt(1, 1).get())->ValueText(), "Service");
  stopEditing();
  const Variant mode = storedValue("mode");
  EXPECT_TRUE(mode.isNumeric());
  EXPECT_EQ(mode.toI4(), 1);
  EXPECT_THAT(page->errors, IsEmpty());
}

TEST_F(ToolsEditing, TheFocusOnAnActionOnlyCommitsThePendingEdit) {
  startMenu("root_menu");
  for (std::int32_t action : {2, 3, 4}) {
    SCOPED_TRACE(action);
    startEditing(1, 1);
    calls();
    startEditing(1, action);
    EXPECT_THAT(kernelCalls(),
                ElementsAre("ExecuteMenu root_menu tag False", "StartMenu root_menu"));
    EXPECT_FALSE(current);
  }
}

TEST_F(ToolsEditing, AnInvalidVariableSendsTheFocusToTheFirstValidItem) {
  // "limit" is valid only while "mode" is 1.
  startMenu("settings_menu");
  calls();
  startEditing(1, 3);
  ui.pump();
  EXPECT_THAT(kernelCalls(), IsEmpty());
  EXPECT_FALSE(current);
  const plat::HWND first = editOf(paramAt(1, 1).get())->hWnd();
  EXPECT_TRUE(plat::GetFocus() == first || plat::IsChild(first, plat::GetFocus()));
}

TEST_F(ToolsEditing, AReadOnlyVariableBecomesCurrentWithoutTheKernel) {
  startMenu("settings_menu");
  paramAt(1, 2)->ParamState(paramAt(1, 2)->ParamState() | vxr::vxrStateReadOnly);
  calls();
  startEditing(1, 2, true);
  EXPECT_TRUE(plat::sameObject(current.get(), paramAt(1, 2).get()));
  type(paramAt(1, 2).get(), "9");
  stopEditing(true);
  EXPECT_THAT(kernelCalls(), IsEmpty());
  EXPECT_FALSE(current);
  EXPECT_FALSE(tm::CommittingParam());
  EXPECT_NE(storedValue("damping").toText(), "9");
}

// The write to the device at the end of an edit on a menu page: only with the write flag, while
// the data set is synchronized and the variable is marked to be written (Enter marks it).
TEST_F(ToolsEditing, TheDeviceWriteAfterACommit) {
  struct Case {
    const char* name;
    bool writeThrough;
    bool synchronized;
    bool enter;  // marked to be written beforehand, as Enter does
    bool written;
  };
  const Case cases[] = {
      {"focus change, unchanged", true, true, false, false},
      {"Enter, write flag off", false, true, true, false},
      {"Enter, not synchronized", true, false, true, false},
      {"Enter on an unchanged value", true, true, true, true},
  };
  startMenu("settings_menu");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    extension()->IsSynchronized(c.synchronized);
    startEditing(1, 2);
    if (c.enter) {
      ComPtr<_CDefinition> damping = definitionOf("damping", ddoKVariableDef);
      model->DDWorkerDB()->SetVariableToBeWritten(damping.get(), true);
      tm::objectIn(paramAt(1, 2)->Tag())->MakeVariable()->ToBeWritten(true);
    }
    calls();
    stopEditing(c.writeThrough);
    const std::vector<std::string> made = kernelCalls();
    const std::string write = "WriteVariable damping " + storedValue("damping").toText();
    EXPECT_EQ(std::count(made.begin(), made.end(), write), c.written ? 1 : 0);
    EXPECT_EQ(made.back(), "StartMenu settings_menu");
    model->DDWorkerDB()->SetVariableToBeWritten(definitionOf("damping", ddoKVariableDef).get(),
                                                false);
  }
}

TEST_F(ToolsEditing, AKernelFailureEndsTheCommitAllTheSame) {
  startMenu("settings_menu");
  startEditing(1, 2);
  kernel->failing("ExecuteMenu settings_menu damping False", 1001);
  EXPECT_EQ(testing_support::errorOf([&] { stopEditing(); }), 1001);
  EXPECT_FALSE(current);
  EXPECT_FALSE(tm::CommittingParam());
}

TEST_F(ToolsEditing, AnEditDisplayItemIsCommittedWithoutDeviceWriteOrMenuStart) {
  extension()->IsSynchronized(true);
  startEditDisplay("edit_settings");
  ASSERT_EQ(stack->Count(), 1);
  calls();
  startEditing(1, 1, true);
  EXPECT_THAT(kernelCalls(), ElementsAre("ExecuteEditDisplay edit_settings damping True"));
  type(paramAt(1, 1).get(), "4.5");
  tm::objectIn(paramAt(1, 1)->Tag())->MakeVariable()->ToBeWritten(true);
  stopEditing(true);
  EXPECT_THAT(kernelCalls(), ElementsAre("ExecuteEditDisplay edit_settings damping False"));
  EXPECT_DOUBLE_EQ(storedValue("damping").toR8(), 4.5);
  EXPECT_THAT(page->errors, IsEmpty());
}

TEST_F(ToolsEditing, TheStateTooltipOfAnItemFollowsItsValue) {
  startMenu("settings_menu");
  ComPtr<vxr::_VXREdit> edit = editOf(paramAt(1, 2).get());
  edit->Icon2ToolTip("stale");
  tm::RefreshParamStateToolTip(stack.get(), 1, 2);
  // Not read from the device yet.
  EXPECT_EQ(edit->Icon2ToolTip(), "has to be edited");
  EXPECT_NE(testing_support::errorOf([&] { tm::RefreshParamStateToolTip(stack.get(), 1, 9); }), 0);
}

}  // namespace
}  // namespace tools_tests
