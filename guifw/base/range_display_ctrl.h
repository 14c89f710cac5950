// The base of the display controls whose value must lie within ranges (the static and the
// edit display control): the base display control with the item's parameter information and
// the range part over it (the ranges the SDK manager delivers, the type bounds, the value
// check), the maximum text length and the two flags the controls keep while they show the
// out-of-range state. The parameter information goes first, then the range part's unsigned,
// signed and floating ranges, then the base.
#pragma once

#include <cstdint>
#include <string_view>

#include "guifw/base/base_display_ctrl.h"
#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/range_part.h"

namespace GuiFrameworkBase {

class CRangeDisplayCtrl : public CBaseDisplayCtrl {
 public:
  CRangeDisplayCtrl(LibraryShare& share, plat::ui::CompositeControl& control);
  ~CRangeDisplayCtrl() override;

  void SetTypeBounds(std::int32_t type) { m_range.SetTypeBounds(type); }
  // A control's SetRange of IBaseRange hands its VARIANT here first.
  void SetRange(const plat::Variant& ranges) { m_range.SetRange(ranges); }
  std::int32_t IsInDoubleRanges(double value) const { return m_range.IsInDoubleRanges(value); }
  std::int32_t IsInLongRanges(std::int32_t value) const { return m_range.IsInLongRanges(value); }
  std::int32_t IsInULongRanges(std::uint32_t value) const { return m_range.IsInULongRanges(value); }
  bool CheckValue(std::string_view text, std::int32_t lengthLimit) const {
    return m_range.CheckValue(text, lengthLimit);
  }
  bool CheckShownValue(const plat::Variant& value, std::string_view text,
                       std::int32_t lengthLimit) const {
    return m_range.CheckShownValue(value, text, lengthLimit);
  }

  // Made before the range part, which reads it through a reference to its base.
  CEnumParameterInfo m_info;
  // The ranges, the type bounds, the maximum text length (8192) and the flags
  // m_bOutOfRangeShown and m_bRangesSet.
  RangePart m_range;
};

}  // namespace GuiFrameworkBase
