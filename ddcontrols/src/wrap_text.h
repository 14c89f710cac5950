// The caption wrapping of the menu item: lines no wider than a width, cut at the last blank
// that fits, a word wider than the width cut between characters, CR LF always a new line.
//
// Contract:
// - A width not above 0 leaves the text as it is.
// - Each part up to a CR LF is trimmed of blanks at both ends; an empty part gives no line.
//   A part that fits is one line. Otherwise n characters are taken: starting from the whole
//   part, n becomes the integer part of width / w * n (w the width of the first n characters)
//   until they fit, at least 1; when the last blank at or before character n + 1 lies beyond
//   the first character, the line ends before it. The rest, without leading blanks, goes on.
// - The lines are joined by CR LF. Lengths count characters (UTF-8 code points).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace VXRControls {

using TextWidthFn = std::function<double(std::string_view)>;

// The number of characters (UTF-8 code points) of a text.
std::int32_t characterCount(std::string_view text);

std::string WrapText(std::string_view text, double width, const TextWidthFn& textWidth);

}  // namespace VXRControls
