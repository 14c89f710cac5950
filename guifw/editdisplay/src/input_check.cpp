#include "guifw/editdisplay/src/input_check.h"

#include <charconv>
#include <limits>

#include "guifw/base/parameter_info.h"
#include "guifw/base/range_part.h"
#include "guifw/basedisplay/ckw_dtm_base.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/text.h"

namespace CRVH__000DtmEditDisplayCtrl {

namespace guixml = CRVH__000GUIXMLREADERLib;
using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;
using GuiFrameworkBase::RangePart;

namespace {

bool isFloating(std::int32_t t) {
  return t == guixml::TYPE_DD_FLOAT || t == guixml::TYPE_DD_DOUBLE ||
         (t >= guixml::TYPE_DD_INT8_FP && t <= guixml::TYPE_DD_UINT32_FP);
}
bool isSigned(std::int32_t t) { return t >= guixml::TYPE_DD_INT8 && t <= guixml::TYPE_DD_INT32; }
bool isUnsigned(std::int32_t t) {
  return (t >= guixml::TYPE_DD_UINT8 && t <= guixml::TYPE_DD_UINT32) ||
         t == guixml::TYPE_DD_ULONG || t == guixml::TYPE_DD_INDEX;
}
bool isText(std::int32_t t) {
  return t == guixml::TYPE_DD_VISIBLE_STR || t == guixml::TYPE_DD_PASSWORD ||
         t == guixml::TYPE_DD_VISIBLE_STR_PACKED;
}

CheckResult outcome(CheckResult::Outcome o, std::string message = {}) {
  CheckResult r;
  r.outcome = o;
  r.message = std::move(message);
  return r;
}

CheckResult checkFloating(const RangePart& ranges, const GuiFrameworkBase::CParameterInfo& info,
                          std::string_view text, bool acceptIeee) {
  CheckResult r;
  if (acceptIeee) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (text == CKWDtmBase::ccInfinitePlusShort || text == CKWDtmBase::ccInfinitePlus) {
      r.outcome = CheckResult::kValid, r.pendingDouble = inf;
      return r;
    }
    if (text == CKWDtmBase::ccInfiniteMinusShort || text == CKWDtmBase::ccInfiniteMinus) {
      r.outcome = CheckResult::kValid, r.pendingDouble = -inf;
      return r;
    }
    if (text == CKWDtmBase::ccNaN) {
      r.outcome = CheckResult::kValid;
      r.pendingDouble = static_cast<double>(std::numeric_limits<float>::quiet_NaN());
      return r;
    }
  }
  if (text.empty() || text.find_first_of(" \t") != std::string_view::npos ||
      !info.IsNumberSyntax(std::string(text)))
    return outcome(CheckResult::kRejected);
  std::string normal(text);
  info.localeTexts().NormalizeNumberText(normal);
  double value = 0.0;
  if (RangePart::ScanDouble(normal, &value) != 1) return outcome(CheckResult::kRejected);
  if (value == 0.0 && !(text.starts_with("0") || text.starts_with("+0") || text.starts_with("-0")))
    return outcome(CheckResult::kRejected);
  if (!(ranges.m_dLowerBound <= value && value <= ranges.m_dUpperBound) ||
      ranges.IsInDoubleRanges(value) != 1)
    return outcome(CheckResult::kOutOfRange);
  r.outcome = CheckResult::kValid;
  r.pendingDouble = value;
  return r;
}

}  // namespace

bool ReadItemInteger(std::string_view text, bool isSignedValue, std::uint32_t* value) {
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string_view::npos) return false;
  const bool negative = text[at] == '-';
  if (negative && !isSignedValue) return false;
  if (negative) ++at;
  if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
  std::uint64_t read = 0;
  const char* end = text.data() + text.size();
  const auto [stop, fault] = std::from_chars(text.data() + at, end, read);
  if (fault != std::errc() || stop != end) return false;
  const std::uint64_t limit =
      isSignedValue ? (negative ? 0x80000000ull : 0x7FFFFFFFull) : 0xFFFFFFFFull;
  if (read > limit) return false;
  *value = negative ? static_cast<std::uint32_t>(0 - read) : static_cast<std::uint32_t>(read);
  return true;
}

WriteKind WriteKindOf(std::int32_t type) {
  if (isFloating(type)) return WriteKind::Double;
  if (isSigned(type) || type == guixml::TYPE_DD_DATE) return WriteKind::Signed;
  if (isUnsigned(type)) return WriteKind::Unsigned;
  return WriteKind::Text;
}

CheckResult CheckInput(const RangePart& ranges, const GuiFrameworkBase::CParameterInfo& info,
                       std::string_view text, bool readable, std::int32_t maxCharacters,
                       bool acceptIeeeTexts, const CheckTexts& texts) {
  const std::int32_t type = info.m_eVarType;
  const auto length = static_cast<std::int64_t>(plat::Len(text));
  if (isFloating(type)) return checkFloating(ranges, info, text, acceptIeeeTexts);
  if (isSigned(type) || isUnsigned(type)) {
    if (text.empty()) return outcome(CheckResult::kRejected);
    const bool sign = isSigned(type);
    std::uint32_t bits = 0;
    if (!ReadItemInteger(text, sign, &bits) || length > (sign ? 175 : 11))
      return outcome(CheckResult::kOutOfRange);
    CheckResult r;
    if (sign) {
      const auto value = static_cast<std::int32_t>(bits);
      if (value < ranges.m_lLowerBound || value > ranges.m_lUpperBound ||
          ranges.IsInLongRanges(value) != 1)
        return outcome(CheckResult::kOutOfRange);
      r.pendingLong = value;
    } else {
      if (bits < ranges.m_ulLowerBound || bits > ranges.m_ulUpperBound ||
          ranges.IsInULongRanges(bits) != 1)
        return outcome(CheckResult::kOutOfRange);
      r.pendingULong = bits;
    }
    r.outcome = CheckResult::kValid;
    return r;
  }
  if (type == guixml::TYPE_DD_DATE) {
    if (!readable) return outcome(CheckResult::kRejected);
    std::int32_t day = 0, month = 0, year = 0;
    if (!RangePart::ParseDate(text, &day, &month, &year))
      return outcome(CheckResult::kMessage, texts.outOfRange + "\r\n\r\n" + texts.dateFormat);
    CheckResult r;
    r.outcome = CheckResult::kValid;
    r.pendingLong = day * 65536 + month * 256 + (year - 1900);
    return r;
  }
  if (isText(type)) {
    if (!readable) return outcome(CheckResult::kRejected);
    if (length > maxCharacters) return outcome(CheckResult::kOutOfRange);
    const bool packed = type == guixml::TYPE_DD_VISIBLE_STR_PACKED;
    const std::string message = texts.invalidCharacter + "\r\n" +
                                (packed ? texts.charactersAllowed : texts.ascii8BitAllowed);
    if (ranges.IsInULongRanges(static_cast<std::uint32_t>(length)) != 1)
      return outcome(CheckResult::kMessage, message);
    const char32_t highest = packed ? 95 : 255;
    for (std::size_t at = 0; at < text.size();) {
      const char32_t c = plat::nextCodePoint(text, &at);
      if (c < 32 || c > highest) return outcome(CheckResult::kMessage, message);
    }
    CheckResult r;
    r.outcome = CheckResult::kValid;
    return r;
  }
  CheckResult r;
  r.outcome = CheckResult::kValid;
  return r;
}

}  // namespace CRVH__000DtmEditDisplayCtrl
