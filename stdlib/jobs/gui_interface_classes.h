// The library's empty classes of the GUI interfaces (interfaces/library/gui_interfaces.h):
// each implements its interface with members that do nothing and answer empty values (an
// empty text, False, 0 or Nothing), and HartEnums carries the enumerations only. The
// library's class table registers them under the names of their interfaces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/components.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

class EmptyGuiCtrl final : public plat::Implements<IGuiCtrl> {
 public:
  void SetStartMenu(std::string_view) override {}
  std::string Title() override { return {}; }
  void Title(std::string_view) override {}
  bool Enabled() override { return false; }
  void Enabled(bool) override {}
  void CollectRefreshData(_CDefinitionSet*) override {}
  bool QueryClose() override { return false; }
  bool IsOnline() override { return false; }
  void IsOnline(bool) override {}
  enumGuiActions ActionType() override { return enumGuiActions{}; }
  void ActionType(enumGuiActions) override {}
  void RefreshAllData() override {}
  bool SynchronousMode() override { return false; }
  void SynchronousMode(bool) override {}
};

class EmptyGuiCtrl2 final : public plat::Implements<IGuiCtrl2> {
 public:
  void CollectObservedData(_CDefinitionSet*) override {}
};

class EmptyGuiContainer final : public plat::Implements<IGuiContainer> {
 public:
  bool SyncProcessLock() override { return false; }
  void SyncProcessLock(bool) override {}
  ComPtr<VXRHartComps::IDDComponents> GetComponentModel(bool) override { return {}; }
  bool LockControls() override { return false; }
  void LockControls(bool) override {}
  void RemoveAllMenus() override {}
  void ExternalHelpFile(std::string_view) override {}
  enumBottomBarStyle BottomBarStyle() override { return bbsNone; }
  void BottomBarStyle(enumBottomBarStyle) override {}
};

class EmptyGuiCont2 final : public plat::Implements<IGuiCont2> {
 public:
  std::int32_t threadid() override { return 0; }
  std::int32_t hAppInstance() override { return 0; }
  void CollectRefreshData(_CDefinitionSet*) override {}
  void CollectObservedData(_CDefinitionSet*) override {}
};

class EmptyGuiManager final : public plat::Implements<IGuiManager> {
 public:
  void ObservedDataChangeEvent() override {}
};

class EmptyCOCXLoader final : public plat::Implements<IDDCOCXLoader> {
 public:
  void GetGUI(std::string_view, std::string&, std::int32_t) override {}
  ComPtr<plat::Unknown> LoadOCX(std::string_view) override { return {}; }
};

class HartEnums final : public plat::Implements<_HartEnums> {};

}  // namespace VXRHCRVH__000Vav
