// The framework's rule for one language of a multi-language text: the English text first, then
// further parts each introduced by a language code between bars ("Level|de|Füllstand|fr|Niveau").
#pragma once

#include <string>
#include <string_view>

namespace GuiFrameworkBase {

// The part after "|language|" (an empty language counts as "en"), else the part after "|en|",
// else the text before its first "|"; a part ends before the next "|" or at the end. Codes
// compare exactly. For "ru", every character U+0080 to U+00FF of the part taken (and every
// byte of that range that is no part of well-formed UTF-8) is read as a byte of code page 1251
// and becomes the character that code page gives it; 0x98, which it leaves unassigned, stays.
std::string PickLanguageText(std::string_view text, std::string_view language);

}  // namespace GuiFrameworkBase
