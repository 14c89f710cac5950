#include "guifw/base/range_part.h"

#include <algorithm>
#include <limits>
#include <string>
#include <type_traits>

#include "guifw/base/parameter_info.h"
#include "guifw/base/src/c_numbers.h"
#include "guifw/base/src/data_type_table.h"
#include "guifw/base/src/variant_change.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {

namespace lib = CRVH__000GUIXMLREADERLib;
using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;
using datatypes::RangeFamily;
using datatypes::TextCheck;
using plat::Variant;

namespace {

struct TypeBounds {
  RangeFamily family;
  double lower;
  double upper;
};

constexpr double kFloatBound = 3.4028234663853E+38;
constexpr double kDoubleBound = std::numeric_limits<double>::max();

// The bounds SetTypeBounds writes, by data type (the family None: nothing).
constexpr TypeBounds typeBounds(std::int32_t type) {
  switch (type) {
    case lib::TYPE_DD_FLOAT: return {RangeFamily::Floating, -kFloatBound, kFloatBound};
    case lib::TYPE_DD_INT8: return {RangeFamily::Signed, -128, 127};
    case lib::TYPE_DD_INT16: return {RangeFamily::Signed, -32768, 32767};
    case lib::TYPE_DD_INT24: return {RangeFamily::Signed, -8388608, 8388607};
    case lib::TYPE_DD_INT32: return {RangeFamily::Signed, -2147483648.0, 2147483647};
    case lib::TYPE_DD_UINT8: return {RangeFamily::Unsigned, 0, 255};
    case lib::TYPE_DD_UINT16:
    case lib::TYPE_DD_INDEX: return {RangeFamily::Unsigned, 0, 65535};
    case lib::TYPE_DD_UINT24: return {RangeFamily::Unsigned, 0, 16777215};
    case lib::TYPE_DD_UINT32:
    case lib::TYPE_DD_ULONG: return {RangeFamily::Unsigned, 0, 4294967295.0};
    default:
      if (datatypes::of(type).family == RangeFamily::Floating)
        return {RangeFamily::Floating, -kDoubleBound, kDoubleBound};
      return {RangeFamily::None, 0, 0};
  }
}

bool onlyBlanksAndTabs(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view skipBlanksAndTabs(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// An element of the list, false when it cannot be read.
bool rangeElement(const plat::SafeArray& a, std::int32_t i, Variant* out) {
  try {
    *out = a.get(i);
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}

// A limit: the default where it is empty, else its value as the type (0 when it does not
// convert).
template <class T>
T limit(const Variant& v, T fallback, plat::VarType vt) {
  if (v.isEmpty()) return fallback;
  Variant changed;
  if (ChangeVariantType(v, vt, &changed) != plat::S_OK) return T{};
  if constexpr (std::is_same_v<T, double>)
    return changed.toR8();
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return changed.toI4();
  else
    return changed.toUI4();
}

template <class T>
std::int32_t inRanges(const std::vector<RangePart::Range<T>>& ranges, T value) {
  if (ranges.empty()) return 1;
  for (const RangePart::Range<T>& r : ranges)
    if (r.lower <= value && value <= r.upper) return 1;
  return 0;
}

// What ScanLong and ScanULong share: the decimal reading, then the hexadecimal one.
template <class T, class Reader>
std::int32_t scanInteger(std::string_view text, T* value, Reader read) {
  const std::string_view rest = skipBlanksAndTabs(text);
  const bool zeroFirst = !rest.empty() && rest.front() == '0';
  cnumbers::Read<T> r = read(rest, 10);
  if (value) *value = r.value;
  if ((r.value != 0 || zeroFirst) && onlyBlanksAndTabs(rest.substr(r.end))) return 1;
  r = read(rest, 16);
  if (value) *value = r.value;
  if (r.value == 0 && !zeroFirst) return 0;
  return onlyBlanksAndTabs(rest.substr(r.end)) ? 1 : 0;
}

std::uint32_t characters(std::string_view text) {
  return static_cast<std::uint32_t>(std::min<std::size_t>(plat::Len(text), UINT32_MAX));
}

}  // namespace

void RangePart::SetTypeBounds(std::int32_t type) {
  const TypeBounds b = typeBounds(type);
  switch (b.family) {
    case RangeFamily::Floating:
      m_dLowerBound = b.lower;
      m_dUpperBound = b.upper;
      break;
    case RangeFamily::Signed:
      m_lLowerBound = static_cast<std::int32_t>(b.lower);
      m_lUpperBound = static_cast<std::int32_t>(b.upper);
      break;
    case RangeFamily::Unsigned:
      m_ulLowerBound = static_cast<std::uint32_t>(b.lower);
      m_ulUpperBound = static_cast<std::uint32_t>(b.upper);
      break;
    default: break;
  }
}

void RangePart::SetRange(const Variant& ranges) {
  m_bRangesSet = 1;
  if (ranges.vt() != (plat::VT_ARRAY | plat::VT_VARIANT)) return;
  const RangeFamily family = datatypes::of(info_.m_eVarType).family;
  switch (family) {
    case RangeFamily::Floating: m_doubleRanges.clear(); break;
    case RangeFamily::Signed: m_longRanges.clear(); break;
    case RangeFamily::Unsigned:
    case RangeFamily::TextLength: m_ulongRanges.clear(); break;
    case RangeFamily::None: break;
  }
  const plat::SafeArray& a = ranges.array();
  const auto n = static_cast<std::int64_t>(a.count(1));
  std::int64_t i = 0;
  while (i < n) {
    Variant lower, upper;
    if (!rangeElement(a, static_cast<std::int32_t>(i), &lower)) {
      i += 1;
      continue;
    }
    if (!rangeElement(a, static_cast<std::int32_t>(i + 1), &upper)) {
      i += 2;
      continue;
    }
    i += 2;
    if (lower.isEmpty() && upper.isEmpty()) continue;
    switch (family) {
      case RangeFamily::Floating:
        m_doubleRanges.push_back(
            {limit(lower, m_dLowerBound, plat::VT_R8), limit(upper, m_dUpperBound, plat::VT_R8)});
        break;
      case RangeFamily::Signed:
        m_longRanges.push_back(
            {limit(lower, m_lLowerBound, plat::VT_I4), limit(upper, m_lUpperBound, plat::VT_I4)});
        break;
      case RangeFamily::Unsigned:
        m_ulongRanges.push_back({limit(lower, m_ulLowerBound, plat::VT_UI4),
                                 limit(upper, m_ulUpperBound, plat::VT_UI4)});
        break;
      case RangeFamily::TextLength:
        m_ulongRanges.push_back(
            {limit(lower, m_ulLowerBound, plat::VT_UI4),
             limit(upper, static_cast<std::uint32_t>(m_nMaxTextLength), plat::VT_UI4)});
        break;
      case RangeFamily::None: break;
    }
  }
}

std::int32_t RangePart::IsInDoubleRanges(double value) const {
  return inRanges(m_doubleRanges, value);
}

std::int32_t RangePart::IsInLongRanges(std::int32_t value) const {
  return inRanges(m_longRanges, value);
}

std::int32_t RangePart::IsInULongRanges(std::uint32_t value) const {
  return inRanges(m_ulongRanges, value);
}

bool RangePart::CheckValue(std::string_view text, std::int32_t lengthLimit) const {
  const std::int32_t type = info_.m_eVarType;
  switch (datatypes::of(type).check) {
    case TextCheck::Always: return true;
    case TextCheck::Date: return CheckText(text);
    case TextCheck::LimitedText:
      return static_cast<std::int64_t>(plat::Len(text)) <= lengthLimit && CheckText(text);
    case TextCheck::Number: break;
  }
  switch (datatypes::of(type).family) {
    case RangeFamily::Floating: return checkFloating(text);
    case RangeFamily::Signed: return checkSigned(text);
    default: return checkUnsigned(text);
  }
}

bool RangePart::CheckShownValue(const plat::Variant& value, std::string_view text,
                                std::int32_t lengthLimit) const {
  const datatypes::DataType type = datatypes::of(info_.m_eVarType);
  if (type.check != TextCheck::Number || type.family != RangeFamily::Floating || !value.isNumeric())
    return CheckValue(text, lengthLimit);
  double held = 0.0;
  if (plat::ignoreErrors([&] { held = value.toR8(); }) != 0) return CheckValue(text, lengthLimit);
  return floatingInBounds(held);
}

bool RangePart::floatingInBounds(double value) const {
  if (!m_bRangesSet && !(m_dLowerBound <= value && value <= m_dUpperBound)) return false;
  return IsInDoubleRanges(value) == 1;
}

bool RangePart::checkFloating(std::string_view text) const {
  double value = 0.0;
  if (text == CKWDtmBase::ccInfinitePlusShort || text == CKWDtmBase::ccInfinitePlus) {
    value = std::numeric_limits<double>::infinity();
  } else if (text == CKWDtmBase::ccInfiniteMinusShort || text == CKWDtmBase::ccInfiniteMinus) {
    value = -std::numeric_limits<double>::infinity();
  } else {
    if (!info_.IsNumberSyntax(std::string(text))) return false;
    std::string normal(text);
    info_.localeTexts().NormalizeNumberText(normal);
    if (ScanDouble(normal, &value) != 1) return false;
  }
  return floatingInBounds(value);
}

bool RangePart::checkSigned(std::string_view text) const {
  if (text.empty()) return false;
  std::int32_t value = 0;
  if (ScanLong(text, &value) != 1) return false;
  if (value < m_lLowerBound || value > m_lUpperBound) return false;
  if (plat::Len(text) > 175) return false;
  return IsInLongRanges(value) == 1;
}

bool RangePart::checkUnsigned(std::string_view text) const {
  if (text.empty()) return false;
  std::uint32_t value = 0;
  const std::int32_t read = ScanULong(text, &value);
  if (value < m_ulLowerBound || value > m_ulUpperBound || plat::Len(text) > 11 || read != 1)
    return false;
  return IsInULongRanges(value) == 1;
}

bool RangePart::CheckText(std::string_view text) const {
  const std::int32_t type = info_.m_eVarType;
  if (type == lib::TYPE_DD_DATE) {
    std::int32_t day = 0, month = 0, year = 0;
    return ParseDate(text, &day, &month, &year);
  }
  if (IsInULongRanges(characters(text)) != 1) return false;
  return type != lib::TYPE_DD_VISIBLE_STR_PACKED || IsPackedText(text);
}

std::int32_t RangePart::ScanDouble(std::string_view text, double* value) {
  const std::string_view rest = skipBlanksAndTabs(text);
  const cnumbers::Read<double> r = cnumbers::readDouble(rest);
  if (value) *value = r.value;
  if (r.value == 0.0) {
    const bool zeroFirst =
        !rest.empty() && (rest[0] == '0' || ((rest[0] == '+' || rest[0] == '-') &&
                                             rest.size() > 1 && rest[1] == '0'));
    if (!zeroFirst) return 0;
  }
  return onlyBlanksAndTabs(rest.substr(r.end)) ? 1 : 0;
}

std::int32_t RangePart::ScanLong(std::string_view text, std::int32_t* value) {
  return scanInteger(text, value, cnumbers::readLong);
}

std::int32_t RangePart::ScanULong(std::string_view text, std::uint32_t* value) {
  return scanInteger(text, value, cnumbers::readULong);
}

bool RangePart::ParseDate(std::string_view text, std::int32_t* day, std::int32_t* month,
                          std::int32_t* year) {
  std::size_t first = std::string_view::npos, second = std::string_view::npos;
  char separator = 0;
  for (const char s : {'.', '/', '-'}) {
    first = text.find(s, 1);
    second = first == std::string_view::npos ? first : text.find(s, first + 1);
    if (second != std::string_view::npos) {
      separator = s;
      break;
    }
  }
  if (separator == 0) return false;
  const std::string_view parts[3] = {
      text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
  std::int32_t numbers[3] = {};
  for (int k = 0; k < 3; ++k) {
    if (!IsAllDigits(parts[k])) return false;
    numbers[k] = cnumbers::readLong(parts[k], 10).value;
  }
  const bool dayFirst = separator == '.';
  const std::int32_t d = dayFirst ? numbers[0] : numbers[1];
  const std::int32_t m = dayFirst ? numbers[1] : numbers[0];
  if (day) *day = d;
  if (month) *month = m;
  if (year) *year = numbers[2];
  return IsValidDate(d, m, numbers[2]);
}

bool RangePart::IsValidDate(std::int32_t day, std::int32_t month, std::int32_t year) {
  if (static_cast<std::uint32_t>(year) - 1900u > 255u) return false;
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr std::int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= (month == 2 && leap ? 29 : kDays[month - 1]);
}

bool RangePart::IsAllDigits(std::string_view text) {
  for (char c : text)
    if (!cnumbers::isDigit(c)) return false;
  return true;
}

bool RangePart::IsPackedText(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x5F) return false;
  return true;
}

}  // namespace GuiFrameworkBase
