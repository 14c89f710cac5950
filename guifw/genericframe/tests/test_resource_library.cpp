// A module's resource library of the display area's tests: one string, loaded by file name.
#include "platform/ui/resource_library.h"

namespace {

constexpr plat::StringEntry kStrings[] = {{1, "Display area test resources"}};
constexpr plat::StringTable kStringTable{kStrings};
constexpr plat::LanguageResource kResources[] = {plat::languageStrings(0x409, kStringTable)};

}  // namespace

PLAT_RESOURCE_TABLE(kResources)
