// Shared services of the library: the program of a thread, GUID texts, tick intervals,
// non-finite reals, the string resources by number and the cached "ShowDDInformation" switch.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/variant.h"

namespace vav {

// The numbers of the library's string resources.
enum enumDDResourceIDs : std::int32_t {
  idStrAbort = 100,
  idErrVarNameNotDefined = 1000,
  idErrWrongContext = 1001,
  idErrWrongVarType = 1002,
  idErrNoDeviceVar = 1003,
  idErrCommStatus = 1004,
  idErrDeviceStatus = 1005,
  idErrCommand = 1006,
  idErrCommandResp = 1007,
  idErrXmtrStatus = 1008,
  idErrXmtrResp = 1009,
  idErrMaskRequ = 1010,
  idErrUnsupportedType = 1011,
  idErrReponseData = 1012,
  idErrMethodNotInList = 1013,
  idErrNoConnection = 1051,
  idErrSynchronizationFailed = 1052,
  idTitleSyntaxError = 11001,
  idHelpSyntaxError = 11002,
  idTitleCriticalSyntaxError = 11003,
  idHelpCriticalSyntaxError = 11004,
  idTitleMessage = 11005,
  idTitleInputMessage = 11006,
  idCommStatusEntry = 1100,
  idBufferOverflow = 1101,
  idLongitudinalParityError = 1103,
  idFramingError = 1104,
  idOverrunError = 1105,
  idVerticalParityError = 1106,
  idMessageTimeOutError = 1107,
  idDeviceStatusEntry = 1154,
  idPVOutOfLimits = 1155,
  idNonPVOutOfLimits = 1156,
  idPVAnalogOutputSaturated = 1157,
  idPVAnalogOutputFixed = 1158,
  idMoreStatusAvailable = 1159,
  idColdStart = 1160,
  idConfigurationChanged = 1161,
  idDeviceMalfunction = 1162,
  idDDErrorCodes = 1200,
  idChanged = 1300,
  idNeeded = 1301,
  idDynamic = 1302,
  idLocked = 1303,
  idInfo = 1304,
  idInitialValue = 1305,
  idErrorUnknown = 1350,
  idErrorTypemismatch = 1351,
  idErrorSyntax = 1352,
  idErrorRange = 1353,
  idErrorLength = 1354,
  idErrorCharset = 1355,
  idSTitleAction = 1356,
  idSTitleParameter = 1357,
  idSTitleValue = 1358,
  idSTitleStatus = 1359,
  idSTextNormal = 1360,
  idSTitleDescription = 1361,
  idSOK = 1362,
  idSCANCEL = 1363,
  idSError = 1364,
  idSHelp = 1365,
  idTResponsCode = 1400,
  idResponsCode = 1401,
  idMenuCommunication = 1500,
  idMenuOffline = 1501,
  idMenuOnline = 1502,
  idMenuObserve = 1503,
  idMenuStatus = 1504,
  idMenuSimulation = 1505,
  idMenuCompare = 1506,
  idMenuHotKey = 1507,
  idMenuDeviceSetup = 1508,
  idMenuDiagService = 1509,
  idMenuTestDevice = 1510,
  idMenuCalibration = 1511,
  idMenuProcessVariables = 1512,
  idMenuProcessTrend = 1513,
  idMenuAdjustSetValue = 1514,
  idVarRefreshTime = 1601,
  idVarRefreshTimeHelp = 1602,
  idButtonUpload = 1603,
  idButtonUploadHelp = 1604,
  idButtonDownload = 1605,
  idButtonDownloadHelp = 1606,
  idButtonWrite = 1607,
  idButtonWriteHelp = 1608,
  idButtonPrint = 1609,
  idButtonPrintHelp = 1610,
  idButtonSetDefault = 1611,
  idButtonSetDefaultHelp = 1612,
  idButtonHelp = 1613,
  idButtonHelpHelp = 1614,
  idVarProgressValue = 1800,
  idVarProgressTitle = 1801,
  idVarProgressSubTitle = 1802,
  idMenuStdUploadVariables = 1803,
  idMenuStdProcessVariables = 1804,
  idMenuStdXStatusVariables = 1805,
  idMenuStdStatusDisplay = 1806,
  idVarOnlineMode = 1807,
  idVarOnlineModeOffline = 1808,
  idVarOnlineModeOnline = 1809,
  idVarOnlineModeSynchronousOnline = 1810,
  idVarLastCommErrorTitle = 1811,
  idErrCommunicationAborted = 1817,
  idResponseCodeEntry = 1700,
  idStrOnlineDialog = 2000,
};

namespace Process {
// The file name, without folder, of the program of the process that owns the thread (a thread
// id as GetCurrentThreadId gives it); empty when it cannot be found.
std::string GetProcessExeName(std::int32_t threadId) noexcept;
}  // namespace Process

namespace API32Helpers {
// A new GUID in registry form, upper case: 36 characters, or 38 with the braces kept; empty
// when none could be made.
std::string NewGuidString(bool keepBraces) noexcept;
// False while the tick count lies from lastTick up to below lastTick + intervalMs; otherwise
// lastTick becomes the tick count and the answer is True (also when the counter wrapped).
bool IntervalElapsed(std::int32_t& lastTick, std::int32_t intervalMs) noexcept;
// True for a single or double real that is a NaN or an infinity.
bool IsNaNOrInfinite(const plat::Variant& value) noexcept;
}  // namespace API32Helpers

namespace DDConstants {
// The whole multi-language text of a string resource; empty when there is none.
std::string GetResString(std::int32_t id) noexcept;
// The "ShowDDInformation" switch of the library key, read once per thread (on when the key or
// the value is missing or unreadable).
bool ShowDDInformation() noexcept;
void LoadShowDDInformation() noexcept;
}  // namespace DDConstants

}  // namespace vav
