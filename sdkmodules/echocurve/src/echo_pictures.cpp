#include "sdkmodules/echocurve/src/echo_pictures.h"

#include <array>
#include <cstdint>

#include "platform/win/pixel_table.h"

namespace ECHO_CURVE_GUI {
namespace {

// The palette of every designed picture, 0x00RRGGBB by pixel value.
enum Ink : std::uint8_t {
  kInkBlack,
  kInkMarkerRed,    // #7B0018, the blocking distance
  kInkMarkerLight,  // #BC745F, its lighter left column
  kInkBlue,
  kInkWhite,
  kInkGrey,
  kInkSilver,
  kInkGreen,
  kInkDarkGreen,
  kInkRed,
  kInkDarkRed,
  kInkNavy,
  kInkLightGrey,
  kInkDarkGrey,
  kInkPaleGreen,
  kInkPaleRed,
};
constexpr std::array<std::uint32_t, 16> kPalette{
    0x000000, 0x7B0018, 0xBC745F, 0x0000FF, 0xFFFFFF, 0x808080, 0xC0C0C0, 0x00B000,
    0x006000, 0xFF0000, 0x800000, 0x000080, 0xE0E0E0, 0x404040, 0x80FF80, 0xFF8080,
};

// The header icon: a small echo curve on white in a navy frame, with the blue threshold line.
constexpr plat::PixelArt<32, 32> headerIconArt() {
  plat::PixelArt<32, 32> p;
  p.fill(kInkWhite);
  p.frame(0, 0, 31, 31, kInkNavy);
  p.frame(1, 1, 30, 30, kInkLightGrey);
  p.line(3, 27, 28, 27, kInkGrey);  // the axis
  p.line(3, 4, 3, 27, kInkGrey);
  p.line(4, 18, 28, 18, kInkBlue);  // the threshold
  constexpr int kCurve[][2] = {{4, 6},  {6, 12}, {8, 20}, {10, 24}, {12, 23}, {14, 24}, {16, 22},
                               {18, 8}, {19, 5}, {20, 9}, {22, 23}, {24, 24}, {26, 22}, {28, 24}};
  for (std::size_t i = 0; i + 1 < std::size(kCurve); ++i)
    p.line(kCurve[i][0], kCurve[i][1], kCurve[i + 1][0], kCurve[i + 1][1], kInkBlack);
  return p;
}

// An indicator lamp: a disc of the colour with a darker ring and a highlight.
constexpr plat::PixelArt<16, 16> lampArt(std::uint8_t face, std::uint8_t ring, std::uint8_t light) {
  plat::PixelArt<16, 16> p;
  p.fill(kInkSilver);
  p.disc(8, 8, 7, ring);
  p.disc(8, 8, 5.8, face);
  p.disc(6, 6, 1.8, light);
  return p;
}

template <int H>
constexpr plat::PixelArt<2, H> barArt(std::uint8_t colour) {
  plat::PixelArt<2, H> p;
  p.fill(colour);
  return p;
}
// The blocking distance's bar: dark red, its left column lighter between the end rows.
template <int H>
constexpr plat::PixelArt<2, H> blockingArt() {
  plat::PixelArt<2, H> p;
  p.fill(kInkMarkerRed);
  p.box(0, 1, 0, H - 2, kInkMarkerLight);
  return p;
}
constexpr plat::PixelArt<20, 2> targetArt() {
  plat::PixelArt<20, 2> p;
  p.fill(kInkBlue);
  return p;
}

constexpr auto kHeaderIcon = headerIconArt();
constexpr auto kIndicatorOff = lampArt(kInkGrey, kInkDarkGrey, kInkLightGrey);
constexpr auto kIndicatorOn = lampArt(kInkGreen, kInkDarkGreen, kInkPaleGreen);
constexpr auto kIndicatorError = lampArt(kInkRed, kInkDarkRed, kInkPaleRed);
constexpr auto kTargetMarker = targetArt();
constexpr auto kBlockingMarker = blockingArt<27>();
constexpr auto kMediaMarker = barArt<27>(kInkBlue);
constexpr auto kLevelOffsetMarker = barArt<27>(kInkBlack);
constexpr auto kBlockingLegend = blockingArt<14>();
constexpr auto kMediaLegend = barArt<14>(kInkBlue);
constexpr auto kLevelOffsetLegend = barArt<14>(kInkBlack);

template <int W, int H>
plat::ComPtr<plat::IPicture> paletteArtPicture(const plat::PixelArt<W, H>& art) {
  plat::PictureImage image;
  image.width = W;
  image.height = H;
  image.bitsPerPixel = 4;
  image.palette = kPalette;
  image.pixels = art.bytes;
  return plat::makePicture(plat::PictureType::Bitmap, image);
}

}  // namespace

plat::ComPtr<plat::IPicture> designedPicture(DesignedPicture which) {
  switch (which) {
    case DesignedPicture::HeaderIcon: return paletteArtPicture(kHeaderIcon);
    case DesignedPicture::IndicatorOff: return paletteArtPicture(kIndicatorOff);
    case DesignedPicture::IndicatorOn: return paletteArtPicture(kIndicatorOn);
    case DesignedPicture::IndicatorError: return paletteArtPicture(kIndicatorError);
    case DesignedPicture::TargetAmplitudeMarker: return paletteArtPicture(kTargetMarker);
    case DesignedPicture::BlockingDistanceMarker: return paletteArtPicture(kBlockingMarker);
    case DesignedPicture::MediaPositionMarker: return paletteArtPicture(kMediaMarker);
    case DesignedPicture::LevelOffsetMarker: return paletteArtPicture(kLevelOffsetMarker);
    case DesignedPicture::BlockingDistanceLegend: return paletteArtPicture(kBlockingLegend);
    case DesignedPicture::MediaPositionLegend: return paletteArtPicture(kMediaLegend);
    case DesignedPicture::LevelOffsetLegend: return paletteArtPicture(kLevelOffsetLegend);
  }
  return {};
}

}  // namespace ECHO_CURVE_GUI
