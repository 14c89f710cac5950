#include "stdctrl/observe/src/indicator_control.h"

#include <memory>

#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/scale_modes.h"

namespace VXRHCRVH__000Ctrl {
namespace {

constexpr std::int32_t kIndicatorSide = 13;
constexpr plat::COLORREF kMaskRed = 0x0000FF;
constexpr std::int32_t kWidthTwips = 585, kHeightTwips = 525;

// A picture of one colour, 13 x 13 pixels.
plat::ComPtr<plat::IPicture> plainPicture(plat::COLORREF color) {
  plat::Pixmap image;
  image.width = image.height = kIndicatorSide;
  image.pixels.assign(kIndicatorSide * kIndicatorSide, 0xFF000000u | plat::pixelOf(color));
  return plat::makeImagePicture(plat::PictureType::Bitmap, std::move(image));
}

}  // namespace

ctrlIndicator::ctrlIndicator() {
  ScaleMode(plat::vbPixels);
  BackStyle(0);
  plat::UserControl::BackColor(0xFFFFFF);
  plat::UserControl::MaskColor(kMaskRed);
}

void ctrlIndicator::Picture(plat::IPicture* picture) {
  picture_ = picture;
  MaskPicture(picture);
  Refresh();
}

void ctrlIndicator::MaskColor(std::int32_t color) {
  plat::UserControl::MaskColor(static_cast<plat::COLORREF>(color));
  Refresh();
}

void ctrlIndicator::UserControl_InitProperties() {
  Size(kWidthTwips, kHeightTwips);
  Picture(plainPicture(kMaskRed).get());
}

void ctrlIndicator::UserControl_ReadProperties(plat::ControlPropertyBag& bag) {
  if (!picture_) UserControl_InitProperties();
  if (auto picture = bag.readPicture("Picture")) Picture(picture.get());
  MaskColor(static_cast<std::int32_t>(bag.readColor("MaskColor", plat::UserControl::MaskColor())));
}

void ctrlIndicator::UserControl_WriteProperties(plat::ControlPropertyBag& bag) {
  bag.writePicture("Picture", picture_.get());
  bag.WriteProperty("MaskColor", plat::Variant(MaskColor()), plat::Variant::null());
}

// Only the pixels that are not of the mask colour.
void ctrlIndicator::UserControl_Paint(plat::Canvas& canvas) {
  const auto pixels = picture_ ? plat::picturePixels(picture_.get()) : nullptr;
  if (!pixels) return;
  auto shown = std::make_shared<plat::Pixmap>(*pixels);
  const std::uint32_t hidden = plat::pixelOf(plat::resolveColor(plat::UserControl::MaskColor()));
  for (std::uint32_t& p : shown->pixels)
    if ((p & 0xFFFFFFu) == hidden) p = 0;
  const plat::RECT all{0, 0, shown->width, shown->height};
  canvas.drawImage(all, shown, all);
}

}  // namespace VXRHCRVH__000Ctrl
