// The slider as the bar graph drives it: positions from numbers, numbers from drags and typed
// texts checked against the axis's shown range, on the manual clock.
#include "stdctrl/observe/src/slider_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/input_router.h"
#include "stdctrl/observe/src/chart_members.h"
#include "stdctrl/observe/tests/observe_fixture.h"
#include "testing/registered_servers.h"

using namespace VXRHCRVH__000Ctrl;

namespace {

class SliderTest : public observe_fixture::ObserveHostTest {
 protected:
  SliderTest() {
    slider = add<ctrlSlider>(kSliderProgId, "Slider", plat::RECT{0, 100, 361, 153});
    form.Controls().setHandler("Slider", "ValueChanged", [this](std::span<plat::Variant> a) {
      changes.push_back(a[0].toR8());
    });
    slider->SetRange(-1e5, 1e5, 0.001);
    slider->SetActualRange(0, 100);
    slider->SliderEnabled(true);
  }
  double left() { return slider->Controls().Left("ctrlSliderButton"); }
  plat::HWND buttonWindow() { return slider->Controls().windowOf("ctrlSliderButton"); }
  std::string text() { return slider->button()->ValueText(); }

  testing_support::RegisteredServers chart_{{"CURVIXLib"}};
  ctrlSlider* slider = nullptr;
  std::vector<double> changes;
};

TEST_F(SliderTest, IsMadeAboveTheChartsAxisWithTheFirstTextZero) {
  auto* fresh = add<ctrlSlider>(kSliderProgId, "Fresh", plat::RECT{0, 300, 361, 380});
  EXPECT_EQ(fresh->button()->ValueText(), "0");
  EXPECT_EQ(fresh->DisplayFormat(), "0.0#");
  EXPECT_FALSE(fresh->SliderEnabled());
  EXPECT_EQ(fresh->ScaleHeight(), 53) << "the height follows the axis";
  EXPECT_EQ(fresh->Controls().Top("DScale"), 40);
  EXPECT_EQ(fresh->Controls().Height("DScale"), 13);
  EXPECT_EQ(fresh->Controls().Width("DScale"), 361);
  EXPECT_EQ(chart::get(fresh->scale(), chart::kMarginLeft).toI4(), 30);
  EXPECT_EQ(chart::get(fresh->scale(), chart::kMarginRight).toI4(), 30);
  EXPECT_EQ(fresh->Controls().Left("SliderLine"), 28);
  EXPECT_EQ(fresh->Controls().Width("SliderLine"), 361 - 56);
  EXPECT_EQ(fresh->GetMargin(), 30);
}

TEST_F(SliderTest, TheButtonStandsWhereTheValueIsOnTheShownRange) {
  struct Case {
    double value, left;
  };
  for (const Case& c : {Case{50, 150}, Case{0, 0}, Case{100, 300}, Case{-1, 0}, Case{101, 300},
                        Case{25, 75}, Case{0.5, 2}}) {
    slider->Value(c.value);
    EXPECT_EQ(left(), c.left) << c.value;
  }
  // The range is read afresh from the axis.
  chart::put(slider->scale(), chart::kActualMax, plat::Variant(200.0));
  slider->Value(100);
  EXPECT_EQ(left(), 150);
  // A range of zero width: the left end.
  slider->SetActualRange(5, 5);
  slider->Value(5);
  EXPECT_EQ(left(), 0);
}

TEST_F(SliderTest, ADragStepsInTheShownFormatAndStopsAtTheEnds) {
  slider->Value(0);
  const plat::HWND b = buttonWindow();
  ui.press(b, plat::vbLeftButton, 10, 25);  // on the value window's frame
  ui.moveTo(b, 160, 25);                    // the button's left edge to 150
  EXPECT_EQ(text(), "49.83");
  EXPECT_DOUBLE_EQ(slider->Value(), 49.83);
  EXPECT_EQ(left(), 149);
  ui.moveTo(b, 2000, 25);
  EXPECT_EQ(slider->Value(), 100);
  EXPECT_EQ(left(), 300);
  ui.moveTo(b, -2000, 25);
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(left(), 0);
  ui.release(b, plat::vbLeftButton, -2000, 25);
  EXPECT_TRUE(changes.empty()) << "committed only by the countdown";
  ui.advance(3400);
  EXPECT_EQ(changes, (std::vector<double>{0}));
}

TEST_F(SliderTest, ADragOnAZeroWidthRangeGivesItsMinimum) {
  slider->SetActualRange(5, 5);
  slider->Value(0);
  const plat::HWND b = buttonWindow();
  ui.press(b, plat::vbLeftButton, 10, 25);
  ui.moveTo(b, 100, 25);
  ui.release(b, plat::vbLeftButton, 100, 25);
  EXPECT_EQ(slider->Value(), 5);
  EXPECT_EQ(left(), 0);
}

TEST_F(SliderTest, TypedNumbersAreCheckedAgainstTheShownRange) {
  for (const char* refused : {"abc", "150", "-0.5"}) {
    slider->button()->ValueText(refused);
    auto* button = dynamic_cast<plat::UserControl*>(slider->Controls().Item("ctrlSliderButton"));
    EXPECT_EQ(part(button, "txtValue", "ForeColor").toI4(), 0x0000FF) << refused;
    ui.advance(4000);
    EXPECT_TRUE(changes.empty()) << refused;
  }
  slider->button()->ValueText("25");
  ui.advance(1000);
  EXPECT_TRUE(changes.empty());
  ui.advance(2400);
  EXPECT_EQ(changes, (std::vector<double>{25}));
  EXPECT_EQ(slider->Value(), 25);
  EXPECT_EQ(left(), 75);
}

TEST_F(SliderTest, SetValueShowsTheNumberCommittedWithoutAnEvent) {
  double v = 12.345;
  slider->SetValue(v);
  EXPECT_EQ(text(), "12.35");
  EXPECT_EQ(left(), 37);
  ui.advance(4000);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
