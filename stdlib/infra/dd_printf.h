// The DD text formatter: DD prompts with printf-like references, the language parts of
// multi-language texts, and the display text of a DD value by the kind of its type.
//
// Every function keeps no state and runs on the caller's thread; results depend on the
// arguments and the thread's plat::Locale (decimal separator, short date format). Texts are
// UTF-8. Errors are plat::ComError with the run-time numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/collection.h"
#include "platform/automation/variant.h"

namespace VXRHartTypes {
struct _CType;
struct _CVariable;
}  // namespace VXRHartTypes

namespace VXRHCRVH__000Vav::modDDPrintF {

// ---- prompts ----------------------------------------------------------------------------

// Expands the references of a DD prompt from the values in colData (may be null).
// A reference is "%", an optional group "[" [0][width][.precision][conversion] ... "]", then a
// target: "{name}" (blanks around the name dropped) or the run of ASCII letters and digits.
// The key is the target ("L" appends "LABEL"), looked up without regard to case.
// Conversions: d i u (integer), o x X (base 8/16), f (fixed), e E (exponent), g G (fixed or
// exponent); every other one gives the value's general text.
// A reference that cannot be rendered (no such key, empty key, no collection, a value that
// does not convert) gives nothing, and a "%" right behind it is copied as it is; so "%%"
// gives "%". A reference lacking its "]" or "}" is copied as text. A width or precision
// beyond the 32-bit range raises the overflow error (6).
std::string FormatDDString(std::string_view prompt, const plat::Collection* colData);

// The number-format pattern of a printf-style display format without its "%" ("6.2f" gives
// "##0.00", ".3f" "0.000", "05d" "00000", "8.3e" "###0.000E+00"); an empty pattern for the
// conversions other than f, i, d, e and E. A width or precision beyond the 32-bit range
// raises 6.
std::string DisplayFormatToPattern(std::string_view format);
// The same function under the name the utility class forwards to.
inline std::string CFormatToVBFormat(std::string_view format) {
  return DisplayFormatToPattern(format);
}

// ---- multi-language texts -----------------------------------------------------------------

// Takes the first language part off text: a leading part without a bar has the code "en";
// "|xx|" gives the code between the bars; "|" and three characters starting with a digit give
// a telephone country code ("001" en, "033" fr, "034" es, "039" it, "049" de, others kept as
// the three characters). A part runs to the next "|". Answers false, leaving everything
// unchanged, for an empty text and a text of fewer than four characters starting with "|";
// answers false for an empty part (the text is consumed up to the next bar all the same).
bool NextLanguagePart(std::string& text, std::string& code, std::string& part);

// The parts of text whose code contains langId (case-sensitive), joined in text order; else
// the parts whose code contains "en"; else the first part. Parts behind an empty part are not
// seen. A Russian part found for "ru" passes through ConvertCyrillicText. A Null langId
// matches no code.
std::string SelectLanguageText(std::string_view text, const plat::Variant& langId);
// The same for a language code given as text (never Null).
std::string SelectLanguageTextFor(std::string_view text, std::string_view language);
// What SelectLanguageTextFor answers, where that is one piece of the text as it stands: true
// with part viewing into text. False where the answer joins parts or converts them (for "ru"
// always): then ask SelectLanguageTextFor. Allocates nothing.
bool SelectLanguagePartFor(std::string_view text, std::string_view language,
                           std::string_view& part);

// A text that holds Windows-1251 bytes one per character (each character U+0000..U+00FF)
// turned into the Cyrillic characters they stand for. A text holding any character above
// U+00FF is already real Unicode and comes back unchanged, so converting twice is harmless.
std::string ConvertCyrillicText(std::string_view text);

// The text up to its first NUL with every run of control characters (U+0001..U+001F), and a
// control character behind a blank, turned into one blank. Consumes its argument: on return
// str holds what followed the first NUL, or nothing.
std::string FilterCtrlChars(std::string& str);

// ---- value display ------------------------------------------------------------------------

// The DD variable type kinds, as the type's Kind gives them.
enum class DisplayKind : std::int32_t {
  Float = 0,
  Double = 1,
  Int = 2,
  Unsigned = 3,
  Enumerator = 4,
  BitEnumerator = 5,
  Index = 6,
  Ascii = 7,
  PackedAscii = 8,
  Password = 9,
  BitString = 10,
  Date = 11,
  Time = 12,
  DateAndTime = 13,
  Duration = 14,
};

// What the display text of a value needs to know of the value's type.
class DisplayType {
 public:
  virtual ~DisplayType() = default;
  virtual std::int32_t Kind() const = 0;
  virtual plat::Variant ScalingFactor() const = 0;
  virtual std::string DisplayFormat() const = 0;
  // The description of the first enumerator (set order) whose value equals `value`; nullopt
  // when none does. Raises 91 when the type has no enumerator set.
  virtual std::optional<std::string> EnumeratorDescription(const plat::Variant& value) const = 0;
  // The masks of the bit enumerators in set order. Raises 91 when the type has no set.
  virtual std::vector<std::int32_t> BitEnumeratorMasks() const = 0;
  // The description of the first element of the index type's array whose value equals
  // `value`; nullopt when none does. Raises 91 when the type has no array.
  virtual std::optional<std::string> ElementDescription(const plat::Variant& value) const = 0;
};

// Whether a value equals the value of an enumerator or array element: compared as numbers
// (a text that is no number raises 13, Null 94).
bool ValueMatches(const plat::Variant& value, std::int32_t itemValue);

// A type given as plain values.
struct PlainDisplayType final : DisplayType {
  struct Item {
    std::int32_t value;
    std::string description;
  };
  std::int32_t kind = -1;
  plat::Variant scalingFactor = 1.0;
  std::string displayFormat;
  std::optional<std::vector<Item>> enumerators;       // nullopt: the type has no set
  std::optional<std::vector<std::int32_t>> bitMasks;  // nullopt: the type has no set
  std::optional<std::vector<Item>> elements;          // nullopt: the type has no array

  std::int32_t Kind() const override { return kind; }
  plat::Variant ScalingFactor() const override { return scalingFactor; }
  std::string DisplayFormat() const override { return displayFormat; }
  std::optional<std::string> EnumeratorDescription(const plat::Variant& value) const override;
  std::vector<std::int32_t> BitEnumeratorMasks() const override;
  std::optional<std::string> ElementDescription(const plat::Variant& value) const override;
};

// The display text of a DD value by its type's kind: numbers scaled and shown with the type's
// display format, enumerator and array element descriptions (multi-language, as stored), bit
// enumerators as "1"/"0" per enumerator, passwords as "*", HART dates (day, month, year - 1900
// in the low three bytes) in the locale's short date format. A date value of 0 shows as an
// empty text. A value that does not convert, an invalid date and a type lacking the set or
// array its kind needs raise.
std::string GetValueDisplayString(const plat::Variant& value, const DisplayType& typeInfo);

// The same for a DD type (91 when it is null).
std::string GetValueDisplayString(const plat::Variant& value, VXRHartTypes::_CType* typeInfo);
// The display text of a DD variable's Value by its TypeInfo (91 when it is null).
std::string GetVariableDisplayString(VXRHartTypes::_CVariable* variable);
// The same for a caller that has read the variable's Value already (value).
std::string GetVariableDisplayString(VXRHartTypes::_CVariable* variable,
                                     const plat::Variant& value);

}  // namespace VXRHCRVH__000Vav::modDDPrintF
