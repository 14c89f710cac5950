// The state pictures, drawn at compile time as pixel tables of the standard palette on cyan
// (the colour the image list takes as transparent), and the library's resource table.
#include "guifw/base/base_resources.h"

#include "platform/ui/resources.h"
#include "platform/win/pixel_table.h"

namespace GuiFrameworkBase {
namespace {

using Picture = plat::PixelArt<16, 16>;
using plat::kInkBlack, plat::kInkBlue, plat::kInkCyan, plat::kInkGreen, plat::kInkGrey,
    plat::kInkLime, plat::kInkMaroon, plat::kInkNavy, plat::kInkRed, plat::kInkSilver,
    plat::kInkWhite, plat::kInkYellow;
constexpr std::uint8_t kInkOlive = 3;

constexpr Picture blank() {
  Picture p;
  p.fill(kInkCyan);
  return p;
}

// A disc over the whole picture with a rim one pixel wide.
constexpr void rimmedDisc(Picture& p, std::uint8_t fill, std::uint8_t rim) {
  p.disc(8, 8, 7.6, rim);
  p.disc(8, 8, 6.6, fill);
}

// A sphere: a disc with a rim and a white gleam at its upper left.
constexpr Picture sphere(std::uint8_t fill, std::uint8_t rim) {
  Picture p = blank();
  rimmedDisc(p, fill, rim);
  p.disc(5.8, 5.8, 1.8, kInkWhite);
  return p;
}

// A five-pointed star on a disc.
constexpr Picture starDisc(std::uint8_t disc, std::uint8_t rim, std::uint8_t star) {
  Picture p = blank();
  rimmedDisc(p, disc, rim);
  p.art(3, 3,
        {"....xx....", "....xx....", "...xxxx...", "xxxxxxxxxx", ".xxxxxxxx.", "..xxxxxx..",
         "..xxxxxx..", ".xxx..xxx.", ".xx....xx."},
        star);
  return p;
}

// The letter i in yellow with a black outline, its stem from column left.
constexpr void letterI(Picture& p, int left) {
  p.box(left + 1, 1, left + 4, 4, kInkBlack);
  p.box(left + 2, 2, left + 3, 3, kInkYellow);
  p.box(left, 6, left + 4, 8, kInkBlack);
  p.box(left + 1, 6, left + 4, 14, kInkBlack);
  p.box(left, 12, left + 5, 14, kInkBlack);
  p.box(left + 1, 7, left + 3, 7, kInkYellow);
  p.box(left + 2, 7, left + 3, 13, kInkYellow);
  p.box(left + 1, 13, left + 4, 13, kInkYellow);
}

// Two circular arrows: the upper one turning right and down, the lower one left and up.
constexpr Picture arrows(std::uint8_t upper, std::uint8_t lower) {
  Picture p = blank();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const double dx = x + 0.5 - 8, dy = y + 0.5 - 8, d = dx * dx + dy * dy;
      if (d < 4.2 * 4.2 || d > 6.4 * 6.4) continue;
      if (dy < -0.5) p.set(x, y, upper);
      if (dy > 0.5) p.set(x, y, lower);
    }
  p.art(11, 7, {"xxxxx", ".xxx.", "..x.."}, upper);
  p.art(0, 6, {"..x..", ".xxx.", "xxxxx"}, lower);
  return p;
}

constexpr Picture questionMark() {
  Picture p = blank();
  rimmedDisc(p, kInkYellow, kInkOlive);
  p.art(5, 3,
        {".xxxx.", "xx..xx", "....xx", "...xx.", "..xx..", "..xx..", "......", "..xx..", "..xx.."},
        kInkBlue);
  return p;
}

constexpr Picture lightning() {
  Picture p = blank();
  rimmedDisc(p, kInkRed, kInkMaroon);
  p.art(5, 3, {"....xx", "...xx.", "..xx..", ".xxxxx", "...xx.", "..xx..", ".xx...", ".x...."},
        kInkYellow);
  return p;
}

constexpr Picture letterIWithRing() {
  Picture p = blank();
  letterI(p, 3);
  p.ring(12.5, 12.5, 1.1, 2.6, kInkBlue);
  return p;
}

constexpr Picture letterIAlone() {
  Picture p = blank();
  letterI(p, 5);
  return p;
}

constexpr Picture exclamationMark() {
  Picture p = blank();
  p.box(6, 1, 9, 10, kInkRed);
  p.box(6, 12, 9, 14, kInkRed);
  return p;
}

constexpr Picture warningTriangle() {
  Picture p = blank();
  for (int y = 1; y <= 14; ++y) {
    const int half = (y - 1) * 7 / 13;
    p.box(7 - half, y, 8 + half, y, kInkBlack);
    if (y > 2 && y < 14) p.box(8 - half, y, 7 + half, y, kInkYellow);
  }
  p.box(7, 5, 8, 10, kInkBlack);
  p.box(7, 12, 8, 12, kInkBlack);
  return p;
}

constexpr Picture frameOverSphere() {
  Picture p = blank();
  p.disc(8, 10, 5.6, kInkMaroon);
  p.disc(8, 10, 4.6, kInkRed);
  p.frame(2, 1, 11, 7, kInkBlue);
  p.box(2, 1, 11, 2, kInkBlue);
  p.box(3, 3, 10, 6, kInkWhite);
  return p;
}

constexpr Picture threeDots() {
  Picture p = blank();
  for (int x : {2, 7, 12}) p.box(x, 13, x + 1, 14, kInkBlack);
  return p;
}

// By bitmap number, 4200 to 4217.
constexpr Picture kPictures[] = {
    questionMark(),                           // 4200 undefined
    lightning(),                              // 4201 error
    starDisc(kInkBlue, kInkNavy, kInkWhite),  // 4202 to be written
    letterIWithRing(),                        // 4203 default
    letterIAlone(),                           // 4204 valid offline
    arrows(kInkGrey, kInkGrey),               // 4205 a dynamic value at its start
    arrows(kInkRed, kInkBlue),                // 4206 the first valid state
    arrows(kInkBlue, kInkRed),                // 4207 the second valid state
    exclamationMark(),                        // 4208 communication error
    warningTriangle(),                        // 4209 communication warning
    frameOverSphere(),                        // 4210 a value the control cannot show
    threeDots(),                              // 4211 a write is running
    starDisc(kInkBlue, kInkNavy, kInkRed),    // 4212 a change waits for confirmation
    sphere(kInkLime, kInkGreen),              // 4213 green
    sphere(kInkRed, kInkMaroon),              // 4214 red
    sphere(kInkYellow, kInkOlive),            // 4215 yellow
    sphere(kInkSilver, kInkGrey),             // 4216 grey
    blank(),                                  // 4217 blank
};
static_assert(std::size(kPictures) == kLastStateBitmap - kFirstStateBitmap + 1);

template <std::size_t... I>
constexpr auto pictureImages(std::index_sequence<I...>) {
  return std::array<plat::PictureImage, sizeof...(I)>{plat::pixelTableImage(kPictures[I])...};
}
constexpr auto kImages = pictureImages(std::make_index_sequence<std::size(kPictures)>());

template <std::size_t... I>
constexpr auto resourceTable(std::index_sequence<I...>) {
  return std::array<plat::ResourceEntry, sizeof...(I)>{
      plat::bitmapResource(kFirstStateBitmap + static_cast<std::uint32_t>(I), kImages[I])...};
}
constexpr auto kResources = resourceTable(std::make_index_sequence<std::size(kPictures)>());

}  // namespace

plat::HINSTANCE BaseLibraryInstance() {
  static const plat::HINSTANCE instance =
      plat::registerLibraryResources(&kResources, std::span(kResources));
  return instance;
}

}  // namespace GuiFrameworkBase
