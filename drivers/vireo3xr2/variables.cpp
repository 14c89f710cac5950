// The model's variables: their names in DD order, and the tables that bind each of them to
// its attribute and validity procedures.
#include <array>
#include <string>

#include "drivers/common/tables.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/names.h"
#include "drivers/vireo3xr2/variable_record.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The eight variables of each event of the device's history, events 1 to 19 in turn.
constexpr auto kHistoryRows = interleave(
    kRun<"Status_event", 1, 19>, kRun<"Time_Occurred", 1, 19>, kRun<"Time_Occurred_real", 1, 19>,
    kRun<"Occurred_units", 1, 19>, kRun<"Duration", 1, 19>, kRun<"Duration_real", 1, 19>,
    kRun<"Duration_units", 1, 19>, kRun<"Marker", 1, 19>);

constexpr auto kNames =
    join(names({"__VXR__DynAvailTime", "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect",
                "__VXR__InterfaceVersion"}),
         kRun<"echoYval", 1, 24>, kRun<"echoadjYval", 1, 384>, kRun<"echoXval", 1, 384>,
         names({"EchoCurvePoints",
                "echoCurveWidth",
                "FidPosition",
                "BlockPosition",
                "LevelPosition",
                "IfcLevelPosition",
                "SensorRefPosition",
                "EOPPosition",
                "g_LevelOffset",
                "LevelThreshold",
                "IfcLevelThreshold",
                "EOPThreshold",
                "minX",
                "maxX",
                "graphFidPos",
                "graphBlkPos",
                "graphLevelPos",
                "graphIfcLevelPos",
                "graphSensorRefPos",
                "graphEOPPos",
                "graphLvlThreshold",
                "graphIfcLvlThreshold",
                "graphEOPThreshold",
                "curveType",
                "startIndex",
                "tickmaxY",
                "tickminY",
                "Status_event",
                "Status_event_local",
                "RunTime",
                "Time_Occurred",
                "Duration",
                "Runtime_units",
                "Occurred_units",
                "Duration_units"}),
         kRun<"EventRow", 1, 10>,
         names({"device_status",
                "units_code",
                "transfer_function_code",
                "material_code",
                "alarm_selection_code",
                "write_protect_code",
                "company_identification_code",
                "physical_signaling_codes",
                "flag_assignment",
                "operating_mode_code",
                "analog_output_numbers_code",
                "loop_current_mode_codes",
                "extended_device_status_codes",
                "lock_device_codes",
                "write_device_variable_codes",
                "device_variable_family_codes",
                "device_variable_classification_codes",
                "trim_point_codes",
                "capture_mode_codes",
                "physical_layer_type_codes",
                "lock_device_status_codes",
                "analog_channel_flags",
                "analog_channel_saturated_codes",
                "analog_channel_fixed_codes",
                "standardized_status_0_codes",
                "standardized_status_1_codes",
                "standardized_status_2_codes",
                "standardized_status_3_codes",
                "device_variable_code_codes",
                "time_set_codes",
                "real_time_clock_flag_codes",
                "si_control_codes",
                "device_profile_codes",
                "process_data_status",
                "limit_status",
                "device_family_status",
                "manufacturer_id",
                "private_label_distributor",
                "device_type",
                "write_protect",
                "physical_signaling_code",
                "operatingMode",
                "loop_current_mode",
                "device_flags",
                "device_profile",
                "country_code_codes",
                "master_mode_code",
                "extended_fld_device_status"}),
         kRun<"standardized_status_", 0, 3>,
         names({"analog_channel_saturated1", "analog_channel_fixed1", "time_set",
                "real_time_clock_flag", "country_code", "si_control", "response_code",
                "comm_status", "request_preambles", "universal_revision", "transmitter_revision",
                "software_revision", "hardware_revision", "device_id", "response_preambles",
                "max_num_device_variables", "config_change_counter", "tag", "longTag"}),
         kRun<"device_variable_code_", 1, 4>,
         names({"polling_address",
                "message",
                "descriptor",
                "date",
                "final_assembly_number",
                "loopCurrent",
                "loop_alarm_code",
                "loop_flags",
                "percentRange",
                "transfer_function",
                "upperRange_value",
                "lowerRange_value",
                "device_specific_status_0",
                "device_specific_status_1",
                "device_variable_code",
                "primary_variable_code",
                "secondary_variable_code",
                "tertiary_variable_code",
                "quaternary_variable_code",
                "device_variable_trim_code",
                "level_value",
                "volume_value_header",
                "level_units",
                "level_Family",
                "level_Classification",
                "level_PDQ",
                "level_LS",
                "level_Status",
                "level_USL",
                "level_LSL",
                "level_MinimumSpan",
                "level_Simulated",
                "volume_value",
                "volume_units",
                "volume_Family",
                "volume_Classification",
                "volume_PDQ",
                "volume_LS",
                "volume_Status",
                "volume_USL",
                "volume_LSL",
                "volume_MinimumSpan",
                "volume_Simulated",
                "ifclvl_value",
                "ifclvl_PDQ",
                "ifclvl_LS",
                "ifclvl_Status",
                "ifclvl_Simulated",
                "ifcvol_value",
                "ifcvol_PDQ",
                "ifcvol_LS",
                "ifcvol_Simulated",
                "damping",
                "lvl_set4mA",
                "lvl_set20mA",
                "vol_set4mA",
                "vol_set20mA",
                "sensor_serial_number",
                "ProbeModel",
                "ProbeLength",
                "LevelOffset",
                "DielRange",
                "ProbeMount",
                "TrimLevel",
                "MeasType",
                "UserPassword",
                "EnteredPassword",
                "FiducialType",
                "Threshold",
                "Window",
                "Fid_Gain",
                "Sensitivity",
                "Sensitivity_test",
                "Trim4mA",
                "Trim20mA",
                "CorvaneSSN",
                "Initials",
                "FirmwareVersion",
                "ConversionFactor",
                "ScaleOffset",
                "WaveformSelect",
                "BlockingDist",
                "NegThreshAmpl",
                "PosThreshAmpl",
                "IfcThreshAmpl",
                "IfcThreshold",
                "UprDielectric",
                "CompMode",
                "MZq3_Corr",
                "FidTicks",
                "UprLvlTicks",
                "IfcLvlTicks",
                "IfcMedium",
                "FidSpread",
                "Signal",
                "ElecTemp",
                "MaxTemp",
                "MinTemp",
                "SZFault",
                "SZHeight",
                "SZHysteresis",
                "SteamFactor",
                "TargOperMode",
                "TargetCalValue",
                "TargetTicks",
                "TargetAmpl",
                "Factory_Param1",
                "Factory_Param2",
                "StrapTblLength"}),
         kRun<"LvlPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>, names({"reset_type"}), kHistoryRows,
         names({"CRV_History_MaxNumberOfEvents",
                "CRV_History_Status_viewer",
                "EventsFound",
                "Lastread",
                "Lastreadunit",
                "DTM_Header_LED",
                "DTM_LED_Handling",
                "pv_digital_units",
                "pv_digital_value",
                "pv_analog_value",
                "pv_percent_range",
                "local_EnteredPassword",
                "transmitter_revision_checked",
                "local_transmitter_revision",
                "online_flag",
                "device_id_lcl",
                "__VXR__abort_process",
                "upperRange_value_1",
                "lowerRange_value_1",
                "upperRange_value_2",
                "lowerRange_value_2"}));
static_assert(kNames.size() == 1239);

// ---- echo curve samples ---------------------------------------------------------------------
// Values of the host: the raw amplitude block of a read (the first byte a device value), the
// adjusted amplitude and the position of each of the 384 points.

constexpr VarRecord kRawFirst{.kind = ddvTUnsigned, .size = 1, .classes = ddvCDevice};
constexpr VarRecord kRaw{.kind = ddvTUnsigned, .size = 1};
constexpr VarRecord kSample{.kind = ddvTFloat};
constexpr VarRecord kLabelledPosition[] = {{.kind = ddvTFloat, .label = "X val 1"},
                                           {.kind = ddvTFloat, .label = "X val 2"},
                                           {.kind = ddvTFloat, .label = "X val 3"},
                                           {.kind = ddvTFloat, .label = "X val 4"}};

constexpr auto kEchoSamples =
    join(std::array{var("echoYval1", kRawFirst)}, bindEach(kRun<"echoYval", 2, 24>, kRaw),
         bindEach(kRun<"echoadjYval", 1, 384>, kSample),
         std::array{var("echoXval1", kLabelledPosition[0]), var("echoXval2", kLabelledPosition[1]),
                    var("echoXval3", kLabelledPosition[2]), var("echoXval4", kLabelledPosition[3])},
         bindEach(kRun<"echoXval", 5, 384>, kSample));

// ---- echo curve display ----------------------------------------------------------------------

constexpr VarRecord kEchoCurvePoints{
    .kind = ddvTInt, .size = 2, .classes = ddvCDevice, .label = "Number of Points in Echo Curve"};
constexpr VarRecord kEchoCurveWidth{
    .kind = ddvTUnsigned, .size = 2, .classes = ddvCDevice, .label = "Echo Curve Width"};
constexpr VarRecord axis(std::string_view label) { return {.kind = ddvTFloat, .label = label}; }
constexpr VarRecord kMinX = axis("X-axis minimum"), kMaxX = axis("X-axis maximum"),
                    kGraphFidPos = axis("Fiducial Position"),
                    kGraphBlkPos = axis("Blocking Distance"),
                    kGraphLevelPos = axis("Level Position"),
                    kGraphIfcLevelPos = axis("Ifc Level Bottom"),
                    kGraphSensorRefPos = axis("Sensor Ref Position"),
                    kGraphEOPPos = axis("EOP Position"),
                    kGraphLvlThreshold = axis("Level Threshold"),
                    kGraphIfcLvlThreshold = axis("Interface Level Threshold"),
                    kGraphEOPThreshold = axis("EOP Threshold"),
                    kTickMaxY = axis("Tick Y-axis maximum"),
                    kTickMinY = axis("Tick Y-axis minimum");
constexpr VarRecord kCurveType{.kind = ddvTUnsigned, .size = 1, .label = "Curve Type", .help = ""};
constexpr VarRecord kStartIndex{
    .kind = ddvTUnsigned, .size = 2, .label = "Start Index", .help = ""};

constexpr auto kEchoCurveHead =
    std::array{var("EchoCurvePoints", kEchoCurvePoints), var("echoCurveWidth", kEchoCurveWidth)};
constexpr auto kEchoCurveAxes = std::array{var("minX", kMinX),
                                           var("maxX", kMaxX),
                                           var("graphFidPos", kGraphFidPos),
                                           var("graphBlkPos", kGraphBlkPos),
                                           var("graphLevelPos", kGraphLevelPos),
                                           var("graphIfcLevelPos", kGraphIfcLevelPos),
                                           var("graphSensorRefPos", kGraphSensorRefPos),
                                           var("graphEOPPos", kGraphEOPPos),
                                           var("graphLvlThreshold", kGraphLvlThreshold),
                                           var("graphIfcLvlThreshold", kGraphIfcLvlThreshold),
                                           var("graphEOPThreshold", kGraphEOPThreshold),
                                           var("curveType", kCurveType),
                                           var("startIndex", kStartIndex),
                                           var("tickmaxY", kTickMaxY),
                                           var("tickminY", kTickMinY)};

// ---- event history ---------------------------------------------------------------------------
// Nineteen rows of marker, status, time of occurrence and duration with their units; the one
// event of the earlier-event read; the summary of the last history read.

constexpr std::string_view kOccurredHelp = "The elapsed time when fault or warning occurred.";
constexpr std::string_view kDurationHelp =
    " When a fault or warning is cleared, the difference between the present elapsed time and "
    "the time recorded when the event occurred is recorded as the duration.";
constexpr std::string_view kStatusHelp = "Describes a fault or warning event.";
constexpr std::string_view kRowStatusHelp = "Describes a fault,warning or informational event.";

constexpr EnumRow kTimeUnits[] = {
    {51, "s", "Seconds|fr|Secondes|de|Sekunden|kt|byou"},
    {52, "h", "Hours|fr|Heures|de|Stunden|kt|jikan"},
};

// The status codes of events; the rows name three of them otherwise.
constexpr std::string_view kStatusTexts[] = {"OK",
                                             "System Warning",
                                             "Weak Signal",
                                             "Dry Probe",
                                             "May Be Flooded",
                                             "Initializing",
                                             "Trim Required",
                                             "EOP Too Low",
                                             "Calib Required",
                                             "Lo Temperature",
                                             "Hi Temperature",
                                             "Fiducial Spread",
                                             "Seal Leak",
                                             "Warning 4",
                                             "No Target",
                                             "Warning 2",
                                             "Warning 1",
                                             "Hi Volume Alarm",
                                             "EOP High",
                                             "No Signal",
                                             "Safety Zone Alarm",
                                             "No Fiducial",
                                             "No Probe",
                                             "Slope Error",
                                             "Fiducial Shift",
                                             "Loop Failure",
                                             "No End of Ramp",
                                             "Default Parameters",
                                             "EEPROM Failure",
                                             "CPU Failure",
                                             "Software Failure",
                                             "EOP < Probe Length",
                                             "Level < Probe Length",
                                             ""};
static_assert(std::size(kStatusTexts) == 34);
constexpr auto statusTable(bool rows) {
  std::array<EnumRow, 34> table{};
  for (std::int32_t v = 0; v < 34; ++v) table[v] = {v, kStatusTexts[v]};
  if (rows) {
    table[14].description = "No Steam Target";
    table[32].description = "Lvl < Probe Length";
    table[33].description = "Unknown Status";
  }
  return table;
}
constexpr auto kEventStatus = statusTable(false);
constexpr auto kRowStatus = statusTable(true);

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

// A row's status is labelled by the row's marker: "#7  Status", "#12 Status", "Status" for 0,
// nothing beyond 0 to 19.
constexpr std::string_view kRowLabels[] = {"Status",     "#1  Status", "#2  Status", "#3  Status",
                                           "#4  Status", "#5  Status", "#6  Status", "#7  Status",
                                           "#8  Status", "#9  Status", "#10 Status", "#11 Status",
                                           "#12 Status", "#13 Status", "#14 Status", "#15 Status",
                                           "#16 Status", "#17 Status", "#18 Status", "#19 Status"};
ComPtr<_CVariable> labelOfRow(const Context& c, _CVariable* v) {
  v->Label("");
  const std::string marker = "Marker" + std::string(c.name.substr(std::size("Status_event") - 1));
  const plat::Variant value = readValue(c, marker);
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(std::size(kRowLabels)); ++n)
    if (equalsCode(value, n)) {
      v->Label(kRowLabels[n]);
      break;
    }
  return v;
}

constexpr std::string_view kCopyStatus[] = {"copy_status_event_value"};
constexpr VarRecord kStatusEvent{.kind = ddvTEnumerator,
                                 .size = 2,
                                 .classes = ddvCDevice,
                                 .label = "Status",
                                 .help = kStatusHelp,
                                 .enumerators = kEventStatus,
                                 .postReadActions = kCopyStatus,
                                 .alsoClass = ddvCDiagnostic};
constexpr VarRecord kStatusEventLocal{.kind = ddvTEnumerator,
                                      .size = 2,
                                      .handling = Handling::Untouched,
                                      .label = "Status",
                                      .help = kStatusHelp,
                                      .enumerators = kEventStatus};
constexpr VarRecord kTimeOccurred{.kind = ddvTFloat,
                                  .handling = Handling::Untouched,
                                  .displayFormat = ".1f",
                                  .label = "Occurred",
                                  .help = kOccurredHelp};
constexpr VarRecord kDuration{.kind = ddvTFloat,
                              .handling = Handling::Untouched,
                              .displayFormat = ".1f",
                              .label = "Duration",
                              .help = kDurationHelp};
constexpr VarRecord kRuntimeUnits{.kind = ddvTEnumerator,
                                  .size = 1,
                                  .classes = ddvCDevice,
                                  .enumerators = kTimeUnits,
                                  .alsoClass = ddvCDiagnostic};
constexpr VarRecord kEventUnits{
    .kind = ddvTEnumerator, .size = 1, .handling = Handling::Untouched, .enumerators = kTimeUnits};
constexpr VarRecord kEventRow{
    .kind = ddvTInt, .size = 1, .handling = Handling::Untouched, .label = "", .help = ""};

constexpr VarRecord kRowStatusEvent{.kind = ddvTEnumerator,
                                    .size = 2,
                                    .help = kRowStatusHelp,
                                    .enumerators = kRowStatus,
                                    .rule = &labelOfRow};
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

constexpr VarRecord kMaxNumberOfEvents{.kind = ddvTUnsigned,
                                       .size = 1,
                                       .handling = Handling::ReadWrite,
                                       .label = "Max number of events"};
constexpr VarRecord kStatusViewer{
    .kind = ddvTEnumerator, .size = 2, .label = "Hist. Status", .enumerators = kViewerTexts};
constexpr VarRecord kEventsFound{.kind = ddvTUnsigned, .size = 1, .label = "Events found"};
constexpr VarRecord kLastRead{.kind = ddvTFloat, .label = "Time of last hist. read"};
constexpr VarRecord kLastReadUnit{
    .kind = ddvTEnumerator, .size = 1, .label = "Unit", .enumerators = kTimeUnits};
constexpr VarRecord kResetType{
    .kind = ddvTUnsigned, .size = 1, .handling = Handling::ReadWrite, .label = "RESET Type"};

constexpr auto kEventSummary =
    std::array{var("Status_event", kStatusEvent), var("Status_event_local", kStatusEventLocal)};
constexpr auto kEventTimes =
    std::array{var("Time_Occurred", kTimeOccurred), var("Duration", kDuration),
               var("Runtime_units", kRuntimeUnits), var("Occurred_units", kEventUnits),
               var("Duration_units", kEventUnits)};
constexpr auto kEventRows = bindEach(kRun<"EventRow", 1, 10>, kEventRow);
constexpr auto kHistoryRowAttrs = interleave(
    bindEach(kRun<"Status_event", 1, 19>, kRowStatusEvent),
    bindEach(kRun<"Time_Occurred", 1, 19>, kRowTimeOccurred),
    bindEach(kRun<"Time_Occurred_real", 1, 19>, kRowTimeText),
    bindEach(kRun<"Occurred_units", 1, 19>, kRowUnits),
    bindEach(kRun<"Duration", 1, 19>, kRowDuration),
    bindEach(kRun<"Duration_real", 1, 19>, kRowDurationText),
    bindEach(kRun<"Duration_units", 1, 19>, kRowUnits), bindEach(kRun<"Marker", 1, 19>, kMarker));
constexpr auto kResetTypeAttrs = std::array{var("reset_type", kResetType)};
constexpr auto kHistorySummary =
    std::array{var("CRV_History_MaxNumberOfEvents", kMaxNumberOfEvents),
               var("CRV_History_Status_viewer", kStatusViewer), var("EventsFound", kEventsFound),
               var("Lastread", kLastRead), var("Lastreadunit", kLastReadUnit)};

// The attribute procedures of the variables, in DD order.
constexpr auto kAttrs =
    join(kEchoSamples, kEchoCurveHead, kEchoCurveAxes, kEventSummary, kEventTimes, kEventRows,
         kResetTypeAttrs, kHistoryRowAttrs, kHistorySummary);

// ---- validity --------------------------------------------------------------------------------
// The strapping table and the volume belong to the volume measurement types, the interface
// values to the interface ones, each primary-variable range to the codes of its unit kind;
// every other variable keeps the validity it holds.

constexpr auto validWithVolume = &validWhen<"MeasType", 1, 3>;
constexpr auto validWithInterface = &validWhen<"MeasType", 2, 3>;
constexpr auto validWithLevelPv = &validWhen<"primary_variable_code", 0, 2>;
constexpr auto validWithVolumePv = &validWhen<"primary_variable_code", 1, 3>;

constexpr auto kConditional =
    join(bindEach(kRun<"LvlPt", 1, 20, 2>, validWithVolume),
         bindEach(kRun<"VolPt", 1, 20, 2>, validWithVolume),
         std::array<Binding<_CVariable>, 7>{{{"volume_value_header", validWithVolume},
                                             {"IfcMedium", validWithInterface},
                                             {"IfcLvlTicks", validWithInterface},
                                             {"upperRange_value_1", validWithLevelPv},
                                             {"lowerRange_value_1", validWithLevelPv},
                                             {"upperRange_value_2", validWithVolumePv},
                                             {"lowerRange_value_2", validWithVolumePv}}});
static_assert(kConditional.size() == 47);

constexpr auto kValidity = [] {
  std::array<Binding<_CVariable>, kNames.size()> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = {kNames[i], &keepVariableValidity};
    for (const Binding<_CVariable>& c : kConditional)
      if (c.name == kNames[i]) table[i].procedure = c.procedure;
  }
  return table;
}();

}  // namespace

const VariableBlock kVariableBlock{kNames, kAttrs, kValidity};

}  // namespace Vireo3xR2
