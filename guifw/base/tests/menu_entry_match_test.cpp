// Menu entries brought up to date with the DD menu's item rows: pairing by text, by position
// through paired neighbours, groups sharing a row, rows that take no part, and tables of other
// shapes read only as far as the rule reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guifw/base/menu_entry_match.h"

using GuiFrameworkBase::MatchMenuEntryTexts;
using GuiFrameworkBase::MenuEntryMatch;
using plat::Variant;

namespace {

struct Entry {
  bool positional;
  std::int32_t group;
  std::string text;
};

struct Row {
  Variant text, flags, kind;
};

// A row of kind 0 without flags.
Row item(const char* text) {
  return {Variant(text), Variant(std::int32_t{0}), Variant(std::int32_t{0})};
}

// The rows as the SDK manager hands them: rows in dimension 1, the three cells in dimension 2.
Variant menuTable(const std::vector<Row>& rows) {
  Variant v = Variant::array2(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(rows.size()), 0, 3);
  plat::SafeArray& a = v.arrayForWrite();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto r = static_cast<std::int32_t>(i);
    a.put(r, 0, rows[i].text);
    a.put(r, 1, rows[i].flags);
    a.put(r, 2, rows[i].kind);
  }
  return v;
}

std::vector<MenuEntryMatch> recordsOf(const std::vector<Entry>& entries) {
  std::vector<MenuEntryMatch> out;
  for (const Entry& e : entries) {
    MenuEntryMatch m;
    m.positional = e.positional ? 1 : 0;
    m.group = e.group;
    m.text = e.text;
    out.push_back(m);
  }
  return out;
}

struct MatchCase {
  const char* what;
  std::vector<Entry> entries;
  std::vector<Row> rows;
  std::int32_t replaced;
  std::vector<std::string> texts;
  std::vector<std::int32_t> rowIndexes;
  std::vector<bool> changed;
};

TEST(MenuEntryMatch, EntriesPairWithRowsByTextByPositionAndByGroup) {
  const MatchCase cases[] = {
      {"equal texts keep theirs",
       {{false, -1, "Setup"}, {false, -1, "Display"}},
       {item("Setup"), item("Display")},
       0,
       {"Setup", "Display"},
       {0, 1},
       {false, false}},
      {"a positional entry follows its neighbour before it",
       {{false, -1, "A"}, {true, -1, "B"}, {false, -1, "C"}},
       {item("A"), item("Bx"), item("C")},
       1,
       {"A", "Bx", "C"},
       {0, 1, 2},
       {false, true, false}},
      {"a hidden row takes no part",
       {{true, -1, "P"}},
       {{Variant("X"), Variant(std::int32_t{4}), Variant(std::int32_t{0})}, item("Y")},
       1,
       {"Y"},
       {0},
       {true}},
      {"the group shares the one row",
       {{true, 7, "P1"}, {false, 7, "N1"}},
       {item("R")},
       2,
       {"R", "R"},
       {0, 0},
       {true, true}},
      {"the group takes another free row of the same text",
       {{true, 7, "P1"}, {false, 7, "N1"}},
       {item("R"), item("R")},
       2,
       {"R", "R"},
       {0, 1},
       {true, true}},
      {"rows of another kind change nothing",
       {{false, -1, "A"}, {true, -1, "P"}},
       {{Variant("Z"), Variant(std::int32_t{0}), Variant(std::int32_t{1})},
        {Variant("A"), Variant(std::int32_t{0}), Variant(std::int32_t{2})}},
       0,
       {"A", "P"},
       {-1, -1},
       {false, false}},
      {"the neighbour after it, when none stands before",
       {{true, -1, "P"}, {false, -1, "B"}},
       {item("x"), item("B")},
       1,
       {"x", "B"},
       {0, 1},
       {true, false}},
      {"a neighbour's row out of reach gives the first free row",
       {{false, -1, "A"}, {true, -1, "P"}},
       {item("Z"), item("A")},
       1,
       {"A", "Z"},
       {1, 0},
       {false, true}},
      {"later equal texts share the row",
       {{false, -1, "A"}, {false, -1, "A"}},
       {item("A")},
       0,
       {"A", "A"},
       {0, 0},
       {false, false}},
      {"every row used leaves a positional entry unpaired",
       {{false, -1, "A"}, {true, 3, "P"}},
       {item("A")},
       0,
       {"A", "P"},
       {0, -1},
       {false, false}},
      {"rows that cannot be read as text, flags and kind take no part",
       {{true, -1, "P"}},
       {{Variant(), Variant(std::int32_t{0}), Variant(std::int32_t{0})},
        {Variant("E"), Variant(std::int32_t{0}), Variant()},
        {Variant(std::int32_t{5}), Variant(std::int32_t{0}), Variant(std::int32_t{0})},
        {Variant("F"), Variant("x"), Variant(std::int32_t{0})},
        {Variant("K"), Variant(std::int32_t{0}), Variant("abc")},
        {Variant("N"), Variant::null(), Variant(std::int32_t{0})},
        item("T")},
       1,
       {"T"},
       {0},
       {true}},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<MenuEntryMatch> records = recordsOf(c.entries);
    EXPECT_EQ(MatchMenuEntryTexts(menuTable(c.rows), records), c.replaced);
    std::vector<std::string> texts;
    std::vector<std::int32_t> indexes;
    std::vector<bool> changed;
    for (const MenuEntryMatch& r : records) {
      texts.push_back(r.text);
      indexes.push_back(r.rowIndex);
      changed.push_back(r.changed);
      EXPECT_EQ(r.matched, r.rowIndex >= 0);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(indexes, c.rowIndexes);
    EXPECT_EQ(changed, c.changed);
  }
}

TEST(MenuEntryMatch, AnythingButATableOrAnEmptyListTouchesNoRecord) {
  std::vector<MenuEntryMatch> records = recordsOf({{true, -1, "P"}});
  records[0].matched = true;
  records[0].changed = true;
  records[0].rowIndex = 5;
  const Variant notTables[] = {Variant("Setup"), Variant(), Variant(std::int32_t{3}),
                               Variant::array(plat::VT_BSTR, 0, 2)};
  for (const Variant& v : notTables) {
    EXPECT_EQ(MatchMenuEntryTexts(v, records), -1) << plat::vtName(v.vt());
    EXPECT_TRUE(records[0].matched);
    EXPECT_TRUE(records[0].changed);
    EXPECT_EQ(records[0].rowIndex, 5);
    EXPECT_EQ(records[0].text, "P");
  }
  std::vector<MenuEntryMatch> none;
  EXPECT_EQ(MatchMenuEntryTexts(menuTable({item("A")}), none), -1);
}

TEST(MenuEntryMatch, TablesOfOtherShapesAreReadOnlyAsFarAsTheRuleReadsThem) {
  // Rows laid in dimension 2 (cells in dimension 1): row i of the rule reads (i, 0) to (i, 2),
  // which a table of two columns does not hold; no row takes part.
  Variant across = Variant::array2(plat::VT_VARIANT, 0, 3, 0, 2);
  plat::SafeArray& a = across.arrayForWrite();
  for (std::int32_t r = 0; r < 2; ++r) {
    a.put(0, r, Variant(r == 0 ? "One" : "Two"));
    a.put(1, r, Variant(std::int32_t{0}));
    a.put(2, r, Variant(std::int32_t{0}));
  }
  // Rows in dimension 1 with more cells than three: the others are not read.
  Variant wide = Variant::array2(plat::VT_VARIANT, 0, 1, 0, 5);
  plat::SafeArray& b = wide.arrayForWrite();
  b.put(0, 0, Variant("One"));
  b.put(0, 1, Variant(std::int32_t{0}));
  b.put(0, 2, Variant(std::int32_t{0}));
  b.put(0, 3, Variant("ignored"));
  // A list, and a table whose bounds start at 1.
  Variant list = Variant::array(plat::VT_VARIANT, 0, 3);
  list.arrayForWrite().put(0, Variant("One"));
  Variant fromOne = Variant::array2(plat::VT_VARIANT, 1, 2, 1, 3);
  fromOne.arrayForWrite().put(1, 1, Variant("One"));
  struct Shape {
    const char* what;
    Variant table;
    std::int32_t replaced;
    std::string text;
  };
  const Shape shapes[] = {
      {"rows across", across, 0, "P"},
      {"more cells than three", wide, 1, "One"},
      {"a list", list, 0, "P"},
      {"bounds from 1", fromOne, 0, "P"},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.what);
    std::vector<MenuEntryMatch> records = recordsOf({{true, -1, "P"}});
    EXPECT_EQ(MatchMenuEntryTexts(s.table, records), s.replaced);
    EXPECT_EQ(records[0].text, s.text);
  }
}

}  // namespace
