// The header control library's face: the header control's interface (IHeaderControl, its 10
// members in slot order), the identifiers of its type library CRVH__000DTMHEADERCTRLLib and the
// ProgID the frame creates the control by. Other folders reach the library by this ProgID and
// this header only.
//
// Contract: result-code interfaces as the display-control contract's (interfaces/guifw/
// display_contract.h): integers 32-bit, window handles as 32-bit integers. The control fires no
// events; the event interface is an identifier only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/objects/unknown.h"

namespace CRVH__000DTMHEADERCTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{aee6f779-0471-4d3d-b21f-5d5a68c081f4}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMHEADERCTRLLib";
inline constexpr plat::Iid kHeaderControlEventsIid =
    plat::guid("{109f70d8-48b2-4b5f-8996-61012226798e}");
inline constexpr std::string_view kHeaderControlProgId = "CRVH__000Gui.HeaderControl";

// The header strip of a device window: a vendor logo on the right, an optional logo on the
// left and up to nine device values in three rows of three columns between them. It offers
// the display dialog's interface (IBaseDisplayDlg) to the controls it embeds.
struct IHeaderControl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{d57435e9-8067-4949-a695-e8b9d2f3e2a1}",
                       "{24ba5a73-320b-4cdb-b293-113038791d11}");
  // Takes the description model, the SDK manager and its DD processing, builds the places for
  // the status (1 device, 0 offline data set) and lays them out; hWndHostWindow is posted
  // WM_SIZE (0, 0) when the header needs more height; a colour above 0xFFFFFF is none. S_OK,
  // or S_FALSE when one of the interfaces is missing or the build was broken off.
  virtual HRESULT Initialize(plat::Unknown* punkModel, plat::Unknown* punkManager,
                             plat::Unknown* punkSDKDDProcessing, std::int32_t iStatus,
                             std::int32_t hWndHostWindow, std::int32_t bHeaderLeftLogoOnTop,
                             std::int32_t bHeaderRightLogoOnTop,
                             std::int32_t iHeaderBackgroundColor, std::string_view bstrModuleID,
                             std::int32_t iFunctionID) = 0;
  virtual HRESULT SetOnline() = 0;
  virtual HRESULT SetOffline() = 0;
  // Takes the places down; 0 also lets the model and SDK objects go.
  virtual HRESULT Disconnect(std::int32_t bEnableReconnect) = 0;
  // Answers S_OK and changes nothing: the header draws no toolbar of the frame's resources.
  virtual HRESULT SetResourceInstance(std::int32_t hInstance, std::int32_t nCommandhandler,
                                      std::int32_t nResID) = 0;
  virtual HRESULT OnLanguageIDChange(plat::Unknown* punkModel) = 0;
  // After a Disconnect that kept the objects: the places built again for the status.
  virtual HRESULT Connect(std::int32_t iStatus) = 0;
  // The height the last layout needed (0 before one).
  virtual HRESULT GetNeededHeight(std::int32_t* lNeededHeight) = 0;
  virtual HRESULT LockGUI() = 0;
  virtual HRESULT UnlockGUI() = 0;
};

}  // namespace CRVH__000DTMHEADERCTRLLib
