#include "guifw/base/range_display_ctrl.h"

namespace GuiFrameworkBase {

// The range part reads the data type of the parameter information, made after it; it holds
// only the reference until then.
CRangeDisplayCtrl::CRangeDisplayCtrl(LibraryShare& share, plat::ui::CompositeControl& control)
    : CBaseDisplayCtrl(share, control), m_range(m_info), m_info(share) {}

CRangeDisplayCtrl::~CRangeDisplayCtrl() = default;

}  // namespace GuiFrameworkBase
