// The module host control library's face so far: the module host's own interface IModuleCtrl,
// which a page of a single module sizes its module through, and the identifiers of its type
// library CRVH__000DTMMODULECTRLLib. The host class itself comes with its library.
//
// Contract: result-code interface as the display-control contract's (interfaces/guifw/
// display_contract.h). GetSize raises each non-null argument to at least the stored size;
// SetSize stores the size and answers S_FALSE.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/unknown.h"

namespace CRVH__000DTMMODULECTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{06bbbb17-78a2-43f8-bc31-89e36cfe2a25}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMMODULECTRLLib";
inline constexpr std::string_view kModuleCtrlProgId = "CRVH__000Gui.ModuleCtrl";

struct IModuleCtrl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{edc905d2-f7e3-4d35-99f6-0f122cbb8403}",
                       "{e674ea0a-cb46-49dc-be80-98dd9e13e025}");
  virtual HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) = 0;
  virtual HRESULT SetSize(std::int32_t dx, std::int32_t dy) = 0;
  virtual HRESULT GetType(std::int32_t* eParType, std::int32_t* eVarType,
                          std::int32_t* eControlType) = 0;
  virtual HRESULT SetType(std::int32_t eParType, std::int32_t eVarType,
                          std::int32_t eControlType) = 0;
};

}  // namespace CRVH__000DTMMODULECTRLLib
