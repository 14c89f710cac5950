// The edit display control library's face: the edit display control's own interface
// (IEditDisplayCtrl, its 8 members in slot order), the identifiers of its type library
// CRVH__000DTMEDITDISPLAYCTRLLib, the ProgID the control is created by, and the AtlEdit
// declaration the type library carries (never registered, never created). Other folders reach
// the library by this ProgID and this header only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/objects/unknown.h"

namespace CRVH__000DTMEDITDISPLAYCTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{55710041-be13-45ad-872e-d2433426b1dd}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMEDITDISPLAYCTRLLib";
inline constexpr plat::Iid kEditDisplayCtrlEventsIid =
    plat::guid("{9d9a34a9-0bb9-4b7d-a402-fa7288747bad}");
inline constexpr std::string_view kEditDisplayCtrlProgId = "CRVH__000Gui.EditDisplayCtrl";

// The edit display control: a writable variable's row, besides IBaseDisplayCtrl, IBaseRange,
// ISDKObserverCallback and ISDKAsyncStatus.
struct IEditDisplayCtrl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{7db7a1f0-2409-418e-a5f5-c062e2d6f7f8}",
                       "{b779f4ff-6e2c-4344-a60f-9386c0711675}");
  virtual HRESULT GetType(std::int32_t* eParType, std::int32_t* eVarType,
                          std::int32_t* eControlType) = 0;
  virtual HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) = 0;
  virtual HRESULT SetSize(std::int32_t dx, std::int32_t dy) = 0;
  virtual HRESULT SetType(std::int32_t eParType, std::int32_t eVarType,
                          std::int32_t eControlType) = 0;
  virtual HRESULT Disconnect() = 0;
  virtual HRESULT SetUnit(std::string_view strUnit) = 0;
  virtual HRESULT EnableObservers(std::int32_t iStatus) = 0;
  virtual HRESULT OnLanguageIDChange(plat::Unknown* pIUnkPresentation) = 0;
};

// Declared by the type library only: no class of the library implements it.
struct IAtlEdit : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{c2e19124-0fd5-4a86-bbc9-ba8d5b2ba315}");
  virtual HRESULT SetText(std::string_view newText) = 0;
  virtual HRESULT SetFont(plat::Unknown* font) = 0;
  virtual HRESULT SetCommandHandler(std::int32_t commandHandler) = 0;
  virtual HRESULT GetText(std::string* bstrText) = 0;
  virtual HRESULT GetModify(std::int16_t* modified) = 0;
  virtual HRESULT SetModify(std::int16_t modified) = 0;
};
inline constexpr plat::Clsid kAtlEditClsid = plat::guid("{eb0bc010-822b-4ec3-b542-5054f1168787}");

}  // namespace CRVH__000DTMEDITDISPLAYCTRLLib
