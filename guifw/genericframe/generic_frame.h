// The generic DTM GUI frame's type library: the frame control's own interface, the layout values
// of its panels, and the callback classes that keep its navigation tree current, each with its
// own interface. The SDK manager creates the frame by its ProgID; the frame's panel manager
// creates the callbacks by theirs ("CRVH__000Gui." + class name, compared without case).
// Result-code interfaces (see interfaces/fdt/fdt.h); members in slot order; texts are UTF-8.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace CRVH__000GenericDtmFrame {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{2c87b13c-7c68-4547-bcff-c6c056c91dfc}");
inline constexpr std::string_view kTypeLibName = "CRVH__000GENERICDTMFRAMELib";
inline constexpr std::string_view kGenericDtmGuiProgId = "CRVH__000Gui.KWGenericDtmGui";
inline constexpr std::string_view kGenericDtmGuiVersionedProgId = "CRVH__000Gui.KWGenericDtmGui.1";

// The frame's panel layout values (not the base display library's enumeration of that name).
enum GUI_CONST : std::int32_t {
  SPACING_LEFT = 3,
  SPACING_RIGHT = 3,
  HEIGHT_HEADER = 80,
  HEIGHT_TOOLBAR = 24,
  HEIGHT_MENU = 24,
  HEIGHT_NAVIBAR = 24,
};

// The frame control's own interface: two members that answer S_OK and do nothing.
struct IKWGenericDtmGui : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{4e9d5e94-79eb-4afb-b5e0-14efc4e09b45}",
                       "{c99870f6-9470-42b6-872f-dc567b8f8b0c}");
  virtual HRESULT TestSetDTMOffline() = 0;
  virtual HRESULT TestSetDTMOnline() = 0;
};

// Declared by the type library, implemented and registered by nobody.
struct IKWDtmManager : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{7d0f6a3e-2b51-4c8e-9a47-1f3e5c2d8b60}");
};

// ---- the navigation tree's callbacks ----------------------------------------------------------
// Each keeps a module number, an item handle and the navigation control, and turns what the SDK
// manager (or the label module) delivers into one call of the control. SetNavCtrlPtr: with an
// object its INavigationCtrl is held (none when it has none), without one the held control
// goes; S_OK while a control is held, else S_FALSE.

// The value of a variable, shown as the display text of its data type.
struct IKWObserverCallbackGui : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{70e239ac-7d1b-47f3-a6cf-7c60086b08dc}",
                       "{bafcd511-1913-4eb8-946f-bf3c0df3effd}");
  virtual HRESULT SetEntry(std::string_view bstrID, std::int32_t nType, std::int32_t nModuleID,
                           std::int32_t nItemID, plat::Unknown* modelPtr) = 0;
  virtual HRESULT SetNavCtrlPtr(plat::Unknown* pIUnkDtmNavigationPtr) = 0;
  // The valid enumeration items changed: the last value is shown again.
  virtual HRESULT UpdateCondEnum(const plat::Variant& varNewValue) = 0;
};

struct IKWUnitCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{c44af642-ecbe-4198-8753-92c9567920cf}",
                       "{b8c0eba2-198c-4bdc-a985-a79570e31398}");
  virtual HRESULT SetEntry(std::int32_t nModuleID, std::int32_t nItemID) = 0;
  virtual HRESULT SetNavCtrlPtr(plat::Unknown* pIUnkDtmNavigationPtr) = 0;
};

struct IKWValidityCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{9a131e06-06ea-4701-835f-282989efef0e}",
                       "{68f7dce4-c844-4271-bda1-b40b7e06db36}");
  virtual HRESULT SetNavCtrlPtr(plat::Unknown* pIUnkDtmNavigationPtr) = 0;
  virtual HRESULT SetEntry(std::int32_t nModuleID, std::int32_t nItemID) = 0;
};

struct IKWMenuCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{fb70c91b-285e-4d5c-b237-2dec2a97c56f}",
                       "{2d451f1a-52aa-43d2-814a-cede16c2d533}");
  virtual HRESULT SetNavCtrlPtr(plat::Unknown* pIUnkDtmNavigationPtr) = 0;
  virtual HRESULT SetEntry(std::int32_t nModuleID, std::int32_t nItemID) = 0;
};

struct IKWLabelRefCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{9aea8730-d736-4c5e-9dce-9b09cbfcca95}",
                       "{c9b3b4ec-9f38-4181-a443-325c9092a3a1}");
  virtual HRESULT SetEntry(std::int32_t nModuleID, std::int32_t nItemID) = 0;
  virtual HRESULT SetNavCtrlPtr(plat::Unknown* pIUnkDtmNavigationPtr) = 0;
};

// Feeds the valid enumeration items to a value callback.
struct IKWCondEnumCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{de7da187-a970-4113-8f56-ffe8f126737d}",
                       "{bcfd541c-9aa6-4a74-bc22-612ba35c3c1e}");
  // A first value callback is held (S_OK), a second refused (S_FALSE); null lets the held one
  // go (S_OK; S_FALSE when none is held).
  virtual HRESULT SetOCBGuiPtr(plat::Unknown* pIUnkOCBGuiPtr) = 0;
};

// The label of an item, observed at the label module.
struct IKWLabelCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{81d044f8-3104-4082-8d59-277540c0e1c0}",
                       "{5424d49a-2e99-4c98-aa7c-e2f425d2b6f9}");
  virtual HRESULT SetEntry(std::int32_t nModuleID, std::int32_t nItemID, std::string_view bstrName,
                           std::int32_t enStatus) = 0;
  virtual HRESULT SetNavCtrlPtr(plat::Unknown* pIUnkDtmNavigationPtr) = 0;
  // Null stops the observation and detaches from the module held.
  virtual HRESULT SetLabelModule(plat::Unknown* pLabelModule) = 0;
};

struct IKWIconCallback : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3355f565-0326-4392-a4ab-95e1a2cfd19b}",
                       "{f15a4e86-d992-41d0-8f72-dcccb89ed145}");
  virtual HRESULT SetEntry(std::int32_t nModuleID, std::int32_t nItemID) = 0;
  virtual HRESULT SetNavCtrlPtr(plat::Unknown* pIUnkDtmNavigationPtr) = 0;
};

}  // namespace CRVH__000GenericDtmFrame
