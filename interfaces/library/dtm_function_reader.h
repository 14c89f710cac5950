// The library's reader of the DTM functions an installation adds to a device driver in the
// registry, as the GUI containers reach it: a private class of the standard-code library, in
// the class table of a process that has loaded the library, never in the registry.
//
// ReadDtmFunction finds the entry of the function under "Functions" of the driver's sub-key
// (SubKey, the data model's class name) and answers its label, its start object (the menu
// entry: "STARTOBJECT", and " [" "STARTCONTROL" "]" when a page control is named) and its
// online use; False, outputs untouched, when no entry matches or the key is missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

inline constexpr std::string_view kDtmFunctionReaderProgId = "VXRHCRVH__000Vav.DtmFunctionReader";

struct IDtmFunctionReader : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{CC748817-340E-4AAD-A747-06FA604C31A0}",
                       "{286916D0-6D79-4BD9-9A5A-9287B0941762}");
  virtual bool ReadDtmFunction(std::int32_t FunctionId, std::string_view SubKey, std::string& Label,
                               std::string& StartObject, bool& OnlineUse) = 0;
};

}  // namespace VXRHCRVH__000Vav
