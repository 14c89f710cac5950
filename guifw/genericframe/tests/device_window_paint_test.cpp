// What the Vireo 3x R2's device window shows, headless, on an instance connected to the emulated
// device with every control loaded through the registry: the first picture of the online window
// has each value field painted with the text it holds, and the header laid out again after the
// channel is released and set again fills the width of its panel as it did before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guifw/genericframe/tests/device_window_fixture.h"
#include "platform/draw/canvas.h"
#include "platform/ui/window_paint.h"

namespace {

using namespace device_window_testing;

plat::RECT rectOf(plat::HWND h) {
  plat::RECT r{};
  plat::GetWindowRect(h, &r);
  return r;
}

class DeviceWindowPaint : public DeviceWindowTest {
 protected:
  // The visible value fields of the page.
  std::vector<plat::HWND> editFields() {
    return windowsBelow(root(), [](plat::HWND h) {
      return plat::GetClassName(h) == "Edit" && plat::IsWindowVisible(h);
    });
  }
  // The page's fields hold the device's values once the probe length arrived.
  bool valuesArrived() {
    for (plat::HWND f : editFields())
      if (plat::GetWindowText(f) == "6.1") return true;
    return false;
  }
};

TEST_F(DeviceWindowPaint, TheFirstPictureShowsEveryValueFieldWithTheTextItHolds) {
  openOnline();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(within([&] { return valuesArrived(); }));
  // One picture, as the render step takes it: nothing repainted on purpose before.
  plat::RECT client{};
  plat::GetClientRect(root(), &client);
  plat::RasterTarget image(client.width(), client.height());
  plat::renderWindow(root(), image);
  const plat::Pixmap picture = image.snapshot();
  plat::POINT origin{0, 0};
  plat::ClientToScreen(root(), &origin);

  int withText = 0;
  for (plat::HWND field : editFields()) {
    const std::string text = plat::GetWindowText(field);
    // What the field painted last is its text.
    std::string painted;
    if (const plat::Canvas* list = plat::windowSurface(field))
      for (const plat::DrawOp& op : list->ops())
        if (op.kind == plat::OpKind::Text) painted += op.text;
    EXPECT_EQ(painted, text) << "the field's last paint";
    // Its pixels: some of the text's colour inside the field's client area for a text, none for
    // an empty field.
    plat::RECT inner{};
    plat::GetClientRect(field, &inner);
    plat::POINT at{0, 0};
    plat::ClientToScreen(field, &at);
    const int left = at.x - origin.x, top = at.y - origin.y;
    int dark = 0;
    for (int y = top + 2; y < top + inner.height() - 2; ++y)
      for (int x = left + 2; x < left + inner.width() - 2; ++x) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
        const std::uint32_t p = picture.at(x, y);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (r + g + b < 3 * 128) ++dark;
      }
    if (text.empty()) {
      EXPECT_EQ(dark, 0) << "an empty field";
    } else {
      ++withText;
      EXPECT_GT(dark, 0) << "the field's text \"" << text << "\" in the picture";
    }
  }
  EXPECT_GE(withText, 5) << "the calibration page's values";
}

// Last in the program: the channel released and set again keeps the instance alive.
TEST_F(DeviceWindowPaint, TheHeaderFillsItsPanelAgainWhenTheChannelIsSetAgain) {
  openOnline();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(within([&] { return valuesArrived(); }));
  // The header control's window inside its "AtlAxWin" host and the places of its children.
  const auto header = [&] {
    const plat::HWND host = windowOfClass(root(), "AtlAxWin", "CRVH__000Gui.HeaderControl");
    const std::vector<plat::HWND> inside =
        host ? plat::GetChildren(host) : std::vector<plat::HWND>{};
    return std::pair{host, inside.empty() ? plat::HWND{0} : inside.front()};
  };
  const auto statics = [&](plat::HWND dialog) {
    std::vector<plat::RECT> places;
    for (plat::HWND c : plat::GetChildren(dialog))
      if (plat::GetClassName(c) == "Static") places.push_back(rectOf(c));
    return places;
  };
  const auto [host, dialog] = header();
  ASSERT_TRUE(host && dialog);
  ASSERT_EQ(rectOf(dialog), rectOf(host)) << "the header fills its host";
  const std::vector<plat::RECT> logos = statics(dialog);
  ASSERT_FALSE(logos.empty());
  // The right logo ends at the header's right edge.
  bool rightLogo = false;
  for (const plat::RECT& r : logos) rightLogo = rightLogo || r.right == rectOf(host).right;
  EXPECT_TRUE(rightLogo);

  disconnect();
  // Released, the header shows the offline header made for the same host: as wide as it.
  const auto [offHost, offDialog] = header();
  ASSERT_TRUE(offHost && offDialog);
  EXPECT_EQ(rectOf(offDialog), rectOf(offHost)) << "the header made again fills its host";

  connect();
  ASSERT_FALSE(HasFatalFailure());
  // Restored: shown, with its places beside the logos.
  ASSERT_TRUE(within([&] {
    const auto [h, d] = header();
    return h && plat::IsWindowVisible(h) && plat::GetChildren(d).size() > logos.size();
  }));
  const auto [againHost, againDialog] = header();
  EXPECT_EQ(rectOf(againDialog), rectOf(againHost)) << "the header fills its host again";
  EXPECT_EQ(statics(againDialog), logos) << "the logos where they were";
}

}  // namespace
