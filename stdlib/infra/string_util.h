// Small free functions of the library: file names, text helpers, the frame-integration error,
// online state names and the trace hooks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"

namespace vav {

namespace FileUtil {
// True when a file or folder matches the path (wildcards allowed); false for an empty path or
// one that cannot be searched. Both "\" and "/" separate folders.
bool FileExists(std::string_view path) noexcept;
// The text after the last "\"; without one, after the last "/"; else the whole path.
std::string FileNamePart(std::string_view path);
// The text up to and including the last "\" (without one, the last "/"); else empty.
std::string FolderPart(std::string_view path);
}  // namespace FileUtil

namespace STRING_UTIL {
// The number a text of hexadecimal digits denotes ("90" gives 144). Eight digits are read as
// a 32-bit pattern ("FFFFFFFF" gives -1). Raises 13 for an empty text or one that holds
// anything but hexadecimal digits, 6 for more than eight significant digits.
std::int32_t HexToLong(std::string_view text);
// Cuts the first token off text: the part before the first separator ("," when separator is
// missing), text keeping what follows it. Without the separator the token is the whole text
// and text becomes empty; an empty separator counts as not found. foundSeparator (when given)
// receives the separator or an empty text. trimToken removes blanks around the token only.
std::string PopToken(std::string& text, const plat::Variant& separator = plat::Variant::missing(),
                     plat::Variant* foundSeparator = nullptr, bool trimToken = false);
// Every occurrence of find replaced, searching again from the start after each replacement
// (so a replacement may join its neighbours into a new occurrence). An empty find gives the
// text unchanged; a replacement that holds find is done in one left-to-right pass.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
// The value's upper-case hexadecimal digits, led by as many leading characters of the template
// as make up the template's length ("00" with 10 gives "0A"). 16-bit and byte values give at
// most four digits (a negative one its 16-bit pattern), everything else is taken as a 32-bit
// integer.
std::string HexPadded(const plat::Variant& value, std::string_view padTemplate);
}  // namespace STRING_UTIL

namespace VAZIruzeError {
inline constexpr std::string_view kSource = "VAZIruze Intern";
// Fails the call with the frame-integration error of the code; code 0 raises error 5 instead.
[[noreturn]] void CommErrorText(std::int32_t code, std::string_view text);
// The description CommErrorText gives a code.
std::string Description(std::int32_t code, std::string_view text);
}  // namespace VAZIruzeError

// The name of an online state of the communication side; empty for a number without one.
std::string_view OnlineStateName(std::int32_t state) noexcept;

// Trace hooks: called at the entry of the FDT members, on state changes and in the jobs.
// They accept their arguments and do nothing.
void TraceParameter(plat::Variant& first, plat::Variant& second) noexcept;
void TraceLine(std::string_view text) noexcept;
void TraceEnterFunction(std::string_view text) noexcept;
void TraceInitialize() noexcept;
void TraceMessage(std::string_view text, const plat::Variant& value = plat::Variant::missing(),
                  std::int32_t level = 0) noexcept;

}  // namespace vav
