#include "guifw/base/control_registration.h"

#include "platform/registry/registry.h"

namespace GuiFrameworkBase {

void registerControlClass(plat::RegistryStore& reg, const plat::ClassEntry& entry,
                          std::string_view description, const std::string& serverPath,
                          std::uint32_t toolboxBitmap) {
  plat::registerClassDescription(reg, entry, description);
  plat::RegKey& c = reg.createKey("HKEY_CLASSES_ROOT\\CLSID\\" + entry.clsid.toString());
  c.createSubKey("Control");
  c.createSubKey("Insertable");
  c.createSubKey("MiscStatus").setString("", "0");
  c.createSubKey("MiscStatus").createSubKey("1").setString("", "131473");
  c.createSubKey("ToolboxBitmap32")
      .setString("", serverPath + ", " + std::to_string(toolboxBitmap));
  c.createSubKey("Version").setString("", "1.0");
}

}  // namespace GuiFrameworkBase
