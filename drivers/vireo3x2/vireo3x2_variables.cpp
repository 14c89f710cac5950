// The model's variables, in DD order: the catalogue, the validity of every variable, and the
// variables whose attributes are those of the Vireo 3x R2, the Kestrel R2 and the Heron.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/binary_shift.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"
#include "drivers/shared/kestrelr2_texts.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/universal_names.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3x2 {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;

namespace {

// The eight variables of each history event, event by event.
constexpr auto kHistoryRows = interleave(
    kRun<"Status_event", 1, 19>, kRun<"Time_Occurred", 1, 19>, kRun<"Time_Occurred_real", 1, 19>,
    kRun<"Occurred_units", 1, 19>, kRun<"Duration", 1, 19>, kRun<"Duration_real", 1, 19>,
    kRun<"Duration_units", 1, 19>, kRun<"Marker", 1, 19>);

constexpr auto kVariableNames =
    join(names({"__VXR__DynAvailTime", "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect",
                "__VXR__InterfaceVersion", "reset_type"}),
         kHistoryRows,
         names({
             "CRV_History_MaxNumberOfEvents",
             "CRV_History_Status_viewer",
             "EventsFound",
             "Lastread",
             "Lastreadunit",
         }),
         SharedContent::kUniversalVariableNames, kRun<"xmtr_specific_status_", 0, 3>,
         names({"transmitter_variable_code"}), kRun<"transmitter_variable_code_", 1, 4>,
         names({"primary_variable_code",
                "secondary_variable_code",
                "tertiary_variable_code",
                "fourth_variable_code",
                "level_units",
                "volume_units",
                "level_value",
                "volume_value_header",
                "volume_value",
                "ifclvl_value",
                "ifcvol_value",
                "level_value_Trend",
                "volume_value_Trend",
                "ifclvl_value_Trend",
                "IfcVol",
                "lvl_upper_sensor_limit",
                "lvl_lower_sensor_limit",
                "lvl_minimum_span",
                "vol_upper_sensor_limit",
                "vol_lower_sensor_limit",
                "vol_minimum_span",
                "damping",
                "current",
                "sysfault",
                "percent_range",
                "transfer_function",
                "lvl_set4mA",
                "lvl_set20mA",
                "vol_set4mA",
                "vol_set20mA",
                "sensor_serial_number",
                "ProbeModel",
                "ProbeLength",
                "ProbeLength2",
                "LevelOffset",
                "DielRange",
                "ProbeMount",
                "TrimLevel",
                "TrimLevel2",
                "MeasType",
                "UserPassword",
                "EnteredPassword",
                "VXRsingleStorage___EnteredPassword",
                "FiducialType",
                "Threshold",
                "Window",
                "Fid_Gain",
                "Fid_Gain2",
                "Sensitivity",
                "Sensitivity2",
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
                "NegThreshAmpl2",
                "PosThreshAmpl2",
                "IfcThreshAmpl",
                "IfcThreshold",
                "UprDielectric",
                "CompMode",
                "CompMode2",
                "MZq3_Corr",
                "MZq3_Corr2",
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
                "TargOperMode2",
                "TargetCalValue",
                "TargetTicks",
                "TargetAmpl",
                "Factory_Param1",
                "Factory_Param2",
                "Status_event",
                "Status_event_local",
                "RunTime",
                "Time_Occurred",
                "Duration",
                "Runtime_units",
                "Occurred_units",
                "Duration_units",
                "StrapTblLength"}),
         kRun<"LvlPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>,
         names({"pv_digital_units",
                "pv_digital_value",
                "pv_analog_value",
                "pv_percent_range",
                "local_EnteredPassword",
                "transmitter_revision_checked",
                "local_transmitter_revision",
                "online_flag",
                "device_id_lcl",
                "VXRsingleStorage___ExtendedDownload",
                "ExtendedDownload",
                "VXRsingleStorage___ExtendedDownload_marker",
                "VXRsingleStorage___ExtendedDownload_rw_marker",
                "VXRsingleStorage___ExtendedDownload_mode",
                "VXRsingleStorage___ExtendedDownload_download_flag",
                "var_old_pw",
                "var_use_ExtendedDownloadParameters",
                "__VXR__abort_process",
                "DTM_Header_LED",
                "DTM_LED_Handling"}));
static_assert(kVariableNames.size() == 368);

// Every variable keeps the validity it has but the volume header, whose validity is the Vireo's.
constexpr auto kValidity = [] {
  std::array<Binding<_CVariable>, 367> out{};
  std::size_t at = 0;
  for (std::string_view n : kVariableNames)
    if (n != "volume_value_header") out[at++] = {n, &keepVariableValidity};
  return out;
}();
constexpr SharedBinding<_CVariable> kSharedValidity[] = {
    {"volume_value_header", &Vireo3xR2::kVariableBlock.validity}};

// ---- the model's own variables ----------------------------------------------------------------

constexpr auto R = Handling::ReadOnly, RW = Handling::ReadWrite, Keep = Handling::Untouched;
constexpr auto Dev = ddvCDevice, Diag = ddvCDiagnostic, Dyn = ddvCDynamic, Corr = ddvCCorrection,
               Inp = ddvCInput, Loc = ddvCLocal;

// -- the measured values, their units and their codes

constexpr std::string_view kLevelHelp =
    "Level of material in vessel.  When interface is present, this value corresponds to the "
    "level of the upper surface.";
constexpr std::string_view kIfcLvlHelp =
    "Level of liquid-liquid interface.  When no interface is present, this value corresponds to "
    "the level of the material in the vessel.";
constexpr std::string_view kVolumeHelp = "Total volume of material in vessel.";
constexpr std::string_view kIfcVolHelp =
    "Volume of lower liquid in vessel.  When no interface is present, this value corresponds to "
    "the total volume of material in the vessel.";

// After a read of the level the volume header follows it where the measurement includes a
// volume (MeasType 1 or 3, read for each comparison), and the header's status lamp always.
ComPtr<_CVariable> levelReadActions(const Context& c, _CVariable* v) {
  auto list = create<_CDefinitionList>();
  list->Add(definition("Trigger_Header_LED", ddoKMethodDef).get(), 1, 0);
  const bool levelAndVolume = equalsCode(readValue(c, "MeasType"), 1);
  const bool interfaceAndVolume = equalsCode(readValue(c, "MeasType"), 3);
  if (levelAndVolume || interfaceAndVolume)
    list->Add(definition("update_volume_value_header", ddoKMethodDef).get(), 1, 0);
  v->PostReadActions(list.get());
  return v;
}
// The level trends run from 0 to the probe's length.
ComPtr<_CVariable> upToProbeLength(const Context& c, _CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  t->MinValues(0, plat::Variant(static_cast<std::int16_t>(0)));
  t->MaxValues(0, readValue(c, "ProbeLength2"));
  return v;
}

constexpr VarRecord measured(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Corr,
          .handling = R,
          .label = label,
          .help = help,
          .alsoClass = Dyn};
}
constexpr VarRecord levelMeasured(std::string_view label, std::string_view help,
                                  Procedure<_CVariable> rule) {
  VarRecord r = measured(label, help);
  r.displayRule = &levelUnitFormat;
  r.rule = rule;
  return r;
}
constexpr VarRecord volumeMeasured(std::string_view label, std::string_view help,
                                   std::string_view format, Procedure<_CVariable> rule) {
  VarRecord r = measured(label, help);
  r.displayFormat = format;
  r.rule = rule;
  return r;
}
constexpr auto upToLargerVolumeSetPoint = &upToLargerSetPointOf<"vol_set20mA", "vol_set4mA">;
constexpr VarRecord kLevelValue = [] {
  VarRecord r = levelMeasured("Level", kLevelHelp, nullptr);
  r.lastRule = &levelReadActions;
  return r;
}();
constexpr VarRecord kIfcLvlValue = levelMeasured("IfcLvl", kIfcLvlHelp, nullptr);
constexpr VarRecord kLevelTrend = levelMeasured("Level", kLevelHelp, &upToProbeLength);
constexpr VarRecord kIfcLvlTrend = levelMeasured("IfcLvl", kIfcLvlHelp, &upToProbeLength);
constexpr VarRecord kVolumeValue = volumeMeasured("Volume", kVolumeHelp, ".2f", nullptr);
constexpr VarRecord kIfcVolValue = volumeMeasured("IfcVol", kIfcVolHelp, ".2f", nullptr);
constexpr VarRecord kVolumeTrend =
    volumeMeasured("Volume", kVolumeHelp, ".1f", upToLargerVolumeSetPoint);
constexpr VarRecord kIfcVolTrend =
    volumeMeasured("IfcVol", kIfcVolHelp, ".2f", upToLargerVolumeSetPoint);

constexpr VarRecord volumeLimit(enumDDVariableClassType cls, std::string_view label,
                                std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = cls,
          .handling = R,
          .displayFormat = ".2f",
          .label = label,
          .help = help};
}
constexpr VarRecord kVolMinimumSpan =
    volumeLimit(Inp, "Volume Min Span", SharedContent::KestrelR2Texts::kMinimumSpanHelp);
constexpr VarRecord kVolLowerLimit =
    volumeLimit(Corr, "Volume LSL", SharedContent::KestrelR2Texts::kLowerSensorLimitHelp);
constexpr VarRecord kVolUpperLimit =
    volumeLimit(Corr, "Volume USL", SharedContent::KestrelR2Texts::kUpperSensorLimitHelp);

constexpr EnumRow kLevelUnits[] = {
    {47, "in", "Inches|fr|Pouces|de|Inch|kt|innti"},
    {48, "cm", "Centimeters|fr|Centimètres|de|Zentimeter|kt|senntime-ta-"},
    {45, "m", "Meters|fr|Mètres|de|Meter|kt|me-ta-"},
    {44, "ft", "Feet|fr|Pieds|de|Fuß|kt|fwi-to"}};
constexpr EnumRow kVolumeUnits[] = {{40, "g", "Gallons|fr|Gallons|de|Gallonen|kt|garonn"},
                                    {41, "l", "Liters|fr|Litres|de|Liter|kt|riltuta-"}};
constexpr VarRecord unitSelection(std::string_view label, std::string_view help,
                                  std::span<const EnumRow> units) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = Inp,
          .handling = RW,
          .label = label,
          .help = help,
          .enumerators = units};
}
constexpr VarRecord kLevelUnitsRecord =
    unitSelection("Level Units", "Select units of measurement for level output.", kLevelUnits);
constexpr VarRecord kVolumeUnitsRecord =
    unitSelection("Volume Units", "Select units of measurement for volume output.", kVolumeUnits);

// The device variable a dynamic variable is mapped to, by its code; only the primary
// variable's change warns (of the loop current it moves).
constexpr EnumRow kDeviceVariables[] = {
    {0, "Level", ""}, {1, "Volume", ""}, {2, "Ifclvl", ""}, {3, "Ifcvol", ""}};
constexpr VarRecord variableCode(std::string_view label, std::string_view help) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = ddvCHart,
          .handling = Keep,
          .label = label,
          .help = help,
          .enumerators = kDeviceVariables};
}
constexpr std::string_view kWarningMessage[] = {"warning_message"};
constexpr VarRecord kPrimaryCode = [] {
  VarRecord r = variableCode(
      "PV is|fr|VP est|de|PV ist|kt|.b.PV.e.ha",
      "Primary Index into Dynamic Variables Array- An index location, that indicates which "
      "Field Device dynamic variable has been mapped into the Primary Variable dynamic "
      "variable.|fr|Index primaire de groupe de variables dynamiques- Index indiquant à quelle "
      "variable dynamique d'instrument correspond la variable dynamique primaire.|de|Erster "
      "Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
      "dynamische Variable eines Feldgerätes eingetragen wurde als erste dynamische Variable.");
  r.postEditActions = kWarningMessage;
  return r;
}();
constexpr VarRecord kSecondaryCode = variableCode(
    "SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha",
    "Secondary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Secondary Variable dynamic variable.|fr|"
    "Index secondaire de groupe de variables dynamiques- Index indiquant à quelle variable "
    "dynamique d'instrument correspond la variable dynamique secondaire.|de|Zweiter Index in der "
    "Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable "
    "eines Feldgerätes eingetragen wurde als zweite dynamische Variable.");
constexpr VarRecord kTertiaryCode = variableCode(
    "TV is|fr|Var 3 est|de|TV ist|kt|.b.TV.e.ha",
    "Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Tertiary Variable dynamic variable.|fr|"
    "Index tertiaire de groupe de variables dynamiques- Index indiquant à quelle variable "
    "dynamique d'instrument correspond la variable dynamique tertiaire.|de|Dritter Index in der "
    "Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable "
    "eines Feldgerätes eingetragen wurde als dritte dynamische Variable.");
constexpr VarRecord kFourthCode = variableCode(
    "QV is",
    "Fourth Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Fourth Variable dynamic variable.|fr|Index "
    "quatrième de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
    "d'instrument correspond la variable dynamique quatrième.|de|Vierter Index in der "
    "Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable "
    "eines Feldgerätes eingetragen wurde als vierte dynamische Variable.");

// -- the strapping table: twenty level points and their volumes

constexpr auto kLevelPointNames = kRun<"LvlPt", 1, 20, 2>;
constexpr auto kVolumePointNames = kRun<"VolPt", 1, 20, 2>;
constexpr auto kLevelPointLabels = kRun<"Point ", 1, 20, 2, " Level">;
constexpr auto kVolumePointLabels = kRun<"Point ", 1, 20, 2, " Volume">;
constexpr auto kLevelPointHelps =
    kRun<"Strapping table level entry corresponding to VolPt", 1, 20, 2, ".">;
constexpr auto kVolumePointHelps =
    kRun<"Strapping table volume entry corresponding to LvlPt", 1, 20, 2, ".">;
constexpr auto kLevelPoints = [] {
  std::array<VarRecord, 20> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {.kind = ddvTFloat,
              .classes = Dev,
              .handling = RW,
              .displayRule = &levelUnitFormat,
              .editRule = &levelUnitFormat,
              .label = kLevelPointLabels[i],
              .help = kLevelPointHelps[i]};
  return out;
}();
constexpr auto kVolumePoints = [] {
  std::array<VarRecord, 20> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {.kind = ddvTFloat,
              .classes = Dev,
              .handling = RW,
              .displayFormat = ".2f",
              .editFormat = ".2f",
              .label = kVolumePointLabels[i],
              .help = kVolumePointHelps[i]};
  return out;
}();
template <std::size_t N>
constexpr auto bindRecords(const std::array<std::string_view, N>& list,
                           const std::array<VarRecord, N>& records) {
  std::array<Binding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = var(list[i], records[i]);
  return out;
}

// -- the probe, the output trim and the twins of the protected parameters

// A twin of a protected parameter may be written only while the extended download has not
// turned it read only (the marker, read at each fill: 0 read and write, else read only).
ComPtr<_CVariable> handlingByMarker(const Context& c, _CVariable* v) {
  ClearVariableHandling(v);
  const bool writable =
      equalsCode(readValue(c, "VXRsingleStorage___ExtendedDownload_rw_marker"), 0);
  v->Handling(ddvhTRead, true);
  if (writable) v->Handling(ddvhTWrite, true);
  return v;
}
constexpr VarRecord twin(VarRecord parameter) {
  parameter.handling = Keep;
  parameter.rule = &handlingByMarker;
  return parameter;
}
constexpr std::string_view kDefaultSetting =
    "Default setting is suitable for most installations.  Refer to I & O manual before "
    "adjusting.";
constexpr VarRecord setting(enumDDVariableClassType cls, std::string_view label,
                            std::string_view help) {
  return {.kind = ddvTUnsigned,
          .size = 1,
          .classes = cls,
          .handling = RW,
          .label = label,
          .help = help};
}
constexpr VarRecord kFidGain2 = twin(setting(Dev, "Fiducial Gain", kDefaultSetting));
constexpr VarRecord kNegThreshAmpl2 = twin(setting(
    Dev, "Neg Threshold Ampl",
    "Threshold for detecting level.  Default setting is suitable for most installations.  Refer "
    "to I & O manual before adjusting."));
constexpr VarRecord kPosThreshAmpl2 = twin(setting(
    Dev, "Pos Threshold Ampl",
    "Threshold for detecting end of probe.  Default setting is suitable for most installations.  "
    "Refer to I & O manual before adjusting."));
constexpr VarRecord kSensitivity2 = twin(setting(
    Dev, "Sensitivity",
    "Sensitivity of instrument to surface of material in vessel. Default setting is suitable for "
    "most installations. Refer to I & O manual before adjusting."));
// Its help speaks of millimetres, yet it has no unit.
constexpr VarRecord kMZq3Corr2 =
    twin({.kind = ddvTInt,
          .size = 2,
          .classes = Corr,
          .handling = RW,
          .displayFormat = "4i",
          .editFormat = "4i",
          .label = "Zq3 Correction",
          .help = "For Zq3 probes, enter distance correction in mm.  Value entered at factory is "
                  "suitable for most installations.  Refer to I & O manual before adjusting."});
constexpr VarRecord length(Handling handling, std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Dev,
          .handling = handling,
          .displayRule = &levelUnitFormat,
          .editRule = &levelUnitFormat,
          .label = label,
          .help = help};
}
constexpr VarRecord kTrimLevel2 = twin(length(
    RW, "Trim Level",
    "Trim Level is an offset value to be used to force the transmitter to output the exact "
    "Level. This should only be used after all parameters have been entered correctly, and it "
    "has been confirmed that the transmitter is tracking the correct level."));
constexpr std::string_view kProbeLengthHelp = "Distance from face of process seal to end of probe.";
constexpr std::string_view kSync[] = {"sync1"};
constexpr VarRecord kProbeLength = [] {
  VarRecord r = length(RW, "Probe Length", kProbeLengthHelp);
  r.postReadActions = kSync;
  r.postEditActions = kSync;
  return r;
}();
constexpr VarRecord kProbeLength2 = length(R, "Probe Length", kProbeLengthHelp);

constexpr std::string_view kDiagnosticOnly = "Displayed for diagnostic purposes only.";
constexpr VarRecord trimValue(std::string_view label) {
  return {.kind = ddvTUnsigned,
          .size = 2,
          .classes = Dev,
          .handling = R,
          .displayFormat = "4u",
          .label = label,
          .help = kDiagnosticOnly,
          .alsoClass = Diag,
          .thirdClass = Dyn};
}
constexpr VarRecord kTrim20mA = trimValue("20mA Trim Value");
constexpr VarRecord kTrim4mA = trimValue("4mA Trim Value");
constexpr VarRecord kIfcLvlTicks{.kind = ddvTUnsigned,
                                 .size = 2,
                                 .classes = Inp,
                                 .handling = R,
                                 .displayFormat = "5u",
                                 .label = "Interface Ticks",
                                 .help = kDiagnosticOnly,
                                 .constantUnit = "Ticks",
                                 .alsoClass = Dyn};

constexpr VarRecord choice(enumDDVariableClassType cls, Handling handling, std::string_view label,
                           std::string_view help, std::span<const EnumRow> values) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = cls,
          .handling = handling,
          .label = label,
          .help = help,
          .enumerators = values};
}
constexpr EnumRow kFaultStates[] = {{0, "22mA", ""}, {1, "3.6mA", ""}, {239, "Hold", ""}};
constexpr VarRecord kSysfault = [] {
  VarRecord r = choice(ddvCAnalogOutput, RW, "System Fault State",
                       "System Fault State defines how the Analog Output will respond when the "
                       "transmitter detects a system fault.",
                       kFaultStates);
  r.alsoClass = Diag;
  return r;
}();
constexpr EnumRow kTargetModes[] = {{0, "Run", ""}, {1, "Cal", ""}, {2, "Off", ""}};
constexpr VarRecord kTargOperMode2 = twin(choice(
    Corr, RW, "Target Oper Mode",
    "Run mode enables automatic compensation.  Cal mode allows calibration of target through "
    "air; Off mode disables automatic compensation.  Default setting is suitable for most "
    "installations.  Refer to I & O manual before adjusting.",
    kTargetModes));
constexpr EnumRow kCompensations[] = {{0, "None", ""}, {1, "Manual", ""}, {2, "Auto", ""}};
constexpr VarRecord kCompMode2 = twin(choice(
    Dev, RW, "Compensation Mode",
    "Compensation is limited to None in interface mode.  Manual uses the upper dielectric to "
    "compensate for a vapor phase above the liquid.  Automatic is available only with a "
    "targeted probe.  Default setting is suitable for most installations.  Refer to I & O "
    "manual before adjusting.",
    kCompensations));
// Each description is nine characters, trailing blanks included.
constexpr EnumRow kInterfaceMedia[] = {
    {0, "Unknown  ", "Unrecognized waveform"},
    {1, "Oil Only ", "Waveform indicates probe wetted with upper liquid only"},
    {2, "Thin Oil ", "Probe senses a thin layer (< 15 cm) of upper liquid over lower liquid"},
    {3, "Thick Oil", "Probe senses a thick layer (> 15 cm) of upper liquid over lower liquid"},
    {4, "Dry Probe", "Waveform indicates no liquid on probe"}};
constexpr VarRecord kIfcMedium = [] {
  VarRecord r = choice(Dev, R, "Interface Medium",
                       "Characteristic of liquid(s) sensed by probe in interface measurement mode.",
                       kInterfaceMedia);
  r.alsoClass = Diag;
  r.thirdClass = Dyn;
  return r;
}();
// In the order the probes are listed, not by value.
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
    {9, "ZqV_x", "ZqV: High Temperature-High Pressure Single Rod Probe"},
    {10, "Zq3_x", "Zq3: Top In/Bottom Out Coaxial Probe"},
    {19, "ZqW_x", "ZqW: High Temperature-High Pressure Coaxial Probe with Flushing Connection"},
    {20, "ZqX_x", "ZqX: Coaxial Probe for overfill applications with Flushing Connection"},
    {21, "ZqY_x", "ZqY: Coaxial Probe for interface applications with Flushing Connection"},
    {11, "ZqZ_x", "ZqZ: High Pressure Coaxial Probe (dielectric range >= 1.4)"},
    {12, "ZqB_x", "ZqB: Coaxial Probe for flooding applications (dielectric range >= 1.4)"},
    {13, "ZqG_x",
     "ZqG: High Temperature-High Pressure Coaxial Probe for steam (dielectric range >= 10.0)"},
    {14, "ZqL_x", "ZqL: Coaxial Probe for interface applications"},
    {15, "Zq4_x", "Zq4: Flexible Single Rod Probe"},
    {16, "Zq5_x", "Zq5: Single Rod Probe for Bulk Solids"},
    {17, "Zq6_x", "Zq6: Twin Rod Probe for Bulk Solids"},
    {18, "Zq7_x", "Zq7: Flexible Twin Rod Probe (dielectric range >= 1.9)"},
    {23, "Type 24", ""},
    {24, "Type 25", ""}};
static_assert(std::size(kProbeModels) == 25);
constexpr VarRecord kProbeModel =
    choice(Dev, RW, "Probe Model",
           "Type of probe connected to transmitter as shown on the probe nameplate.", kProbeModels);

// -- the event history's codes

constexpr EnumRow kEventCodes[] = {{0, "OK", ""},
                                   {1, "System Warning", ""},
                                   {2, "Weak Signal", ""},
                                   {3, "Dry Probe", ""},
                                   {4, "May Be Flooded", ""},
                                   {5, "Initializing", ""},
                                   {6, "Trim Required", ""},
                                   {7, "EOP Too Low", ""},
                                   {8, "Calib Required", ""},
                                   {9, "Lo Temperature", ""},
                                   {10, "Hi Temperature", ""},
                                   {11, "Fiducial Spread", ""},
                                   {12, "Seal Leak", ""},
                                   {13, "Warning 4", ""},
                                   {14, "No Steam Target", ""},
                                   {15, "Warning 2", ""},
                                   {16, "Warning 1", ""},
                                   {17, "Hi Volume Alarm", ""},
                                   {18, "EOP High", ""},
                                   {19, "No Signal", ""},
                                   {20, "Safety Zone Alarm", ""},
                                   {21, "No Fiducial", ""},
                                   {22, "No Probe", ""},
                                   {23, "Slope Error", ""},
                                   {24, "Fiducial Shift", ""},
                                   {25, "Loop Failure", ""},
                                   {26, "No End of Ramp", ""},
                                   {27, "Default Parameters", ""},
                                   {28, "EEPROM Failure", ""},
                                   {29, "CPU Failure", ""},
                                   {30, "Software Failure", ""},
                                   {31, "EOP < Probe Length", ""},
                                   {32, "Lvl < Probe Length", ""},
                                   {33, "Unknown Status", ""}};
static_assert(std::size(kEventCodes) == 34);
constexpr std::string_view kEventHelp = "Describes a fault or warning event.";
constexpr std::string_view kCopyStatusEvent[] = {"copy_status_event_value"};
constexpr VarRecord kStatusEvent{.kind = ddvTEnumerator,
                                 .size = 2,
                                 .classes = Dev,
                                 .handling = R,
                                 .label = "Status",
                                 .help = kEventHelp,
                                 .enumerators = kEventCodes,
                                 .postReadActions = kCopyStatusEvent,
                                 .alsoClass = Diag};
constexpr VarRecord kStatusEventLocal{.kind = ddvTEnumerator,
                                      .size = 2,
                                      .classes = Loc,
                                      .handling = R,
                                      .label = "Dev. Status",
                                      .help = kEventHelp,
                                      .enumerators = kEventCodes};

// -- the device's identity and the extended download

constexpr std::string_view kAssignLocalId[] = {"assign_dev_id_lcl"};
constexpr VarRecord kDeviceId{
    .kind = ddvTUnsigned,
    .size = 3,
    .classes = ddvCHart,
    .handling = RW,
    .label = "Device ID",
    .help =
        "Field Device Identification- Uniquely identifies the Field Device when combined with "
        "the Manufacturer Identification and Device Type. Therefore, this variable cannot be "
        "modified by the Host user.|fr|Identification de l'appareil- Identifie l'appareil de "
        "terrain de manière unique en combinaison avec l'identification du fabricant et le type "
        "d'appareil. Cette variable ne peut donc pas être modifiée par l'utilisateur.|de|"
        "Geräte-Identifikation- Kennzeichnet das Feldgerät zusammen mit der Herstellerkennung "
        "und dem Gerätetyp eindeutig. Diese Variable kann daher vom Anwender nicht geändert "
        "werden.|kt|fi-rudo debaisu sikibetu - me-ka- sikibetu to debaisu taipu to kumiawasete "
        "fi-rudo debaisu wo yuiitu ni sikibetu simasu.",
    .postReadActions = kAssignLocalId};

constexpr std::string_view kExtendHelp =
    "Extend the download, include also password protected parameters";
constexpr EnumRow kNoYes[] = {{0, "No", ""}, {1, "Yes", ""}};
constexpr EnumRow kModes[] = {{0, "no", ""}, {1, "yes, extended", ""}};
constexpr EnumRow kPasswordChecks[] = {
    {0, "undefined", ""}, {1, "pw set, but wrong pw", ""}, {2, "pw ok", ""}};
constexpr EnumRow kReadOnlyMarks[] = {{0, "undefined", ""}, {1, "ro", ""}};
constexpr EnumRow kDownloadFlags[] = {{0, "no", ""}, {1, "yes", ""}};
constexpr VarRecord localChoice(std::string_view label, std::string_view help,
                                std::span<const EnumRow> values) {
  return choice(Loc, Keep, label, help, values);
}
constexpr std::string_view kExtendedDownloadWarning[] = {"Ext_download_warning_msg"};
constexpr VarRecord kExtendedDownloadSwitch = [] {
  VarRecord r = localChoice("Extended download", kExtendHelp, kNoYes);
  r.postEditActions = kExtendedDownloadWarning;
  return r;
}();
constexpr VarRecord kExtendedDownload = localChoice("Extended download", kExtendHelp, kNoYes);
constexpr VarRecord kExtendedDownloadMode = localChoice("", "", kModes);
constexpr VarRecord kExtendedDownloadMarker = localChoice("", "", kPasswordChecks);
constexpr VarRecord kExtendedDownloadRwMarker = localChoice("", "", kReadOnlyMarks);
constexpr VarRecord kExtendedDownloadFlag = localChoice("", "", kDownloadFlags);
// The four pieces of the help joined: two blanks after the first "password.".
constexpr VarRecord kEnteredPassword{
    .kind = ddvTUnsigned,
    .size = 2,
    .classes = Loc,
    .handling = RW,
    .displayFormat = "3u",
    .editFormat = "3u",
    .label = "Enter Password",
    .help =
        "Certain parameters are password protected to prevent access by the user. Parameters "
        "that should never be changed by the user are protected with the Factory password.  "
        "Some parameters intended for field use that may be changed in special, controlled "
        "situations require the Superuser password."};
constexpr VarRecord localNumber(std::int16_t size) {
  return {.kind = ddvTUnsigned, .size = size, .classes = Loc, .handling = Keep, .label = ""};
}
constexpr VarRecord kUseExtendedParameters = localNumber(1);
constexpr VarRecord kOldPassword = localNumber(2);

constexpr auto kOwnAttrs = inCatalogueOrder(
    kVariableNames,
    join(std::array{var("device_id", kDeviceId),
                    var("primary_variable_code", kPrimaryCode),
                    var("secondary_variable_code", kSecondaryCode),
                    var("tertiary_variable_code", kTertiaryCode),
                    var("fourth_variable_code", kFourthCode),
                    var("level_units", kLevelUnitsRecord),
                    var("volume_units", kVolumeUnitsRecord),
                    var("level_value", kLevelValue),
                    var("volume_value", kVolumeValue),
                    var("ifclvl_value", kIfcLvlValue),
                    var("ifcvol_value", kIfcVolValue),
                    var("level_value_Trend", kLevelTrend),
                    var("volume_value_Trend", kVolumeTrend),
                    var("ifclvl_value_Trend", kIfcLvlTrend),
                    var("IfcVol", kIfcVolTrend),
                    var("vol_upper_sensor_limit", kVolUpperLimit),
                    var("vol_lower_sensor_limit", kVolLowerLimit),
                    var("vol_minimum_span", kVolMinimumSpan),
                    var("sysfault", kSysfault),
                    var("ProbeModel", kProbeModel),
                    var("ProbeLength", kProbeLength),
                    var("ProbeLength2", kProbeLength2),
                    var("TrimLevel2", kTrimLevel2),
                    var("VXRsingleStorage___EnteredPassword", kEnteredPassword),
                    var("Fid_Gain2", kFidGain2),
                    var("Sensitivity2", kSensitivity2),
                    var("Trim4mA", kTrim4mA),
                    var("Trim20mA", kTrim20mA),
                    var("NegThreshAmpl2", kNegThreshAmpl2),
                    var("PosThreshAmpl2", kPosThreshAmpl2),
                    var("CompMode2", kCompMode2),
                    var("MZq3_Corr2", kMZq3Corr2),
                    var("IfcLvlTicks", kIfcLvlTicks),
                    var("IfcMedium", kIfcMedium),
                    var("TargOperMode2", kTargOperMode2),
                    var("Status_event", kStatusEvent),
                    var("Status_event_local", kStatusEventLocal),
                    var("VXRsingleStorage___ExtendedDownload", kExtendedDownloadSwitch),
                    var("ExtendedDownload", kExtendedDownload),
                    var("VXRsingleStorage___ExtendedDownload_marker", kExtendedDownloadMarker),
                    var("VXRsingleStorage___ExtendedDownload_rw_marker", kExtendedDownloadRwMarker),
                    var("VXRsingleStorage___ExtendedDownload_mode", kExtendedDownloadMode),
                    var("VXRsingleStorage___ExtendedDownload_download_flag", kExtendedDownloadFlag),
                    var("var_old_pw", kOldPassword),
                    var("var_use_ExtendedDownloadParameters", kUseExtendedParameters)},
         bindRecords(kLevelPointNames, kLevelPoints),
         bindRecords(kVolumePointNames, kVolumePoints)));
static_assert(kOwnAttrs.size() == 85);

// ---- the attributes of other models ----------------------------------------------------------

constexpr const auto* kVireo = &Vireo3xR2::kVariableBlock.attrs;
// The Kestrel R2's, kept in the shared content.
constexpr const auto* kKestrelR2 = &SharedContent::kKestrelR2Variables;
constexpr const auto* kHeron = &SharedContent::kHeronVariables;
// The table that holds a Vireo 3x R2 variable: the shared content for those other models bind
// too, else the Vireo 3x R2's own.
constexpr const std::span<const Binding<_CVariable>>* tableOf(
    const std::span<const Binding<_CVariable>>* theirs, std::string_view name) {
  if (theirs == kVireo && holdsName(SharedContent::kVireo3xR2VariableNames, name))
    return &SharedContent::kVireo3xR2Variables;
  return theirs;
}
template <std::size_t N>
constexpr auto sharedEach(const std::span<const Binding<_CVariable>>* theirs,
                          const std::array<std::string_view, N>& list) {
  std::array<SharedBinding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {list[i], tableOf(theirs, list[i])};
  return out;
}

// The history's numbered times, durations and markers, event by event; the time of event 18 is
// the Heron's.
constexpr auto kVireoHistoryNumbers = [] {
  constexpr auto rows =
      interleave(kRun<"Time_Occurred", 1, 19>, kRun<"Duration", 1, 19>, kRun<"Marker", 1, 19>);
  std::array<std::string_view, 56> out{};
  std::size_t at = 0;
  for (std::string_view n : rows)
    if (n != "Time_Occurred18") out[at++] = n;
  return out;
}();
constexpr auto kVireoNumeric =
    join(sharedEach(kVireo, join(names({"reset_type"}), kVireoHistoryNumbers,
                                 names({"CRV_History_MaxNumberOfEvents",
                                        "EventsFound",
                                        "Lastread",
                                        "volume_value_header",
                                        "damping",
                                        "lvl_set4mA",
                                        "lvl_set20mA",
                                        "vol_set4mA",
                                        "vol_set20mA",
                                        "sensor_serial_number",
                                        "LevelOffset",
                                        "TrimLevel",
                                        "UserPassword",
                                        "EnteredPassword",
                                        "Window",
                                        "Fid_Gain",
                                        "Sensitivity",
                                        "Sensitivity_test",
                                        "ConversionFactor",
                                        "ScaleOffset",
                                        "BlockingDist",
                                        "NegThreshAmpl",
                                        "PosThreshAmpl",
                                        "IfcThreshAmpl",
                                        "UprDielectric",
                                        "MZq3_Corr",
                                        "FidTicks",
                                        "UprLvlTicks",
                                        "FidSpread",
                                        "Signal",
                                        "ElecTemp",
                                        "MaxTemp",
                                        "MinTemp",
                                        "SZHeight",
                                        "SZHysteresis",
                                        "SteamFactor",
                                        "TargetCalValue",
                                        "TargetTicks",
                                        "TargetAmpl",
                                        "Factory_Param1",
                                        "Factory_Param2",
                                        "StrapTblLength",
                                        "pv_digital_value",
                                        "pv_analog_value",
                                        "pv_percent_range",
                                        "local_EnteredPassword",
                                        "transmitter_revision_checked",
                                        "local_transmitter_revision",
                                        "device_id_lcl"}))),
         std::array<SharedBinding<_CVariable>, 1>{
             {{"percent_range", &SharedContent::kVireo3xR2Variables, "pv_percent_range"}}});
static_assert(kVireoNumeric.size() == 107);

constexpr auto kVireoEnumerated =
    join(sharedEach(kVireo,
                    join(names({"__VXR__DynAvailTime", "__VXR__StaticAvailTime",
                                "__VXR__RefreshOnConnect", "__VXR__InterfaceVersion"}),
                         interleave(kRun<"Status_event", 1, 19>, kRun<"Time_Occurred_real", 1, 19>,
                                    kRun<"Occurred_units", 1, 19>, kRun<"Duration_real", 1, 19>,
                                    kRun<"Duration_units", 1, 19>),
                         names({"CRV_History_Status_viewer",
                                "Lastreadunit",
                                "device_type",
                                "DielRange",
                                "ProbeMount",
                                "MeasType",
                                "FiducialType",
                                "Threshold",
                                "CorvaneSSN",
                                "Initials",
                                "FirmwareVersion",
                                "WaveformSelect",
                                "IfcThreshold",
                                "CompMode",
                                "SZFault",
                                "TargOperMode",
                                "Runtime_units",
                                "pv_digital_units",
                                "online_flag",
                                "__VXR__abort_process",
                                "DTM_Header_LED",
                                "DTM_LED_Handling"}))),
         // Variables of other names in the Vireo: its status words, and its run time's units for
         // the units of both the time and the duration of an event.
         std::array<SharedBinding<_CVariable>, 4>{
             {{"xmtr_specific_status_0", kVireo, "device_specific_status_0"},
              {"xmtr_specific_status_1", kVireo, "device_specific_status_1"},
              {"Occurred_units", &SharedContent::kVireo3xR2Variables, "Runtime_units"},
              {"Duration_units", &SharedContent::kVireo3xR2Variables, "Runtime_units"}}});
static_assert(kVireoEnumerated.size() == 125);

constexpr auto kKestrelR2Numeric = sharedEach(
    kKestrelR2,
    names({"request_preambles", "universal_revision", "transmitter_revision", "software_revision",
           "hardware_revision", "polling_address", "final_assembly_number",
           "lvl_upper_sensor_limit", "lvl_lower_sensor_limit", "lvl_minimum_span"}));
static_assert(kKestrelR2Numeric.size() == 10);
constexpr auto kKestrelR2Enumerated = sharedEach(
    kKestrelR2, join(names({"unique_device_type_code",
                            "rezezared_model_code",
                            "rezezared_analytical_model_code",
                            "kayray_model_code",
                            "micro_motion_model_code",
                            "units_code",
                            "transfer_function_code",
                            "material_code",
                            "alarm_selection_code",
                            "write_protect_code",
                            "burst_mode_control_code",
                            "physical_signaling_codes",
                            "flag_assignment",
                            "operating_mode_code",
                            "analog_output_numbers_code",
                            "response_code",
                            "comm_status",
                            "manufacturer_id",
                            "physical_signaling_code",
                            "device_flags",
                            "tag",
                            "message",
                            "descriptor",
                            "date",
                            "write_protect",
                            "private_label_distributor",
                            "xmtr_specific_status_2",
                            "xmtr_specific_status_3",
                            "transmitter_variable_code"}),
                     kRun<"transmitter_variable_code_", 1, 4>, names({"transfer_function"})));
static_assert(kKestrelR2Enumerated.size() == 34);

constexpr auto kHeronVariables =
    sharedEach(kHeron, names({"Time_Occurred18", "company_identification_code", "device_status",
                              "current", "RunTime", "Time_Occurred", "Duration"}));
static_assert(kHeronVariables.size() == 7);

constexpr auto kShared =
    join(kVireoNumeric, kVireoEnumerated, kKestrelR2Numeric, kKestrelR2Enumerated, kHeronVariables);
static_assert(kShared.size() == 283);

}  // namespace

const VariableBlock kVariableBlock{kVariableNames, kOwnAttrs, kValidity, kShared, kSharedValidity};

}  // namespace Vireo3x2
