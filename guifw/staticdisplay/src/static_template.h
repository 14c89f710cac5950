// The static display control's dialog template (resource 103) and the library's instance that
// holds it: 226 x 35 dialog units of "MS Sans Serif" 8, every item a static.
#pragma once

#include <cstdint>

#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"

namespace CRVH__000DtmStaticDisplayCtrl {

inline constexpr std::uint32_t kStaticDialog = 103;
inline constexpr int kLabelItem = 201, kValueItem = 202, kIconItem = 203, kUnitItem = 204,
                     kFlatValueItem = 206;
// The style bit the two value items trade when the flat one takes over.
inline constexpr plat::DWORD kValueMarkStyle = 0x00020000;
inline constexpr plat::DWORD kExTransparent = 0x00000020;

inline constexpr plat::DialogItem kStaticItems[] = {
    {plat::kStaticClass, kLabelItem, "-----------", plat::WS_VISIBLE, 0, 4, 3, 42, 11},
    {plat::kStaticClass, kValueItem, "---------------------------------",
     plat::WS_VISIBLE | plat::SS_CENTERIMAGE | plat::SS_LEFTNOWORDWRAP, plat::WS_EX_CLIENTEDGE, 94,
     1, 21, 13},
    {plat::kStaticClass, kUnitItem, "", plat::WS_VISIBLE, 0, 179, 3, 37, 11},
    {plat::kStaticClass, kFlatValueItem, "-----------", plat::WS_DISABLED, 0, 136, 3, 25, 10},
    {plat::kStaticClass, kIconItem, "", plat::WS_VISIBLE | plat::SS_BITMAP, kExTransparent, 163, 2,
     13, 11},
};
inline constexpr plat::DialogTemplate kStaticTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                      plat::WS_EX_CONTROLPARENT,
                                                      0,
                                                      0,
                                                      226,
                                                      35,
                                                      {"MS Sans Serif", 8},
                                                      {},
                                                      kStaticItems};
static_assert(plat::dialogTemplateFits(kStaticTemplate));

// The instance whose resources hold the template (registered when first asked for).
plat::HINSTANCE StaticLibraryInstance();

}  // namespace CRVH__000DtmStaticDisplayCtrl
