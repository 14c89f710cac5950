// The width a control gives an enumeration's texts: each valid item measured up to sixteen of
// them, the longest one's measure widened by 23 / 20 from seventeen on, measured again only
// after the items changed.
#include "guifw/base/label_link.h"
#include "guifw/base/tests/description_bench.h"
#include "guifw/base/tests/row_fixture.h"
#include "platform/draw/gdi.h"
#include "platform/ui/common_controls.h"

namespace {

using guifw_base_testing::DescriptionBench;
using guifw_base_testing::ItemRow;
using guifw_base_testing::itemTable;
using guifw_row_testing::FixedMetric;
using guifw_row_testing::recorderWindow;

// Items of the labels given, values 0, 1, 2 ...
plat::Variant itemsOf(const std::vector<std::string>& labels) {
  std::vector<ItemRow> rows;
  for (std::size_t i = 0; i < labels.size(); ++i)
    rows.push_back({labels[i].c_str(), static_cast<std::int32_t>(i), "", labels[i].c_str()});
  return itemTable(rows);
}

// A label link in a font of 5 pixels a character (an item's text is a blank and its label).
class EnumTextWidth : public ::testing::Test {
 protected:
  EnumTextWidth() {
    plat::ui::registerRichTextWindowClass();
    parent = recorderWindow();
    plat::CreateWindowEx(0, plat::kStaticClass, "L", plat::WS_CHILD, 0, 0, 10, 10, parent, 201);
    font = plat::CreateFontIndirect(plat::LOGFONT{-9, 400, false, false, false, 0, "Arial"});
    link.Create(parent, font, 201, 0);
  }
  ~EnumTextWidth() override {
    plat::DestroyWindow(parent);
    plat::DeleteObject(font);
  }
  std::int32_t width() {
    std::int32_t w = -1;
    EXPECT_EQ(bench.info.GetTextWidth(link, &w), plat::S_OK);
    return w;
  }

  FixedMetric metric_;
  testing_support::UiHarness ui;
  plat::HWND parent = 0;
  std::uint32_t font = 0;
  GuiFrameworkBase::CLabelLink link;
  DescriptionBench bench;
};

TEST_F(EnumTextWidth, UpToSixteenItemsTheWidestMeasuredFromSeventeenTheLongestWidened) {
  std::int32_t w = 0, h = 0;
  link.MeasureText(&w, &h, " " + std::string(19, 'x'));
  ASSERT_EQ(w, 100) << "twenty characters of five pixels";
  struct Case {
    std::vector<std::string> labels;
    std::int32_t width;
  };
  std::vector<std::string> seventeen(16, "abc");
  seventeen.insert(seventeen.begin() + 5, std::string(19, 'x'));
  std::vector<std::string> sixteen(15, "abc");
  sixteen.push_back(std::string(19, 'x'));
  const Case cases[] = {
      {{"a", "abcdef", "abc"}, 35},  // the largest measured
      {seventeen, 115},              // 100 x 23 / 20
      {sixteen, 100},
      {{"abcd", "WWWW", "ab"}, 25},  // every character the same width: the first longest
      {std::vector<std::string>(17, "abcdefghijklmnopqrs"), 115},
      {std::vector<std::string>(17, "abcdefghijklmnopqr"), 109},  // 95 x 23 / 20, the rest dropped
  };
  for (const Case& c : cases) {
    bench.info.m_items.Build(itemsOf(c.labels), true);
    EXPECT_EQ(width(), c.width) << c.labels.size() << " " << c.labels.front();
  }
}

TEST_F(EnumTextWidth, ItIsMeasuredAgainOnlyAfterTheItemsChanged) {
  bench.info.m_items.Build(itemsOf({"a", "abcdef", "abc"}), true);
  EXPECT_EQ(width(), 35);
  const std::uint32_t wider =
      plat::CreateFontIndirect(plat::LOGFONT{-30, 400, false, false, false, 0, "Arial"});
  link.linkWindow().SetFont(wider);
  link.SetText("");
  EXPECT_EQ(width(), 35) << "the items did not change";
  plat::Variant valid = plat::Variant::array(plat::VT_I4, 0, 1);
  valid.arrayForWrite().put(0, plat::Variant(0));
  bench.info.UpdateValidItems(valid, 1);
  EXPECT_EQ(width(), 10) << "only ' a' is valid now";
  bench.info.UpdateValidItems(plat::Variant::array(plat::VT_I4, 0, 0), 1);
  EXPECT_EQ(width(), 0) << "no valid item";
  link.linkWindow().SetFont(font);
  plat::DeleteObject(wider);
}

TEST_F(EnumTextWidth, TheParameterInformationOfAVariableWithoutItemsWritesNothing) {
  GuiFrameworkBase::LibraryShare share;
  GuiFrameworkBase::CParameterInfo plain(share);
  std::int32_t w = 7;
  EXPECT_EQ(plain.GetTextWidth(link, &w), plat::S_OK);
  EXPECT_EQ(w, 7);
  GuiFrameworkBase::CParameterInfo& asBase = bench.info;
  bench.info.m_items.Build(itemsOf({"abc"}), true);
  EXPECT_EQ(asBase.GetTextWidth(link, &w), plat::S_OK);
  EXPECT_EQ(w, 20) << "the enumeration's own width through the base";
}

}  // namespace
