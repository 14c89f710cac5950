// The enumeration display control library's face: the control's own interface
// (IEnumDisplayCtrl, its 7 members in slot order), the identifiers of its type library
// CRVH__000DTMENUMDISPLAYCTRLLib and the ProgID the control is created by. Other folders reach
// the library by this ProgID and this header only. The control fires no events.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/objects/unknown.h"

namespace CRVH__000DTMENUMDISPLAYCTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{fe0fd860-b36d-4046-a161-cadbab779b13}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMENUMDISPLAYCTRLLib";
inline constexpr plat::Iid kEnumDisplayCtrlEventsIid =
    plat::guid("{e79b446c-c812-4d4f-87ea-fc968666ce4d}");
inline constexpr std::string_view kEnumDisplayCtrlProgId = "CRVH__000Gui.EnumDisplayCtrl";

// The enumeration display control: an enumerated variable's choice, besides IBaseDisplayCtrl,
// IBaseAttributes, ISDKObserverCallback and ISDKAsyncStatus.
struct IEnumDisplayCtrl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{179995fb-ffc9-441d-a692-5ab1bca90d56}",
                       "{742919b7-bff7-4c99-9c3e-443a75e57166}");
  virtual HRESULT GetType(std::int32_t* eParType, std::int32_t* eVarType,
                          std::int32_t* eControlType) = 0;
  virtual HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) = 0;
  virtual HRESULT SetSize(std::int32_t dx, std::int32_t dy) = 0;
  virtual HRESULT SetType(std::int32_t eParType, std::int32_t eVarType,
                          std::int32_t eControlType) = 0;
  virtual HRESULT Disconnect() = 0;
  virtual HRESULT EnableObservers(std::int32_t iStatus) = 0;
  virtual HRESULT OnLanguageIDChange(plat::Unknown* pIUnkPresentation) = 0;
};

}  // namespace CRVH__000DTMENUMDISPLAYCTRLLib
