// ctrlStdTrend: the trend page. The GUI container loads it as the page of a DD menu; it records
// up to six valid variables of that menu as curves over time on the chart "CURVIXLib.Trend" and
// offers tool buttons around the chart: the chart's configuration, curve assignment, picture
// save, trend data save and load, four range fits and four zoom steps with the loop zoom.
//
// Contract:
// - Nothing is persisted. The page takes the component model from its container
//   (GetComponentModel(True)) for one call at a time and keeps no reference to it.
// - SetStartMenu keeps the name of a menu the worker database holds; another name raises
//   0x80004001 ("OCX", "DD-Object <name> not found"), no model 91; the start menu stays.
//   Title is the menu's label in the current language, the quoted name when it cannot be read,
//   empty without a model. While no file is loaded, the recording was not saved with no point
//   since and dialogs are allowed (at the last refresh and still now), closing asks whether to
//   save the trend data, once: the container asks before the window goes (askBeforeClosing: Yes
//   saves, a cancelled save dialog or Cancel, Esc and the close box included, keep the window),
//   and QueryClose, which answers True, asks Yes or No where the question was not answered
//   before. A save that fails is said (the file and the reason) and the question asked again.
// - RefreshAllData (also RefreshView): dialogs allowed unless the host variable
//   "__VXR__PRIVATEDIALOGENABLED" reads 0; tooltips, chart language (7 "DE", 12 "FR", else 9)
//   and time title; on the first refresh with a start menu its first six valid variables in
//   menu order become curves 0 to 5; then every curve is set up: cleared when unused, invalid
//   or showing another variable than at the last refresh, drawn on scale c + 1, labelled with
//   the label and the scale titled "Label [unit]", a first point from an available variable;
//   once a recording was loaded from a file the curves stay as it gave them.
// - Loading a trend data file: the curves that hold points on their scales c + 1, named by
//   their blocks' titles, the others off; the chart fitted to the recording's times and values;
//   from then on no live point and no break point is added.
// - ShowObject (online, unlocked, no file loaded): a point (scaled value, the present time in
//   whole seconds) on each curve of the object's variable when its LastSetTime differs from the
//   stored copy's and it is available, at most one a second on a curve (a second read within
//   the second of its last point draws nothing); the first sample of a curve fits its scale;
//   the copy is stored in every case. A refresh gives a curve without points its variable's
//   available value as the first sample. HideObject releases the object's curves (their
//   points stay).
// - CollectRefreshData / CollectObservedData: online the expired valid variables / every
//   assigned variable; offline nothing, and each drawn curve gets one break point (status -1)
//   unless a recording was loaded.
// - DoPrint answers the chart as a picture file of the print type ("BMP,640,480").
// - The layout follows the page's size in twips: the left column from the top and from the
//   bottom, the bottom row around the loop zoom box at the centre, the chart in the rest, hidden
//   when there is none. A curve and its value scale share one colour.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/user_control_faces.h"
#include "stdctrl/support/closing_question.h"
#include "stdctrl/trend/trend_class.h"

namespace VXRHCRVH__000Ctrl {

class ctrlStdTrend final
    : public plat::UserControlFaces<_ctrlStdTrend, VXRHCRVH__000Vav::IGuiCtrl,
                                    VXRHCRVH__000Vav::IGuiCtrl2, VXRHartComps::GuiDefaults,
                                    VXRHartComps::IDDDTMGUIUpdateControl, VXRHartComps::IDDPrint,
                                    plat::IControlEvents>,
      public ClosingQuestion {
 public:
  using CurveVariables = std::array<plat::ComPtr<VXRHartTypes::_CVariable>, 6>;

  ctrlStdTrend();
  plat::EventTable Events() override { return {}; }

  // --- IGuiCtrl -------------------------------------------------------------------------------
  void SetStartMenu(std::string_view vNewValue) override;
  std::string Title() override;
  void Title(std::string_view) override;
  bool Enabled() override { return plat::UserControl::Enabled(); }
  void Enabled(bool v) override { plat::UserControl::Enabled(v); }
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet* DynData) override;
  bool QueryClose() override;
  // --- ClosingQuestion ------------------------------------------------------------------------
  bool askBeforeClosing() override;
  bool IsOnline() override { return isOnline_; }
  // Going offline breaks every drawn curve at once: the container collects no refresh data of a
  // page that observes its values, so no later cycle would.
  void IsOnline(bool v) override;
  VXRHCRVH__000Vav::enumGuiActions ActionType() override { return actionType_; }
  void ActionType(VXRHCRVH__000Vav::enumGuiActions v) override { actionType_ = v; }
  void RefreshAllData() override;
  bool SynchronousMode() override { return false; }
  void SynchronousMode(bool) override {}
  // --- IGuiCtrl2 ------------------------------------------------------------------------------
  void CollectObservedData(VXRHartTypes::_CDefinitionSet* ObsData) override;
  // --- IDDDTMGUI ------------------------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* Model) override;
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return {}; }
  void LanguageID(std::string_view) override {}
  std::string LanguageID() override;
  void ShowObject(VXRHartTypes::_CObject* DDObject) override;
  void HideObject(VXRHartTypes::_CObject* DDObject) override;
  void ObjectError(VXRHartTypes::_CObject*, std::int32_t) override;
  void ResponseCodeError(std::span<const std::uint8_t>, VXRHartTypes::_CTransactionDef*) override;
  void EvaluationError(std::string_view) override;
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(std::int32_t&,
                                                       VXRHartComps::enumDDMessageIcon,
                                                       std::string_view, std::string_view,
                                                       std::string_view, std::int32_t,
                                                       VXRHartTypes::_CVariable*) override;
  void HideUserMessage(std::int32_t) override;
  // --- IDDDTMGUIUpdateControl -----------------------------------------------------------------
  bool LockUpdate() override { return lockUpdate_; }
  void LockUpdate(bool v) override { lockUpdate_ = v; }
  void RefreshView() override { RefreshAllData(); }
  // --- IDDPrint -------------------------------------------------------------------------------
  bool DoPrint(std::string_view FunctionID, std::string_view PrintType,
               plat::Variant& PrintResult) override;

  // The tool commands, as their clicks run them.
  void zoomBy(double factor);
  void fitTimeRange();
  void fitValueRanges();
  void fitAllRanges();
  void fitCurveScales();
  void loopZoomClicked();
  void showConfiguration();
  void assignCurves();
  // The picture save: a file that cannot be written is said in a message box, with the reason.
  void savePicture();
  // The trend data save: Cancelled when the user cancelled the save dialog, Failed when the
  // file could not be written (said in a message box, with the file and the reason).
  enum class SaveOutcome { Written, Cancelled, Failed };
  SaveOutcome saveTrendData();
  // The load: a file that cannot be read or is no whole recording is said in a message box,
  // with the file and what is wrong with it, and the chart stays as it was; once the save
  // question answered Yes, a failed save loads nothing.
  void loadTrendData();

  plat::Unknown* chart();

 private:
  friend struct TrendPageProbe;

  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_Resize() override;
  void UserControl_Paint(plat::Canvas& canvas) override;

  plat::ComPtr<VXRHartComps::IDDComponents> componentModel();
  bool isPrivateDialogEnabled(VXRHartComps::IDDComponents* model);
  // Whether closing asks to save: no file loaded, no answer given yet, not saved with no point
  // added since, dialogs allowed at the last refresh and still now.
  bool closingAsks();
  // The save question of closing, with Cancel where the window may stay, asked again after a
  // save that failed; true when the window may go (saved, or No).
  bool askToSave(bool cancellable);
  void fileFailed(std::int32_t what, const std::string& file, const std::string& reason);
  void showProgressTitle(VXRHartComps::IDDComponents* model, bool setValue);
  void readStartMenu(VXRHartComps::IDDComponents* model);
  void setUpCurve(int curve);
  void labelCurve(int curve, VXRHartTypes::_CVariable* var);
  void sample(int curve, VXRHartTypes::_CVariable* var);
  void collectCurveDefinitions(bool onlyExpired, VXRHartTypes::_CDefinitionSet* defs);
  // One break point (status -1, the present time) on each drawn curve not broken already.
  void breakDrawnCurves();
  // The shared file dialog asked with a save or an open question; empty when cancelled.
  std::string askFileName(const std::string& title, std::string_view filter,
                          std::string_view defaultExt, bool save);
  void setToolProperty(std::string_view control, std::string_view property,
                       const plat::Variant& value);

  std::string startMenu_;
  bool menuRead_ = false;
  bool isOnline_ = false;
  VXRHCRVH__000Vav::enumGuiActions actionType_{};
  bool lockUpdate_ = false;
  bool dataLoaded_ = false;
  bool dialogsEnabled_ = false;
  // The save question of closing was answered Yes or No.
  bool closeAnswered_ = false;
  // The recording was written to a file and has had no point added or cleared since.
  bool savedUnchanged_ = false;
  CurveVariables curveVar_;
  CurveVariables prevCurveVar_;
  plat::CommonDialog dSaveLoad_;
};

}  // namespace VXRHCRVH__000Ctrl
