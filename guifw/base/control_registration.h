// The registration of a control class of a framework control library: its description on the
// class and its ProgIDs, the "Programmable", "Control" and "Insertable" keys, the miscellaneous
// status "131473", the toolbox picture (the library's path and the bitmap's number) and
// version "1.0".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/server.h"

namespace GuiFrameworkBase {

void registerControlClass(plat::RegistryStore& reg, const plat::ClassEntry& entry,
                          std::string_view description, const std::string& serverPath,
                          std::uint32_t toolboxBitmap);

}  // namespace GuiFrameworkBase
