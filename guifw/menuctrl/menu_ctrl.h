// The menu control library's face: the menu bar control's interface (IMenuBarCtrl, its 12
// members in slot order), the popup-menu class's ITKMenu, a module's command interface IResInfo
// (interfaces/guifw/res_info.h, which the frame hands to the bar), the identifiers of the type
// library CRVH__000DTMMENUCTRLLib and the ProgIDs its classes are created by. Other folders
// reach the library by these ProgIDs and this header only.
//
// Contract:
// - Result-code interfaces as the display-control contract's (interfaces/guifw/
//   display_contract.h): texts UTF-8, integers 32-bit, window handles and module instances as
//   32-bit integers.
// - The bar gives its DTM menu items the command identifiers from WM_KW_MENU_COMMAND upward, in
//   document order; identifier - WM_KW_MENU_COMMAND indexes its command table.
// - Everything the bar sends to the frame is posted; a text it posts (lParam) stays readable
//   until the posting thread ends.
// - The event interface is an identifier only: the bar fires no events.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/guifw/res_info.h"
#include "platform/objects/unknown.h"

namespace CRVH__000DTMMENUCTRLLib {

inline constexpr plat::Guid kTypeLib = plat::guid("{222b37e3-52d5-4367-a0aa-ef36d27a850b}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMMENUCTRLLib";
inline constexpr std::string_view kTypeLibVersion = "1.0";

enum MESSAGES : std::int32_t { WM_KW_MENU_COMMAND = 1324 };

// The bar's event interface: no members, never fired.
inline constexpr plat::Iid kMenuBarCtrlEventsIid =
    plat::guid("{920f2e71-e911-44f2-b442-cb0a25e8fc51}");

inline constexpr std::string_view kMenuBarCtrlProgId = "CRVH__000Gui.MenuBarCtrl";
inline constexpr std::string_view kTKMenuProgId = "CRVH__000Gui.TKMenu";

// The menu bar of a device window: the DTM menu of the GUI description, module menus, popups
// that write an enumerated variable, and a toolbar form.
struct IMenuBarCtrl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{453a5cdd-d853-4823-87e9-c57999841c08}",
                       "{944be458-5090-4959-8d8a-82afecc47259}");
  // The toolbar's maximum size, else the control window's client size.
  virtual HRESULT GetMaxSize(std::int32_t* pnWidth, std::int32_t* pnHeight) = 0;
  virtual HRESULT LoadImageList(plat::Unknown* pIUnkPresentation, std::int32_t nCmdHandlerWnd,
                                std::int32_t hResource, std::uint32_t nResID, std::int32_t cx,
                                std::int32_t nGrow, std::uint32_t crMask) = 0;
  virtual HRESULT AddButton(std::string_view item, std::int32_t nCmdID, std::int32_t nCmdHandlerWnd,
                            std::int32_t cState, std::int32_t cStyle) = 0;
  virtual HRESULT Initialize(plat::Unknown* punkModel, plat::Unknown* punkManager,
                             std::int32_t iStatus) = 0;
  virtual HRESULT LoadToolbarImageList(std::int32_t nCmdHandlerWnd, std::int32_t hResource,
                                       std::uint32_t nResID, std::int32_t cx, std::int32_t nGrow,
                                       std::uint32_t crMask) = 0;
  // A button of image nBmpID selecting command-table entry nCmdID.
  virtual HRESULT AddToolbarButton(std::int32_t nBmpID, std::int32_t nCmdID,
                                   std::int32_t nCmdHandlerWnd, std::int32_t cState,
                                   std::int32_t cStyle) = 0;
  virtual HRESULT LoadDtmMenu(plat::Unknown* pIUnkPresentation, std::int32_t nCmdHandlerWnd,
                              std::int32_t* nMenuHeight) = 0;
  virtual HRESULT LoadModuleMenu(plat::Unknown* pIUnkPresentation, std::int32_t nCmdHandlerWnd,
                                 std::string_view bstrModuleID) = 0;
  virtual HRESULT RemoveModuleMenu(std::string_view bstrModuleID) = 0;
  virtual HRESULT LoadModuleMenuH(std::uint32_t menuID, std::uint32_t AcceleratorID,
                                  std::int32_t hGlobal, plat::Unknown* pIResInfoPtr) = 0;
  virtual HRESULT GetControlWindow(std::int32_t* hWndControl) = 0;
  virtual HRESULT Disconnect() = 0;
};

// The popup-menu class: the stock Enabled property only; nothing in the system creates it.
struct ITKMenu : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{119a4b78-80b9-40fd-8fc8-90e706c8ff32}",
                       "{2ac8ed39-1070-4f54-b15a-c4d5b6d8099d}");
  virtual HRESULT put_Enabled(std::int16_t enabled) = 0;
  virtual HRESULT get_Enabled(std::int16_t* enabled) = 0;
};

}  // namespace CRVH__000DTMMENUCTRLLib
