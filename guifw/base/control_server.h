// What every display control library registers for its control class and persists of it: the
// keys that make a class an insertable control ("Control", "Insertable", "ToolboxBitmap32"
// naming the library's bitmap 101 by the library's path, "MiscStatus" "0" with "1" = "131473",
// "Version" "1.0"), removed with the class key; and the control's extent, persisted alone as
// "_cx" and "_cy" (32-bit unsigned, hundredths of a millimetre), read back into the window.
#pragma once

#include <string>

#include "platform/com/guid.h"
#include "platform/registry/registry.h"

namespace plat {
class ControlPropertyBag;
}  // namespace plat
namespace plat::ui {
class CompositeControl;
}  // namespace plat::ui

namespace GuiFrameworkBase {

void RegisterControlKeys(plat::RegistryStore& reg, const plat::Clsid& clsid,
                         const std::string& serverPath);
void ReadExtentProperties(plat::ui::CompositeControl& control, plat::ControlPropertyBag& bag);
void WriteExtentProperties(const plat::ui::CompositeControl& control,
                           plat::ControlPropertyBag& bag);

}  // namespace GuiFrameworkBase
