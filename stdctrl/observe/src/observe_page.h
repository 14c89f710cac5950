// The observe page ctrlObserve: every variable of a DD menu as a bar holder in a vertical stack
// that scrolls, kept current by the GUI manager's observed-data cycle, with a button in the top
// right corner that opens the configuration dialog. Twips.
//
// Contract:
// - SetStartMenu keeps the menu; the language is "en", then the parent's as a GUI.
// - RefreshAllData: LockUpdate True while it runs and False on every way out. Without a model
//   it ends at once. It shows the progress title (2112), starts the menu (IDDKernel2's
//   asynchronous start when the kernel extension offers it); the first fill gives every variable
//   item a bar (a name used already keeps its bar; a bar whose variable gives no range keeps its
//   bar without one), a later refresh adds bars only for numeric
//   variables it lacks and removes bars whose name (case-sensitive) no item carries; then the
//   button, the layout, ObservedDataChangeEvent and the title shown again. Errors of starting the
//   menu, of the first fill and of ObservedDataChangeEvent go to the caller; an error once a
//   numeric item of a later refresh reached its bar lookup ends the refresh quietly.
// - A new bar's colour follows the count of bars after adding, modulo 6: red, green, magenta,
//   yellow, cyan, blue (1 to 5, then 0).
// - ShowObject (not while locked) refreshes the bar of an available variable that is not to be
//   written, then lays out. CollectObservedData names the valid variables of the shown bars.
// - Layout: see layout(); scroll steps of the tallest bar, bars 1 twip apart, the page widened
//   to the widest bar, the button and 1, and grown to twice its scroll bar's top.
// - The configuration button locks updates while the library's one dialog is shown modally,
//   then asks the GUI manager to collect the observed variables again.
// - The page's window is hooked for the mouse wheel from its making until QueryClose (which
//   answers False) or its end; a wheel turn moves the shown scroll bar one step.
// - The members the container's interfaces name and the page does not serve answer as nothing:
//   Title "", Enabled, IsOnline, SynchronousMode False, ActionType 0, ShowUserMessage 0.
#pragma once

#include <string>
#include <vector>

#include "stdctrl/observe/src/observe_interfaces.h"
#include "stdctrl/observe/src/page_support.h"

namespace VXRHCRVH__000Ctrl {

class ctrlBarHolder;

class ctrlObserve final
    : public pages::Page<_ctrlObserve, IObserveWheel, VXRHCRVH__000Vav::IGuiCtrl2> {
 public:
  ctrlObserve();

  // _ctrlObserve
  void BarChanged(std::string_view) override {}
  std::vector<plat::ComPtr<_ctrlBarHolder>> Bars() override;
  void UpdateView() override { layout(); }

  // IGuiCtrl
  void SetStartMenu(std::string_view vNewValue) override;
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet*) override {}
  bool QueryClose() override;
  void RefreshAllData() override;

  // IGuiCtrl2
  void CollectObservedData(VXRHartTypes::_CDefinitionSet* ObsData) override;

  // IDDDTMGUI
  void LanguageID(std::string_view v) override;
  using Page::LanguageID;
  void ShowObject(VXRHartTypes::_CObject* DDObject) override;

  plat::LRESULT MouseWheel(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) override;

  // The bar holder of a variable (names compare without regard to case); null when none.
  ctrlBarHolder* bar(std::string_view name) const;
  // The configuration button's click.
  void configure();

 private:
  friend struct ObservePageProbe;

  struct Bar {
    std::string name;
    plat::ComPtr<_ctrlBarHolder> holder;
    ctrlBarHolder* control;
  };

  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_Resize() override { layout(); }

  // The library's configuration dialog over this page, modal; nothing while no bar holds a
  // valid variable.
  void showConfiguration();
  bool AddBar(std::string_view name);
  void refreshBars(VXRHartTypes::_CMenu* menu, bool& trapped);
  void layout();

  std::string menu_;
  std::vector<Bar> bars_;
};

}  // namespace VXRHCRVH__000Ctrl
