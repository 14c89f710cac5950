// Words in the control library's pictures drawn at compile time: letters of five by seven
// pixels, one blank column between them, written into a pixel table (pixel_art.h).
//
// Contract:
// - writeText sets the pixels of the text's letters with their top left at (left, top); a
//   letter the table lacks, and a blank, leave their cell as it is.
// - textWidth is the width in pixels a text takes: six a letter, less the blank after the last.
#pragma once

#include <string_view>

#include "stdctrl/art/pixel_art.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr int kLetterWidth = 5, kLetterHeight = 7, kLetterAdvance = kLetterWidth + 1;

struct PixelLetter {
  char letter;
  std::string_view rows[kLetterHeight];
};

// The letters the pictures spell.
inline constexpr PixelLetter kPixelLetters[] = {
    {'C', {" xxx ", "x   x", "x    ", "x    ", "x    ", "x   x", " xxx "}},
    {'F', {"xxxxx", "x    ", "x    ", "xxxx ", "x    ", "x    ", "x    "}},
    {'S', {" xxx ", "x   x", "x    ", " xxx ", "    x", "x   x", " xxx "}},
    {'a', {"     ", "     ", " xxx ", "    x", " xxxx", "x   x", " xxxx"}},
    {'d', {"    x", "    x", " xxxx", "x   x", "x   x", "x   x", " xxxx"}},
    {'e', {"     ", "     ", " xxx ", "x   x", "xxxxx", "x    ", " xxx "}},
    {'i', {"  x  ", "     ", " xx  ", "  x  ", "  x  ", "  x  ", " xxx "}},
    {'l', {" xx  ", "  x  ", "  x  ", "  x  ", "  x  ", "  x  ", " xxx "}},
    {'m', {"     ", "     ", "xxxx ", "x x x", "x x x", "x x x", "x x x"}},
    {'n', {"     ", "     ", "x xx ", "xx  x", "x   x", "x   x", "x   x"}},
    {'o', {"     ", "     ", " xxx ", "x   x", "x   x", "x   x", " xxx "}},
    {'r', {"     ", "     ", "x xx ", "xx  x", "x    ", "x    ", "x    "}},
    {'t', {" x   ", " x   ", "xxxx ", " x   ", " x   ", " x  x", "  xx "}},
    {'u', {"     ", "     ", "x   x", "x   x", "x   x", "x  xx", " xx x"}},
    {'x', {"     ", "     ", "x   x", " x x ", "  x  ", " x x ", "x   x"}},
};

constexpr int textWidth(std::string_view text) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * kLetterAdvance - 1;
}

template <int W, int H>
constexpr void writeText(PixelArt<W, H>& p, int left, int top, std::string_view text,
                         std::uint8_t ink) {
  for (std::size_t i = 0; i < text.size(); ++i)
    for (const PixelLetter& l : kPixelLetters)
      if (l.letter == text[i])
        for (int row = 0; row < kLetterHeight; ++row)
          for (int x = 0; x < kLetterWidth; ++x)
            if (l.rows[row][static_cast<std::size_t>(x)] == 'x')
              p.set(left + static_cast<int>(i) * kLetterAdvance + x, top + row, ink);
}

}  // namespace VXRHCRVH__000Ctrl
