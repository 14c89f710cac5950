// The static display control library's face: the static display control's own interface
// (IStaticDisplayCtrl, its 11 members in slot order), the setter interfaces of the attribute
// callback objects (the object an observation feeds and how), the identifiers of its type
// library CRVH__000DTMSTATICDISPLAYCTRLLib and the ProgIDs its classes are created by. Other
// folders reach the library by these ProgIDs and this header only.
//
// Contract:
// - Result-code interfaces as the display-control contract's (interfaces/guifw/
//   display_contract.h): texts UTF-8, integers 32-bit, window handles as 32-bit integers.
// - A setter takes the interface it names of the object given: a null object, or one without
//   that interface, leaves no target and answers S_OK; any other failure of the question is the
//   answer. A setter replaces only its own target.
// - The callbacks push what the SDK manager delivers (ISDKObserverCallback::Update) into their
//   target; a callback without the target its kind needs ignores updates.
// - IStaticRangeCallback and its class identifier are declared only: no class is registered,
//   so creating it fails as for any unknown class.
// - The event interface is an identifier only: the control fires no events.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/objects/unknown.h"

namespace CRVH__000DTMSTATICDISPLAYCTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{32AA0B31-29D9-4933-9D48-C3C832202AAF}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMSTATICDISPLAYCTRLLib";
inline constexpr std::string_view kTypeLibVersion = "1.0";

// The control's event interface: no members, never fired.
inline constexpr plat::Iid kStaticDisplayCtrlEventsIid =
    plat::guid("{BF4DC151-D569-4ADF-8342-6A6C3D9EFFCD}");

inline constexpr std::string_view kStaticDisplayCtrlProgId = "CRVH__000Gui.StaticDisplayCtrl";
inline constexpr std::string_view kStaticUnitCallbackProgId = "CRVH__000Gui.StaticUnitCallback";
inline constexpr std::string_view kStaticStatusCallbackProgId = "CRVH__000Gui.StaticStatusCallback";
inline constexpr std::string_view kStaticValidityCallbackProgId =
    "CRVH__000Gui.StaticValidityCallback";
inline constexpr std::string_view kStaticAvailableCallbackProgId =
    "CRVH__000Gui.StaticAvailableCallback";

// The static display control: one read-only item of a page (a value, an LED, a headline or a
// constant text), besides IBaseDisplayCtrl, IBaseAttributes and IBaseRange.
struct IStaticDisplayCtrl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{BE8F2D27-B5BE-4A3A-A042-DAD111CCD6C1}",
                       "{1A26B60C-2D83-407C-824B-3B4C2EB5D16D}");
  virtual HRESULT GetType(std::int32_t* eParType, std::int32_t* eVarType,
                          std::int32_t* eControlType) = 0;
  virtual HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) = 0;
  virtual HRESULT SetSize(std::int32_t dx, std::int32_t dy) = 0;
  virtual HRESULT SetType(std::int32_t eParType, std::int32_t eVarType,
                          std::int32_t eControlType) = 0;
  virtual HRESULT Disconnect() = 0;
  virtual HRESULT EnableObservers(std::int32_t iStatus) = 0;
  // enStatePosition; kept only.
  virtual HRESULT SetStatePosition(std::int32_t Position) = 0;
  // Add 512 shows the value in the flat value window; any other call does nothing.
  virtual HRESULT ModifyStyleStatic(std::int32_t Add, std::int32_t Remove, std::int32_t Flags) = 0;
  // Before SetVariableInfo: the control in the header, pHeader its display dialog.
  virtual HRESULT SetInHeader(std::int32_t bInHeader, plat::Unknown* pHeader) = 0;
  virtual HRESULT OnLanguageIDChange(plat::Unknown* pIUnkPresentation) = 0;
  // The variable whose value gives a device-status control its state; set when not empty.
  virtual HRESULT SetStatusVarRef(std::string_view bstrStatusVarRef) = 0;
};

// Feeds one control's unit (SetUnit), each text once.
struct IStaticUnitCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{2ABC0785-565D-417B-AE31-EF4BDED4721D}",
                       "{F81886C1-EA05-4845-A79C-67F979532743}");
  virtual HRESULT SetUnitWindow(plat::Unknown* unitControlPtr) = 0;
};

// Feeds one attribute into a control, a display dialog or a raw observer; each setter chooses
// the kind of push (0 to 11, in slot order).
struct IStaticStatusCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{25053D2F-1AC7-43A7-87BF-8413B7358850}",
                       "{A68D25D0-E7E3-4F79-8C37-9347B05955C6}");
  virtual HRESULT SetStatusWindow(plat::Unknown* pUnkStatusControl) = 0;
  virtual HRESULT SetRangesWindow(plat::Unknown* pUnkRangesControl) = 0;
  virtual HRESULT SetHandlingWindow(plat::Unknown* pUnkHandlingControl,
                                    std::string_view bstrVarID) = 0;
  virtual HRESULT SetEnumWindow(plat::Unknown* pUnkEnumControl) = 0;
  virtual HRESULT SetExtEnumWindow(plat::Unknown* pUnkExtEnumWindow) = 0;
  virtual HRESULT SetFormatWindow(plat::Unknown* pUnkFormatControl) = 0;
  virtual HRESULT SetLabelRefWindow(plat::Unknown* pUnkLabelRefControl) = 0;
  virtual HRESULT SetMenuItemsExtWindow(plat::Unknown* pUnkMenuItemsExtControl) = 0;
  virtual HRESULT SetTypeWindow(plat::Unknown* pUnkTypeControl, std::int32_t idx) = 0;
  virtual HRESULT SetValidityWindow(plat::Unknown* pUnkValidityControl,
                                    std::string_view bstrVarID) = 0;
  virtual HRESULT SetTransparentObserverWindow(plat::Unknown* pUnkTransparentControl,
                                               std::int32_t iCallBackID) = 0;
  virtual HRESULT SetRawObserverWindow(plat::Unknown* pUnkObserverControl,
                                       std::int32_t iCallBackID) = 0;
};

// Feeds a display dialog's SetValidity of one variable, each change once.
struct IStaticValidityCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{C05028E7-C0BD-4109-8CA5-AAA2B8906BCA}",
                       "{C3A0223F-DF7C-4218-865F-C262B00F413A}");
  virtual HRESULT SetControlWindow(plat::Unknown* hControlPtr, std::string_view bstrVarID) = 0;
};

// Feeds a display dialog's UpdateMenuItems.
struct IStaticAvailableCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{737C1210-9E51-4B05-9BEE-C3F72F92BE17}",
                       "{F2692E45-4D24-4069-A4E3-3CCF461CCE00}");
  virtual HRESULT SetControlWindow(plat::Unknown* hControlPtr) = 0;
};

// Declared only: no class of the library implements it.
struct IStaticRangeCallback : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{9CC12AA0-A40E-401F-A3AB-ABE3CA841E1F}");
  virtual HRESULT SetControlWindow(plat::Unknown* hControlPtr) = 0;
};
inline constexpr plat::Clsid kStaticRangeCallbackClsid =
    plat::guid("{A85947E3-CDDC-4780-B0C5-4F7F71CA777F}");

}  // namespace CRVH__000DTMSTATICDISPLAYCTRLLib
