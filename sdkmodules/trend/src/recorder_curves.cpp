// The trend control's variable list, the switch of its observation, the sampling tick, and
// how the curves are set up and sampled.
#include <cmath>
#include <optional>
#include <utility>

#include "platform/automation/text.h"
#include "platform/errors/errors.h"
#include "sdkmodules/trend/src/assignment_dialog.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/trend_recorder.h"
#include "sdkmodules/trend/src/trend_tools.h"

namespace CRVHARTSDKTrend2 {
namespace {

using plat::ComPtr;
using plat::Variant;

constexpr char kCurvesSource[] = "ctrlStdTrend";
constexpr double kWideRange = 1000000;
constexpr double kDefaultRange = 100;

CTrendVariable* trendVariableOf(const Variant& item) {
  return dynamic_cast<CTrendVariable*>(item.objectPtr());
}

// A range end that is there: neither Null nor Empty.
bool rangeEndGiven(const Variant& end) { return !end.isNull() && !end.isEmpty(); }

// The x of the curve's last point; none for a curve without points.
std::optional<double> lastX(plat::Unknown* trend, std::int32_t i) {
  const std::int32_t count = chart::get(trend, chart::CurveValueCount, {Variant(i)}).toI4();
  if (count <= 0) return std::nullopt;
  double x = 0;
  chart::call(trend, chart::GetCurveX,
              {Variant(i), Variant(count), Variant::byRef(&x), Variant(1)});
  return x;
}

}  // namespace

// ---- the variable list ----------------------------------------------------------------------

CTrendVariable* ctrlStdTrend::variableNamed(std::string_view name) const {
  if (!m_CollVariables) return nullptr;
  Variant item;
  if (!m_CollVariables->TryItem(Variant(std::string(name)), &item)) return nullptr;
  return trendVariableOf(item);
}

std::vector<ComPtr<CTrendVariable>> ctrlStdTrend::variables() const {
  std::vector<ComPtr<CTrendVariable>> out;
  if (!m_CollVariables) return out;
  for (const Variant& item : m_CollVariables->Items())
    if (CTrendVariable* var = trendVariableOf(item)) out.emplace_back(var);
  return out;
}

void ctrlStdTrend::UpdateMenuVariables(const std::vector<std::string>& Variables) {
  SetVariables(Variables);
}

void ctrlStdTrend::SetVariables(const std::vector<std::string>& list) {
  StopObservation();
  DetachCurveVariables();
  ClearVariables();
  m_Observing = false;
  plat::Unknown* trend = chartObject();
  chart::put(trend, chart::IdenticalXData, Variant(m_IdenticalXData));
  if (!m_CollVariables)
    plat::raiseError(plat::rt::ObjectNotSet, kCurvesSource, "The variables were let go");
  for (const std::string& name : list) {
    auto var = plat::makeObject<CTrendVariable>();
    var->Initialize(callbacks_.get(), name, m_IsOnline, m_LabelModule.get());
    // A name that is there already keeps its first variable.
    plat::ignoreErrors([&] {
      m_CollVariables->Add(Variant(ComPtr<plat::Unknown>(
                               static_cast<SdkTypeCatalog::ISDKObserverCallback*>(var.get()))),
                           Variant(var->VariableName()));
    });
  }
  for (std::string& name : m_CurveVarNames) name.clear();
  bool ok = false;
  if (m_CollVariables->Count() > 0) {
    const std::vector<ComPtr<CTrendVariable>> listed = variables();
    for (std::size_t k = 0; k < listed.size() && k < m_CurveVarNames.size(); ++k)
      m_CurveVarNames[k] = listed[k]->VariableName();
    SetupAllCurves();
    ok = AttachCurveVariables();
    m_Observing = true;
  }
  if (ok) {
    StartObservation();
  } else {
    m_Observing = false;
    DetachCurveVariables();
  }
}

bool ctrlStdTrend::AttachCurveVariables() {
  bool ok = true;
  for (std::size_t i = 0; i < m_CurveVarNames.size(); ++i) {
    if (m_CurveVarNames[i].empty()) continue;
    if (CTrendVariable* var = variableNamed(m_CurveVarNames[i]))
      if (!var->Attach(m_SDKManager.get(), static_cast<std::uint8_t>(i))) ok = false;
  }
  return ok;
}

void ctrlStdTrend::DetachCurveVariables() {
  for (std::string& name : m_CurveVarNames) {
    if (!name.empty())
      if (CTrendVariable* var = variableNamed(name)) var->Deattach();
    name.clear();
  }
}

void ctrlStdTrend::ClearVariables() {
  if (!m_CollVariables) return;
  while (m_CollVariables->Count() > 0) m_CollVariables->RemoveAt(1);
}

void ctrlStdTrend::StartObservation() {
  if (m_ConnectionStatus == SdkTypeCatalog::sdkCSConnected) {
    plat::Unknown* trend = chartObject();
    for (std::int32_t i = 0; i < kTrendCurves; ++i) {
      const std::string& name = m_CurveVarNames[static_cast<std::size_t>(i)];
      if (!name.empty()) {
        if (CTrendVariable* var = variableNamed(name)) {
          var->ObserverEnable();
          chart::put(trend, chart::CurveVisible, i, Variant(true));
        }
      } else {
        chart::call(trend, chart::ClearCurve, {Variant(i)});
        chart::put(trend, chart::CurveVisible, i, Variant(false));
      }
    }
  }
  if (m_IsOnline) setTimer(true);
}

void ctrlStdTrend::StopObservation() {
  for (const std::string& name : m_CurveVarNames)
    if (!name.empty())
      if (CTrendVariable* var = variableNamed(name)) var->ObserverDisable();
  setTimer(false);
}

void ctrlStdTrend::TimerEvent() {
  // A variable shown on two curves is sampled once for each of them.
  for (const std::string& name : m_CurveVarNames)
    if (!name.empty())
      if (CTrendVariable* var = variableNamed(name)) UpdateCurveFromVariable(*var);
}

void ctrlStdTrend::UpdateCurve(std::string& VarName) {
  if (CTrendVariable* var = variableNamed(VarName))
    if (var->VariableValidity()) UpdateCurveFromVariable(*var);
}

// ---- the curves -----------------------------------------------------------------------------

const clsCurve* ctrlStdTrend::FindCurveConfig(std::string_view name) const {
  if (!m_TrendConfig) return nullptr;
  for (const Variant& item : m_TrendConfig->Channels().Items())
    if (const clsCurve* curve = curveOf(item); curve && curve->ParId == name) return curve;
  return nullptr;
}

void ctrlStdTrend::SetupAllCurves() {
  for (std::int32_t i = 0; i < kTrendCurves; ++i)
    SetupCurve(i, m_CurveVarNames[static_cast<std::size_t>(i)], false);
}

void ctrlStdTrend::SetupCurve(std::int32_t i, const std::string& name, bool forceDefault) {
  plat::Unknown* trend = chartObject();
  if (name.empty()) {
    chart::put(trend, chart::CurveScale, i, Variant(0));
    return;
  }
  const clsCurve* cfg = FindCurveConfig(name);
  CTrendVariable* var = variableNamed(name);
  if (!cfg || !var || forceDefault) {
    SetupCurveDefault(i);
    return;
  }
  chart::UpdateLockBracket lock(trend);
  const std::int32_t scale = i + 1;
  chart::call(trend, chart::ClearCurve, {Variant(i)});
  chart::put(trend, chart::CurveScale, i, Variant(scale));
  chart::put(trend, chart::CurveColor, i, Variant(cfg->Colour));
  chart::put(trend, chart::CurveOption, i, Variant(-1));
  chart::put(trend, chart::CurveVisible, i, Variant(true));
  chart::put(trend, chart::YScText, scale, Variant(var->VariableLabel()));
  chart::put(trend, chart::YScForeColor, scale, Variant(cfg->Colour));
  chart::put(trend, chart::YScRangeMin, scale, Variant(-kWideRange));
  chart::put(trend, chart::YScRangeMax, scale, Variant(kWideRange));
  chart::put(trend, chart::YScActualRangeMin, scale, Variant(cfg->Min));
  chart::put(trend, chart::YScActualRangeMax, scale, Variant(cfg->Max));
}

void ctrlStdTrend::SetupCurveDefault(std::int32_t i) {
  plat::Unknown* trend = chartObject();
  chart::UpdateLockBracket lock(trend);
  const std::int32_t scale = i + 1;
  const std::int32_t colour = m_CurveColors.at(static_cast<std::size_t>(i));
  chart::call(trend, chart::ClearCurve, {Variant(i)});
  chart::put(trend, chart::CurveScale, i, Variant(scale));
  chart::put(trend, chart::CurveColor, i, Variant(colour));
  chart::put(trend, chart::CurveOption, i, Variant(-1));
  chart::put(trend, chart::CurveVisible, i, Variant(true));
  chart::put(trend, chart::YScText, scale, Variant("Data " + std::to_string(scale)));
  chart::put(trend, chart::YScForeColor, scale, Variant(colour));
  chart::put(trend, chart::YScRangeMin, scale, Variant(-kDefaultRange));
  chart::put(trend, chart::YScRangeMax, scale, Variant(kDefaultRange));
  chart::put(trend, chart::YScActualRangeMin, scale, Variant(-kDefaultRange));
  chart::put(trend, chart::YScActualRangeMax, scale, Variant(kDefaultRange));
}

void ctrlStdTrend::UpdateCurveFromVariable(CTrendVariable& var) {
  std::string caption = LangText(var.VariableLabel()).toText();
  const std::string& unit = !var.VariableUnit().empty() ? var.VariableUnit() : var.ConstantUnit();
  // A unit's blanks ("% ") stay out of the brackets.
  if (!unit.empty()) caption += " [" + plat::Trim(LangText(unit).toText()) + "]";
  if (!var.VariableValidity()) return;
  // A value is sampled only once the device answered one: before its first read the variable
  // holds none, and a 0 drawn for it would be a value the device never had.
  const bool sampled = var.Available() && !var.Value().isEmpty();
  // The value is read first: one of a shape that is no number fails the sample before any
  // curve changed.
  double value = 0;
  if (sampled) value = Tools::VariableValueAsDouble(var);
  plat::Unknown* trend = chartObject();
  for (std::size_t c = 0; c < m_CurveVarNames.size(); ++c) {
    if (m_CurveVarNames[c] != var.VariableName()) continue;
    const auto i = static_cast<std::int32_t>(c);
    const std::int32_t scale = i + 1;
    if (chart::get(trend, chart::YScText, {Variant(scale)}).toText() != caption) {
      chart::call(trend, chart::ClearCurve, {Variant(i)});
      chart::put(trend, chart::YScText, scale, Variant(caption));
      chart::put(trend, chart::CurveText, i, Variant(caption));
      chart::put(trend, chart::YScRangeMin, scale, Variant(-kWideRange));
      chart::put(trend, chart::YScRangeMax, scale, Variant(kWideRange));
    }
    if (var.RangeChanged()) {
      ApplyVariableRange(var, static_cast<std::uint8_t>(c));
      var.RangeChanged(false);
    }
    if (!sampled) continue;
    // A time is recorded once on a curve: a change reported within the second of the tick's
    // sample (or the tick within that of a change) adds nothing.
    const double x = chart::presentX(trend);
    if (lastX(trend, i) == x) continue;
    if (IsNaN(value))
      chart::put(trend, chart::CurveValueInvalid, i, Variant(-1));
    else
      chart::put(trend, chart::CurveValue, i, Variant(value));
    chart::put(trend, chart::CurveTime, i, Variant(x));
    savedUnchanged_ = false;
  }
}

void ctrlStdTrend::ApplyVariableRange(CTrendVariable& var, std::uint8_t i) {
  const clsCurve* cfg = FindCurveConfig(var.VariableName());
  if (!cfg || !cfg->IsIgnoreRanges()) return;
  plat::Unknown* trend = chartObject();
  chart::UpdateLockBracket lock(trend);
  const std::int32_t scale = i + 1;
  if (const Variant low = var.RangeMin(0); rangeEndGiven(low)) {
    const double m = low.toR8();
    if (chart::number(trend, chart::YScActualRangeMin, scale) != m)
      chart::put(trend, chart::YScActualRangeMin, scale, Variant(m));
  }
  if (const Variant high = var.RangeMax(0); rangeEndGiven(high)) {
    const double m = high.toR8();
    if (chart::number(trend, chart::YScActualRangeMax, scale) != m)
      chart::put(trend, chart::YScActualRangeMax, scale, Variant(m));
  }
}

// ---- the assignment ---------------------------------------------------------------------------

void ctrlStdTrend::AssignCurves() {
  if (!m_IsOnline) return;
  StopObservation();
  try {
    frmCurveAssignment dialog;
    dialog.TrendVariables(variables());
    for (std::int32_t i = 0; i < kTrendCurves; ++i)
      dialog.VarNameField(i, m_CurveVarNames[static_cast<std::size_t>(i)]);
    dialog.LanguageID(m_LanguageID);
    dialog.Show(1, hWnd());
    if (dialog.OkPressed) {
      const std::array<std::string, kTrendCurves> old = m_CurveVarNames;
      DetachCurveVariables();
      for (std::int32_t i = 0; i < kTrendCurves; ++i) {
        std::string& name = m_CurveVarNames[static_cast<std::size_t>(i)];
        name = dialog.VarNameField(i);
        if (name != old[static_cast<std::size_t>(i)]) SetupCurve(i, name, false);
      }
      AttachCurveVariables();
    }
  } catch (...) {
    StartObservation();
    throw;
  }
  StartObservation();
}

void ctrlStdTrend::ShowChartSettings() { chart::call(chartObject(), chart::ShowSettingsDialog); }

}  // namespace CRVHARTSDKTrend2
