// The display dialog's template (resource 102): an empty pane of "MS Sans Serif" 8 that the
// hosted controls are made in, 312 x 180 dialog units until its host sizes it.
#pragma once

#include <cstdint>

#include "platform/ui/dialog_template.h"

namespace CRVH__000DtmDisplayDlgCtrl {

inline constexpr std::uint32_t kDisplayDialog = 102;
inline constexpr plat::DialogTemplate kDisplayTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                       plat::WS_EX_CONTROLPARENT,
                                                       0,
                                                       0,
                                                       312,
                                                       180,
                                                       {"MS Sans Serif", 8},
                                                       {},
                                                       {}};
static_assert(plat::dialogTemplateFits(kDisplayTemplate));

}  // namespace CRVH__000DtmDisplayDlgCtrl
