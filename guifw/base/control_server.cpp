#include "guifw/base/control_server.h"

#include "platform/ui/composite_control.h"
#include "platform/ui/control_properties.h"

namespace GuiFrameworkBase {

namespace {

constexpr std::int32_t kHimetricPerInch = 2540, kPixelsPerInch = 96;

std::int32_t himetric(std::int32_t pixels) {
  return plat::MulDiv(pixels, kHimetricPerInch, kPixelsPerInch);
}
std::int32_t pixels(std::int32_t himetric) {
  return plat::MulDiv(himetric, kPixelsPerInch, kHimetricPerInch);
}

}  // namespace

void RegisterControlKeys(plat::RegistryStore& reg, const plat::Clsid& clsid,
                         const std::string& serverPath) {
  const std::string key = "HKEY_CLASSES_ROOT\\CLSID\\" + clsid.toString();
  reg.createKey(key + "\\Control");
  reg.createKey(key + "\\Insertable");
  reg.createKey(key + "\\ToolboxBitmap32").setString("", serverPath + ", 101");
  reg.createKey(key + "\\MiscStatus").setString("", "0");
  reg.createKey(key + "\\MiscStatus\\1").setString("", "131473");
  reg.createKey(key + "\\Version").setString("", "1.0");
}

void ReadExtentProperties(plat::ui::CompositeControl& control, plat::ControlPropertyBag& bag) {
  const plat::SIZE own = control.templateSizePixels();
  control.setExtent(plat::SIZE{pixels(bag.readLong("_cx", himetric(own.cx))),
                               pixels(bag.readLong("_cy", himetric(own.cy)))});
}

void WriteExtentProperties(const plat::ui::CompositeControl& control,
                           plat::ControlPropertyBag& bag) {
  bag.WriteProperty("_cx",
                    plat::Variant(static_cast<std::uint32_t>(himetric(control.extent().cx))));
  bag.WriteProperty("_cy",
                    plat::Variant(static_cast<std::uint32_t>(himetric(control.extent().cy))));
}

}  // namespace GuiFrameworkBase
