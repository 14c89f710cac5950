// The text a display control shows for a value of its parameter: by the data type's class, the
// description's format or the automatic notation, dates in the user's order, passwords masked.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "guifw/base/parameter_info.h"
#include "guifw/base/src/c_numbers.h"
#include "guifw/base/src/data_type_table.h"
#include "guifw/base/src/number_pattern.h"
#include "guifw/base/src/variant_change.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {

using datatypes::ValueClass;
using plat::S_OK;
using plat::Variant;

namespace {

// The automation's text of a value; the failure's result with an empty text when it has none.
HRESULT plainText(const Variant& value, std::string* text) {
  Variant changed;
  const HRESULT hr = ChangeVariantType(value, plat::VT_BSTR, &changed);
  if (hr == S_OK)
    *text = changed.str();
  else
    text->clear();
  return hr;
}

void trimEnd(std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && cnumbers::isCSpace(text[n - 1])) --n;
  text.resize(n);
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The date format applied as the C library's strftime applies it to a day, month and year
// (%d, %m, %Y, %y and %%, other characters as they stand); nothing when the format holds
// another conversion, the result passes 127 characters or the day or month lies outside what
// a calendar date can hold.
// Appends a number of 0 to 9999 with at least the given number of digits.
void appendDigits(std::string& out, int n, int digits) {
  char buffer[4];
  int used = 0;
  do {
    buffer[used++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0 && used < 4);
  while (used < digits) buffer[used++] = '0';
  while (used > 0) out.push_back(buffer[--used]);
}

std::string formatDate(std::string_view format, int day, int month, int year) {
  if (day < 1 || day > 31 || month < 1 || month > 12) return {};
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out.push_back(format[i]);
    } else if (++i < format.size()) {
      const char c = format[i];
      if (c == 'd' || c == 'm')
        appendDigits(out, c == 'd' ? day : month, 2);
      else if (c == 'Y')
        appendDigits(out, year, 1);
      else if (c == 'y')
        appendDigits(out, year % 100, 2);
      else if (c == '%')
        out.push_back('%');
      else
        return {};
    } else {
      return {};
    }
    if (out.size() > 127) return {};
  }
  return out;
}

// A HART date (day in bits 16 to 23, month in 8 to 15, year - 1900 in 0 to 7) in the user's
// order; false for a value that is no 32-bit number.
bool dateText(const Variant& value, std::string_view format, std::string* text) {
  std::uint32_t bits = 0;
  if (value.vt() == plat::VT_UI4) {
    bits = value.toUI4();
  } else {
    Variant number;
    if (ChangeVariantType(value, plat::VT_I4, &number) != S_OK) return false;
    bits = static_cast<std::uint32_t>(number.toI4());
  }
  const int day = static_cast<int>((bits >> 16) & 0xFF);
  const int month = static_cast<int>((bits >> 8) & 0xFF);
  const int year = static_cast<int>(bits & 0xFF) + 1900;
  *text = formatDate(format, day, month, year);
  if (text->empty()) {
    char fallback[32];
    std::snprintf(fallback, sizeof fallback, "%02d.%02d.%04d", day, month, year);
    *text = fallback;
  }
  return true;
}

// Whether the value is a number whose plain text holds no IEEE special form: only a real that
// is no finite number prints with a "#".
bool finiteNumber(const Variant& v) {
  if (plat::isWholeNumberType(v.vt())) return true;
  return (v.vt() == plat::VT_R4 || v.vt() == plat::VT_R8) && std::isfinite(v.toR8());
}

// The conversions of the automatic notation's fixed point with n decimals.
constexpr const char* kFixedPoint[] = {"%.0f",  "%.1f",  "%.2f",  "%.3f",  "%.4f",
                                       "%.5f",  "%.6f",  "%.7f",  "%.8f",  "%.9f",
                                       "%.10f", "%.11f", "%.12f", "%.13f", "%.14f"};

// The automatic notation: fixed point for exponents of -fraction + 1 to digits - 1, the
// fraction cut at digits - 1, seven significant digits else, with a two-digit exponent where
// the formatter gives three.
bool automaticText(double v, std::int32_t digits, std::int32_t fraction, std::string* text) {
  const double magnitude = v == 0 ? 0.0 : std::trunc(std::log10(std::fabs(v)));
  std::string conversion = "%.6E";
  bool cut = false;
  if (std::isfinite(magnitude) && -fraction < magnitude && magnitude < digits) {
    auto e = static_cast<std::int32_t>(magnitude);
    if (e == digits - 1) {
      conversion = "%1f";
      cut = true;
    } else {
      if (e < 1 && v != 0 && std::fabs(v) < 1) --e;
      const std::int64_t decimals = std::int64_t{digits} - e - 1;
      conversion = decimals >= 0 && decimals < std::ssize(kFixedPoint)
                       ? kFixedPoint[decimals]
                       : "%." + std::to_string(decimals) + "f";
    }
  }
  if (!FormatOneNumber(conversion, Variant(v), text)) return false;
  const std::size_t p = text->find('E');
  if (p != std::string::npos && p > 0 && p + 1 < text->size() &&
      ((*text)[p + 1] == '+' || (*text)[p + 1] == '-') && text->find('0', p) == p + 2) {
    text->erase(p + 2, 1);
  } else if (cut) {
    const std::size_t point = text->find('.');
    if (point != std::string::npos && point > 0) text->resize(point);
  }
  return true;
}

}  // namespace

bool CParameterInfo::automaticNotation() const {
  bool letter = false;
  for (char c : m_strFormat) {
    if (c == '%') continue;
    if (letter || (c != 'g' && c != 'G')) return false;
    letter = true;
  }
  return letter || m_strFormat.empty();
}

bool CParameterInfo::realText(double v, std::string* text) const {
  if (automaticNotation()) return automaticText(v, m_nFixedDigits, m_nFixedFractionExp, text);
  const Variant real(v);
  if (!FormatOneNumber("%" + m_strFormat, real, text)) return false;
  if (m_bConditionalFormat == 0 && m_strFormat == "f" && plat::Len(*text) > 16)
    FormatOneNumber("%E", real, text);
  return true;
}

void CParameterInfo::useDecimalSeparator(std::string& text) const {
  const std::string& separator = localeTexts().sUserDecimalSeparator;
  if (separator.empty() || separator == ".") return;
  std::size_t end = 0;
  plat::nextCodePoint(separator, &end);
  const std::string_view mark(separator.data(), end);
  for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at)) {
    text.replace(at, 1, mark);
    at += mark.size();
  }
}

HRESULT CParameterInfo::FormatValue(std::string* text, const Variant& value) {
  std::string out;
  const ValueClass kind = datatypes::of(m_eVarType).valueClass;
  Variant number = value;
  // An unsigned value delivered as a signed one is taken by its bits.
  if (kind == ValueClass::Unsigned && value.vt() == plat::VT_I4)
    number = Variant(static_cast<std::uint32_t>(value.toI4()));
  HRESULT hr = S_OK;
  if (kind == ValueClass::Text || kind == ValueClass::Password || kind == ValueClass::Date) {
    hr = plainText(number, &out);
    if (hr == S_OK && kind == ValueClass::Password) {
      out.assign(plat::Len(out), '*');
    } else if (hr == S_OK) {
      std::string date;
      if (kind == ValueClass::Date && dateText(number, localeTexts().sUserDateFormat, &date))
        out = std::move(date);
      else
        trimEnd(out);
    }
  } else {
    // The plain text is made where it is shown, or where it may hold an IEEE special form.
    const bool finite = finiteNumber(number);
    std::string replacement;
    if (!finite) hr = plainText(number, &out);
    if (hr == S_OK && !finite &&
        CRVH__000DtmBaseDisplayCtrl::CKWDtmBase::isNaN(out, &replacement)) {
      out = std::move(replacement);
    } else if (hr == S_OK) {
      hr = formatNumber(number, kind == ValueClass::Real, kind == ValueClass::Signed, finite, &out);
    }
  }
  if (text) *text = std::move(out);
  return hr;
}

// A number by the format: a real, or an integer whose format's letter asks for an exponent or
// fixed point, as a real; any other integer through the format. An integer under the bare
// automatic notation keeps its plain text: seven digits of a real would show 12 as "12.00000",
// lose the digits of a larger number and fail the range check of the control showing it. The
// plain text stands where nothing else is made (*text holds it already unless finite).
HRESULT CParameterInfo::formatNumber(const Variant& number, bool real, bool isSigned, bool finite,
                                     std::string* text) const {
  std::size_t last = m_strFormat.size();
  while (last > 1 && m_strFormat[last - 1] == ' ') --last;
  const char letter = last == 0 ? '\0' : upper(m_strFormat[last - 1]);
  const bool asReal = letter == 'E' || letter == 'F' || (letter == 'G' && !automaticNotation());
  if (real || asReal) {
    Variant changed;
    std::string formatted;
    if (ChangeVariantType(number, plat::VT_R8, &changed) == S_OK &&
        realText(changed.toR8(), &formatted))
      *text = std::move(formatted);
    else if (finite)
      plainText(number, text);
    useDecimalSeparator(*text);
    return S_OK;
  }
  Variant integer;
  const HRESULT hr = ChangeVariantType(number, isSigned ? plat::VT_I4 : plat::VT_UI4, &integer);
  std::string formatted;
  if (hr == S_OK && !automaticNotation()) {
    const std::string pattern = "%" + m_strFormat;
    if (FormatOneNumber(pattern, integer, &formatted)) {
      *text = upper(pattern.back()) == 'X' ? "0x" + formatted : std::move(formatted);
      return hr;
    }
  }
  if (finite) plainText(number, text);
  return hr;
}

void CParameterInfo::FormatFloat(const Variant& value, std::string& text) const {
  Variant real;
  std::string formatted;
  if (ChangeVariantType(value, plat::VT_R8, &real) == S_OK && realText(real.toR8(), &formatted))
    text = std::move(formatted);
  useDecimalSeparator(text);
}

}  // namespace GuiFrameworkBase
