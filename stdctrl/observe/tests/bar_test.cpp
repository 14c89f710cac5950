// The bar as the bar graph drives it: its filled width, its texts and formats, its border and
// its saved properties.
#include "stdctrl/observe/src/bar_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/com/persistence.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/window_paint.h"
#include "stdctrl/observe/tests/observe_fixture.h"
#include "testing/error_of.h"

using namespace VXRHCRVH__000Ctrl;

namespace {

constexpr double kBarNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kBarInf = std::numeric_limits<double>::infinity();

class BarTest : public observe_fixture::ObserveHostTest {
 protected:
  BarTest() {
    bar = add<ctrlBar>(kBarProgId, "Bar", plat::RECT{10, 10, 210, 30});
    bar->BorderStyle(0);  // the background's inner width is the control's: 200 pixels
    ui.pump();
  }
  bool filledShown() { return bar->Controls().Visible("picBar"); }
  double filled(std::string_view what) {
    plat::ControlHost& c = bar->Controls();
    return what == "left" ? c.Left("picBar") : c.Width("picBar");
  }
  std::string text() { return part(bar, "lblValue", "Caption").toText(); }
  std::string innerText() { return part(bar, "lblValue2", "Caption").toText(); }

  ctrlBar* bar = nullptr;
};

TEST_F(BarTest, TheFilledWidthFollowsTheValueOnTheScale) {
  struct Case {
    double value;
    bool shown;
    double width;
  };
  const Case cases[] = {
      {50, true, 100}, {0.2, false, 0}, {-5, false, 0},   {150, true, 200},  {100, true, 200},
      {1.25, true, 2}, {1.75, true, 4}, {0.25, false, 0}, {99.9, true, 200},
  };
  for (const Case& c : cases) {
    bar->Value(c.value);
    EXPECT_EQ(filledShown(), c.shown) << c.value;
    if (c.shown) EXPECT_EQ(filled("width"), c.width) << c.value << " (halves to even)";
    if (c.shown) EXPECT_EQ(filled("left"), 0) << c.value;
  }
}

TEST_F(BarTest, AReversedScaleFillsFromTheRightAndWhollyAtItsMaximum) {
  bar->MinValue(100);
  bar->MaxValue(0);
  struct Case {
    double value;
    double left;
  };
  for (const Case& c : {Case{25, 50}, Case{50, 100}, Case{0, 0}, Case{-20, 0}}) {
    bar->Value(c.value);
    EXPECT_TRUE(filledShown()) << c.value;
    EXPECT_EQ(filled("left"), c.left) << c.value;
    EXPECT_EQ(filled("width"), 200) << c.value;
    EXPECT_EQ(bar->Controls().Left("lblValue2"), bar->Controls().Left("lblValue") - c.left)
        << "the inner text over the outer";
  }
}

TEST_F(BarTest, NotFiniteValuesHideTheBarAndShowTheirTexts) {
  bar->Value(50);
  struct Case {
    double value;
    std::string_view text;
  };
  const Case cases[] = {{kBarNaN, "IEEE#: NOT A NUMBER"},
                        {kBarInf, "IEEE#: +INFINITE"},
                        {-kBarInf, "IEEE#: -INFINITE"}};
  for (const Case& c : cases) {
    bar->Value(c.value);
    EXPECT_FALSE(filledShown()) << c.text;
    EXPECT_EQ(text(), c.text);
    EXPECT_EQ(innerText(), c.text);
    EXPECT_EQ(bar->CurrentFormat(), "");
  }
  bar->Value(kBarNaN);
  bar->Value(42);
  EXPECT_EQ(text(), "42.0");
  EXPECT_TRUE(filledShown());
  EXPECT_EQ(filled("width"), 84);
}

TEST_F(BarTest, TheAutomaticFormatFollowsTheValuesMagnitude) {
  struct Case {
    double value;
    std::string_view text, format;
  };
  const Case cases[] = {
      {3, "3.0", "0.0##"},
      {0, "0.0", "0.0"},
      {0.5, "0.5", "0.0###"},
      {1234.5, "1234.5", "0.0#"},
      {-0.042, "-0.042", "0.0####"},
      {123456, "1.2E+05", "0.0E+00"},
      {0.00001234, "1.2E-05", "0.0E+00"},
      {1000, "1000.0", "0.0#"},  // the logarithms' quotient falls just below 3
      {0.0001, "0.0001", "0.0######"},
  };
  for (const Case& c : cases) {
    bar->Value(c.value);
    EXPECT_EQ(text(), c.text) << c.value;
    EXPECT_EQ(bar->CurrentFormat(), c.format) << c.value;
  }
  bar->AutoCalcFormat(false);
  bar->CurrentFormat("0.000");
  bar->Value(2);
  EXPECT_EQ(text(), "2.000");
}

TEST_F(BarTest, TheLabelStyleChoosesValueCaptionOrNothing) {
  bar->Caption("Level");
  bar->Value(12);
  bar->LabelStyle(2);
  EXPECT_EQ(text(), "Level");
  bar->Value(kBarNaN);
  EXPECT_EQ(text(), "Level") << "whatever the value";
  bar->LabelStyle(0);
  EXPECT_EQ(text(), "");
  EXPECT_EQ(innerText(), "");
  bar->LabelStyle(1);
  EXPECT_EQ(text(), "IEEE#: NOT A NUMBER");
}

TEST_F(BarTest, EqualEndsAndNaNEndsLeaveTheBarAsItWas) {
  bar->Value(50);
  bar->MinValue(100);  // equal to the maximum: only the texts move
  EXPECT_TRUE(filledShown());
  EXPECT_EQ(filled("width"), 100);
  bar->MinValue(0);
  bar->MaxValue(kBarNaN);
  EXPECT_EQ(bar->MaxValue(), 100);
  bar->MaxValue(200);
  EXPECT_EQ(filled("width"), 50);
}

TEST_F(BarTest, AGeometryNoIntegerHoldsGoesToTheCallerWithNothingChanged) {
  bar->Value(50);
  bar->MaxValue(1e-300);  // 50 lies beyond: the whole width
  EXPECT_EQ(filled("width"), 200);
  // (1e308 - 0) x 200 / 1e-300 is no number a pixel holds.
  bar->MaxValue(1e308);
  EXPECT_EQ(testing_support::errorOf([&] { bar->Value(1e307); }), 6);
  EXPECT_EQ(bar->Value(), 50);
  EXPECT_EQ(text(), "50.0");
  EXPECT_EQ(testing_support::errorOf([&] { bar->MinValue(-1e308); }), 6);
  EXPECT_EQ(bar->MinValue(), 0);
}

TEST_F(BarTest, TheBorderReadsAsNoneFlatOrThreeDimensional) {
  struct Case {
    std::int32_t set, reads, innerWidth;
  };
  for (const Case& c : {Case{1, 1, 198}, Case{5, 2, 196}, Case{2, 2, 196}, Case{0, 0, 200}}) {
    bar->BorderStyle(c.set);
    EXPECT_EQ(bar->BorderStyle(), c.reads) << c.set;
    EXPECT_EQ(part(bar, "picBarBgnd", "ScaleWidth").toR8(), c.innerWidth) << c.set;
  }
}

// The value reads in one colour on a plain box, whatever the bar's and the background's colours:
// the two texts lie exactly over each other, black on white; rendered, the box holds nothing but
// its white and the black of the text, and outside it the bar shows its own two colours.
TEST_F(BarTest, TheValueReadsInOneColourOnAPlainBox) {
  struct Colours {
    std::int32_t bar, back;
  };
  for (const Colours& c : {Colours{0xFF0000, 0}, Colours{0x00FF00, 0}, Colours{0x0000FF, 0},
                           Colours{0xFF00FF, 0}, Colours{0x00FFFF, 0xFFFFFF}}) {
    SCOPED_TRACE(std::to_string(c.bar) + " on " + std::to_string(c.back));
    bar->BarColor(c.bar);
    bar->BackColor(c.back);
    bar->Value(c.bar == 0x00FF00 ? 51.5 : 50);
    for (const char* text : {"lblValue", "lblValue2"}) {
      EXPECT_EQ(part(bar, text, "ForeColor").toI4(), 0x000000) << text;
      EXPECT_EQ(part(bar, text, "BackColor").toI4(), 0xFFFFFF) << text;
      EXPECT_EQ(part(bar, text, "BackStyle").toI4(), 1) << text;
    }
    EXPECT_DOUBLE_EQ(part(bar, "lblValue", "FontSize").toR8(), 13.5) << "0.9 x 20 pixels";
    plat::ControlHost& h = bar->Controls();
    const double left = h.Left("lblValue"), width = h.Width("lblValue");
    EXPECT_EQ(h.Left("lblValue2"), left) << "the filled box starts at 0";
    EXPECT_EQ(h.Width("lblValue2"), width);
    ui.pump();
    plat::RasterTarget image(200, 20);
    plat::renderWindow(bar->hWnd(), image);
    int ink = 0;
    const double edge = filled("width");
    for (std::int32_t y = 0; y < 20; ++y)
      for (std::int32_t x = 0; x < 200; ++x) {
        const plat::COLORREF p = image.pixel({x, y});
        const bool inBox = x >= left && x < left + width && y >= h.Top("lblValue") &&
                           y < h.Top("lblValue") + h.Height("lblValue");
        if (inBox) {
          EXPECT_TRUE(p == 0xFFFFFF || p == 0x000000) << x << "," << y << ": " << p;
          if (p == 0x000000) ++ink;
        } else {
          EXPECT_EQ(p, static_cast<plat::COLORREF>(x < edge ? c.bar : c.back)) << x << "," << y;
        }
      }
    EXPECT_GT(ink, 0) << "the text";
  }
  // No text, no box: the bar shows only its colours.
  bar->LabelStyle(0);
  EXPECT_FALSE(bar->Controls().Visible("lblValue"));
  EXPECT_FALSE(bar->Controls().Visible("lblValue2"));
}

// The box never covers the end of the bar, which tells the value: rendered, the columns just
// before the end show the bar's colour from top to bottom and those just after it the
// background's, all along the scale, on a reversed scale too; the box stays whole in the bar
// and in its place (centred) wherever that leaves the end free.
TEST_F(BarTest, TheValuesBoxNeverCoversTheEndOfTheBar) {
  constexpr plat::COLORREF kBar = 0xFF0000, kBack = 0x404040;
  bar->BarColor(static_cast<std::int32_t>(kBar));
  bar->BackColor(static_cast<std::int32_t>(kBack));
  plat::ControlHost& h = bar->Controls();
  for (const bool reversed : {false, true}) {
    bar->MinValue(reversed ? 100 : 0);
    bar->MaxValue(reversed ? 0 : 100);
    for (double value = 2.5; value < 100; value += 2.5) {
      SCOPED_TRACE(std::to_string(value) + (reversed ? " reversed" : ""));
      bar->Value(value);
      ui.pump();
      plat::RasterTarget image(200, 20);
      plat::renderWindow(bar->hWnd(), image);
      const int end = static_cast<int>(reversed ? filled("left") : filled("width"));
      const plat::COLORREF before = reversed ? kBack : kBar, after = reversed ? kBar : kBack;
      for (std::int32_t y = 0; y < 20; ++y) {
        for (int x = std::max(end - 2, 0); x < end; ++x)
          ASSERT_EQ(image.pixel({x, y}), before) << x << "," << y << " before the end " << end;
        for (int x = end; x < std::min(end + 2, 200); ++x)
          ASSERT_EQ(image.pixel({x, y}), after) << x << "," << y << " after the end " << end;
      }
      const double left = h.Left("lblValue"), width = h.Width("lblValue");
      EXPECT_GE(left, 0);
      EXPECT_LE(left + width, 200);
      if (std::abs(end - 100) > width / 2 + 3)
        EXPECT_NEAR(left + width / 2, 100, 1) << "centred where the end lies beside it";
    }
  }
}

TEST_F(BarTest, AControlSixPixelsHighOrLessIsNotLaidOut) {
  auto* low = add<ctrlBar>(kBarProgId, "Low", plat::RECT{10, 100, 110, 106});
  EXPECT_EQ(low->Controls().Width("picBarBgnd"), 200) << "as designed";
  form.Controls().Move("Low", 150, 1500, 1500, 105);  // 7 pixels high
  ui.pump();
  EXPECT_EQ(low->Controls().Width("picBarBgnd"), 100);
}

TEST_F(BarTest, SavedPropertiesComeBackThroughTheSetters) {
  bar->Caption("Level");
  bar->LabelStyle(2);
  bar->BarColor(0x00FF00);
  bar->BackColor(0x202020);
  bar->MaxValue(40);
  bar->Value(10);
  bar->FontBold(true);
  bar->BorderStyle(2);
  auto bag = plat::makePropertyBag();
  plat::ControlPropertyBag saved(bag.get());
  bar->WriteProperties(saved);
  auto* copy = add<ctrlBar>(kBarProgId, "Copy", plat::RECT{10, 200, 210, 220}, bag.get());
  EXPECT_EQ(copy->Caption(), "Level");
  EXPECT_EQ(copy->LabelStyle(), 2);
  EXPECT_EQ(copy->BarColor(), 0x00FF00);
  EXPECT_EQ(copy->BackColor(), 0x202020);
  EXPECT_EQ(copy->MaxValue(), 40);
  EXPECT_EQ(copy->Value(), 10);
  EXPECT_TRUE(copy->FontBold());
  EXPECT_EQ(copy->BorderStyle(), 2);

  // Defaults are left out, the border always written.
  auto plainBag = plat::makePropertyBag();
  plat::ControlPropertyBag plain(plainBag.get());
  auto* fresh = add<ctrlBar>(kBarProgId, "Fresh", plat::RECT{10, 300, 210, 320});
  fresh->BarColor(0xFF0000);
  fresh->Value(50);
  fresh->WriteProperties(plain);
  EXPECT_EQ(plain.ReadProperty("Border").toI4(), 1);
  EXPECT_TRUE(plain.ReadProperty("Value").isEmpty());
  EXPECT_TRUE(plain.ReadProperty("BarColor").isEmpty());
  EXPECT_TRUE(plain.ReadProperty("Caption").isEmpty());
}

// A bar loads every image it saves: a value that is not a number is saved and read back, also
// with ends that only such a value allows (a tiny reversed span no finite value fits in pixels).
TEST_F(BarTest, AValueThatIsNoNumberIsSavedAndReadBackWithItsEnds) {
  bar->Value(kBarNaN);
  bar->MaxValue(-2.25979449050274e-45);
  auto bag = plat::makePropertyBag();
  plat::ControlPropertyBag saved(bag.get());
  bar->WriteProperties(saved);
  ctrlBar* copy = nullptr;
  EXPECT_NO_THROW(copy =
                      add<ctrlBar>(kBarProgId, "Copy", plat::RECT{10, 200, 210, 220}, bag.get()));
  ASSERT_TRUE(copy);
  EXPECT_TRUE(std::isnan(copy->Value()));
  EXPECT_EQ(copy->MaxValue(), -2.25979449050274e-45);
  EXPECT_EQ(copy->MinValue(), 0);
  EXPECT_EQ(part(copy, "lblValue", "Caption").toText(), "IEEE#: NOT A NUMBER");
}

}  // namespace
