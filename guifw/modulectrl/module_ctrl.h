// The module host control library's face: the module host's own interface IModuleCtrl (which a
// page of a single module sizes its module through), the two callback interfaces it offers the
// module it hosts (ISTDGUIModuleLayoutCB, ISTDGUIModuleNavigateCB, which the display dialog and
// the frame answer too), the module-side interfaces it looks for (ISTDGUIModuleLayout,
// ISTDGUIModuleNavigate: no module of the system has them), and the identifiers of its type
// library CRVH__000DTMMODULECTRLLib and the ProgID it is created by.
//
// Contract: result-code interfaces as the display-control contract's (interfaces/guifw/
// display_contract.h). GetSize raises each non-null argument to at least the stored size;
// SetSize stores the size and answers S_FALSE. The event interface is an identifier only: the
// host fires no events.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/guifw/module_navigate.h"
#include "platform/objects/unknown.h"

namespace CRVH__000DTMMODULECTRLLib {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{06bbbb17-78a2-43f8-bc31-89e36cfe2a25}");
inline constexpr std::string_view kTypeLibName = "CRVH__000DTMMODULECTRLLib";
inline constexpr std::string_view kModuleCtrlProgId = "CRVH__000Gui.ModuleCtrl";
inline constexpr plat::Iid kModuleCtrlEventsIid =
    plat::guid("{471ea480-85e2-4617-9c7d-90390ad407e1}");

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

// Offered to a hosted module: it lets its layout interface go, or asks its page to lay out.
struct ISTDGUIModuleLayoutCB : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{ca46f444-dd2c-4501-b715-306dceeeacb1}");
  virtual HRESULT LayoutDetach() = 0;
  virtual HRESULT RequestLayout() = 0;
};

// The frame's navigation, which a module on a page reaches through its host and the dialog: the
// framework's contract.
using ISTDGUIModuleNavigateCB = GuiFrameworkContracts::ISTDGUIModuleNavigateCB;

// A module that takes part in its page's layout.
struct ISTDGUIModuleLayout : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{990D46A8-E83B-4D95-B15B-DCF3D9ADCDF2}");
  virtual HRESULT ReleaseLayoutHost() = 0;
  virtual HRESULT GetModuleDimension(std::int32_t* nLabeldx, std::int32_t* nControldx,
                                     std::int32_t* nUnitdx, std::int32_t* dy) = 0;
  virtual HRESULT SetModuleLayout(std::int32_t nDxLabel, std::int32_t nDxValue,
                                  std::int32_t nDxUnit) = 0;
  virtual HRESULT SetLayoutCallback(ISTDGUIModuleLayoutCB* pCallback) = 0;
};

// A module that navigates the frame's tree.
struct ISTDGUIModuleNavigate : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{3365E46B-3175-4DAB-B6D6-70E36AC8422F}");
  virtual HRESULT ReleaseNavigateHost() = 0;
  virtual HRESULT SetNavigateCallback(ISTDGUIModuleNavigateCB* pCallback) = 0;
};

}  // namespace CRVH__000DTMMODULECTRLLib
