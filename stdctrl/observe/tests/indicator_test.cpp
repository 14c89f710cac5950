// The marker picture: the pixels of its mask colour are neither drawn nor part of the control.
#include "stdctrl/observe/src/indicator_control.h"

#include <gtest/gtest.h>

#include "platform/com/persistence.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/window_paint.h"
#include "stdctrl/observe/tests/observe_fixture.h"

using namespace VXRHCRVH__000Ctrl;

namespace {

constexpr std::uint32_t kRedPixel = 0xFF0000, kBluePixel = 0x0000FF;

// 13 x 13: a red frame three pixels wide around a blue square.
plat::ComPtr<plat::IPicture> markerPicture() {
  plat::Pixmap image;
  image.width = image.height = 13;
  image.pixels.resize(13 * 13);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 13; ++x) {
      const bool inner = x >= 3 && x < 10 && y >= 3 && y < 10;
      image.pixels[y * 13 + x] = 0xFF000000u | (inner ? kBluePixel : kRedPixel);
    }
  return plat::makeImagePicture(plat::PictureType::Bitmap, std::move(image));
}

class IndicatorTest : public observe_fixture::ObserveHostTest {
 protected:
  std::uint32_t shownAt(int x, int y) {
    ui.pump();
    plat::RECT r;
    plat::GetClientRect(form.hWnd(), &r);
    plat::RasterTarget image(r.width(), r.height());
    plat::renderWindow(form.hWnd(), image);
    return image.pixel({x, y}) & 0xFFFFFF;
  }
};

TEST_F(IndicatorTest, PixelsOfTheMaskColourAreTransparent) {
  form.BackColor(0x00FF00);  // green shows through
  auto* marker = add<ctrlIndicator>(kIndicatorProgId, "Marker", plat::RECT{20, 20, 33, 33});
  EXPECT_EQ(marker->MaskColor(), 0x0000FF) << "red by default";
  EXPECT_EQ(marker->Width(), 585);
  marker->Picture(markerPicture().get());
  EXPECT_EQ(marker->MaskPicture().get(), marker->Picture().get()) << "one picture for both";
  EXPECT_EQ((shownAt(26, 26)), 0xFF0000u) << "blue inside";
  EXPECT_EQ((shownAt(21, 21)), 0x00FF00u) << "the red frame lets green through";
  marker->MaskColor(0xFF0000);  // blue is the transparent colour now
  EXPECT_EQ((shownAt(26, 26)), 0x00FF00u);
  EXPECT_EQ((shownAt(21, 21)), 0x0000FFu);
}

TEST_F(IndicatorTest, PictureAndMaskColourAreAlwaysSavedAndKeptWhenMissing) {
  auto* marker = add<ctrlIndicator>(kIndicatorProgId, "Marker", plat::RECT{20, 20, 33, 33});
  auto bagObject = plat::makePropertyBag();
  plat::ControlPropertyBag bag(bagObject.get());
  marker->WriteProperties(bag);
  EXPECT_EQ(bag.ReadProperty("MaskColor").toI4(), 0x0000FF) << "written at its default too";
  EXPECT_TRUE(bag.readPicture("Picture"));

  marker->Picture(markerPicture().get());
  marker->MaskColor(0xFF0000);
  auto empty = plat::makePropertyBag();
  plat::ControlPropertyBag nothing(empty.get());
  const plat::ComPtr<plat::IPicture> before = marker->Picture();
  marker->ReadProperties(nothing);
  EXPECT_EQ(marker->MaskColor(), 0xFF0000) << "the current colour is the default";
  EXPECT_EQ(marker->Picture().get(), before.get()) << "and so is the current picture";
}

}  // namespace
