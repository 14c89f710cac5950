#include "guifw/base/control_server.h"

#include <optional>

#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_controls.h"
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

plat::HRESULT CreateByProgId(std::string_view progId, plat::ComPtr<plat::Unknown>& made) {
  made = nullptr;
  const std::optional<plat::Clsid> clsid = plat::clsidFromProgId(progId);
  if (!clsid) return plat::REGDB_E_CLASSNOTREG;
  const plat::HRESULT hr = plat::createInstance(*clsid, plat::Unknown::iid, made.putVoid());
  if (plat::failed(hr)) made = nullptr;
  return !plat::failed(hr) && !made ? plat::E_FAIL : hr;
}

std::int32_t MeasureValueText(plat::HWND dialog, std::uintptr_t font, std::string_view text) {
  if (text.empty()) return 0;
  const plat::HWND measure =
      plat::CreateWindowEx(0, plat::kRichEditClass, "", plat::WS_CHILD, 0, 0, 0, 0, dialog);
  if (!measure) return 0;
  plat::SetWindowText(measure, text);
  plat::SendMessage(measure, plat::WM_SETFONT, static_cast<plat::WPARAM>(font), plat::TRUE);
  plat::SendMessage(measure, plat::EM_SETTARGETDEVICE, 0, 1);  // one line, as long as it is
  plat::POINT end;
  plat::SendMessage(measure, plat::EM_POSFROMCHAR, reinterpret_cast<plat::WPARAM>(&end),
                    static_cast<plat::LPARAM>(plat::characterCount(text)));
  plat::DestroyWindow(measure);
  return end.x;
}

}  // namespace GuiFrameworkBase
