// The header's grid as numbers: column widths, an alone status LED, what a narrow header
// hides, when the logos show beside the grid, the needed height, and widths as large as a
// 32-bit answer can be.
#include <gtest/gtest.h>

#include <limits>

#include "guifw/headerctrl/src/header_layout.h"

namespace {

using namespace CRVH__000DtmHeaderCtrl;

PlaceMeasure made(std::int32_t label, std::int32_t control, std::int32_t unit = 0,
                  std::int32_t height = 20) {
  return {true, false, false, label, control, unit, height};
}

TEST(HeaderLayout, ColumnsAlignAndEveryPlaceGetsItsColumnsWidths) {
  HeaderLayoutInput in;
  in.clientRight = 1000;
  in.rightLogoOnTop = false;
  in.places[0] = made(40, 100);
  in.places[3] = made(60, 80, 10, 24);  // its unit adds 15 to its control width
  in.places[1] = made(30, 50);
  const HeaderLayout out = LayOutHeader(in);
  EXPECT_EQ(out.labelWidth[0], 60);
  EXPECT_EQ(out.controlWidth[0], 100);
  EXPECT_EQ(out.rowHeight, 24);
  EXPECT_EQ(out.neededHeight, 72);
  EXPECT_EQ((std::vector<std::int64_t>{out.places[3].layoutLabel, out.places[3].layoutValue,
                                       out.places[3].layoutUnit}),
            (std::vector<std::int64_t>{60, 85, 10}));
  EXPECT_EQ((std::vector<std::int64_t>{out.places[3].x, out.places[3].y, out.places[3].width}),
            (std::vector<std::int64_t>{0, 24, 165}));
  EXPECT_EQ(out.places[1].x, 10 + 60 + 100) << "the second column after the first and its gap";
  EXPECT_TRUE(out.places[0].shown && out.places[1].shown && out.places[3].shown);
}

TEST(HeaderLayout, AnAloneStatusLedTakesItsWidthWithoutWideningItsColumn) {
  HeaderLayoutInput in;
  in.clientRight = 1000;
  in.places[0] = made(40, 100);
  in.places[6] = {true, true, true, 30, 400, 0, 20};
  const HeaderLayout out = LayOutHeader(in);
  EXPECT_EQ(out.controlWidth[0], 100);
  EXPECT_EQ(out.labelWidth[0], 51) << "the LED's label holds its icon: 21 more";
  EXPECT_EQ(out.places[6].layoutLabel, 30);
  EXPECT_EQ(out.places[6].layoutValue, 400);
  EXPECT_EQ(out.places[6].width, 51 + 5 + 400);
}

TEST(HeaderLayout, ANarrowHeaderHidesWhatReachesItsWidthAndTheLogosThatDoNotFit) {
  struct Case {
    const char* what;
    std::int64_t width;
    bool leftOnTop, rightOnTop;
    std::vector<bool> shown;  // places 0, 1, 2
    bool left, right;
  };
  // Three columns of 20 + 80: the grid ends at 330; both logos 50 wide.
  const Case cases[] = {
      {"all fits beside both logos", 600, false, false, {true, true, true}, true, true},
      {"the right logo does not fit after the grid",
       420,
       false,
       false,
       {true, true, true},
       true,
       false},
      {"the left logo does not fit beside the grid",
       360,
       false,
       false,
       {true, true, true},
       false,
       false},
      {"a narrow header", 200, false, false, {true, false, false}, false, false},
      {"the right logo on top takes its width first",
       300,
       false,
       true,
       {true, true, false},
       false,
       true},
      {"the left logo on top always shows", 200, true, false, {true, false, false}, true, false},
      {"both on top: the left one only while it fits",
       40,
       true,
       true,
       {false, false, false},
       false,
       true},
  };
  for (const Case& c : cases) {
    HeaderLayoutInput in;
    in.clientRight = c.width;
    in.leftLogoOnTop = c.leftOnTop;
    in.rightLogoOnTop = c.rightOnTop;
    in.left = {true, 50, 30};
    in.right = {true, 50, 40};
    for (int h = 0; h < 3; ++h) in.places[h] = made(20, 80);
    const HeaderLayout out = LayOutHeader(in);
    EXPECT_EQ((std::vector<bool>{out.places[0].shown, out.places[1].shown, out.places[2].shown}),
              c.shown)
        << c.what;
    EXPECT_EQ(out.leftShown, c.left) << c.what;
    EXPECT_EQ(out.rightShown, c.right) << c.what;
    EXPECT_EQ(out.gridStart, c.left ? 55 : 0) << c.what;
    EXPECT_EQ(out.rightX, c.width - 50) << c.what;
    for (const PlacedPlace& p : out.places)
      if (p.shown) EXPECT_LT(p.x + p.width, out.availableWidth) << c.what;
  }
}

TEST(HeaderLayout, NoPlaceNeedsNoHeightAndTheLargestWidthsDoNotOverflow) {
  HeaderLayoutInput none;
  none.clientRight = 500;
  EXPECT_EQ(LayOutHeader(none).neededHeight, 0);

  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  HeaderLayoutInput huge;
  huge.clientRight = kMax;
  for (PlaceMeasure& p : huge.places) p = {true, false, true, kMax, kMax, kMax, kMax};
  const HeaderLayout out = LayOutHeader(huge);
  EXPECT_EQ(out.neededHeight, 3LL * kMax);
  EXPECT_GT(out.places[8].x, out.places[0].x);
  for (const PlacedPlace& p : out.places) EXPECT_FALSE(p.shown);
}

}  // namespace
