// The bracket rules of standard menu entries: the text before "[" and the language part in it.
#pragma once

#include <string>
#include <string_view>

namespace VXRHCRVH__000Vav {

namespace ResourceUtil {
// The text before the first "[", without blanks around it (the whole text trimmed without "[").
std::string StripBracketText(std::string_view text);
// The text between the first "[" and the first "]" after it, trimmed; without "[" the default,
// trimmed. A "[" without a "]" after it raises error 5.
std::string LanguagePartOrDefault(std::string_view text, std::string_view defaultText);
}  // namespace ResourceUtil

}  // namespace VXRHCRVH__000Vav
