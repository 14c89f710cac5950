// What every display control library registers for its control class and persists of it: the
// keys that make a class an insertable control ("Control", "Insertable", "ToolboxBitmap32"
// naming the library's bitmap 101 by the library's path, "MiscStatus" "0" with "1" = "131473",
// "Version" "1.0"), removed with the class key; and the control's extent, persisted alone as
// "_cx" and "_cy" (32-bit unsigned, hundredths of a millimetre), read back into the window;
// the answer of a base read that may raise the description model's failure (Guarded: the
// failure's result code, E_FAIL for anything else raised); the creation of a callback object by
// its ProgID (the class table, then the registry: the
// result codes of a creation, REGDB_E_CLASSNOTREG for an unknown ProgID); and the width of a
// value text as a hidden "RichEdit20W" child of the dialog measures it in the font (the
// position after its last character; 0 for an empty text or when no such window can be made).
#pragma once

#include <string>

#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/errors/errors.h"
#include "platform/objects/guid.h"
#include "platform/objects/unknown.h"
#include "platform/registry/registry.h"
#include "platform/win/types.h"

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
template <class Read>
plat::HRESULT Guarded(Read&& read) {
  try {
    return read();
  } catch (const plat::ComError& e) {
    return e.hresult();
  } catch (const std::exception&) {
    return plat::E_FAIL;
  }
}
plat::HRESULT CreateByProgId(std::string_view progId, plat::ComPtr<plat::Unknown>& made);
std::int32_t MeasureValueText(plat::HWND dialog, std::uintptr_t font, std::string_view text);

}  // namespace GuiFrameworkBase
