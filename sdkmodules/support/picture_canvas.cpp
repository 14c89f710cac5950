#include "sdkmodules/support/picture_canvas.h"

#include <algorithm>

#include "platform/draw/image_picture.h"

namespace SdkModuleSupport {

PictureCanvas::PictureCanvas(std::int32_t width, std::int32_t height, plat::COLORREF background)
    : background_(background) {
  resize(width, height);
}

PictureCanvas::~PictureCanvas() {
  if (dc_) plat::DeleteDC(dc_);
  if (canvas_ && raster_) canvas_->detach(raster_.get());
}

void PictureCanvas::resize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  auto canvas = std::make_unique<plat::Canvas>(width, height);
  canvas->setRecording(false);  // the pixels are the picture
  auto raster = std::make_unique<plat::RasterTarget>(width, height, background_);
  canvas->attach(raster.get());
  if (dc_) {
    plat::retargetDC(dc_, canvas.get());
  } else {
    dc_ = plat::createDC(*canvas, plat::DcKind::Window);
  }
  if (canvas_ && raster_) canvas_->detach(raster_.get());
  canvas_ = std::move(canvas);
  raster_ = std::move(raster);
}

void PictureCanvas::clear() { raster_->clear(background_); }

void PictureCanvas::putPicture(plat::IPicture* picture) {
  const auto pixels = picture ? plat::picturePixels(picture) : nullptr;
  if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
    clear();
    return;
  }
  if (pixels->width != width() || pixels->height != height()) {
    resize(pixels->width, pixels->height);
  } else {
    clear();
  }
  const plat::RECT all{0, 0, pixels->width, pixels->height};
  canvas_->drawImage(all, pixels, all);
}

plat::ComPtr<plat::IPicture> PictureCanvas::image() const {
  return plat::makeImagePicture(plat::PictureType::Bitmap, raster_->snapshot());
}

}  // namespace SdkModuleSupport
