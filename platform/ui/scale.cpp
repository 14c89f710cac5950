#include "platform/ui/scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace plat {
namespace {

constexpr double kTwipsPerInch = 1440.0;

[[noreturn]] void invalidScaleValue() { raiseError(380, "ScaleMode", "Invalid property value"); }

bool knownMode(int mode) { return mode >= vbUser && mode <= vbHimetric; }

std::int32_t roundHalfAway(double v) {
  // A place past the 32-bit range stops at its end; one that is no number is 0.
  if (std::isnan(v)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::round(v),
                                              double{std::numeric_limits<std::int32_t>::min()},
                                              double{std::numeric_limits<std::int32_t>::max()}));
}

ScreenMetrics& screen() {
  static ScreenMetrics s;
  return s;
}

}  // namespace

double twipsPerUnit(int mode, bool vertical) {
  switch (mode) {
    case vbTwips: return 1.0;
    case vbPoints: return 20.0;
    case vbPixels: return kTwipsPerPixel;
    case vbCharacters: return vertical ? 240.0 : 120.0;
    case vbInches: return kTwipsPerInch;
    case vbMillimeters: return kTwipsPerInch / 25.4;
    case vbCentimeters: return kTwipsPerInch / 2.54;
    case vbHimetric: return kTwipsPerInch / 2540.0;
    default: return 0.0;
  }
}

const ScreenMetrics& screenMetrics() { return screen(); }

void setScreenSize(std::int32_t widthPixels, std::int32_t heightPixels) {
  if (widthPixels <= 0 || heightPixels <= 0) return;
  screen().widthPixels = widthPixels;
  screen().heightPixels = heightPixels;
}

ScaleSpace::ScaleSpace(std::int32_t clientWidth, std::int32_t clientHeight)
    : width_(clientWidth), height_(clientHeight) {}

void ScaleSpace::setScaleMode(int mode) {
  if (!knownMode(mode)) invalidScaleValue();
  if (mode == vbUser) {
    if (mode_ != vbUser) {  // the current scale becomes the user scale
      userWidth_ = scaleWidth();
      userHeight_ = scaleHeight();
      mode_ = vbUser;
    }
    return;
  }
  mode_ = mode;
  left_ = top_ = 0;
}

double ScaleSpace::scaleWidth() const {
  if (mode_ == vbUser) return userWidth_;
  return width_ * kTwipsPerPixel / twipsPerUnit(mode_, false);
}

double ScaleSpace::scaleHeight() const {
  if (mode_ == vbUser) return userHeight_;
  return height_ * kTwipsPerPixel / twipsPerUnit(mode_, true);
}

void ScaleSpace::setScaleLeft(double v) {
  setScaleMode(vbUser);
  left_ = v;
}

void ScaleSpace::setScaleTop(double v) {
  setScaleMode(vbUser);
  top_ = v;
}

void ScaleSpace::setScaleWidth(double v) {
  if (v == 0) invalidScaleValue();
  setScaleMode(vbUser);
  userWidth_ = v;
}

void ScaleSpace::setScaleHeight(double v) {
  if (v == 0) invalidScaleValue();
  setScaleMode(vbUser);
  userHeight_ = v;
}

void ScaleSpace::scale(double x1, double y1, double x2, double y2) {
  if (x2 == x1 || y2 == y1) invalidScaleValue();
  mode_ = vbUser;
  left_ = x1;
  top_ = y1;
  userWidth_ = x2 - x1;
  userHeight_ = y2 - y1;
}

void ScaleSpace::resetScale() { setScaleMode(vbTwips); }

void ScaleSpace::resize(std::int32_t clientWidth, std::int32_t clientHeight) {
  width_ = clientWidth;
  height_ = clientHeight;
}

double ScaleSpace::twipsPer(int mode, bool vertical) const {
  if (mode != vbUser) return twipsPerUnit(mode, vertical);
  const double extent = vertical ? scaleHeight() : scaleWidth();
  const std::int32_t pixels = vertical ? height_ : width_;
  // A surface of no size has no user scale to speak of: one unit a pixel.
  if (extent == 0 || pixels == 0) return kTwipsPerPixel;
  return pixels * kTwipsPerPixel / extent;
}

double ScaleSpace::scaleX(double width, int fromMode, int toMode) const {
  if (!knownMode(fromMode) || !knownMode(toMode))
    raiseError(5, "ScaleX", "Invalid procedure call or argument");
  return width * twipsPer(fromMode, false) / twipsPer(toMode, false);
}

double ScaleSpace::scaleY(double height, int fromMode, int toMode) const {
  if (!knownMode(fromMode) || !knownMode(toMode))
    raiseError(5, "ScaleY", "Invalid procedure call or argument");
  return height * twipsPer(fromMode, true) / twipsPer(toMode, true);
}

std::int32_t ScaleSpace::pixelX(double x) const {
  return roundHalfAway((x - left_) * twipsPer(mode_, false) / kTwipsPerPixel);
}

std::int32_t ScaleSpace::pixelY(double y) const {
  return roundHalfAway((y - top_) * twipsPer(mode_, true) / kTwipsPerPixel);
}

double ScaleSpace::fromPixelX(std::int32_t px) const {
  return left_ + px * kTwipsPerPixel / twipsPer(mode_, false);
}

double ScaleSpace::fromPixelY(std::int32_t py) const {
  return top_ + py * kTwipsPerPixel / twipsPer(mode_, true);
}

}  // namespace plat
