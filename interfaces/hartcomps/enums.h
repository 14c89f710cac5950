// The enumerations of the DD component contracts, with the identifiers the library gives them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/objects/guid.h"

namespace VXRHartComps {

// What a user did to an edit display item.
enum enumDDMenuAction : std::int32_t {
  ddmAEndEditItem = -1,
  ddmAExitMenu = 0,
  ddmAStartEditItem1 = 1,
  ddmAStartEditItem2 = 2,
  ddmAStartEditItem3 = 3,
  ddmAStartEditItem4 = 4,
  ddmAStartEditItem5 = 5,
  ddmAStartEditItem6 = 6,
  ddmAStartEditItem7 = 7,
  ddmAStartEditItem8 = 8,
  ddmAStartEditItem9 = 9,
};

// The standard functions for which a driver names a DD menu.
enum enumStdMenuEntrys : std::int32_t {
  UploadVariables = 1,
  OfflineParameterize = 2,
  OnlineParameterize = 3,
  ProcessVariables = 4,
  ProcessTrend = 5,
  Status = 6,
  Selftest = 7,
  Service = 8,
  Diagnosis = 9,
  AdjustSetValue = 10,
  Simulation = 11,
};

// The result of the builtins that talk to the device or the user.
enum enumDDBuiltinResponses : std::int32_t {
  BI_SUCCESS = 0,
  BI_ERROR = -1,
  BI_ABORT = -2,
  BI_NO_DEVICE = -3,
  BI_COMM_ERR = -4,
  BI_CONTINUE = -5,
  BI_RETRY = -6,
};

// The kinds of status that the handling masks apply to.
enum enumDDBuiltinStatusType : std::int32_t {
  ddbsTSTATUS_RESPONSE_CODE = 0,
  ddbsTSTATUS_COMM_STATUS = 1,
  ddbsTSTATUS_DEVICE_STATUS = 2,
  ddbsTSTATUS_MAX = 2,
};

// What a status bit or condition causes.
enum enumDDBuiltinHandlingType : std::int32_t {
  ddbhT__IGNORE__ = 0,
  ddbhT__ABORT__ = 1,
  ddbhT__RETRY__ = 2,
};

// Signs of life during long work.
enum enumGuiLifeSignal : std::int32_t {
  glsCalculationInProgress = 1,
  glsCommunicationInProgress = 2,
  glsAsyncCommunicationFinished = 3,
};

// Message icons: those of the message box, and one for a message that asks for input.
enum enumDDMessageIcon : std::int32_t {
  ddmiCritical = 16,
  ddmiQuestion = 32,
  ddmiExclamation = 48,
  ddmiInformation = 64,
  ddmiInput = 80,
};

// The answer of an error handler or a tracer: flags, combined with |.
enum enumHandlerResult : std::int32_t {
  ddhrStandard = 0,
  ddhrDoNotDisplay = 1,
  ddhrAbort = 2,
  ddhrFireError = 4,
  ddhrAbortApplication = 8,
};

// The FDT applications, as flags.
enum enumApplicationID : std::int32_t {
  fdtAssetManagement = 2,
  fdtAuditTrail = 4,
  fdtConfiguration = 8,
  fdtDiagnosis = 16,
  fdtForce = 32,
  fdtManagement = 64,
  fdtObserve = 128,
  fdtOfflineCompare = 256,
  fdtOfflineParameterize = 512,
  fdtOnlineCompare = 1024,
  fdtOnlineParameterize = 2048,
};

constexpr enumHandlerResult operator|(enumHandlerResult a, enumHandlerResult b) {
  return static_cast<enumHandlerResult>(static_cast<std::int32_t>(a) |
                                        static_cast<std::int32_t>(b));
}
constexpr enumApplicationID operator|(enumApplicationID a, enumApplicationID b) {
  return static_cast<enumApplicationID>(static_cast<std::int32_t>(a) |
                                        static_cast<std::int32_t>(b));
}

// The identifier of each enumeration in the library.
struct EnumerationId {
  std::string_view name;
  plat::Guid id;
};
inline constexpr EnumerationId kEnumerationIds[] = {
    {"enumDDMenuAction", plat::guid("{4C854EDE-6BAF-4284-B984-0C5E953A9022}")},
    {"enumStdMenuEntrys", plat::guid("{EC3483C1-9400-44D9-ABC1-49D1FE132200}")},
    {"enumDDBuiltinResponses", plat::guid("{E77A053F-B644-4C1B-A5D6-CF765FC01379}")},
    {"enumDDBuiltinStatusType", plat::guid("{17CABDE5-8B1E-479F-A597-16DB54DD8EEF}")},
    {"enumDDBuiltinHandlingType", plat::guid("{4C8BE6E2-1902-4376-A7CE-27FA4E3FB4D0}")},
    {"enumGuiLifeSignal", plat::guid("{D8876676-7225-4E39-92F7-90AA6A09BAE6}")},
    {"enumDDMessageIcon", plat::guid("{A6EB2EE0-2039-443C-96C8-51B9D10FF4AD}")},
    {"enumHandlerResult", plat::guid("{A095F9E9-4FA0-4319-A363-DB3710FA8A7E}")},
    {"enumApplicationID", plat::guid("{4FEC03EA-EB12-4F85-8A73-FA07125ACD44}")},
};

}  // namespace VXRHartComps
