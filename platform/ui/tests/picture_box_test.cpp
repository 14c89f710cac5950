#include <gtest/gtest.h>

#include <algorithm>

#include "platform/draw/gdi.h"
#include "platform/draw/gdi_objects.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/tests/intrinsic_fixture.h"
#include "platform/ui/window_paint.h"
#include "testing/error_of.h"

using namespace plat;
using testing_support::errorOf;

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

namespace {

// A picture whose row y is the colour RGB(y, 0, 0).
ComPtr<IPicture> rowsPicture(int width, int height) {
  Pixmap p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.pixels[static_cast<std::size_t>(y * width + x)] =
          0xFF000000u | (static_cast<unsigned>(y) << 16);
  return makeImagePicture(PictureType::Bitmap, std::move(p));
}

TEST_F(PictureBoxTest, AnImageAboveTheTopOfASmallBoxShowsOnlyTheRowsInside) {
  add(ui::kPictureBoxProgId, "picFrame", RECT{10, 10, 60, 52});  // 42 pixels high
  put("picFrame", "BorderStyle", Variant(std::int32_t{0}));
  put("picFrame", "ScaleMode", Variant(std::int32_t{vbPixels}));
  add(ui::kImageProgId, "imgMan", RECT{0, 0, 10, 10}, "picFrame");
  putProperty(host().Extender("imgMan").get(), "Picture",
              Variant(ComPtr<Unknown>(rowsPicture(20, 120).get())));
  EXPECT_EQ(get("imgMan", "Height").toR8(), 120.0) << "the image takes the picture's size";
  put("imgMan", "Top", Variant(-38.0));
  ui.pump();
  RasterTarget image(320, 240);
  renderWindow(form.hWnd(), image);
  EXPECT_EQ(image.pixel(POINT{15, 10}), RGB(38, 0, 0));
  EXPECT_EQ(image.pixel(POINT{15, 51}), RGB(79, 0, 0));
  EXPECT_NE(image.pixel(POINT{15, 52}), RGB(80, 0, 0)) << "nothing below the box";
}

TEST_F(PictureBoxTest, AnImageAndALineFromSavedPropertiesTakeTheirPlaceAsTheyAreAdded) {
  add(ui::kPictureBoxProgId, "pic", RECT{10, 10, 210, 110});
  put("pic", "BorderStyle", Variant(std::int32_t{0}));
  put("pic", "ScaleMode", Variant(std::int32_t{vbPixels}));
  auto imageBag = makePropertyBag();
  ControlPropertyBag(imageBag.get()).writePicture("Picture", rowsPicture(20, 30).get());
  const RECT designed{5, 6, 105, 106};
  AddOptions options;
  options.saved = imageBag.get();
  options.place = &designed;
  options.container = "pic";
  host().Add(ui::kImageProgId, "imgSaved", options);
  EXPECT_EQ(get("imgSaved", "Left").toR8(), 5.0);
  EXPECT_EQ(get("imgSaved", "Width").toR8(), 20.0) << "the picture's size, not the design's";
  EXPECT_EQ(get("imgSaved", "Height").toR8(), 30.0);

  auto lineBag = makePropertyBag();
  for (const auto& [name, value] :
       {std::pair{"X1", 40.0}, {"Y1", 50.0}, {"X2", 140.0}, {"Y2", 50.0}})
    ASSERT_EQ(lineBag->Write(name, Variant(value)), S_OK);
  ASSERT_EQ(lineBag->Write("BorderColor", Variant(std::int32_t{0xFF})), S_OK);
  options.saved = lineBag.get();
  options.place = nullptr;
  host().Add(ui::kLineProgId, "linSaved", options);
  host().Visible("linSaved", true);
  EXPECT_EQ(get("linSaved", "X2").toR8(), 140.0);
  ui.pump();
  RasterTarget image(320, 240);
  renderWindow(form.hWnd(), image);
  EXPECT_EQ(image.pixel(POINT{10 + 40, 10 + 50}), 0xFFu);
  EXPECT_EQ(image.pixel(POINT{10 + 139, 10 + 50}), 0xFFu) << "the whole line, to its far end";
}

TEST_F(PictureBoxTest, ALineOfWidthThreeInTwipsAndInPixels) {
  add(ui::kLineProgId, "linTwips", RECT{0, 0, 1, 1});
  put("linTwips", "X1", Variant(150.0));
  put("linTwips", "Y1", Variant(300.0));
  put("linTwips", "X2", Variant(1500.0));
  put("linTwips", "Y2", Variant(300.0));
  put("linTwips", "BorderWidth", Variant(std::int32_t{3}));
  put("linTwips", "BorderColor", Variant(std::int32_t{0xFF}));
  add(ui::kPictureBoxProgId, "pic", RECT{10, 100, 210, 200});
  put("pic", "BorderStyle", Variant(std::int32_t{0}));
  put("pic", "ScaleMode", Variant(std::int32_t{vbPixels}));
  add(ui::kLineProgId, "linPixels", RECT{0, 0, 1, 1}, "pic");
  put("linPixels", "BorderColor", Variant(std::int32_t{0xFF}));
  put("linPixels", "BorderWidth", Variant(std::int32_t{3}));
  put("linPixels", "X1", Variant(10.0));
  put("linPixels", "Y1", Variant(20.0));
  put("linPixels", "X2", Variant(100.0));
  put("linPixels", "Y2", Variant(20.0));
  EXPECT_EQ(errorOf([&] { put("linPixels", "BorderStyle", Variant(std::int32_t{7})); }), 380);
  ui.pump();
  RasterTarget image(320, 240);
  renderWindow(form.hWnd(), image);
  for (const POINT origin : {POINT{0, 0}, POINT{10, 100}}) {
    SCOPED_TRACE(origin.y);
    for (int dy : {-1, 0, 1})
      EXPECT_EQ(image.pixel(POINT{origin.x + 50, origin.y + 20 + dy}), 0xFFu);
    EXPECT_NE(image.pixel(POINT{origin.x + 50, origin.y + 23}), 0xFFu);
  }
}

TEST_F(PictureBoxTest, AShapeOutsideItsRangeIsRefused) {
  add(ui::kShapeProgId, "shp", RECT{10, 10, 60, 40});
  put("shp", "Shape", Variant(std::int32_t{3}));
  EXPECT_EQ(errorOf([&] { put("shp", "Shape", Variant(std::int32_t{6})); }), 380);
  EXPECT_EQ(get("shp", "Shape").toI4(), 3);
  put("shp", "FillStyle", Variant(std::int32_t{0}));
  put("shp", "FillColor", Variant(std::int32_t{0xFF0000}));
  ui.pump();
  RasterTarget image(320, 240);
  renderWindow(form.hWnd(), image);
  EXPECT_EQ(image.pixel(POINT{35, 25}), 0xFF0000u) << "the circle's middle";
  EXPECT_NE(image.pixel(POINT{12, 25}), 0xFF0000u) << "beside the circle";
}

TEST_F(PictureBoxTest, ItsDeviceContextOutlivesResizesAndGoesWithTheBox) {
  const std::size_t contextsBefore = gdiContextCount();
  const std::size_t objectsBefore = gdiObjectCount();
  add(ui::kPictureBoxProgId, "pic", RECT{10, 10, 110, 110});
  const auto dc = [&] { return static_cast<HDC>(get("pic", "hDC").toI4()); };
  const HDC first = dc();
  ASSERT_NE(first, 0u);
  // Every paint gives the box a new canvas: after a resize, a switch of AutoRedraw, a repaint.
  const HWND box = host().windowOf("pic");
  for (int i = 0; i < 40; ++i) {
    host().Move("pic", 150.0, 150.0, (100 + i) * 15.0, (100 + 2 * i) * 15.0);
    put("pic", "AutoRedraw", Variant(i % 3 == 0));
    InvalidateRect(box, nullptr);
    ui.pump();
    callByName(host().Extender("pic").get(), "Line",
               {Variant(2.0), Variant(3.0), Variant(40.0), Variant(3.0)});
    EXPECT_EQ(dc(), first) << "resize " << i;
    EXPECT_NE(canvasOf(first), nullptr);
  }
  EXPECT_EQ(gdiContextCount(), contextsBefore + 1);
  EXPECT_EQ(gdiObjectCount(), objectsBefore);
  host().Remove("pic");
  ui.pump();
  EXPECT_EQ(gdiContextCount(), contextsBefore) << "the box's context goes with it";
}

// Each control's place is read and written in its own container's scale, whichever container
// was asked for last and however the host's controls moved up when one before them went.
TEST_F(PictureBoxTest, EachChildIsPlacedInItsOwnBoxsScaleWhileTheHostsControlsChange) {
  add(ui::kPictureBoxProgId, "picGone", RECT{0, 0, 20, 20});
  add(ui::kPictureBoxProgId, "picPixels", RECT{0, 30, 200, 130});
  add(ui::kPictureBoxProgId, "picTwips", RECT{0, 140, 200, 240});
  for (std::string_view box : {"picPixels", "picTwips"})
    put(box, "BorderStyle", Variant(std::int32_t{0}));
  put("picPixels", "ScaleMode", Variant(std::int32_t{vbPixels}));
  const HWND inPixels = add(ui::kTextBoxProgId, "txtInPixels", RECT{0, 0, 50, 20}, "picPixels");
  const HWND inTwips = add(ui::kTextBoxProgId, "txtInTwips", RECT{0, 0, 50, 20}, "picTwips");
  const auto topOf = [](HWND h) {
    RECT r;
    GetWindowRectInParent(h, &r);
    return r.top;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round ? "after a control before them went" : "as added");
    put("txtInTwips", "Top", Variant(300.0 + round * 150));
    put("txtInPixels", "Top", Variant(30.0 + round * 10));
    EXPECT_EQ(topOf(inTwips), 20 + round * 10);
    EXPECT_EQ(topOf(inPixels), 30 + round * 10);
    EXPECT_EQ(get("txtInTwips", "Top").toR8(), 300.0 + round * 150);
    EXPECT_EQ(get("txtInPixels", "Top").toR8(), 30.0 + round * 10);
    if (!round) host().Remove("picGone");
  }
}

}  // namespace
