// The menu control library's resources: the menu bar's dialog template 103 (464 x 30 dialog
// units, no items, naming menu 204), the popup-menu class's template 112 (400 x 34), the menu
// 204 with its "Help" popup, and the library's instance that holds them.
#pragma once

#include <cstdint>

#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"

namespace CRVH__000DtmMenuCtrl {

inline constexpr std::uint32_t kMenuBarDialog = 103;
inline constexpr std::uint32_t kTKMenuDialog = 112;
inline constexpr std::uint32_t kMenuBarMenu = 204;
inline constexpr std::uint32_t kHelpContentsCommand = 32773;

inline constexpr plat::DialogTemplate kMenuBarTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                       plat::WS_EX_CONTROLPARENT,
                                                       0,
                                                       0,
                                                       464,
                                                       30,
                                                       {"MS Sans Serif", 8},
                                                       {},
                                                       {},
                                                       kMenuBarMenu};
inline constexpr plat::DialogTemplate kTKMenuTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                      plat::WS_EX_CONTROLPARENT,
                                                      0,
                                                      0,
                                                      400,
                                                      34,
                                                      {"MS Sans Serif", 8},
                                                      {},
                                                      {}};
static_assert(plat::dialogTemplateFits(kMenuBarTemplate) &&
              plat::dialogTemplateFits(kTKMenuTemplate));

inline constexpr plat::MenuTemplateItem kHelpItems[] = {{"Contents", kHelpContentsCommand}};
inline constexpr plat::MenuTemplateItem kMenuBarMenuItems[] = {
    {"Help", 0, plat::MF_POPUP, kHelpItems}};
inline constexpr plat::MenuTemplate kMenuBarMenuTemplate{kMenuBarMenuItems};

// The instance whose resources hold the templates (registered when first asked for).
plat::HINSTANCE MenuLibraryInstance();

}  // namespace CRVH__000DtmMenuCtrl
