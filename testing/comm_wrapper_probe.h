// What the communication wrapper's tests, the drivers' tests on the emulated line, the job
// engine's tests and the benchmark read and set of the wrapper's state, which the wrapper itself
// never hands out: the connection's communication reference, the settings it read (time-out,
// emulator mode, automatic reconnection), the identity read in progress, whether it is
// reconnecting, the values it last read or wrote, and its FDT HART documents one at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "stdlib/comm/comm_wrapper.h"

namespace VXRHCRVH__000Vav {

struct CommWrapperProbe {
  // The communication reference of the connection ("" while there is none).
  static const std::string& CommunicationReference(const CDDCommWrapper& w) {
    return w.m_CommunicationReference;
  }
  // Stands for the connection exchange, which sets it.
  static void CommunicationReference(CDDCommWrapper& w, std::string_view v) {
    w.m_CommunicationReference = v;
  }
  static std::int32_t Timeout(const CDDCommWrapper& w) { return w.m_Timeout; }
  static std::int32_t EmulatorMode(const CDDCommWrapper& w) { return w.m_EmulatorMode; }
  static void IdentifyInProgress(CDDCommWrapper& w, bool v) { w.m_IdentifyInProgress = v; }
  static bool AutoRecoverConnection(const CDDCommWrapper& w) { return w.m_AutoRecoverConnection; }
  static bool Reconnecting(const CDDCommWrapper& w) { return w.m_Reconnecting; }
  // The last values read from or written to the device, by variable name.
  static const plat::Collection& ValueCache(const CDDCommWrapper& w) { return w.m_ValueCache; }
  // One FDT HART document at a time, as the tables of documents, the fuzz target and the
  // benchmark take them: an exchange shows them only whole, a request sent on a channel and
  // its response handled on a signal of the asynchronizer.
  static std::string BuildDataExchangeRequest(CDDCommWrapper& w, CCommunicationObject* request) {
    return w.BuildDataExchangeRequest(request);
  }
  static bool ParseDataExchangeResponse(CDDCommWrapper& w, CCommunicationObject* request,
                                        std::string_view response) {
    return w.ParseDataExchangeResponse(request, response);
  }
};

}  // namespace VXRHCRVH__000Vav
