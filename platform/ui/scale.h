// Scale modes: the coordinate systems of a form, a user control or a picture box over its
// client area, and the screen's metrics.
//
// Contract:
// - 15 twips a pixel (96 pixels an inch) in both directions, headless and live; the headless
//   screen is 1024 x 768 pixels.
// - A surface's ScaleWidth/ScaleHeight in a standard mode are its client size in that unit
//   (ScaleLeft and ScaleTop 0) and follow the size; setting ScaleLeft, ScaleTop, ScaleWidth or
//   ScaleHeight switches to the user mode, whose extent stays as set when the size changes (the
//   scale stretches). Setting a standard mode again drops the user scale.
// - ScaleX/ScaleY convert a width or height (no origin) between two modes; the user mode (0) is
//   the surface's own user scale, or its current scale when it has none. A mode outside 0..8
//   raises 5; ScaleMode outside 0..8 and a zero ScaleWidth or ScaleHeight raise 380, with
//   nothing changed.
// - Pixel positions of a point come from its scale units by rounding half away from zero.
#pragma once

#include <cstdint>

#include "platform/draw/scale_modes.h"
#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

// Twips in one unit of a standard mode, across (x) or down; 0 for the user mode or an unknown
// one.
PLAT_API double twipsPerUnit(int mode, bool vertical);

// The screen: TwipsPerPixelX/Y and its size in twips. Live, the display's size is set once.
struct ScreenMetrics {
  std::int32_t widthPixels = 1024;
  std::int32_t heightPixels = 768;
  std::int32_t twipsPerPixelX() const { return kTwipsPerPixel; }
  std::int32_t twipsPerPixelY() const { return kTwipsPerPixel; }
  std::int32_t width() const { return widthPixels * kTwipsPerPixel; }
  std::int32_t height() const { return heightPixels * kTwipsPerPixel; }
};
PLAT_API const ScreenMetrics& screenMetrics();
PLAT_API void setScreenSize(std::int32_t widthPixels, std::int32_t heightPixels);

// The coordinate system of one surface over a client area of the given pixel size.
class PLAT_API ScaleSpace {
 public:
  explicit ScaleSpace(std::int32_t clientWidth = 0, std::int32_t clientHeight = 0);

  int scaleMode() const { return mode_; }
  void setScaleMode(int mode);
  double scaleLeft() const { return left_; }
  double scaleTop() const { return top_; }
  double scaleWidth() const;
  double scaleHeight() const;
  void setScaleLeft(double v);
  void setScaleTop(double v);
  void setScaleWidth(double v);
  void setScaleHeight(double v);
  // The Scale method: the user scale with (x1, y1) at the top left and (x2, y2) at the bottom
  // right; without arguments (reset) back to twips.
  void scale(double x1, double y1, double x2, double y2);
  void resetScale();

  // The client size changed.
  void resize(std::int32_t clientWidth, std::int32_t clientHeight);
  std::int32_t clientWidth() const { return width_; }
  std::int32_t clientHeight() const { return height_; }

  double scaleX(double width, int fromMode, int toMode) const;
  double scaleY(double height, int fromMode, int toMode) const;

  // Positions: a point of the scale in pixels of the client area, and back.
  std::int32_t pixelX(double x) const;
  std::int32_t pixelY(double y) const;
  double fromPixelX(std::int32_t px) const;
  double fromPixelY(std::int32_t py) const;

 private:
  // Twips in one unit of a mode across or down, this surface's user scale for mode 0.
  double twipsPer(int mode, bool vertical) const;

  int mode_ = vbTwips;
  std::int32_t width_;
  std::int32_t height_;
  double left_ = 0;
  double top_ = 0;
  double userWidth_ = 0;  // the user extent, while the mode is the user mode
  double userHeight_ = 0;
};

}  // namespace plat
