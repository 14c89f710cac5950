// What the guided wave echo control's tests, fuzz entry and benchmark read of its state, which the
// control itself never asks for.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/draw/gdi.h"
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"

namespace TKCRVE5HEchoCurveGUI {

struct GwrEchoProbe {
  static double zoomFactor(const TKCVEchoCtrl& c) { return c.m_dZoom; }
  static bool busy(const TKCVEchoCtrl& c) { return c.m_bBusy; }
  static bool partialReadDone(const TKCVEchoCtrl& c) { return c.m_bPartialReadDone; }
  static double unitsPerPixel(const TKCVEchoCtrl& c) { return c.m_dUnitsPerPixel; }
  static double unitFactor(const TKCVEchoCtrl& c) { return c.m_dUnitFactor; }
  static double xStep(const TKCVEchoCtrl& c) { return c.m_dXStep; }
  static std::int32_t plotLeft(const TKCVEchoCtrl& c) { return c.m_iPlotLeft; }
  static std::int32_t rightMargin(const TKCVEchoCtrl& c) { return c.m_iRightMargin; }
  static std::int32_t storedCount(const TKCVEchoCtrl& c) { return c.m_iStoredCount; }
  static std::pair<double, double> storedPoint(const TKCVEchoCtrl& c, std::int32_t i) {
    return {c.m_dStoredX[i], c.m_dStoredY[i]};
  }
  static bool attached(const TKCVEchoCtrl& c) { return static_cast<bool>(c.m_pBO); }
  static const clsECSummaryData* summary(const TKCVEchoCtrl& c) { return c.m_SummaryData.get(); }
  static const std::string& serialNumber(const TKCVEchoCtrl& c) { return c.m_bstrSerialNumber; }
  static const std::string& tag(const TKCVEchoCtrl& c) { return c.m_bstrTag; }
  static const std::string& descriptor(const TKCVEchoCtrl& c) { return c.m_bstrDescriptor; }
  static const std::string& title(const TKCVEchoCtrl& c) { return c.m_bstrTitle; }
  static const std::string& comments(const TKCVEchoCtrl& c) { return c.m_bstrComments; }
  static const SdkModuleSupport::cStdScrollBar* windowScrollBars(const TKCVEchoCtrl& c) {
    return c.m_oVScroll.get();
  }
  // The pixel picture of picTrendScreen as last composed; null before the first.
  static const plat::Canvas* screenPicture(const TKCVEchoCtrl& c) {
    return c.m_Screen ? plat::canvasOf(c.m_Screen->hDC()) : nullptr;
  }
};

}  // namespace TKCRVE5HEchoCurveGUI
