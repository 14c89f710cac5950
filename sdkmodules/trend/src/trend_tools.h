// The trend module's text and value functions: the part of a multi-language text that belongs
// to a language, Russian text in the form fonts of character set 204 show, a value as text fit
// for an XML attribute, and a curve variable's value as a number.
//
// Contract:
// - A multi-language text is the English part, then parts that each begin with a bar: a bar and
//   a letter name their language between bars ("|de|" German, "|ru|" Russian); a bar and a digit
//   name it with three characters and no closing bar ("|001" en, "|033" fr, "|034" es, "|039"
//   it, "|049" de; any other three as they stand). Lengths count characters.
// - NextLanguagePart(rest, code, part) takes the next part off the front of rest and answers
//   whether its text is not empty; an empty rest, or one opening with a bar and shorter than
//   four characters, answers False and changes nothing.
// - SelectLanguageText(text, language): the parts whose code holds the language as a substring
//   (case counts), joined in text order, up to the first part with an empty text; none: those
//   whose code holds "en"; none again: the first part. For the language "ru" of a text holding
//   "ru|", the result is converted by ConvertCyrillicText. Never fails; "" for "".
// - ConvertCyrillicText, one UTF-16 code unit at a time: up to U+00FF the byte of that value;
//   a character of code page 1251 its byte there; any other is dropped; the bytes are then read
//   in the thread's ANSI code page. So "Тренд" becomes, under code page 1252, the text that a
//   font of character set 204 shows as "Тренд" (plat::displayText).
// - XmlEscape(value): 16- and 32-bit integers, singles, doubles and dates as their text without
//   escaping (reals in the locale's form, "" for a text with "#" as infinities and not-a-number
//   give; dates as yyyy-mm-dd, the time dropped); currency, decimal, text, byte and the other
//   scalar kinds by their standard text, escaped; Empty "", and "" for Null, an object without
//   a text, an array and whatever fails to convert. Escaped: below 32 a blank, " & ' / < = >
//   as &quot; &amp; &apos; &#47; &lt; &#61; &gt;, and every character from 128 up as the
//   reference to its Unicode code point ("ü" &#252;, "А" &#1040;, "€" &#8364;): the result is
//   ASCII whatever the locale, and reads back as the same text.
// - VariableValueAsDouble(variable): its value as a double; Null and a text that is no number
//   raise 13.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/variant.h"

namespace CRVHARTSDKTrend2 {

class CTrendVariable;

namespace Tools {

bool NextLanguagePart(std::string& rest, std::string& code, std::string& part);
std::string SelectLanguageText(std::string_view text, const plat::Variant& language);
std::string ConvertCyrillicText(std::string_view text);
std::string XmlEscape(const plat::Variant& value);
double VariableValueAsDouble(const CTrendVariable& variable);

}  // namespace Tools
}  // namespace CRVHARTSDKTrend2
