#include <gtest/gtest.h>

#include <algorithm>

#include "platform/com/classes.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/tests/intrinsic_fixture.h"
#include "platform/ui/user_control.h"
#include "testing/error_of.h"

using namespace plat;

namespace {

struct KnobClass {
  static constexpr Clsid clsid = guid("{2C7A4E91-6B3D-4F08-9A15-E8D0C3B7F264}");
};
constexpr std::string_view kKnob = "PlatUiShapedTests.Knob";

// A slider's knob: shaped by its mask, counting its clicks.
class Knob final : public UserControl {
 public:
  int clicks = 0;

 protected:
  void UserControl_Click() override { ++clicks; }
};

// 40 x 40: the left half the shape (red), the right half the mask colour (green).
ComPtr<IPicture> halfMask() {
  Pixmap p{40, 40, std::vector<std::uint32_t>(1600)};
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      p.pixels[static_cast<std::size_t>(y * 40 + x)] = x < 20 ? 0xFFFF0000u : 0xFF00FF00u;
  return makeImagePicture(PictureType::Bitmap, std::move(p));
}

class ShapedControlTest : public intrinsic_fixture::IntrinsicControlsTest {
 protected:
  ShapedControlTest() { addClass(classEntry<Knob, KnobClass>("Knob", kKnob)); }
  ~ShapedControlTest() override { removeClass(KnobClass::clsid); }
};

TEST_F(ShapedControlTest, ClicksOutsideTheMaskReachTheControlBelow) {
  const HWND below = add(ui::kCommandButtonProgId, "cmdBelow", RECT{10, 10, 50, 50});
  int& belowClicks = count("cmdBelow", "Click");
  const HWND knobWindow = add(kKnob, "knob", RECT{10, 10, 50, 50});
  auto* knob = dynamic_cast<Knob*>(host().Item("knob"));
  ASSERT_NE(knob, nullptr);
  knob->BackColor(RGB(0, 0, 255));
  knob->BackStyle(0);
  knob->MaskPicture(halfMask().get());
  knob->MaskColor(RGB(0, 255, 0));
  ui.click(knobWindow, vbLeftButton, 5, 20);
  EXPECT_EQ(knob->clicks, 1);
  EXPECT_EQ(belowClicks, 0);
  ui.advance(600);
  ui.click(below, vbLeftButton, 30, 20);
  EXPECT_EQ(knob->clicks, 1);
  EXPECT_EQ(belowClicks, 1);
  // Its display list paints only the shape.
  const Canvas* list = ui.displayList(knobWindow);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(std::all_of(list->ops().begin(), list->ops().end(), [](const DrawOp& op) {
    return op.kind != OpKind::FillRect || op.rect.right <= 20;
  }));
  EXPECT_TRUE(std::any_of(list->ops().begin(), list->ops().end(), [](const DrawOp& op) {
    return op.kind == OpKind::FillRect && op.color == RGB(0, 0, 255);
  }));
  // Another mask colour reshapes it at once: now the right half is the shape.
  knob->MaskColor(RGB(255, 0, 0));
  ui.advance(600);
  ui.click(knobWindow, vbLeftButton, 30, 20);
  EXPECT_EQ(knob->clicks, 2);
  EXPECT_EQ(testing_support::errorOf([&] { knob->BackStyle(2); }), 380);
}

}  // namespace
