// The edit display control's dialog template (resource 103): 226 x 35 dialog units of
// "MS Sans Serif" 8 with the label, the edit field, the read-only display, the state icon and
// the unit.
#pragma once

#include <cstdint>

#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/static_control.h"

namespace CRVH__000DtmEditDisplayCtrl {

inline constexpr std::uint32_t kEditDialog = 103;
inline constexpr int kLabelItem = 201, kUnitItem = 202, kEditItem = 203, kIconItem = 204,
                     kReadOnlyItem = 207;
inline constexpr plat::DWORD kExTransparent = 0x00000020;

inline constexpr plat::DialogItem kEditItems[] = {
    {plat::kStaticClass, kLabelItem, "-----------", plat::WS_VISIBLE, 0, 4, 3, 42, 11},
    {plat::kEditClass, kEditItem, "", plat::WS_VISIBLE | plat::WS_BORDER | plat::ES_AUTOHSCROLL, 0,
     94, 1, 60, 13},
    {plat::kStaticClass, kReadOnlyItem, "---------------------------------",
     plat::WS_DISABLED | plat::SS_CENTERIMAGE | plat::SS_LEFTNOWORDWRAP, plat::WS_EX_CLIENTEDGE, 94,
     1, 60, 13},
    {plat::kStaticClass, kIconItem, "", plat::WS_VISIBLE | plat::SS_BITMAP, kExTransparent, 163, 2,
     13, 11},
    {plat::kStaticClass, kUnitItem, "", plat::WS_VISIBLE, 0, 179, 3, 37, 11},
};
inline constexpr plat::DialogTemplate kEditTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                    plat::WS_EX_CONTROLPARENT,
                                                    0,
                                                    0,
                                                    226,
                                                    35,
                                                    {"MS Sans Serif", 8},
                                                    {},
                                                    kEditItems};
static_assert(plat::dialogTemplateFits(kEditTemplate));

plat::HINSTANCE EditLibraryInstance();

}  // namespace CRVH__000DtmEditDisplayCtrl
