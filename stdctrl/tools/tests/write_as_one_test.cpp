// The members of a write-as-one relation on an edit display page: the kernel told of each entry
// and exit, and the page modal for the group until the kernel reports it complete.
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

// "edit_range": the plain item "mode", the relation "woa_range" of "limit" and "damping", and
// the display item "pv"; "limit" is valid while "mode" is 1.
class ToolsWriteAsOne : public ItemProceduresTest {
 protected:
  ToolsWriteAsOne() {
    model->DDWorkerDB()->WriteValue(definitionOf("mode", ddoKVariableDef).get(), Variant(1));
    startEditDisplay("edit_range");
    calls();
  }
  ComPtr<_CWriteAsOne> relation() {
    return stored("woa_range", ddoKWriteAsOneDef)->MakeWriteAsOne();
  }
  // Which of the page's items are enabled, in order, then the OK and the Cancel button.
  std::vector<bool> enabled() {
    std::vector<bool> out;
    vxr::_clsVXRCollection* items = pageAt(1)->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      out.push_back(
          plat::getProperty(ToolsPageItem(items->Item(Variant(i)).get()).Control().get(), "Enabled")
              .toBool());
    vxr::_clsVXRButtons* buttons = pageAt(1)->Buttons();
    for (std::int32_t i = 1; i <= buttons->Count(); ++i)
      out.push_back(
          plat::getProperty(buttons->Item(Variant(i))->Control().get(), "Enabled").toBool());
    return out;
  }
};

TEST_F(ToolsWriteAsOne, TheGroupKeepsThePageUntilEveryMemberIsEntered) {
  ASSERT_FALSE(relation()->InProgress());
  struct Step {
    std::int32_t item;
    std::vector<std::string> calls;
    std::vector<bool> enabled;  // mode, limit, damping, pv, OK, Cancel
  };
  const Step steps[] = {
      {2,
       {"ExecuteEditDisplay edit_range woa_range True", "ExecuteWriteAsOne woa_range limit True"},
       {false, true, true, false, false, true}},
      // Leaving the first member leaves the group incomplete; a second member only joins it.
      {3,
       {"ExecuteWriteAsOne woa_range limit False", "ExecuteWriteAsOne woa_range damping True"},
       {true, true, true, true, true, true}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.item);
    startEditing(1, s.item);
    EXPECT_THAT(kernelCalls(), ElementsAreArray(s.calls));
    EXPECT_THAT(enabled(), ElementsAreArray(s.enabled));
  }
  EXPECT_TRUE(relation()->IsComplete());
  EXPECT_THAT(page->errors, IsEmpty());
}

TEST_F(ToolsWriteAsOne, APlainItemLeavesTheGroupsStillInProgress) {
  startEditing(1, 2);
  startEditing(1, 3);
  ASSERT_TRUE(relation()->IsComplete());
  ASSERT_TRUE(relation()->InProgress());
  calls();
  startEditing(1, 1);
  EXPECT_THAT(kernelCalls(), ElementsAre("ExecuteWriteAsOne woa_range damping False",
                                         "ExecuteEditDisplay edit_range mode True",
                                         "ExecuteEditDisplay edit_range woa_range False"));
  EXPECT_FALSE(relation()->InProgress());
  // With no group in progress, a plain item tells the kernel of itself only.
  stopEditing();
  EXPECT_THAT(kernelCalls(), ElementsAre("ExecuteEditDisplay edit_range mode False"));
}

TEST_F(ToolsWriteAsOne, AGroupKeyWithoutItsEditItemFails) {
  struct Case {
    const char* key;
    std::int32_t error;
  };
  const Case cases[] = {
      {"limit^I0009^WAOab", plat::rt::TypeMismatch},
      {"limit^I0009^WAO", plat::rt::TypeMismatch},
      {"limit^I0009^WAO0009", 0},  // no edit item 9: the list's error
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ComPtr<vxr::_clsVXRParam> item = pageAt(1)->Items()->AddParameter(c.key, vxr::vxrTypeDouble);
    item->Tag(paramAt(1, 2)->Tag());
    const std::int32_t error = testing_support::errorOf(
        [&] { tm::TrackWriteAsOne(model.get(), pageAt(1).get(), item.get(), true); });
    if (c.error != 0)
      EXPECT_EQ(error, c.error);
    else
      EXPECT_NE(error, 0);
    EXPECT_THAT(kernelCalls(), IsEmpty());
  }
}

}  // namespace
}  // namespace tools_tests
