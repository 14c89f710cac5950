// The model's menus that differ from the Plover 2x R2's: the same labels, items, qualifiers,
// conditions and order, less the items this revision lacks (AutoSwitching) and the two password
// entries its upload and offline basic configuration do without.
#include <string_view>

#include "drivers/plover2x/plover1_content.h"

namespace Plover2x {

namespace {

constexpr std::string_view kAutoSwitching[] = {"AutoSwitching"};
constexpr std::string_view kUploadLacks[] = {"entered_password", "AutoSwitching"};
constexpr std::string_view kOfflineBasicLacks[] = {"local_entered_password"};

constexpr MenuWithout kMenus[] = {
    {"AdvancedConfigMenu", kAutoSwitching},
    {"ReviewMenu", kAutoSwitching},
    {"upload_variables", kUploadLacks},
    {"menu_SaveToFile_offline", kAutoSwitching},
    {"menu_SaveToFile_online", kAutoSwitching},
    {"BasicConfigMenu_offline", kOfflineBasicLacks},
    {"AdvancedConfigMenu_offline", kAutoSwitching},
};

}  // namespace

const std::span<const MenuWithout> kMenusWithout = kMenus;

}  // namespace Plover2x
