// The enumeration display control's dialog template (resource 103): 226 x 48 dialog units of
// "MS Sans Serif" 8 with the label, the drop-down list, the list, the read-only display, the
// state icon, the unit and two items the control does not use.
#pragma once

#include <cstdint>

#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/static_control.h"

namespace CRVH__000DtmEnumDisplayCtrl {

inline constexpr std::uint32_t kEnumDialog = 103;
inline constexpr int kLabelItem = 201, kUnitItem = 202, kComboItem = 203, kIconItem = 204,
                     kListItem = 205, kUnusedStaticItem = 206, kReadOnlyItem = 207,
                     kUnusedRadioItem = 209;
inline constexpr plat::DWORD kComboAutoHScroll = 0x40, kButtonNotify = 0x4000;

inline constexpr plat::DialogItem kEnumItems[] = {
    {plat::kStaticClass, kLabelItem, "Static Label", plat::WS_VISIBLE, 0, 4, 3, 42, 11},
    {plat::kComboBoxClass, kComboItem, "",
     plat::CBS_DROPDOWNLIST | plat::WS_VSCROLL | plat::WS_TABSTOP | kComboAutoHScroll, 0, 94, 1, 60,
     80},
    {plat::kListBoxClass, kListItem, "",
     plat::WS_BORDER | plat::WS_VSCROLL | plat::LBS_NOTIFY | plat::LBS_NOINTEGRALHEIGHT, 0, 94, 1,
     60, 30},
    {plat::kStaticClass, kReadOnlyItem, "---------------------------------",
     plat::WS_DISABLED | plat::SS_CENTERIMAGE | plat::SS_LEFTNOWORDWRAP, plat::WS_EX_CLIENTEDGE, 94,
     1, 60, 13},
    {plat::kStaticClass, kIconItem, "", plat::WS_VISIBLE | plat::SS_BITMAP, 0, 163, 2, 13, 11},
    {plat::kStaticClass, kUnitItem, "", plat::WS_VISIBLE, 0, 179, 3, 37, 11},
    {plat::kButtonClass, kUnusedRadioItem, "Radio1", plat::BS_AUTORADIOBUTTON, 0, 4, 30, 40, 10},
    {plat::kStaticClass, kUnusedStaticItem, "", plat::WS_VISIBLE, 0, 50, 30, 10, 8},
};
inline constexpr plat::DialogTemplate kEnumTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                    plat::WS_EX_CONTROLPARENT,
                                                    0,
                                                    0,
                                                    226,
                                                    48,
                                                    {"MS Sans Serif", 8},
                                                    {},
                                                    kEnumItems};
static_assert(plat::dialogTemplateFits(kEnumTemplate));

plat::HINSTANCE EnumLibraryInstance();

}  // namespace CRVH__000DtmEnumDisplayCtrl
