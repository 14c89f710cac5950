// The type converter: names the display control a page item of a data type and a handling is
// shown with. The display dialog creates it by its ProgID and asks it once for each item.
//
// Contract:
// - Result-code interface (see interfaces/fdt/fdt.h): one member after the dispatch members.
// - GetControlProgID(VarType, HandlingType, out ProgID): S_OK and the ProgID of a display control
//   (one that answers IBaseDisplayCtrl), or an empty text for an item that gets no window. A
//   data type outside the VarType values (0 to 42) or a handling outside the HandlingType values
//   (0 to 3) answers E_INVALIDARG and writes nothing; a null out-pointer answers E_POINTER.
//   Whether the control named is installed is not the converter's business.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/objects/unknown.h"

namespace KWTypeConverter {

using plat::HRESULT;

inline constexpr std::string_view kTypeConverterProgId = "CRVH__000Gui.KWTypeConverter";

struct IKWTypeConverter : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{96E42BC5-50E3-4339-94D7-37F41118D6F2}",
                       "{CD5687F4-7797-4A3E-A32F-4AEE6A565B95}");
  virtual HRESULT GetControlProgID(std::int32_t VarType, std::int32_t HandlingType,
                                   std::string* ProgID) = 0;
};

}  // namespace KWTypeConverter
