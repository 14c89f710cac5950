// Shared fonts tell their users of changes; dialog units follow the metric.
#include "platform/draw/font_object.h"

#include <gtest/gtest.h>

#include "testing/error_of.h"

namespace {

class RecordingFontUser final : public plat::FontListener {
 public:
  void FontChanged(std::string_view property) override { told.emplace_back(property); }
  std::vector<std::string> told;
};

TEST(FontObject, EveryUserOfASharedFontIsToldOfAChange) {
  auto font = plat::makeFont();
  RecordingFontUser label, button;
  font->advise(&label);
  font->advise(&button);
  font->advise(&label);  // once only
  font->Bold(true);
  font->Size(12);
  font->Size(12);  // no change, nobody told
  font->unadvise(&button);
  font->Charset(204);
  EXPECT_EQ(label.told, (std::vector<std::string>{"Bold", "Size", "Charset"}));
  EXPECT_EQ(button.told, (std::vector<std::string>{"Bold", "Size"}));
}

TEST(FontObject, BoldAndWeightGoTogether) {
  auto font = plat::makeFont();
  EXPECT_EQ(font->Weight(), 400);
  font->Bold(true);
  EXPECT_EQ(font->Weight(), 700);
  font->Weight(600);
  EXPECT_TRUE(font->Bold());
  font->Weight(500);
  EXPECT_FALSE(font->Bold());
}

TEST(FontObject, BadValuesAreRefusedAndChangeNothing) {
  auto font = plat::makeFont();
  RecordingFontUser user;
  font->advise(&user);
  EXPECT_EQ(testing_support::errorOf([&] { font->Size(0); }), 380);
  EXPECT_EQ(testing_support::errorOf([&] { font->Weight(1001); }), 380);
  EXPECT_EQ(testing_support::errorOf([&] { font->Charset(256); }), 380);
  EXPECT_EQ(testing_support::errorOf([&] { font->Name(""); }), 380);
  EXPECT_EQ(font->spec(), plat::FontSpec{});
  EXPECT_TRUE(user.told.empty());
}

TEST(FontObject, ACloneIsIndependent) {
  auto font = plat::makeFont();
  auto copy = font->clone();
  copy->Italic(true);
  EXPECT_FALSE(font->Italic());
  EXPECT_EQ(copy->Name(), font->Name());
}

TEST(DialogBaseUnits, SixByThirteenForTheDialogFontUnderTheFixedMetric) {
  plat::FixedTextMetric metric;
  plat::FontSpec font;
  font.sizePoints = 8;
  EXPECT_EQ(plat::dialogBaseUnits(metric, font), (plat::DialogUnits{6, 13}));
  font.sizePoints = 12;
  EXPECT_EQ(plat::dialogBaseUnits(metric, font), (plat::DialogUnits{9, 19}));
}

}  // namespace
