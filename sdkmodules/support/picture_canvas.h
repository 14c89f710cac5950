// Off-screen pictures of a module's window: a canvas of pixels with a device context of the
// drawing layer, on which a module composes a picture (the document it prints or saves) or into
// which it puts a picture to copy it elsewhere (a scratch picture that takes the size of what it
// is given).
//
// Contract:
// - The picture starts, and starts again at every resize and clear, in its background colour.
// - hDC() stays the same handle for the object's life; a resize points it at the new pixels.
//   The context keeps the drawing objects selected into it across resizes.
// - putPicture sizes the picture to the picture's pixels and copies them in (from the origin,
//   plain copy); a null picture or one of no image leaves the size and clears to the background.
// - image() is a bitmap picture of the pixels as they stand.
// - Every call comes on the window's thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/draw/canvas.h"
#include "platform/draw/gdi.h"
#include "platform/draw/raster_target.h"
#include "platform/win/picture.h"
#include "sdkmodules/support/support_api.h"

namespace SdkModuleSupport {

class SDK_SUPPORT_API PictureCanvas {
 public:
  PictureCanvas(std::int32_t width, std::int32_t height, plat::COLORREF background);
  ~PictureCanvas();
  PictureCanvas(const PictureCanvas&) = delete;
  PictureCanvas& operator=(const PictureCanvas&) = delete;

  plat::HDC hDC() const { return dc_; }
  std::int32_t width() const { return canvas_->width(); }
  std::int32_t height() const { return canvas_->height(); }

  // A fresh picture of that size in the background colour (at least 1 x 1).
  void resize(std::int32_t width, std::int32_t height);
  // The same size, in the background colour.
  void clear();
  void putPicture(plat::IPicture* picture);
  plat::ComPtr<plat::IPicture> image() const;
  // The pixels, rows top-down, 0x00RRGGBB.
  const std::vector<std::uint32_t>& pixels() const { return raster_->pixels(); }

 private:
  plat::COLORREF background_;
  std::unique_ptr<plat::Canvas> canvas_;
  std::unique_ptr<plat::RasterTarget> raster_;
  plat::HDC dc_ = 0;
};

}  // namespace SdkModuleSupport
