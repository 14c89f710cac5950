// The model's variables, in DD order: the catalogue, the validity of every variable (each
// keeps the validity it has), and the variables whose attributes are those of the Vireo 3x R2
// and the Kestrel R2.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drivers/common/binary_shift.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"
#include "drivers/heron/heron_content.h"
#include "drivers/shared/heron_variable_forms.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/universal_names.h"

namespace Heron {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using SharedContent::HeronForms::kDurationHelp;
using SharedContent::HeronForms::slotOf;
using SharedContent::HeronForms::slotUnit;

namespace {

// The eight variables of each history event, event by event.
constexpr auto kHistoryRows = interleave(
    kRun<"Status_event", 1, 19>, kRun<"Time_Occurred", 1, 19>, kRun<"Time_Occurred_real", 1, 19>,
    kRun<"Occurred_units", 1, 19>, kRun<"Duration", 1, 19>, kRun<"Duration_real", 1, 19>,
    kRun<"Duration_units", 1, 19>, kRun<"Marker", 1, 19>);

constexpr auto kVariableNames =
    join(names({
             "__VXR__DynAvailTime",
             "__VXR__StaticAvailTime",
             "__VXR__RefreshOnConnect",
             "__VXR__InterfaceVersion",
         }),
         SharedContent::kUniversalVariableNames, kRun<"xmtr_specific_status_", 0, 3>,
         names({"transmitter_variable_code"}), kRun<"transmitter_variable_code_", 1, 4>,
         names({
             "primary_variable_code",
             "secondary_variable_code",
             "tertiary_variable_code",
             "fourth_variable_code",
             "level_units",
             "volume_units",
             "flow_units",
             "level_value",
             "level_value_Trend",
             "distance_value",
             "distance_value_Trend",
             "head_value",
             "volume_value",
             "volume_value_Trend",
             "flow_value",
             "flow_value_Trend",
             "totalizerNR_value",
             "totalizerR_value",
             "totalizerNR_value2",
             "totalizerR_value2",
             "custom_unit_value",
             "lvl_upper_sensor_limit",
             "lvl_lower_sensor_limit",
             "lvl_minimum_span",
             "vol_upper_sensor_limit",
             "vol_lower_sensor_limit",
             "vol_minimum_span",
             "flow_upper_sensor_limit",
             "flow_lower_sensor_limit",
             "flow_minimum_span",
             "damping",
             "current",
             "sysfault",
             "percent_range",
             "transfer_function",
             "lvl_set4mA",
             "lvl_set20mA",
             "vol_set4mA",
             "vol_set20mA",
             "flow_set4mA",
             "flow_set20mA",
             "sensor_serial_number",
             "Range",
             "RangeCopy",
             "vessel_type",
             "radius",
             "ellipse_height",
             "conical_height",
             "width",
             "length",
             "ellipse_end",
             "flow_element",
             "crest_length",
             "factor_K",
             "factor_L",
             "factor_C",
             "factor_n",
             "level_offset",
             "TrimLevel",
             "measure_type",
             "UserPassword",
             "EnteredPassword",
             "Peak_Threshold",
             "run_average",
             "TVG",
             "factory_param_1",
             "factory_param_2",
             "NSPValue",
             "Trim4mA",
             "Trim20mA",
             "local_tag",
             "CorvaneSSN",
             "Initials",
             "FirmwareVersion",
             "blocking_dist",
             "ref_dist",
             "max_flow",
             "max_head",
             "low_flow_cutoff",
             "custom_unit_text",
             "custom_unit_text_fake",
             "custom_unit_mult",
             "Algorithm",
             "speed_of_sound",
             "echo_list_mode",
             "echo_list_mode_helper",
             "echo_missing",
             "echo_strength",
             "num_echos",
             "echo_rejection_status",
             "echo_profile_maturity",
             "echo_list_length",
             "temp_comp_mode",
             "temp_offset",
             "transducer_temp",
             "max_temp",
             "min_temp",
             "temperature_units",
             "reset_type",
             "SZFault",
             "SZHeight",
             "echo_loss_fault",
             "echo_loss_delay",
             "Status_event",
             "Status_event_local",
             "RunTime",
             "Time_Occurred",
             "Duration",
             "Runtime_units",
             "Occurred_units",
             "Duration_units",
             "totalizerR_mode",
             "totalizer_units",
             "totalizerNR_mult",
             "totalizerR_mult",
             "totalizerNR_places",
             "totalizerR_places",
             "totalizerNR_time",
             "totalizerR_time",
             "vol_strap_tbl_length",
             "flow_strap_tbl_length",
             "vol_tbl_type",
             "flow_tbl_type",
         }),
         kRun<"LvlVolPt", 1, 21, 2>, kRun<"VolPt", 1, 21, 2>, kRun<"HeadFlowPt", 1, 21, 2>,
         kRun<"FlowPt", 1, 21, 2>, names({"ftr_saved_location", "new_saved_location"}),
         kRun<"echo", 1, 9, 1, "_level">, kRun<"echo", 1, 9, 1, "_strength">,
         names({"dummy_1_byte", "dummy_4_byte"}), kHistoryRows,
         names({
             "CRV_History_MaxNumberOfEvents",
             "CRV_History_Status_viewer",
             "EventsFound",
             "Lastread",
             "Lastreadunit",
             "transmitter_revision_checked",
             "local_transmitter_revision",
             "online_flag",
             "device_id_lcl",
             "header_meas_value",
             "header_unit",
             "header_read_index",
             "DTM_Header_LED",
             "DTM_LED_Handling",
         }));

static_assert(kVariableNames.size() == 445);

// ---- rules that follow other variables ----------------------------------------------------------

bool holds(const Context& c, std::string_view name, std::int32_t code) {
  return equalsCode(readValue(c, name), code);
}

// Lengths: inches and centimetres one decimal, feet two, metres and the rest three.
std::string_view levelFormat(const Context& c) {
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
// Flows: per second one decimal, per minute two, the rest three.
std::string_view flowFormat(const Context& c) {
  const bool cubicFeet = holds(c, "flow_units", 26);
  const bool litres = holds(c, "flow_units", 24);
  if (cubicFeet || litres) return ".1f";
  bool perMinute = false;
  for (std::int32_t unit : {15, 16, 17}) perMinute |= holds(c, "flow_units", unit);
  return perMinute ? ".2f" : ".3f";
}
// The totalizers show as many decimals as their places variable holds, 1 to 6: one read.
template <Literal Places>
std::string_view placesFormat(const Context& c) {
  constexpr std::string_view kFormats[] = {".1f", ".2f", ".3f", ".4f", ".5f", ".6f"};
  const plat::Variant places = readValue(c, Places.view());
  for (std::int32_t n = 1; n <= 6; ++n)
    if (equalsCode(places, n)) return kFormats[n - 1];
  return "0.0f";
}

// The header shows the measurement header_read_index names (0 level, 1 flow, 2 volume), with
// the format of the unit that measurement has; a unit it does not know keeps "%G".
struct UnitFormat {
  std::int32_t code;
  std::string_view format;
};
constexpr UnitFormat kLevelFormats[] = {{47, ".1f"}, {48, ".1f"}, {44, ".2f"}, {45, ".3f"}};
constexpr UnitFormat kFlowFormats[] = {{26, ".1f"},  {24, ".1f"}, {15, ".2f"},  {16, ".2f"},
                                       {17, ".2f"},  {19, ".3f"}, {138, ".3f"}, {23, ".3f"},
                                       {136, ".3f"}, {130, ".3f"}};
constexpr UnitFormat kVolumeFormats[] = {
    {112, ".1f"}, {40, ".1f"}, {41, ".1f"}, {113, ".0f"}, {241, ".0f"}};
std::string_view unitFormat(const Context& c, std::string_view unit,
                            std::span<const UnitFormat> formats) {
  const plat::Variant code = readValue(c, unit);
  for (const UnitFormat& f : formats)
    if (equalsCode(code, f.code)) return f.format;
  return "%G";
}
std::string_view headerFormat(const Context& c) {
  const plat::Variant index = readValue(c, "header_read_index");
  if (equalsCode(index, 0)) return unitFormat(c, "level_units", kLevelFormats);
  if (equalsCode(index, 1)) return unitFormat(c, "flow_units", kFlowFormats);
  if (equalsCode(index, 2)) return unitFormat(c, "volume_units", kVolumeFormats);
  return ".1f";
}
ComPtr<_CVariable> headerLabel(const Context& c, _CVariable* v) {
  v->Label("");
  const plat::Variant index = readValue(c, "header_read_index");
  if (equalsCode(index, 0))
    v->Label("Level");
  else if (equalsCode(index, 1))
    v->Label("Flow");
  else if (equalsCode(index, 2))
    v->Label("Volume");
  return v;
}

// The trend copies of the level and distance: from the integer 0 to the range.
ComPtr<_CVariable> upToRange(const Context& c, _CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  t->MinValues(0, plat::Variant(static_cast<std::int16_t>(0)));
  t->MaxValues(0, readValue(c, "RangeCopy"));
  return v;
}
// The trend copies of the volume and flow: from the smaller to the larger set point, each
// bound chosen by reading both and stored from a read of its own.
template <Literal A, Literal B>
ComPtr<_CVariable> betweenSetPoints(const Context& c, _CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  auto aLess = [&] {
    const plat::Variant a = readValue(c, A.view());
    const plat::Variant b = readValue(c, B.view());
    return compare(a, b) == plat::VarCmp::Lt;
  };
  t->MinValues(0, readValue(c, aLess() ? A.view() : B.view()));
  t->MaxValues(0, readValue(c, aLess() ? B.view() : A.view()));
  return v;
}

// The dynamic variables' codes: the measurements the measure type offers, those it does not
// serve marked as a conflict; another measure type offers none.
constexpr std::string_view kFlowAndLevel[] = {"Level",
                                              "Flow",
                                              "Volume (Sys Conflict)",
                                              "Head",
                                              "Distance",
                                              "NR Totalizer Flow",
                                              "R Totalizer Flow",
                                              "Transducer Temp",
                                              "Custom Unit"};
constexpr std::string_view kVolumeAndLevel[] = {"Level",
                                                "Flow (Sys Conflict)",
                                                "Volume",
                                                "Head (Sys Conflict)",
                                                "Distance",
                                                "NR Totalizer Flow (Sys Conflict)",
                                                "R Totalizer Flow (Sys Conflict)",
                                                "Transducer Temp",
                                                "Custom Unit"};
constexpr std::string_view kLevelOnly[] = {"Level",
                                           "Flow (Sys Conflict)",
                                           "Volume (Sys Conflict)",
                                           "Head (Sys Conflict)",
                                           "Distance",
                                           "NR Totalizer Flow (Sys Conflict)",
                                           "R Totalizer Flow (Sys Conflict)",
                                           "Transducer Temp",
                                           "Custom Unit"};
// The enumerators 0 to Highest of a column: each its value, the column's text and an empty help.
template <std::int32_t Highest>
constexpr std::array<EnumRow, Highest + 1> offeredRows(const std::string_view* column) {
  std::array<EnumRow, Highest + 1> rows{};
  for (std::int32_t value = 0; value <= Highest; ++value)
    rows[static_cast<std::size_t>(value)] = {value, column[value], ""};
  return rows;
}
template <std::int32_t Highest>
constexpr std::array<EnumRow, Highest + 1> kOfferedWithFlow = offeredRows<Highest>(kFlowAndLevel);
template <std::int32_t Highest>
constexpr std::array<EnumRow, Highest + 1> kOfferedWithVolume =
    offeredRows<Highest>(kVolumeAndLevel);
template <std::int32_t Highest>
constexpr std::array<EnumRow, Highest + 1> kOfferedLevelOnly = offeredRows<Highest>(kLevelOnly);

template <std::int32_t Highest>
ComPtr<_CVariable> measurementsOffered(const Context& c, _CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  t->MaxEnumIndex(Highest);
  const plat::Variant type = readValue(c, "measure_type");
  const std::array<EnumRow, Highest + 1>* rows = equalsCode(type, 1) ? &kOfferedWithFlow<Highest>
                                                 : equalsCode(type, 2)
                                                     ? &kOfferedWithVolume<Highest>
                                                 : equalsCode(type, 0) ? &kOfferedLevelOnly<Highest>
                                                                       : nullptr;
  if (!rows) return v;
  setEnumerators(t.get(), rows, *rows);
  return v;
}

// ---- process values, units and totalizers --------------------------------------------------

constexpr auto C = ddvCCorrection, D = ddvCDynamic, Dev = ddvCDevice;
constexpr auto RW = Handling::ReadWrite, Keep = Handling::Untouched;

constexpr VarRecord measured(enumDDVariableClassType cls, std::string_view label,
                             std::string_view help, FormatRule format,
                             Procedure<_CVariable> range = nullptr) {
  return {.kind = ddvTFloat,
          .classes = cls,
          .displayRule = format,
          .label = label,
          .help = help,
          .rule = range,
          .alsoClass = D};
}
constexpr std::string_view kLevelHelp = "Liquid level in vessel or flow element.";
constexpr std::string_view kDistanceHelp =
    "Distance from the face of the transducer to the surface of the liquid.";
constexpr std::string_view kVolumeHelp = "Volume of liquid in vessel.";
constexpr std::string_view kFlowHelp = "Flow rate of liquid.";
constexpr VarRecord kLevelValue = measured(C, "Level", kLevelHelp, &levelFormat);
constexpr VarRecord kLevelTrend = measured(C, "Level", kLevelHelp, &levelFormat, &upToRange);
constexpr VarRecord kDistanceValue = measured(C, "Distance", kDistanceHelp, &levelFormat);
constexpr VarRecord kDistanceTrend =
    measured(C, "Distance", kDistanceHelp, &levelFormat, &upToRange);
constexpr VarRecord kHeadValue =
    measured(C, "Head", "Liquid level above the reference point in the flume/weir.", &levelFormat);
constexpr VarRecord kVolumeValue = measured(C, "Volume", kVolumeHelp, &volumeFormat);
constexpr VarRecord kVolumeTrend = measured(C, "Volume", kVolumeHelp, &volumeFormat,
                                            &betweenSetPoints<"vol_set4mA", "vol_set20mA">);
constexpr VarRecord kFlowValue = measured(C, "Flow", kFlowHelp, &flowFormat);
constexpr VarRecord kFlowTrend =
    measured(C, "Flow", kFlowHelp, &flowFormat, &betweenSetPoints<"flow_set4mA", "flow_set20mA">);
constexpr VarRecord kCustomUnitValue{.kind = ddvTFloat,
                                     .classes = C,
                                     .displayFormat = ".2f",
                                     .label = "Custom Unit",
                                     .help = "Process measurement in customer designated units.",
                                     .alsoClass = D};
constexpr VarRecord temperature(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Dev,
          .displayFormat = ".0f",
          .label = label,
          .help = help,
          .alsoClass = ddvCDiagnostic,
          .thirdClass = D};
}
constexpr VarRecord kTransducerTemp =
    temperature("Temperature", "Present temperature measured at the transducer.");
constexpr VarRecord kMinTemp =
    temperature("Min Temperature", "Minimum temperature ever measured for the transducer.");
constexpr VarRecord kMaxTemp =
    temperature("Max Temperature", "Maximum temperature ever measured for the transducer.");

constexpr VarRecord kPercentRange{
    .kind = ddvTFloat,
    .classes = ddvCAnalogOutput,
    .displayFormat = "5.1f",
    .label = "% Output",
    .help =
        "Percent of Range- Variable that tracks the Digital Value representation with "
        "respect to the range defined by the Lower Range Value and Upper Range Value, for "
        "normal operating modes. The units of this variable are always in "
        "percent.|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement "
        "normaux, suit la représentation numérique sur l'étendue de mesure définie par les "
        "valeurs haute et basse de l'échelle. Cette variable est toujours exprimée en "
        "pourcentage.|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug "
        "zur Meßspanne, die durch Meßanfang und Meßende bestimmt ist. Für normale "
        "Betriebsbedinungen. Die Einheit ist immer Prozent.|kt|%rennzi - no-maru "
        "opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. "
        "tanniha tuneni pa-senntodesu.",
    .constantUnit = "% ",
    .alsoClass = D};

// Unit codes.
constexpr std::string_view kInchesHelp = "Inches|fr|Pouces|de|Inch|kt|innti";
constexpr std::string_view kFeetHelp = "Feet|fr|Pieds|de|Fuß|kt|fwi-to";
constexpr std::string_view kCentimetresHelp =
    "Centimeters|fr|Centimètres|de|Zentimeter|kt|senntime-ta-";
constexpr std::string_view kMetresHelp = "Meters|fr|Mètres|de|Meter|kt|me-ta-";
constexpr std::string_view kInches = "in|fr|p|de|Zoll|kt|.b.in.e.";
constexpr std::string_view kFeet = "ft|de|ft|kt|.b.ft.e.";
constexpr std::string_view kCentimetres = "cm|kt|.b.cm.e.";
constexpr std::string_view kMetres = "m|de|m|kt|.b.m.e.";
constexpr EnumRow kLevelUnits[] = {{47, kInches, kInchesHelp},
                                   {44, kFeet, kFeetHelp},
                                   {48, kCentimetres, kCentimetresHelp},
                                   {45, kMetres, kMetresHelp}};
constexpr EnumRow kCustomUnitTexts[] = {{47, "in", kInchesHelp},
                                        {44, "ft", kFeetHelp},
                                        {48, "cm", kCentimetresHelp},
                                        {45, "m", kMetresHelp}};
constexpr std::string_view kLitresPerSecond = "L/s|fr|L/s|de|l/s|kt|.b.L/s.e.";
constexpr EnumRow kFlowUnits[] = {
    {26, "cfs",
     "Cubic Feet Per Second|fr|Pieds cubes par seconde|de|Kubikfuß pro Sekunde|kt|kyu-biltuku "
     "fwi-to pa- sekonndo"},
    {15, "cfm",
     "Cubic Feet Per Minute|fr|Pieds cubes par minute|de|Kubikfuß pro Minute|kt|kyu-biltuku "
     "fwi-to pa- miniltutu"},
    {130, "cfh",
     "Cubic Feet Per Hour|fr|Pieds cubes par heure|de|Kubikfuß pro Stunde|kt|kyu-biltuku fwi-to "
     "pa- awa-"},
    {16, "GPM",
     "Gallons Per Minute|fr|Gallons par minute|de|Gallonen pr.Minute|kt|garonn pa- miniltutu"},
    {136, "GPH", "Gallons Per Hour|fr|Gallons par heure|de|Gallon.p.Stunde|kt|garonn pa- awa-"},
    {23, "MGD",
     "Million Gallons Per Day|fr|Millions de gallons par jour|de|Millionen Gall.pro Tag|kt|mirionn "
     "garonn pa- dei"},
    {24, kLitresPerSecond,
     "Liters Per Second|fr|Litres par seconde|de|Liter pro Sekunde|kt|riltuta- pa- sekonndo"},
    {17, "L/m",
     "Liters Per Minute|fr|Litres par minute|de|Liter pro Minute|kt|riltuta- pa- miniltutu"},
    {138, "L/h", "Liters Per Hour|fr|Litres par heure|de|Liter pr.Stunde|kt|riltuta- pa- awa-"},
    {19, "m3h",
     "Cubic Meter Per Hour|fr|Mètres cubes par heure|de|Kubikmeter pro Stunde|kt|kyu-biltuku "
     "me-ta- pa- awa-"}};
constexpr std::string_view kGallons = "gal|de|Gal|kt|.b.gal.e.";
constexpr std::string_view kLitres = "L|fr|L|de|l|kt|.b.L.e.";
constexpr EnumRow kTotalizerUnits[] = {{112, "ft3", ""}, {40, kGallons, ""},
                                       {240, "MG", ""},  {41, kLitres, ""},
                                       {242, "ML", ""},  {43, "Cum|fr|m3|de|m3|kt|.b.m3.e.", ""}};
constexpr EnumRow kTemperatureUnits[] = {
    {32, "degC|fr|°C|de|°C|kt|.b.degC.e.",
     "Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
    {33, "degF|fr|°F|de|°F|kt|.b.degF.e.",
     "Degrees Fahrenheit|fr|Degrés Fahrenheit|de|Grad Fahrenheit|kt|.b.Deg .e.fwa-rennhaito"}};
constexpr EnumRow kHeaderUnits[] = {
    {47, kInches, ""},  {44, kFeet, ""}, {48, kCentimetres, ""},     {45, kMetres, ""},
    {26, "cfs", ""},    {15, "cfm", ""}, {130, "cfh", ""},           {16, "GPM", ""},
    {136, "GPH", ""},   {23, "MGD", ""}, {24, kLitresPerSecond, ""}, {17, "L/m", ""},
    {138, "L/h", ""},   {19, "m3h", ""}, {112, "ft3", ""},           {113, "in3", ""},
    {40, kGallons, ""}, {241, "mL", ""}, {41, kLitres, ""}};
constexpr VarRecord unitCode(std::span<const EnumRow> rows, enumDDVariableClassType cls,
                             Handling handling, std::string_view label,
                             std::optional<std::string_view> help) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = cls,
          .handling = handling,
          .label = label,
          .help = help,
          .enumerators = rows};
}
constexpr VarRecord kLevelUnitsRecord = unitCode(kLevelUnits, ddvCInput, RW, "Level Units",
                                                 "Select units of measurement for level output.");
constexpr VarRecord kFlowUnitsRecord = unitCode(kFlowUnits, ddvCInput, RW, "Flow Units",
                                                "Select units of measurement for flow output.");
constexpr VarRecord kTotalizerUnitsRecord =
    unitCode(kTotalizerUnits, Dev, RW, "Totalizer Units",
             "Selects accumulated flow units for both totalizers.");
constexpr VarRecord kTemperatureUnitsRecord =
    unitCode(kTemperatureUnits, Dev, Handling::ReadOnly, "Temperature Units", std::nullopt);
constexpr VarRecord kHeaderUnitRecord =
    unitCode(kHeaderUnits, Dev, Handling::ReadOnly, "", std::nullopt);
constexpr std::string_view kCustomUnitTextHelp =
    "Text describing the units for the custom unit output.";
constexpr VarRecord kCustomUnitTextFake =
    unitCode(kCustomUnitTexts, ddvCInput, RW, "Custom Unit Text", kCustomUnitTextHelp);
constexpr VarRecord kCustomUnitText{.kind = ddvTASCII,
                                    .size = 3,
                                    .classes = Dev,
                                    .handling = RW,
                                    .label = "Custom Unit Text",
                                    .help = kCustomUnitTextHelp};
constexpr VarRecord kCustomUnitMult{
    .kind = ddvTFloat,
    .classes = Dev,
    .handling = RW,
    .displayFormat = ".6f",
    .label = "Custom Unit Multiplier",
    .help = "Multiplier used to calculate the custom unit output from the level measurement."};
constexpr EnumRow kRunAverages[] = {{0, "1", ""},  {1, "2", ""},  {2, "4", ""}, {3, "8", ""},
                                    {4, "16", ""}, {5, "32", ""}, {6, "64", ""}};
constexpr VarRecord kRunAverage = unitCode(kRunAverages, Dev, RW, "# Run Average",
                                           "Selects the depth of the run average filter.");

// Totalizers.
constexpr VarRecord kTotalizerR = measured(
    C, "R Totalizer Flow", "Total flow measured by this unit since the totalizer was last reset.",
    &placesFormat<"totalizerR_places">);
constexpr VarRecord kTotalizerNR =
    measured(C, "NR Totalizer Flow",
             "Non-resettable value representing the total flow measured by the unit.",
             &placesFormat<"totalizerNR_places">);
constexpr VarRecord places(std::string_view label, std::string_view help) {
  return {.kind = ddvTUnsigned,
          .size = 1,
          .classes = Dev,
          .label = label,
          .help = help,
          .alsoClass = D};
}
constexpr VarRecord kTotalizerRPlaces =
    places("R Totalizer decimal places", "Resettable Totalizer decimal places.");
constexpr VarRecord kTotalizerNRPlaces =
    places("NR Totalizer decimal places", "Non-resettable Totalizer decimal places.");
constexpr std::string_view kHours = "h|de|h|kt|.b.h.e.";
constexpr VarRecord totalizerTime(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Dev,
          .displayFormat = ".2f",
          .label = label,
          .help = help,
          .constantUnit = kHours,
          .alsoClass = D};
}
constexpr VarRecord kTotalizerRTime =
    totalizerTime("R Totalizer Time",
                  "Total time, since the totalizer was reset, over which the total flow occurred.");
constexpr VarRecord kTotalizerNRTime = totalizerTime(
    "NR Totalizer Time",
    "Total time over which the total flow occurred.  Note that rollover to zero time will occur "
    "when the total time exceeds 31.7 years.  A Factory Reset will also zero the time.");

// The dynamic variables' codes: handling left as it is.
constexpr VarRecord dynamicCode(std::string_view label, std::string_view help,
                                Procedure<_CVariable> offered,
                                std::span<const std::string_view> postEdit) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = ddvCHart,
          .handling = Keep,
          .label = label,
          .help = help,
          .rule = offered,
          .postEditActions = postEdit};
}
constexpr std::string_view kPostEditDummy[] = {"post_edit_dummy"};
constexpr VarRecord kPrimaryCode = dynamicCode(
    "PV is",
    "Primary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Primary Variable dynamic "
    "variable.|fr|Index primaire de groupe de variables dynamiques- Index indiquant à quelle "
    "variable dynamique d'instrument correspond la variable dynamique primaire.|de|Erster Index "
    "in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische "
    "Variable eines Feldgerätes eingetragen wurde als erste dynamische Variable.",
    &measurementsOffered<2>, {});
constexpr VarRecord kSecondaryCode = dynamicCode(
    "SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha",
    "Secondary Index into Dynamic Variables Array- An index location, that indicates which "
    "Field Device dynamic variable has been mapped into the Secondary Variable dynamic "
    "variable.|fr|Index secondaire de groupe de variables dynamiques- Index indiquant à quelle "
    "variable dynamique d'instrument correspond la variable dynamique secondaire.|de|Zweiter "
    "Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
    "dynamische Variable eines Feldgerätes eingetragen wurde als zweite dynamische Variable.",
    &measurementsOffered<8>, kPostEditDummy);
constexpr VarRecord kTertiaryCode = dynamicCode(
    "TV is|fr|Var 3 est|de|TV ist|kt|.b.TV.e.ha",
    "Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Tertiary Variable dynamic "
    "variable.|fr|Index tertiaire de groupe de variables dynamiques- Index indiquant à quelle "
    "variable dynamique d'instrument correspond la variable dynamique tertiaire.|de|Dritter "
    "Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
    "dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable.",
    &measurementsOffered<8>, kPostEditDummy);
constexpr VarRecord kFourthCode = dynamicCode(
    "4V is|fr|Var 4 est|de|4V ist|kt|4.b.V.e.ha",
    "Fourth Index into Dynamic Variables Array- An index location, that indicates which Field "
    "Device dynamic variable has been mapped into the Fourth Variable dynamic "
    "variable.|fr|Index quatrième de groupe de variables dynamiques- Index indiquant à quelle "
    "variable dynamique d'instrument correspond la variable dynamique quatrième.|de|Vierter "
    "Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
    "dynamische Variable eines Feldgerätes eingetragen wurde als vierte dynamische Variable.",
    &measurementsOffered<8>, kPostEditDummy);

// The header's value: after a read the index is set anew, then the LED follows (the list holds
// its methods in that order, each added in front).
constexpr std::string_view kHeaderActions[] = {"Trigger_Header_LED", "set_header_read_index"};
constexpr VarRecord kHeaderMeasValue{.kind = ddvTFloat,
                                     .classes = Dev,
                                     .displayRule = &headerFormat,
                                     .rule = &headerLabel,
                                     .postReadActions = kHeaderActions,
                                     .alsoClass = D};

constexpr auto kProcessAttrs = std::to_array<Binding<_CVariable>>({
    var("primary_variable_code", kPrimaryCode),
    var("secondary_variable_code", kSecondaryCode),
    var("tertiary_variable_code", kTertiaryCode),
    var("fourth_variable_code", kFourthCode),
    var("level_units", kLevelUnitsRecord),
    var("flow_units", kFlowUnitsRecord),
    var("level_value", kLevelValue),
    var("level_value_Trend", kLevelTrend),
    var("distance_value", kDistanceValue),
    var("distance_value_Trend", kDistanceTrend),
    var("head_value", kHeadValue),
    var("volume_value", kVolumeValue),
    var("volume_value_Trend", kVolumeTrend),
    var("flow_value", kFlowValue),
    var("flow_value_Trend", kFlowTrend),
    var("totalizerNR_value", kTotalizerNR),
    var("totalizerR_value", kTotalizerR),
    var("totalizerNR_value2", kTotalizerNR),
    var("totalizerR_value2", kTotalizerR),
    var("custom_unit_value", kCustomUnitValue),
    var("percent_range", kPercentRange),
    var("run_average", kRunAverage),
    var("custom_unit_text", kCustomUnitText),
    var("custom_unit_text_fake", kCustomUnitTextFake),
    var("custom_unit_mult", kCustomUnitMult),
    var("transducer_temp", kTransducerTemp),
    var("max_temp", kMaxTemp),
    var("min_temp", kMinTemp),
    var("temperature_units", kTemperatureUnitsRecord),
    var("totalizer_units", kTotalizerUnitsRecord),
    var("totalizerNR_places", kTotalizerNRPlaces),
    var("totalizerR_places", kTotalizerRPlaces),
    var("totalizerNR_time", kTotalizerNRTime),
    var("totalizerR_time", kTotalizerRTime),
    var("header_meas_value", kHeaderMeasValue),
    var("header_unit", kHeaderUnitRecord),
});
static_assert(kProcessAttrs.size() == 36);

// ---- configuration ------------------------------------------------------------------------------

constexpr VarRecord kRangeCopy{.kind = ddvTFloat, .classes = Dev, .label = "RangeCopy"};
constexpr VarRecord flowFactor(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Dev,
          .handling = RW,
          .displayFormat = ".6f",
          .label = label,
          .help = help};
}
constexpr VarRecord kFactorK =
    flowFactor("K", "Factor K of the generic equation: Flow = K*(L-C*H)H^n where H = head.");
constexpr VarRecord kFactorL =
    flowFactor("L", "Factor L of the generic equation: Flow = K*(L-C*H)H^n where H = head.");
constexpr VarRecord kFactorN =
    flowFactor("n", "Factor n of the generic equation: Flow = K*(L-C*H)H^n where H = head.");
constexpr VarRecord kSpeedOfSound{
    .kind = ddvTFloat,
    .classes = Dev,
    .handling = RW,
    .displayFormat = ".3f",
    .label = "Speed of Sound",
    .help = "Speed of sound at 0 degrees C used to calculate the level distance.",
    .constantUnit = "m/s"};
constexpr VarRecord kTempOffset{
    .kind = ddvTFloat,
    .classes = Dev,
    .handling = RW,
    .displayFormat = ".1f",
    .label = "Temperature Offset",
    .help =
        "The difference between the transducer temperature and 20 degrees C when used for "
        "Fixed temperature compensation mode.  It can also be used for offsetting the sensed "
        "temperature."};
constexpr VarRecord trim(std::string_view label) {
  return {.kind = ddvTUnsigned,
          .size = 2,
          .classes = Dev,
          .displayFormat = "5u",
          .label = label,
          .help = "Displayed for diagnostic purposes only.",
          .alsoClass = ddvCDiagnostic,
          .thirdClass = D};
}
constexpr VarRecord kTrim4mA = trim("4 mA Trim Value");
constexpr VarRecord kTrim20mA = trim("20 mA Trim Value");
constexpr EnumRow kTempCompModes[] = {{0, "On", ""}, {1, "Fixed", ""}};
constexpr VarRecord kTempCompMode = unitCode(
    kTempCompModes, Dev, RW, "Temperature Compensation Mode",
    "Selects whether the temperature compensation is automatic (On) or manual (Fixed).  Note "
    "that Fixed is based on a fixed temperature of 20 degrees C, and will not track changes in "
    "transducer temperatures.");
constexpr VarRecord kDamping{
    .kind = ddvTFloat,
    .classes = C,
    .handling = RW,
    .displayFormat = "4.0f",
    .editFormat = "4.0f",
    .label = "Damping",
    .help =
        "Damping Value- Damping time constant applied to both the Digital Value "
        "representation and Analog Value of the respective Analog Output. The units of this "
        "variable are always in seconds.|fr|Amortissement- Constante de temps "
        "d'amortissement appliquée à la représentation numérique et à la valeur analogique "
        "de la sortie analogique correspondante. Cette variable est toujours exprimée en "
        "secondes.|de|Dämpfungswert- Dämpfungszeit, die auf den digitalen Ausgangswert als "
        "auch auf den entsprechenden analogen Ausgang wirkt. Die Angabe erfolgt immer in "
        "Sekunden.|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito "
        "anarogusyuturyokunikannkeisuru anarogubaryu-no ryouhouni sayousimasu. tannihatuneni "
        "byoude arawasimasu.",
    .constantUnit = "s|kt|.b.s.e."};
constexpr std::string_view kLowerRangeHelp =
    "Lower Range Value- Defines the operational endpoint from which the Analog Value, and the "
    "0% point of the Percent Range are derived. In addition, the Lower Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived.|fr|Valeur basse échelle- "
    "Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de l'échelle et les "
    "alarmes correspondantes sont définis.|de|Meßanfang- bestimmt den Anfangspunkt für das "
    "analoge Ausgangssignal und den 0% Punkt des entsprechenden Prozentbereiches. Zusätzlich "
    "bestimmt der Meßanfang einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als "
    "auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.LRV (.e.roua- rennzi "
    "baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto "
    "rennzino 0%ni soutousimasu.";
constexpr std::string_view kUpperRangeHelp =
    "Upper Range Value- Defines the operational endpoint from which the Analog Value, and the "
    "100% point of the Percent Range are derived. In addition, the Upper Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived.|fr|Valeur haute échelle- "
    "Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de l'échelle et "
    "les alarmes correspondantes sont définis.|de|Meßende- bestimmt den Endpunkt für das "
    "analoge Ausgangssignal und den 100% Punkt des entsprechenden Prozentbereiches. Zusätzlich "
    "bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als "
    "auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.URV (.e.altupa- rennzi "
    "baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto "
    "rennzino 100%ni soutousimasu.";
constexpr VarRecord volumeSetPoint(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = ddvCAnalogOutput,
          .handling = RW,
          .displayFormat = ".1f",
          .editFormat = ".1f",
          .label = label,
          .help = help};
}
constexpr VarRecord kVolSet4mA = volumeSetPoint("Vol 4 mA Set Point", kLowerRangeHelp);
constexpr VarRecord kVolSet20mA = volumeSetPoint("Vol 20 mA Set Point", kUpperRangeHelp);
constexpr EnumRow kMeasureTypes[] = {
    {0, "Level Only", ""}, {1, "Flow & Level", ""}, {2, "Volume & Level", ""}};
constexpr VarRecord kMeasureType =
    unitCode(kMeasureTypes, Dev, RW, "Measurement Type", "Selection of Measurement Type.");
constexpr EnumRow kVesselTypes[] = {{0, "Custom Table", "Custom Table"},
                                    {1, "Vertical/Conical", "Vertical Conical"},
                                    {2, "Vertical/Sphere", "Vertical with Spherical Ends"},
                                    {3, "Vertical/Ellipse", "Vertical with Elliptical Ends"},
                                    {4, "Vertical/Flat", "Vertical with Flat Ends"},
                                    {5, "Spherical", "Spherical"},
                                    {6, "Horizontal/Sphere", "Horizontal with Spherical Ends"},
                                    {7, "Horizontal/Ellipse", "Horizontal with Elliptical Ends"},
                                    {8, "Horizontal/Flat", "Horizontal with Flat Ends"},
                                    {9, "Rectangular", "Rectangular"}};
constexpr VarRecord kVesselType =
    unitCode(kVesselTypes, Dev, RW, "Vessel Type", "Shape of the vessel.");
constexpr VarRecord kLength{
    .kind = ddvTFloat,
    .classes = Dev,
    .handling = RW,
    .displayRule = &levelFormat,
    .label = "Vessel Length",
    .help =
        "Horizontal length of the rectangular vessel or of the cylindrical portion of a "
        "vessel with elliptical or spherical ends."};
// A level distance: both formats by the level unit, each evaluation with reads of its own.
constexpr VarRecord distance(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Dev,
          .handling = RW,
          .displayRule = &levelFormat,
          .editRule = &levelFormat,
          .label = label,
          .help = help};
}
constexpr VarRecord kLevelOffset =
    distance("Level Offset",
             "Adjusts desired level reading when liquid surface is at the bottom of the range.");
constexpr VarRecord kRange = distance(
    "Range",
    "The distance from the face of the transducer to the bottom of the vessel or flow element.");
constexpr VarRecord kLowFlowCutoff = distance(
    "Low Flow Cutoff",
    "The low flow cutoff will force a zero flow value when the head is  below this point.");
constexpr VarRecord kRefDist =
    distance("Reference Distance",
             "The reference distance is the distance from the face of the transducer to the "
             "point of zero flow in the flow element.");
constexpr VarRecord kMaxHead =
    distance("Maximum Head",
             "Maximum head is the highest level allowed for the selected flow element. This value "
             "depends on which flow element is selected, and where the Model Heron is mounted.");
constexpr VarRecord kSZHeight = distance(
    "Safe Zone Height",
    "Safe Zone Height - Enter a distance that defines a safe zone just below the Blocking "
    "Distance.  If Safe Zone Fault is enabled, the transmitter will report a fault if the level "
    "rises into this zone.");
constexpr VarRecord kBlockingDist =
    distance("Blocking Distance",
             "Distance below the transducer face within which level is not sensed.  Operation "
             "when the liquid level is within the blocking distance is undefined.");
constexpr VarRecord kMaxFlow{.kind = ddvTFloat,
                             .classes = Dev,
                             .displayRule = &flowFormat,
                             .editRule = &flowFormat,
                             .label = "Maximum Flow",
                             .help =
                                 "The maximum flow is the maximum value that will be "
                                 "displayed for flow. It is calculated from the Maximum Head.",
                             .alsoClass = D};

constexpr auto kConfigurationAttrs = std::to_array<Binding<_CVariable>>({
    var("damping", kDamping),
    var("vol_set4mA", kVolSet4mA),
    var("vol_set20mA", kVolSet20mA),
    var("Range", kRange),
    var("RangeCopy", kRangeCopy),
    var("vessel_type", kVesselType),
    var("length", kLength),
    var("factor_K", kFactorK),
    var("factor_L", kFactorL),
    var("factor_n", kFactorN),
    var("level_offset", kLevelOffset),
    var("measure_type", kMeasureType),
    var("Trim4mA", kTrim4mA),
    var("Trim20mA", kTrim20mA),
    var("blocking_dist", kBlockingDist),
    var("ref_dist", kRefDist),
    var("max_flow", kMaxFlow),
    var("max_head", kMaxHead),
    var("low_flow_cutoff", kLowFlowCutoff),
    var("speed_of_sound", kSpeedOfSound),
    var("temp_comp_mode", kTempCompMode),
    var("temp_offset", kTempOffset),
    var("SZHeight", kSZHeight),
});
static_assert(kConfigurationAttrs.size() == 23);

// ---- the echo list and its processing ----------------------------------------------------------

constexpr VarRecord count(std::string_view label, std::string_view help) {
  return {.kind = ddvTUnsigned, .size = 1, .classes = Dev, .label = label, .help = help};
}
constexpr VarRecord kEchoStrength1 = count("Echo 1 Strength", "Strength of Echo 1.");
constexpr VarRecord kEchoStrength2 = count("Echo 2 Strength", "Strength of Echo 2.");
constexpr VarRecord kEchoStrength3 = count("Echo 3 Strength", "Strength of Echo 3.");
constexpr VarRecord kEchoStrength4 = count("Echo 4 Strength", "Strength of Echo 4.");
constexpr VarRecord kEchoStrength5 = count("Echo 5 Strength", "Strength of Echo 5.");
constexpr VarRecord kEchoStrength6 = count("Echo 6 Strength", "Strength of Echo 6.");
constexpr VarRecord kEchoStrength7 = count("Echo 7 Strength", "Strength of Echo 7.");
constexpr VarRecord kEchoStrength8 = count("Echo 8 Strength", "Strength of Echo 8.");
constexpr VarRecord kEchoStrength9 = count("Echo 9 Strength", "Strength of Echo 9.");
constexpr VarRecord kEchoListLength =
    count("Echo List Length", "Number of echoes in echo profile list.");
constexpr EnumRow kEchoListModes[] = {{0, "Distance", ""}, {1, "Level", ""}};
constexpr VarRecord kEchoListMode =
    unitCode(kEchoListModes, Dev, RW, "Echo List Mode",
             "Selects whether the echo list is shown in terms of distance or level.");
constexpr std::string_view kWriteEchoListMode[] = {"write_echo_list_mode_to_device"};
constexpr VarRecord kEchoListModeHelper{.kind = ddvTUnsigned,
                                        .size = 1,
                                        .classes = ddvCLocal,
                                        .handling = RW,
                                        .label = "Echo List Mode Helper",
                                        .postEditActions = kWriteEchoListMode};
constexpr EnumRow kEchoRejectionStates[] = {
    {0, "None", ""}, {1, "Disabled", ""}, {2, "Enabled", ""}};
constexpr VarRecord kEchoRejectionStatus{.kind = ddvTEnumerator,
                                         .size = 1,
                                         .classes = Dev,
                                         .handling = RW,
                                         .label = "Echo Rejection Status",
                                         .help = "",
                                         .enumerators = kEchoRejectionStates,
                                         .alsoClass = D};
// Written only, by the method that builds a new rejection profile; no texts of its own.
constexpr VarRecord kNewSavedLocation{.kind = ddvTFloat,
                                      .classes = ddvCLocal,
                                      .handling = Handling::WriteOnly,
                                      .displayRule = &levelFormat,
                                      .editRule = &levelFormat};
constexpr VarRecord kNumEchos{.kind = ddvTUnsigned,
                              .size = 1,
                              .classes = Dev,
                              .label = "Number of Echoes",
                              .help = "Number of echoes detected.",
                              .alsoClass = D};
constexpr VarRecord kEchoStrength{.kind = ddvTUnsigned,
                                  .size = 1,
                                  .classes = Dev,
                                  .label = "Echo Strength",
                                  .help = "Relative strength of the echo used to calculate level.",
                                  .alsoClass = ddvCDiagnostic,
                                  .thirdClass = D};
constexpr VarRecord kEchoMissing{.kind = ddvTUnsigned,
                                 .size = 2,
                                 .classes = Dev,
                                 .label = "Echo Missing",
                                 .help = "Length of time echoes have been missing.",
                                 .constantUnit = "s",
                                 .alsoClass = ddvCDiagnostic,
                                 .thirdClass = D};
constexpr std::string_view kAdjustHelp =
    "Default setting is suitable for most installations.  Refer to I & O manual before "
    "adjusting.";
constexpr VarRecord kEchoLossDelay{
    .kind = ddvTInt,
    .size = 2,
    .classes = Dev,
    .handling = RW,
    .label = "Echo Loss Delay",
    .help =
        "The time in seconds for a loss of echo to persist before an Echo Loss Fault alarm "
        "is set.  Default setting is suitable for most installations.  Refer to I & O manual "
        "before adjusting.",
    .constantUnit = "s"};
constexpr EnumRow kEchoLossFaults[] = {{0, "22 mA", ""}, {1, "3.6 mA", ""}, {2, "Hold", ""}};
constexpr VarRecord kEchoLossFault{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCAnalogOutput,
    .handling = RW,
    .label = "Echo Loss Fault",
    .help =
        "Echo Loss Fault defines how the Analog Output will respond when the transmitter "
        "detects a loss of echo exceeding the delay time. Enable fault to ensure safe, "
        "reliable high-level readings in critical applications. If Latch 3.6 or Latch 22 is "
        "chosen, the unit will remain in alarm until it is manually cleared with the SZ Alarm "
        "Reset.",
    .enumerators = kEchoLossFaults,
    .alsoClass = ddvCDiagnostic};
constexpr EnumRow kAlgorithms[] = {{0, "Largest Amplitude", ""},
                                   {1, "First Target", ""},
                                   {2, "Amplitude/Distance", ""},
                                   {3, "Algorithm 4", ""}};
constexpr VarRecord kAlgorithm = unitCode(
    kAlgorithms, Dev, RW, "Target Algorithm",
    "The method used to select the echo pulse used for the level measurement. Largest selects "
    "the largest echo.  First selects the first echo above the detection threshold.  "
    "Height/Distance selects the echo with the largest height divided by distance ratio.");
constexpr VarRecord kPeakThreshold{.kind = ddvTUnsigned,
                                   .size = 1,
                                   .classes = Dev,
                                   .handling = RW,
                                   .label = "Peak Threshold",
                                   .help = kAdjustHelp};
constexpr EnumRow kTvgSettings[] = {{1, "1", ""}, {2, "2", ""}, {3, "3", ""}, {4, "4", ""}};
constexpr VarRecord kTvg = unitCode(kTvgSettings, Dev, RW, "TVG", kAdjustHelp);

constexpr auto kEchoAttrs = std::to_array<Binding<_CVariable>>({
    var("Peak_Threshold", kPeakThreshold),
    var("TVG", kTvg),
    var("Algorithm", kAlgorithm),
    var("echo_list_mode", kEchoListMode),
    var("echo_list_mode_helper", kEchoListModeHelper),
    var("echo_missing", kEchoMissing),
    var("echo_strength", kEchoStrength),
    var("num_echos", kNumEchos),
    var("echo_rejection_status", kEchoRejectionStatus),
    var("echo_list_length", kEchoListLength),
    var("echo_loss_fault", kEchoLossFault),
    var("echo_loss_delay", kEchoLossDelay),
    var("new_saved_location", kNewSavedLocation),
    var("echo1_strength", kEchoStrength1),
    var("echo2_strength", kEchoStrength2),
    var("echo3_strength", kEchoStrength3),
    var("echo4_strength", kEchoStrength4),
    var("echo5_strength", kEchoStrength5),
    var("echo6_strength", kEchoStrength6),
    var("echo7_strength", kEchoStrength7),
    var("echo8_strength", kEchoStrength8),
    var("echo9_strength", kEchoStrength9),
});
static_assert(kEchoAttrs.size() == 22);

// ---- the event history
// ---------------------------------------------------------------------------

constexpr EnumRow kEventStates[] = {
    {0, "OK", ""},
    {1, "System Warning", ""},
    {2, "Initializing", ""},
    {3, "Echo Rej Prof Invalid", ""},
    {4, "Echo Rej Prof Corrupt", ""},
    {5, "Lo Temperature", ""},
    {6, "Hi Temperature", ""},
    {7, "Noise", ""},
    {8, "Low VDC 20 mA", ""},
    {9, "Warning 1", ""},
    {10, "High Flow Alarm", ""},
    {11, "High Volume Alarm", ""},
    {12, "Blocking Distance", ""},
    {13, "Echo Lost", ""},
    {14, "Safe Zone Alarm", ""},
    {15, "Temperature Failure", ""},
    {16, "Loop Failure", ""},
    {17, "Hardware Failure", ""},
    {18, "Configuration Conflict", ""},
    {19, "Totalizer Params dflt", ""},
    {20, "Cust Tbl Params dflt", ""},
    {21, "HART Params dflt", ""},
    {22, "Fact Cfg Params dflt", ""},
    {23, "I/O Params dflt", ""},
    {24, "Adv Cfg Params dflt", ""},
    {25, "System Params dflt", ""},
    {26, "Unknown Status", ""},
};
static_assert(std::size(kEventStates) == 27);

constexpr std::string_view kEventHelp = "Describes a fault or warning event.";
constexpr std::string_view kCopyStatusEvent[] = {"copy_status_event_value"};
constexpr VarRecord kStatusEvent{.kind = ddvTEnumerator,
                                 .size = 2,
                                 .classes = Dev,
                                 .label = "Dev. Status",
                                 .help = kEventHelp,
                                 .enumerators = kEventStates,
                                 .postReadActions = kCopyStatusEvent,
                                 .alsoClass = ddvCDiagnostic};
constexpr VarRecord kStatusEventLocal{.kind = ddvTEnumerator,
                                      .size = 2,
                                      .label = "Status",
                                      .help = kEventHelp,
                                      .enumerators = kEventStates};
constexpr VarRecord kSlotStatus{.kind = ddvTEnumerator,
                                .size = 2,
                                .help = "Describes a fault,warning or informational event.",
                                .enumerators = kEventStates,
                                .rule = &historySlotLabel};

constexpr VarRecord kSlotDuration{.kind = ddvTFloat,
                                  .displayFormat = ".1f",
                                  .label = "Duration",
                                  .help = kDurationHelp,
                                  .rule = &slotUnit<"Duration_units">};

constexpr auto kHistoryAttrs =
    join(std::to_array<Binding<_CVariable>>(
             {var("Status_event", kStatusEvent), var("Status_event_local", kStatusEventLocal)}),
         bindEach(kRun<"Status_event", 1, 19>, kSlotStatus),
         bindEach(kRun<"Duration", 1, 19>, kSlotDuration));
static_assert(kHistoryAttrs.size() == 40);

// ---- the strapping tables
// ------------------------------------------------------------------------

// A point's texts by its two-digit number: "Pt NN <own>" and the help naming the point's other
// value ("Custom table <entry> entry corresponding to Pt NN <other>.").
template <Literal Own, Literal Entry, Literal Other>
ComPtr<_CVariable> pointTexts(const Context& c, _CVariable* v) {
  const std::string number(slotOf(c));
  v->Label("Pt " + number + " " + std::string(Own.view()));
  v->Help("Custom table " + std::string(Entry.view()) + " entry corresponding to Pt " + number +
          " " + std::string(Other.view()) + ".");
  return v;
}
constexpr VarRecord point(FormatRule format, Procedure<_CVariable> texts) {
  return {.kind = ddvTFloat,
          .classes = Dev,
          .handling = RW,
          .displayRule = format,
          .editRule = format,
          .rule = texts};
}
constexpr VarRecord kVolumePoint = point(&volumeFormat, &pointTexts<"Vol", "volume", "Lvl">);
constexpr VarRecord kLevelVolumePoint = point(&levelFormat, &pointTexts<"Lvl", "level", "Vol">);
constexpr VarRecord kHeadPoint = point(&levelFormat, &pointTexts<"Head", "level", "Flow">);
constexpr VarRecord kFlowPoint = point(&flowFormat, &pointTexts<"Flow", "flow", "Head">);
constexpr VarRecord tableLength(std::string_view help) {
  return {.kind = ddvTUnsigned, .size = 1, .classes = Dev, .label = "Table Length", .help = help};
}
constexpr VarRecord kVolStrapTblLength = tableLength(
    "Number of valid level-volume pairs in the custom table.  A level-volume pair is "
    "valid if both values are greater than all preceding level-volume pairs.");
constexpr VarRecord kFlowStrapTblLength = tableLength(
    "Number of valid level-volume pairs in the custom table.  A level-flow pair is "
    "valid if both values are greater than all preceding level-flow pairs.");

// The volume table and points 02 and 21 of the flow table; the flow table's other points are
// the Kestrel R2's.
constexpr auto kStrappingAttrs =
    join(std::to_array<Binding<_CVariable>>(
             {var("vol_strap_tbl_length", kVolStrapTblLength),
              var("flow_strap_tbl_length", kFlowStrapTblLength), var("HeadFlowPt02", kHeadPoint),
              var("HeadFlowPt21", kHeadPoint), var("FlowPt21", kFlowPoint)}),
         bindEach(kRun<"LvlVolPt", 1, 21, 2>, kLevelVolumePoint),
         bindEach(kRun<"VolPt", 1, 21, 2>, kVolumePoint));
static_assert(kStrappingAttrs.size() == 47);

// ---- device identity and status
// ------------------------------------------------------------------

// After a read the revision is checked, then the device marked online (each added in front).
constexpr std::string_view kDeviceTypeActions[] = {"set_online_flag", "TK_check_transmitter_rev"};
constexpr EnumRow kDeviceTypes[] = {{228, "Model Heron", ""}};
constexpr VarRecord kDeviceType{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = ddvCHart,
    .label = "Model|fr|Type d'instrument|de|Gerätetyp|kt|moderu",
    .help =
        "Model- References the type of Field Device, usually an advertised model number, that "
        "is unique to a single manufacturer.|fr|Modèle- Désigne le type d'instrument. C'est "
        "généralement une désignation de modèle propre à un fabricant.|de|Gerätetyp- Typ des "
        "Feldgerätes, üblicherweise eine bekannte Typenbezeichnung, die von einem Hersteller "
        "allein verwendet wird.|kt|moderu - fwi-rudodebaisuno taipuwo arawasi, "
        "me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno syoukaini siyousimasu.",
    .enumerators = kDeviceTypes,
    .postReadActions = kDeviceTypeActions};

constexpr VarRecord kFirmwareVersion{
    .kind = ddvTASCII,
    .size = 24,
    .classes = Dev,
    .label = "Firmware Version",
    .help =
        "Field Device Software Revision- This revision corresponds to the software or "
        "firmware, that is embedded in the Field Device.|fr|Indice logiciel- Indice de "
        "révision du logiciel ou du micrologiciel interne à l'instrument.|de|Software Revision "
        "Feldgerät- Revisionsstand der Software oder Firmware, die im Feldgerät vorhanden "
        "ist.|kt|fwi-rudodebaisu sohutowhea rebizyonn - koreha sohutowheamataha "
        "fwa-muwheano rebizyonnnokotode, fwi-rudodebaisuni kakikomareteimasu.",
    .alsoClass = ddvCService};
constexpr VarRecord factoryParameter(std::string_view text) {
  return {.kind = ddvTInt, .size = 2, .classes = Dev, .handling = RW, .label = text, .help = text};
}
constexpr VarRecord kFactoryParam1 = factoryParameter("Factory Parameter 1");
constexpr VarRecord kFactoryParam2 = factoryParameter("Factory Parameter 2");

constexpr EnumRow kSysFaults[] = {{0, "22 mA", ""}, {1, "3.6 mA", ""}, {239, "Hold", ""}};
constexpr VarRecord kSysFault{.kind = ddvTEnumerator,
                              .size = 1,
                              .classes = ddvCAnalogOutput,
                              .handling = RW,
                              .label = "System Fault",
                              .help =
                                  "System Fault defines how the Analog Output will respond "
                                  "when the transmitter detects a system fault.",
                              .enumerators = kSysFaults,
                              .alsoClass = ddvCDiagnostic};

constexpr enumDDStatusOtherType kSoftwareSelf[] = {ddsoTSoftware, ddsoTSelfCorrecting};
constexpr enumDDStatusOtherType kHardwareSelf[] = {ddsoTHardware, ddsoTSelfCorrecting};
constexpr enumDDStatusOtherType kHardwareUncorrectable[] = {ddsoTHardware, ddsoTUncorrectable};
constexpr enumDDStatusOtherType kHardwareCorrectable[] = {ddsoTHardware, ddsoTCorrectable};
constexpr enumDDStatusOtherType kProcessCorrectable[] = {ddsoTProcess, ddsoTCorrectable};
constexpr enumDDStatusOtherType kSoftwareUncorrectable[] = {ddsoTSoftware, ddsoTUncorrectable};
constexpr enumDDStatusOtherType kMiscSelf[] = {ddsoTMisc, ddsoTSelfCorrecting};
constexpr enumDDStatusOtherType kSoftwareCorrectable[] = {ddsoTSoftware, ddsoTCorrectable};
constexpr BitStatus kSoftwareSelfStatus{{}, kSoftwareSelf};
constexpr BitStatus kHardwareSelfStatus{{}, kHardwareSelf};
constexpr BitStatus kHardwareUncorrectableStatus{{}, kHardwareUncorrectable};
constexpr BitStatus kHardwareCorrectableStatus{{}, kHardwareCorrectable};
constexpr BitStatus kProcessCorrectableStatus{{}, kProcessCorrectable};
constexpr BitStatus kSoftwareUncorrectableStatus{{}, kSoftwareUncorrectable};
constexpr BitStatus kMiscSelfStatus{{}, kMiscSelf};
constexpr BitStatus kSoftwareCorrectableStatus{{}, kSoftwareCorrectable};
constexpr std::string_view kHighLevelHelp =
    "The measured level exceeds the highest level in the custom table by more than 5%, or the "
    "applicable range of the equations / data sets involved.";
// Bit 4 carries bit 8's help, and bit 256's help lacks a blank, as the DD has them.
constexpr EnumRow kFaultBits[] = {
    {32768, "System Params dflt",
     "Non-volatile memory failure - System Config parameters defaulted; consult Factory if "
     "problem persists.",
     &kSoftwareSelfStatus},
    {16384, "Adv Cfg Params dflt",
     "Non-volatile memory failure - Advanced Config parameters defaulted; consult Factory if "
     "problem persists.",
     &kHardwareSelfStatus},
    {8192, "I/O Params dflt",
     "Non-volatile memory failure - I/O Config parameters defaulted; consult Factory if problem "
     "persists.",
     &kHardwareSelfStatus},
    {4096, "Fact Cfg Params dflt",
     "Non-volatile memory failure - Factory Config parameters defaulted; consult Factory if "
     "problem persists.",
     &kHardwareSelfStatus},
    {2048, "HART Params dflt",
     "Non-volatile memory failure - HART parameters defaulted; consult Factory if problem "
     "persists.",
     &kHardwareSelfStatus},
    {1024, "Cust Tbl Params dflt",
     "Non-volatile memory failure - Custom Table parameters defaulted; consult Factory if "
     "problem persists.",
     &kHardwareSelfStatus},
    {512, "Totalizer Params dflt",
     "Non-volatile memory failure - Totalizer parameters defaulted; consult Factory if problem "
     "persists.",
     &kHardwareSelfStatus},
    {256, "Configuration Conflict",
     "Configuration conflict. Measurement Type and PV isselections are incompatible.",
     &kHardwareUncorrectableStatus},
    {128, "Hardware Failure", "Failure detected in the echo generating/receiving circuitry.",
     &kHardwareUncorrectableStatus},
    {64, "Loop Failure",
     "The actual current generated in the 4 - 20 mA loop differs significantly (> 1 mA) from the "
     "intended loop current.",
     &kHardwareUncorrectableStatus},
    {32, "Temperature Failure",
     "A short or open detected in the connection to the temperature sensor.",
     &kHardwareUncorrectableStatus},
    {16, "Blocking Distance", "Signals detected within the Blocking Distance.",
     &kHardwareCorrectableStatus},
    {8, "High Volume Alarm", kHighLevelHelp, &kHardwareCorrectableStatus},
    {4, "High Flow Alarm", kHighLevelHelp, &kProcessCorrectableStatus},
    {2, "Safe Zone Alarm",
     "The measured level has risen to within the Safe Zone Height in front of the Blocking "
     "Distance.",
     &kHardwareUncorrectableStatus},
    {1, "Echo Lost",
     "No valid echo from the liquid surface has been received for a period exceeding the Echo "
     "Loss Delay.",
     &kHardwareCorrectableStatus},
};
constexpr EnumRow kWarningBits[] = {
    {256, "Warning 1", "General Warning 1", &kSoftwareUncorrectableStatus},
    {128, "Low VDC 20 mA",
     "The transmitter's minimum voltage requirement may not be met when the loop is driven to "
     "20 mA.",
     &kHardwareCorrectableStatus},
    {64, "Noise",
     "Electrical noise signals have been detected that may affect measurement performance.",
     &kSoftwareUncorrectableStatus},
    {32, "Hi Temperature", "The transducer temperature is higher than 80°C.",
     &kSoftwareUncorrectableStatus},
    {16, "Lo Temperature", "The transducer temperature is lower than -40°C.", &kMiscSelfStatus},
    {8, "Echo Rej Prof Corrupt", "Stored Echo Rejection Profile corrupt.",
     &kProcessCorrectableStatus},
    {4, "Echo Rej Prof Invalid", "Stored Echo Rejection Profile has been invalidated.",
     &kProcessCorrectableStatus},
    {2, "Initializing", "Unit is initializing.", &kHardwareCorrectableStatus},
    {1, "System Warning",
     "Unexpected but non-fatal software event has occurred.  If warning recurs frequently, "
     "consult the factory.",
     &kSoftwareCorrectableStatus},
};
constexpr VarRecord statusBytes(std::string_view label, std::span<const EnumRow> bits) {
  return {.kind = ddvTBitEnumerator,
          .size = 2,
          .classes = Dev,
          .label = label,
          .enumerators = bits,
          .alsoClass = ddvCDiagnostic,
          .thirdClass = D};
}
constexpr VarRecord kFaults = statusBytes("Faults", kFaultBits);
constexpr VarRecord kWarnings = statusBytes("Warnings", kWarningBits);

// The header's LED: 0 for no bit set, 16 down to 1 the faults' bits from the highest, 25 down
// to 17 the warnings' bits, each with its bit's description.
constexpr auto kLedStates = [] {
  std::array<EnumRow, 26> out{};
  std::size_t at = 0;
  out[at++] = {0, "OK", ""};
  for (std::size_t i = 0; i < std::size(kFaultBits); ++i)
    out[at++] = {static_cast<std::int32_t>(16 - i), kFaultBits[i].description, ""};
  for (std::size_t i = 0; i < std::size(kWarningBits); ++i)
    out[at++] = {static_cast<std::int32_t>(25 - i), kWarningBits[i].description, ""};
  return out;
}();
constexpr VarRecord kHeaderLed{.kind = ddvTEnumerator,
                               .size = 1,
                               .handling = Keep,
                               .label = "Device Status",
                               .enumerators = kLedStates,
                               .rule = &handlingByLedSetting};
constexpr EnumRow kHeaderIndexes[] = {{0, "Level", ""}, {2, "Volume", ""}, {1, "Flow", ""}};
constexpr VarRecord kHeaderReadIndex{
    .kind = ddvTEnumerator, .size = 1, .handling = RW, .label = "", .enumerators = kHeaderIndexes};

constexpr auto kIdentityAttrs = std::to_array<Binding<_CVariable>>({
    var("device_type", kDeviceType),
    var("xmtr_specific_status_0", kFaults),
    var("xmtr_specific_status_1", kWarnings),
    var("sysfault", kSysFault),
    var("factory_param_1", kFactoryParam1),
    var("factory_param_2", kFactoryParam2),
    var("FirmwareVersion", kFirmwareVersion),
    var("header_read_index", kHeaderReadIndex),
    var("DTM_Header_LED", kHeaderLed),
});
static_assert(kIdentityAttrs.size() == 9);

constexpr auto kOwnAttrs =
    inCatalogueOrder(kVariableNames, join(kProcessAttrs, kConfigurationAttrs, kEchoAttrs,
                                          kHistoryAttrs, kStrappingAttrs, kIdentityAttrs));
static_assert(kOwnAttrs.size() == 177);

constexpr auto kValidity = [] {
  std::array<Binding<_CVariable>, 445> out{};
  for (std::size_t i = 0; i < 445; ++i) out[i] = {kVariableNames[i], &keepVariableValidity};
  return out;
}();

// ---- the attributes of other models ----------------------------------------------------------

// The Vireo 3x R2's, kept in the shared content.
constexpr const auto* kVireo = &SharedContent::kVireo3xR2Variables;
// The Kestrel R2's, kept in the shared content.
constexpr const auto* kKestrel = &SharedContent::kKestrelR2Variables;
template <std::size_t N>
constexpr auto sharedEach(const std::span<const Binding<_CVariable>>* theirs,
                          const std::array<std::string_view, N>& list) {
  std::array<SharedBinding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {list[i], theirs};
  return out;
}

constexpr auto kVireoNumeric = sharedEach(
    kVireo,
    join(names({"sensor_serial_number", "TrimLevel", "UserPassword", "EnteredPassword"}),
         kRun<"Time_Occurred", 1, 17>, names({"Time_Occurred19"}), kRun<"Marker", 1, 19>,
         names({"CRV_History_MaxNumberOfEvents", "EventsFound", "Lastread",
                "transmitter_revision_checked", "local_transmitter_revision", "device_id_lcl"})));
static_assert(kVireoNumeric.size() == 47);
constexpr auto kVireoEnumerated = sharedEach(
    kVireo,
    join(names({"__VXR__DynAvailTime", "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect",
                "__VXR__InterfaceVersion", "CorvaneSSN", "Initials", "Runtime_units"}),
         kRun<"Time_Occurred_real", 1, 19>, kRun<"Occurred_units", 1, 19>,
         kRun<"Duration_real", 1, 19>, kRun<"Duration_units", 1, 19>,
         names({"CRV_History_Status_viewer", "Lastreadunit", "online_flag", "DTM_LED_Handling"})));
static_assert(kVireoEnumerated.size() == 87);
constexpr auto kKestrelNumeric =
    sharedEach(kKestrel, join(names({"request_preambles",
                                     "universal_revision",
                                     "transmitter_revision",
                                     "software_revision",
                                     "hardware_revision",
                                     "polling_address",
                                     "final_assembly_number",
                                     "lvl_upper_sensor_limit",
                                     "lvl_lower_sensor_limit",
                                     "lvl_minimum_span",
                                     "vol_upper_sensor_limit",
                                     "vol_lower_sensor_limit",
                                     "vol_minimum_span",
                                     "flow_upper_sensor_limit",
                                     "flow_lower_sensor_limit",
                                     "flow_minimum_span",
                                     "lvl_set4mA",
                                     "lvl_set20mA",
                                     "flow_set4mA",
                                     "flow_set20mA",
                                     "radius",
                                     "ellipse_height",
                                     "conical_height",
                                     "width",
                                     "ellipse_end",
                                     "crest_length",
                                     "factor_C",
                                     "NSPValue",
                                     "echo_profile_maturity",
                                     "HeadFlowPt01"}),
                              kRun<"HeadFlowPt", 3, 20, 2>, kRun<"FlowPt", 1, 20, 2>,
                              names({"ftr_saved_location"}), kRun<"echo", 1, 9, 1, "_level">,
                              names({"dummy_1_byte", "dummy_4_byte"})));
static_assert(kKestrelNumeric.size() == 80);
constexpr auto kKestrelEnumerated =
    sharedEach(kKestrel, join(names({"unique_device_type_code",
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
                                     "xmtr_specific_status_2",
                                     "xmtr_specific_status_3",
                                     "transmitter_variable_code"}),
                              kRun<"transmitter_variable_code_", 1, 4>,
                              names({"volume_units", "transfer_function", "flow_element",
                                     "local_tag", "reset_type", "SZFault", "totalizerR_mode",
                                     "totalizerNR_mult", "totalizerR_mult", "flow_tbl_type"})));
static_assert(kKestrelEnumerated.size() == 42);

// Both units of the history's first row are the Vireo's run-time unit; the volume table's type
// is the Kestrel's flow table type; the distributor is the Plover 2x R2's.
constexpr SharedBinding<_CVariable> kOtherItems[] = {
    {"Occurred_units", kVireo, "Runtime_units"},
    {"Duration_units", kVireo, "Runtime_units"},
    {"vol_tbl_type", kKestrel, "flow_tbl_type"},
    {"private_label_distributor", &SharedContent::kPlover2xR2Variables},
};

// The Heron's that other models bind too, kept in the shared content.
constexpr auto kShared =
    join(kVireoNumeric, kVireoEnumerated, kKestrelNumeric, kKestrelEnumerated,
         std::to_array(kOtherItems),
         shareEach(&SharedContent::kHeronVariables, SharedContent::kHeronVariableNames));
static_assert(kShared.size() == 260 + 8);

}  // namespace

const VariableBlock kVariableBlock{kVariableNames, kOwnAttrs, kValidity, kShared, {}};

}  // namespace Heron
