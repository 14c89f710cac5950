#include "platform/ui/scale.h"

#include <gtest/gtest.h>

#include "testing/error_of.h"

using namespace plat;
using testing_support::errorOf;

TEST(ScaleSpace, ConvertsSizesBetweenTheStandardModes) {
  struct Case {
    double value;
    int from;
    int to;
    double expected;
    bool vertical;
  };
  constexpr Case kCases[] = {
      {800, vbPixels, vbTwips, 12000, false},    {12000, vbTwips, vbPixels, 800, true},
      {2540, vbHimetric, vbTwips, 1440, false},  {2540, vbHimetric, vbPixels, 96, true},
      {72, vbPoints, vbInches, 1, false},        {1, vbInches, vbMillimeters, 25.4, false},
      {2.54, vbCentimeters, vbPixels, 96, true}, {1, vbCharacters, vbTwips, 120, false},
      {1, vbCharacters, vbTwips, 240, true},     {0, vbPixels, vbHimetric, 0, false},
  };
  const ScaleSpace space(100, 100);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.from << "->" << c.to);
    const double got =
        c.vertical ? space.scaleY(c.value, c.from, c.to) : space.scaleX(c.value, c.from, c.to);
    EXPECT_NEAR(got, c.expected, 1e-9);
  }
}

TEST(ScaleSpace, AStandardModeMeasuresTheClientAreaAndFollowsItsSize) {
  ScaleSpace space(800, 600);
  EXPECT_EQ(space.scaleWidth(), 12000);
  EXPECT_EQ(space.scaleHeight(), 9000);
  space.setScaleMode(vbPixels);
  EXPECT_EQ(space.scaleWidth(), 800);
  space.resize(400, 300);
  EXPECT_EQ(space.scaleWidth(), 400);
  EXPECT_EQ(space.pixelX(10), 10);
  space.setScaleMode(vbTwips);
  EXPECT_EQ(space.pixelX(22), 1) << "22 twips round to one pixel";
  EXPECT_EQ(space.pixelX(23), 2);
  EXPECT_EQ(space.fromPixelX(2), 30);
}

TEST(ScaleSpace, AUserScaleStretchesWithTheClientArea) {
  ScaleSpace space(200, 100);
  space.scale(-50, 10, 50, 60);  // 100 units across, 50 down
  EXPECT_EQ(space.scaleMode(), vbUser);
  EXPECT_EQ(space.scaleLeft(), -50);
  EXPECT_EQ(space.scaleWidth(), 100);
  EXPECT_EQ(space.pixelX(0), 100);
  EXPECT_EQ(space.pixelY(35), 50);
  EXPECT_EQ(space.fromPixelX(200), 50);
  EXPECT_EQ(space.scaleX(100, vbUser, vbPixels), 200);
  space.resize(400, 100);
  EXPECT_EQ(space.scaleWidth(), 100) << "the user extent stays";
  EXPECT_EQ(space.pixelX(0), 200);
  space.resetScale();
  EXPECT_EQ(space.scaleMode(), vbTwips);
  EXPECT_EQ(space.scaleLeft(), 0);
  EXPECT_EQ(space.scaleWidth(), 6000);
}

TEST(ScaleSpace, SettingOneScalePropertyKeepsTheCurrentScaleForTheOthers) {
  ScaleSpace space(100, 50);
  space.setScaleMode(vbPixels);
  space.setScaleLeft(10);
  EXPECT_EQ(space.scaleMode(), vbUser);
  EXPECT_EQ(space.scaleWidth(), 100);
  EXPECT_EQ(space.scaleHeight(), 50);
  space.setScaleHeight(5);
  EXPECT_EQ(space.pixelY(1), 10);
  EXPECT_EQ(space.pixelX(10), 0);
}

TEST(ScaleSpace, InvalidValuesRaiseAndChangeNothing) {
  ScaleSpace space(100, 50);
  space.setScaleMode(vbPixels);
  struct Case {
    const char* name;
    void (*act)(ScaleSpace&);
    int error;
  };
  const Case cases[] = {
      {"an unknown mode", [](ScaleSpace& s) { s.setScaleMode(9); }, 380},
      {"a negative mode", [](ScaleSpace& s) { s.setScaleMode(-1); }, 380},
      {"a zero width", [](ScaleSpace& s) { s.setScaleWidth(0); }, 380},
      {"a zero height", [](ScaleSpace& s) { s.setScaleHeight(0); }, 380},
      {"an empty scale", [](ScaleSpace& s) { s.scale(1, 1, 1, 5); }, 380},
      {"converting from an unknown mode", [](ScaleSpace& s) { (void)s.scaleX(1, 9, 1); }, 5},
      {"converting to an unknown mode", [](ScaleSpace& s) { (void)s.scaleY(1, 1, 12); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOf([&] { c.act(space); }), c.error);
    EXPECT_EQ(space.scaleMode(), vbPixels);
    EXPECT_EQ(space.scaleWidth(), 100);
    EXPECT_EQ(space.scaleLeft(), 0);
  }
}

TEST(ScreenMetrics, TheHeadlessScreenIs1024By768PixelsOf15Twips) {
  const ScreenMetrics& s = screenMetrics();
  EXPECT_EQ(s.twipsPerPixelX(), 15);
  EXPECT_EQ(s.twipsPerPixelY(), 15);
  EXPECT_EQ(s.width(), 15360);
  EXPECT_EQ(s.height(), 11520);
}
