// The laid-out metric: DejaVu faces for every name, cached measurements, drawn text.
#include "platform/draw/pango_metric.h"

#include <gtest/gtest.h>

#include "platform/draw/raster_target.h"

namespace {

plat::FontSpec faceOf(const char* name, double points = 8.25, bool bold = false,
                      std::uint8_t charset = 0) {
  plat::FontSpec f;
  f.name = name;
  f.sizePoints = points;
  f.weight = bold ? 700 : 400;
  f.charset = charset;
  return f;
}

TEST(PangoTextMetric, TheFaceNamesOfTheWindowsResolveToDejaVu) {
  plat::PangoTextMetric m;
  ASSERT_TRUE(m.available()) << "the DejaVu fonts are missing (tools/bootstrap installs them)";
  struct Case {
    const char* face;
    const char* family;
  };
  const Case cases[] = {{"MS Sans Serif", "DejaVu Sans"}, {"Tahoma", "DejaVu Sans"},
                        {"Arial", "DejaVu Sans"},         {"Courier New", "DejaVu Sans Mono"},
                        {"Courier", "DejaVu Sans Mono"},  {"Wingdings", "DejaVu Sans"}};
  for (const Case& c : cases) EXPECT_EQ(m.resolvedFamily(faceOf(c.face)), c.family) << c.face;
}

TEST(PangoTextMetric, ASecondMeasurementOfATextDoesNotReachPango) {
  plat::PangoTextMetric m;
  const plat::FontSpec f = faceOf("MS Sans Serif");
  const std::int32_t first = m.lineWidth(f, "Measured once");
  const std::size_t made = m.layoutsMade();
  EXPECT_EQ(m.lineWidth(f, "Measured once"), first);
  EXPECT_EQ(m.lineHeight(f), m.lineHeight(f));
  m.lineHeight(f);
  EXPECT_EQ(m.layoutsMade(), made + 1);  // the line height once, the width not again
  m.lineWidth(faceOf("MS Sans Serif", 8.25, true), "Measured once");
  EXPECT_EQ(m.layoutsMade(), made + 2);
}

TEST(PangoTextMetric, SizesGrowWithTextPointsAndWeight) {
  plat::PangoTextMetric m;
  const plat::FontSpec f = faceOf("Arial");
  EXPECT_EQ(m.lineWidth(f, ""), 0);
  EXPECT_GT(m.lineWidth(f, "abc"), m.lineWidth(f, "ab"));
  EXPECT_GT(m.lineHeight(faceOf("Arial", 12)), m.lineHeight(f));
  EXPECT_GE(m.lineWidth(faceOf("Arial", 8.25, true), "Wide"), m.lineWidth(f, "Wide"));
  EXPECT_GT(m.ascent(f), 0);
  EXPECT_LT(m.ascent(f), m.lineHeight(f));
  // A fixed-pitch face gives every character one advance.
  const plat::FontSpec mono = faceOf("Courier New");
  EXPECT_EQ(m.lineWidth(mono, "iiii"), m.lineWidth(mono, "WWWW"));
  // Several lines: the widest, and the lines times the height.
  EXPECT_EQ(m.extent(f, "ab\nabc").cx, m.lineWidth(f, "abc"));
  EXPECT_EQ(m.extent(f, "ab\nabc").cy, 2 * m.lineHeight(f));
}

TEST(PangoTextMetric, ACyrillicCharsetFontMeasuresWhatItShows) {
  plat::PangoTextMetric m;
  EXPECT_EQ(m.extent(faceOf("Arial", 8.25, false, 204), "\xC3\x86").cx,
            m.extent(faceOf("Arial", 8.25, false, 0), "\xD0\x96").cx);
}

TEST(PangoTextMetric, TheRasterTargetDrawsLaidOutText) {
  plat::PangoTextMetric m;
  plat::ScopedTextMetric scope(m);
  plat::Canvas canvas(80, 30);
  plat::RasterTarget raster(80, 30);
  canvas.attach(&raster);
  canvas.setBkMode(plat::TRANSPARENT);
  canvas.pushClip({0, 0, 40, 30});
  canvas.textOut({2, 2}, "WWWWWWWWWW");
  canvas.popClip();
  int inked = 0, outside = 0;
  for (std::int32_t y = 0; y < 30; ++y)
    for (std::int32_t x = 0; x < 80; ++x)
      if (raster.pixel({x, y}) != plat::RGB(255, 255, 255)) (x < 40 ? inked : outside)++;
  EXPECT_GT(inked, 20);
  EXPECT_EQ(outside, 0);
}

}  // namespace
