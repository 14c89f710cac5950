// The items of an enumeration: built from the description's table, the valid ones narrowed by
// the SDK manager's lists of values and of names, and found by index, value and name.
#include <gtest/gtest.h>

#include "guifw/base/tests/description_bench.h"

namespace guifw_base_testing {
namespace {

using GuiFrameworkBase::EnumItem;
using GuiFrameworkBase::EnumItemList;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

// The valid items as "value:text", or all items with their valid flags.
std::vector<std::string> validOf(const EnumItemList& list) {
  std::vector<std::string> out;
  for (const EnumItem& i : list.validItems()) out.push_back(std::to_string(i.value) + ":" + i.text);
  return out;
}
std::vector<std::string> flagsOf(const EnumItemList& list) {
  std::vector<std::string> out;
  for (const EnumItem& i : list.allItems())
    out.push_back(std::to_string(i.value) + (i.valid ? "+" : "-"));
  return out;
}

Variant list(plat::VarType element, const std::vector<Variant>& items, std::int32_t lower = 0) {
  Variant out = Variant::array(element, lower, static_cast<std::uint32_t>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i)
    out.arrayForWrite().put(lower + static_cast<std::int32_t>(i), items[i]);
  return out;
}

TEST(EnumItems, BuiltFromATableOfFourColumnsEveryItemValid) {
  struct Case {
    const char* what;
    Variant items;
    bool withPrefix;
    std::vector<std::string> valid;
  } cases[] = {
      {"label, prefix and the blank before them",
       itemTable({{"Off", 0, "", "off"}, {"Off", 3, "3", "three"}, {"", 7, "", ""}}),
       true,
       {"0: Off", "3: 3 Off", "7: "}},
      {"no prefix without the switch", itemTable({{"Off", 3, "3", "three"}}), false, {"3: Off"}},
      {"cells that cannot be read: empty texts and 0",
       ScriptedModel::table({{Variant("A"), Variant("x")}, {Variant::null(), Variant(2.5)}}),
       true,
       {"0: A", "2: "}},
      {"an unsigned value by its bits",
       ScriptedModel::table({{Variant("U"), Variant(4294967295u)}}),
       true,
       {"-1: U"}},
      {"a table without rows", ScriptedModel::table({}), true, {}},
      {"a list is no table", list(plat::VT_VARIANT, {Variant("A")}), true, {}},
      {"nothing (the model had no items)", Variant(), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnumItemList items;
    items.TakeChanged();
    items.Build(c.items, c.withPrefix);
    EXPECT_EQ(validOf(items), c.valid);
    EXPECT_EQ(items.allItems().size(), c.valid.size());
    EXPECT_TRUE(items.TakeChanged());
    EXPECT_FALSE(items.TakeChanged());
  }
}

TEST(EnumItems, IndexesReachTheValidItemsOnly) {
  EnumItemList items;
  std::string text = "none";
  std::int32_t value = -5;
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(items.GetText(0, &text), S_FALSE);
  items.Build(
      itemTable({{"One", 1, "", "one"}, {"Three", 3, "", "three"}, {"Five", 5, "", "five"}}), true);
  EXPECT_EQ(items.Count(), 3);
  EXPECT_EQ(items.GetText(3, &text), S_FALSE);
  EXPECT_EQ(items.GetValue(-1, &value), S_FALSE);
  EXPECT_EQ(text + std::to_string(value), "none-5");
  EXPECT_EQ(items.GetText(2, &text), S_OK);
  EXPECT_EQ(items.GetValue(2, &value), S_OK);
  EXPECT_EQ(text + std::to_string(value), " Five5");
  // Narrowed to 5 and 3: indexes and values among the valid items, finding over all.
  EXPECT_EQ(items.UpdateValidItems(list(plat::VT_I4, {Variant(5), Variant(3)}), 1), S_OK);
  std::int32_t index = -1;
  EXPECT_EQ(items.GetValidIndexByValue(3, &index), S_OK);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(items.GetValidIndexByValue(1, &index), S_FALSE);
  EXPECT_EQ(items.GetTextByValue(1, &text), S_FALSE);
  EXPECT_EQ(items.FindIndexByValue(1, &index), S_OK);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(items.FindIndexByValue(4, &index), S_FALSE);
  EXPECT_EQ(items.GetTextByValue(3, &text), S_OK);
  EXPECT_EQ(text, " Three");
  // The longest valid text, the first of equal length; the answer is always 1.
  EXPECT_EQ(items.GetLongestText(&text), S_FALSE);
  EXPECT_EQ(text, " Three");
  items.UpdateValidItems(list(plat::VT_I4, {Variant(1), Variant(5)}), 1);
  EXPECT_EQ(items.GetLongestText(&text), S_FALSE);
  EXPECT_EQ(text, " Five");  // " One" is shorter
  items.UpdateValidItems(list(plat::VT_I4, {}), 1);
  items.GetLongestText(&text);
  EXPECT_EQ(text, "");
}

TEST(EnumItems, ANameIsAValueAColonAndTheDDString) {
  EnumItemList items;
  items.Build(itemTable({{"A", 5, "", "X"},
                         {"B", 1, "", "Y"},
                         {"C", -2, "", "minus"},
                         {"D", 5, "", "X: more"},
                         {"E", 7, "", ""},
                         {"F", 9, "", "  1.4 - 1.7  "}}),
              true);
  const std::pair<const char*, std::int32_t> cases[] = {
      {"5:X", 0},
      {"5:X \t", 0},
      {" +5:X", 0},
      {"5abc:X", 0},
      {"-2:minus", 2},
      {"5:X: more", 3},
      {"7: ", 4},
      {"9:  1.4 - 1.7", 5},
      {":5X", -1},
      {"5:", -1},
      {"5:x", -1},
      {"6:X", -1},
      {"five:X", -1},
      {"", -1},
      {"5", -1},
      {"5: X", -1},
      {"99999999999:X", -1},
  };
  for (const auto& [name, expected] : cases) {
    std::int32_t index = -1;
    EXPECT_EQ(items.FindIndexByName(name, &index), expected < 0 ? S_FALSE : S_OK) << name;
    EXPECT_EQ(index, expected) << name;
  }
  EnumItemList empty;
  std::int32_t index = -1;
  EXPECT_EQ(empty.FindIndexByName("5:X", &index), S_FALSE);
}

TEST(EnumItems, UpdatesNarrowTheValidItemsByValuesOrByNames) {
  const Variant declared = itemTable({{"Y", 1, "", "Y"}, {"X", 5, "", "X"}, {"Z", 9, "", "Z"}});
  struct Case {
    const char* what;
    Variant list;
    std::int32_t mode;
    plat::HRESULT result;
    std::vector<std::string> valid;
    std::vector<std::string> flags;
    bool changed;
  } cases[] = {
      {"values in the list's order",
       list(plat::VT_I4, {Variant(5), Variant(1)}),
       1,
       S_OK,
       {"5: X", "1: Y"},
       {"1+", "5+", "9-"},
       true},
      {"a value given twice, twice; an unknown one skipped",
       list(plat::VT_I4, {Variant(9), Variant(4), Variant(9)}, 3),
       1,
       S_OK,
       {"9: Z", "9: Z"},
       {"1-", "5-", "9+"},
       true},
      {"an empty list of values", list(plat::VT_I4, {}), 1, S_OK, {}, {"1-", "5-", "9-"}, true},
      {"names in the order of all items",
       list(plat::VT_BSTR, {Variant("5:X"), Variant("1:Y"), Variant("8:Z")}),
       2,
       S_OK,
       {"1: Y", "5: X"},
       {"1+", "5+", "9-"},
       true},
      {"values in another mode",
       list(plat::VT_I4, {Variant(5)}),
       2,
       S_FALSE,
       {"1: Y", "5: X", "9: Z"},
       {"1+", "5+", "9+"},
       false},
      {"names in another mode",
       list(plat::VT_BSTR, {Variant("5:X")}),
       1,
       S_FALSE,
       {"1: Y", "5: X", "9: Z"},
       {"1+", "5+", "9+"},
       false},
      {"a list of VARIANTs",
       list(plat::VT_VARIANT, {Variant(5)}),
       1,
       S_FALSE,
       {"1: Y", "5: X", "9: Z"},
       {"1+", "5+", "9+"},
       false},
      {"mode 3",
       list(plat::VT_I4, {Variant(5)}),
       3,
       S_FALSE,
       {"1: Y", "5: X", "9: Z"},
       {"1+", "5+", "9+"},
       false},
      {"a table of values: no element reads with one index",
       Variant::array2(plat::VT_I4, 0, 2, 0, 1),
       1,
       plat::DISP_E_BADINDEX,
       {},
       {"1-", "5-", "9-"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnumItemList items;
    items.Build(declared, true);
    items.TakeChanged();
    EXPECT_EQ(items.UpdateValidItems(c.list, c.mode), c.result);
    EXPECT_EQ(validOf(items), c.valid);
    EXPECT_EQ(flagsOf(items), c.flags);
    EXPECT_EQ(items.TakeChanged(), c.changed);
  }
  // A new Build makes every item valid again.
  EnumItemList items;
  items.Build(declared, true);
  items.UpdateValidItems(list(plat::VT_I4, {Variant(9)}), 1);
  items.Build(declared, true);
  EXPECT_EQ(flagsOf(items), (std::vector<std::string>{"1+", "5+", "9+"}));
}

TEST(EnumItems, TheParameterInformationServesTheItemsItRead) {
  DescriptionBench b;
  ScriptedModel::Parameter p;
  p.type = p.declaredType = guixml::TYPE_DD_ENUM8;
  p.enumItems = itemTable({{"Off", 0, "", "Off"}, {"On", 1, "", "On"}, {"Auto", 2, "A", "Auto"}});
  b.model->parameters["mode"] = p;
  ASSERT_EQ(b.info.ReadParameterType("mode", guixml::PAR_VARIABLE, b.model->identity()), S_OK);
  EXPECT_EQ(b.info.m_varEnumItems.array().get(2, 3).toText(), "Auto");
  std::string text;
  std::int32_t value = 0, index = -1;
  EXPECT_EQ(b.info.m_items.GetText(2, &text), S_OK);
  EXPECT_EQ(text, " A Auto");
  EXPECT_EQ(b.info.m_items.GetValue(1, &value), S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(b.info.UpdateValidItems(list(plat::VT_BSTR, {Variant("2:Auto")}), 2), S_OK);
  EXPECT_EQ(b.info.m_items.GetValidIndexByValue(2, &index), S_OK);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(b.info.m_items.GetTextByValue(0, &text), S_FALSE);
  EXPECT_EQ(b.info.m_items.Count(), 1);
  // Built again from what was read: every item valid.
  b.info.BuildEnumItems();
  EXPECT_EQ(b.info.m_items.Count(), 3);
}

}  // namespace
}  // namespace guifw_base_testing
