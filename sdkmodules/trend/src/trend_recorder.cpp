// The trend control's life as an SDK module: construction, the initialisation string,
// Initialize, the connection and language, the disconnection questions and the end; and its
// public methods towards the configuration and the label request.
#include "sdkmodules/trend/src/trend_recorder.h"

#include <cmath>
#include <utility>

#include "platform/automation/text.h"
#include "platform/draw/font_object.h"
#include "platform/errors/errors.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/trend_strings.h"
#include "sdkmodules/trend/src/trend_tools.h"

namespace CRVHARTSDKTrend2 {
namespace {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::Variant;

constexpr char kControlSource[] = "ctrlStdTrend";
constexpr std::string_view kConfigurationFile = "\\TrendConfig.xml";
constexpr std::string_view kLabelModuleId = "LabelModule";

// The chart's language and its font's character set by language identifier (lower case).
struct ChartLanguage {
  std::string_view identifier;
  std::int32_t language;
  std::int32_t charset;
};
constexpr ChartLanguage kChartLanguages[] = {
    {"en", 9, 0},  {"de", 7, 0},  {"it", 16, 0},   {"fr", 12, 0},
    {"sp", 10, 0}, {"es", 10, 0}, {"ru", 25, 204},
};
constexpr ChartLanguage kOtherLanguage = {"", 9, 0};

const ChartLanguage& chartLanguageOf(std::string_view identifier) {
  const std::string lower = plat::LCase(identifier);
  for (const ChartLanguage& l : kChartLanguages)
    if (l.identifier == lower) return l;
  return kOtherLanguage;
}

}  // namespace

// ---- the callbacks' face --------------------------------------------------------------------

void TrendCallbacks::UpdateCurve(std::string& VarName) {
  if (control_) control_->UpdateCurve(VarName);
}

void TrendCallbacks::UpdateMenuVariables(const std::vector<std::string>& Variables) {
  if (control_) control_->UpdateMenuVariables(Variables);
}

// ---- construction and end -------------------------------------------------------------------

ctrlStdTrend::ctrlStdTrend()
    : m_CollVariables(plat::Collection()),
      m_TrendConfig(std::make_unique<clsTrendConfig>()),
      callbacks_(plat::makeObject<TrendCallbacks>(this)) {
  // The chart's own curve colours are read once the chart is there (UserControl_InitProperties).
  m_AsynchronizerTimer = std::make_unique<VXRAsynchronizer::AsynchronizerLink>(
      [this](plat::DispId event, const Variant&) {
        if (event != VXRAsynchronizer::event::TimerEvent) return;
        // A failing tick goes back to the asynchronizer, which drops it.
        plat::ignoreErrors([&] { TimerEvent(); });
      });
  m_LanguageID = "en";
  m_ShowingLoadedData = false;
}

ctrlStdTrend::~ctrlStdTrend() {
  // No tick may reach the control or its chart from here on.
  if (m_AsynchronizerTimer) {
    setTimer(false);
    m_AsynchronizerTimer.reset();
  }
  m_TrendConfig.reset();
  callbacks_->controlGone();
}

plat::Unknown* ctrlStdTrend::chartObject() { return Controls().Item(kChartName); }

void ctrlStdTrend::setTimer(bool on) {
  const ComPtr<VXRAsynchronizer::IAsynchronizerObject> timer =
      m_AsynchronizerTimer ? m_AsynchronizerTimer->object() : nullptr;
  if (!timer) {
    // Without the asynchronizer there is no timer to stop; starting one fails.
    if (on) plat::raiseError(plat::rt::ObjectNotSet, kControlSource, "There is no timer");
    return;
  }
  plat::check(on ? timer->SetTimer(kSampleIntervalMs) : timer->KillTimer(), kControlSource);
  timerRunning_ = on;
}

std::string ctrlStdTrend::langText(std::int32_t id) { return LangText(trendString(id)).toText(); }

Variant ctrlStdTrend::LangText(std::string_view Text) {
  return Variant(Tools::SelectLanguageText(Text, Variant(m_LanguageID)));
}

bool ctrlStdTrend::IsNaN(double& mvar) { return !std::isfinite(mvar); }

// ---- ISDKModule -----------------------------------------------------------------------------

plat::HRESULT ctrlStdTrend::Initialize(sdk::typeSDKModuleIdentifier moduleID,
                                       std::int32_t lFunctionId,
                                       std::string_view bstrInitialization,
                                       sdk::ISDKManager* pSDKManager) {
  return plat::boundary(
      [&] { initialize(moduleID, lFunctionId, bstrInitialization, pSDKManager); });
}

void ctrlStdTrend::initialize(std::string_view moduleID, std::int32_t lFunctionId,
                              std::string_view bstrInitialization, sdk::ISDKManager* pSDKManager) {
  m_IsOnline = true;
  if (!plat::Trim(bstrInitialization).empty()) {
    ParseInitString(bstrInitialization, m_CollInitValues);
    if (InitValue(m_CollInitValues, "isonline", "1") == "0") m_IsOnline = false;
  }
  m_Observing = false;
  m_IdenticalXData = false;
  if (pSDKManager) {
    // Up to the configuration a failing step is passed by.
    const auto information = [&] {
      ComPtr<sdk::ISDKDDInformation> info;
      plat::check(pSDKManager->get_DDInformation(info.put()), kControlSource);
      if (!info) plat::raiseError(plat::rt::ObjectNotSet, kControlSource);
      return info;
    };
    bool allowed = true;
    plat::ignoreErrors(
        [&] {
          m_SDKManager = pSDKManager;
          m_UserInteraction = plat::query<sdk::ISDKUserInteraction>(pSDKManager);
        },
        [&] {
          std::string language;
          plat::check(information()->get_LanguageIdentifier(&language), kControlSource);
          plat::check(OnLanguageIDChange(language), kControlSource);
        },
        [&] { allowed = dialogsAllowed(); }, [&] { enableDialogButtons(allowed); },
        [&] {
          std::string dataPath;
          plat::check(information()->get_DataPath(&dataPath), kControlSource);
          TakeConfiguration(dataPath + std::string(kConfigurationFile));
        },
        [&] { m_TrendConfig->ApplyDefaultConfiguration(this); });
    if (m_IsOnline) {
      // From here on a failure ends Initialize and goes back to the host.
      const ComPtr<sdk::ISDKOnlineRequest> online =
          plat::query<sdk::ISDKOnlineRequest>(pSDKManager);
      if (online)
        plat::check(online->RequestOnlineConnection(moduleID, -1, nullptr), kControlSource);
    }
    m_ModuleID = std::string(moduleID);
    m_FunctionID = lFunctionId;
    const auto rest = [&] {
      if (m_TrendConfig->IsTakeListFromMenu() && m_IsOnline) {
        m_TrendMenu = plat::makeObject<CTrendMenu>();
        m_TrendMenu->Initialize(m_TrendConfig->MenuName(), callbacks_.get(), m_IsOnline);
        if (m_TrendMenu->Attach(m_SDKManager.get())) m_TrendMenu->ObserverEnable();
      } else if (m_IsOnline) {
        SetVariables(m_TrendConfig->VariablesList());
      }
      if (!m_CollLabelVariables.empty()) {
        auto status = plat::makeObject<clsSDKLMAsyncStatus>();
        plat::check(status->put_OwnerData(Variant::dispatch(
                        ComPtr<plat::Unknown>(static_cast<_ctrlStdTrend*>(this)))),
                    kControlSource);
        plat::check(m_SDKManager->RequestModule(kLabelModuleId, status.get()), kControlSource);
      }
    };
    if (m_IsOnline)
      rest();
    else
      plat::ignoreErrors(rest);
  }
  m_DisconnectAnswered = false;
}

plat::HRESULT ctrlStdTrend::OnConnectionStatusChange(std::string_view, std::int32_t iStatus) {
  return plat::boundary([&] {
    m_ConnectionStatus = iStatus;
    if (!m_Observing) return;
    if (iStatus != sdk::sdkCSConnected)
      StopObservation();
    else
      StartObservation();
  });
}

plat::HRESULT ctrlStdTrend::QueryDestroyModule(sdk::typeSDKModuleIdentifier,
                                               std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  *lResult = sdk::sdkQDRDisconnectPrepared;
  return plat::S_OK;
}

plat::HRESULT ctrlStdTrend::QueryDisconnect(std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  return plat::boundary([&] {
    if (m_DisconnectAnswered) {
      *lResult = sdk::sdkQDRDisconnectPrepared;
      return;
    }
    if (!m_UserInteraction)
      plat::raiseError(plat::rt::ObjectNotSet, kControlSource,
                       "The SDK manager offers no user interaction");
    std::int16_t enabled = 0;
    plat::check(m_UserInteraction->PrivateDialogEnabled(&enabled), kControlSource);
    if (enabled == 0 || m_ShowingLoadedData || !m_IsOnline) {
      *lResult = 0;  // outside the result enumeration, answered as it is
      return;
    }
    // A recording saved with no sample since has nothing to save.
    if (savedUnchanged_) {
      *lResult = sdk::sdkQDRDisconnectPrepared;
      m_DisconnectAnswered = true;
      return;
    }
    sdk::enumSDKMessageBoxButton answer = sdk::sdkMBBcancel;
    for (;;) {
      plat::check(m_UserInteraction->MessageBox(langText(text::Trend), langText(text::SaveQuestion),
                                                sdk::sdkMBTquestion, sdk::sdkMBBGyesnocancel,
                                                sdk::sdkMBByes, &answer),
                  kControlSource);
      if (answer != sdk::sdkMBByes) break;
      const SaveOutcome saved = SaveTrendDataAs();
      // The failure was said: the question again, to save elsewhere or not at all.
      if (saved == SaveOutcome::Failed) continue;
      if (saved == SaveOutcome::Cancelled) answer = sdk::sdkMBBcancel;
      break;
    }
    *lResult =
        answer == sdk::sdkMBBcancel ? sdk::sdkQDRCannotDisconnect : sdk::sdkQDRDisconnectPrepared;
    m_DisconnectAnswered = *lResult == sdk::sdkQDRDisconnectPrepared;
  });
}

plat::HRESULT ctrlStdTrend::Disconnect() {
  // A failure ends the steps silently; the timer is stopped whatever happened.
  plat::ignoreErrors([&] { disconnect(); });
  if (timerRunning_) plat::ignoreErrors([&] { setTimer(false); });
  return plat::S_OK;
}

void ctrlStdTrend::disconnect() {
  if (m_TrendMenu) {
    m_TrendMenu->Deattach();
    m_TrendMenu->ObserverDisable();
    m_TrendMenu->Dispose();
  }
  for (const std::string& name : m_CurveVarNames)
    if (!name.empty())
      if (CTrendVariable* var = variableNamed(name)) var->ObserverDisable();
  if (m_AsynchronizerTimer) setTimer(false);
  for (std::string& name : m_CurveVarNames) {
    if (name.empty()) continue;
    if (CTrendVariable* var = variableNamed(name)) {
      var->Deattach();
      var->Dispose();
    }
    name.clear();
  }
  if (m_CollVariables)
    for (const ComPtr<CTrendVariable>& var : variables()) var->Dispose();
  m_CollVariables.reset();
  m_SDKManager = nullptr;
  m_UserInteraction = nullptr;
}

plat::HRESULT ctrlStdTrend::OnLanguageIDChange(std::string_view bstrNewLanguageID) {
  return plat::boundary([&] { applyLanguage(bstrNewLanguageID); });
}

void ctrlStdTrend::applyLanguage(std::string_view language) {
  m_LanguageID = std::string(language);
  const ChartLanguage& shown = chartLanguageOf(language);
  plat::Unknown* trend = chartObject();
  chart::put(trend, chart::UserLanguage, Variant(shown.language));
  const ComPtr<plat::IFontObject> font =
      plat::query<plat::IFontObject>(chart::get(trend, chart::Font).objectPtr());
  if (!font) plat::raiseError(plat::rt::ObjectNotSet, kControlSource, "The chart has no font");
  font->Charset(shown.charset);
  chart::put(trend, chart::XScText, Variant(langText(text::Time)));
}

// ---- the public methods ---------------------------------------------------------------------

void ctrlStdTrend::TakeConfiguration(std::string_view fileName) {
  m_TrendConfig = std::make_unique<clsTrendConfig>();
  m_TrendConfig->ReadConfiguration(std::string(fileName));
}

void ctrlStdTrend::Configure(const plat::Collection&, std::int32_t) {
  plat::putProperty(Controls().Extender("Label1", 0).get(), "Visible", Variant(false));
}

void ctrlStdTrend::DefaultConfigure(const plat::Collection& Curves) {
  for (std::int32_t k = 1; k <= kTrendCurves; ++k) {
    const clsCurve* curve = curveOf(Curves.Item(Variant(k)));
    if (!curve) plat::raiseError(plat::rt::TypeMismatch, kControlSource, "No curve settings");
    const std::int32_t n = Variant(curve->Id).toI4();
    if (n < 1 || n > kTrendCurves)
      plat::raiseError(plat::rt::SubscriptOutOfRange, kControlSource, "No curve " + curve->Id);
    m_CurveColors[static_cast<std::size_t>(n - 1)] = curve->Colour;
    SetupCurve(n - 1, "Data" + curve->Id, true);
  }
}

void ctrlStdTrend::SetLabelModuleRef(_clsSDKLMAsyncStatus* AsyncStatus) {
  if (!AsyncStatus) plat::raiseError(plat::rt::ObjectNotSet, kControlSource);
  const Variant result = AsyncStatus->ISDKAsyncStatus_Result();
  if (result.isObject() && result.objectPtr()) {
    ComPtr<sdk::ISDKLabelModule> labels = plat::query<sdk::ISDKLabelModule>(result.objectPtr());
    if (!labels)
      plat::raiseError(plat::rt::TypeMismatch, kControlSource, "The result is no label module");
    m_LabelModule = std::move(labels);
  }
  UpdateMenuVariables(m_CollLabelVariables);
}

}  // namespace CRVHARTSDKTrend2
