// What the trend recorder's tests and benchmark read of its state (its connection, curves,
// configuration, timer and dialog), which the recorder itself never hands out.
#pragma once

#include "sdkmodules/trend/src/trend_recorder.h"

namespace CRVHARTSDKTrend2 {

struct TrendRecorderProbe {
  static bool isOnline(const ctrlStdTrend& m) { return m.m_IsOnline; }
  static bool observing(const ctrlStdTrend& m) { return m.m_Observing; }
  static std::int32_t connectionStatus(const ctrlStdTrend& m) { return m.m_ConnectionStatus; }
  static const std::string& languageId(const ctrlStdTrend& m) { return m.m_LanguageID; }
  static const std::string& moduleId(const ctrlStdTrend& m) { return m.m_ModuleID; }
  static const std::array<std::string, kTrendCurves>& curveVarNames(const ctrlStdTrend& m) {
    return m.m_CurveVarNames;
  }
  static const std::array<std::int32_t, kTrendCurves>& curveColors(const ctrlStdTrend& m) {
    return m.m_CurveColors;
  }
  static bool variablesReleased(const ctrlStdTrend& m) { return !m.m_CollVariables.has_value(); }
  static const clsTrendConfig& trendConfig(const ctrlStdTrend& m) { return *m.m_TrendConfig; }
  static const InitValues& initValues(const ctrlStdTrend& m) { return m.m_CollInitValues; }
  static bool hasMenuObserver(const ctrlStdTrend& m) { return static_cast<bool>(m.m_TrendMenu); }
  static bool timerRunning(const ctrlStdTrend& m) { return m.timerRunning_; }
  static bool showingLoadedData(const ctrlStdTrend& m) { return m.m_ShowingLoadedData; }
  static plat::CommonDialog& saveLoadDialog(ctrlStdTrend& m) { return m.dSaveLoad; }
};

}  // namespace CRVHARTSDKTrend2
