#include "sdkmodules/trend/src/tool_pictures.h"

#include <array>
#include <cstdint>

#include "platform/win/pixel_table.h"

namespace CRVHARTSDKTrend2 {
namespace {

using plat::kInkBlack;
using plat::kInkBlue;
using plat::kInkFuchsia;
using plat::kInkGreen;
using plat::kInkGrey;
using plat::kInkNavy;
using plat::kInkRed;
using plat::kInkSilver;
using plat::kInkTeal;
using plat::kInkWhite;
using plat::kInkYellow;

using Tile = plat::PixelArt<16, 16>;
using Disk = plat::PixelArt<19, 19>;

constexpr Tile face(std::uint8_t background) {
  Tile t;
  t.fill(background);
  return t;
}

// A double arrow from (x0, y0) to (x1, y1), upright or across, its heads two pixels deep.
constexpr void doubleArrow(Tile& t, int x0, int y0, int x1, int y1, std::uint8_t c) {
  t.line(x0, y0, x1, y1, c);
  const int dx = x0 == x1 ? 2 : 0, dy = y0 == y1 ? 2 : 0;
  const int ax = x0 == x1 ? 0 : 2, ay = y0 == y1 ? 0 : 2;
  t.line(x0 - dx + ax, y0 - dy + ay, x0, y0, c);
  t.line(x0 + dx + ax, y0 + dy + ay, x0, y0, c);
  t.line(x1 - dx - ax, y1 - dy - ay, x1, y1, c);
  t.line(x1 + dx - ax, y1 + dy - ay, x1, y1, c);
}

// A sign (minus, or plus) on the left and a digit on the right.
constexpr Tile zoom(bool plus, bool five) {
  Tile t = face(kInkSilver);
  t.box(1, 7, 6, 8, kInkNavy);
  if (plus) t.box(3, 5, 4, 10, kInkNavy);
  if (five)
    t.art(9, 3, {"xxxxx", "x....", "x....", "xxxx.", "....x", "....x", "....x", "x...x", ".xxx."},
          kInkBlack);
  else
    t.art(9, 3, {".xxx.", "x...x", "....x", "...x.", "..x..", ".x...", "x....", "x....", "xxxxx"},
          kInkBlack);
  return t;
}

constexpr Tile configPage() {
  Tile t = face(kInkSilver);
  t.box(1, 1, 12, 12, kInkWhite);
  t.frame(1, 1, 12, 12, kInkBlack);
  t.box(2, 2, 11, 3, kInkNavy);
  for (int y = 6; y <= 10; y += 2) t.line(3, y, 9, y, kInkGrey);
  // The pointer, its tip on the page.
  t.art(8, 7,
        {"x......", "xx.....", "xwx....", "xwwx...", "xwwwx..", "xwwxxx.", "xxwx...", "x..wx..",
         "...xx.."},
        kInkBlack);
  t.art(8, 7,
        {".......", ".......", ".x.....", ".xx....", ".xxx...", ".xx....", "..x....", "...x...",
         "......."},
        kInkWhite);
  return t;
}

constexpr Tile assignment() {
  Tile t = face(kInkSilver);
  t.line(1, 1, 1, 14, kInkBlack);
  t.line(1, 14, 14, 14, kInkBlack);
  t.line(2, 11, 6, 7, kInkRed), t.line(6, 7, 10, 9, kInkRed), t.line(10, 9, 14, 3, kInkRed);
  t.line(2, 6, 7, 4, kInkGreen), t.line(7, 4, 14, 8, kInkGreen);
  t.line(2, 12, 8, 12, kInkBlue), t.line(8, 12, 14, 10, kInkBlue);
  return t;
}

// A floppy disk in a square of side s from (x, y): shutter above, label below.
template <class Art>
constexpr void floppy(Art& t, int x, int y, int s) {
  t.box(x, y, x + s - 1, y + s - 1, kInkNavy);
  t.box(x + s / 4, y, x + s - 1 - s / 4, y + s / 3, kInkSilver);
  t.box(x + s - 1 - s / 4 - 1, y + 1, x + s - 1 - s / 4 - 1, y + s / 3 - 1, kInkNavy);
  t.box(x + 2, y + s / 2, x + s - 3, y + s - 1, kInkWhite);
  t.set(x, y, kInkFuchsia);
}

constexpr Tile savePicture() {
  Tile t = face(kInkFuchsia);
  t.line(0, 9, 3, 4, kInkRed), t.line(3, 4, 6, 7, kInkRed), t.line(6, 7, 9, 1, kInkRed);
  floppy(t, 7, 7, 9);
  return t;
}

constexpr Disk saveRecording() {
  Disk d;
  d.fill(kInkFuchsia);
  floppy(d, 1, 1, 17);
  for (int y = 12; y <= 16; y += 2) d.line(4, y, 14, y, kInkGrey);
  return d;
}

constexpr Tile loadRecording() {
  constexpr std::uint8_t kOlive = 3;
  Tile t = face(kInkFuchsia);
  // The back with its tab, the front opened before it.
  t.box(0, 3, 4, 4, kOlive);
  t.box(0, 5, 10, 14, kOlive);
  t.frame(0, 3, 4, 5, kInkBlack);
  t.frame(0, 5, 10, 14, kInkBlack);
  for (int y = 8; y <= 14; ++y) t.line(3 - (y - 8) / 2, y, 14 - (y - 8) / 2, y, kInkYellow);
  t.line(3, 8, 14, 8, kInkBlack), t.line(0, 14, 11, 14, kInkBlack);
  t.line(3, 8, 0, 14, kInkBlack), t.line(14, 8, 11, 14, kInkBlack);
  // The arrow out of the folder, up and to the right.
  t.line(7, 6, 13, 0, kInkGreen), t.line(8, 6, 14, 0, kInkGreen);
  t.line(10, 0, 14, 0, kInkGreen), t.line(14, 0, 14, 4, kInkGreen);
  return t;
}

constexpr Tile verticalFit(bool letterO) {
  Tile t = face(kInkSilver);
  t.box(1, 0, 14, 1, kInkTeal);
  t.box(1, 14, 14, 15, kInkTeal);
  doubleArrow(t, letterO ? 4 : 7, 3, letterO ? 4 : 7, 12, kInkBlack);
  if (letterO) t.ring(11.0, 8.0, 2.0, 3.6, kInkRed);
  return t;
}

constexpr Tile horizontalFit() {
  Tile t = face(kInkSilver);
  t.box(0, 1, 1, 14, kInkTeal);
  t.box(14, 1, 15, 14, kInkTeal);
  doubleArrow(t, 3, 7, 12, 7, kInkBlack);
  return t;
}

constexpr Tile bothFit() {
  Tile t = face(kInkSilver);
  doubleArrow(t, 7, 0, 7, 15, kInkBlack);
  doubleArrow(t, 0, 8, 15, 8, kInkBlack);
  return t;
}

constexpr Tile magnifier() {
  Tile t = face(kInkSilver);
  t.disc(6.0, 6.0, 4.6, kInkWhite);
  t.ring(6.0, 6.0, 4.0, 5.6, kInkBlack);
  t.line(3, 5, 5, 3, kInkBlue);
  for (int k = 0; k < 5; ++k) t.box(10 + k, 10 + k, 11 + k, 11 + k, kInkGrey);
  return t;
}

constexpr std::array<Tile, 14> kTiles = {
    configPage(),       assignment(),       savePicture(),     Tile{},           loadRecording(),
    verticalFit(true),  verticalFit(false), bothFit(),         horizontalFit(),  zoom(false, true),
    zoom(false, false), magnifier(),        zoom(true, false), zoom(true, true),
};
constexpr Disk kSaveRecording = saveRecording();

}  // namespace

plat::ComPtr<plat::IPicture> toolPicture(ToolPicture picture) {
  if (picture == ToolPicture::SaveRecording) return plat::pictureOf(kSaveRecording);
  return plat::pictureOf(kTiles.at(static_cast<std::size_t>(picture)));
}

}  // namespace CRVHARTSDKTrend2
