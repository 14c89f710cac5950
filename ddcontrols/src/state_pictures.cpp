#include "ddcontrols/src/state_pictures.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace VXRControls {
namespace {

// Colours of the standard palette by letter; '.' is transparent.
constexpr int colourOf(char c) {
  switch (c) {
    case 'k': return 0;   // black
    case 'm': return 1;   // maroon
    case 'g': return 2;   // green
    case 'o': return 3;   // olive
    case 'n': return 4;   // navy
    case 's': return 7;   // silver
    case 'd': return 8;   // grey
    case 'R': return 9;   // red
    case 'L': return 10;  // lime
    case 'Y': return 11;  // yellow
    case 'B': return 12;  // blue
    case 'W': return 15;  // white
    default: return -1;
  }
}
constexpr int kBlack = 0, kGrey = 8, kRed = 9, kLime = 10, kYellow = 11, kBlue = 12, kWhite = 15;

// A square picture being drawn: a palette index per pixel, -1 transparent.
template <int N>
struct Painter {
  std::array<std::int8_t, N * N> px{};
  constexpr Painter() {
    for (auto& p : px) p = -1;
  }
  constexpr void set(int x, int y, int c) {
    if (x >= 0 && x < N && y >= 0 && y < N)
      px[static_cast<std::size_t>(y * N + x)] = static_cast<std::int8_t>(c);
  }
  // Inclusive corners.
  constexpr void box(int l, int t, int r, int b, int c) {
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) set(x, y, c);
  }
  // The pixels whose centres lie within the circle (centre and radius in pixels).
  constexpr void disc(double cx, double cy, double r, int c) {
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        if (dx * dx + dy * dy <= r * r) set(x, y, c);
      }
  }
  // Letter art: one text per row, '.' leaves the pixel as it is. A row of the wrong width
  // does not compile.
  constexpr void art(int left, int top, std::initializer_list<std::string_view> rows) {
    int y = top;
    const std::size_t width = rows.begin()->size();
    for (std::string_view row : rows) {
      if (row.size() != width) throw "art rows differ in width";
      for (std::size_t x = 0; x < row.size(); ++x)
        if (colourOf(row[x]) >= 0) set(left + static_cast<int>(x), y, colourOf(row[x]));
      ++y;
    }
  }
};

template <int N>
struct Packed {
  static constexpr std::size_t kRow = (N * 4 + 7) / 8, kMaskRow = (N + 7) / 8;
  std::array<std::uint8_t, kRow * N> pixels{};
  std::array<std::uint8_t, kMaskRow * N> mask{};
};

template <int N>
constexpr Packed<N> pack(const Painter<N>& p) {
  Packed<N> out;
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const int c = p.px[static_cast<std::size_t>(y * N + x)];
      const auto ux = static_cast<std::size_t>(x), uy = static_cast<std::size_t>(y);
      if (c < 0) {
        out.mask[uy * Packed<N>::kMaskRow + ux / 8] |= static_cast<std::uint8_t>(0x80 >> (ux % 8));
      } else {
        const auto nibble = static_cast<std::uint8_t>(ux % 2 == 0 ? c << 4 : c);
        out.pixels[uy * Packed<N>::kRow + ux / 2] |= nibble;
      }
    }
  return out;
}

// ---- The state pictures (18 x 18) --------------------------------------------------------

constexpr void letterI(Painter<18>& p) {
  p.art(6, 2,
        {".dd.", ".dd.", "....", "ddd.", ".dd.", ".dd.", ".dd.", ".dd.", ".dd.", ".dd.", "dddd"});
}

constexpr void twoDots(Painter<18>& p, int upper, int lower) {
  p.disc(9, 5.5, 3, upper);
  p.disc(9, 12.5, 3, lower);
}

// A white exclamation mark, 2 pixels wide, from row top.
constexpr void exclamation(Painter<18>& p, int left, int top, int c) {
  p.box(left, top, left + 1, top + 5, c);
  p.box(left, top + 7, left + 1, top + 8, c);
}

constexpr Painter<18> smallPicture(int index) {
  Painter<18> p;
  switch (index) {
    case 1:  // a yellow folder
      p.art(1, 3,
            {"..ooooo.........", ".oYYYYYo........", ".oYYYYYYooooooo.", ".oYWWWWWWWWWWWWo",
             ".oYWYYYYYYYYYYYo", ".oYYYYYYYYYYYYYo", ".oYYYYYYYYYYYYYo", ".oYYYYYYYYYYYYYo",
             ".oYYYYYYYYYYYYYo", ".oYYYYYYYYYYYYYo", ".ooooooooooooooo"});
      break;
    case 2:  // a wrench and a hammer crossed
      p.art(1, 1,
            {".dd..........kkk", "d..d........kkkk", "d...d......kkkk.", ".d..sd....mkkk..",
             "..dd.sd..m.kk...", "......sdm.......", ".......mm.......", "......m..s......",
             ".....m....s.....", "....m......s....", "...m........s...", "..m..........s..",
             ".m............ss", "m.............ss"});
      break;
    case 3:  // a small window: blue title bar, three text lines, a green, red and blue square
      p.art(1, 1,
            {"kkkkkkkkkkkkkkkk", "kBBBBBBBBBBBBBBk", "kBBBBBBBBBBBBBBk", "kWWWWWWWWWWWWWWk",
             "kWkkkkkkkkkWWWWk", "kWWWWWWWWWWWWWWk", "kWkkkkkkkkkkkWWk", "kWWWWWWWWWWWWWWk",
             "kWkkkkkkkWWWWWWk", "kWWWWWWWWWWWWWWk", "kWLLWWRRWWBBWWWk", "kWLLWWRRWWBBWWWk",
             "kWWWWWWWWWWWWWWk", "kkkkkkkkkkkkkkkk"});
      break;
    case 4:
    case 5:  // a grey letter i
      letterI(p);
      break;
    case 6:  // the letter i with a small 0 at its lower right
      letterI(p);
      p.art(12, 10, {".d.", "d.d", "d.d", "d.d", ".d."});
      break;
    case 7:  // a blue eight-armed asterisk
      p.art(
          3, 3,
          {"B....B....B", ".B...B...B.", "..B..B..B..", "...B.B.B...", "....BBB....", "BBBBBBBBBBB",
           "....BBB....", "...B.B.B...", "..B..B..B..", ".B...B...B.", "B....B....B"});
      break;
    case 8: twoDots(p, kLime, kGrey); break;
    case 9: twoDots(p, kGrey, kLime); break;
    case 10: twoDots(p, kGrey, kGrey); break;
    case 11:  // a black question mark on a yellow disc
      p.disc(9, 9, 8, kYellow);
      p.art(6, 4,
            {".kkkk.", "kk..kk", "....kk", "...kk.", "..kk..", "..kk..", "......", "..kk..",
             "..kk.."});
      break;
    case 12:  // a white exclamation mark on a red disc
      p.disc(9, 9, 8, kRed);
      exclamation(p, 8, 4, kWhite);
      break;
    case 13:  // a white exclamation mark between angle brackets on a red square
      p.box(1, 1, 16, 16, kRed);
      exclamation(p, 8, 4, kWhite);
      p.art(3, 5, {"..W", ".W.", "W..", ".W.", "..W"});
      p.art(12, 5, {"W..", ".W.", "..W", ".W.", "W.."});
      break;
    case 14:  // a white exclamation mark above a wavy line on a red square
      p.box(1, 1, 16, 16, kRed);
      exclamation(p, 8, 2, kWhite);
      p.art(3, 13, {".WW...WW...W", "W..W.W..W.W.", "....W....W.."});
      break;
    default:  // 0: nothing, every pixel transparent
      break;
  }
  return p;
}

// ---- The message pictures (32 x 32) ------------------------------------------------------

// A white speech bubble outlined in black, its tail at the lower left.
constexpr void bubble(Painter<32>& p) {
  p.disc(16, 13, 13, kBlack);
  p.disc(16, 13, 12, kWhite);
  p.art(5, 22, {"kkkk...", "kWWk...", "kWk....", "kk.....", "k......"});
}

constexpr Painter<32> messagePicture(int index) {
  Painter<32> p;
  switch (index) {
    case 15: {  // a white cross on a red disc
      p.disc(16, 16, 15, kRed);
      for (int i = 0; i < 14; ++i)
        for (int w = 0; w < 3; ++w) {
          p.set(9 + i + w - 1, 9 + i, kWhite);
          p.set(22 - i + w - 1, 9 + i, kWhite);
        }
      break;
    }
    case 16: {  // a black exclamation mark on a yellow triangle
      for (int y = 2; y <= 29; ++y) {
        const int half = (y - 2) / 2 + 1;
        p.box(16 - half, y, 15 + half, y, kBlack);
        if (y > 3 && y < 29) p.box(17 - half, y, 14 + half, y, kYellow);
      }
      p.box(15, 10, 16, 21, kBlack);
      p.box(15, 24, 16, 26, kBlack);
      break;
    }
    case 17:  // a blue question mark in a white speech bubble
      bubble(p);
      p.art(12, 5,
            {"..BBBB..", ".BBBBBB.", "BB....BB", "......BB", ".....BB.", "....BB..", "...BB...",
             "...BB...", "........", "...BB...", "...BB..."});
      break;
    default:  // 18: a blue letter i in a white speech bubble
      bubble(p);
      p.art(13, 5,
            {"..BB..", "..BB..", "......", ".BBB..", "..BB..", "..BB..", "..BB..", "..BB..",
             "..BB..", ".BBBB.", ".BBBB."});
      break;
  }
  return p;
}

template <int... I>
constexpr std::array<Packed<18>, sizeof...(I)> smallPictures(std::integer_sequence<int, I...>) {
  return {pack(smallPicture(I))...};
}
template <int... I>
constexpr std::array<Packed<32>, sizeof...(I)> messagePictures(std::integer_sequence<int, I...>) {
  return {pack(messagePicture(kFirstMessagePicture + I))...};
}

constexpr auto kSmall = smallPictures(std::make_integer_sequence<int, kFirstMessagePicture>{});
constexpr auto kMessage =
    messagePictures(std::make_integer_sequence<int, kStatePictureCount - kFirstMessagePicture>{});

static_assert(kSmall[5].pixels == kSmall[4].pixels && kSmall[5].mask == kSmall[4].mask);
constexpr bool allTransparent(const Packed<18>& p) {
  for (std::uint8_t b : p.pixels)
    if (b != 0) return false;
  for (std::size_t row = 0; row < 18; ++row)
    if (p.mask[row * 3] != 0xFF || p.mask[row * 3 + 1] != 0xFF ||
        (p.mask[row * 3 + 2] & 0xC0) != 0xC0)
      return false;
  return true;
}
static_assert(allTransparent(kSmall[0]));

template <int N>
plat::ComPtr<plat::IPicture> pictureOf(const Packed<N>& p) {
  plat::PictureImage image;
  image.width = N;
  image.height = N;
  image.bitsPerPixel = 4;
  image.palette = plat::kStandardPalette;
  image.pixels = p.pixels;
  image.mask = p.mask;
  return plat::makePicture(plat::PictureType::Icon, image);
}

// ---- The title bar's icons (16 x 16) ------------------------------------------------------

constexpr Painter<16> titleIcon(int index) {
  Painter<16> p;
  const int c = index % 2 == 0 ? kBlack : kGrey;
  switch (index / 2) {
    case 0:  // close: a cross
      for (int i = 0; i < 8; ++i) {
        p.box(4 + i, 4 + i, 5 + i, 4 + i, c);
        p.box(10 - i, 4 + i, 11 - i, 4 + i, c);
      }
      break;
    case 1:  // maximise: one window with a thick title edge
      p.box(3, 3, 12, 4, c);
      p.box(3, 3, 3, 12, c);
      p.box(12, 3, 12, 12, c);
      p.box(3, 12, 12, 12, c);
      break;
    default:  // restore: two overlapping windows
      p.box(6, 2, 13, 3, c);
      p.box(13, 2, 13, 9, c);
      p.box(11, 9, 13, 9, c);
      p.box(6, 2, 6, 5, c);
      p.box(2, 6, 10, 7, c);
      p.box(2, 6, 2, 13, c);
      p.box(10, 6, 10, 13, c);
      p.box(2, 13, 10, 13, c);
      break;
  }
  return p;
}

template <int... I>
constexpr std::array<Packed<16>, sizeof...(I)> titleIcons(std::integer_sequence<int, I...>) {
  return {pack(titleIcon(I))...};
}
constexpr auto kTitleIcons = titleIcons(std::make_integer_sequence<int, 6>{});

}  // namespace

plat::ComPtr<plat::IPicture> titleIconPicture(TitleIcon icon) {
  return pictureOf(kTitleIcons[static_cast<std::size_t>(icon)]);
}

plat::ComPtr<plat::IPicture> statePicture(std::int32_t index) {
  if (index < 0 || index >= kStatePictureCount) return nullptr;
  if (index < kFirstMessagePicture) return pictureOf(kSmall[static_cast<std::size_t>(index)]);
  return pictureOf(kMessage[static_cast<std::size_t>(index - kFirstMessagePicture)]);
}

}  // namespace VXRControls
