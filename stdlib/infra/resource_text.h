// Resource texts and language parts for the library's own code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/collection.h"
#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav {

namespace StdCodeLibCompat {
// The whole multi-language text of a string resource as a text Variant (empty when none).
plat::Variant ResStringVar(std::int32_t id);
// The part of a multi-language text for a language code ("de"), else the English part, else
// the first part.
std::string LangText(std::string_view text, const plat::Variant& languageCode);
// A DD prompt with its %-references filled from the variables of colData (may be null).
std::string FormatDDString(std::string_view prompt, const plat::Collection* colData);
// The text up to its first NUL with runs of control characters turned into one blank; the
// argument keeps what followed the NUL.
std::string FilterCtrlChars(std::string& text);
}  // namespace StdCodeLibCompat

}  // namespace VXRHCRVH__000Vav
