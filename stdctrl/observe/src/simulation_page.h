// The simulation page ctrlSimulation: the loop current fixed by HART command 40 from the slider
// of a bar graph whose bar shows the measured loop current (command 2), a switch that turns the
// simulation on and off, a lamp for the device status bit "loop current fixed" and a box with
// the device's refusal. Pixels.
//
// Contract:
// - RefreshAllData (LockUpdate True while it runs, False on every way out; nothing without a
//   model): the progress title (2112); commands 40 and 2 found by number among the worker
//   database's commands (the first in database order); the set point (request item 1 of 40's
//   first transaction), the loop current (reply item 3 of 2's) and the device status (reply
//   item 2) named; the loop current's label and unit on the bar graph; "__VXR__PreSimulationMethod"
//   run when the driver defines it; the language from the GUI manager; then the loop current the
//   worker database holds shown as ShowObject shows it (the refresh cycle reads only one that is
//   not available). A driver without either command keeps the names it had.
// - CollectRefreshData names the loop current while unlocked. ShowObject (unlocked) moves the
//   bar for the loop current and the lamp for bit 3 of the device status (available, not to be
//   written); a status that does not fit a byte fails with nothing changed. Until the first
//   loop current is shown the bar is empty and reads as an edit item's value not read yet
//   (library text 1305, the page's language).
// - The switch: on enables the slider and sends its value, off disables it and sends 0; each
//   committed slider value is sent; every send is an asynchronous command 40 of the set point
//   written into the worker database. The end of one shows the description of an error code
//   (kinds 3 to 6, the page's language) in the error box, hides it otherwise, and marks the loop
//   current not available.
// - The page's window is hooked for the mouse wheel from its making until QueryClose or its
//   end; a wheel turn moves the shown scroll bar one step.
// - QueryClose: the wheel unhooked; while on, 0 sent synchronously and awaited;
// "__VXR__PostSimulationMethod" run
//   when defined; answers False.
// - Switch input: a left press shows the pressed cell, a left release over the switch toggles,
//   any release focuses the switch, Enter and Space toggle, the focus shows the framed column.
//   Release points are in the switch window's pixels.
// - Layout: the page at least as wide as both frames, the scroll bar and 12; frames at the top
//   corners, the bar graph and the error box below with 4-pixel margins; a scroll bar of 4-pixel
//   steps when the content is taller than the page.
#pragma once

#include <string>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "stdctrl/observe/src/observe_interfaces.h"
#include "stdctrl/observe/src/page_support.h"

namespace VXRHCRVH__000Ctrl {

class ctrlSimulation final : public pages::Page<_ctrlSimulation, ISimulationWheel> {
 public:
  ctrlSimulation();

  // IGuiCtrl
  void SetStartMenu(std::string_view vNewValue) override;
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet* DynData) override;
  bool QueryClose() override;
  void RefreshAllData() override;

  // IDDDTMGUI
  void LanguageID(std::string_view v) override;
  using Page::LanguageID;
  void ShowObject(VXRHartTypes::_CObject* DDObject) override;
  void LifeSignal(VXRHartComps::enumGuiLifeSignal LifeSignalCode,
                  const plat::Variant& SignalObject) override;

  plat::LRESULT MouseWheel(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) override;

  void ToggleSimulation();

 private:
  friend struct SimulationPageProbe;

  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_Resize() override { layout(); }

  plat::ComPtr<VXRHartTypes::_CCommand> FindCommand(VXRHartComps::IDDComponents* c,
                                                    std::int32_t number);
  void WriteFixedCurrent(double value, bool async);
  void runHookMethod(VXRHartComps::IDDComponents* c, std::string_view name);
  void showLoopCurrent(VXRHartTypes::_CVariable* v);  // available and not to be written
  void ShowFixedCurrentState();
  void ShowSwitchState(bool pressed);
  void LoadCaptions();
  void switchReleased(int button, float x, float y);
  void layout();

  std::string setPointName_, loopCurrentName_, deviceStatusName_;
  plat::ComPtr<VXRHartTypes::_CCommand> fixedCurrent_;
  plat::ComPtr<_ctrlBarGraph> graph_;
  bool loopShown_ = false;  // the loop current has been shown since the page was made
  bool simulationOn_ = false, outputFixed_ = false;
  double pressLeft_ = 0, pressTop_ = 0;  // the switch picture's place at the last press
};

}  // namespace VXRHCRVH__000Ctrl
