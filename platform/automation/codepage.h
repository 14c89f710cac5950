// Code pages at the boundaries (files, persisted images, device bytes): Windows-1252,
// Windows-1251, Latin-1 and UTF-16LE to and from UTF-8. The Windows tables are our own: the
// bytes those code pages leave undefined map to U+0080..U+009F as the platform maps them, so
// that every byte converts to a character and back unchanged. A character a code page cannot
// hold becomes "?".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/errors/errors.h"

namespace plat {

inline constexpr std::uint32_t CP_WINDOWS_1251 = 1251;
inline constexpr std::uint32_t CP_WINDOWS_1252 = 1252;
inline constexpr std::uint32_t CP_LATIN1 = 28591;
inline constexpr std::uint32_t CP_UTF16LE = 1200;
inline constexpr std::uint32_t CP_UTF8 = 65001;

// The Unicode character of a byte of a single-byte code page (1251, 1252, Latin-1).
PLAT_API char32_t byteToUnicode(std::uint8_t b, std::uint32_t codePage);

// Bytes in the code page to UTF-8. UTF-16LE: an odd last byte and unpaired surrogates become
// U+FFFD. UTF-8 input is passed on. An unknown code page raises 5.
PLAT_API std::string toUtf8(std::string_view bytes, std::uint32_t codePage);
// UTF-8 to bytes in the code page; characters it cannot hold become "?".
PLAT_API std::string fromUtf8(std::string_view text, std::uint32_t codePage);

// The same for the thread locale's ANSI code page.
PLAT_API std::string ansiToUtf8(std::string_view bytes);
PLAT_API std::string utf8ToAnsi(std::string_view text);

// UTF-16 code units to and from UTF-8.
PLAT_API std::u16string utf8ToUtf16(std::string_view text);
PLAT_API std::string utf16ToUtf8(std::u16string_view text);

}  // namespace plat
