#include "stdctrl/src/container_pictures.h"

#include "stdctrl/src/pixel_art.h"

namespace VXRHCRVH__000Ctrl {
namespace {

// The status area's face colour behind the icons and frames.
constexpr std::uint8_t kFace = kInkSilver;

template <int W, int H, int CW, int CH>
constexpr void blit(PixelArt<W, H>& to, const PixelArt<CW, CH>& from, int left, int top) {
  for (int y = 0; y < CH; ++y)
    for (int x = 0; x < CW; ++x) to.set(left + x, top + y, from.at(x, y));
}

// ---- the status icons

using StatusIcon = PixelArt<kStatusIconWidth, kStatusIconHeight>;

constexpr StatusIcon computerIcon() {
  StatusIcon p;
  p.fill(kFace);
  p.box(8, 1, 23, 11, kInkBlack);  // the monitor
  p.box(9, 2, 22, 10, kInkBlue);   // its screen
  p.box(10, 3, 13, 4, kInkCyan);   // a gleam
  p.box(14, 12, 17, 13, kInkGrey);
  p.box(11, 14, 20, 14, kInkBlack);
  return p;
}

// A plug on the left and a socket on the right, with their cables; apart or plugged in.
constexpr StatusIcon connectorIcon(std::uint8_t body, std::uint8_t back, bool joined) {
  StatusIcon p;
  p.fill(back);
  p.box(0, 7, 31, 8, kInkBlack);  // the cable, hidden where the bodies lie
  const int plugRight = joined ? 16 : 12;
  p.box(plugRight - 7, 4, plugRight, 11, body);
  p.box(plugRight - 7, 4, plugRight, 4, kInkBlack);
  p.box(plugRight - 7, 11, plugRight, 11, kInkBlack);
  if (!joined) {
    p.box(13, 6, 15, 6, kInkBlack);  // the prongs
    p.box(13, 9, 15, 9, kInkBlack);
    p.box(16, 7, 19, 8, back);  // the gap
  }
  p.box(joined ? 17 : 20, 3, 27, 12, body);
  p.box(joined ? 17 : 20, 3, 27, 3, kInkBlack);
  p.box(joined ? 17 : 20, 12, 27, 12, kInkBlack);
  if (!joined) {
    p.box(20, 6, 21, 6, kInkBlack);  // the holes
    p.box(20, 9, 21, 9, kInkBlack);
  }
  return p;
}

constexpr PixelArt<kStatusIconWidth, kStatusIconHeight * kStatusIcons> iconStrip() {
  PixelArt<kStatusIconWidth, kStatusIconHeight * kStatusIcons> p;
  const StatusIcon icons[kStatusIcons] = {
      computerIcon(),
      connectorIcon(kInkGrey, kFace, false),
      connectorIcon(kInkRed, kFace, false),
      connectorIcon(kInkGreen, kFace, true),
      connectorIcon(kInkYellow, kInkRed, true),
  };
  for (int i = 0; i < kStatusIcons; ++i) blit(p, icons[i], 0, i * kStatusIconHeight);
  return p;
}
constexpr auto kStatusIconStrip = iconStrip();

// ---- the busy marker

constexpr PixelArt<kBusyMarkerSide, kBusyMarkerSide> busyMarker() {
  PixelArt<kBusyMarkerSide, kBusyMarkerSide> p;
  // From the head inwards: navy, blue, cyan, white, eight pixels each.
  constexpr std::uint8_t kShades[] = {kInkWhite, kInkCyan, kInkBlue, kInkNavy};
  for (int x = 0; x < kBusyMarkerSide; ++x) {
    const std::uint8_t shade = kShades[x / 8];
    p.box(x, 0, x, kBusyMarkerSide / 2 - 1, shade);
    p.box(kBusyMarkerSide - 1 - x, kBusyMarkerSide / 2, kBusyMarkerSide - 1 - x,
          kBusyMarkerSide - 1, shade);
  }
  return p;
}
constexpr auto kBusyMarker = busyMarker();

// ---- the small indicator

using Cell = PixelArt<kIndicatorCell, kIndicatorCell>;

constexpr Cell lampCell(std::uint8_t lamp) {
  Cell p;
  p.fill(kFace);
  p.ring(8, 8, 5, 6.5, kInkBlack);
  p.disc(8, 8, 5, lamp);
  p.box(5, 5, 6, 6, kInkWhite);  // a gleam
  return p;
}
constexpr Cell kIdleLamp = lampCell(kInkGrey);
constexpr Cell kLitLamp = lampCell(kInkLime);

constexpr Cell dialCell() {
  Cell p;
  p.fill(kFace);
  p.ring(8, 8, 6, 7.5, kInkBlack);
  p.disc(8, 8, 6, kInkWhite);
  return p;
}
constexpr Cell kDial = dialCell();

// The hand's direction in eight steps clockwise from twelve o'clock.
constexpr int kHandX[kIndicatorRows] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kHandY[kIndicatorRows] = {-1, -1, 0, 1, 1, 1, 0, -1};

constexpr PixelArt<kIndicatorCell * kIndicatorColumns, kIndicatorCell * kIndicatorRows>
indicatorStrip() {
  PixelArt<kIndicatorCell * kIndicatorColumns, kIndicatorCell * kIndicatorRows> p;
  for (int row = 0; row < kIndicatorRows; ++row) {
    const int top = row * kIndicatorCell;
    blit(p, kIdleLamp, 0, top);
    blit(p, kLitLamp, kIndicatorCell, top);
    // Evaluation: the dial's hand, five pixels long (four on the diagonals).
    blit(p, kDial, 2 * kIndicatorCell, top);
    const int length = kHandX[row] != 0 && kHandY[row] != 0 ? 4 : 5;
    for (int i = 0; i <= length; ++i)
      p.set(2 * kIndicatorCell + 8 + kHandX[row] * i, top + 8 + kHandY[row] * i, kInkNavy);
    // Communication: two ends and the packet between them.
    const int left = 3 * kIndicatorCell;
    p.box(left, top, left + kIndicatorCell - 1, top + kIndicatorCell - 1, kFace);
    p.box(left, top + 5, left + 2, top + 10, kInkGrey);
    p.box(left + 13, top + 5, left + 15, top + 10, kInkGrey);
    p.box(left + 3, top + 8, left + 12, top + 8, kInkBlack);
    p.box(left + 4 + row, top + 6, left + 5 + row, top + 9, kInkRed);
  }
  return p;
}
constexpr auto kIndicatorStrip = indicatorStrip();

}  // namespace

plat::ComPtr<plat::IPicture> statusIconStrip() { return pictureOf(kStatusIconStrip); }

plat::ComPtr<plat::IPicture> busyMarkerPicture() { return pictureOf(kBusyMarker); }

plat::ComPtr<plat::IPicture> smallIndicatorStrip() { return pictureOf(kIndicatorStrip); }

}  // namespace VXRHCRVH__000Ctrl
