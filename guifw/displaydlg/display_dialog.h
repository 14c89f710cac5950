// The display dialog library's face: the display dialog's own interface (IDisplayDlgControl,
// its 14 members in slot order), the frame's navigation callback it answers and forwards
// (ISTDGUIModuleNavigateCB), the enumerations and identifiers of its type library
// CRVH__000DTMDISPLAYDLGCTRLLib and the ProgID the dialog is created by. Other folders reach the
// library by this ProgID and this header only.
//
// Contract:
// - Result-code interfaces as the display-control contract's (interfaces/guifw/
//   display_contract.h): texts UTF-8, integers 32-bit, window handles as 32-bit integers.
// - Initialize builds the page of the description's display with one hosted display control per
//   item, lays it out in columns and keeps it current through the observers it attaches (the
//   items' validity and handling, the menu's extended items, the types of dynamic references);
//   a nested Initialize answers S_FALSE and the running build runs once more.
// - Disconnect lets everything go; the dialog builds nothing after it.
// - The event interface is an identifier only: the dialog fires no events; DisplayStatus and
//   WM_ACTIVE_INVALIDATE are declared, never used.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/guifw/module_navigate.h"
#include "platform/objects/unknown.h"

namespace CRVH__000DTMDISPLAYDLGCTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{645e260c-3167-4e4e-95ce-3a7abf5aacdc}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMDISPLAYDLGCTRLLib";
inline constexpr plat::Iid kDisplayDlgControlEventsIid =
    plat::guid("{5c9d34fa-5b1e-4a5f-b4f9-745c78b3acc8}");
inline constexpr std::string_view kDisplayDlgControlProgId = "CRVH__000Gui.DisplayDlgControl";

enum DisplayType : std::int32_t {
  DISPLAY_CUSTOM = 0,
  DISPLAY_SINGLE_MODULE = 1,
  DISPLAY_UNKNOWN = 2,
};
enum DisplayStatus : std::int32_t {
  NOT_CREATED = 0,
  CREATED = 2,
  ACTIVATED = 4,
  VISIBLE = 8,
  Display = 16,
};
enum KW_MESSAGES : std::int32_t {
  WM_ACTIVE_INVALIDATE = 1524,
};

// One page of display controls.
struct IDisplayDlgControl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{065d4b5d-09ef-4edb-9f98-930e28f9bd5e}",
                       "{329d1eb9-bc41-4eaf-beb2-0a21f7283496}");
  virtual HRESULT Initialize(std::string_view bstrModuleID, std::string_view bstrMenuID,
                             std::string_view bstrDisplayID, plat::Unknown* pUnkModelPtr,
                             plat::Unknown* pUnkSDKManager, plat::Unknown* pUnkSDKDDProcessing,
                             plat::Unknown* pUnkSDKDDMenuObject, std::int32_t hWndCmd,
                             std::int32_t hWndProgress, std::int32_t iStatus,
                             std::int32_t enDisplayType) = 0;
  virtual HRESULT Disconnect() = 0;
  virtual HRESULT GetControlWindow(std::int32_t* hWndControl) = 0;
  virtual HRESULT Display() = 0;
  virtual HRESULT OnLanguageIDChange(plat::Unknown* pIModelPtr) = 0;
  virtual HRESULT SetDisplayStyle(std::int32_t iDisplayStyle) = 0;
  virtual HRESULT OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) = 0;
  virtual HRESULT SetFunctionID(std::int32_t iFunctionID) = 0;
  virtual HRESULT SetDTMWriteHandling(std::int32_t bWritable) = 0;
  virtual HRESULT MouseWheel(std::int32_t wParam, std::int32_t lParam) = 0;
  virtual HRESULT LockGUI() = 0;
  virtual HRESULT UnlockGUI() = 0;
  virtual HRESULT SetGenericDtmGuiPtr(plat::Unknown* pUnkGenericDtmGui) = 0;
  virtual HRESULT DisplayActivation(std::int32_t bActive) = 0;
};

// The frame's navigation, which a module on a page reaches through the dialog: the framework's
// contract (declared in no type library).
using ISTDGUIModuleNavigateCB = GuiFrameworkContracts::ISTDGUIModuleNavigateCB;

}  // namespace CRVH__000DTMDISPLAYDLGCTRLLib
