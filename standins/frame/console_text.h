// Text from outside the frame (a file, the device, the DTM) as the console prints it: never a
// control character raw to the terminal, never a line without the frame's prefix.
//
// - printable: every control character (C0, DEL, and C1 written in UTF-8 as U+0080-U+009F) is
//   written as an escape: \t, \n and \r for those three, "\x" and two hexadecimal digits for
//   the other C0 characters and DEL, "\u" and four for C1. A backslash stays as it is; every
//   other byte (UTF-8 text included) passes unchanged.
// - printableDocument: the same, except that line ends (LF, and CR LF as one) and tabs stay:
//   a document prints on its own lines.
// - textLines: the lines of a text, split at CR LF, LF and CR; blank lines and the blanks at
//   a line's ends are dropped; each line printable.
// - oneLine: those lines joined by one blank (an empty text gives "").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace FdtFrame {

std::string printable(std::string_view text);
std::string printableDocument(std::string_view text);
std::vector<std::string> textLines(std::string_view text);
std::string oneLine(std::string_view text);

}  // namespace FdtFrame
