#include "guifw/base/range_display_ctrl.h"

namespace GuiFrameworkBase {

// The range part reads the data type of the parameter information, which is made first: the
// reference to its base may only be taken once it is built.
CRangeDisplayCtrl::CRangeDisplayCtrl(LibraryShare& share, plat::ui::CompositeControl& control)
    : CBaseDisplayCtrl(share, control), m_info(share), m_range(m_info) {}

CRangeDisplayCtrl::~CRangeDisplayCtrl() = default;

}  // namespace GuiFrameworkBase
