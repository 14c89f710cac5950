// The raster target paints the recorded operations pixel for pixel.
#include "platform/draw/raster_target.h"

#include <gtest/gtest.h>

namespace {

using plat::POINT;
using plat::RECT;
using plat::RGB;

constexpr plat::COLORREF kWhite = RGB(255, 255, 255);
constexpr plat::COLORREF kBlack = RGB(0, 0, 0);
constexpr plat::COLORREF kRed = RGB(255, 0, 0);

class RasterPainting : public ::testing::Test {
 protected:
  RasterPainting() { canvas_.attach(&raster_); }
  plat::COLORREF at(std::int32_t x, std::int32_t y) const { return raster_.pixel({x, y}); }
  // The pixels of a row from x0 to x1 inclusive, as 'X' (not white) and '.'.
  std::string row(std::int32_t y, std::int32_t x0, std::int32_t x1) const {
    std::string s;
    for (std::int32_t x = x0; x <= x1; ++x) s += at(x, y) == kWhite ? '.' : 'X';
    return s;
  }

  plat::FixedTextMetric metric_;
  plat::ScopedTextMetric scope_{metric_};
  plat::Canvas canvas_{64, 48};
  plat::RasterTarget raster_{64, 48};
};

TEST_F(RasterPainting, AFrameOfFourLineToCallsClosesExactly) {
  canvas_.setPen({kRed, 1, plat::PS_SOLID});
  canvas_.moveTo({2, 2});
  for (POINT p : {POINT{10, 2}, POINT{10, 8}, POINT{2, 8}, POINT{2, 2}}) canvas_.lineTo(p);
  EXPECT_EQ(row(2, 1, 11), ".XXXXXXXXX.");
  EXPECT_EQ(row(5, 1, 11), ".X.......X.");
  EXPECT_EQ(row(8, 1, 11), ".XXXXXXXXX.");
  EXPECT_EQ(at(2, 2), kRed);
  // A single line leaves out its end point.
  canvas_.line({20, 20}, {25, 20});
  EXPECT_EQ(row(20, 19, 26), ".XXXXX..");
}

TEST_F(RasterPainting, FilledRectanglesCoverLeftTopInclusiveToRightBottomExclusive) {
  canvas_.fillRect({4, 4, 8, 6}, kBlack);
  EXPECT_EQ(row(3, 3, 8), "......");
  EXPECT_EQ(row(4, 3, 8), ".XXXX.");
  EXPECT_EQ(row(5, 3, 8), ".XXXX.");
  EXPECT_EQ(row(6, 3, 8), "......");
}

TEST_F(RasterPainting, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  canvas_.setPen({kBlack, 1, plat::PS_SOLID});
  canvas_.setBrush({kRed, plat::BS_SOLID, 0});
  canvas_.rectangle({0, 0, 5, 4});
  EXPECT_EQ(at(0, 0), kBlack);
  EXPECT_EQ(at(4, 3), kBlack);
  EXPECT_EQ(at(1, 1), kRed);
  EXPECT_EQ(at(3, 2), kRed);
  EXPECT_EQ(at(5, 4), kWhite);
}

TEST_F(RasterPainting, MergeThenMaskPenWashesOutAnImage) {
  // A grey and a dark-blue pixel: OR with grey-blue lightens, AND with it keeps its bits.
  canvas_.setPixel({1, 1}, RGB(0x40, 0x40, 0x40));
  canvas_.setPixel({2, 1}, RGB(0x00, 0x00, 0x80));
  canvas_.setPen({kBlack, 1, plat::PS_NULL});
  canvas_.setBrush({RGB(0x80, 0x80, 0x80), plat::BS_SOLID, 0});
  canvas_.setRop2(plat::R2_MERGEPEN);
  canvas_.rectangle({0, 0, 5, 5});
  canvas_.setBrush({RGB(0xC0, 0xC0, 0xF0), plat::BS_SOLID, 0});
  canvas_.setRop2(plat::R2_MASKPEN);
  canvas_.rectangle({0, 0, 5, 5});
  EXPECT_EQ(at(1, 1), RGB(0xC0, 0xC0, 0xC0) & RGB(0xC0, 0xC0, 0xF0));
  EXPECT_EQ(at(2, 1), RGB(0x80, 0x80, 0x80) & RGB(0xC0, 0xC0, 0xF0));
  EXPECT_EQ(at(0, 0), RGB(0xFF, 0xFF, 0xFF) & RGB(0xC0, 0xC0, 0xF0));
  // Without a pen the area ends one pixel early to the right and bottom.
  EXPECT_EQ(at(4, 4), kWhite);
}

TEST_F(RasterPainting, AFocusRectangleDrawnTwiceDisappears) {
  const auto before = raster_.pixels();
  canvas_.focusRect({2, 2, 9, 7});
  EXPECT_EQ(row(2, 1, 9), ".X.X.X.X.");
  EXPECT_EQ(row(3, 1, 9), ".........");
  EXPECT_EQ(row(4, 1, 9), ".X.....X.");
  EXPECT_EQ(row(6, 1, 9), ".X.X.X.X.");
  canvas_.focusRect({2, 2, 9, 7});
  EXPECT_EQ(raster_.pixels(), before);
}

TEST_F(RasterPainting, AChildDrawsOnlyInsideItsParentsAndItsOwnClip) {
  canvas_.pushClip({10, 10, 30, 30});  // the parent's client area
  canvas_.pushClip({25, 5, 40, 20});   // the child's window
  canvas_.fillRect({0, 0, 64, 48}, kBlack);
  canvas_.popClip();
  canvas_.popClip();
  EXPECT_EQ(row(9, 24, 30), ".......");
  EXPECT_EQ(row(10, 24, 30), ".XXXXX.");
  EXPECT_EQ(row(19, 24, 30), ".XXXXX.");
  EXPECT_EQ(row(20, 24, 30), ".......");
}

TEST_F(RasterPainting, APictureAtANegativeOffsetShowsOnlyThePartInsideItsBox) {
  auto image = std::make_shared<plat::Pixmap>();
  image->width = 32;
  image->height = 32;
  for (std::int32_t y = 0; y < 32; ++y)
    for (std::int32_t x = 0; x < 32; ++x)
      image->pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x * 8) << 16 |
                              static_cast<std::uint32_t>(y * 8));
  canvas_.pushClip({20, 20, 36, 36});  // a 16 x 16 box at (20, 20)
  canvas_.drawImage({20 - 8, 20 - 4, 20 - 8 + 32, 20 - 4 + 32}, image, {0, 0, 32, 32});
  canvas_.popClip();
  EXPECT_EQ(at(19, 20), kWhite);
  EXPECT_EQ(at(20, 20), plat::colorOfPixel(image->at(8, 4)));
  EXPECT_EQ(at(35, 35), plat::colorOfPixel(image->at(23, 19)));
  EXPECT_EQ(at(36, 35), kWhite);
  EXPECT_EQ(at(35, 36), kWhite);
}

TEST_F(RasterPainting, MaskedImagePixelsLeaveTheDestination) {
  auto image = std::make_shared<plat::Pixmap>(plat::Pixmap{2, 1, {0xFFFF0000u, 0x00FF0000u}});
  canvas_.drawImage({0, 0, 2, 1}, image, {0, 0, 2, 1});
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(1, 0), kWhite);
  // AND and OR blits combine with the destination, mask or not.
  canvas_.drawImage({1, 0, 2, 1}, image, {1, 0, 2, 1}, plat::SRCAND);
  EXPECT_EQ(at(1, 0), kRed);
}

TEST_F(RasterPainting, StretchingTakesTheNearestSourcePixel) {
  auto image = std::make_shared<plat::Pixmap>(plat::Pixmap{2, 1, {0xFF000000u, 0xFF0000FFu}});
  canvas_.drawImage({0, 0, 4, 2}, image, {0, 0, 2, 1});
  EXPECT_EQ(row(0, 0, 4), "XXXX.");
  EXPECT_EQ(at(1, 0), kBlack);
  EXPECT_EQ(at(2, 1), RGB(0, 0, 255));
  EXPECT_EQ(at(3, 1), RGB(0, 0, 255));
}

TEST_F(RasterPainting, TextUnderTheFixedMetricIsOneOutlinedCellPerCharacter) {
  canvas_.setTextColor(kBlack);
  canvas_.setBkMode(plat::TRANSPARENT);
  canvas_.textOut({1, 1}, "a b");
  // Cells of 6 pixels: 5 outlined, one gap; the space leaves its cell empty.
  EXPECT_EQ(row(1, 0, 19), ".XXXXX.......XXXXX..");
  EXPECT_EQ(row(5, 0, 19), ".X...X.......X...X..");
  EXPECT_EQ(row(13, 0, 19), ".XXXXX.......XXXXX..");
  EXPECT_EQ(row(14, 0, 19), "....................");
}

TEST_F(RasterPainting, OpaqueTextFillsItsBackgroundFirst) {
  canvas_.setTextColor(kBlack);
  canvas_.setBkColor(kRed);
  canvas_.textOut({0, 0}, " ");
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(5, 12), kRed);
  EXPECT_EQ(at(6, 0), kWhite);
}

TEST_F(RasterPainting, WideLinesAndEllipsesStayInsideTheirShapes) {
  canvas_.setPen({kBlack, 3, plat::PS_SOLID});
  canvas_.line({10, 10}, {30, 10});
  EXPECT_EQ(at(20, 9), kBlack);
  EXPECT_EQ(at(20, 11), kBlack);
  EXPECT_EQ(at(20, 13), kWhite);
  canvas_.setPen({kBlack, 1, plat::PS_SOLID});
  canvas_.setBrush({kRed, plat::BS_SOLID, 0});
  canvas_.ellipse({40, 20, 60, 40});
  EXPECT_EQ(at(50, 30), kRed);
  EXPECT_EQ(at(40, 20), kWhite);
  EXPECT_EQ(at(40, 30), kBlack);
}

TEST_F(RasterPainting, AListReplaysOntoAnotherTargetToTheSamePixels) {
  canvas_.setPen({kRed, 2, plat::PS_DOT});
  canvas_.line({0, 0}, {40, 30});
  canvas_.setRop2(plat::R2_XORPEN);
  canvas_.setBrush({RGB(1, 2, 3), plat::BS_SOLID, 0});
  canvas_.ellipse({5, 5, 30, 20});
  canvas_.focusRect({3, 3, 20, 20});
  plat::RasterTarget again(64, 48);
  canvas_.replay(again);
  EXPECT_EQ(again.pixels(), raster_.pixels());
}

// An image copied at its own size, against each pixel worked out by the contract: the image's
// pixel under the destination's, inside the clip, the source rectangle and the image, combined
// by the raster operation (SRCCOPY: only where alpha is 128 or more).
TEST_F(RasterPainting, AnImageAtItsOwnSizeCopiesEachPixelInsideClipSourceAndImage) {
  constexpr std::int32_t kW = 20, kH = 12;
  auto image = std::make_shared<plat::Pixmap>();
  image->width = kW;
  image->height = kH;
  for (std::int32_t y = 0; y < kH; ++y)
    for (std::int32_t x = 0; x < kW; ++x) {
      const std::uint32_t alphas[] = {0xFF, 0x80, 0x7F, 0x00};
      image->pixels.push_back(alphas[(x + 2 * y) % 4] << 24 |
                              static_cast<std::uint32_t>(x * 12) << 16 |
                              static_cast<std::uint32_t>(y * 20) << 8 | 0x5A);
    }
  struct Case {
    const char* what;
    RECT dest, source, clip;
    std::uint32_t rop;
  };
  const RECT all{0, 0, 64, 48};
  const Case cases[] = {
      {"whole image", {5, 3, 5 + kW, 3 + kH}, {0, 0, kW, kH}, all, plat::SRCCOPY},
      {"left and top of the target",
       {-7, -5, -7 + kW, -5 + kH},
       {0, 0, kW, kH},
       all,
       plat::SRCCOPY},
      {"right and bottom of the target",
       {55, 42, 55 + kW, 42 + kH},
       {0, 0, kW, kH},
       all,
       plat::SRCCOPY},
      {"part of the image, clipped",
       {40, 30, 50, 37},
       {3, 2, 13, 9},
       {42, 31, 60, 36},
       plat::SRCCOPY},
      {"source beyond the image", {10, 20, 30, 32}, {-4, -3, 16, 9}, all, plat::SRCCOPY},
      {"source past its end", {10, 20, 30, 32}, {8, 6, 28, 18}, {12, 0, 64, 48}, plat::SRCCOPY},
      {"and", {5, 3, 5 + kW, 3 + kH}, {0, 0, kW, kH}, {0, 0, 20, 10}, plat::SRCAND},
      {"or", {5, 3, 5 + kW, 3 + kH}, {0, 0, kW, kH}, all, plat::SRCPAINT},
      {"xor", {-3, 30, -3 + kW, 30 + kH}, {0, 0, kW, kH}, all, plat::SRCINVERT},
      {"blackness", {5, 3, 15, 9}, {2, 2, 12, 8}, {6, 0, 64, 48}, plat::BLACKNESS},
      {"whiteness", {5, 3, 15, 9}, {15, 8, 25, 14}, all, plat::WHITENESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> expected(64 * 48);
    for (std::size_t i = 0; i < expected.size(); ++i)
      expected[i] = static_cast<std::uint32_t>(i * 0x010307u) & 0xFFFFFF;
    raster_.pixels() = expected;
    for (std::int32_t y = 0; y < 48; ++y)
      for (std::int32_t x = 0; x < 64; ++x) {
        const std::int32_t sx = c.source.left + x - c.dest.left;
        const std::int32_t sy = c.source.top + y - c.dest.top;
        const bool drawn = x >= c.clip.left && x < c.clip.right && y >= c.clip.top &&
                           y < c.clip.bottom && x >= c.dest.left && x < c.dest.right &&
                           y >= c.dest.top && y < c.dest.bottom && sx >= 0 && sx < kW && sy >= 0 &&
                           sy < kH;
        if (!drawn) continue;
        const std::uint32_t src = image->at(sx, sy), rgb = src & 0xFFFFFF;
        std::uint32_t& dst = expected[static_cast<std::size_t>(y * 64 + x)];
        switch (c.rop) {
          case plat::SRCAND: dst &= rgb; break;
          case plat::SRCPAINT: dst |= rgb; break;
          case plat::SRCINVERT: dst ^= rgb; break;
          case plat::BLACKNESS: dst = 0; break;
          case plat::WHITENESS: dst = 0xFFFFFF; break;
          default:
            if (src >> 24 >= 128) dst = rgb;
        }
      }
    canvas_.pushClip(c.clip);
    canvas_.drawImage(c.dest, image, c.source, c.rop);
    canvas_.popClip();
    EXPECT_EQ(raster_.pixels(), expected);
  }
}

TEST_F(RasterPainting, GetPixelReadsTheAttachedImage) {
  canvas_.setPixel({3, 4}, kRed);
  EXPECT_EQ(canvas_.getPixel({3, 4}), kRed);
  EXPECT_EQ(canvas_.getPixel({64, 4}), plat::CLR_INVALID);
  plat::Canvas unpainted(4, 4);
  EXPECT_EQ(unpainted.getPixel({1, 1}), plat::CLR_INVALID);
}

}  // namespace
