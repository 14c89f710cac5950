#include "guifw/base/row_layout.h"

#include <algorithm>

#include "guifw/basedisplay/ckw_dtm_base.h"

namespace GuiFrameworkBase {

using CRVH__000DtmBaseDisplayCtrl::CKWDtmBase;

RowLayout CalculateRowLayout(std::int32_t labelWidth, std::int32_t controlWidth,
                             std::int32_t unitWidth) {
  // Summed wide, so that no width a host passes can overflow; the row saturates instead.
  const auto clamp = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  const std::int64_t control = std::int64_t{labelWidth} + CKWDtmBase::GetDefDistanceLabelControl();
  const std::int64_t unit = control +
                            std::min<std::int64_t>(controlWidth, CKWDtmBase::ciMaxControlLength) +
                            CKWDtmBase::GetDefDistanceControlIcon() + CKWDtmBase::GetDefIcondx() +
                            CKWDtmBase::GetDefDistanceIconUnit();
  return {clamp(control), clamp(unit), clamp(unit + unitWidth)};
}

}  // namespace GuiFrameworkBase
