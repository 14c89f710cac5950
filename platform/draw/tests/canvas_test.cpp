// What the canvas records: one operation per call, with the state in force and the clip.
#include "platform/draw/canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using plat::DrawOp;
using plat::OpKind;
using plat::POINT;
using plat::RECT;

class CanvasRecording : public ::testing::Test {
 protected:
  plat::FixedTextMetric metric_;
  plat::ScopedTextMetric scope_{metric_};
  plat::Canvas canvas_{64, 48};
};

TEST_F(CanvasRecording, AFrameOfFourLinesRecordsFourLinesFromCornerToCorner) {
  canvas_.setPen({plat::RGB(255, 0, 0), 1, plat::PS_SOLID});
  canvas_.moveTo({2, 2});
  canvas_.lineTo({10, 2});
  canvas_.lineTo({10, 8});
  canvas_.lineTo({2, 8});
  canvas_.lineTo({2, 2});
  const std::vector<std::pair<POINT, POINT>> expected = {
      {{2, 2}, {10, 2}}, {{10, 2}, {10, 8}}, {{10, 8}, {2, 8}}, {{2, 8}, {2, 2}}};
  ASSERT_EQ(canvas_.ops().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const DrawOp& op = canvas_.ops()[i];
    EXPECT_EQ(op.kind, OpKind::Line);
    EXPECT_EQ(op.points.at(0), expected[i].first);
    EXPECT_EQ(op.points.at(1), expected[i].second);
    EXPECT_EQ(op.color, plat::RGB(255, 0, 0));
    EXPECT_EQ(op.rop2, plat::R2_COPYPEN);
    EXPECT_EQ(op.clip, (RECT{0, 0, 64, 48}));
  }
  EXPECT_EQ(canvas_.position(), (POINT{2, 2}));
}

TEST_F(CanvasRecording, EachOperationKeepsTheStateInForceWhenItWasDrawn) {
  canvas_.setBrush({plat::RGB(1, 2, 3), plat::BS_SOLID, 0});
  canvas_.setRop2(plat::R2_MERGEPEN);
  canvas_.rectangle({0, 0, 16, 16});
  canvas_.setRop2(plat::R2_MASKPEN);
  canvas_.setBrush({plat::RGB(4, 5, 6), plat::BS_SOLID, 0});
  canvas_.rectangle({0, 0, 16, 16});
  canvas_.fillRect({1, 1, 3, 3}, plat::resolveColor(0x8000000F));
  ASSERT_EQ(canvas_.ops().size(), 3u);
  EXPECT_EQ(canvas_.ops()[0].rop2, plat::R2_MERGEPEN);
  EXPECT_EQ(canvas_.ops()[0].brush.color, plat::RGB(1, 2, 3));
  EXPECT_EQ(canvas_.ops()[1].rop2, plat::R2_MASKPEN);
  EXPECT_EQ(canvas_.ops()[1].brush.color, plat::RGB(4, 5, 6));
  // A filled rectangle copies whatever the pen's raster operation.
  EXPECT_EQ(canvas_.ops()[2].rop2, plat::R2_COPYPEN);
  EXPECT_EQ(canvas_.ops()[2].color, plat::RGB(192, 192, 192));
}

TEST_F(CanvasRecording, ClipsNestAndPopBack) {
  canvas_.pushClip({10, 10, 40, 40});
  canvas_.pushClip({30, 5, 60, 35});
  canvas_.fillRect({0, 0, 64, 48}, 0);
  canvas_.popClip();
  canvas_.fillRect({0, 0, 64, 48}, 0);
  canvas_.popClip();
  canvas_.pushClip({-5, -5, 4, 4});
  canvas_.fillRect({0, 0, 64, 48}, 0);
  canvas_.pushClip({50, 50, 60, 60});
  canvas_.fillRect({0, 0, 64, 48}, 0);
  const RECT clips[] = {{30, 10, 40, 35}, {10, 10, 40, 40}, {0, 0, 4, 4}, {50, 50, 50, 50}};
  ASSERT_EQ(canvas_.ops().size(), std::size(clips));
  for (std::size_t i = 0; i < std::size(clips); ++i) EXPECT_EQ(canvas_.ops()[i].clip, clips[i]);
  EXPECT_TRUE(plat::isEmptyRect(canvas_.ops()[3].clip));
}

TEST_F(CanvasRecording, TextKeepsTheShownFormFontAndColour) {
  plat::FontSpec f;
  f.charset = 204;
  canvas_.setFont(f);
  canvas_.setTextColor(plat::RGB(0, 0, 255));
  canvas_.setBkMode(plat::TRANSPARENT);
  canvas_.textOut({3, 4},
                  "\xC3\x86"
                  "b");
  ASSERT_EQ(canvas_.ops().size(), 1u);
  const DrawOp& op = canvas_.ops()[0];
  EXPECT_EQ(op.kind, OpKind::Text);
  EXPECT_EQ(op.text,
            "\xD0\x96"
            "b");
  EXPECT_EQ(op.font.charset, 204);
  EXPECT_EQ(op.color, plat::RGB(0, 0, 255));
  EXPECT_EQ(op.bkMode, plat::TRANSPARENT);
  EXPECT_EQ(op.points.at(0), (POINT{3, 4}));
}

TEST_F(CanvasRecording, RaisedAndSunkenEdgesUseTheButtonColours) {
  canvas_.edge({0, 0, 10, 10}, true);
  ASSERT_EQ(canvas_.ops().size(), 8u);
  EXPECT_EQ(canvas_.ops()[0].color, plat::GetSysColor(plat::COLOR_3DLIGHT));
  EXPECT_EQ(canvas_.ops()[2].color, plat::GetSysColor(plat::COLOR_3DDKSHADOW));
  EXPECT_EQ(canvas_.ops()[4].color, plat::GetSysColor(plat::COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(canvas_.ops()[6].color, plat::GetSysColor(plat::COLOR_BTNSHADOW));
  EXPECT_EQ(canvas_.ops()[4].rect, (RECT{1, 1, 8, 2}));
  canvas_.clearOps();
  canvas_.edge({0, 0, 10, 10}, false);
  EXPECT_EQ(canvas_.ops()[0].color, plat::GetSysColor(plat::COLOR_BTNSHADOW));
  EXPECT_EQ(canvas_.ops()[6].color, plat::GetSysColor(plat::COLOR_3DLIGHT));
}

// The texts drawText draws, with their positions.
std::vector<std::pair<POINT, std::string>> textsOf(const plat::Canvas& c) {
  std::vector<std::pair<POINT, std::string>> out;
  for (const DrawOp& op : c.ops())
    if (op.kind == OpKind::Text) out.emplace_back(op.points.at(0), op.text);
  return out;
}

TEST_F(CanvasRecording, DrawTextBreaksWordsAndShortensWithAnEllipsis) {
  struct Case {
    const char* name;
    const char* text;
    RECT rect;
    std::uint32_t flags;
    std::vector<std::pair<POINT, std::string>> drawn;
    std::int32_t height;
  };
  using plat::DT_CENTER, plat::DT_RIGHT, plat::DT_WORDBREAK, plat::DT_EDITCONTROL,
      plat::DT_SINGLELINE, plat::DT_VCENTER, plat::DT_END_ELLIPSIS, plat::DT_NOPREFIX;
  const Case cases[] = {
      {"one line fits", "abc def", {0, 0, 60, 40}, DT_WORDBREAK, {{{0, 0}, "abc def"}}, 13},
      {"break at the space",
       "abc def",
       {0, 0, 30, 40},
       DT_WORDBREAK,
       {{{0, 0}, "abc"}, {{0, 13}, "def"}},
       26},
      {"long word alone",
       "abcdefgh ij",
       {0, 0, 30, 40},
       DT_WORDBREAK,
       {{{0, 0}, "abcdefgh"}, {{0, 13}, "ij"}},
       26},
      {"edit control splits",
       "abcdefgh",
       {0, 0, 30, 40},
       DT_WORDBREAK | DT_EDITCONTROL,
       {{{0, 0}, "abcde"}, {{0, 13}, "fgh"}},
       26},
      {"centre", "ab", {0, 0, 30, 13}, DT_CENTER, {{{9, 0}, "ab"}}, 13},
      {"right", "ab", {0, 0, 30, 13}, DT_RIGHT, {{{18, 0}, "ab"}}, 13},
      {"vertical centre", "ab", {0, 0, 30, 33}, DT_SINGLELINE | DT_VCENTER, {{{0, 10}, "ab"}}, 13},
      {"ellipsis",
       "abcdefgh",
       {0, 0, 30, 13},
       DT_SINGLELINE | DT_END_ELLIPSIS,
       {{{0, 0}, "ab..."}},
       13},
      {"prefix", "&Save && go", {0, 0, 90, 13}, 0, {{{0, 0}, "Save & go"}}, 13},
      {"no prefix", "&S", {0, 0, 90, 13}, DT_NOPREFIX, {{{0, 0}, "&S"}}, 13},
      {"lines", "a\r\nb", {0, 0, 90, 40}, 0, {{{0, 0}, "a"}, {{0, 13}, "b"}}, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas_.clearOps();
    RECT r = c.rect;
    EXPECT_EQ(canvas_.drawText(c.text, r, c.flags), c.height);
    EXPECT_EQ(textsOf(canvas_), c.drawn);
    EXPECT_EQ(r, c.rect);
  }
}

TEST_F(CanvasRecording, DrawTextCalculatesTheRectangleWithoutDrawing) {
  RECT r{5, 5, 35, 5};
  EXPECT_EQ(canvas_.drawText("abc def", r, plat::DT_WORDBREAK | plat::DT_CALCRECT), 26);
  EXPECT_EQ(r, (RECT{5, 5, 23, 31}));
  EXPECT_TRUE(canvas_.ops().empty());
}

TEST_F(CanvasRecording, DrawTextWritesTheShortenedTextBack) {
  RECT r{0, 0, 30, 13};
  std::string shown;
  canvas_.drawText("abcdefgh", r,
                   plat::DT_SINGLELINE | plat::DT_END_ELLIPSIS | plat::DT_MODIFYSTRING, &shown);
  EXPECT_EQ(shown, "ab...");
}

TEST_F(CanvasRecording, DrawTextClipsToItsRectangle) {
  RECT r{4, 4, 20, 17};
  canvas_.drawText("abcdefgh", r, 0);
  ASSERT_EQ(canvas_.ops().size(), 1u);
  EXPECT_EQ(canvas_.ops()[0].clip, r);
  EXPECT_EQ(canvas_.clip(), (RECT{0, 0, 64, 48}));
}

// A picture's list without what it does not show: texts and lines a later fill, solid box or
// opaque image covers wholly, and whatever its clip leaves nothing of; a part still seen, what a
// transparent text or a hollow box lies over, and what comes after a cover stay.
TEST_F(CanvasRecording, WhatALaterOpaqueOperationPaintsOverWhollyIsDropped) {
  canvas_.textOut({2, 2}, "under");
  canvas_.textOut({30, 2}, "half");  // reaches past the fill
  canvas_.line({4, 20}, {20, 20});
  canvas_.pushClip({50, 0, 64, 10});
  canvas_.textOut({2, 30}, "clipped away");
  canvas_.popClip();
  canvas_.setBkMode(plat::TRANSPARENT);
  canvas_.textOut({2, 2}, "over");  // transparent: covers nothing
  canvas_.setBrush({0, plat::BS_NULL, 0});
  canvas_.rectangle({0, 0, 64, 48});  // hollow: covers nothing
  canvas_.fillRect({0, 0, 44, 24}, 0xFFFFFF);
  canvas_.textOut({4, 4}, "after");
  auto image = std::make_shared<plat::Pixmap>();
  image->width = image->height = 2;
  image->pixels.assign(4, 0xFF00FF00);
  canvas_.textOut({50, 30}, "imaged");
  canvas_.drawImage({0, 26, 64, 48}, image, {0, 0, 2, 2});
  auto masked = std::make_shared<plat::Pixmap>(*image);
  masked->pixels[0] = 0;  // a transparent pixel: the image covers nothing
  canvas_.textOut({2, 30}, "shows");
  canvas_.drawImage({0, 26, 64, 48}, masked, {0, 0, 2, 2});

  canvas_.dropOpsPaintedOver();
  std::vector<std::string> texts;
  std::size_t lines = 0, images = 0;
  for (const DrawOp& op : canvas_.ops()) {
    if (op.kind == OpKind::Text) texts.push_back(op.text);
    lines += op.kind == OpKind::Line;
    images += op.kind == OpKind::Image;
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"half", "after", "shows"}));
  EXPECT_EQ(lines, 0u);
  EXPECT_EQ(images, 2u);
  EXPECT_EQ(canvas_.ops().size(), 7u) << "the three texts, the box, the fill and both images";
}

TEST(MulDivRounding, HalvesGoAwayFromZero) {
  EXPECT_EQ(plat::MulDiv(8, 96, 72), 11);
  EXPECT_EQ(plat::MulDiv(3, 1, 2), 2);
  EXPECT_EQ(plat::MulDiv(-3, 1, 2), -2);
  EXPECT_EQ(plat::MulDiv(5, 2, 0), -1);
  EXPECT_EQ(plat::MulDiv(1 << 30, 4, 8), 1 << 29);
}

}  // namespace
