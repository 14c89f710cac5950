#include <gtest/gtest.h>

#include <algorithm>

#include "platform/draw/raster_target.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/tests/intrinsic_fixture.h"
#include "platform/ui/window_paint.h"

using namespace plat;

namespace {

using PictureBoxTest = intrinsic_fixture::IntrinsicControlsTest;

TEST_F(PictureBoxTest, AChildKeepsItsPageCoordinateWhenTheBoxScrollsByScaleTop) {
  const HWND box = add(ui::kPictureBoxProgId, "pbxContainer", RECT{16, 40, 247, 240});
  put("pbxContainer", "BorderStyle", Variant(std::int32_t{0}));
  put("pbxContainer", "ScaleMode", Variant(std::int32_t{vbPixels}));
  EXPECT_EQ(get("pbxContainer", "ScaleHeight").toR8(), 200.0);
  const HWND item = add(ui::kTextBoxProgId, "Item", RECT{0, 0, 100, 20}, "pbxContainer");
  put("Item", "Top", Variant(400.0));  // its page coordinate
  // The display scrolls to 300: items move by the difference, then the origin follows.
  put("Item", "Top", Variant(get("Item", "Top").toR8() - 300));
  RECT r;
  GetWindowRectInParent(item, &r);
  EXPECT_EQ(r.top, 100);
  InvalidateRect(box, nullptr);
  ui.pump();
  put("pbxContainer", "ScaleTop", Variant(300.0));
  EXPECT_FALSE(GetUpdateRect(box, nullptr)) << "setting ScaleTop repaints nothing";
  GetWindowRectInParent(item, &r);
  EXPECT_EQ(r.top, 100) << "and moves no control";
  EXPECT_EQ(get("Item", "Top").toR8(), 400.0);
}

TEST_F(PictureBoxTest, AutoRedrawDrawingSurvivesARepaint) {
  const HWND box = add(ui::kPictureBoxProgId, "pic", RECT{10, 10, 110, 110});
  put("pic", "ScaleMode", Variant(std::int32_t{vbPixels}));
  put("pic", "AutoRedraw", Variant(true));
  callByName(
      host().Extender("pic").get(), "Line",
      {Variant(2.0), Variant(3.0), Variant(40.0), Variant(3.0), Variant(std::int32_t{0xFF})});
  auto hasLine = [&] {
    const Canvas* list = ui.displayList(box);
    return list && std::any_of(list->ops().begin(), list->ops().end(), [](const DrawOp& op) {
             return op.kind == OpKind::Line && op.points[0] == POINT{2, 3};
           });
  };
  EXPECT_TRUE(hasLine());
  InvalidateRect(box, nullptr);
  ui.pump();
  EXPECT_TRUE(hasLine());
  put("pic", "AutoRedraw", Variant(false));
  EXPECT_FALSE(hasLine()) << "without the image the repaint starts afresh";
  EXPECT_GT(callByName(host().Extender("pic").get(), "TextHeight", {Variant("|")}).toR8(), 0.0);
}

TEST_F(PictureBoxTest, ATransparentLabelOverTheBoxShowsTheBoxAroundItsText) {
  add(ui::kPictureBoxProgId, "pic", RECT{10, 10, 110, 60});
  put("pic", "BackColor", Variant(std::int32_t{0x0000FF}));
  put("pic", "BorderStyle", Variant(std::int32_t{0}));
  add(ui::kLabelProgId, "lbl", RECT{0, 0, 80, 20}, "pic");
  put("lbl", "Caption", Variant("ab"));
  put("lbl", "BackStyle", Variant(std::int32_t{0}));
  ui.pump();
  RasterTarget image(320, 240);
  renderWindow(form.hWnd(), image);
  EXPECT_EQ(image.pixel(POINT{10 + 60, 10 + 10}), 0x0000FFu) << "beside the text: the box";
  put("lbl", "BackStyle", Variant(std::int32_t{1}));
  ui.pump();
  RasterTarget opaque(320, 240);
  renderWindow(form.hWnd(), opaque);
  EXPECT_EQ(opaque.pixel(POINT{10 + 60, 10 + 10}), resolveColor(0x8000000Fu));
}

}  // namespace
