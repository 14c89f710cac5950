// What the echo curve control's tests and benchmark read of its state, which the control itself
// never asks for.
#pragma once

#include <cstdint>
#include <string>

#include "sdkmodules/echocurve/src/echo_control.h"

namespace ECHO_CURVE_GUI {

struct EchoControlProbe {
  static double zoomFactor(const TKCVEchoCtrl& c) { return c.m_ZoomFactor; }
  static double scaleStep(const TKCVEchoCtrl& c) { return c.m_dScaleStep; }
  static double echoStep(const TKCVEchoCtrl& c) { return c.m_dEchoXStep; }
  static double rejectionStep(const TKCVEchoCtrl& c) { return c.m_dRejectionXStep; }
  static std::int32_t partialTransactionIndex(const TKCVEchoCtrl& c) {
    return c.m_iPartialTransactionIndex;
  }
  static bool transactionRunning(const TKCVEchoCtrl& c) { return c.m_TransactionRunning; }
  static bool partialReadDone(const TKCVEchoCtrl& c) { return c.m_PartialReadDone; }
  static bool levelScale(const TKCVEchoCtrl& c) { return c.m_LevelScale; }
  static bool printSaveAllowed(const TKCVEchoCtrl& c) { return c.m_PrintSaveAllowed; }
  static bool echoRejectionDisabled(const TKCVEchoCtrl& c) { return c.m_EchoRejectionDisabled; }
  static std::int32_t boHandle(const TKCVEchoCtrl& c) { return c.m_BOHandle; }
  static bool attached(const TKCVEchoCtrl& c) { return static_cast<bool>(c.m_BO); }
  static std::int32_t highScaleMargin(const TKCVEchoCtrl& c) { return c.m_iXHScaleMargin; }
  static std::int32_t lowScaleMargin(const TKCVEchoCtrl& c) { return c.m_iXLScaleMargin; }
  // The summary record; null after QueryDisconnect.
  static const clsECSummaryData* summary(const TKCVEchoCtrl& c) { return c.m_Summary.get(); }
  static const std::string& serialNumber(const TKCVEchoCtrl& c) { return c.m_SerialNumber; }
  static const std::string& tag(const TKCVEchoCtrl& c) { return c.m_Tag; }
  static const SdkModuleSupport::cStdScrollBar* windowScrollBars(const TKCVEchoCtrl& c) {
    return c.m_oVScroll.get();
  }
  // The picture: the remembered file name (the document's title), the comment and the document
  // (empty between commands).
  static const std::string& fileName(const TKCVEchoCtrl& c) { return c.m_sFilename; }
  static const std::string& comments(const TKCVEchoCtrl& c) { return c.m_sComments; }
  static const SdkModuleSupport::PictureCanvas& document(const TKCVEchoCtrl& c) {
    return *c.m_TrendScreen;
  }
};

}  // namespace ECHO_CURVE_GUI
