// ctrlStdTrend ("CRVHARTSDKTrend2.ctrlStdTrend"): the trend recorder, an SDK module with a
// window. It records up to six DD variables, observed through the SDK manager, as curves over
// time on the chart component: a sample every second while online and one at each change a
// valid variable reports; offline it observes nothing (a viewer of recordings). Fourteen tool
// buttons around the chart zoom and fit its scales.
//
// Contract:
// - The module's life: Initialize (the initialisation string's "isonline" is the only key read:
//   "0" makes the module offline; the manager's user interaction, language, data folder with
//   "TrendConfig.xml", the online connection, then the variable list of the configuration or of
//   its DD menu), OnConnectionStatusChange (kept; while observing, connected starts the
//   observation again and anything else stops it), QueryDisconnect (offers to save the
//   recording once, unless it was saved with no sample since; Yes whose save dialog is
//   cancelled counts as Cancel; a save that fails is said and the question asked again;
//   Cancel keeps the module),
//   Disconnect (the observation ended, the timer stopped, the variables detached and disposed,
//   the manager let go), the language (the chart's language, character set and time caption).
//   OnIdle and the print members answer False, QueryDestroyModule 4, the persistent data and the
//   module key Empty. Each member answers its failure as a result code.
// - The variable list: the first six distinct names go on curves 0 to 5; one variable that
//   cannot be attached leaves the whole list unobserved. Observation enables the variables'
//   observers while connected and runs the one-second timer while online.
// - A sample: a curve of a valid variable gets its caption "Label [unit]" (a new caption
//   clears the curve first), the variable's first range once it arrived where the
//   configuration wants the device's range (its Min above its Max), and, while the variable is
//   available and holds a value the device answered, that value at the clock's present whole
//   second (a value that is no number is a gap), unless the curve has a point at that second
//   already. A value of another shape fails the sample with the curve as it was.
// - The chart's LockUpdate brackets are released on every way out; their failures go on to the
//   caller. No timer runs after Disconnect or destruction.
// - Layout (twips): the left column of buttons from the top and from the bottom, the bottom row
//   with the zoom group centred, the chart in the rest (hidden when there is none); the dialog
//   buttons are enabled by the manager's private-dialog switch (a manager without user
//   interaction allows them, one whose answer fails forbids them) and, for those that need the
//   device, online.
// - Everything runs on the host's thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_module_defaults.h"
#include "platform/automation/collection.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/user_control_faces.h"
#include "runtime/asynchronizer/asynchronizer_link.h"
#include "sdkmodules/trend/src/init_string.h"
#include "sdkmodules/trend/src/recordings.h"
#include "sdkmodules/trend/src/trend_config.h"
#include "sdkmodules/trend/src/trend_interfaces.h"
#include "sdkmodules/trend/src/trend_menu.h"
#include "sdkmodules/trend/src/trend_variable.h"

namespace CRVHARTSDKTrend2 {

inline constexpr std::string_view kTrendControlProgId = "CRVHARTSDKTrend2.ctrlStdTrend";
inline constexpr std::int32_t kSampleIntervalMs = 1000;
inline constexpr int kTrendCurves = 6;
// The chart's name among the control's children.
inline constexpr std::string_view kChartName = "Trend";

class ctrlStdTrend;

// What the curve variables and the menu observer call back: the control's own face towards
// them, which they may hold weakly; it lives as long as the control and forwards to it.
class TrendCallbacks final
    : public plat::Implements<IVariableCallBack, IMenuUpdateCallBack, plat::WeakReferenceable> {
 public:
  explicit TrendCallbacks(ctrlStdTrend* control) : control_(control) {}
  void UpdateCurve(std::string& VarName) override;
  void UpdateMenuVariables(const std::vector<std::string>& Variables) override;
  void controlGone() { control_ = nullptr; }

 private:
  ctrlStdTrend* control_;
};

class ctrlStdTrend final
    : public plat::UserControlFaces<_ctrlStdTrend, SdkTypeCatalog::SDKModuleDefaults,
                                    IVariableCallBack, IMenuUpdateCallBack> {
 public:
  ctrlStdTrend();
  ~ctrlStdTrend() override;

  // --- ISDKModule -----------------------------------------------------------------------------
  plat::HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                           std::int32_t lFunctionId, std::string_view bstrInitialization,
                           SdkTypeCatalog::ISDKManager* pSDKManager) override;
  plat::HRESULT OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) override;
  plat::HRESULT QueryDestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                                   std::int32_t* lResult) override;
  plat::HRESULT QueryDisconnect(std::int32_t* lResult) override;
  plat::HRESULT Disconnect() override;
  plat::HRESULT OnLanguageIDChange(std::string_view bstrNewLanguageID) override;

  // --- _ctrlStdTrend --------------------------------------------------------------------------
  void TakeConfiguration(std::string_view fileName) override;
  void Configure(const plat::Collection& Curves, std::int32_t Index) override;
  void SetLabelModuleRef(_clsSDKLMAsyncStatus* AsyncStatus) override;
  bool IsNaN(double& mvar) override;
  plat::Variant LangText(std::string_view Text) override;
  void DefaultConfigure(const plat::Collection& Curves) override;

  // --- IVariableCallBack, IMenuUpdateCallBack -------------------------------------------------
  void UpdateCurve(std::string& VarName) override;
  void UpdateMenuVariables(const std::vector<std::string>& Variables) override;

  // --- the variable list and the sampling (public for the module's tests) --------------------
  void SetVariables(const std::vector<std::string>& list);
  void StartObservation();
  void StopObservation();
  bool AttachCurveVariables();
  void DetachCurveVariables();
  void ClearVariables();
  // The tick of the sampling timer.
  void TimerEvent();
  void SetupAllCurves();
  void SetupCurve(std::int32_t i, const std::string& name, bool forceDefault);
  void SetupCurveDefault(std::int32_t i);
  const clsCurve* FindCurveConfig(std::string_view name) const;
  void UpdateCurveFromVariable(CTrendVariable& var);
  void ApplyVariableRange(CTrendVariable& var, std::uint8_t i);

  // --- the scales (the tool buttons run these) ------------------------------------------------
  void FitCurveYRange(CTrendVariable& var, std::uint8_t i);
  void ZoomScales(double factor);
  void FitXScale();
  void FitYScalesToData();
  void FitAllScales();
  void FitYScalesToVariables();
  void SetMouseZoom();

  // --- the window -----------------------------------------------------------------------------
  void ArrangeControls();
  void RepaintToolbar();

  // --- the curve assignment and the chart's settings ------------------------------------------
  // Online only: the observation paused while the assignment dialog is open; on OK the
  // variables detached, the curves whose name changed set up again, the variables attached.
  void AssignCurves();
  void ShowChartSettings();

  // --- recordings and pictures on file --------------------------------------------------------
  // A file that cannot be written or read, or holds no whole recording, is said in a message
  // box of the control's window (the file and the reason, in the control's language) and
  // changes nothing.
  // The save dialog with its overwrite question (which names the file), then the trend data
  // file: Written, Cancelled (the dialog or the question) or Failed (said).
  enum class SaveOutcome { Written, Cancelled, Failed };
  SaveOutcome SaveTrendDataAs();
  // Writes the trend data file in one step; False (said) when it cannot be written.
  bool SaveTrendData(const std::string& path);
  // Reads a trend data file into the chart; the assignment and observation go on. False (said)
  // for a file refused.
  bool LoadTrendData(const std::string& path);
  // Reads a text recording into the chart; the observation ends and the variables are
  // detached first, and the control shows loaded data from then on. False (said) for a file
  // refused, which ends nothing.
  bool LoadTextRecording(const std::string& path);
  // The load command: the open dialog, online the save question (a failed save loads nothing),
  // then by the kind of the file (RecordingKindOf).
  void LoadRecording();
  // The picture command: the chart captured, the save dialog, the file by its chosen type.
  void SavePicture();
  // The captured picture as an enhanced metafile; False (said) when it cannot be written.
  bool SaveMetafile(const std::string& path);

  // --- the chart and the listed variables -----------------------------------------------------
  plat::Unknown* chartObject();
  // The variables of the list, in list order; none once Disconnect let them go.
  std::vector<plat::ComPtr<CTrendVariable>> variables() const;

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  // The chart's colours read, the pictures given, the buttons' clicks handled.
  void startWindow();
  void UserControl_Resize() override;
  void UserControl_Paint(plat::Canvas& canvas) override;

  void initialize(std::string_view moduleID, std::int32_t lFunctionId,
                  std::string_view bstrInitialization, SdkTypeCatalog::ISDKManager* pSDKManager);
  void disconnect();
  void applyLanguage(std::string_view language);
  // The manager's private-dialog switch: True without user interaction, False when it fails.
  bool dialogsAllowed();
  void enableDialogButtons(bool allowed);
  void setEnabled(std::string_view control, bool on);
  std::string langText(std::int32_t id);
  // The variable of a name in the list; null when there is none.
  CTrendVariable* variableNamed(std::string_view name) const;
  void setTimer(bool on);
  void wireToolButtons();
  void fileFailed(std::int32_t what, const std::string& path, const std::string& reason);
  bool writeOut(const std::string& path, std::string_view bytes, std::int32_t what);
  // The image make gives written to the file; False (said, with the reason) when it cannot be
  // made or written.
  bool writeImage(const std::string& path, const std::function<std::vector<std::uint8_t>()>& make);
  std::optional<std::string> chosenFile(std::int32_t warningTitle, std::int32_t overwriteText);
  // Says a recording refused (true), or does nothing.
  bool refused(const std::string& path, const RecordingRead& read);
  bool showTrendData(const std::string& path, const RecordingRead& read);
  bool showTextRecording(const std::string& path, const RecordingRead& read);
  void fitLoadedCurves();

  std::string m_ModuleID;
  std::int32_t m_FunctionID = 0;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> m_SDKManager;
  plat::ComPtr<SdkTypeCatalog::ISDKUserInteraction> m_UserInteraction;
  std::string m_LanguageID = "en";
  bool m_IsOnline = true;
  plat::ComPtr<SdkTypeCatalog::ISDKLabelModule> m_LabelModule;
  bool m_IdenticalXData = false;
  bool m_ShowingLoadedData = false;
  // The curve variables keyed by name (compared without regard to case); none once released.
  std::optional<plat::Collection> m_CollVariables;
  std::array<std::string, kTrendCurves> m_CurveVarNames;
  std::array<std::int32_t, kTrendCurves> m_CurveColors{};
  bool m_Observing = false;
  plat::ComPtr<CTrendMenu> m_TrendMenu;
  std::int32_t m_ConnectionStatus = 0;
  std::vector<std::string> m_CollLabelVariables;
  InitValues m_CollInitValues;
  bool m_DisconnectAnswered = false;
  std::unique_ptr<clsTrendConfig> m_TrendConfig;
  plat::ComPtr<TrendCallbacks> callbacks_;
  std::unique_ptr<VXRAsynchronizer::AsynchronizerLink> m_AsynchronizerTimer;
  bool timerRunning_ = false;
  // The recording shown was written to a file and has had no sample since.
  bool savedUnchanged_ = false;
  plat::CommonDialog dSaveLoad;

  friend struct TrendRecorderProbe;
};

}  // namespace CRVHARTSDKTrend2
