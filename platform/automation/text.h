// Text helpers of the automation runtime on UTF-8 text. Positions and lengths count
// characters (code points), not bytes; positions are 1-based as in the runtime. A byte that
// is not part of a well-formed UTF-8 sequence counts as one character and is kept as it is.
// Invalid positions or lengths raise 5 (invalid procedure call).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"

namespace plat {

enum class CompareMethod { Binary = 0, Text = 1 };

// UTF-8 primitives: the one decoder of the platform. Well-formed is the shortest form of a
// code point up to U+10FFFF outside the surrogates; a stray or missing continuation byte, a
// sequence cut off by the end, an overlong form, a surrogate and a lead byte C0, C1 or F5..FF
// are ill-formed.
// Reads the code point at byte offset *pos and advances it; an ill-formed byte reads as itself
// (0x80..0xFF) and advances by one. A caller that wants another rule (U+FFFD, refusal) keeps it
// on top: a result of 0x80 or above after a one-byte step marks an ill-formed byte.
PLAT_API char32_t nextCodePoint(std::string_view s, std::size_t* pos) noexcept;
PLAT_API void appendUtf8(std::string& out, char32_t cp);
// Whether the text is well-formed UTF-8.
PLAT_API bool isValidUtf8(std::string_view s) noexcept;
PLAT_API char32_t toLowerCp(char32_t c) noexcept;
PLAT_API char32_t toUpperCp(char32_t c) noexcept;

PLAT_API std::size_t Len(std::string_view s) noexcept;
PLAT_API std::string Left(std::string_view s, std::int64_t n);
PLAT_API std::string Right(std::string_view s, std::int64_t n);
// Mid(s, start) and Mid(s, start, length); start >= 1, length >= 0 (-1: to the end).
PLAT_API std::string Mid(std::string_view s, std::int64_t start, std::int64_t length = -1);
// The Mid statement: replaces characters of target from start with those of replacement,
// never changing target's length; at most length characters (-1: all of replacement).
PLAT_API void MidReplace(std::string& target, std::int64_t start, std::int64_t length,
                         std::string_view replacement);

// Position (1-based) of find in s from start, 0 when absent; an empty find gives start
// (0 when start is past the end).
PLAT_API std::size_t InStr(std::int64_t start, std::string_view s, std::string_view find,
                           CompareMethod m = CompareMethod::Binary);
PLAT_API std::size_t InStr(std::string_view s, std::string_view find,
                           CompareMethod m = CompareMethod::Binary);
// Last position of find in s at or before start (-1: from the end), 0 when absent.
PLAT_API std::size_t InStrRev(std::string_view s, std::string_view find, std::int64_t start = -1,
                              CompareMethod m = CompareMethod::Binary);
// -1, 0 or 1. Binary compares code points; Text compares ignoring case.
PLAT_API int StrComp(std::string_view a, std::string_view b,
                     CompareMethod m = CompareMethod::Binary);

PLAT_API std::string UCase(std::string_view s);
PLAT_API std::string LCase(std::string_view s);
// Hash and equality of texts as their LCase compare, without building the lower-case copy of
// a text whose every character but the ASCII letters is its own lower case (only a character
// that LCase changes costs the copy). For maps keyed by names that compare without regard to
// case as the runtime's collections compare them.
struct PLAT_API LCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const;
};
struct PLAT_API LCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
// Spaces only, as the runtime trims.
PLAT_API std::string Trim(std::string_view s);
PLAT_API std::string LTrim(std::string_view s);
PLAT_API std::string RTrim(std::string_view s);
PLAT_API std::string Space(std::int64_t n);
// Replace(expression, find, replacement, start, count): the text from start on (as the
// runtime returns it), with at most count replacements (-1: all).
PLAT_API std::string Replace(std::string_view s, std::string_view find, std::string_view with,
                             std::int64_t start = 1, std::int64_t count = -1,
                             CompareMethod m = CompareMethod::Binary);
// Split: an empty text gives no items; limit -1 gives all items, else at most limit (the last
// keeps the rest).
PLAT_API std::vector<std::string> Split(std::string_view s, std::string_view delimiter = " ",
                                        std::int64_t limit = -1,
                                        CompareMethod m = CompareMethod::Binary);
PLAT_API std::string Join(const std::vector<std::string>& items, std::string_view delimiter = " ");
// The Like operator: '*' any run, '?' one character, '#' one digit, "[a-z]" a set or range,
// "[!...]" not in the set; every other character matches itself (case by method).
PLAT_API bool Like(std::string_view s, std::string_view pattern,
                   CompareMethod m = CompareMethod::Binary);
PLAT_API std::string StrReverse(std::string_view s);

// The lines of a text as the runtime's Line Input reads them from a file: each ends at CR LF or
// at a lone CR (a line feed alone belongs to its line); a text that ends with a line end has no
// empty line after it.
class PLAT_API TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}
  // The next line; false at the end of the text.
  bool next(std::string_view& line);
  // How many lines are still to come.
  std::size_t left() const;

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace plat
