// The button display control's dialog template (resource 103): 188 x 13 dialog units of
// "MS Sans Serif" 8 with the label, the hidden state bitmap and the push button.
#pragma once

#include <cstdint>

#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/static_control.h"

namespace CRVH__000DtmButtonDisplayCtrl {

inline constexpr std::uint32_t kButtonDialog = 103;
inline constexpr int kLabelItem = 201, kButtonItem = 202, kStateItem = 204;

inline constexpr plat::DialogItem kButtonItems[] = {
    {plat::kStaticClass, kLabelItem, "-----------", plat::WS_VISIBLE, 0, 0, 3, 90, 11},
    {plat::kStaticClass, kStateItem, "", plat::SS_BITMAP, 0, 161, 0, 15, 13},
    {plat::kButtonClass, kButtonItem, ">>", plat::WS_VISIBLE | plat::WS_TABSTOP, 0, 90, 1, 60, 13},
};
inline constexpr plat::DialogTemplate kButtonTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                      plat::WS_EX_CONTROLPARENT,
                                                      0,
                                                      0,
                                                      188,
                                                      13,
                                                      {"MS Sans Serif", 8},
                                                      {},
                                                      kButtonItems};
static_assert(plat::dialogTemplateFits(kButtonTemplate));

plat::HINSTANCE ButtonLibraryInstance();

}  // namespace CRVH__000DtmButtonDisplayCtrl
