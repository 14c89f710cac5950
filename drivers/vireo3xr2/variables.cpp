// The model's variables: their names in DD order, and the tables that bind each of them to
// its attribute and validity procedures.
#include <array>
#include <string>

#include "drivers/common/binary_shift.h"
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

// ---- conditions shared by several families ---------------------------------------------------
// The strapping table and the volume belong to the volume measurement types, the interface
// values to the interface ones, each primary-variable range to the codes of its unit kind.

constexpr auto validWithVolume = &validWhen<"MeasType", 1, 3>;
constexpr auto validWithInterface = &validWhen<"MeasType", 2, 3>;
constexpr auto validWithLevelPv = &validWhen<"primary_variable_code", 0, 2>;
constexpr auto validWithVolumePv = &validWhen<"primary_variable_code", 1, 3>;

// Whether the variable, read anew, holds the code.
bool holds(const Context& c, std::string_view name, std::int32_t code) {
  return equalsCode(readValue(c, name), code);
}

// Lengths: inches and centimetres one decimal, feet two, metres and the rest three.
std::string_view lengthFormat(const Context& c) {
  const bool inches = holds(c, "level_units", 47);
  const bool centimetres = holds(c, "level_units", 48);
  if (inches || centimetres) return ".1f";
  return holds(c, "level_units", 44) ? ".2f" : ".3f";
}
// Volumes: cubic feet, gallons and litres one decimal, the rest none.
std::string_view volumeFormat(const Context& c) {
  const bool cubicFeet = holds(c, "volume_units", 112);
  const bool gallons = holds(c, "volume_units", 40);
  const bool litres = holds(c, "volume_units", 41);
  return cubicFeet || gallons || litres ? ".1f" : ".0f";
}
// The range of the primary variable in the format of its kind: a level or a volume.
std::string_view pvRangeFormat(const Context& c) {
  const bool level = holds(c, "primary_variable_code", 0);
  const bool interfaceLevel = holds(c, "primary_variable_code", 2);
  return level || interfaceLevel ? lengthFormat(c) : volumeFormat(c);
}
std::string_view pvDigitalFormat(const Context& c) {
  bool oneDecimal = false;
  for (std::int32_t unit : {47, 48, 40, 41}) oneDecimal |= holds(c, "pv_digital_units", unit);
  if (oneDecimal) return ".1f";
  return holds(c, "level_units", 44) ? ".2f" : ".3f";
}
ComPtr<_CVariable> pvDigitalLabel(const Context& c, _CVariable* v) {
  v->Label("");
  v->Label(holds(c, "primary_variable_code", 0)   ? "Level"
           : holds(c, "primary_variable_code", 1) ? "Volume"
           : holds(c, "primary_variable_code", 2) ? "IfcLvl"
                                                  : "IfcVol");
  return v;
}
// The level's post-read list: the header LED, and first the volume header while a volume is
// measured.
ComPtr<_CVariable> levelActions(const Context& c, _CVariable* v) {
  auto list = create<_CDefinitionList>();
  list->Add(definition("Trigger_Header_LED", ddoKMethodDef).get(), 1, 0);
  const bool levelAndVolume = holds(c, "MeasType", 1);
  const bool interfaceAndVolume = holds(c, "MeasType", 3);
  if (levelAndVolume || interfaceAndVolume)
    list->Add(definition("update_volume_value_header", ddoKMethodDef).get(), 1, 0);
  v->PostReadActions(list.get());
  return v;
}

// ---- process values and range ------------------------------------------------------------------

constexpr std::string_view kLevelHelp =
    "Level of material in vessel.  When interface is present, this value corresponds to the "
    "level of the upper surface.";
constexpr std::string_view kIfcLevelHelp =
    "Level of liquid-liquid interface.  When no interface is present, this value corresponds to "
    "the level of the material in the vessel.";
constexpr std::string_view kVolumeHelp = "Total volume of material in vessel.";
constexpr std::string_view kIfcVolumeHelp =
    "Volume of lower liquid in vessel.  When no interface is present, this value corresponds to "
    "the total volume of material in the vessel.";
constexpr std::string_view kPercentHelp =
    "Percent of Range- Variable that tracks the Digital Value representation with respect to the "
    "range defined by the Lower Range Value and Upper Range Value, for normal operating modes. "
    "The units of this variable are always in percent."
    "|fr|Pourcentage d'échelle- Variable qui suit la représentation numérique de la valeur par "
    "rapport à l'échelle définie par la valeur basse et la valeur haute d'échelle, dans les modes "
    "de fonctionnement normaux. Cette variable est toujours exprimée en pourcentage."
    "|de|Prozent vom Messbereich- Variable, die den digitalen Messwert bezogen auf den durch "
    "Messanfang und Messende festgelegten Bereich bei normaler Betriebsart wiedergibt. Die "
    "Einheit dieser Variablen ist immer Prozent."
    "|kt|rennzi pa-sennto - no-maru opere-thinngu mo-dodeno kagennti to zyougennti de "
    "teigisareta rennzi ni taisuru dezitaruhyouzi desu. tanni wa tuneni .b.%.e. desu.";
constexpr std::string_view kLoopCurrentHelp =
    "Loop Current- loop current value as perceived by the device.";
constexpr std::string_view kUpperRangeHelp =
    "Upper Range Value- Defines the operational endpoint from which the Analog Value, and the "
    "100% point of the Percent Range are derived. In addition, the Upper Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived."
    "|fr|Valeur haute d'échelle- Définit le point de fonctionnement dont sont dérivés la valeur "
    "analogique et le point 100% du pourcentage d'échelle. La valeur haute d'échelle définit en "
    "outre le point de fonctionnement dont sont dérivées les alarmes de la valeur analogique et "
    "de la représentation numérique de la valeur."
    "|de|Messende- Legt den Betriebsendpunkt fest, aus dem der Analogwert und der 100%-Punkt des "
    "Prozentbereichs abgeleitet werden. Außerdem legt das Messende den Betriebsendpunkt fest, aus "
    "dem die Alarme des Analogwerts und des digitalen Messwerts abgeleitet werden."
    "|kt|zyougennti - anarogu ti to pa-sennto rennzi no .b.100%.e. tenn no kizyunn to naru "
    "sadouten wo teigisimasu. mata anarogu ti to dezitaruhyouzi no ara-mu no kizyunn to naru "
    "sadouten mo teigisimasu.";
constexpr std::string_view kLowerRangeHelp =
    "Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% "
    "point of the Percent Range are derived. In addition, the Lower Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived."
    "|fr|Valeur basse d'échelle- Définit le point de fonctionnement dont sont dérivés la valeur "
    "analogique et le point 0% du pourcentage d'échelle. La valeur basse d'échelle définit en "
    "outre le point de fonctionnement dont sont dérivées les alarmes de la valeur analogique et "
    "de la représentation numérique de la valeur."
    "|de|Messanfang- Legt den Betriebsendpunkt fest, aus dem der Analogwert und der 0%-Punkt des "
    "Prozentbereichs abgeleitet werden. Außerdem legt der Messanfang den Betriebsendpunkt fest, "
    "aus dem die Alarme des Analogwerts und des digitalen Messwerts abgeleitet werden."
    "|kt|kagennti - anarogu ti to pa-sennto rennzi no .b.0%.e. tenn no kizyunn to naru sadouten "
    "wo teigisimasu. mata anarogu ti to dezitaruhyouzi no ara-mu no kizyunn to naru sadouten mo "
    "teigisimasu.";
constexpr std::string_view kUpperLimitHelp =
    "Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value."
    "|fr|Limite haute du capteur- Définit la plus grande valeur utilisable pour la valeur haute "
    "d'échelle."
    "|de|Obere Sensorgrenze- Legt den größten zulässigen Wert für das Messende fest."
    "|kt|sennsa- zyougenn - zyougennti ni siyou dekiru saidaiti wo teigisimasu.";
constexpr std::string_view kLowerLimitHelp =
    "Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value."
    "|fr|Limite basse du capteur- Définit la plus petite valeur utilisable pour la valeur basse "
    "d'échelle."
    "|de|Untere Sensorgrenze- Legt den kleinsten zulässigen Wert für den Messanfang fest."
    "|kt|sennsa- kagenn - kagennti ni siyou dekiru saisyouti wo teigisimasu.";
constexpr std::string_view kMinimumSpanHelp =
    "Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value "
    "and the Lower Range Value."
    "|fr|Échelle minimale- Définit le plus petit écart admis entre la valeur haute et la valeur "
    "basse d'échelle."
    "|de|Minimale Messspanne- Legt den kleinsten zulässigen Abstand zwischen Messende und "
    "Messanfang fest."
    "|kt|saisyou supann - zyougennti to kagennti no saisyou no sa wo teigisimasu.";
constexpr std::string_view kDampingHelp =
    "Damping Value- Damping time constant applied to both the Digital Value representation and "
    "Analog Value of the respective Analog Output. The units of this variable are always in "
    "seconds."
    "|fr|Amortissement- Constante de temps d'amortissement appliquée à la représentation "
    "numérique de la valeur et à la valeur analogique de la sortie analogique correspondante. "
    "Cette variable est toujours exprimée en secondes."
    "|de|Dämpfung- Dämpfungszeitkonstante, die auf den digitalen Messwert und den Analogwert des "
    "jeweiligen Analogausgangs wirkt. Die Einheit dieser Variablen ist immer Sekunden."
    "|kt|danpinngu ti - kaku anarogusyuturyoku no dezitaruhyouzi to anarogu ti ni tekiyousareru "
    "danpinngu zikann teisuu desu. tanni wa tuneni byou desu.";
constexpr std::string_view kTrimHelp = "Displayed for diagnostic purposes only.";
constexpr std::string_view kTrimLevelHelp =
    "Trim Level is an offset value to be used to force the transmitter to output the exact "
    "Level. This should only be used after all parameters have been entered correctly, and it "
    "has been confirmed that the transmitter is tracking the correct level.";
constexpr std::string_view kUpperRangeLabel = "PV URV|fr|VP VHE|de|PV MEnde|kt|.b.PV URV.e.";
constexpr std::string_view kLowerRangeLabel = "PV LRV|fr|VP VBE|de|PV MAnf|kt|.b.PV LRV.e.";
constexpr std::string_view kMilliampere = "mA|kt|.b.mA.e.";

constexpr auto C = ddvCCorrection, D = ddvCDynamic, A = ddvCAnalogOutput, I = ddvCInput;
constexpr VarRecord measured(enumDDVariableClassType first, std::string_view label,
                             std::string_view help, FormatRule format) {
  return {.kind = ddvTFloat,
          .classes = first,
          .displayRule = format,
          .label = label,
          .help = help,
          .alsoClass = D};
}
constexpr VarRecord kLevelValue{.kind = ddvTFloat,
                                .classes = C,
                                .displayRule = &lengthFormat,
                                .label = "Level",
                                .help = kLevelHelp,
                                .lastRule = &levelActions,
                                .alsoClass = D};
constexpr VarRecord kIfcLevelValue = measured(C, "Ifc Level", kIfcLevelHelp, &lengthFormat);
constexpr VarRecord kVolumeValue{.kind = ddvTFloat,
                                 .classes = C,
                                 .displayFormat = ".2f",
                                 .label = "Volume",
                                 .help = kVolumeHelp,
                                 .alsoClass = D};
constexpr VarRecord kIfcVolumeValue{.kind = ddvTFloat,
                                    .classes = C,
                                    .displayFormat = ".2f",
                                    .label = "Ifc Volume",
                                    .help = kIfcVolumeHelp,
                                    .alsoClass = D};
constexpr VarRecord kVolumeValueHeader{.kind = ddvTFloat,
                                       .displayFormat = ".1f",
                                       .label = "Volume",
                                       .help = kVolumeHelp,
                                       .validity = validWithVolume};
constexpr VarRecord kPvDigitalValue{.kind = ddvTFloat,
                                    .classes = C,
                                    .displayRule = &pvDigitalFormat,
                                    .help = "",
                                    .rule = &pvDigitalLabel,
                                    .alsoClass = D};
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
constexpr VarRecord kPercentRange{.kind = ddvTFloat,
                                  .classes = I,
                                  .displayFormat = ".2f",
                                  .label = "%Range",
                                  .help = kPercentHelp,
                                  .constantUnit = "%|kt|.b.%.e.",
                                  .alsoClass = D};
constexpr VarRecord kLoopCurrent{.kind = ddvTFloat,
                                 .classes = A,
                                 .handling = Handling::ReadWrite,
                                 .displayFormat = ".2f",
                                 .editFormat = "8.2f",
                                 .label = "Loop current",
                                 .help = kLoopCurrentHelp,
                                 .constantUnit = kMilliampere,
                                 .alsoClass = D};

constexpr std::string_view kSetLocalUpper[] = {"set_local_upperRange_value"};
constexpr std::string_view kSetLocalLower[] = {"set_local_lowerRange_value"};
constexpr std::string_view kEditUpper1[] = {"post_edit_upperRange_value_1"};
constexpr std::string_view kEditLower1[] = {"post_edit_lowerRange_value_1"};
constexpr std::string_view kEditUpper2[] = {"post_edit_upperRange_value_2"};
constexpr std::string_view kEditLower2[] = {"post_edit_lowerRange_value_2"};
constexpr VarRecord kUpperRangeValue{.kind = ddvTFloat,
                                     .classes = I,
                                     .handling = Handling::Untouched,
                                     .displayRule = &pvRangeFormat,
                                     .label = kUpperRangeLabel,
                                     .help = kUpperRangeHelp,
                                     .postReadActions = kSetLocalUpper};
constexpr VarRecord kLowerRangeValue{.kind = ddvTFloat,
                                     .classes = I,
                                     .handling = Handling::Untouched,
                                     .displayRule = &pvRangeFormat,
                                     .label = kLowerRangeLabel,
                                     .help = kLowerRangeHelp,
                                     .postReadActions = kSetLocalLower};
constexpr VarRecord rangeCopy(std::string_view label, FormatRule format,
                              DriverFramework::Procedure<_CVariable> validity,
                              std::span<const std::string_view> postEdit) {
  return {.kind = ddvTFloat,
          .handling = Handling::Untouched,
          .displayRule = format,
          .label = label,
          .postEditActions = postEdit,
          .validity = validity};
}
constexpr VarRecord kUpperRange1 =
                        rangeCopy("PV URV", &lengthFormat, validWithLevelPv, kEditUpper1),
                    kLowerRange1 =
                        rangeCopy("PV LRV", &lengthFormat, validWithLevelPv, kEditLower1),
                    kUpperRange2 =
                        rangeCopy("PV URV", &volumeFormat, validWithVolumePv, kEditUpper2),
                    kLowerRange2 =
                        rangeCopy("PV LRV", &volumeFormat, validWithVolumePv, kEditLower2);
constexpr VarRecord limit(std::string_view label, std::string_view help, FormatRule format) {
  return {.kind = ddvTFloat,
          .classes = ddvCDevice,
          .displayRule = format,
          .label = label,
          .help = help};
}
constexpr VarRecord setPoint(std::string_view label, std::string_view help, FormatRule format,
                             std::string_view fixed) {
  return {.kind = ddvTFloat,
          .classes = A,
          .handling = Handling::ReadWrite,
          .displayFormat = fixed,
          .editFormat = fixed,
          .displayRule = format,
          .editRule = format,
          .label = label,
          .help = help};
}
constexpr VarRecord kDamping{.kind = ddvTFloat,
                             .classes = C,
                             .handling = Handling::ReadWrite,
                             .displayFormat = "4.1f",
                             .editFormat = "4.1f",
                             .label = "Damping",
                             .help = kDampingHelp,
                             .constantUnit = "s|fr|s|de|s|kt|byou"};
constexpr VarRecord trim(std::string_view label) {
  return {.kind = ddvTUnsigned,
          .size = 2,
          .classes = ddvCDevice,
          .displayFormat = "4u",
          .label = label,
          .help = kTrimHelp,
          .alsoClass = ddvCDiagnostic};
}
constexpr VarRecord kTrimLevel{.kind = ddvTFloat,
                               .classes = ddvCDevice,
                               .handling = Handling::ReadWrite,
                               .displayRule = &lengthFormat,
                               .editRule = &lengthFormat,
                               .label = "Trim Level",
                               .help = kTrimLevelHelp};
constexpr VarRecord kLevelUSL = limit("Level USL", kUpperLimitHelp, &lengthFormat),
                    kLevelLSL = limit("Level LSL", kLowerLimitHelp, &lengthFormat),
                    kLevelSpan = limit("Level Min Span", kMinimumSpanHelp, &lengthFormat),
                    kVolumeUSL = limit("Volume USL", kUpperLimitHelp, &volumeFormat),
                    kVolumeLSL = limit("Volume LSL", kLowerLimitHelp, &volumeFormat),
                    kVolumeSpan = limit("Volume Min Span", kMinimumSpanHelp, &volumeFormat);
constexpr VarRecord kLvlSet4 = setPoint("Lvl 4mA Set Point", kLowerRangeHelp, &lengthFormat, {}),
                    kLvlSet20 = setPoint("Lvl 20mA Set Point", kUpperRangeHelp, &lengthFormat, {}),
                    kVolSet4 = setPoint("Vol 4mA Set Point", kLowerRangeHelp, nullptr, ".2f"),
                    kVolSet20 = setPoint("Vol 20mA Set Point", kUpperRangeHelp, nullptr, ".2f");
constexpr VarRecord kTrim4 = trim("4mA Trim Value"), kTrim20 = trim("20mA Trim Value");

constexpr auto kProcessValues = std::array{
    var("level_value", kLevelValue),
    var("ifclvl_value", kIfcLevelValue),
    var("volume_value", kVolumeValue),
    var("ifcvol_value", kIfcVolumeValue),
    var("volume_value_header", kVolumeValueHeader),
    var("pv_digital_value", kPvDigitalValue),
    var("pv_analog_value", kPvAnalogValue),
    var("pv_percent_range", kPvPercentRange),
    var("percentRange", kPercentRange),
    var("loopCurrent", kLoopCurrent),
    var("upperRange_value", kUpperRangeValue),
    var("lowerRange_value", kLowerRangeValue),
    var("upperRange_value_1", kUpperRange1),
    var("lowerRange_value_1", kLowerRange1),
    var("upperRange_value_2", kUpperRange2),
    var("lowerRange_value_2", kLowerRange2),
    var("level_USL", kLevelUSL),
    var("level_LSL", kLevelLSL),
    var("level_MinimumSpan", kLevelSpan),
    var("volume_USL", kVolumeUSL),
    var("volume_LSL", kVolumeLSL),
    var("volume_MinimumSpan", kVolumeSpan),
    var("lvl_set4mA", kLvlSet4),
    var("lvl_set20mA", kLvlSet20),
    var("vol_set4mA", kVolSet4),
    var("vol_set20mA", kVolSet20),
    var("damping", kDamping),
    var("Trim4mA", kTrim4),
    var("Trim20mA", kTrim20),
    var("TrimLevel", kTrimLevel),
};
static_assert(kProcessValues.size() == 30);

// ---- strapping table ---------------------------------------------------------------------------
// Twenty level-volume points, valid while a volume is measured; the levels in the length
// format of the level unit, the volumes with two decimals.

constexpr VarRecord kStrapTblLength{
    .kind = ddvTInt,
    .size = 1,
    .classes = ddvCDevice,
    .label = "Strap Table Length",
    .help =
        "Number of valid level-volume pairs in strapping table.  A level-volume pair is valid "
        "if both values are greater than all preceding level-volume pairs."};

template <std::size_t N>
constexpr std::array<VarRecord, N> strappingPoints(const std::array<std::string_view, N>& labels,
                                                   const std::array<std::string_view, N>& helps,
                                                   bool level) {
  std::array<VarRecord, N> out{};
  for (std::size_t i = 0; i < N; ++i)
    out[i] = {.kind = ddvTFloat,
              .classes = ddvCDevice,
              .handling = Handling::ReadWrite,
              .displayFormat = level ? std::string_view() : ".2f",
              .editFormat = level ? std::string_view() : ".2f",
              .displayRule = level ? &lengthFormat : nullptr,
              .editRule = level ? &lengthFormat : nullptr,
              .label = labels[i],
              .help = helps[i],
              .validity = validWithVolume};
  return out;
}
constexpr auto kLevelPoints = strappingPoints(
    kRun<"Point ", 1, 20, 2, " Level">,
    kRun<"Strapping table level entry corresponding to VolPt", 1, 20, 2, ".">, true);
constexpr auto kVolumePoints = strappingPoints(
    kRun<"Point ", 1, 20, 2, " Volume">,
    kRun<"Strapping table volume entry corresponding to LvlPt", 1, 20, 2, ".">, false);

template <std::size_t N>
constexpr auto bindPairwise(const std::array<std::string_view, N>& names,
                            const std::array<VarRecord, N>& records) {
  std::array<Binding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = var(names[i], records[i]);
  return out;
}
constexpr auto kStrapping = join(std::array{var("StrapTblLength", kStrapTblLength)},
                                 bindPairwise(kRun<"LvlPt", 1, 20, 2>, kLevelPoints),
                                 bindPairwise(kRun<"VolPt", 1, 20, 2>, kVolumePoints));

// ---- header LED and online indicator ---------------------------------------------------------

// The LED's code: 0 "OK", 1 to 16 the fault bits, 17 to 32 the warning bits, each run from
// its highest bit down.
constexpr EnumRow kLedStatus[] = {
    {0, "OK"},
    {16, "Software Failure"},
    {15, "CPU Failure"},
    {14, "EEPROM Failure"},
    {13, "Default Params"},
    {12, "No End of Ramp"},
    {11, "Loop Failure"},
    {10, "Fiducial Shift"},
    {9, "Slope Error"},
    {8, "Lvl < Probe Length"},
    {7, "No Probe"},
    {6, "No Fiducial"},
    {5, "Safety Zone Alrm"},
    {4, "No Signal"},
    {3, "EOP < Probe Length"},
    {2, "EOP High"},
    {1, "Hi Volume Alrm"},
    {32, "Warning 1"},
    {31, "Seal Leak"},
    {30, "Fiducial Spread"},
    {29, "Warning 2"},
    {28, "Hi Temperature"},
    {27, "Lo Temperature"},
    {26, "Calib Required"},
    {25, "EOP Too Low"},
    {24, "Trim Required"},
    {23, "No Steam Target"},
    {22, "Warning 4"},
    {21, "Initializing"},
    {20, "May Be Flooded"},
    {19, "Dry Probe"},
    {18, "Weak Signal"},
    {17, "System Warning"},
};
static_assert(std::size(kLedStatus) == 33);
constexpr EnumRow kLedColours[] = {{1, "Red"}, {2, "Green"}, {3, "Yellow"}};
constexpr EnumRow kOnline[] = {{0, "Offline"}, {1, "Online"}};

// Red makes the LED's code read only, green write only, yellow and the rest read and write.
ComPtr<_CVariable> ledHandling(const Context& c, _CVariable* v) {
  DriverFramework::ClearVariableHandling(v);
  if (holds(c, "DTM_LED_Handling", 1)) {
    v->Handling(ddvhTRead, true);
  } else if (holds(c, "DTM_LED_Handling", 2)) {
    v->Handling(ddvhTWrite, true);
  } else {
    v->Handling(ddvhTRead, true);
    v->Handling(ddvhTWrite, true);
  }
  return v;
}

constexpr VarRecord kHeaderLed{.kind = ddvTEnumerator,
                               .size = 1,
                               .handling = Handling::Untouched,
                               .label = "Device Status",
                               .enumerators = kLedStatus,
                               .lastRule = &ledHandling};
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
constexpr auto kIndicators =
    std::array{var("DTM_Header_LED", kHeaderLed), var("DTM_LED_Handling", kLedHandling),
               var("online_flag", kOnlineFlag)};

// ---- probe, signal and calibration --------------------------------------------------------------

constexpr std::string_view kDefaultSettingHelp =
    "Default setting is suitable for most installations.  Refer to I & O manual before "
    "adjusting.";
constexpr std::string_view kFactoryHelp =
    "Factory parameter, displayed for diagnostic purposes only.";
constexpr std::string_view kDiagnosticHelp = "Displayed for diagnostic purposes only.";
constexpr std::string_view kSensitivityHelp =
    "Sensitivity of instrument to surface of material in vessel. Default setting is suitable for "
    "most installations. Refer to I & O manual before adjusting.";

// Lengths along the probe, in the length format of the level unit for display and edit.
constexpr VarRecord probeLength(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = ddvCDevice,
          .handling = Handling::ReadWrite,
          .displayRule = &lengthFormat,
          .editRule = &lengthFormat,
          .label = label,
          .help = help};
}
constexpr VarRecord kProbeLength =
    probeLength("Probe Length", "Distance from face of process seal to end of probe.");
constexpr VarRecord kLevelOffset =
    probeLength("Level Offset", "Desired level reading when liquid surface is at end of probe.");
constexpr VarRecord kBlockingDist = probeLength(
    "Blocking Distance",
    "Distance below the reference point within which level is not sensed.  Operation when the "
    "liquid level is within the blocking distance is undefined.");
constexpr VarRecord kSZHeight = probeLength(
    "SZ Height",
    "Safety Zone Height - Enter a distance that defines a safety zone just below the Blocking "
    "Distance.  If Safety Zone Fault is enabled, the transmitter will report a fault if the level "
    "rises into this zone.");
constexpr VarRecord kSZHysteresis = probeLength(
    "SZ Hysteresis",
    "Level must fall this distance below Safety Zone to clear a Safety Zone Fault.  Default "
    "setting is suitable for most installations.  Refer to I & O manual before adjusting.");

// Device settings a user may change.
constexpr VarRecord setting(enumDDVariableType kind, std::int16_t size, std::string_view label,
                            std::string_view help) {
  return {.kind = kind,
          .size = size,
          .classes = ddvCDevice,
          .handling = Handling::ReadWrite,
          .label = label,
          .help = help};
}
constexpr VarRecord kUprDielectric{
    .kind = ddvTFloat,
    .classes = ddvCDevice,
    .handling = Handling::ReadWrite,
    .displayFormat = "4.2f",
    .editFormat = "4.2f",
    .label = "Upper Dielectric",
    .help =
        "For manual compensation, the value entered is used as the dielectric constant of the "
        "vapor phase above a single liquid medium.  For interface mode, the value entered is "
        "used as the dielectric constant of the upper liquid medium."};
constexpr VarRecord kWindow = setting(ddvTUnsigned, 1, "Window", kFactoryHelp);
constexpr VarRecord kFidGain = setting(ddvTUnsigned, 1, "Fiducial Gain", kDefaultSettingHelp);
constexpr VarRecord kNegThreshAmpl = setting(
    ddvTUnsigned, 1, "Neg Threshold Ampl",
    "Threshold for detecting level.  Default setting is suitable for most installations.  Refer "
    "to I & O manual before adjusting.");
constexpr VarRecord kPosThreshAmpl = setting(
    ddvTUnsigned, 1, "Pos Threshold Ampl",
    "Threshold for detecting end of probe.  Default setting is suitable for most installations.  "
    "Refer to I & O manual before adjusting.");
constexpr VarRecord kIfcThreshAmpl = setting(
    ddvTUnsigned, 1, "Ifc Threshold Ampl",
    "Threshold for detecting liquid-liquid interface.  Default setting is suitable for most "
    "installations.  Refer to I & O manual before adjusting.");
constexpr VarRecord kSensitivity = setting(ddvTUnsigned, 1, "Sensitivity", kSensitivityHelp);

// Factory calibration parameters.
constexpr VarRecord factory(std::string_view format, std::string_view label,
                            std::string_view help) {
  return {.kind = ddvTInt,
          .size = 2,
          .classes = ddvCCorrection,
          .handling = Handling::ReadWrite,
          .displayFormat = format,
          .editFormat = format,
          .label = label,
          .help = help};
}
constexpr VarRecord kFactoryParam1 =
    factory({}, "HF Cable", "Remote HF Cable distance. Consult factory for assistance.");
constexpr VarRecord kFactoryParam2 = factory({}, "Factory Param 2", kFactoryHelp);
constexpr VarRecord kConversionFactor = factory("5i", "Conversion Factor", kFactoryHelp);
constexpr VarRecord kScaleOffset = factory("4i", "Scale Offset", kFactoryHelp);
constexpr VarRecord kTargetCalValue = factory("6i", "Targ Calib Value", kFactoryHelp);
constexpr VarRecord kMZq3Corr = factory(
    "4i", "Zq3 Correction",
    "For Zq3 probes, enter distance correction in mm.  Value entered at factory is suitable for "
    "most installations.  Refer to I & O manual before adjusting.");

// Echo thresholds and positions the device reports, without help.
constexpr VarRecord echoMark(enumDDVariableType kind, std::int16_t size, std::string_view label) {
  return {.kind = kind, .size = size, .classes = ddvCDevice, .label = label};
}

// Measured and diagnostic values, read only.
constexpr VarRecord measuredValue(enumDDVariableClassType first, enumDDVariableType kind,
                                  std::int16_t size, std::string_view format,
                                  std::optional<std::string_view> unit, std::string_view label,
                                  std::string_view help,
                                  std::optional<enumDDVariableClassType> second = ddvCDynamic) {
  return {.kind = kind,
          .size = size,
          .classes = first,
          .displayFormat = format,
          .label = label,
          .help = help,
          .constantUnit = unit,
          .alsoClass = second};
}
// Device diagnostics that are also dynamic.
constexpr VarRecord diagnostic(enumDDVariableType kind, std::int16_t size, std::string_view format,
                               std::optional<std::string_view> unit, std::string_view label,
                               std::string_view help) {
  VarRecord r = measuredValue(ddvCDevice, kind, size, format, unit, label, help, ddvCDiagnostic);
  r.thirdClass = ddvCDynamic;
  return r;
}
constexpr std::string_view kTicks = "Ticks";
constexpr std::string_view kCelsius = "°C";
constexpr VarRecord kIfcLvlTicks{.kind = ddvTUnsigned,
                                 .size = 2,
                                 .classes = ddvCInput,
                                 .displayFormat = "5u",
                                 .label = "Interface Ticks",
                                 .help = kDiagnosticHelp,
                                 .constantUnit = kTicks,
                                 .validity = validWithInterface,
                                 .alsoClass = ddvCDynamic};

constexpr auto kProbeAndSignal = std::array{
    var("ProbeLength", kProbeLength),
    var("LevelOffset", kLevelOffset),
    var("BlockingDist", kBlockingDist),
    var("SZHeight", kSZHeight),
    var("SZHysteresis", kSZHysteresis),
    var("UprDielectric", kUprDielectric),
    var("Window", kWindow),
    var("Fid_Gain", kFidGain),
    var("NegThreshAmpl", kNegThreshAmpl),
    var("PosThreshAmpl", kPosThreshAmpl),
    var("IfcThreshAmpl", kIfcThreshAmpl),
    var("Sensitivity", kSensitivity),
    var("Sensitivity_test", kSensitivity),
    var("Factory_Param1", kFactoryParam1),
    var("Factory_Param2", kFactoryParam2),
    var("ConversionFactor", kConversionFactor),
    var("ScaleOffset", kScaleOffset),
    var("TargetCalValue", kTargetCalValue),
    var("MZq3_Corr", kMZq3Corr),
};
constexpr VarRecord kEchoMarks[] = {
    echoMark(ddvTUnsigned, 1, "End Of Probe Threshold"),
    echoMark(ddvTUnsigned, 1, "Level Threshold"),
    echoMark(ddvTUnsigned, 1, "Interface Level Threshold"),
    echoMark(ddvTInt, 2, "Sensor Reference Position"),
    echoMark(ddvTInt, 2, "Blocking Distance"),
    echoMark(ddvTInt, 2, "Fiducial Position"),
    echoMark(ddvTInt, 2, "Level Offset"),
    echoMark(ddvTInt, 2, "Level Position"),
    echoMark(ddvTInt, 2, "End Of Probe Position"),
    echoMark(ddvTInt, 2, "Interface Level Position"),
};
constexpr auto kEchoMarkAttrs =
    std::array{var("EOPThreshold", kEchoMarks[0]),      var("LevelThreshold", kEchoMarks[1]),
               var("IfcLevelThreshold", kEchoMarks[2]), var("SensorRefPosition", kEchoMarks[3]),
               var("BlockPosition", kEchoMarks[4]),     var("FidPosition", kEchoMarks[5]),
               var("g_LevelOffset", kEchoMarks[6]),     var("LevelPosition", kEchoMarks[7]),
               var("EOPPosition", kEchoMarks[8]),       var("IfcLevelPosition", kEchoMarks[9])};
constexpr VarRecord kMeasured[] = {
    measuredValue(ddvCCorrection, ddvTUnsigned, 1, {}, {}, "Target Amplitude", kDiagnosticHelp),
    diagnostic(ddvTUnsigned, 1, {}, {}, "Fiducial Spread", kDiagnosticHelp),
    diagnostic(ddvTUnsigned, 1, {}, {}, "Signal Strength", kDiagnosticHelp),
    measuredValue(ddvCInput, ddvTUnsigned, 2, "5u", kTicks, "Level Ticks", kDiagnosticHelp),
    diagnostic(ddvTUnsigned, 2, "5u", kTicks, "Fiducial Ticks", kDiagnosticHelp),
    measuredValue(ddvCCorrection, ddvTInt, 2, "5i", kTicks, "Target Ticks", kDiagnosticHelp),
    measuredValue(ddvCCorrection, ddvTInt, 2, "5i", {}, "Derating Factor", kDiagnosticHelp),
    measuredValue(ddvCDevice, ddvTFloat, 0, ".1f", {}, "Run Time",
                  "Elapsed time since power on.  Also, run time is reset to zero when the Status "
                  "History is cleared.",
                  ddvCDiagnostic),
    diagnostic(ddvTInt, 2, "4i", kCelsius, "Max Temperature",
               "Maximum temperature measured in the electronics compartment."),
    diagnostic(ddvTInt, 2, "4i", kCelsius, "Min Temperature",
               "Minimum temperature measured in the electronics compartment."),
    diagnostic(ddvTInt, 2, "4i", kCelsius, "Elec Temperature",
               "Present temperature measured in the electronics compartment."),
};
constexpr auto kMeasuredAttrs =
    std::array{var("TargetAmpl", kMeasured[0]),  var("FidSpread", kMeasured[1]),
               var("Signal", kMeasured[2]),      var("UprLvlTicks", kMeasured[3]),
               var("IfcLvlTicks", kIfcLvlTicks), var("FidTicks", kMeasured[4]),
               var("TargetTicks", kMeasured[5]), var("SteamFactor", kMeasured[6]),
               var("RunTime", kMeasured[7]),     var("MaxTemp", kMeasured[8]),
               var("MinTemp", kMeasured[9]),     var("ElecTemp", kMeasured[10])};

// The attribute procedures of the variables, in DD order.
constexpr auto kAttrs = inCatalogueOrder(
    kNames, join(kEchoSamples, kEchoCurveHead, kEchoCurveAxes, kEventSummary, kEventTimes,
                 kEventRows, kResetTypeAttrs, kHistoryRowAttrs, kHistorySummary, kProcessValues,
                 kStrapping, kIndicators, kProbeAndSignal, kEchoMarkAttrs, kMeasuredAttrs));

// ---- validity --------------------------------------------------------------------------------
// The strapping table and the volume belong to the volume measurement types, the interface
// values to the interface ones, each primary-variable range to the codes of its unit kind;
// every other variable keeps the validity it holds.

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
