#include "stdctrl/support/container_pictures.h"

#include <array>
#include <iterator>

#include "stdctrl/art/pixel_art.h"

namespace VXRHCRVH__000Ctrl {
namespace {

// The status area's face colour behind the icons and frames.
constexpr std::uint8_t kStatusFace = kInkSilver;

template <int W, int H, int CW, int CH>
constexpr void blit(PixelArt<W, H>& to, const PixelArt<CW, CH>& from, int left, int top) {
  for (int y = 0; y < CH; ++y)
    for (int x = 0; x < CW; ++x) to.set(left + x, top + y, from.at(x, y));
}

// ---- the status icons

using StatusIcon = PixelArt<kStatusIconWidth, kStatusIconHeight>;

// The icon box is four pixels higher than an icon and shows the top of the next icon below
// it: every icon leaves its first four rows to the face colour.
constexpr int kIconTop = 4;

constexpr StatusIcon computerIcon() {
  StatusIcon p;
  p.fill(kStatusFace);
  p.box(8, kIconTop, 23, kIconTop + 8, kInkBlack);      // the monitor
  p.box(9, kIconTop + 1, 22, kIconTop + 7, kInkBlue);   // its screen
  p.box(10, kIconTop + 2, 13, kIconTop + 3, kInkCyan);  // a gleam
  p.box(14, kIconTop + 9, 17, kIconTop + 9, kInkGrey);
  p.box(11, kIconTop + 10, 20, kIconTop + 10, kInkBlack);
  return p;
}

// A plug on the left and a socket on the right, with their cables; apart or plugged in.
constexpr StatusIcon connectorIcon(std::uint8_t body, std::uint8_t back, bool joined) {
  StatusIcon p;
  p.fill(kStatusFace);
  p.box(0, kIconTop, 31, kStatusIconHeight - 1, back);
  p.box(0, 8, 31, 9, kInkBlack);  // the cable, hidden where the bodies lie
  const int plugRight = joined ? 16 : 12;
  p.box(plugRight - 7, 5, plugRight, 12, body);
  p.box(plugRight - 7, 5, plugRight, 5, kInkBlack);
  p.box(plugRight - 7, 12, plugRight, 12, kInkBlack);
  if (!joined) {
    p.box(13, 7, 15, 7, kInkBlack);  // the prongs
    p.box(13, 10, 15, 10, kInkBlack);
    p.box(16, 8, 19, 9, back);  // the gap
  }
  const int socketLeft = joined ? 17 : 20;
  p.box(socketLeft, kIconTop, 27, 13, body);
  p.box(socketLeft, kIconTop, 27, kIconTop, kInkBlack);
  p.box(socketLeft, 13, 27, 13, kInkBlack);
  if (!joined) {
    p.box(20, 7, 21, 7, kInkBlack);  // the holes
    p.box(20, 10, 21, 10, kInkBlack);
  }
  return p;
}

constexpr PixelArt<kStatusIconWidth, kStatusIconHeight * kStatusIcons> iconStrip() {
  PixelArt<kStatusIconWidth, kStatusIconHeight * kStatusIcons> p;
  const StatusIcon icons[kStatusIcons] = {
      computerIcon(),
      connectorIcon(kInkGrey, kStatusFace, false),
      connectorIcon(kInkRed, kStatusFace, false),
      connectorIcon(kInkGreen, kStatusFace, true),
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
  p.fill(kStatusFace);
  p.ring(8, 8, 5, 6.5, kInkBlack);
  p.disc(8, 8, 5, lamp);
  p.box(5, 5, 6, 6, kInkWhite);  // a gleam
  return p;
}
constexpr Cell kIdleLamp = lampCell(kInkGrey);
constexpr Cell kLitLamp = lampCell(kInkLime);

constexpr Cell dialCell() {
  Cell p;
  p.fill(kStatusFace);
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
    p.box(left, top, left + kIndicatorCell - 1, top + kIndicatorCell - 1, kStatusFace);
    p.box(left, top + 5, left + 2, top + 10, kInkGrey);
    p.box(left + 13, top + 5, left + 15, top + 10, kInkGrey);
    p.box(left + 3, top + 8, left + 12, top + 8, kInkBlack);
    p.box(left + 4 + row, top + 6, left + 5 + row, top + 9, kInkRed);
  }
  return p;
}
constexpr auto kIndicatorStrip = indicatorStrip();

// ---- the bar commands: 32 x 32 for the big bar, halved for the small one

using Face = PixelArt<kBarPictureSide, kBarPictureSide>;

// A device at the bottom, and an arrow to or from it.
constexpr Face deviceArrow(bool up, std::uint8_t arrow) {
  Face p;
  p.fill(kStatusFace);
  p.box(8, 22, 23, 30, kInkBlack);
  p.box(9, 23, 22, 29, kInkGrey);
  p.box(11, 25, 14, 27, kInkLime);  // its lamp
  p.box(14, up ? 8 : 2, 17, up ? 19 : 12, arrow);
  for (int i = 0; i < 7; ++i) {
    const int y = up ? 2 + i : 18 - i;
    p.box(15 - i, y, 16 + i, y, arrow);
  }
  return p;
}

constexpr Face defaultsPicture() {
  Face p;
  p.fill(kStatusFace);
  p.box(6, 2, 23, 29, kInkBlack);  // a sheet
  p.box(7, 3, 22, 28, kInkWhite);
  for (int y = 7; y <= 19; y += 4) p.box(10, y, 19, y, kInkGrey);
  p.disc(23.5, 24.5, 6.5, kInkBlack);  // its seal: the factory's values
  p.disc(23.5, 24.5, 5, kInkYellow);
  return p;
}

// A plug and a socket apart, and an arrow bringing them together.
constexpr Face reconnectPicture() {
  Face p;
  p.fill(kStatusFace);
  p.ring(16, 14, 7, 9, kInkTeal);  // the arrow's arc: the circle's upper half
  p.box(0, 14, 31, 31, kStatusFace);
  for (int i = 0; i < 4; ++i) p.box(21 + i, 13 + i, 27 - i, 13 + i, kInkTeal);  // its head
  p.box(0, 22, 31, 23, kInkBlack);                                              // the cables
  p.box(3, 18, 11, 27, kInkGrey);                                               // the plug
  p.box(12, 20, 14, 20, kInkBlack);
  p.box(12, 25, 14, 25, kInkBlack);
  p.box(20, 17, 28, 28, kInkGrey);  // the socket
  p.box(15, 22, 19, 23, kStatusFace);
  return p;
}

// Two arrows chasing each other round a circle.
constexpr Face refreshPicture() {
  Face p;
  p.fill(kStatusFace);
  p.ring(16, 16, 9, 12, kInkGreen);
  p.box(17, 2, 31, 9, kStatusFace);
  p.box(0, 23, 15, 31, kStatusFace);
  for (int i = 0; i < 5; ++i) {
    p.box(17 + i, 5 - i, 17 + i, 10 + i, kInkGreen);
    p.box(15 - i, 21 - i, 15 - i, 26 + i, kInkGreen);
  }
  return p;
}

constexpr Face printPicture() {
  Face p;
  p.fill(kStatusFace);
  p.box(8, 2, 23, 13, kInkBlack);  // the sheet going in
  p.box(9, 3, 22, 13, kInkWhite);
  p.box(2, 12, 29, 24, kInkBlack);  // the printer
  p.box(3, 13, 28, 23, kInkGrey);
  p.box(24, 15, 26, 16, kInkLime);
  p.box(6, 19, 25, 20, kInkBlack);  // its slot
  p.box(8, 21, 23, 29, kInkBlack);  // the sheet coming out
  p.box(9, 21, 22, 28, kInkWhite);
  p.box(11, 24, 20, 24, kInkGrey);
  return p;
}

constexpr Face helpPicture() {
  Face p;
  p.fill(kStatusFace);
  p.disc(16, 16, 14, kInkNavy);
  p.disc(16, 16, 12.5, kInkBlue);
  p.art(10, 6,
        {"..xxxxxxxx..", ".xxxxxxxxxx.", "xxxx....xxxx", "xxx......xxx", ".........xxx",
         "........xxxx", "......xxxxx.", ".....xxxx...", ".....xxx....", ".....xxx....",
         "............", ".....xxx....", ".....xxx...."},
        kInkWhite);
  return p;
}

struct BarPicture {
  std::string_view big, small;
  Face picture;
};
constexpr BarPicture kBarPictures[] = {
    {"cmdUpload", "cmdUploadS", deviceArrow(true, kInkGreen)},
    {"cmdDownload", "cmdDownloadS", deviceArrow(false, kInkBlue)},
    {"cmdWrite", "cmdWriteS", deviceArrow(false, kInkRed)},
    {"cmdSetDefault", "cmdSetDefaultS", defaultsPicture()},
    {"cmdReconnect", "cmdReconnectS", reconnectPicture()},
    {"cmdRefresh", "cmdRefreshS", refreshPicture()},
    {"cmdPrint", "cmdPrintS", printPicture()},
    {"cmdHelp", "cmdHelpS", helpPicture()},
};
constexpr auto kSmallBarPictures = [] {
  std::array<PixelArt<kBarPictureSide / 2, kBarPictureSide / 2>, std::size(kBarPictures)> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = halfOf(kBarPictures[i].picture, kStatusFace);
  return out;
}();

}  // namespace

plat::ComPtr<plat::IPicture> barCommandPicture(std::string_view button) {
  for (std::size_t i = 0; i < std::size(kBarPictures); ++i) {
    if (kBarPictures[i].big == button) return pictureOf(kBarPictures[i].picture);
    if (kBarPictures[i].small == button) return pictureOf(kSmallBarPictures[i]);
  }
  return nullptr;
}

plat::ComPtr<plat::IPicture> statusIconStrip() { return pictureOf(kStatusIconStrip); }

plat::ComPtr<plat::IPicture> busyMarkerPicture() { return pictureOf(kBusyMarker); }

plat::ComPtr<plat::IPicture> smallIndicatorStrip() { return pictureOf(kIndicatorStrip); }

}  // namespace VXRHCRVH__000Ctrl
