// The status area's pictures, plotted pixel by pixel.
#include "stdctrl/src/status_pictures.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace VXRHCRVH__000Ctrl {
namespace {

// Pixels as 0xAARRGGBB, all opaque.
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kFace = kOpaque | 0xD4D0C8u;
constexpr std::uint32_t kDark = kOpaque | 0x404040u;
constexpr std::uint32_t kSteel = kOpaque | 0x808890u;
constexpr std::uint32_t kBlue = kOpaque | 0x2050B0u;
constexpr std::uint32_t kGreen = kOpaque | 0x20A040u;
constexpr std::uint32_t kRed = kOpaque | 0xC02020u;
constexpr std::uint32_t kScreen = kOpaque | 0x90B8E0u;
constexpr std::uint32_t kWhite = kOpaque | 0xFFFFFFu;

class Plot {
 public:
  Plot(int width, int height, std::uint32_t background) {
    image_.width = width;
    image_.height = height;
    image_.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                         background);
  }
  void set(int x, int y, std::uint32_t c) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    image_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) +
                  static_cast<std::size_t>(x)] = c;
  }
  void fill(int left, int top, int right, int bottom, std::uint32_t c) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) set(x, y, c);
  }
  void frame(int left, int top, int right, int bottom, std::uint32_t c) {
    fill(left, top, right, top + 1, c);
    fill(left, bottom - 1, right, bottom, c);
    fill(left, top, left + 1, bottom, c);
    fill(right - 1, top, right, bottom, c);
  }
  void line(int x0, int y0, int x1, int y1, std::uint32_t c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy;;) {
      set(x0, y0, c);
      if (x0 == x1 && y0 == y1) return;
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }
  // A ring between radii inner and outer (outer exclusive), between two angles in degrees
  // (0 to the right, counting up anticlockwise); the whole ring by default.
  void ring(double cx, double cy, double inner, double outer, std::uint32_t c, double from = 0,
            double to = 360) {
    for (int y = static_cast<int>(cy - outer); y <= static_cast<int>(cy + outer); ++y)
      for (int x = static_cast<int>(cx - outer); x <= static_cast<int>(cx + outer); ++x) {
        const double ddx = x + 0.5 - cx, ddy = y + 0.5 - cy;
        const double r = std::hypot(ddx, ddy);
        if (r < inner || r >= outer) continue;
        double a = std::atan2(-ddy, ddx) * 180 / std::numbers::pi;
        if (a < 0) a += 360;
        if (a >= from && a <= to) set(x, y, c);
      }
  }
  // A line from the centre at an angle in degrees.
  void spoke(double cx, double cy, double length, double degrees, std::uint32_t c) {
    const double a = degrees * std::numbers::pi / 180;
    line(static_cast<int>(cx), static_cast<int>(cy),
         static_cast<int>(std::lround(cx + length * std::cos(a))),
         static_cast<int>(std::lround(cy - length * std::sin(a))), c);
  }
  plat::Pixmap take() { return std::move(image_); }

 private:
  plat::Pixmap image_;
};

}  // namespace

plat::Pixmap evaluationStrip() {
  constexpr int kWidth = 74;
  Plot p(kWidth, kStripFrameHeight * kEvaluationFrames, kFace);
  for (int f = 0; f < kEvaluationFrames; ++f) {
    const double cx = kWidth / 2.0, cy = f * kStripFrameHeight + kStripFrameHeight / 2.0;
    // A gear: a ring with eight teeth turning a little each frame, and a spoke.
    p.ring(cx, cy, 9, 13, kSteel);
    for (int tooth = 0; tooth < 8; ++tooth) {
      const double a = tooth * 45.0 + f * 18.0 / 8;
      p.ring(cx, cy, 13, 17, kSteel, std::fmod(a, 360), std::fmod(a, 360) + 12);
    }
    p.ring(cx, cy, 0, 3, kDark);
    p.spoke(cx, cy, 9, f * 18.0, kBlue);
  }
  return p.take();
}

plat::Pixmap communicationStrip() {
  constexpr int kWidth = 46;
  Plot p(kWidth, kStripFrameHeight * kCommunicationFrames, kFace);
  for (int f = 0; f < kCommunicationFrames; ++f) {
    const int top = f * kStripFrameHeight;
    const double cx = 12, cy = top + 24;
    // The antenna: a mast and a dish.
    p.fill(11, top + 24, 13, top + 36, kDark);
    p.ring(cx, cy, 6, 8, kSteel, 20, 160);
    p.ring(cx, cy, 0, 2, kDark);
    if (f < 20) {
      // Idle: a small light blinking along the mast, a frame a step.
      p.fill(14, top + 35 - (f % 10), 16, top + 36 - (f % 10), f < 10 ? kGreen : kSteel);
      p.set(44, top + 1 + f, kSteel);
    } else {
      // Sending: three wave fronts moving out.
      const int step = f - 20;
      for (int wave = 0; wave < 3; ++wave) {
        const double r = 10 + std::fmod(step * 1.2 + wave * 8, 24);
        p.ring(cx, cy, r, r + 2, kGreen, 0, 70);
      }
      p.set(44, top + 1 + step, kGreen);
    }
  }
  return p.take();
}

plat::Pixmap offlinePicture() {
  Plot p(320, 200, kWhite);
  // The computer: a monitor on a foot, a keyboard.
  p.fill(20, 40, 120, 110, kDark);
  p.fill(26, 46, 114, 104, kScreen);
  p.fill(62, 110, 78, 122, kDark);
  p.fill(44, 122, 96, 128, kDark);
  p.fill(24, 140, 116, 152, kSteel);
  p.frame(24, 140, 116, 152, kDark);
  // The field device: a housing with a round display on a pipe.
  p.fill(200, 150, 300, 166, kSteel);
  p.frame(200, 150, 300, 166, kDark);
  p.fill(240, 110, 260, 150, kSteel);
  p.ring(250, 84, 0, 30, kSteel);
  p.ring(250, 84, 28, 30, kDark);
  p.ring(250, 84, 0, 18, kScreen);
  p.spoke(250, 84, 16, 60, kDark);
  // The cable, broken in the middle with a red cross.
  p.fill(120, 84, 148, 87, kBlue);
  p.fill(172, 84, 220, 87, kBlue);
  p.line(152, 76, 168, 94, kRed);
  p.line(152, 94, 168, 76, kRed);
  p.line(153, 76, 169, 94, kRed);
  p.line(153, 94, 169, 76, kRed);
  return p.take();
}

}  // namespace VXRHCRVH__000Ctrl
