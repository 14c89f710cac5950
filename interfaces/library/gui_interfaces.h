// The interfaces between the GUI manager of a component model, the DTM's GUI containers and
// their page controls, with the enumerations they use.
//
// IGuiCtrl and IGuiCtrl2 are implemented by a page control, IGuiContainer and IGuiCont2 by a
// container of pages, IGuiManager by the GUI manager. Each is the default interface of an
// empty creatable class of the library that answers empty values; IDDCOCXLoader is private
// to the library and empty too. HartEnums is the member-less class that carries the
// enumerations. Members are in slot order and follow interfaces/hartcomps/fwd.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/fwd.h"

namespace VXRHartTypes {
struct _CDefinitionSet;
}

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using VXRHartTypes::_CDefinitionSet;

enum enumBottomBarStyle : std::int32_t {
  bbsNone = 0,
  bbsSmall = 1,
  bbsBig = 2,
};

// A bit set of the online actions offered with a page.
enum enumGuiActions : std::int32_t {
  gatUpload = 1,
  gatDownload = 2,
  gatUD = 3,
  gatWriteIncremental = 4,
  gatUW = 5,
  gatDW = 6,
  gatUDW = 7,
};

struct HartEnumValue {
  std::string_view enumeration;
  std::string_view member;
  std::int32_t value;
};

// The enumerations as the type library publishes them.
inline constexpr std::array kHartEnums = {
    HartEnumValue{"enumBottomBarStyle", "bbsNone", bbsNone},
    HartEnumValue{"enumBottomBarStyle", "bbsSmall", bbsSmall},
    HartEnumValue{"enumBottomBarStyle", "bbsBig", bbsBig},
    HartEnumValue{"enumGuiActions", "gatUpload", gatUpload},
    HartEnumValue{"enumGuiActions", "gatDownload", gatDownload},
    HartEnumValue{"enumGuiActions", "gatUD", gatUD},
    HartEnumValue{"enumGuiActions", "gatWriteIncremental", gatWriteIncremental},
    HartEnumValue{"enumGuiActions", "gatUW", gatUW},
    HartEnumValue{"enumGuiActions", "gatDW", gatDW},
    HartEnumValue{"enumGuiActions", "gatUDW", gatUDW},
};
static_assert(gatUD == (gatUpload | gatDownload) && gatUW == (gatUpload | gatWriteIncremental) &&
              gatDW == (gatDownload | gatWriteIncremental) &&
              gatUDW == (gatUpload | gatDownload | gatWriteIncremental));

// The member-less class that carries the enumerations.
struct _HartEnums : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{AE56027F-BB5B-4F56-8B90-A07A00B3943A}",
                       "{C4D6E10B-CEC6-4217-9CC8-059B16CE5DB2}");
};

// A page control.
struct IGuiCtrl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D875288D-97E7-49CF-A9DA-3787634E1DE0}",
                       "{C48C1BB3-9379-46A1-9F9F-A38FCC52E105}");
  // The name of the DD menu the page shows.
  virtual void SetStartMenu(std::string_view vNewValue) = 0;
  virtual std::string Title() = 0;
  virtual void Title(std::string_view v) = 0;
  virtual bool Enabled() = 0;
  virtual void Enabled(bool v) = 0;
  // Adds the definitions of the values the page shows that need cyclic refresh.
  virtual void CollectRefreshData(_CDefinitionSet* DynData) = 0;
  // Asked before the container removes its pages or closes; false keeps them.
  virtual bool QueryClose() = 0;
  virtual bool IsOnline() = 0;
  virtual void IsOnline(bool v) = 0;
  virtual enumGuiActions ActionType() = 0;
  virtual void ActionType(enumGuiActions v) = 0;
  virtual void RefreshAllData() = 0;
  virtual bool SynchronousMode() = 0;
  virtual void SynchronousMode(bool v) = 0;
};

// A page control that observes values.
struct IGuiCtrl2 : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{2D1C6E07-0F18-4C15-BF88-848809525309}",
                       "{64CA546E-A540-43D8-AA65-F848FB7F8532}");
  virtual void CollectObservedData(_CDefinitionSet* ObsData) = 0;
};

// A container of pages.
struct IGuiContainer : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{08F760A7-731A-424C-A658-61DA192B4C46}",
                       "{0AF8CB00-8B6D-4B52-9399-2C926E8A09D1}");
  virtual bool SyncProcessLock() = 0;
  virtual void SyncProcessLock(bool v) = 0;
  // The component model a page works on; Synchronous asks for a synchronous access.
  virtual ComPtr<VXRHartComps::IDDComponents> GetComponentModel(bool Synchronous) = 0;
  virtual bool LockControls() = 0;
  virtual void LockControls(bool v) = 0;
  virtual void RemoveAllMenus() = 0;
  // Write only: the device's help file.
  virtual void ExternalHelpFile(std::string_view v) = 0;
  virtual enumBottomBarStyle BottomBarStyle() = 0;
  virtual void BottomBarStyle(enumBottomBarStyle v) = 0;
};

// The DTM GUI container.
struct IGuiCont2 : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{7DBAB031-9D26-4248-A4D3-3813FE9CC2ED}",
                       "{618DB6CF-AAE1-4CEE-8CEE-6FF971C7404B}");
  virtual std::int32_t threadid() = 0;
  // 0 while the container is not initialised.
  virtual std::int32_t hAppInstance() = 0;
  virtual void CollectRefreshData(_CDefinitionSet* DynData) = 0;
  virtual void CollectObservedData(_CDefinitionSet* ObsData) = 0;
};

// The GUI manager.
struct IGuiManager : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{DA5C9D1D-2CE6-4075-ACCD-CFA64BC592F5}",
                       "{5955DFAC-F0E8-4874-920E-B991E11D9904}");
  // The set of observed values has changed.
  virtual void ObservedDataChangeEvent() = 0;
};

// Private to the library; no component implements or calls it.
struct IDDCOCXLoader : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3294C5BA-4509-4FF4-956A-48DD7FBBEF48}",
                       "{DDE021AC-352F-4F88-AC36-5FB4BA9C2D77}");
  virtual void GetGUI(std::string_view functionCall, std::string& ProgId,
                      std::int32_t threadid) = 0;
  virtual ComPtr<plat::Unknown> LoadOCX(std::string_view ProgId) = 0;
};

}  // namespace VXRHCRVH__000Vav
