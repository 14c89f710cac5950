// The Vireo 3x R2's variables other models bind: the status history's nineteen rows (each
// event's time, duration, units and marker) and its summary, the library's host variables, the
// online flag and the LED's handling, the local copies of the device's id and revision, the
// passwords, the sensor's serial number, the loop's analog value and percent of range, the trim
// level, the Corvane serial number and the calibration's initials, each with the record and the
// rules the Vireo 3x R2's DD gives it. The Vireo 3x R2 takes them back as shared entries.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drivers/common/history_texts.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/universal_texts.h"
#include "drivers/shared/vireo3xr2_variable_forms.h"

namespace SharedContent {

using namespace VXRHartTypes;
using namespace DriverFramework;
using namespace Vireo3xR2Forms;
using plat::ComPtr;
using UniversalTexts::kDeviceIdHelp;
using UniversalTexts::kPercentHelp;

namespace {

constexpr auto C = ddvCCorrection, D = ddvCDynamic, A = ddvCAnalogOutput;
constexpr auto R = Handling::ReadOnly, RW = Handling::ReadWrite;

using DriverFramework::HistoryTexts::kOccurredHelp;

using DriverFramework::HistoryTexts::kDurationHelp;

constexpr EnumRow kTimeUnits[] = {
    {51, "s", "Seconds|fr|Secondes|de|Sekunden|kt|sekonndo"},
    {52, "h", "Hours|fr|Heures|de|Stunden|kt|awa-"},
};

constexpr std::string_view kMilliampere = "mA|kt|.b.mA.e.";

constexpr EnumRow kViewerTexts[] = {
    {33, "ready to use"},
    {34, ""},
    {35, ""},
    {36, "Reading..."},
    {129, "Reading finished"},
    {130, "Reading cancelled!"},
    {131, "Update finished!"},
    {37, "Clearing History..."},
    {132, "Clearing finished!"},
    {133, "Clearing cancelled!"},
    {38, "Data already read during this online session, please wait..."},
    {134, "Update with already read data finished successfully."},
    {65, "No events found!"},
    {66, "Too much events found!"},
    {67, "History data reading delayed, please wait..."},
    {1, ""},
    {2, "Reading ended with error!"},
    {3, "Clearing ended with error!"},
};

// A row's time or duration takes hours or seconds from the unit variable of its row.
constexpr std::int32_t kHours = 52;

template <Literal UnitFamily>
ComPtr<_CVariable> unitOfRow(const Context& c, _CVariable* v) {
  const std::string_view digits = c.name.substr(c.name.find_first_of("0123456789"));
  const std::string unitName = std::string(UnitFamily.view()) + std::string(digits);
  v->ConstantUnit(equalsCode(readValue(c, unitName), kHours) ? "h" : "s");
  return v;
}

constexpr VarRecord kRuntimeUnits{.kind = ddvTEnumerator,
                                  .size = 1,
                                  .classes = ddvCDevice,
                                  .enumerators = kTimeUnits,
                                  .alsoClass = ddvCDiagnostic};

constexpr VarRecord kRowTimeOccurred{.kind = ddvTFloat,
                                     .displayFormat = ".1f",
                                     .label = "Occurred",
                                     .help = kOccurredHelp,
                                     .constantUnit = "",
                                     .rule = &unitOfRow<"Occurred_units">};

constexpr VarRecord kRowTimeText{
    .kind = ddvTASCII, .size = 64, .label = "Occurred", .help = kOccurredHelp};

constexpr VarRecord kRowUnits{.kind = ddvTEnumerator, .size = 1, .enumerators = kTimeUnits};

constexpr VarRecord kRowDuration{.kind = ddvTFloat,
                                 .displayFormat = ".1f",
                                 .label = "Duration",
                                 .help = kDurationHelp,
                                 .constantUnit = "",
                                 .rule = &unitOfRow<"Duration_units">};

constexpr VarRecord kRowDurationText{
    .kind = ddvTASCII, .size = 64, .label = "Duration", .help = kDurationHelp};

constexpr VarRecord kMarker{.kind = ddvTInt, .size = 1, .label = "#"};

// A history read takes as many events as the event rows show (its default), until the user
// sets another number.
constexpr VarRecord kMaxNumberOfEvents{.kind = ddvTUnsigned,
                                       .size = 1,
                                       .handling = Handling::ReadWrite,
                                       .defaultValue = 19,
                                       .label = "Max number of events"};

constexpr VarRecord kStatusViewer{
    .kind = ddvTEnumerator, .size = 2, .label = "Hist. Status", .enumerators = kViewerTexts};

constexpr VarRecord kEventsFound{.kind = ddvTUnsigned, .size = 1, .label = "Events found"};

constexpr VarRecord kLastRead{.kind = ddvTFloat, .label = "Time of last hist. read"};

constexpr VarRecord kLastReadUnit{
    .kind = ddvTEnumerator, .size = 1, .label = "Unit", .enumerators = kTimeUnits};

constexpr std::string_view kTrimLevelHelp =
    "Trim Level is an offset value to be used to force the transmitter to output the exact "
    "Level. This should only be used after all parameters have been entered correctly, and it "
    "has been confirmed that the transmitter is tracking the correct level.";

constexpr VarRecord kPvAnalogValue{.kind = ddvTFloat,
                                   .classes = C,
                                   .displayFormat = "5.2f",
                                   .editFormat = "5.2f",
                                   .label = "Loop",
                                   .constantUnit = kMilliampere,
                                   .alsoClass = D};

constexpr VarRecord kPvPercentRange{.kind = ddvTFloat,
                                    .classes = A,
                                    .displayFormat = "5.1f",
                                    .label = "%Range",
                                    .help = kPercentHelp,
                                    .constantUnit = "% ",
                                    .alsoClass = D};

constexpr VarRecord kTrimLevel{.kind = ddvTFloat,
                               .classes = ddvCDevice,
                               .handling = Handling::ReadWrite,
                               .displayRule = &levelUnitFormat,
                               .editRule = &levelUnitFormat,
                               .label = "Trim Level",
                               .help = kTrimLevelHelp};

constexpr EnumRow kLedColours[] = {{1, "Red"}, {2, "Green"}, {3, "Yellow"}};

constexpr EnumRow kOnline[] = {{0, "Offline"}, {1, "Online"}};

constexpr VarRecord kLedHandling{.kind = ddvTEnumerator,
                                 .size = 1,
                                 .handling = Handling::ReadWrite,
                                 .label = "LED Handling",
                                 .enumerators = kLedColours};

constexpr VarRecord kOnlineFlag{.kind = ddvTEnumerator,
                                .size = 1,
                                .handling = Handling::Untouched,
                                .label = "Online flag",
                                .enumerators = kOnline};

constexpr std::string_view kAssignDeviceId[] = {"assign_dev_id"};

constexpr VarRecord kDeviceIdLocal{.kind = ddvTUnsigned,
                                   .size = 4,
                                   .handling = RW,
                                   .label = "Dev id|fr|Id app|de|Geräte-ID|kt|debaisu .b.ID.e.",
                                   .help = kDeviceIdHelp,
                                   .postEditActions = kAssignDeviceId};

constexpr VarRecord kLocalTransmitterRevision =
    identity(ddvCLocal, RW, 1, "local_transmitter_revision", {});

constexpr VarRecord kTransmitterRevisionChecked =
    identity(ddvCLocal, RW, 1, "transmitter_revision_checked", {});

constexpr VarRecord kSensorSerialNumber =
    identity(ddvCDevice, R, 3, "Snsr s/n|fr|N° série capt|de|Sensor-SN|kt|sennsa .b.s/n.e.", {});

constexpr VarRecord kUserPassword =
    identity(ddvCDevice, RW, 2, "New User Password",
             "Password required to change user parameter settings from keypad.");

constexpr VarRecord kEnteredPassword{.kind = ddvTUnsigned,
                                     .size = 2,
                                     .classes = ddvCDevice,
                                     .handling = Handling::WriteOnly,
                                     .displayFormat = "3u",
                                     .editFormat = "3u",
                                     .label = "Enter Password",
                                     .help = kPasswordHelp,
                                     .alsoClass = ddvCService};

constexpr EnumRow kDynamicRefresh[] = {
    {0, "No Refresh|de|Keine Aktualisierung"}, {5, "after 5 sec|de|nach 5 s"},
    {10, "after 10 sec|de|nach 10 s"},         {20, "after 20 sec|de|nach 20 s"},
    {30, "after 30 sec|de|nach 30 s"},         {60, "after 60 sec|de|nach 60 s"}};

constexpr EnumRow kStaticRefresh[] = {
    {0, "No Refresh|de|Keine Aktualisierung"}, {120, "after 2 min|de|nach 2 min"},
    {300, "after 5 min|de|nach 5 min"},        {600, "after 10 min|de|nach 10 min"},
    {1200, "after 20 min|de|nach 20 min"},     {1800, "after 30 min|de|nach 30 min"},
    {3600, "after 60 min|de|nach 60 min"}};

constexpr EnumRow kRefreshOnConnect[] = {{1, "Refresh Data Set|de|Datensatz aktualisieren"},
                                         {0, "No Refresh|de|Keine Aktualisierung"}};

constexpr EnumRow kInterfaceVersions[] = {{252, "unknown"}, {0, "VAZIruze IDL"}, {1, "FDT 1.2"}};

constexpr EnumRow kAbortOutcomes[] = {{0, "Continue"},
                                      {1, "Download aborted by user, password does match."},
                                      {2, "Download aborted by user, password does not match."},
                                      {3, "Download aborted"}};

constexpr VarRecord hostVariable(std::int16_t size, std::string_view label,
                                 std::optional<std::string_view> help,
                                 std::span<const EnumRow> entries) {
  return {.kind = ddvTEnumerator,
          .size = size,
          .handling = Handling::Untouched,
          .label = label,
          .help = help,
          .enumerators = entries};
}

constexpr VarRecord kDynAvailTime = hostVariable(
    1, "Dynamic Parameter Refresh|de|Aktualisierung dynamischer Parameter",
    "timer interval for refresh of dynamic parameters|de|Zeitintervall für die Aktualisierung "
    "dynamischer Parameter",
    kDynamicRefresh);

constexpr VarRecord kStaticAvailTime = hostVariable(
    2, "Static Parameter Refresh|de|Aktualisierung statischer Parameter",
    "timer interval for refresh of static parameters|de|Zeitintervall für die Aktualisierung "
    "statischer Parameter",
    kStaticRefresh);

constexpr VarRecord kRefreshOnConnectVar = hostVariable(
    1, "Refresh on Connect|de|Aktualisierung beim Verbinden",
    "Sets the behavior for the connect.\r\nIf refresh is switched off, data that was loaded from "
    "the device in a previous session is not loaded from the device again. Update of the data is "
    "then dependend only from the refresh intervalls.\r\nIf refresh is switched on, all data will "
    "be loaded from the device."
    "|de|Legt das Verhalten beim Verbinden fest.\r\nIst die Aktualisierung ausgeschaltet, werden "
    "Daten, die in einer früheren Sitzung aus dem Gerät geladen wurden, nicht erneut geladen; "
    "sie werden dann nur nach den Aktualisierungsintervallen erneuert.\r\nIst die "
    "Aktualisierung eingeschaltet, werden alle Daten aus dem Gerät geladen.",
    kRefreshOnConnect);

constexpr VarRecord kInterfaceVersion =
    hostVariable(1, "Interface Version", {}, kInterfaceVersions);

constexpr VarRecord kAbortProcess = hostVariable(1, "abort", {}, kAbortOutcomes);

constexpr VarRecord kCorvaneSSN = serviceText(ddvTASCII, 11, Handling::ReadWrite, "Corvane S/N",
                                              "Corvane S/N - Serial number of this unit.");

constexpr VarRecord kInitials =
    serviceText(ddvTPackedASCII, 16, Handling::ReadWrite, "Date/Time/Initials",
                "When and by whom calibration was performed.");

constexpr auto kHistoryRowAttrs = interleave(
    bindEach(kRun<"Time_Occurred", 1, 19>, kRowTimeOccurred),
    bindEach(kRun<"Time_Occurred_real", 1, 19>, kRowTimeText),
    bindEach(kRun<"Occurred_units", 1, 19>, kRowUnits),
    bindEach(kRun<"Duration", 1, 19>, kRowDuration),
    bindEach(kRun<"Duration_real", 1, 19>, kRowDurationText),
    bindEach(kRun<"Duration_units", 1, 19>, kRowUnits), bindEach(kRun<"Marker", 1, 19>, kMarker));
constexpr auto kHistorySummary =
    std::array{var("CRV_History_MaxNumberOfEvents", kMaxNumberOfEvents),
               var("CRV_History_Status_viewer", kStatusViewer), var("EventsFound", kEventsFound),
               var("Lastread", kLastRead), var("Lastreadunit", kLastReadUnit)};
constexpr auto kHostVariables = std::array{
    var("__VXR__DynAvailTime", kDynAvailTime), var("__VXR__StaticAvailTime", kStaticAvailTime),
    var("__VXR__RefreshOnConnect", kRefreshOnConnectVar),
    var("__VXR__InterfaceVersion", kInterfaceVersion), var("__VXR__abort_process", kAbortProcess)};
constexpr auto kOwnRecords =
    std::array{var("Runtime_units", kRuntimeUnits),
               var("DTM_LED_Handling", kLedHandling),
               var("online_flag", kOnlineFlag),
               var("device_id_lcl", kDeviceIdLocal),
               var("local_transmitter_revision", kLocalTransmitterRevision),
               var("transmitter_revision_checked", kTransmitterRevisionChecked),
               var("sensor_serial_number", kSensorSerialNumber),
               var("UserPassword", kUserPassword),
               var("EnteredPassword", kEnteredPassword),
               var("pv_analog_value", kPvAnalogValue),
               var("pv_percent_range", kPvPercentRange),
               var("TrimLevel", kTrimLevel),
               var("CorvaneSSN", kCorvaneSSN),
               var("Initials", kInitials)};

constexpr auto kAttrs = join(kHistoryRowAttrs, kHistorySummary, kHostVariables, kOwnRecords);
static_assert(bindsExactly(kAttrs, kVireo3xR2VariableNames));

}  // namespace

constinit const Bindings<_CVariable> kVireo3xR2Variables = kAttrs;

}  // namespace SharedContent
