// The button display control library's face: the button display control's own interface
// (IButtonDisplayCtrl, its 7 members in slot order), the identifiers of its type library
// CRVH__000DTMBUTTONDISPLAYCTRLLib and the ProgID the control is created by. Other folders
// reach the library by this ProgID and this header only.
//
// Contract: result-code interfaces as the display-control contract's (interfaces/guifw/
// display_contract.h). The control fires no events; the event interface is an identifier only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/objects/unknown.h"

namespace CRVH__000DTMBUTTONDISPLAYCTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{B92EC3E4-426C-4BF7-9687-2D272FF118BB}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMBUTTONDISPLAYCTRLLib";
inline constexpr plat::Iid kButtonDisplayCtrlEventsIid =
    plat::guid("{82C32031-DA77-4B22-9694-A2F5B47F6074}");
inline constexpr std::string_view kButtonDisplayCtrlProgId = "CRVH__000Gui.ButtonDisplayCtrl";

// The button display control: a method or module item of a page, besides IBaseDisplayCtrl and
// ISDKAsyncStatus.
struct IButtonDisplayCtrl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{CFFA22CD-58B8-40D2-9BE6-28FB7474048F}",
                       "{C2B6D64B-BD46-4A48-B40E-429D3E384EC9}");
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

}  // namespace CRVH__000DTMBUTTONDISPLAYCTRLLib
