#include "stdctrl/about/about_pictures.h"

#include "stdctrl/art/pixel_art.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using AboutPicture = PixelArt<kAboutPictureSide, kAboutPictureSide>;

constexpr AboutPicture libraryMark() {
  AboutPicture p;
  p.fill(kInkWhite);
  p.box(8, 4, 55, 47, kInkNavy);    // the case
  p.box(13, 9, 50, 26, kInkBlack);  // the display
  for (int x = 14; x <= 49; ++x) {  // a wave across it, three pixels high
    const int phase = (x - 14) % 12;
    const int y = 17 + (phase < 6 ? phase - 3 : 9 - phase);
    p.box(x, y, x, y + 1, kInkLime);
  }
  p.art(17, 32,
        {"xxxx   xxxxxx  x     x",  //
         "x   x    xx    xx   xx",  //
         "x    x   xx    x x x x",  //
         "x    x   xx    x  x  x",  //
         "x    x   xx    x     x",  //
         "x   x    xx    x     x",  //
         "xxxx     xx    x     x"},
        kInkWhite);
  p.box(28, 48, 35, 53, kInkTeal);  // the connector
  p.box(20, 54, 43, 59, kInkTeal);
  return p;
}
constexpr auto kLibraryMark = libraryMark();

constexpr AboutPicture makerMark() {
  AboutPicture p;
  p.fill(kInkWhite);
  p.disc(32, 32, 30, kInkRed);
  for (int i = 0; i < 4; ++i) {  // the V, four pixels wide strokes
    p.line(16 + i, 14, 30 + i, 50, kInkWhite);
    p.line(48 - i, 14, 34 - i, 50, kInkWhite);
  }
  return p;
}
constexpr auto kMakerMark = makerMark();

}  // namespace

plat::ComPtr<plat::IPicture> libraryMarkPicture() { return pictureOf(kLibraryMark); }
plat::ComPtr<plat::IPicture> makerMarkPicture() { return pictureOf(kMakerMark); }

}  // namespace VXRHCRVH__000Ctrl
