// The image control library's face: the image control's own interface (IImageCtrl, its 9
// members in slot order), the identifiers of its type library CRVH__000DTMIMAGECTRLLib and the
// ProgID the control is created by. Other folders reach the library by this ProgID and this
// header only.
//
// Contract: result-code interfaces as the display-control contract's (interfaces/guifw/
// display_contract.h). The control fires no events; the event interface is an identifier only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/objects/unknown.h"

namespace CRVH__000DTMIMAGECTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{03d7d1c0-a784-4041-9da6-d0536f84644a}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMIMAGECTRLLib";
inline constexpr plat::Iid kImageCtrlEventsIid =
    plat::guid("{3f26de87-9928-4284-8c4e-186b36a525b1}");
inline constexpr std::string_view kImageCtrlProgId = "CRVH__000Gui.ImageCtrl";

// The bitmap of the library that stands for a picture: 250 x 312 pixels, white with a black
// frame and both diagonals.
inline constexpr std::uint32_t kPlaceholderBitmap = 202;

// The image control: a picture of a page, besides IBaseDisplayCtrl.
struct IImageCtrl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{10bcdfc3-e72c-4cc0-9699-efba11360ce2}",
                       "{c1c1abbd-4a43-467d-aee6-9017a0e3bee5}");
  // A BMP, PNG or ICO file; S_OK also when nothing could be read (the picture before stays),
  // S_FALSE only when no loader could be made.
  virtual HRESULT LoadFromFile(std::string_view Path) = 0;
  // 0 x 0 with bit 0 of the display style; else the picture's size, or the placeholder's.
  virtual HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) = 0;
  // Changes nothing: S_FALSE.
  virtual HRESULT SetSize(std::int32_t dx, std::int32_t dy) = 0;
  // The library's bitmap ImageHandle, ResourceID its transparent colour (a COLORREF).
  virtual HRESULT LoadImage(std::uint32_t ImageHandle, std::uint32_t ResourceID) = 0;
  virtual HRESULT GetType(std::int32_t* eParType, std::int32_t* eVarType,
                          std::int32_t* eControlType) = 0;
  virtual HRESULT SetType(std::int32_t eParType, std::int32_t eVarType,
                          std::int32_t eControlType) = 0;
  virtual HRESULT Disconnect() = 0;
  virtual HRESULT EnableObservers(std::int32_t iStatus) = 0;
  virtual HRESULT OnLanguageIDChange(plat::Unknown* pIUnkPresentation) = 0;
};

}  // namespace CRVH__000DTMIMAGECTRLLib
