#include "sdkmodules/gwrecho/src/gwr_designed_pictures.h"

#include "platform/win/pixel_table.h"

namespace TKCRVE5HEchoCurveGUI {
namespace {

// The header icon: a probe in a tank with its echo curve beside it.
constexpr plat::PixelArt<32, 32> headerIconArt() {
  plat::PixelArt<32, 32> p;
  p.fill(plat::kInkWhite);
  p.frame(0, 0, 31, 31, plat::kInkNavy);
  p.box(6, 3, 9, 6, plat::kInkGrey);     // the housing
  p.line(8, 7, 8, 28, plat::kInkBlack);  // the probe
  p.box(3, 20, 13, 28, plat::kInkBlue);  // the liquid
  p.line(8, 20, 8, 28, plat::kInkBlack);
  constexpr int kCurve[][2] = {{16, 4},  {18, 8},  {20, 7},  {22, 9},  {24, 20},
                               {26, 10}, {27, 11}, {28, 27}, {29, 12}, {30, 13}};
  for (unsigned i = 0; i + 1 < sizeof(kCurve) / sizeof(kCurve[0]); ++i)
    p.line(kCurve[i][0], kCurve[i][1], kCurve[i + 1][0], kCurve[i + 1][1], plat::kInkRed);
  return p;
}

constexpr plat::PixelArt<16, 16> lampArt(std::uint8_t face, std::uint8_t ring) {
  plat::PixelArt<16, 16> p;
  p.fill(plat::kInkSilver);
  p.disc(8, 8, 7, ring);
  p.disc(8, 8, 5.8, face);
  p.disc(6, 6, 1.6, plat::kInkWhite);
  return p;
}

// The device: the housing on top, the probe rod down to its weight.
constexpr plat::PixelArt<16, 96> deviceArt() {
  plat::PixelArt<16, 96> p;
  p.fill(plat::kInkSilver);
  p.box(2, 2, 13, 12, plat::kInkGrey);
  p.frame(2, 2, 13, 12, plat::kInkBlack);
  p.box(5, 13, 10, 17, plat::kInkBlack);
  p.box(7, 18, 8, 89, plat::kInkBlack);
  p.box(6, 89, 9, 93, plat::kInkGrey);
  return p;
}

constexpr auto kHeaderIcon = headerIconArt();
constexpr auto kIdle = lampArt(plat::kInkGrey, plat::kInkBlack);
constexpr auto kData = lampArt(plat::kInkLime, plat::kInkGreen);
constexpr auto kError = lampArt(plat::kInkRed, plat::kInkMaroon);
constexpr auto kDevice = deviceArt();

}  // namespace

plat::ComPtr<plat::IPicture> designedPicture(DesignedPicture which) {
  switch (which) {
    case DesignedPicture::HeaderIcon: return plat::pictureOf(kHeaderIcon);
    case DesignedPicture::IndicatorIdle: return plat::pictureOf(kIdle);
    case DesignedPicture::IndicatorData: return plat::pictureOf(kData);
    case DesignedPicture::IndicatorError: return plat::pictureOf(kError);
    case DesignedPicture::Device: return plat::pictureOf(kDevice);
  }
  return {};
}

}  // namespace TKCRVE5HEchoCurveGUI
