// The model's variables: their names in DD order, and the tables that bind each of them to
// its attribute and validity procedures.
#include <array>
#include <string>

#include "drivers/common/binary_shift.h"
#include "drivers/common/history_texts.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/universal_texts.h"
#include "drivers/shared/vireo3xr2_code_tables.h"
#include "drivers/shared/vireo3xr2_variable_forms.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/names.h"
#include "drivers/vireo3xr2/variable_record.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;
using namespace SharedContent::Vireo3xR2Forms;
using SharedContent::UniversalTexts::kDeviceIdHelp;
using SharedContent::UniversalTexts::kLowerLimitHelp;
using SharedContent::UniversalTexts::kLowerRangeHelp;
using SharedContent::UniversalTexts::kMinimumSpanHelp;
using SharedContent::UniversalTexts::kPercentHelp;
using SharedContent::UniversalTexts::kUpperRangeHelp;
namespace CodeTables = SharedContent::Vireo3xR2CodeTables;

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

using DriverFramework::HistoryTexts::kDurationHelp;
using DriverFramework::HistoryTexts::kOccurredHelp;
constexpr std::string_view kStatusHelp = "Describes a fault or warning event.";
constexpr std::string_view kRowStatusHelp = "Describes a fault,warning or informational event.";

constexpr EnumRow kTimeUnits[] = {
    {51, "s", "Seconds|fr|Secondes|de|Sekunden|kt|sekonndo"},
    {52, "h", "Hours|fr|Heures|de|Stunden|kt|awa-"},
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

constexpr VarRecord kEventUnits{
    .kind = ddvTEnumerator, .size = 1, .handling = Handling::Untouched, .enumerators = kTimeUnits};
constexpr VarRecord kEventRow{
    .kind = ddvTInt, .size = 1, .handling = Handling::Untouched, .label = "", .help = ""};

constexpr VarRecord kRowStatusEvent{.kind = ddvTEnumerator,
                                    .size = 2,
                                    .help = kRowStatusHelp,
                                    .enumerators = kRowStatus,
                                    .rule = &labelOfRow};

constexpr VarRecord kResetType{
    .kind = ddvTUnsigned, .size = 1, .handling = Handling::ReadWrite, .label = "RESET Type"};

constexpr auto kEventSummary =
    std::array{var("Status_event", kStatusEvent), var("Status_event_local", kStatusEventLocal)};
constexpr auto kEventTimes =
    std::array{var("Time_Occurred", kTimeOccurred), var("Duration", kDuration),
               var("Occurred_units", kEventUnits), var("Duration_units", kEventUnits)};
constexpr auto kEventRows = bindEach(kRun<"EventRow", 1, 10>, kEventRow);
constexpr auto kHistoryRowAttrs = bindEach(kRun<"Status_event", 1, 19>, kRowStatusEvent);
constexpr auto kResetTypeAttrs = std::array{var("reset_type", kResetType)};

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

// The range of the primary variable in the format of its kind: a level or a volume.
std::string_view pvRangeFormat(const Context& c) {
  const bool level = holds(c, "primary_variable_code", 0);
  const bool interfaceLevel = holds(c, "primary_variable_code", 2);
  return level || interfaceLevel ? levelUnitFormat(c) : volumeUnitFormat(c);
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

constexpr std::string_view kLoopCurrentHelp =
    "Loop Current- loop current value as perceived by the device.";
constexpr std::string_view kUpperLimitHelp =
    "Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value."
    "|fr|Limite haute du capteur- Définit la plus grande valeur utilisable pour la valeur haute "
    "d'échelle."
    "|de|Obere Sensorgrenze- Legt den größten zulässigen Wert für das Messende fest."
    "|kt|sennsa- zyougenn - zyougennti ni siyou dekiru saidaiti wo teigisimasu.";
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
                                .displayRule = &levelUnitFormat,
                                .label = "Level",
                                .help = kLevelHelp,
                                .lastRule = &levelActions,
                                .alsoClass = D};
constexpr VarRecord kIfcLevelValue = measured(C, "Ifc Level", kIfcLevelHelp, &levelUnitFormat);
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
                        rangeCopy("PV URV", &levelUnitFormat, validWithLevelPv, kEditUpper1),
                    kLowerRange1 =
                        rangeCopy("PV LRV", &levelUnitFormat, validWithLevelPv, kEditLower1),
                    kUpperRange2 =
                        rangeCopy("PV URV", &volumeUnitFormat, validWithVolumePv, kEditUpper2),
                    kLowerRange2 =
                        rangeCopy("PV LRV", &volumeUnitFormat, validWithVolumePv, kEditLower2);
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
                             .constantUnit = "s|kt|.b.s.e."};
constexpr VarRecord trim(std::string_view label) {
  return {.kind = ddvTUnsigned,
          .size = 2,
          .classes = ddvCDevice,
          .displayFormat = "4u",
          .label = label,
          .help = kTrimHelp,
          .alsoClass = ddvCDiagnostic};
}

constexpr VarRecord kLevelUSL = limit("Level USL", kUpperLimitHelp, &levelUnitFormat),
                    kLevelLSL = limit("Level LSL", kLowerLimitHelp, &levelUnitFormat),
                    kLevelSpan = limit("Level Min Span", kMinimumSpanHelp, &levelUnitFormat),
                    kVolumeUSL = limit("Volume USL", kUpperLimitHelp, &volumeUnitFormat),
                    kVolumeLSL = limit("Volume LSL", kLowerLimitHelp, &volumeUnitFormat),
                    kVolumeSpan = limit("Volume Min Span", kMinimumSpanHelp, &volumeUnitFormat);
constexpr VarRecord kLvlSet4 = setPoint("Lvl 4mA Set Point", kLowerRangeHelp, &levelUnitFormat, {}),
                    kLvlSet20 =
                        setPoint("Lvl 20mA Set Point", kUpperRangeHelp, &levelUnitFormat, {}),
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
};
static_assert(kProcessValues.size() == 27);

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
              .displayRule = level ? &levelUnitFormat : nullptr,
              .editRule = level ? &levelUnitFormat : nullptr,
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

constexpr auto kIndicators = std::array{var("DTM_Header_LED", kHeaderLed)};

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
          .displayRule = &levelUnitFormat,
          .editRule = &levelUnitFormat,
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

// ---- HART identity, revisions and passwords
// ------------------------------------------------------

constexpr std::string_view kAssignDeviceIdLocal[] = {"assign_dev_id_lcl"};

constexpr std::string_view kClearEnteredPassword[] = {"clear_EnteredPassword"};

constexpr auto R = Handling::ReadOnly, RW = Handling::ReadWrite, Keep = Handling::Untouched;
constexpr VarRecord kDeviceId{.kind = ddvTUnsigned,
                              .size = 3,
                              .classes = ddvCDevice,
                              .label = "Device ID",
                              .help = kDeviceIdHelp,
                              .postReadActions = kAssignDeviceIdLocal};

constexpr VarRecord kPollingAddress{
    .kind = ddvTUnsigned,
    .size = 1,
    .classes = ddvCHart,
    .handling = Keep,
    .maxValue = 63,
    .label = "Poll Address",
    .help =
        "Polling Address- Address used by the Host to identify a Field Device, and changeable "
        "by the User to control: the Multidrop Mode for Analog Output 1), and the Analog "
        "Output Fixed Mode of Analog Output 1)."
        "|fr|Adresse d'interrogation- Adresse par laquelle l'hôte identifie un appareil de "
        "terrain, modifiable par l'utilisateur pour commander : le mode multipoint de la "
        "sortie analogique 1), et le mode fixe de la sortie analogique 1)."
        "|de|Abfrageadresse- Adresse, mit der der Host ein Feldgerät erkennt; vom Anwender "
        "änderbar, um zu steuern: den Multidrop-Betrieb des Analogausgangs 1) und den "
        "Festwertbetrieb des Analogausgangs 1)."
        "|kt|po-ringu adoresu - hosuto ga fi-rudo debaisu wo sikibetusuru adoresu desu. "
        "yu-za- ga hennkousite .b.AO1.e. no maruti doroppu mo-do to koteimo-do wo "
        "seigyo dekimasu."};
constexpr VarRecord kRequestPreambles = identity(
    ddvCHart, R, 1, "Num req preams|fr|Nb préamb req|de|Anz Anf-Präamb|kt|youkyuu puriannburu su",
    "Number of Request Preambles- Number of Preambles required from the Host request by the "
    "Field Device."
    "|fr|Nombre de préambules de requête- Nombre de préambules que l'appareil de terrain exige "
    "dans la requête de l'hôte."
    "|de|Anzahl Anfrage-Präambeln- Anzahl der Präambeln, die das Feldgerät in der Anfrage des "
    "Hosts verlangt."
    "|kt|youkyuu puriannburu su - fi-rudo debaisu ga hosuto no youkyuu ni hitsuyou to suru "
    "puriannburu no kazu desu.");
constexpr VarRecord kResponsePreambles{
    .kind = ddvTUnsigned,
    .size = 1,
    .classes = ddvCHart,
    .minValue = 5,
    .maxValue = 20,
    .label = "Num resp preams|fr|Nb préamb rép|de|Anz Antw-Präamb|kt|outou puriannburu su",
    .help =
        "Number of Response Preambles- Number of Preambles to be sent in the response message "
        "from the Field Device to the Host."
        "|fr|Nombre de préambules de réponse- Nombre de préambules à envoyer dans le message "
        "de réponse de l'appareil de terrain à l'hôte."
        "|de|Anzahl Antwort-Präambeln- Anzahl der Präambeln, die das Feldgerät in seiner "
        "Antwort an den Host sendet."
        "|kt|outou puriannburu su - fi-rudo debaisu kara hosuto he no outou messe-zi de "
        "soushinsuru puriannburu no kazu desu."};
constexpr VarRecord kUniversalRevision{
    .kind = ddvTUnsigned,
    .size = 1,
    .classes = ddvCHart,
    .minValue = 6,
    .label = "Universal rev|fr|Rév universelle|de|Univ.-Rev.|kt|yuniba-saru .b.rev.e.",
    .help =
        "Universal Revision- Revision of the Universal Device Description, that the Field "
        "Device conforms to."
        "|fr|Révision universelle- Révision de la description universelle d'appareil à "
        "laquelle l'appareil de terrain est conforme."
        "|de|Universal-Revision- Revision der universellen Gerätebeschreibung, der das "
        "Feldgerät entspricht."
        "|kt|yuniba-saru ribizyonn - fi-rudo debaisu ga zyunkyosuru yuniba-saru debaisu "
        "dhisukuripusyonn no ribizyonn desu."};
constexpr VarRecord kTransmitterRevision = identity(
    ddvCHart, R, 1, "Fld dev rev|fr|Rév app|de|Feldger.-Rev.|kt|fi-rudo debaisu .b.rev.e.",
    "Field Device Revision- Revision of the Field Device Specific Device Description, that the "
    "Field Device conforms to."
    "|fr|Révision de l'appareil- Révision de la description spécifique de l'appareil de terrain "
    "à laquelle l'appareil est conforme."
    "|de|Feldgeräte-Revision- Revision der gerätespezifischen Gerätebeschreibung, der das "
    "Feldgerät entspricht."
    "|kt|fi-rudo debaisu ribizyonn - fi-rudo debaisu ga zyunkyosuru debaisu koyuu no debaisu "
    "dhisukuripusyonn no ribizyonn desu.");
constexpr VarRecord kSoftwareRevision = identity(
    ddvCDevice, R, 1, "Software rev|fr|Rév logiciel|de|Software-Rev.|kt|sofutouea .b.rev.e.",
    "Field Device Software Revision- This revision corresponds to the software or firmware, that "
    "is embedded in the Field Device."
    "|fr|Révision du logiciel- Cette révision correspond au logiciel ou micrologiciel intégré "
    "dans l'appareil de terrain."
    "|de|Software-Revision des Feldgeräts- Diese Revision entspricht der im Feldgerät "
    "eingebetteten Software oder Firmware."
    "|kt|fi-rudo debaisu sofutouea ribizyonn - fi-rudo debaisu ni kumikomareta sofutouea "
    "mataha fa-muuea no ribizyonn desu.");
constexpr VarRecord kHardwareRevision = identity(
    ddvCDevice, R, 1, "Hardware rev|fr|Rév matériel|de|Hardware-Rev.|kt|ha-doue .b.rev.e.",
    "Hardware Revision- Revision that corresponds to the electronics hardware of the Field "
    "Device."
    "|fr|Révision du matériel- Révision correspondant à l'électronique de l'appareil de terrain."
    "|de|Hardware-Revision- Revision der Elektronik-Hardware des Feldgeräts."
    "|kt|ha-douea ribizyonn - fi-rudo debaisu no denshi ha-douea no ribizyonn desu.");

constexpr VarRecord kFinalAssemblyNumber{
    .kind = ddvTUnsigned,
    .size = 3,
    .classes = ddvCDevice,
    .handling = Keep,
    .editFormat = "8u",
    .maxValue = 16777215,
    .label = "Final asmbly num|fr|N° assemblage|de|Endmontagenr.|kt|saisyuu kumitate banngou",
    .help =
        "Final Assembly Number- Number that is used for identification purposes, and is "
        "associated with the overall Field Device."
        "|fr|Numéro d'assemblage final- Numéro servant à l'identification, associé à "
        "l'ensemble de l'appareil de terrain."
        "|de|Endmontagenummer- Nummer zur Identifikation, die dem gesamten Feldgerät "
        "zugeordnet ist."
        "|kt|saisyuu kumitate banngou - sikibetu no tame ni siyousareru fi-rudo debaisu "
        "zentai ni kanrennsita banngou desu."};
constexpr VarRecord kConfigChangeCounter{
    .kind = ddvTUnsigned,
    .size = 2,
    .classes = ddvCDevice,
    .label = "Cfg chng count",
    .help =
        "Configuration Change Counter- This indicates the number of times the devices "
        "configuration or calibration has been changed by a host application or from a local "
        "operator interface.",
    .alsoClass = ddvCDynamic};

constexpr VarRecord kMaxDeviceVariables = identity(
    ddvCDevice, R, 1, "Max dev vars",
    "Maxium Number of Device Variables- This indicates the last Device Variable code that a host "
    "application should expect to be found in the field device (e.g., when identifying the "
    "Device Variables using Command 54).");

constexpr VarRecord kLocalEnteredPassword{.kind = ddvTUnsigned,
                                          .size = 2,
                                          .handling = RW,
                                          .displayFormat = "3u",
                                          .editFormat = "3u",
                                          .label = "Enter Password",
                                          .help = kPasswordHelp,
                                          .postEditActions = kClearEnteredPassword};

constexpr auto kIdentity = std::array{
    var("device_id", kDeviceId),
    var("polling_address", kPollingAddress),
    var("request_preambles", kRequestPreambles),
    var("response_preambles", kResponsePreambles),
    var("universal_revision", kUniversalRevision),
    var("transmitter_revision", kTransmitterRevision),
    var("software_revision", kSoftwareRevision),
    var("hardware_revision", kHardwareRevision),
    var("final_assembly_number", kFinalAssemblyNumber),
    var("config_change_counter", kConfigChangeCounter),
    var("max_num_device_variables", kMaxDeviceVariables),
    var("local_EnteredPassword", kLocalEnteredPassword),
};

// ---- HART common tables and the settings that take their texts --------------------------------

constexpr std::string_view kNotUsed = "Not used|fr|Non utilisé|de|Nicht benutzt|kt|misiyou";
constexpr std::string_view kNone = "None|fr|Aucun|de|Keine|kt|nasi";
constexpr std::string_view kUnknown = "Unknown|fr|Inconnu|de|Unbekannt|kt|fumei";
constexpr std::string_view kSpecial = "Spcl|fr|Spéc|de|Spez|kt|tokusyu";
constexpr std::string_view kReserved = "Reserved|fr|Réservé|de|Reserviert";

constexpr EnumRow kTimeSetCodes[] = {{0, "Read receive time"}, {1, "Write date and time"}};
constexpr EnumRow kPhysicalLayerTypeCodes[] = {{0, "Asynchronous (FSK)"}, {1, "Synchronous (PSK)"}};
constexpr EnumRow kSiControlCodes[] = {{0, "None", "No restrictions"},
                                       {1, "SI Only", "Restricted to SI Unit codes only"}};
constexpr EnumRow kAnalogChannelFlags[] = {{0, "Analog Input Channel"},
                                           {1, "Analog Output Channel"}};
constexpr EnumRow kStandardizedStatus1Codes[] = {{1, kReserved}};
constexpr EnumRow kStandardizedStatus2Codes[] = {{1, "Subdevice list changed"},
                                                 {2, "Duplicate master detected"}};
constexpr EnumRow kRealTimeClockFlagCodes[] = {
    {1, "Non-Volatile Clock",
     "When set the device contains a battery-backed clock. In this case, the clock does not need "
     "to be reset if there is a power failure."},
    {2, "Clock Uninitialized",
     "The real-time clock has never been set with the date and time. For example, the clock is "
     "volatile and power was removed from and restored to the device."}};
constexpr EnumRow kMasterModeCode[] = {{0, "Secondary", "Secondary Master"},
                                       {1, "Primary", "Primary Master"}};
constexpr EnumRow kLoopCurrentModeCodes[] = {{0, "Disabled"}, {1, "Enabled"}};
constexpr EnumRow kWriteDeviceVariableCodes[] = {{0, "Normal"}, {1, "Fixed value"}};
constexpr EnumRow kExtendedDeviceStatusCodes[] = {
    {1, "Maintenance required"}, {2, "Device variable alert"}, {4, "Critical Power Failure"}};
constexpr EnumRow kStandardizedStatus3Codes[] = {
    {1, "Capacity Denied",
     "The device was unable to acquire the communication bandwidth required to support the Burst "
     "Messaging specified"},
    {4, "Bandwidth allocation pending"},
    {8, "Block transfer pending"}};
constexpr EnumRow kCaptureModeCodes[] = {{0, "Disabled"},
                                         {1, "Enabled - Capture from specified field device"},
                                         {2, "Enabled - Capture from burst messages"}};
constexpr EnumRow kAnalogChannelFixedCodes[] = {{1, "Secondary Analog Channel Fixed"},
                                                {2, "Tertiary Analog Channel Fixed"},
                                                {4, "Quaternary Analog Channel Fixed"},
                                                {8, "Quinary Analog Channel Fixed"}};
constexpr EnumRow kTrimPointCodes[] = {{0, "Trim not supported"},
                                       {1, "Lower trim point supported"},
                                       {2, "Upper trim point supported"},
                                       {3, "Lower and Upper trim point supported"}};
constexpr EnumRow kLockDeviceCodes[] = {
    {0, "Unlock"}, {1, "Temporary lock"}, {2, "Permanent lock"}, {3, "Lock all"}};
constexpr EnumRow kAnalogChannelSaturatedCodes[] = {{1, "Secondary Analog Channel Saturated"},
                                                    {2, "Tertiary Analog Channel Saturated"},
                                                    {4, "Quaternary Analog Channel Saturated"},
                                                    {8, "Quinary Analog Channel Saturated"}};
constexpr EnumRow kLockDeviceStatusCodes[] = {{1, "Device is locked"},
                                              {2, "Lock is permanent"},
                                              {4, "Locked by primary master"},
                                              {8, "Configuration cannot be changed"},
                                              {16, "Locked by gateway"}};
constexpr EnumRow kAnalogOutputNumbersCode[] = {{0, "Primary", "Primary Analog Channel"},
                                                {1, "Secondary", "Secondary Analog Channel"},
                                                {2, "Tertiary", "Tertiary Analog Channel"},
                                                {3, "Quaternary", "Quaternary Analog Channel"},
                                                {4, "Quinary", "Quinary Analog Channel"}};
constexpr EnumRow kOperatingModeCode[] = {
    {0, kReserved}, {250, kReserved}, {251, kReserved}, {252, kReserved}, {253, kReserved}};
constexpr EnumRow kStandardizedStatus0Codes[] = {
    {1, "Simulation active",
     "The device is in simulation mode and the level output is not representative of the "
     "process."},
    {2, "Non-Volatile memory failure",
     "The Non-Volatile memory check is invalid or maybe corrupt, or the battery of a "
     "battery-backed memory has failed."},
    {4, "Volatile memory error", "The RAM memory check is invalid or maybe corrupt"},
    {8, "Watchdog reset executed", "A watchdog reset has been performed"},
    {16, "Voltage conditions out of range", "A voltage condition is outside its allowable range"},
    {32, "Environmental conditions out of range",
     "An internal or environmental condition is beyond acceptable limits."},
    {64, "Electronic failure", "A hardware problem not related to the sensor has been detected."}};
// Two ISO 3166 letters as one number, the first letter in the high byte.
constexpr std::int32_t country(char first, char second) { return first << 8 | second; }
constexpr EnumRow kCountryCodeCodes[] = {{country('U', 'S'), "US", "United States of America"},
                                         {country('J', 'P'), "JP", "Japan"},
                                         {country('D', 'E'), "DE", "Germany"},
                                         {country('F', 'R'), "FR", "France"},
                                         {country('E', 'S'), "ES", "Spain"},
                                         {country('R', 'U'), "RU", "Russian Federation"},
                                         {country('C', 'N'), "CN", "People's Republic of China"}};
static_assert(country('U', 'S') == 21843 && country('C', 'N') == 17230);
constexpr EnumRow kFlagAssignment[] = {
    {1, "Multisnsr dev|fr|App multicapt|de|Multisens.-Ger.|kt|maruti sennsa debaisu",
     "Multi Sensor Field Device|fr|Appareil de terrain multicapteur|de|Multisensor-Feldgerät"
     "|kt|maruti sennsa fi-rudo debaisu"},
    {2,
     "Command #39, EEPROM cntrl, required|fr|Commande #39, contrôle EEPROM, requise"
     "|de|Kommando #39, EEPROM-Steuerung, erforderlich"
     "|kt|.b.#39.e. komanndo, .b.EEPROM.e. seigyo ga hituyou"},
    {4,
     "Protocol bridge dev|fr|App passerelle protocole|de|Protokoll-Brückengerät"
     "|kt|purotokoru burizzi debaisu"},
    {8, "IEEE 802.15.4 2.4GHz DSSS with O-QPSK Modulation"},
    {64, "PSK capable device"},
    {128, "PSK w/ Loop current disabled"}};
constexpr EnumRow kPhysicalSignalingCodes[] = {
    {0, "Bell 202 current|fr|Bell 202 courant|de|Bell 202 Strom|kt|.b.Bell 202.e. dennryuu"},
    {1, "Bell 202 voltage|fr|Bell 202 tension|de|Bell 202 Spannung|kt|.b.Bell 202.e. dennatu"},
    {2, "RS-485|fr|RS-485|kt|.b.RS-485.e."},
    {3, "RS-232|fr|RS-232|de|RS-232|kt|.b.RS-232.e.",
     "Standards designation.|fr|Désignation de la norme.|de|Normbezeichnung.|kt|kikaku meisyou."},
    {4, "Wireless", "WirelessHART Device"},
    {6, kSpecial}};
constexpr EnumRow kWriteProtectCode[] = {
    {0, "No|fr|Non|de|Nein|kt|iie",
     "Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgeschützt"
     "|kt|kakikomi hogo nasi"},
    {1, "Yes|fr|Oui|de|Ja|kt|hai",
     "Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomi hogo ari"},
    {250, kNotUsed},
    {251, kNone},
    {252, kUnknown},
    {253, kSpecial}};
constexpr EnumRow kAlarmSelectionCode[] = {
    {0, "Hi|fr|Haut|de|Hoch", "High|fr|Haut|de|Hoch|kt|kou"},
    {1, "Lo|fr|Bas|de|Tief", "Low|fr|Bas|de|Tief|kt|tei"},
    {239,
     "Hold last out valu|fr|Maint dern val sort|de|Letzt. Ausg. halten"
     "|kt|saigo no syuturyokuti hozi",
     "Hold Last Output Value|fr|Maintien de la dernière valeur de sortie"
     "|de|Letzten Ausgangswert halten|kt|saigo no syuturyokuti wo hozi"},
    {250, kNotUsed},
    {251, kNone},
    {252, kUnknown},
    {253, kSpecial}};
constexpr EnumRow kDeviceProfileCodes[] = {
    {1, "Process automation device"},
    {2, "Discrete device"},
    {3, "Hybrid:Process automation+discrete"},
    {4, "I/O System"},
    {129, "WirelessHART Process automation device"},
    {130, "WirelessHART Discrete device"},
    {131, "WirelessHART Process automation+discrete"},
    {132, "WirelessHART Gateway"},
    {140, "WirelessHART Access point"},
    {141, "WirelessHART Process adapter"},
    {142, "WirelessHART Discrete adapter"},
    {144, "WirelessHART enabled handheld/portable maintenance tool"}};
constexpr EnumRow kTransferFunctionCode[] = {
    {0, "Linear|fr|Linéaire|de|Linear|kt|rinia", "Linear|fr|Linéaire|kt|rinia"},
    {1, "Sq root|fr|Rac carrée|de|Quadr.wurzel|kt|heihoukonn",
     "Square root|fr|Racine carrée|de|Quadratwurzel|kt|heihoukonn"},
    {2, "Sq root to 3rd powr|de|Wurzel hoch 3|kt|heihoukonn no 3 zyou",
     "Square Root to the Third Power|fr|Racine carrée à la puissance trois"
     "|de|Quadratwurzel hoch drei|kt|heihoukonn no 3 zyou"},
    {3, "Sq root to 5th powr|de|Wurzel hoch 5|kt|heihoukonn no 5 zyou",
     "Square Root to the Fifth Power|fr|Racine carrée à la puissance cinq"
     "|de|Quadratwurzel hoch fünf|kt|heihoukonn no 5 zyou"},
    {4, "Spcl curve|fr|Courbe spéc|de|Spez. Kurve|kt|tokusyu kyokusenn",
     "Special curve|fr|Courbe spéciale|de|Spezielle Kurve|kt|tokusyu kyokusenn"},
    {5, "Square|fr|Carré|de|Quadrat", "Square"},
    {230, "discrete (switch)", "Discrete (Switch)- binary on/off"},
    {231,
     "Sq root+ spcl curve|fr|Rac carr+courbe spéc|de|Wurzel+spez. Kurve"
     "|kt|heihoukonn + tokusyu kyokusenn",
     "Square Root Plus Special Curve|fr|Racine carrée plus courbe spéciale"
     "|de|Quadratwurzel plus spezielle Kurve|kt|heihoukonn purasu tokusyu kyokusenn"},
    {232,
     "Sq R to 3rd P+SCurv|fr|RC puiss 3+courbe sp|de|QW hoch 3+spez. K."
     "|kt|heihoukonn 3 zyou + tokusyu kyokusenn",
     "Square Root to the Third Power Plus Special Curve|fr|Racine carrée à la puissance trois "
     "plus courbe spéciale|de|Quadratwurzel hoch drei plus spezielle Kurve"
     "|kt|heihoukonn no 3 zyou purasu tokusyu kyokusenn"},
    {233,
     "Sq R to 5th P+SC|de|QW hoch 5+spez. K.|fr|RC puiss 5+courbe sp"
     "|kt|heihoukonn 5 zyou + tokusyu kyokusenn",
     "Square Root to the Fifth Power Plus Special Curve|fr|Racine carrée à la puissance cinq "
     "plus courbe spéciale|de|Quadratwurzel hoch fünf plus spezielle Kurve"
     "|kt|heihoukonn no 5 zyou purasu tokusyu kyokusenn"},
    {250, kNotUsed},
    {251, kNone},
    {252, kUnknown},
    {253, kSpecial}};

constexpr VarRecord codeTable(std::span<const EnumRow> entries, std::int16_t size = 1) {
  return {.kind = ddvTEnumerator,
          .size = size,
          .handling = Handling::Untouched,
          .enumerators = entries};
}
constexpr VarRecord kCodeTables[] = {
    codeTable(kTransferFunctionCode),
    codeTable(kAlarmSelectionCode),
    codeTable(kWriteProtectCode),
    codeTable(kPhysicalSignalingCodes),
    codeTable(kFlagAssignment),
    codeTable(kOperatingModeCode),
    codeTable(kAnalogOutputNumbersCode),
    codeTable(kLoopCurrentModeCodes),
    codeTable(kExtendedDeviceStatusCodes),
    codeTable(kLockDeviceCodes),
    codeTable(kWriteDeviceVariableCodes),
    codeTable(kTrimPointCodes),
    codeTable(kCaptureModeCodes),
    codeTable(kPhysicalLayerTypeCodes),
    codeTable(kLockDeviceStatusCodes),
    codeTable(kAnalogChannelFlags),
    codeTable(kAnalogChannelSaturatedCodes),
    codeTable(kAnalogChannelFixedCodes),
    codeTable(kStandardizedStatus0Codes),
    codeTable(kStandardizedStatus1Codes),
    codeTable(kStandardizedStatus2Codes),
    codeTable(kStandardizedStatus3Codes),
    codeTable(kTimeSetCodes),
    codeTable(kRealTimeClockFlagCodes),
    codeTable(kSiControlCodes),
    codeTable(kDeviceProfileCodes),
    codeTable(kCountryCodeCodes, 2),
    codeTable(kMasterModeCode),
};
constexpr auto kCodeTableAttrs = std::array{
    var("transfer_function_code", kCodeTables[0]),
    var("alarm_selection_code", kCodeTables[1]),
    var("write_protect_code", kCodeTables[2]),
    var("physical_signaling_codes", kCodeTables[3]),
    var("flag_assignment", kCodeTables[4]),
    var("operating_mode_code", kCodeTables[5]),
    var("analog_output_numbers_code", kCodeTables[6]),
    var("loop_current_mode_codes", kCodeTables[7]),
    var("extended_device_status_codes", kCodeTables[8]),
    var("lock_device_codes", kCodeTables[9]),
    var("write_device_variable_codes", kCodeTables[10]),
    var("trim_point_codes", kCodeTables[11]),
    var("capture_mode_codes", kCodeTables[12]),
    var("physical_layer_type_codes", kCodeTables[13]),
    var("lock_device_status_codes", kCodeTables[14]),
    var("analog_channel_flags", kCodeTables[15]),
    var("analog_channel_saturated_codes", kCodeTables[16]),
    var("analog_channel_fixed_codes", kCodeTables[17]),
    var("standardized_status_0_codes", kCodeTables[18]),
    var("standardized_status_1_codes", kCodeTables[19]),
    var("standardized_status_2_codes", kCodeTables[20]),
    var("standardized_status_3_codes", kCodeTables[21]),
    var("time_set_codes", kCodeTables[22]),
    var("real_time_clock_flag_codes", kCodeTables[23]),
    var("si_control_codes", kCodeTables[24]),
    var("device_profile_codes", kCodeTables[25]),
    var("country_code_codes", kCodeTables[26]),
    var("master_mode_code", kCodeTables[27]),
};
static_assert(kCodeTableAttrs.size() == 28);

// The values a setting offers; their descriptions come from its code table.
constexpr EnumRow kOffBoth[] = {{0, {}}, {1, {}}};
constexpr EnumRow kClockBits[] = {{1, {}}, {2, {}}};
constexpr EnumRow kOutputChannelBit[] = {{1, {}}};
constexpr EnumRow kLinearOnly[] = {{0, {}}};
constexpr EnumRow kWriteProtectOffered[] = {{0, {}}, {1, {}}, {251, {}}};
constexpr EnumRow kSignalingOffered[] = {{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {6, {}}};
constexpr EnumRow kCountriesOffered[] = {{21843, {}}, {19024, {}}, {17477, {}}, {18002, {}},
                                         {17747, {}}, {21077, {}}, {17230, {}}};
constexpr EnumRow kProfilesOffered[] = {{1, {}},   {2, {}},   {3, {}},   {4, {}},
                                        {129, {}}, {130, {}}, {131, {}}, {132, {}},
                                        {140, {}}, {141, {}}, {142, {}}, {144, {}}};

constexpr VarRecord kSiControl{.kind = ddvTEnumerator,
                               .size = 1,
                               .classes = ddvCDevice,
                               .handling = Handling::Untouched,
                               .label = "SI Unit Control",
                               .help = "Indicates if device should only display SI unit codes",
                               .enumerators = kOffBoth,
                               .copiedFrom = "si_control_codes"};
constexpr VarRecord kLoopCurrentMode{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCAnalogOutput,
    .handling = Handling::Untouched,
    .label = "Loop current mode",
    .help =
        "Loop Current Mode- Indicates whether the loop current is active or fixed (i.e., the "
        "device is in multi-drop)",
    .enumerators = kOffBoth,
    .copiedFrom = "loop_current_mode_codes"};
constexpr VarRecord kTimeSet{.kind = ddvTEnumerator,
                             .size = 1,
                             .classes = ddvCDevice,
                             .handling = Handling::WriteOnly,
                             .label = "Time Set Option",
                             .help = "",
                             .enumerators = kOffBoth,
                             .copiedFrom = "time_set_codes",
                             .alsoClass = ddvCService};
constexpr VarRecord kRealTimeClockFlag{.kind = ddvTBitEnumerator,
                                       .size = 1,
                                       .classes = ddvCDevice,
                                       .label = "Real Time Clock Flags",
                                       .help = "",
                                       .enumerators = kClockBits,
                                       .copiedFrom = "real_time_clock_flag_codes",
                                       .alsoClass = ddvCDynamic};
constexpr VarRecord kLoopFlags{
    .kind = ddvTBitEnumerator,
    .size = 1,
    .classes = ddvCAnalogOutput,
    .label = "Channel flags",
    .help = "Analog Channel Flags- Defines the characteristics of the Analog Channel.",
    .enumerators = kOutputChannelBit,
    .copiedFrom = "analog_channel_flags"};
constexpr VarRecord kTransferFunction{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCInput,
    .label = "Xfer fnctn|fr|Fonct transf|de|Übertr.-Fkt.|kt|tennsou kannsuu",
    .help =
        "Transfer Function- Defines the transformation function that will be applied from "
        "the Field Device Variable to the Analog Output, and Percent Range. The Transfer "
        "Function does not affect the Digital Value representation."
        "|fr|Fonction de transfert- Définit la fonction de transformation appliquée de la "
        "variable de l'appareil de terrain à la sortie analogique et au pourcentage d'échelle. "
        "La fonction de transfert n'affecte pas la représentation numérique de la valeur."
        "|de|Übertragungsfunktion- Legt die Funktion fest, mit der die Gerätevariable auf den "
        "Analogausgang und den Prozentbereich abgebildet wird. Die Übertragungsfunktion "
        "wirkt nicht auf den digitalen Messwert."
        "|kt|tennsou kannsuu - fi-rudo debaisu hennsuu kara anarogusyuturyoku to pa-sennto "
        "rennzi he tekiyousareru hennkann kannsuu wo teigisimasu. dezitaruhyouzi ni wa "
        "eikyousimasenn.",
    .enumerators = kLinearOnly,
    .copiedFrom = "transfer_function_code"};
constexpr VarRecord kWriteProtect{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCDevice,
    .label = "Write protect|fr|Protect écrit|de|Schreibschutz|kt|kakikomi hogo",
    .help =
        "Write Protect Mode- Indicates whether variables can be written to the Field Device, "
        "or whether commands that cause actions, to be performed in the Field Device, can or "
        "cannot occur. Depending on the Field Device, this is a mode that is controllable by "
        "the user, either via the Field Device hardware or the HART Protocol."
        "|fr|Mode protection en écriture- Indique si des variables peuvent être écrites dans "
        "l'appareil de terrain, ou si des commandes déclenchant des actions dans l'appareil "
        "peuvent être exécutées. Selon l'appareil, ce mode est commandé par l'utilisateur, "
        "soit par le matériel de l'appareil, soit par le protocole HART."
        "|de|Schreibschutz- Zeigt an, ob Variablen in das Feldgerät geschrieben und ob "
        "Kommandos, die Aktionen im Feldgerät auslösen, ausgeführt werden können. Je nach "
        "Feldgerät ist dieser Modus vom Anwender über die Geräte-Hardware oder das "
        "HART-Protokoll steuerbar."
        "|kt|kakikomi hogo mo-do - fi-rudo debaisu he hennsuu wo kakikomeruka, mata dousa "
        "wo hikiokosu komanndo wo zikkou dekiruka wo simesimasu. debaisu ni yotte wa "
        "ha-douea mataha .b.HART.e. purotokoru de seigyo dekimasu.",
    .enumerators = kWriteProtectOffered,
    .copiedFrom = "write_protect_code"};
constexpr VarRecord kPhysicalSignalingCode{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCDevice,
    .label = "Physicl signl code|fr|Code signal phys|de|Phys. Signalcode|kt|buturi sinngou ko-do",
    .help =
        "Physical Signaling Code- The Physical Signaling Code describes the type of Physical "
        "Layer that has been implemented in the hardware that is responsible for the HART "
        "Communication port."
        "|fr|Code de signalisation physique- Décrit le type de couche physique mise en œuvre "
        "dans le matériel responsable du port de communication HART."
        "|de|Physikalischer Signalcode- Beschreibt die Art der physikalischen Schicht, die in "
        "der für die HART-Kommunikationsschnittstelle zuständigen Hardware umgesetzt ist."
        "|kt|buturi sinngou ko-do - .b.HART.e. tuusinn po-to wo tanntousuru ha-douea ni "
        "zissousareta buturi reiya no syurui wo simesimasu.",
    .enumerators = kSignalingOffered,
    .copiedFrom = "physical_signaling_codes"};
constexpr VarRecord kCountryCode{.kind = ddvTEnumerator,
                                 .size = 2,
                                 .classes = ddvCDevice,
                                 .handling = Handling::Untouched,
                                 .label = "Country",
                                 .help = "Country of intended device installation",
                                 .enumerators = kCountriesOffered,
                                 .copiedFrom = "country_code_codes"};
constexpr VarRecord kDeviceProfile{.kind = ddvTEnumerator,
                                   .size = 1,
                                   .classes = ddvCDevice,
                                   .label = "Device Profile",
                                   .help = "",
                                   .enumerators = kProfilesOffered,
                                   .copiedFrom = "device_profile_codes"};

constexpr EnumRow kCorvane[] = {{86, "CORVANE"}};
constexpr EnumRow kModel[] = {{229, "Model Vireo 3.x"}};
constexpr EnumRow kAlarmTypes[] = {{0, "22mA"}, {1, "3.6mA"}, {239, "Hold"}};
constexpr std::string_view kDeviceTypeActions[] = {"set_online_flag", "TK_check_transmitter_rev"};
constexpr VarRecord kManufacturerId{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCHart,
    .label = "Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-",
    .help =
        "Manufacturer Identification Code- References a specific manufacturer, which is "
        "usually a company name, that is responsible for the manufacture of this Field "
        "Device."
        "|fr|Code d'identification du fabricant- Désigne le fabricant, en général une "
        "entreprise, responsable de la fabrication de cet appareil de terrain."
        "|de|Hersteller-Identifikationscode- Bezeichnet den Hersteller, meist einen "
        "Firmennamen, der für die Fertigung dieses Feldgeräts verantwortlich ist."
        "|kt|me-ka- sikibetu ko-do - kono fi-rudo debaisu no seizou ni sekininn wo motu "
        "me-ka- (tuuzyou wa kaisyamei) wo simesimasu.",
    .enumerators = kCorvane};
constexpr VarRecord kPrivateLabelDistributor{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCDevice,
    .label = "Distributor|fr|Distributeur|de|Vertreiber|kt|hannbaimoto",
    .help =
        "Private Label Distributor- References the company that is responsible for the "
        "distribution of this Field Device to customers."
        "|fr|Distributeur sous marque propre- Désigne l'entreprise responsable de la "
        "distribution de cet appareil de terrain aux clients."
        "|de|Vertreiber- Bezeichnet die Firma, die für den Vertrieb dieses Feldgeräts an die "
        "Kunden verantwortlich ist."
        "|kt|hannbaimoto - kono fi-rudo debaisu no kokyaku he no hannbai ni sekininn wo motu "
        "kaisya wo simesimasu.",
    .enumerators = kCorvane};
constexpr VarRecord kDeviceType{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCHart,
    .label = "Model|fr|Modèle|de|Modell|kt|moderu",
    .help =
        "Model- References the type of Field Device, usually an advertised model number, that "
        "is unique to a single manufacturer."
        "|fr|Modèle- Désigne le type d'appareil de terrain, en général une référence "
        "commerciale, propre à un seul fabricant."
        "|de|Modell- Bezeichnet den Typ des Feldgeräts, meist eine veröffentlichte "
        "Modellnummer, die nur bei einem Hersteller vorkommt."
        "|kt|moderu - fi-rudo debaisu no taipu (tuuzyou wa kouhyousareta moderu banngou) wo "
        "simesimasu. me-ka- goto ni koyuu desu.",
    .enumerators = kModel,
    .postReadActions = kDeviceTypeActions};
constexpr VarRecord kLoopAlarmCode{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCAnalogOutput,
    .handling = Handling::ReadWrite,
    .label = "Alarm type",
    .help =
        "Analog Output Alarm Type- Defines how the Analog Output will respond when the Field "
        "Device detects that the Analog Output may not be tracking the associated Field "
        "Device Variable. NOTE- The Digital Value representation may not be determinate."
        "|fr|Type d'alarme de la sortie analogique- Définit la réaction de la sortie "
        "analogique lorsque l'appareil détecte qu'elle ne suit peut-être plus la variable "
        "associée. REMARQUE- La représentation numérique de la valeur peut être "
        "indéterminée."
        "|de|Alarmtyp des Analogausgangs- Legt fest, wie der Analogausgang reagiert, wenn das "
        "Feldgerät erkennt, dass er der zugehörigen Gerätevariablen möglicherweise nicht "
        "folgt. HINWEIS- Der digitale Messwert ist dann unter Umständen unbestimmt."
        "|kt|anarogusyuturyoku ara-mu taipu - anarogusyuturyoku ga kannrenn hennsuu ni "
        "tuizyuusite inai kanousei wo kennsyutusita toki no outou wo teigisimasu. tyuui - "
        "dezitaruhyouzi wa futei no baai ga arimasu.",
    .enumerators = kAlarmTypes};

constexpr auto kCodeSettings = std::array{
    var("si_control", kSiControl),
    var("loop_current_mode", kLoopCurrentMode),
    var("time_set", kTimeSet),
    var("real_time_clock_flag", kRealTimeClockFlag),
    var("loop_flags", kLoopFlags),
    var("transfer_function", kTransferFunction),
    var("write_protect", kWriteProtect),
    var("physical_signaling_code", kPhysicalSignalingCode),
    var("country_code", kCountryCode),
    var("device_profile", kDeviceProfile),
    var("manufacturer_id", kManufacturerId),
    var("private_label_distributor", kPrivateLabelDistributor),
    var("device_type", kDeviceType),
    var("loop_alarm_code", kLoopAlarmCode),
};

// ---- HART identity texts -----------------------------------------------------------------------

constexpr VarRecord identityText(enumDDVariableType kind, std::int16_t size, std::string_view label,
                                 std::string_view help) {
  return {.kind = kind,
          .size = size,
          .classes = ddvCDevice,
          .handling = Handling::Untouched,
          .label = label,
          .help = help};
}
constexpr VarRecord kTag = identityText(
    ddvTPackedASCII, 8, "Tag|fr|Repère|de|Messstellenname|kt|tagu",
    "Tag- Text that is associated with the Field Device installation. This text can be used by "
    "the user in any way. A recommended use is as a unique label to a plant that correlates to a "
    "Field Device label: a plant drawing, or on a Control System. This variable is also used as "
    "a type of data link layer address handle."
    "|fr|Repère- Texte associé à l'installation de l'appareil de terrain, utilisable librement "
    "par l'utilisateur. Il est recommandé de l'employer comme repère unique reliant l'appareil à "
    "un plan d'installation ou à un système de conduite. Cette variable sert aussi d'adresse de "
    "la couche liaison de données."
    "|de|Messstellenname- Text, der der Installation des Feldgeräts zugeordnet ist und vom "
    "Anwender beliebig verwendet werden kann. Empfohlen ist eine eindeutige Bezeichnung, die das "
    "Feldgerät einer Anlagenzeichnung oder einem Leitsystem zuordnet. Diese Variable dient auch "
    "als Adresse der Sicherungsschicht."
    "|kt|tagu - fi-rudo debaisu no secchi ni kannrennzukerareta tekisuto de, yu-za- ga ziyuu ni "
    "siyou dekimasu. puranto zumenn ya seigyo sisutemu to taiousuru itii na raberu to site no "
    "siyou wo suisyousimasu. de-ta rinnku sou no adoresu to site mo siyousaremasu.");
constexpr VarRecord kLongTag = identityText(
    ddvTASCII, 32, "Long Tag",
    "Long Tag- Functions exactly like Tag except the size is larger (max of 32 ISO Latin 1 "
    "characters).");
constexpr VarRecord kDescriptor = identityText(
    ddvTPackedASCII, 16, "Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutusi",
    "Descriptor- Text that is associated with the Field Device. This text can be used by the user "
    "in any way. There is no specific recommended use."
    "|fr|Descripteur- Texte associé à l'appareil de terrain, utilisable librement par "
    "l'utilisateur. Aucun usage particulier n'est recommandé."
    "|de|Beschreibung- Text, der dem Feldgerät zugeordnet ist und vom Anwender beliebig "
    "verwendet werden kann. Eine bestimmte Verwendung wird nicht empfohlen."
    "|kt|kizyutusi - fi-rudo debaisu ni kannrennzukerareta tekisuto de, yu-za- ga ziyuu ni "
    "siyou dekimasu. tokutei no suisyou youto wa arimasenn.");
constexpr VarRecord kMessage = identityText(
    ddvTPackedASCII, 32, "Message|fr|Message|de|Nachricht|kt|messe-zi",
    "Message- Text that is associated with the Field Device. This text can be used by the user in "
    "any way. There is no recommended use."
    "|fr|Message- Texte associé à l'appareil de terrain, utilisable librement par l'utilisateur. "
    "Aucun usage n'est recommandé."
    "|de|Nachricht- Text, der dem Feldgerät zugeordnet ist und vom Anwender beliebig verwendet "
    "werden kann. Eine Verwendung wird nicht empfohlen."
    "|kt|messe-zi - fi-rudo debaisu ni kannrennzukerareta tekisuto de, yu-za- ga ziyuu ni siyou "
    "dekimasu. suisyou youto wa arimasenn.");
constexpr VarRecord kDate = identityText(
    ddvTDate, 3, "Date|fr|Date|de|Datum|kt|hiduke",
    "Date- Gregorian calendar date that is stored in the Field Device. This date can be used by "
    "the user in any way. There is no specific recommended use."
    "|fr|Date- Date du calendrier grégorien enregistrée dans l'appareil de terrain, utilisable "
    "librement par l'utilisateur. Aucun usage particulier n'est recommandé."
    "|de|Datum- Im Feldgerät gespeichertes Datum des gregorianischen Kalenders, das vom Anwender "
    "beliebig verwendet werden kann. Eine bestimmte Verwendung wird nicht empfohlen."
    "|kt|hiduke - fi-rudo debaisu ni kirokusareta seireki no hiduke de, yu-za- ga ziyuu ni "
    "siyou dekimasu. tokutei no suisyou youto wa arimasenn.");
constexpr auto kIdentityTexts =
    std::array{var("tag", kTag), var("longTag", kLongTag), var("descriptor", kDescriptor),
               var("message", kMessage), var("date", kDate)};

// ---- host variables of the library ------------------------------------------------------------

// ---- device variable mapping and classification ---------------------------------------------

constexpr EnumRow kDeviceVariables[] = {{0, "Level"}, {1, "Volume"}, {2, "Ifclvl"}, {3, "Ifcvol"}};
constexpr std::string_view kWarningMessage[] = {"warning_message"};
constexpr VarRecord dynamicAssignment(std::string_view label, std::string_view help) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = ddvCHart,
          .handling = Handling::Untouched,
          .label = label,
          .help = help,
          .enumerators = kDeviceVariables};
}
constexpr VarRecord kPrimaryVariableCode{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCHart,
    .handling = Handling::Untouched,
    .label = "PV is|fr|VP est|de|PV ist|kt|.b.PV.e. wa",
    .help =
        "Primary Index into Dynamic Variables Array- An index location, that indicates which "
        "Field Device dynamic variable has been mapped into the Primary Variable dynamic "
        "variable."
        "|fr|Index primaire du tableau des variables dynamiques- Position indiquant quelle "
        "variable dynamique de l'appareil de terrain est affectée à la variable primaire."
        "|de|Primärindex in das Feld der dynamischen Variablen- Position, die angibt, welche "
        "dynamische Variable des Feldgeräts der Primärvariablen zugeordnet ist.",
    .enumerators = kDeviceVariables,
    .postEditActions = kWarningMessage};
constexpr VarRecord kSecondaryVariableCode = dynamicAssignment(
    "SV is|fr|VS est|de|SV ist|kt|.b.SV.e. wa",
    "Secondary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Secondary Variable dynamic variable."
    "|fr|Index secondaire du tableau des variables dynamiques- Position indiquant quelle variable "
    "dynamique de l'appareil de terrain est affectée à la variable secondaire."
    "|de|Sekundärindex in das Feld der dynamischen Variablen- Position, die angibt, welche "
    "dynamische Variable des Feldgeräts der Sekundärvariablen zugeordnet ist.");
constexpr VarRecord kTertiaryVariableCode = dynamicAssignment(
    "TV is|fr|VT est|de|TV ist|kt|.b.TV.e. wa",
    "Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Tertiary Variable dynamic variable."
    "|fr|Index tertiaire du tableau des variables dynamiques- Position indiquant quelle variable "
    "dynamique de l'appareil de terrain est affectée à la variable tertiaire."
    "|de|Tertiärindex in das Feld der dynamischen Variablen- Position, die angibt, welche "
    "dynamische Variable des Feldgeräts der Tertiärvariablen zugeordnet ist.");
constexpr VarRecord kQuaternaryVariableCode = dynamicAssignment(
    "QV is",
    "Quaternary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Quaternary Variable dynamic variable."
    "|fr|Index quaternaire du tableau des variables dynamiques- Position indiquant quelle "
    "variable dynamique de l'appareil de terrain est affectée à la variable quaternaire."
    "|de|Quartärindex in das Feld der dynamischen Variablen- Position, die angibt, welche "
    "dynamische Variable des Feldgeräts der Quartärvariablen zugeordnet ist.");

// An index's choices: the array the kernel gives, and the set of its element values.
template <Literal Array>
ComPtr<_CVariable> indexDomain(const Context& c, _CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  ComPtr<_CArray> got = c.kernel->GetArray(definition(Array.view(), ddoKArrayDef).get());
  if (!got) plat::raiseError(plat::rt::ObjectNotSet);
  ComPtr<_CArray> array = got->MakeObject()->MakeArray();
  t->ArrayObject(array.get());
  auto domain = create<_CValueSet>();
  t->Domain(domain.get());
  ComPtr<_CElementList> elements = t->ArrayObject()->Elements();
  for (std::int32_t i = 1; i <= elements->Count(); ++i)
    domain->Insert(plat::Variant(elements->Item(plat::Variant(i))->Value()));
  return v;
}
constexpr VarRecord indexVariable(std::optional<std::string_view> label,
                                  std::optional<std::string_view> help,
                                  DriverFramework::Procedure<_CVariable> domain) {
  return {.kind = ddvTIndex,
          .size = 1,
          .handling = Handling::Untouched,
          .label = label,
          .help = help,
          .rule = domain};
}
constexpr auto deviceVariableDomain = &indexDomain<"deviceVariables">;
constexpr VarRecord kDeviceVariableCode = indexVariable(
    "Device Variable",
    "Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is "
    "dynamic with respect to time, with no user input."
    "|fr|Index du tableau des variables dynamiques- Index identifiant une variable de l'appareil "
    "de terrain qui varie dans le temps sans intervention de l'utilisateur."
    "|de|Index in das Feld der dynamischen Variablen- Index, der eine Gerätevariable bezeichnet, "
    "die sich ohne Eingriff des Anwenders zeitlich ändert.",
    deviceVariableDomain);
constexpr VarRecord kDeviceVariableCodeN = indexVariable({}, {}, deviceVariableDomain);
constexpr VarRecord kDeviceVariableTrimCode = indexVariable(
    "Variable to trim",
    "Device Variable Trim Code- An index that identifies a Field Device Variable that supports "
    "the trim procedure.",
    &indexDomain<"trimDeviceVariables">);

constexpr EnumRow kLengthUnits[] = {
    {47, "in", "Inches|fr|Pouces|de|Zoll|kt|inti"},
    {48, "cm", "Centimeters|fr|Centimètres|de|Zentimeter|kt|senntime-toru"},
    {45, "m", "Meters|fr|Mètres|de|Meter|kt|me-toru"},
    {44, "ft", "Feet|fr|Pieds|de|Fuß|kt|fi-to"}};
constexpr EnumRow kVolumeUnits[] = {{40, "g", "Gallons|fr|Gallons|de|Gallonen|kt|garonn"},
                                    {41, "l", "Liters|fr|Litres|de|Liter|kt|rittoru"}};
constexpr EnumRow kPvUnits[] = {kLengthUnits[0], kLengthUnits[1], kLengthUnits[2],
                                kLengthUnits[3], kVolumeUnits[0], kVolumeUnits[1]};
constexpr VarRecord kLevelUnits{.kind = ddvTEnumerator,
                                .size = 1,
                                .classes = ddvCDevice,
                                .handling = Handling::ReadWrite,
                                .label = "Level Units",
                                .help = "Select units of measurement for level output.",
                                .enumerators = kLengthUnits};
constexpr VarRecord kVolumeUnitsVar{.kind = ddvTEnumerator,
                                    .size = 1,
                                    .classes = ddvCDevice,
                                    .handling = Handling::ReadWrite,
                                    .label = "Volume Units",
                                    .help = "Select units of measurement for volume output.",
                                    .enumerators = kVolumeUnits};
constexpr VarRecord kPvDigitalUnits{.kind = ddvTEnumerator,
                                    .size = 1,
                                    .classes = ddvCInput,
                                    .label = "Units",
                                    .enumerators = kPvUnits,
                                    .alsoClass = ddvCDynamic};

constexpr std::string_view kFamilyHelp =
    "Device Family- Indicates the family (i.e, pressure, temperature, flow, etc.) that the device "
    "variable belongs.";
constexpr std::string_view kClassificationHelp =
    "Classification- Indicates the unit code expansion table used for a particular dynamic or "
    "device variable.";
constexpr EnumRow kLevelFamily[] = {{11, {}}};
constexpr EnumRow kVolumeFamily[] = {{250, {}}};
constexpr EnumRow kLevelClass[] = {{92, {}}};
constexpr EnumRow kVolumeClass[] = {{68, {}}};
constexpr VarRecord classification(std::string_view label, std::string_view help,
                                   std::span<const EnumRow> value, std::string_view table) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = ddvCDevice,
          .label = label,
          .help = help,
          .enumerators = value,
          .copiedFrom = table};
}
constexpr VarRecord kLevelFamilyVar =
    classification("Level Dev fmly", kFamilyHelp, kLevelFamily, "device_variable_family_codes");
constexpr VarRecord kVolumeFamilyVar =
    classification("Volume Dev fmly", kFamilyHelp, kVolumeFamily, "device_variable_family_codes");
constexpr VarRecord kLevelClassVar = classification("Level Class", kClassificationHelp, kLevelClass,
                                                    "device_variable_classification_codes");
constexpr VarRecord kVolumeClassVar = classification(
    "Volume Class", kClassificationHelp, kVolumeClass, "device_variable_classification_codes");

constexpr enumDDStatusOtherType kMoreStatus[] = {ddsoTMore};
constexpr BitStatus kMoreFamilyStatus{.others = kMoreStatus};
constexpr EnumRow kFamilyStatusBit[] = {{8, {}, {}, &kMoreFamilyStatus}};
constexpr VarRecord familyStatus(std::string_view label) {
  return {.kind = ddvTBitEnumerator,
          .size = 1,
          .classes = ddvCCorrection,
          .label = label,
          .help =
              "Device Family Status- Indicates additional status information on a device "
              "variable for a specific device family.",
          .enumerators = kFamilyStatusBit,
          .copiedFrom = "device_family_status",
          .alsoClass = ddvCDynamic};
}
constexpr VarRecord kLevelStatus = familyStatus("Level Fmly stat"),
                    kVolumeStatus = familyStatus("Volume Fmly stat");

constexpr VarRecord kSimulated{.kind = ddvTEnumerator,
                               .size = 1,
                               .classes = ddvCDevice,
                               .handling = Handling::WriteOnly,
                               .label = "Simulate",
                               .help = "",
                               .enumerators = kOffBoth,
                               .copiedFrom = "write_device_variable_codes",
                               .alsoClass = ddvCService};

constexpr EnumRow kFourStates[] = {{0, {}}, {1, {}}, {2, {}}, {3, {}}};
constexpr VarRecord quality(std::string_view label, std::string_view help,
                            std::string_view source) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = ddvCCorrection,
          .label = label,
          .help = help,
          .enumerators = kFourStates,
          .copiedFrom = source,
          .alsoClass = ddvCDynamic};
}
constexpr std::string_view kPdqHelp =
    "Process Data Quality- Indicates the overall process data quality of the device variable "
    "value.";
constexpr std::string_view kLsHelp =
    "Limit Status- Indicates whether the device variable is limited (i.e., not responding to a "
    "process).";
constexpr VarRecord kLevelPdq = quality("Level PDQ", kPdqHelp, "process_data_status"),
                    kVolumePdq = quality("Volume PDQ", kPdqHelp, "process_data_status"),
                    kIfcLevelPdq = quality("Ifc Level PDQ", kPdqHelp, "process_data_status"),
                    kLevelLs = quality("Level LS", kLsHelp, "limit_status"),
                    kVolumeLs = quality("Volume LS", kLsHelp, "limit_status"),
                    kIfcLevelLs = quality("Ifc Level LS", kLsHelp, "limit_status");

constexpr EnumRow kDeviceVariableCodeCodes[] = {
    {243, "Battery life"},       {244, "Percent range"},      {245, "Loop current"},
    {246, "Primary variable"},   {247, "Secondary variable"}, {248, "Tertiary variable"},
    {249, "Quaternary variable"}};
constexpr EnumRow kDeviceVariableFamilyCodes[] = {
    {4, "Temperature"},  {5, "Pressure"},     {6, "Valve Actuator"}, {7, "Simple PID"},
    {8, "pH"},           {9, "Conductivity"}, {10, "Totalizer"},     {11, "Level"},
    {12, "Vortex flow"}, {13, "Mag flow"},    {14, "Coriolis flow"}, {250, kNotUsed}};
constexpr EnumRow kDeviceVariableClassificationCodes[] = {
    {0, "Device variable not classified|de|Gerätevariable nicht klassifiziert"},
    {64, "Temperature|fr|Température|de|Temperatur"},
    {65, "Pressure|fr|Pression|de|Druck"},
    {66, "Volumetric flow|de|Volumendurchfluss"},
    {67, "Velocity|fr|Vitesse|de|Geschwindigkeit"},
    {68, "Volume|de|Volumen"},
    {69, "Length|de|Länge"},
    {70, "Time|de|Zeit"},
    {71, "Mass|de|Masse"},
    {72, "Mass flow|de|Massendurchfluss"},
    {73, "Mass per volume|de|Masse pro Volumen"},
    {74, "Viscosity|de|Viskosität"},
    {75, "Angular velocity|de|Winkelgeschwindigkeit"},
    {76, "Area|de|Fläche"},
    {77, "Energy (work)|de|Energie (Arbeit)"},
    {78, "Force|de|Kraft"},
    {79, "Power|de|Leistung"},
    {80, "Frequency|fr|Fréquence|de|Frequenz"},
    {81, "Analytical"},
    {82, "Capacitance|de|Kapazität"},
    {83, "Emf"},
    {84, "Current"},
    {85, "Resistance|de|Widerstand"},
    {86, "Angle|de|Winkel"},
    {87, "Conductance|de|Leitwert"},
    {88, "Volume per volume"},
    {89, "Volume per mass"},
    {90, "Concentration"},
    {91, "Valve actuator"},
    {92, "Level"},
    {93, "Vortex flow"},
    {94, "Mag flow"},
    {95, "Coriolis flow"},
    {96, "Acceleration"}};
static_assert(std::size(kDeviceVariableClassificationCodes) == 34);

constexpr VarRecord kMappingTables[] = {codeTable(kDeviceVariableCodeCodes),
                                        codeTable(kDeviceVariableFamilyCodes),
                                        codeTable(kDeviceVariableClassificationCodes)};
constexpr auto kMapping = std::array{
    var("primary_variable_code", kPrimaryVariableCode),
    var("secondary_variable_code", kSecondaryVariableCode),
    var("tertiary_variable_code", kTertiaryVariableCode),
    var("quaternary_variable_code", kQuaternaryVariableCode),
    var("device_variable_code", kDeviceVariableCode),
    var("device_variable_code_1", kDeviceVariableCodeN),
    var("device_variable_code_2", kDeviceVariableCodeN),
    var("device_variable_code_3", kDeviceVariableCodeN),
    var("device_variable_code_4", kDeviceVariableCodeN),
    var("device_variable_trim_code", kDeviceVariableTrimCode),
    var("level_units", kLevelUnits),
    var("volume_units", kVolumeUnitsVar),
    var("pv_digital_units", kPvDigitalUnits),
    var("level_Family", kLevelFamilyVar),
    var("volume_Family", kVolumeFamilyVar),
    var("level_Classification", kLevelClassVar),
    var("volume_Classification", kVolumeClassVar),
    var("level_Status", kLevelStatus),
    var("ifclvl_Status", kLevelStatus),
    var("volume_Status", kVolumeStatus),
    var("level_Simulated", kSimulated),
    var("ifclvl_Simulated", kSimulated),
    var("ifcvol_Simulated", kSimulated),
    var("volume_Simulated", kSimulated),
    var("level_PDQ", kLevelPdq),
    var("volume_PDQ", kVolumePdq),
    var("ifclvl_PDQ", kIfcLevelPdq),
    var("ifcvol_PDQ", kVolumePdq),
    var("level_LS", kLevelLs),
    var("volume_LS", kVolumeLs),
    var("ifclvl_LS", kIfcLevelLs),
    var("ifcvol_LS", kVolumeLs),
    var("device_variable_code_codes", kMappingTables[0]),
    var("device_variable_family_codes", kMappingTables[1]),
    var("device_variable_classification_codes", kMappingTables[2]),
};
static_assert(kMapping.size() == 35);

// The status tables of device variables, from which the quality, limit and family status
// variables take their texts.
constexpr EnumRow kProcessDataStatus[] = {
    {0, "Bad"}, {1, "Poor accuracy"}, {2, "Manual / Fixed"}, {3, "Good"}};
constexpr EnumRow kLimitStatus[] = {
    {0, "Not limited"}, {1, "Low limited"}, {2, "High limited"}, {3, "Constant"}};
constexpr EnumRow kDeviceFamilyStatus[] = {{8, "More device family status available"}};
constexpr VarRecord kStatusTables[] = {codeTable(kProcessDataStatus), codeTable(kLimitStatus),
                                       codeTable(kDeviceFamilyStatus)};
constexpr auto kStatusTableAttrs =
    std::array{var("process_data_status", kStatusTables[0]), var("limit_status", kStatusTables[1]),
               var("device_family_status", kStatusTables[2])};

// ---- probe and measurement configuration ------------------------------------------------------

constexpr EnumRow kProbeModels[] = {
    {0, "Zq8_x", "Zq8: Coaxial Probe (dielectric range >= 1.4)"},
    {1, "Zq9_x", "Zq9: Rigid Twin Rod Probe (dielectric range >= 1.9)"},
    {2, "ZqC_x", "ZqC: High Temperature-High Pressure Coaxial Probe (dielectric range >= 1.4)"},
    {3, "ZqH_x", "ZqH: High Temperature-High Pressure Twin Rod Probe"},
    {4, "ZqM_E", "ZqM-E: Sanitary Single Rod Probe"},
    {5, "ZqM_F", "ZqM-F: Insulated Single Rod Probe with Faced Flange"},
    {6, "ZqM_P", "ZqM-P: Single Rod Paint Probe"},
    {7, "ZqM_4", "ZqM-4: Insulated Single Rod Probe"},
    {8, "ZqM_x", "ZqM: Rigid Single Rod Probe"},
    {22, "ZqN_x", "ZqN: Overfill Single Rod Probe for Chambers"},
    {23, "ZqU_x", "ZqU: Sanitary Single Rod Probe"},
    {9, "ZqV_x", "ZqV: High Temperature-High Pressure Single Rod Probe"},
    {10, "Zq3_x", "Zq3: Top In/Bottom Out Coaxial Probe"},
    {19, "ZqW_x", "ZqW: High Temperature-High Pressure Coaxial Probe with Flushing Connection"},
    {20, "ZqX_x", "ZqX: Coaxial Probe for overfill applications with Flushing Connection"},
    {21, "ZqY_x", "ZqY: Coaxial Probe for interface applications with Flushing Connection"},
    {11, "ZqZ_x", "ZqZ: High Pressure Coaxial Probe (dielectric range >= 1.4)"},
    {24, "Zq2_x", "Zq2: Coaxial Probe for steam applications >= 300°C (dielectric range >= 10)"},
    {12, "ZqB_x", "ZqB: Coaxial Probe for flooding applications (dielectric range >= 1.4)"},
    {13, "ZqG_x", "ZqG: Coaxial Probe for steam applications < 300°C (dielectric range >= 10)"},
    {14, "ZqL_x", "ZqL: Coaxial Probe for interface applications"},
    {15, "Zq4_x", "Zq4: Flexible Single Rod Probe"},
    {16, "Zq5_x", "Zq5: Single Rod Probe for Bulk Solids"},
    {17, "Zq6_x", "Zq6: Twin Rod Probe for Bulk Solids"},
    {18, "Zq7_x", "Zq7: Flexible Twin Rod Probe (dielectric range >= 1.9)"},
    {25, "Type 26"},
    {26, "Type 27"}};
static_assert(std::size(kProbeModels) == 27);
constexpr EnumRow kProbeMounts[] = {{0, "NPT", "US National tapered Pipe Thread"},
                                    {1, "BSP", "British Straight Pipe Thread"},
                                    {2, "Flange", "Welded ANSI, DIN, or sanitary Flange"},
                                    {3, "Type 4"},
                                    {4, "Type 5"},
                                    {5, "Type 6"}};
constexpr EnumRow kMeasTypes[] = {
    {0, "Level Only"}, {1, "Level and Volume"}, {2, "Interface"}, {3, "Ifc and Volume"}};
constexpr EnumRow kOperatingModes[] = {{0, {}}};
constexpr EnumRow kTargetModes[] = {{0, "Run"}, {1, "Cal"}, {2, "Off"}};
constexpr EnumRow kCompModes[] = {{0, "None"}, {1, "Manual"}, {2, "Auto"}};
constexpr EnumRow kFiducialTypes[] = {{0, "Negative"}, {1, "Positive"}};
constexpr EnumRow kIfcMedia[] = {
    {0, "Unknown  ", "Unrecognized waveform"},
    {1, "Oil Only ", "Waveform indicates probe wetted with upper liquid only"},
    {2, "Thin Oil ", "Probe senses a thin layer (< 15 cm) of upper liquid over lower liquid"},
    {3, "Thick Oil", "Probe senses a thick layer (> 15 cm) of upper liquid over lower liquid"},
    {4, "Dry Probe", "Waveform indicates no liquid on probe"}};
constexpr EnumRow kThresholds[] = {{0, "Fixed"}, {1, "CFD"}};
constexpr EnumRow kDielRanges[] = {
    {0, "  1.4 - 1.7  ", "Dielectric constant of material lies between 1.4 and 1.7"},
    {1, "  1.7 - 3    ", "Dielectric constant of material lies between 1.7 and 3"},
    {2, "    3 - 10   ", "Dielectric constant of material lies between 3 and 10"},
    {3, "   10 - 100  ", "Dielectric constant of material lies between 10 and 100"}};
constexpr EnumRow kWaveforms[] = {{0, "Level"}, {1, "Fiducial"}};
constexpr EnumRow kSZFaults[] = {
    {0, "None"}, {1, "3.6mA"}, {2, "22mA"}, {3, "Latch 3.6"}, {4, "Latch 22"}};

constexpr VarRecord configuration(std::span<const EnumRow> entries, std::string_view label,
                                  std::string_view help, enumDDVariableClassType cls = ddvCDevice) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = cls,
          .handling = Handling::ReadWrite,
          .label = label,
          .help = help,
          .enumerators = entries};
}
constexpr VarRecord kProbeModel =
    configuration(kProbeModels, "Probe Model",
                  "Type of probe connected to transmitter as shown on the probe nameplate.");
constexpr VarRecord kProbeMount =
    configuration(kProbeMounts, "Probe Mount", "Mounting style of probe fitting.");
constexpr VarRecord kMeasType =
    configuration(kMeasTypes, "Measurement Type",
                  "Selection of Measurement Type may be constrained by the probe model.");
constexpr VarRecord kOperatingMode{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCDevice,
    .label = "Operate mode 1|de|Betriebsart 1|fr|Mode de fonct 1|kt|dousa mo-do .b.1.e.",
    .help =
        "Field Device Specific Operating Mode 1- A possible mode of operation in Field Device."
        "|fr|Mode de fonctionnement 1 spécifique de l'appareil- Un mode de fonctionnement "
        "possible de l'appareil de terrain."
        "|de|Gerätespezifische Betriebsart 1- Eine mögliche Betriebsart des Feldgeräts."
        "|kt|fi-rudo debaisu koyuu no dousa mo-do .b.1.e. - fi-rudo debaisu de kanou na "
        "dousa mo-do desu.",
    .enumerators = kOperatingModes,
    .copiedFrom = "operating_mode_code",
    .alsoClass = ddvCDiagnostic};
constexpr VarRecord kTargOperMode = configuration(
    kTargetModes, "Target Oper Mode",
    "Run mode enables automatic compensation.  Cal mode allows calibration of target through "
    "air; Off mode disables automatic compensation.  Default setting is suitable for most "
    "installations.  Refer to I & O manual before adjusting.",
    ddvCCorrection);
constexpr VarRecord kCompMode = configuration(
    kCompModes, "Compensation Mode",
    "Compensation is limited to None in interface mode.  Manual uses the upper dielectric to "
    "compensate for a vapor phase above the liquid.  Automatic is available only with a targeted "
    "probe.  Default setting is suitable for most installations.  Refer to I & O manual before "
    "adjusting.");
constexpr VarRecord kFiducialType = configuration(
    kFiducialTypes, "Fiducial Type",
    "Fiducial Type can be used to override the default fiducial detection mode for some probe "
    "models.  Default setting is suitable for most installations.  Refer to I & O manual before "
    "adjusting.");
constexpr VarRecord kIfcMedium{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCDevice,
    .label = "Interface Medium",
    .help = "Characteristic of liquid(s) sensed by probe in interface measurement mode.",
    .enumerators = kIfcMedia,
    .validity = validWithInterface,
    .alsoClass = ddvCDiagnostic,
    .thirdClass = ddvCDynamic};
constexpr VarRecord kIfcThreshold = configuration(
    kThresholds, "Intrface Threshold",
    "Selects signal threshold control for measuring liquid-liquid interface level.  Use 'CFD' for "
    "sensing transition from lower to higher dielectric liquids.");
constexpr VarRecord kThreshold = configuration(
    kThresholds, "Threshold",
    "Selects the negative signal threshold control for measuring the upper level pulse. Use 'CFD' "
    "except in situation with low dielectric (< 3) material over higher dielectric (> 10) "
    "material, e.g., water bottom or interface measurement, in which case use 'Fixed'.");
constexpr VarRecord kDielRange = configuration(
    kDielRanges, "Dielectric Range",
    "Selects the range bounding the dielectric constant of the medium in vessel. For interface "
    "measurement mode, it selects the range bounding the dielectric constant of the lower liquid "
    "medium.  Some ranges may not be selectable depending on the probe model.");
constexpr VarRecord kWaveformSelect = configuration(
    kWaveforms, "Waveform Selection", "Factory parameter, displayed for diagnostic purposes only.");
constexpr VarRecord kSZFault{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCAnalogOutput,
    .handling = Handling::ReadWrite,
    .label = "SZ Fault State",
    .help =
        "Safety Zone Fault State defines how the Analog Output will respond when the "
        "transmitter detects a level within the Safety Zone. Enable fault to ensure safe, "
        "reliable high-level readings in critical applications. If Latch 3.6 or Latch 22 is "
        "chosen, the unit will remain in alarm until it is manually cleared with the SZ Alarm "
        "Reset.",
    .enumerators = kSZFaults,
    .alsoClass = ddvCDiagnostic};

constexpr VarRecord kFirmwareVersion = serviceText(
    ddvTASCII, 16, Handling::ReadOnly, "Firmware Version",
    "Field Device Software Revision- This revision corresponds to the software or firmware, that "
    "is embedded in the Field Device."
    "|fr|Révision du logiciel- Cette révision correspond au logiciel ou micrologiciel intégré "
    "dans l'appareil de terrain."
    "|de|Software-Revision des Feldgeräts- Diese Revision entspricht der im Feldgerät "
    "eingebetteten Software oder Firmware."
    "|kt|fi-rudo debaisu sofutouea ribizyonn - fi-rudo debaisu ni kumikomareta sofutouea "
    "mataha fa-muuea no ribizyonn desu.");

constexpr auto kConfiguration =
    std::array{var("ProbeModel", kProbeModel),     var("ProbeMount", kProbeMount),
               var("MeasType", kMeasType),         var("operatingMode", kOperatingMode),
               var("TargOperMode", kTargOperMode), var("CompMode", kCompMode),
               var("FiducialType", kFiducialType), var("IfcMedium", kIfcMedium),
               var("IfcThreshold", kIfcThreshold), var("Threshold", kThreshold),
               var("DielRange", kDielRange),       var("WaveformSelect", kWaveformSelect),
               var("SZFault", kSZFault),           var("FirmwareVersion", kFirmwareVersion)};

// ---- device-specific status ---------------------------------------------------------------------
// Sixteen fault and sixteen warning bits, each rated by its cause and whether it corrects.

constexpr enumDDStatusOtherType kHardwareCorrectableKinds[] = {ddsoTHardware, ddsoTCorrectable};
constexpr BitStatus kHardwareCorrectable{.others = kHardwareCorrectableKinds};
constexpr enumDDStatusOtherType kHardwareUncorrectableKinds[] = {ddsoTHardware, ddsoTUncorrectable};
constexpr BitStatus kHardwareUncorrectable{.others = kHardwareUncorrectableKinds};
constexpr enumDDStatusOtherType kMiscCorrectableKinds[] = {ddsoTMisc, ddsoTCorrectable};
constexpr BitStatus kMiscCorrectable{.others = kMiscCorrectableKinds};
constexpr enumDDStatusOtherType kMiscSelfCorrectingKinds[] = {ddsoTMisc, ddsoTSelfCorrecting};
constexpr BitStatus kMiscSelfCorrecting{.others = kMiscSelfCorrectingKinds};
constexpr enumDDStatusOtherType kProcessCorrectableKinds[] = {ddsoTProcess, ddsoTCorrectable};
constexpr BitStatus kProcessCorrectable{.others = kProcessCorrectableKinds};
constexpr enumDDStatusOtherType kSoftwareCorrectableKinds[] = {ddsoTSoftware, ddsoTCorrectable};
constexpr BitStatus kSoftwareCorrectable{.others = kSoftwareCorrectableKinds};
constexpr enumDDStatusOtherType kSoftwareSelfCorrectingKinds[] = {ddsoTSoftware,
                                                                  ddsoTSelfCorrecting};
constexpr BitStatus kSoftwareSelfCorrecting{.others = kSoftwareSelfCorrectingKinds};
constexpr enumDDStatusOtherType kSoftwareUncorrectableKinds[] = {ddsoTSoftware, ddsoTUncorrectable};
constexpr BitStatus kSoftwareUncorrectable{.others = kSoftwareUncorrectableKinds};
constexpr EnumRow kFaults[] = {
    {0x8000, "Software Failure",
     "Software Failure - An unrecoverable software error has been detected; consult Factory if problem persists.",
     &kSoftwareSelfCorrecting},
    {0x4000, "CPU Failure",
     "CPU Failure - Microprocessor failure; consult Factory if problem persists.",
     &kHardwareUncorrectable},
    {0x2000, "EEPROM Failure",
     "Non-Volatile Memory Failure - EEPROM Read or Write failure; consult Factory if problem persists.",
     &kHardwareUncorrectable},
    {0x1000, "Default Params",
     "Default Parameters - The application configuration information has been reset to default values. Please reconfigure the instrument using the Calibration Menu.",
     &kHardwareCorrectable},
    {0x0800, "No End of Ramp",
     "No End of Ramp - The End-of-Ramp signal from the analog board is absent.  This may indicate a hardware failure, bad connection, or missing analog board.",
     &kHardwareCorrectable},
    {0x0400, "Loop Failure",
     "Loop current differs from commanded value.  Check Loop Trim. Consult factory if problem persists.",
     &kHardwareUncorrectable},
    {0x0200, "Fiducial Shift",
     "Fiducial ticks have shifted from expected value; Consult factory if problem persists.",
     &kHardwareUncorrectable},
    {0x0100, "Slope Error",
     "Ramp circuit is generating improper voltage; Consult factory if problem persists.",
     &kHardwareUncorrectable},
    {0x0040, "No Probe", "No Probe - No probe is connected to the transmitter.",
     &kHardwareCorrectable},
    {0x0020, "No Fiducial",
     "No Fiducial Pulse - Check configuration, especially Fiducial Type and Probe Model.  Check connection between circuit boards in module.",
     &kHardwareUncorrectable},
    {0x0010, "Safety Zone Alrm",
     "The measured level has entered the safety zone with the SZ Fault enabled. The fault is cleared when the level falls below the safety zone hysteresis zone unless it is latched.  A latched safety zone fault must be manually reset.",
     &kProcessCorrectable},
    {0x0008, "No Signal",
     "Missing Level Signal - Check probe connection and application parameters, especially Probe Model and Probe Length.",
     &kHardwareCorrectable},
    {0x0002, "EOP High",
     "End-of-Probe signal is higher than expected.  Check configuration, especially Probe Model and Probe Length.",
     &kHardwareCorrectable},
    {0x0001, "Hi Volume Alrm",
     "The measured level is more than 5% above the highest point in the strapping table.",
     &kProcessCorrectable},
    {0x0080, "Lvl < Probe Length",
     "The apparent position of the upper level pulse is beyond the end of the probe, i.e. the Sensor Level Distance > Probe Length. Check configuration, especially probe length and threshold. May indicate unexpected water bottom situation.",
     &kSoftwareCorrectable},
    {0x0004, "EOP < Probe Length",
     "The apparent position of the end-of-probe pulse is beyond the end of the probe, i.e. the Sensor Level Distance > Probe Length. Check configuration, especially probe length and threshold. May indicate process condition where upper level was not detected causing EOP to be displaced.",
     &kSoftwareCorrectable},
};
static_assert(std::size(kFaults) == 16);
constexpr EnumRow kWarnings[] = {
    {0x4000, "Seal Leak",
     "May indicate failing seal in the ZqG probe where steam is condensing in the vicinity of high-frequency connector.  Consult factory if problem persists.",
     &kHardwareUncorrectable},
    {0x2000, "Fiducial Spread",
     "Fiducial ticks variation is excessive suggesting that the fiducial signal is unstable.  Consult factory if problem persists.",
     &kHardwareUncorrectable},
    {0x0800, "Hi Temperature",
     "Temperature exceeding +80 C has been measured in the electronics compartment.",
     &kProcessCorrectable},
    {0x0400, "Lo Temperature",
     "Temperature below -40 C has been measured in the electronics compartment.",
     &kProcessCorrectable},
    {0x0200, "Calib Required",
     "Default calibration parameters are in use; level measurement may be inaccurate.  The module requires re-calibration by the factory.",
     &kHardwareCorrectable},
    {0x0100, "EOP Too Low",
     "The End-of-Probe signal is lower than expected.  Check configuration, especially Probe Model, Probe Length, Compensation, and Upper Dielectric.",
     &kSoftwareUncorrectable},
    {0x0080, "Trim Required",
     "Default values for Loop DAC trim parameters are being used; Loop output may be inaccurate. Perform trim loop current operation.",
     &kHardwareCorrectable},
    {0x0010, "Initializing",
     "Device is initializing.  Initialization period persists until measurement compromising faults, if any, are cleared.",
     &kMiscSelfCorrecting},
    {0x0008, "May Be Flooded",
     "Possible flooded condition has been inferred from the loss of level signal from a low dielectric medium rising near the top of a twin rod probe.",
     &kProcessCorrectable},
    {0x0004, "Dry Probe",
     "Level Signal from end of probe.  Reported level has been calculated by setting distance equal to the probe length. Actual level may be lower than the end of the probe.",
     &kProcessCorrectable},
    {0x0002, "Weak Signal",
     "CFD output is low indicating a weak signal reflection.  Adjust Dielectric Range or Sensitivity.",
     &kHardwareCorrectable},
    {0x0001, "System Warning",
     "Unexpected but non-fatal software event has occurred.  If warning recurs frequently, consult the factory.",
     &kSoftwareCorrectable},
    {0x8000, "Warning 1", "General Warning 1", &kSoftwareUncorrectable},
    {0x1000, "Warning 2", "General Warning 2", &kSoftwareUncorrectable},
    {0x0040, "No Steam Target",
     "No Steam Target detected on Model ZqG probe. Steam compensation may not be operational. Consult factory for assistance.",
     &kMiscCorrectable},
    {0x0020, "Warning 4", "General Warning 4", &kSoftwareUncorrectable},
};
static_assert(std::size(kWarnings) == 16);

constexpr VarRecord statusWord(std::string_view label, std::span<const EnumRow> bits) {
  return {.kind = ddvTBitEnumerator,
          .size = 2,
          .classes = ddvCDevice,
          .label = label,
          .enumerators = bits,
          .alsoClass = ddvCDiagnostic,
          .thirdClass = ddvCDynamic};
}
constexpr VarRecord kFaultWord = statusWord("Faults", kFaults);
constexpr VarRecord kWarningWord = statusWord("Warnings", kWarnings);
constexpr auto kDeviceSpecificStatus = std::array{var("device_specific_status_0", kFaultWord),
                                                  var("device_specific_status_1", kWarningWord)};

// ---- HART status bytes
// ---------------------------------------------------------------------------

constexpr OutputClass kVariableOutOfLimits[] = {{ddosCDV, false, true}};
constexpr OutputClass kOutputSaturated[] = {{ddosCAO, false, true}};
constexpr OutputClass kOutputFixed[] = {{ddosCAO, true, false}};
constexpr enumDDStatusOtherType kMoreKinds[] = {ddsoTMore};
constexpr enumDDStatusOtherType kMiscKinds[] = {ddsoTMisc};
constexpr enumDDStatusOtherType kChangedKinds[] = {ddsoTMisc, ddsoTIgnoreInHandheld};
constexpr enumDDStatusOtherType kHardwareKinds[] = {ddsoTHardware};
constexpr enumDDStatusOtherType kSoftwareKinds[] = {ddsoTSoftware};
constexpr enumDDStatusOtherType kWatchdogKinds[] = {ddsoTHardware, ddsoTSoftware};
constexpr enumDDStatusOtherType kModeKinds[] = {ddsoTMode};
constexpr enumDDStatusOtherType kProcessKinds[] = {ddsoTProcess};
constexpr enumDDStatusOtherType kDataKinds[] = {ddsoTData};
constexpr enumDDStatusOtherType kCommErrorKinds[] = {ddsoTHardware, ddsoTCorrectable};
constexpr BitStatus kOutOfLimits{.outputs = kVariableOutOfLimits};
constexpr BitStatus kSaturated{.outputs = kOutputSaturated};
constexpr BitStatus kFixed{.outputs = kOutputFixed};
constexpr BitStatus kMore{.others = kMoreKinds};
constexpr BitStatus kMisc{.others = kMiscKinds};
constexpr BitStatus kChanged{.others = kChangedKinds};
constexpr BitStatus kHardware{.others = kHardwareKinds};
constexpr BitStatus kSoftware{.others = kSoftwareKinds};
constexpr BitStatus kWatchdog{.others = kWatchdogKinds};
constexpr BitStatus kMode{.others = kModeKinds};
constexpr BitStatus kProcess{.others = kProcessKinds};
constexpr BitStatus kData{.others = kDataKinds};
constexpr BitStatus kCommError{.others = kCommErrorKinds};

constexpr EnumRow kDeviceStatusBits[] = {
    {0x01, "PV Out of Limits",
     "Process applied to the primary variable is outside the operating limits of the field "
     "device.",
     &kOutOfLimits},
    {0x02, "Non-PV Out of Limits",
     "Process applied to the non-primary variable is outside the operating limits of the field "
     "device.",
     &kOutOfLimits},
    {0x04, "Loop Current Saturated",
     "Analog output 1 and its digital representation are outside the operating range limits, and "
     "not responding to input.",
     &kSaturated},
    {0x08, "Loop Current Fixed",
     "Analog output 1 and its digital representation are in fixed mode, and not responsive to "
     "input changes.",
     &kFixed},
    {0x10, "More Status Available", "Field device has more status available.", &kMore},
    {0x20, "Cold Start",
     "A reset or self test of the field device has occurred, or power has been removed and "
     "reapplied.",
     &kMisc},
    {0x40, "Configuration Changed",
     "A modification has been made to the configuration of the field device.", &kChanged},
    {0x80, "Device Malfunction",
     "Field device has malfunctioned due to a hardware error or failure.", &kMore}};
constexpr EnumRow kCommStatusBits[] = {
    {0x02,
     "Buffer overflow|fr|Dépassement de tampon|de|Pufferüberlauf|kt|baffa- o-ba-furo-",
     {},
     &kCommError},
    {0x08,
     "Longitudinal parity error|fr|Erreur de parité longitudinale"
     "|de|Längsparitätsfehler",
     {},
     &kCommError},
    {0x10, "Framing error|fr|Erreur de trame|de|Rahmenfehler|kt|fure-mingu era-", {}, &kCommError},
    {0x20,
     "Overrun error|fr|Erreur de débordement|de|Überlauffehler|kt|o-ba-rann era-",
     {},
     &kCommError},
    {0x40,
     "Vertical parity error|fr|Erreur de parité verticale|de|Vertikaler Paritätsfehler",
     {},
     &kCommError}};
constexpr EnumRow kResponseCodes[] = {
    {0, "Success|fr|Succès|de|Erfolg|kt|seikou"},
    {2, "Invalid selection|fr|Sélection non valide|de|Ungültige Auswahl|kt|mukou na sentaku"},
    {3, "Value was too high|fr|Valeur trop élevée|de|Wert zu hoch|kt|ti ga takasugimasu"},
    {4, "Value was too low|fr|Valeur trop basse|de|Wert zu niedrig|kt|ti ga hikusugimasu"},
    {5,
     "Too few data bytes received|fr|Trop peu d'octets de données reçus"
     "|de|Zu wenige Datenbytes empfangen|kt|zyusinn de-ta .b.byte.e. ga fusoku"},
    {6,
     "Field device specific error|fr|Erreur spécifique de l'appareil"
     "|de|Gerätespezifischer Fehler|kt|fi-rudo debaisu koyuu era-"},
    {7,
     "In write protect mode|fr|En mode protection en écriture|de|Im Schreibschutzmodus"
     "|kt|kakikomi hogo mo-do"},
    {16, "Access restricted|fr|Accès restreint|de|Zugriff eingeschränkt|kt|akusesu seigenn"},
    {32, "Busy"},
    {33, "Delayed response initiated"},
    {34, "Delayed response running"},
    {35, "Delayed response dead"},
    {36, "Delayed response conflict"},
    {64, "Command not implemented"}};

// Bits whose texts come from a code table.
constexpr EnumRow kExtendedStatusBits[] = {
    {1, {}, {}, &kHardware}, {2, {}, {}, &kSoftware}, {4, {}, {}, &kHardware}};
constexpr EnumRow kStandardized0Bits[] = {{1, {}, {}, &kMode},      {2, {}, {}, &kHardware},
                                          {4, {}, {}, &kHardware},  {8, {}, {}, &kWatchdog},
                                          {16, {}, {}, &kHardware}, {32, {}, {}, &kMisc},
                                          {64, {}, {}, &kHardware}};
constexpr EnumRow kStandardized1Bits[] = {{1, {}, {}, &kMisc}};
constexpr EnumRow kStandardized2Bits[] = {{1, {}, {}, &kProcess}, {2, {}, {}, &kMisc}};
constexpr EnumRow kStandardized3Bits[] = {
    {1, {}, {}, &kData}, {4, {}, {}, &kMisc}, {8, {}, {}, &kMisc}};
constexpr EnumRow kDeviceFlagBits[] = {{1, {}}, {2, {}}, {4, {}}, {8, {}}, {64, {}}, {128, {}}};
constexpr EnumRow kFixedChannelBits[] = {
    {1, {}, {}, &kFixed}, {2, {}, {}, &kFixed}, {4, {}, {}, &kFixed}, {8, {}, {}, &kFixed}};
constexpr EnumRow kSaturatedChannelBits[] = {{1, {}, {}, &kSaturated},
                                             {2, {}, {}, &kSaturated},
                                             {4, {}, {}, &kSaturated},
                                             {8, {}, {}, &kSaturated}};

constexpr VarRecord hartStatus(std::string_view label, std::string_view help,
                               std::span<const EnumRow> bits, std::string_view table = {},
                               enumDDVariableClassType cls = ddvCHart) {
  return {.kind = ddvTBitEnumerator,
          .size = 1,
          .classes = cls,
          .label = label,
          .help = help,
          .enumerators = bits,
          .copiedFrom = table,
          .alsoClass = ddvCDynamic,
          .thirdClass = ddvCDiagnostic};
}
constexpr VarRecord kDeviceStatus = hartStatus(
    "Device Status",
    "Field Device Status- Data indicating that the Field Device has detected condition(s) in the "
    "Field Device relating to: its hardware / the validity of a variable / its operating status "
    "/ an internal process."
    "|fr|État de l'appareil- Données indiquant que l'appareil de terrain a détecté une ou "
    "plusieurs conditions concernant : son matériel / la validité d'une variable / son état de "
    "fonctionnement / un processus interne."
    "|de|Gerätestatus- Daten, die anzeigen, dass das Feldgerät Zustände erkannt hat, die "
    "betreffen: seine Hardware / die Gültigkeit einer Variablen / seinen Betriebszustand / einen "
    "internen Vorgang."
    "|kt|fi-rudo debaisu suteitasu - fi-rudo debaisu ga ha-douea / hennsuu no yuukousei / "
    "dousa zyoutai / naibu purosesu ni kannsuru zyoutai wo kennsyutusita koto wo simesu de-ta "
    "desu.",
    kDeviceStatusBits);
constexpr VarRecord kCommStatus = hartStatus(
    "Communication status",
    "Communications Error Summary- The Field Device has detected the following error condition "
    "while attempting to receive the Host request. Therefore the Command was not accepted, and "
    "the Host request caused no change to occur in the Field Device."
    "|fr|Résumé des erreurs de communication- L'appareil de terrain a détecté l'erreur suivante "
    "en recevant la requête de l'hôte. La commande n'a donc pas été acceptée et la requête n'a "
    "provoqué aucune modification dans l'appareil."
    "|de|Übersicht Kommunikationsfehler- Das Feldgerät hat beim Empfang der Host-Anfrage den "
    "folgenden Fehler erkannt. Das Kommando wurde daher nicht angenommen, und die Anfrage hat im "
    "Feldgerät nichts verändert."
    "|kt|tuusinn era- gaiyou - fi-rudo debaisu ga hosuto no youkyuu wo zyusinn-tyuu ni tugi no "
    "era- wo kennsyutusimasita. komanndo wa ukeirerarezu, debaisu ni hennkou wa arimasenn.",
    kCommStatusBits);
constexpr VarRecord kResponseCode{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCHart,
    .label = "Response code",
    .help =
        "Command Specific Response Code- Data that is returned in the Field Device response, "
        "that indicates the relative success of the Command sent in the Host request. This "
        "information may relate to the Data of the Host request or to the command itself."
        "|fr|Code de réponse spécifique à la commande- Données renvoyées dans la réponse de "
        "l'appareil de terrain, indiquant la réussite relative de la commande envoyée par "
        "l'hôte. Cette information peut concerner les données de la requête ou la commande "
        "elle-même."
        "|de|Kommandospezifischer Antwortcode- Daten in der Antwort des Feldgeräts, die den "
        "Erfolg des vom Host gesendeten Kommandos angeben. Diese Information kann sich auf "
        "die Daten der Anfrage oder auf das Kommando selbst beziehen.",
    .enumerators = kResponseCodes,
    .alsoClass = ddvCDiagnostic};
constexpr VarRecord kExtendedStatus =
    hartStatus("Ext dev status",
               "Extended Field Device Status- This provides additional Device Status information",
               kExtendedStatusBits, "extended_device_status_codes");
constexpr VarRecord kStandardized0 =
    hartStatus("Device Diagnostic Status 0", "", kStandardized0Bits, "standardized_status_0_codes");
constexpr VarRecord kStandardized1 =
    hartStatus("Device Diagnostic Status 1", "", kStandardized1Bits, "standardized_status_1_codes");
constexpr VarRecord kStandardized2 =
    hartStatus("I/O and Subdevice Status", "", kStandardized2Bits, "standardized_status_2_codes");
constexpr VarRecord kStandardized3 =
    hartStatus("WirelessHART Status", "", kStandardized3Bits, "standardized_status_3_codes");
constexpr VarRecord kDeviceFlags{
    .kind = ddvTBitEnumerator,
    .size = 1,
    .classes = ddvCDevice,
    .label = "Dev flags|fr|Indic app|de|Geräte-Flags|kt|debaisu furagu",
    .help =
        "Field Device Flags- Describes special features of the Field Device that affect the "
        "Data Link Layer."
        "|fr|Indicateurs de l'appareil- Décrit les particularités de l'appareil de terrain "
        "qui concernent la couche liaison de données."
        "|de|Geräte-Flags- Beschreibt besondere Eigenschaften des Feldgeräts, die die "
        "Sicherungsschicht betreffen.",
    .enumerators = kDeviceFlagBits,
    .copiedFrom = "flag_assignment"};
constexpr VarRecord kAnalogChannelFixed = hartStatus(
    "AO fixed|de|AA fest|fr|SA fixe|kt|.b.AO.e. kotei",
    "Field Device Specific Dynamic Variable Analog Output Fixed- Data that indicates which of the "
    "Analog Outputs are, or are not, Fixed. The analog and digital Analog Outputs for the Dynamic "
    "Variable are held at a constant value (depending on the Mode of the Field Device). They "
    "will not respond to the applied process."
    "|fr|Sortie analogique fixe- Données indiquant quelles sorties analogiques sont fixes ou non. "
    "Les sorties analogiques et numériques de la variable dynamique sont maintenues à une valeur "
    "constante (selon le mode de l'appareil) et ne suivent pas le procédé."
    "|de|Analogausgang fest- Daten, die anzeigen, welche Analogausgänge fest sind. Die analogen "
    "und digitalen Ausgänge der dynamischen Variablen werden (je nach Betriebsart des Geräts) "
    "auf einem festen Wert gehalten und folgen nicht dem Prozess.",
    kFixedChannelBits, "analog_channel_fixed_codes", ddvCDevice);
constexpr VarRecord kAnalogChannelSaturated = hartStatus(
    "AO saturated|de|AA gesättigt|fr|SA saturée|kt|.b.AO.e. houwa",
    "Field Device Specific Dynamic Variable Analog Output Saturated- Data that indicates which of "
    "the Analog Outputs are, or are not, saturated. The analog and digital Analog Outputs for "
    "the Dynamic Variable are beyond their limits and no longer represent the true applied "
    "process."
    "|fr|Sortie analogique saturée- Données indiquant quelles sorties analogiques sont saturées "
    "ou non. Les sorties analogiques et numériques de la variable dynamique sont hors limites et "
    "ne représentent plus le procédé réel."
    "|de|Analogausgang gesättigt- Daten, die anzeigen, welche Analogausgänge gesättigt sind. Die "
    "analogen und digitalen Ausgänge der dynamischen Variablen liegen außerhalb ihrer Grenzen "
    "und geben den Prozess nicht mehr wieder.",
    kSaturatedChannelBits, "analog_channel_saturated_codes", ddvCDevice);

constexpr auto kHartStatus = std::array{
    var("device_status", kDeviceStatus),
    var("comm_status", kCommStatus),
    var("response_code", kResponseCode),
    var("extended_fld_device_status", kExtendedStatus),
    var("standardized_status_0", kStandardized0),
    var("standardized_status_1", kStandardized1),
    var("standardized_status_2", kStandardized2),
    var("standardized_status_3", kStandardized3),
    var("device_flags", kDeviceFlags),
    var("analog_channel_fixed1", kAnalogChannelFixed),
    var("analog_channel_saturated1", kAnalogChannelSaturated),
};

// ---- manufacturers and materials
// ------------------------------------------------------------------

constexpr auto kCommonTables =
    std::array{var("units_code", CodeTables::kUnitsCode),
               var("company_identification_code", CodeTables::kCompanyIdentificationCode),
               var("material_code", CodeTables::kMaterialCode)};

// The attribute procedures of the variables, in DD order.
constexpr auto kAttrEntries = join(
    kEchoSamples, kEchoCurveHead, kEchoCurveAxes, kEventSummary, kEventTimes, kEventRows,
    kResetTypeAttrs, kHistoryRowAttrs, kProcessValues, kStrapping, kIndicators, kProbeAndSignal,
    kEchoMarkAttrs, kMeasuredAttrs, kIdentity, kCodeTableAttrs, kCodeSettings, kIdentityTexts,
    kMapping, kStatusTableAttrs, kConfiguration, kDeviceSpecificStatus, kHartStatus, kCommonTables);
constexpr auto kAttrs = inCatalogueOrder(kNames, kAttrEntries);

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

// The conditional variables in DD order, taken in one pass beside the names.
constexpr auto kConditionalInOrder = inCatalogueOrder(kNames, kConditional);
constexpr auto kValidity = [] {
  std::array<Binding<_CVariable>, kNames.size()> table{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = {kNames[i], &keepVariableValidity};
    if (next < kConditionalInOrder.size() && kConditionalInOrder[next].name == kNames[i])
      table[i].procedure = kConditionalInOrder[next++].procedure;
  }
  return table;
}();
static_assert([] {
  std::size_t conditional = 0;
  for (const Binding<_CVariable>& b : kValidity)
    conditional += b.procedure != &keepVariableValidity;
  return conditional == kConditional.size();
}());

// Its own that other models bind, kept in the shared content.
constexpr auto kShared =
    shareEach(&SharedContent::kVireo3xR2Variables, SharedContent::kVireo3xR2VariableNames);
static_assert(kAttrs.size() + kShared.size() == kNames.size());

}  // namespace

const VariableBlock kVariableBlock{kNames, kAttrs, kValidity, kShared, {}};

}  // namespace Vireo3xR2
