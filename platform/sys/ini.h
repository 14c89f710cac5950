// INI profile files with the semantics of the Windows profile functions: "[section]" lines,
// "key=value" lines, section and key names compared without regard to ASCII case, blanks
// around names and values ignored, ";" lines are comments, the first of duplicated keys
// counts, and a missing file, section or entry gives the default. Bytes are kept as they are
// (no code page conversion). File names go through resolvePath.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"

namespace plat {

// The entry's value (one pair of enclosing quotes removed), or the default. A line without "="
// names a key without value: the default.
PLAT_API std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                             std::string_view defaultValue, std::string_view file);
// The leading decimal number of the entry (with sign), the default when there is none. The
// digits accumulate modulo 2^32 and the result is that value as a signed 32-bit number, so
// "4294967295" reads as -1 and "4294967296" as 0, as the profile functions define it.
PLAT_API int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                                  std::string_view file);
// Writes the entry: the first entry of that name is changed in place, a new one goes at the end
// of its section, a new section at the end of the file; the rest of the file is kept as it was.
// No value removes the entry. False when the file cannot be written or a name or value would
// break the layout (line breaks, "=" or a leading "[" or ";" in a key, "]" in a section).
PLAT_API bool WritePrivateProfileString(std::string_view section, std::string_view key,
                                        std::optional<std::string_view> value,
                                        std::string_view file);
// Removes the section (its first occurrence) with all its lines.
PLAT_API bool DeletePrivateProfileSection(std::string_view section, std::string_view file);
// The lines of the section as "key=value" (blanks around both removed, quotes kept), a key
// without "=" as its name alone; comments and blank lines left out. Empty when missing.
PLAT_API std::vector<std::string> GetPrivateProfileSection(std::string_view section,
                                                           std::string_view file);
PLAT_API std::vector<std::string> GetPrivateProfileSectionNames(std::string_view file);

}  // namespace plat
