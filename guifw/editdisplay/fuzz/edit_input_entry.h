// The fuzz entry's step, shared with the replay of its corpus: the edit control's check of a
// typed text over a decoded data type, maximum length, ranges and the IEEE flag. False when an
// accepted text's value lies outside the type's bounds or every range (the special IEEE values
// aside), or a text passes that is longer than the maximum.
//
// The bytes: the data type, the maximum length, the IEEE flag, the number of range pairs and
// each pair as two numbers of eight bytes, then the text (the rest, however long).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "guifw/base/parameter_info.h"
#include "guifw/base/range_part.h"
#include "guifw/editdisplay/src/input_check.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/text.h"

namespace edit_input_fuzz {

namespace guixml = CRVH__000GUIXMLREADERLib;

inline bool checkTypedText(std::string_view input) {
  static GuiFrameworkBase::LibraryShare share;
  std::size_t at = 0;
  const auto byte = [&] { return at < input.size() ? static_cast<std::uint8_t>(input[at++]) : 0; };
  const auto real = [&] {
    double v = 0;
    char raw[8] = {};
    for (char& c : raw) c = static_cast<char>(byte());
    std::memcpy(&v, raw, 8);
    return v;
  };
  constexpr guixml::VarType kTypes[] = {
      guixml::TYPE_DD_FLOAT,    guixml::TYPE_DD_DOUBLE,      guixml::TYPE_DD_INT8,
      guixml::TYPE_DD_INT16,    guixml::TYPE_DD_INT32,       guixml::TYPE_DD_UINT8,
      guixml::TYPE_DD_UINT16,   guixml::TYPE_DD_UINT32,      guixml::TYPE_DD_DATE,
      guixml::TYPE_DD_INDEX,    guixml::TYPE_DD_VISIBLE_STR, guixml::TYPE_DD_VISIBLE_STR_PACKED,
      guixml::TYPE_DD_PASSWORD, guixml::TYPE_DD_INT16_FP,    guixml::TYPE_UNKNOWN};
  GuiFrameworkBase::CParameterInfo info(share);
  info.m_eVarType = kTypes[byte() % std::size(kTypes)];
  const std::int32_t maxLength = byte();
  const bool ieee = byte() & 1;
  GuiFrameworkBase::RangePart ranges(info);
  ranges.SetTypeBounds(info.m_eVarType);
  const std::uint32_t pairs = byte() % 4;
  if (pairs) {
    plat::Variant list = plat::Variant::array(plat::VT_VARIANT, 0, pairs * 2);
    for (std::uint32_t i = 0; i < pairs * 2; ++i)
      list.arrayForWrite().put(static_cast<std::int32_t>(i), plat::Variant(real()));
    ranges.SetRange(list);
  }
  const std::string_view text = input.substr(std::min(at, input.size()));
  const CRVH__000DtmEditDisplayCtrl::CheckResult r =
      CRVH__000DtmEditDisplayCtrl::CheckInput(ranges, info, text, true, maxLength, ieee, {});
  if (r.outcome != CRVH__000DtmEditDisplayCtrl::CheckResult::kValid) return true;
  using Kind = CRVH__000DtmEditDisplayCtrl::WriteKind;
  switch (CRVH__000DtmEditDisplayCtrl::WriteKindOf(info.m_eVarType)) {
    case Kind::Double:
      if (!std::isfinite(r.pendingDouble)) return ieee;
      return ranges.m_dLowerBound <= r.pendingDouble && r.pendingDouble <= ranges.m_dUpperBound &&
             ranges.IsInDoubleRanges(r.pendingDouble) == 1;
    case Kind::Signed:
      if (info.m_eVarType == guixml::TYPE_DD_DATE) return true;
      return ranges.m_lLowerBound <= r.pendingLong && r.pendingLong <= ranges.m_lUpperBound &&
             ranges.IsInLongRanges(r.pendingLong) == 1;
    case Kind::Unsigned:
      return ranges.m_ulLowerBound <= r.pendingULong && r.pendingULong <= ranges.m_ulUpperBound &&
             ranges.IsInULongRanges(r.pendingULong) == 1;
    case Kind::Text:
      return info.m_eVarType == guixml::TYPE_UNKNOWN ||
             static_cast<std::int64_t>(plat::Len(text)) <= maxLength;
  }
  return true;
}

}  // namespace edit_input_fuzz
