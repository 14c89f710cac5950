// The model's variables, in DD order: the catalogue, the validity of every variable without a
// condition, the variables whose attributes are the Vireo 3x R2's, and the records of the
// model's own variables with the rules that follow other variables.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drivers/common/binary_shift.h"
#include "drivers/common/history_texts.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_forms.h"
#include "drivers/common/var_record.h"
#include "drivers/kestrelr2/kestrel_catalogue.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/kestrelr2_variable_forms.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/universal_texts.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;
using namespace SharedContent::KestrelR2Forms;

namespace {

// The variables whose validity has a condition (their own procedures come with their
// attributes); every other variable is always valid.
constexpr auto kConditional =
    join(kRun<"Status_event", 1, 19>, kRun<"Time_Occurred", 1, 19>, kRun<"Duration", 1, 19>,
         names({"SensorOffset", "LevelOffset", "Range", "TankTop", "TankHeight", "ESIZTop",
                "ESIZBtm", "header_meas_value"}));
static_assert(kConditional.size() == 65);

constexpr bool conditional(std::string_view name) {
  for (std::string_view n : kConditional)
    if (n == name) return true;
  return false;
}

constexpr auto kAlwaysValid = [] {
  std::array<Binding<_CVariable>, 523 - 65> out{};
  std::size_t at = 0;
  for (std::string_view n : kVariableNames)
    if (!conditional(n)) out[at++] = {n, &keepVariableValidity};
  return out;
}();

// The Vireo 3x R2's attribute procedures, by the Vireo's name of the item.
// The Vireo 3x R2's, kept in the shared content.
constexpr const auto* kVireo = &SharedContent::kVireo3xR2Variables;
constexpr SharedBinding<_CVariable> shared(std::string_view name) { return {name, kVireo}; }
template <std::size_t N>
constexpr auto sharedEach(const std::array<std::string_view, N>& list) {
  std::array<SharedBinding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = shared(list[i]);
  return out;
}

constexpr auto kShared =
    join(sharedEach(kRun<"Time_Occurred_real", 1, 19>), sharedEach(kRun<"Occurred_units", 1, 19>),
         sharedEach(kRun<"Duration_real", 1, 19>), sharedEach(kRun<"Duration_units", 1, 19>),
         sharedEach(kRun<"Marker", 1, 19>),
         sharedEach(
             names({"CRV_History_MaxNumberOfEvents", "CRV_History_Status_viewer", "EventsFound",
                    "Lastread", "Lastreadunit", "Initials", "Runtime_units", "__VXR__DynAvailTime",
                    "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect", "__VXR__InterfaceVersion",
                    "transmitter_revision_checked", "local_transmitter_revision", "online_flag",
                    "pv_analog_value", "pv_percent_range", "DTM_LED_Handling"})),
         // The event rows' records, not the Vireo's own variables of these names.
         std::array{SharedBinding<_CVariable>{"Occurred_units", kVireo, "Occurred_units1"},
                    SharedBinding<_CVariable>{"Duration_units", kVireo, "Duration_units1"}},
         // Its own that other models bind, kept in the shared content; the rejection profile's
         // levels are its echoes' record, labelled by their own numbers.
         shareEach(&SharedContent::kKestrelR2Variables, SharedContent::kKestrelR2VariableNames),
         SharedContent::kKestrelR2EchoRejectionLevels);
static_assert(kShared.size() == 114 + 127 + 9);

// ---- rules that follow other variables ----------------------------------------------------------

// Whether the variable, read anew, holds the code.
bool holds(const Context& c, std::string_view name, std::int32_t code) {
  return equalsCode(readValue(c, name), code);
}
bool above(const Context& c, std::string_view name, std::int32_t code) {
  return compare(readValue(c, name), plat::Variant(static_cast<std::int16_t>(code))) ==
         plat::VarCmp::Gt;
}
// The digits that end an item's name: a history entry's number.
std::string_view entryOf(const Context& c) {
  return c.name.substr(c.name.find_first_of("0123456789"));
}

// The header's unit codes, one read for the chain, with their format and unit text.
struct HeaderUnit {
  std::int32_t code;
  std::string_view format;
  std::string_view unit;
};
constexpr HeaderUnit kHeaderUnits[] = {
    {112, ".1f", "Cuft|fr|ft3|de|ft3|kt|.b.ft3.e."},
    {40, ".1f", "gal|de|Gal|kt|.b.gal.e."},
    {41, ".1f", "L|fr|L|de|l|kt|.b.L.e."},
    {113, ".0f", "Cuin|fr|in3|de|in3|kt|.b.in3.e."},
    {241, ".0f", "ml"},
    {26, ".1f", "cfs"},
    {24, ".1f", "L/s|fr|L/s|de|l/s|kt|.b.L/s.e."},
    {15, ".2f", "cfm"},
    {16, ".2f", "GPM"},
    {17, ".2f", "L/min|fr|L/min|de|l/min|kt|.b.L/min.e."},
    {130, ".3f", "cfh"},
    {136, ".3f", "GPH"},
    {23, ".3f", "MGD"},
    {138, ".3f", "L/h|fr|L/h|de|l/h|kt|.b.L/h.e."},
    {19, ".3f", "m3h"},
};
std::string_view headerFormat(const Context& c) {
  const plat::Variant unit = readValue(c, "header_unit");
  for (const HeaderUnit& h : kHeaderUnits)
    if (equalsCode(unit, h.code)) return h.format;
  return ".1f";
}
// The header's label by the measurement, its unit by the header's unit code (0 the empty
// text; a code it does not know leaves the empty text).
ComPtr<_CVariable> headerLabelAndUnit(const Context& c, _CVariable* v) {
  v->Label("");
  const plat::Variant type = readValue(c, "measure_type");
  if (equalsCode(type, 1))
    v->Label("Volume");
  else if (equalsCode(type, 2))
    v->Label("Flow");
  else
    v->Label("");
  v->ConstantUnit("");
  const plat::Variant unit = readValue(c, "header_unit");
  if (equalsCode(unit, 0)) {
    v->ConstantUnit("");
    return v;
  }
  for (const HeaderUnit& h : kHeaderUnits)
    if (equalsCode(unit, h.code)) {
      v->ConstantUnit(h.unit);
      break;
    }
  return v;
}

// A history entry's time in seconds without decimals, in hours (and anything else) with three.
template <Literal UnitFamily>
std::string_view entryTimeFormat(const Context& c) {
  const std::string unit = std::string(UnitFamily.view()) + std::string(entryOf(c));
  return holds(c, unit, 51) ? ".0f" : ".3f";
}
template <Literal UnitFamily>
ComPtr<_CVariable> entryTimeUnit(const Context& c, _CVariable* v) {
  const std::string unit = std::string(UnitFamily.view()) + std::string(entryOf(c));
  v->ConstantUnit("");
  v->ConstantUnit(holds(c, unit, 52) ? "h" : "s");
  return v;
}
// A history entry is valid while its own marker is above 0.
ComPtr<_CVariable> validWhileMarked(const Context& c, _CVariable* v) {
  v->Validity(true);
  v->Validity(above(c, "Marker" + std::string(entryOf(c)), 0));
  return v;
}
constexpr auto validWhileVolumeOrFlow = &validWhen<"measure_type", 1, 2>;

// The totalizers show as many decimals as their places variable holds, 1 to 6.
template <Literal Places>
std::string_view placesFormat(const Context& c) {
  constexpr std::string_view kFormats[] = {".1f", ".2f", ".3f", ".4f", ".5f", ".6f"};
  for (std::int32_t n = 1; n <= 6; ++n)
    if (holds(c, Places.view(), n)) return kFormats[n - 1];
  return "0.0f";
}

// The primary variable's value is labelled by the primary variable's kind.
ComPtr<_CVariable> pvDigitalLabel(const Context& c, _CVariable* v) {
  v->Label("");
  v->Label(holds(c, "primary_variable_code", 0)   ? "Level"
           : holds(c, "primary_variable_code", 2) ? "Distance"
           : holds(c, "primary_variable_code", 1) ? "Volume"
           : holds(c, "primary_variable_code", 4) ? "Flow"
                                                  : "Unknown");
  return v;
}

// The trend copies: from 0 to the tank's height (or the range), or to the larger set point.
ComPtr<_CVariable> upToTankHeight(const Context& c, _CVariable* v) {
  ComPtr<_CType> t = v->TypeInfo();
  t->MinValues(0, plat::Variant(static_cast<std::int16_t>(0)));
  t->MaxValues(0, readValue(c, "var_local_TankHeight_or_Range_max_value"));
  return v;
}

// ---- history entries, identity, process values and the header ----------------------------------

using DriverFramework::HistoryTexts::kDurationHelp;
using DriverFramework::HistoryTexts::kOccurredHelp;
constexpr VarRecord kEntryOccurred{.kind = ddvTFloat,
                                   .displayRule = &entryTimeFormat<"Occurred_units">,
                                   .label = "Occurred",
                                   .help = kOccurredHelp,
                                   .rule = &entryTimeUnit<"Occurred_units">,
                                   .validity = &validWhileMarked};
constexpr VarRecord kEntryDuration{.kind = ddvTFloat,
                                   .displayRule = &entryTimeFormat<"Duration_units">,
                                   .label = "Duration",
                                   .help = kDurationHelp,
                                   .rule = &entryTimeUnit<"Duration_units">,
                                   .validity = &validWhileMarked};

constexpr std::string_view kLevelHelp = "Level of material in vessel";
constexpr std::string_view kVolumeHelp = "Volume of liquid in vessel.";
constexpr std::string_view kDistanceHelp = "Distance measurement includes Sensor Offset value.";
constexpr std::string_view kFlowHelp = "Flow rate of liquid.";
constexpr std::string_view kFactoryHelp =
    "Factory parameter, displayed for diagnostic purposes only.";
using SharedContent::UniversalTexts::kPercentHelp;
constexpr std::string_view kHours = "h|de|h|kt|.b.h.e.";

// A process value: its class and dynamic, read only, new float type.
constexpr VarRecord measured(enumDDVariableClassType cls, std::string_view label,
                             std::string_view help, FormatRule format,
                             DriverFramework::Procedure<_CVariable> range = nullptr,
                             std::string_view fixed = {}) {
  return {.kind = ddvTFloat,
          .classes = cls,
          .displayFormat = fixed,
          .displayRule = format,
          .label = label,
          .help = help,
          .rule = range,
          .alsoClass = D};
}
constexpr std::string_view kLevelActions[] = {"Trigger_Header_LED", "update_header"};
constexpr std::string_view kHeaderAction[] = {"update_header"};
constexpr VarRecord kLevel{.kind = ddvTFloat,
                           .classes = I,
                           .displayRule = &levelUnitFormat,
                           .label = "Level",
                           .help = kLevelHelp,
                           .postReadActions = kLevelActions,
                           .alsoClass = D};
constexpr VarRecord kLevelTrend{.kind = ddvTFloat,
                                .classes = I,
                                .displayRule = &levelUnitFormat,
                                .label = "Level",
                                .help = kLevelHelp,
                                .rule = &upToTankHeight,
                                .postReadActions = kHeaderAction,
                                .alsoClass = D};
constexpr VarRecord kTankHeightOrRange{.kind = ddvTFloat, .label = ""};
constexpr VarRecord kVolumeValue = measured(P, "Volume", kVolumeHelp, &volumeUnitFormat);
constexpr VarRecord kVolumeTrend = measured(P, "Volume", kVolumeHelp, &volumeUnitFormat,
                                            &upToLargerSetPointOf<"vol_set20mA", "vol_set4mA">);
constexpr VarRecord kDistanceValue = measured(I, "Distance", kDistanceHelp, &levelUnitFormat);
constexpr VarRecord kDistanceTrend =
    measured(I, "Distance", kDistanceHelp, &levelUnitFormat, &upToTankHeight);
constexpr VarRecord kEchoStrength =
    measured(I, "Echo Strength", "Strength of signal reflection, best values are >20.", nullptr,
             nullptr, "2.0f");
constexpr VarRecord kFlowValue = measured(C, "Flow", kFlowHelp, &levelUnitFormat);
constexpr VarRecord kFlowTrend = measured(C, "Flow", kFlowHelp, &levelUnitFormat,
                                          &upToLargerSetPointOf<"flow_set20mA", "flow_set4mA">);
constexpr VarRecord kHeadValue = measured(
    C, "Head", "Liquid level above the reference point in the plume/weir.", &levelUnitFormat);
constexpr VarRecord kTotalizerNR =
    measured(C, "NR Totalizer Flow",
             "Non-resettable value representing the total flow measured by the unit.",
             &placesFormat<"totalizerNR_places">);
constexpr VarRecord kTotalizerR = measured(
    C, "R Totalizer Flow", "Total flow measured by this unit since the totalizer was last reset.",
    &placesFormat<"totalizerR_places">);
constexpr VarRecord places(std::string_view label, std::string_view help) {
  return {.kind = ddvTUnsigned,
          .size = 1,
          .classes = ddvCDevice,
          .label = label,
          .help = help,
          .alsoClass = D};
}
constexpr VarRecord kTotalizerNRPlaces =
    places("NR Totalizer decimal places", "Non-resettable totalizer decimal places.");
constexpr VarRecord kTotalizerRPlaces =
    places("R Totalizer decimal places", "Resettable totalizer decimal places.");
constexpr VarRecord kTotalizerNRTime{
    .kind = ddvTFloat,
    .classes = ddvCDevice,
    .displayFormat = ".3f",
    .label = "NR Totalizer Time",
    .help =
        "Total time over which the total flow occurred. Note that rollover to zero"
        " time will occur when the total time exceeds 31.7 years. A Factory Reset"
        " will also zero the time.",
    .constantUnit = kHours,
    .alsoClass = D};
constexpr VarRecord kTotalizerRTime{.kind = ddvTFloat,
                                    .classes = ddvCDevice,
                                    .displayFormat = ".3f",
                                    .label = "R Totalizer Time",
                                    .help =
                                        "Total time, since the totalizer was rest, over "
                                        "which the total flow occurred.",
                                    .constantUnit = kHours,
                                    .alsoClass = D};
constexpr VarRecord kPercentRange{.kind = ddvTFloat,
                                  .classes = ddvCAnalogOutput,
                                  .displayFormat = "5.1f",
                                  .label = "% Output",
                                  .help = kPercentHelp,
                                  .constantUnit = "%|kt|%",
                                  .alsoClass = D};
constexpr VarRecord kEchoAmplitude{.kind = ddvTFloat,
                                   .classes = C,
                                   .displayFormat = "4.3f",
                                   .label = "Echo Amplitude",
                                   .help = kFactoryHelp,
                                   .constantUnit = "V|fr|Volt|de|Volt|kt|.b.V.e.",
                                   .alsoClass = D};
constexpr VarRecord kRateOfChange = measured(C, "ROC per minute", kFactoryHelp, &levelUnitFormat);
constexpr VarRecord kRate{.kind = ddvTUnsigned,
                          .size = 1,
                          .classes = C,
                          .displayFormat = "3u",
                          .label = "Rate",
                          .help = kFactoryHelp,
                          .alsoClass = D};
constexpr VarRecord kUnitDummy{.kind = ddvTUnsigned, .size = 1, .classes = ddvCDevice, .label = ""};
constexpr VarRecord kHeaderUnit{.kind = ddvTUnsigned, .size = 1, .label = "header_unit"};
constexpr VarRecord kHeaderMeasValue{.kind = ddvTFloat,
                                     .displayRule = &headerFormat,
                                     .rule = &headerLabelAndUnit,
                                     .validity = validWhileVolumeOrFlow};

constexpr VarRecord kPvDigitalValue{.kind = ddvTFloat,
                                    .classes = C,
                                    .displayRule = &primaryValueFormat,
                                    .help = "",
                                    .rule = &pvDigitalLabel,
                                    .alsoClass = D};
constexpr VarRecord kEmptyString{.kind = ddvTInt, .size = 1, .handling = Keep, .label = ""};

constexpr auto kProcessAttrs =
    join(bindEach(kRun<"Time_Occurred", 1, 19>, kEntryOccurred),
         bindEach(kRun<"Duration", 1, 19>, kEntryDuration),
         std::array{var("level", kLevel),
                    var("level_Trend", kLevelTrend),
                    var("var_local_TankHeight_or_Range_max_value", kTankHeightOrRange),
                    var("volume_value", kVolumeValue),
                    var("volume_value_Trend", kVolumeTrend),
                    var("distance_value", kDistanceValue),
                    var("distance_value_Trend", kDistanceTrend),
                    var("echo_strength_value", kEchoStrength),
                    var("flow_value", kFlowValue),
                    var("flow_value_Trend", kFlowTrend),
                    var("head_value", kHeadValue),
                    var("totalizerNR_value", kTotalizerNR),
                    var("totalizerR_value", kTotalizerR),
                    var("totalizerNR_places", kTotalizerNRPlaces),
                    var("totalizerR_places", kTotalizerRPlaces),
                    var("totalizerNR_time", kTotalizerNRTime),
                    var("totalizerR_time", kTotalizerRTime),
                    var("percent_range", kPercentRange),
                    var("echo_amplitude", kEchoAmplitude),
                    var("rate_of_change", kRateOfChange),
                    var("rate", kRate),
                    var("UnitDummy", kUnitDummy),
                    var("header_unit", kHeaderUnit),
                    var("header_meas_value", kHeaderMeasValue),
                    var("pv_digital_value", kPvDigitalValue),
                    var("empty_string", kEmptyString)});
static_assert(kProcessAttrs.size() == 64);

// The validity procedures of the conditional variables bound so far: each answers what the
// attribute procedure of the same variable stores first.
constexpr auto kProcessValidity =
    join(bindEach(kRun<"Time_Occurred", 1, 19>, &validWhileMarked),
         bindEach(kRun<"Duration", 1, 19>, &validWhileMarked),
         std::array{Binding<_CVariable>{"header_meas_value", validWhileVolumeOrFlow}});

// ---- limits, set points, geometry and signal processing ---------------------------------------

// The level measurement's set-up is valid while the measurement is not a flow (below 2), the
// flow element's range while it is (2): one read each.
ComPtr<_CVariable> validWithoutFlow(const Context& c, _CVariable* v) {
  v->Validity(true);
  v->Validity(compare(readValue(c, "measure_type"), plat::Variant(static_cast<std::int16_t>(2))) ==
              plat::VarCmp::Lt);
  return v;
}
ComPtr<_CVariable> validWithFlow(const Context& c, _CVariable* v) {
  v->Validity(true);
  v->Validity(holds(c, "measure_type", 2));
  return v;
}
template <Literal Selector>
std::string_view timeFormat(const Context& c) {
  return holds(c, Selector.view(), 51) ? ".0f" : ".3f";
}

constexpr std::string_view kTankHeightHelp = "Distance from the bottom to the top of tank.";
constexpr std::string_view kSeconds = "s|kt|.b.s.e.";
constexpr std::string_view kDegrees = "degC|fr|°C|de|°C|kt|.b.degC.e.";
constexpr std::string_view kMillimetres = "mm|kt|.b.mm.e.";
constexpr std::string_view kMillimetresPerMinute = "mm/min";

constexpr std::string_view kTankHeightActions[] = {"update_var_local_TankHeight_max_value"};
constexpr std::string_view kRangeActions[] = {"update_var_local_Range_max_value"};

constexpr Named kLimits[] = {
    named(
        "SensorOffset",
        withActions(
            withValidity(
                levelBoth(Dev, "Sensor Offset",
                          "Sensor Offset is the distance (+ or -) from the sensor reference point "
                          "(bottom of NPT thread or flange face, top of BSP thread) to the top of "
                          "the tank."),
                &validWithoutFlow),
            kTankHeightActions)),
    named(
        "LevelOffset",
        withValidity(
            levelBoth(Dev, "Level Offset",
                      "Level Offset defines an area at the bottom of the vessel where reflections "
                      "cannot be measured effectively due to angled bottoms or obstructions. It "
                      "is the distance from the bottom of the tank to the lowest valid level "
                      "reading. Level reading and current output will never be lower than Level "
                      "Offset value."),
            &validWithoutFlow)),
    named("damping", real({C, RW, "Damping",
                           "A damping factor (0-45) may be added to smooth a noisy display and/or "
                           "output due to turbulence.",
                           nullptr, nullptr, "4.0f", "4.0f"})),
    named("damping_na", real({C, RW, "Damping Time Constant",
                              "Damping Time Constant is not applicable for this device.", nullptr,
                              nullptr, "4.1f", "4.1f"})),
    named("PipeID", levelBoth(I, "Stillwell ID",
                              "Inside Diameter of standpipe or stillwell pipe. Enter 0 if antenna "
                              "is not installed in a pipe.")),
    named("current", alsoOf(withUnit(real({Out, RW, "Loop", "Analog output loop current", nullptr,
                                           nullptr, "5.2f", "5.2f"}),
                                     "mA|kt|.b.mA.e."),
                            D)),
    named("vol_set4mA", real({Out, RW, "Vol 4 mA Set Point", kLowerRangeHelp, &volumeUnitFormat,
                              &volumeUnitFormat})),
    named("vol_set20mA", real({Out, RW, "Vol 20 mA Set Point", kUpperRangeHelp, &volumeUnitFormat,
                               &volumeUnitFormat})),
    named("Range",
          withActions(withValidity(levelBoth(Dev, "Range",
                                             "The distance from the sensor reference point of the "
                                             "transducer to the bottom of the flow element."),
                                   &validWithFlow),
                      kRangeActions)),
    named("length", dimension("Length",
                              "Horizontal length of the rectangular vessel or of the cylindrical "
                              "portion of a vessel with elliptical or spherical ends.")),
    named("factor_K",
          factor("K", "Factor K of the generic equation: Flow = K*(L-C*H)H^n where H = head.",
                 ".4f")),
    named("factor_L",
          factor("L", "Factor L of the generic equation: Flow = K*(L-C*H)H^n where H = head.",
                 ".4f")),
    named("factor_n",
          factor("n", "Factor n of the generic equation: Flow = K*(L-C*H)H^n where H = head.",
                 ".5f")),
    named(
        "LOEDelay",
        withUnit(whole(Tu, 2, Dev, RW, "%G", "%G", "Echo Loss Delay",
                       "The time in seconds for a loss of echo to persist before an Echo Loss "
                       "Fault alarm is set.  Default setting is suitable for most installations.  "
                       "Refer to I & O manual before adjusting."),
                 kSeconds)),
    named("SZHeight",
          levelBoth(Dev, "Safe Zone Height",
                    "Safety Zone Height - Enter a distance that defines a safe zone just below the "
                    "Blocking Distance.  If Safety Zone Fault is enabled, the transmitter will "
                    "report a fault if the level rises into this zone.")),
    named("TankHeight", withActions(withValidity(levelBoth(Dev, "Tank Height", kTankHeightHelp),
                                                 &validWithoutFlow),
                                    kTankHeightActions)),
    named("TankHeight2", levelBoth(Dev, "Tank Height", kTankHeightHelp)),
    named(
        "TrimLevel",
        levelBoth(Dev, "Trim Level",
                  "Trim Level is an offset value to be used to force the transmitter to output "
                  "the exact Level. This should only be used after all parameters have been "
                  "entered correctly, Tank Height and Sensor Offset have been confirmed accurate, "
                  "and it has been confirmed that the transmitter is tracking the correct level "
                  "target.")),
    named(
        "BlockingDistance",
        levelBoth(Dev, "Blocking Distance",
                  "Blocking Distance defines an area near the antenna where reflections cannot "
                  "be measured effectively due to antenna ringing. It is measured from the sensor "
                  " reference point (bottom of NPT thread or flange face, top of BSP thread). "
                  "Level reading and current output will never be higher than level "
                  "corresponding to  Blocking Distance value. Do not allow liquid onto the "
                  "antenna.")),
    named("ref_dist", levelBoth(Dev, "Reference Distance",
                                "The reference distance is distance from the sensor reference "
                                "point to the point of zero flow in the flow element.")),
    named("max_flow", alsoOf(real({Dev, R, "Maximum Flow",
                                   "Maximum flow is the largest value that will be displayed for "
                                   "flow. It is calculated from the Maximum Head.",
                                   &flowFormat, &flowFormat}),
                             D)),
    named("max_head",
          levelBoth(Dev, "Maximum Head",
                    "Maximum head is the highest level allowed for the selected flow element. This "
                    "value depends on which flow element is selected, and where the instrument is "
                    "mounted.")),
    named("low_flow_cutoff", levelBoth(Dev, "Low Flow Cutoff",
                                       "Low flow cutoff will force a zero flow value when the head "
                                       "is below this point.")),
    named("electronics_temp",
          alsoOf(withUnit(whole(Ti, 2, Dev, R, "%G", "%G", "Electronics Temperature",
                                "Present temperature measured at the electronics."),
                          kDegrees),
                 Diag, D)),
    named("max_temp", alsoOf(withUnit(whole(Ti, 2, Dev, R, "%G", "%G", "Max Temperature",
                                            "Maximum temperature measured for the transmitter."),
                                      kDegrees),
                             Diag, D)),
    named("min_temp", alsoOf(withUnit(whole(Ti, 2, Dev, R, "%G", "%G", "Min Temperature",
                                            "Minimum temperature measured for the transmitter."),
                                      kDegrees),
                             Diag, D)),
    named("EnteredPassword", alsoOf(whole(Tu, 2, Dev, W, "3u", "3u", "Enter Password",
                                          "Password is required for adjusting Factory Settings."),
                                    ddvCService)),
    named("user_password", whole(Tu, 2, Dev, RW, "%G", "%G", "New User Password",
                                 "User password required to change parameter settings from "
                                 "keypad.")),
    named("Trim4mA",
          alsoOf(whole(Tu, 2, Dev, R, "4u", "%G", "4 mA Trim Value", kFactoryHelp), Diag, D)),
    named("Trim20mA",
          alsoOf(whole(Tu, 2, Dev, R, "4u", "%G", "20 mA Trim Value", kFactoryHelp), Diag, D)),
    named("lowVDCcheckVoltage",
          real({Dev, R, "Low VDC Check Voltage",
                "Estimated terminal voltage at 22 mA loop current.", nullptr, nullptr, "0.2f"})),
    named("sensor_serial_number",
          VarRecord{.kind = ddvTUnsigned,
                    .size = 3,
                    .classes = Dev,
                    .label = "PV Snsr s/n|fr|N° série capt VP|de|PV Sens. Seriennr|kt|.b.PV "
                             ".e.sennsa- .b.S/N.e."}),
    named("VDCChkMidpoint",
          real({C, RW, "VDC Check Midpoint", kFactoryHelp, nullptr, nullptr, ".1f"})),
    named("TargetDistance",
          alsoOf(whole(Ti, 2, Dev, R, "4i", "4i", "Target Distance", kFactoryHelp), D)),
    named("ConversionFactor", whole(Ti, 2, Dev, RW, "4i", "4d", "Conversion Factor", kFactoryHelp)),
    named("ScaleOffset", whole(Ti, 2, Dev, RW, "4i", "4d", "Scale Offset", kFactoryHelp)),
    named("TVG_min", whole(Ti, 2, Dev, RW, "%G", "%G", "TVG Minimum", kFactoryHelp)),
    named("TVG_max", whole(Ti, 2, Dev, RW, "%G", "%G", "TVG Maximum", kFactoryHelp)),
    named("window", whole(Tu, 1, Dev, RW, "3u", "3u", "Window", kFactoryHelp)),
    named("SystemGain", whole(Tu, 1, Dev, RW, "3u", "3u", "System Gain", kFactoryHelp)),
    named("AdaptiveAverage", whole(Tu, 1, Dev, RW, "3u", "3u", "# Adaptive Average", kFactoryHelp)),
    named("ScatterHighLimit",
          whole(Tu, 1, Dev, RW, "3u", "3u", "Scatter High Limit", kFactoryHelp)),
    named("RateHighLimit", whole(Tu, 2, Dev, RW, "4u", "4u", "Rate High Limit", kFactoryHelp)),
    named("MinThreshold", withUnit(real({Dev, RW, "Minimum Threshold", kFactoryHelp, nullptr,
                                         nullptr, ".3f", ".3f"}),
                                   "V|fr|Volt|de|Volt|kt|.b.V.e.")),
    named("MaxRate", withUnit(whole(Ti, 2, Dev, RW, "%G", "%G", "Max Rate", kFactoryHelp),
                              kMillimetresPerMinute)),
    named("MaxDistanceJump",
          withUnit(whole(Ti, 2, Dev, RW, "%G", "%G", "Max Distance Jump", kFactoryHelp),
                   kMillimetres)),
    named("Scatter",
          alsoOf(withUnit(whole(Ti, 2, Dev, R, "4i", "4i", "Scatter", kFactoryHelp), kMillimetres),
                 Diag, D)),
    named("lvl_ROC_per_min",
          alsoOf(withUnit(whole(Ti, 2, Dev, R, "4i", "4i", "Filter Level Rate", kFactoryHelp),
                          kMillimetresPerMinute),
                 Diag, D)),
    named("LevelVelocity",
          alsoOf(withUnit(whole(Ti, 2, Dev, R, "4i", "4i", "Level Velocity", kFactoryHelp),
                          kMillimetresPerMinute),
                 Diag, D)),
    named("ESDelay",
          withUnit(whole(Ti, 2, Dev, RW, "%G", "%G", "Empty State Delay", kFactoryHelp), kSeconds)),
    named("ESIZTop",
          withValidity(levelBoth(Dev, "Ignore Zone Top",
                                 "Distance from the bottom of tank to top of Empty State Ignore "
                                 "Zone."),
                       &validWithoutFlow)),
    named("ESIZBtm",
          withValidity(levelBoth(Dev, "Ignore Zone Bottom",
                                 "Distance from the bottom of tank to bottom of Empty State Ignore "
                                 "Zone."),
                       &validWithoutFlow)),
    named("FactPar1", whole(Ti, 2, Dev, RW, "%G", "%G", "FactPar1", kFactoryHelp)),
    named("FactPar2", whole(Ti, 2, Dev, RW, "%G", "%G", "FactPar2", kFactoryHelp)),
    named("RunTime", alsoOf(real({Dev, R, "Run Time",
                                  "Total elapsed time while power has been on. Run Time is reset "
                                  "to zero when Status History is cleared.",
                                  &timeFormat<"Runtime_units">}),
                            Diag)),
    named("Time_Occurred",
          real({ddvCLocal, R, "Occurred", kOccurredHelp, &timeFormat<"Occurred_units">})),
    named("Duration",
          real({ddvCLocal, R, "Duration",
                " When a fault or warning is cleared, the difference between the present elapsed "
                "time and the time recorded when the event occurred is recorded as the duration.",
                &timeFormat<"Duration_units">})),
};
static_assert(std::size(kLimits) == 57);
constexpr auto kLimitsAttrs = bindNamed<std::size(kLimits)>(kLimits);

constexpr auto kLimitsValidity = std::array{
    Binding<_CVariable>{"SensorOffset", &validWithoutFlow},
    Binding<_CVariable>{"LevelOffset", &validWithoutFlow},
    Binding<_CVariable>{"Range", &validWithFlow},
    Binding<_CVariable>{"TankHeight", &validWithoutFlow},
    Binding<_CVariable>{"ESIZTop", &validWithoutFlow},
    Binding<_CVariable>{"ESIZBtm", &validWithoutFlow},
};

// ---- echo lists, echo rejection and the strapping tables --------------------------------------

constexpr VarRecord echoStrength(Procedure<_CVariable> texts, bool dynamic) {
  VarRecord r{.kind = ddvTInt, .size = 2, .classes = Dev, .rule = texts};
  if (dynamic) r.alsoClass = D;
  return r;
}

constexpr auto kEchoStrengthTexts = &numberedTexts<"Echo ", " Strength", "Strength of Echo ", ".">;

constexpr VarRecord kEchoStrengthValue = echoStrength(kEchoStrengthTexts, true);
constexpr VarRecord kRejectionStrength = echoStrength(kEchoStrengthTexts, false);
constexpr VarRecord kSecondRejectionLevel =
    echoLocation(&numberedTexts<"Rej ", " Location", "Location of Rej ", ".">);
constexpr VarRecord kSecondRejectionStrength =
    echoStrength(&numberedTexts<"Rej ", " Strength", "Strength of Rej ", ".">, false);

constexpr VarRecord kEchoListLength{.kind = ddvTUnsigned,
                                    .size = 1,
                                    .classes = Dev,
                                    .label = "Echo List Length",
                                    .help = "Number of echos in echo profile list."};

constexpr VarRecord kNewSavedLocation{.kind = ddvTFloat,
                                      .classes = Dev,
                                      .handling = W,
                                      .displayRule = &levelUnitFormat,
                                      .editRule = &levelUnitFormat};
constexpr VarRecord kVolumeTableLength{
    .kind = ddvTInt,
    .size = 1,
    .classes = Dev,
    .label = "Table Length",
    .help =
        "Number of valid level-volume pairs in strapping table.  A"
        " level-volume pair is valid if both values are greater than all"
        " preceding level-volume pairs."};
constexpr VarRecord kFlowTableLength{
    .kind = ddvTUnsigned,
    .size = 1,
    .classes = Dev,
    .label = "Table Length",
    .help =
        "Number of valid level-flow pairs in strapping table.  A"
        " level-flow pair is valid if both values are greater than all"
        " preceding level-flow pairs."};

constexpr VarRecord kLevelPoint =
    tablePoint(&levelUnitFormat,
               &numberedTexts<"Point ", " Level",
                              "Strapping table level entry corresponding to Point ", " Volume.">);
constexpr VarRecord kVolumePoint =
    tablePoint(&volumeUnitFormat,
               &numberedTexts<"Point ", " Volume",
                              "Strapping table volume entry corresponding to Point ", " Level.">);

constexpr auto kEchoAttrs =
    join(std::array{var("echo_list_length", kEchoListLength),
                    var("new_saved_location", kNewSavedLocation)},
         bindEach(kRun<"echo", 1, 9, 1, "_strength">, kEchoStrengthValue),
         bindEach(kRun<"echorej", 1, 9, 1, "_strength">, kRejectionStrength),
         bindEach(kRun<"echofact", 1, 9, 1, "_strength">, kEchoStrengthValue),
         std::array{var("vol_strap_tbl_length", kVolumeTableLength),
                    var("flow_strap_tbl_length", kFlowTableLength)},
         bindEach(kRun<"LvlVolPt", 1, 20, 2>, kLevelPoint),
         bindEach(kRun<"VolPt", 1, 20, 2>, kVolumePoint),
         bindEach(kRun<"echorej", 1, 9, 1, "_level2">, kSecondRejectionLevel),
         bindEach(kRun<"echorej", 1, 9, 1, "_strength2">, kSecondRejectionStrength));
static_assert(kEchoAttrs.size() == 69 + 80 - 2 - 18 - 40);

constexpr auto kNumericAttrs = join(kProcessAttrs, kLimitsAttrs, kEchoAttrs);
static_assert(kNumericAttrs.size() == 301 - 10 - 21 - 60);

// ---- the event history's status codes --------------------------------------------------------

// The device's 52 status-event codes, 0 to 51 (32 and 41 are both "Unknown").
constexpr std::string_view kEventTexts[] = {"OK",
                                            "System Code",
                                            "Warning 1",
                                            "Rate Of Change",
                                            "Elec Temp Low",
                                            "Elec Temp High",
                                            "Warning 2",
                                            "Echo Rej Insf",
                                            "Echo Rej Disable",
                                            "Echo Rej Invl",
                                            "Echo Rej Crpt",
                                            "No Echo Rej",
                                            "Warning 3",
                                            "LowVDC@20mA",
                                            "Warning 4",
                                            "Initializing",
                                            "Fault 1",
                                            "Hi Volume Alrm",
                                            "High Flow Alrm",
                                            "Echo Lost",
                                            "Safe Zone Alrm",
                                            "Fault 2",
                                            "Loop Failure",
                                            "RF Brd Failure",
                                            "Cnfg Conflict",
                                            "Dflt_Parm_Total",
                                            "Dflt Strap Tbl",
                                            "Dflt Parm HART",
                                            "Dflt Parm I/O",
                                            "Dflt Parm Adv",
                                            "Dflt Parm Sys",
                                            "Dflt Parm Fact",
                                            "Unknown",
                                            "Target Uncertain",
                                            "Peaks Low",
                                            "Peaks High",
                                            "History Defaulted",
                                            "Distance Jump",
                                            "High Rate",
                                            "High Scatter",
                                            "No Target Found",
                                            "Unknown",
                                            "BC Init",
                                            "BC Level",
                                            "BC Empty",
                                            "BC Full",
                                            "BC Echo Miss",
                                            "BC Echo Lost",
                                            "BC Restart",
                                            "BC Spare 2",
                                            "BC Unknown",
                                            "No Event"};
static_assert(std::size(kEventTexts) == 52);
constexpr auto kEventCodes = [] {
  std::array<EnumRow, 52> rows{};
  for (std::int32_t v = 0; v < 52; ++v) rows[v] = {v, kEventTexts[v]};
  return rows;
}();

// An entry's status is labelled by its own marker, read anew: "Status" for 0, "#1  Status" to
// "#9  Status", "#10 Status" to "#19 Status"; any other marker leaves the label empty.
constexpr std::string_view kEntryLabels[] = {
    "Status",     "#1  Status", "#2  Status", "#3  Status", "#4  Status",
    "#5  Status", "#6  Status", "#7  Status", "#8  Status", "#9  Status",
    "#10 Status", "#11 Status", "#12 Status", "#13 Status", "#14 Status",
    "#15 Status", "#16 Status", "#17 Status", "#18 Status", "#19 Status"};
ComPtr<_CVariable> entryStatusLabel(const Context& c, _CVariable* v) {
  v->Label("");
  const plat::Variant marker = readValue(c, "Marker" + std::string(entryOf(c)));
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(std::size(kEntryLabels)); ++n)
    if (equalsCode(marker, n)) {
      v->Label(kEntryLabels[n]);
      break;
    }
  return v;
}

constexpr std::string_view kEventHelp = "Describes a fault,warning or informational event.";
constexpr std::string_view kCopyStatusEvent[] = {"copy_status_event_value"};
constexpr VarRecord kEntryStatus{.kind = ddvTEnumerator,
                                 .size = 2,
                                 .help = kEventHelp,
                                 .enumerators = kEventCodes,
                                 .rule = &entryStatusLabel,
                                 .validity = &validWhileMarked};
constexpr VarRecord kStatusEvent{.kind = ddvTEnumerator,
                                 .size = 2,
                                 .classes = Dev,
                                 .label = "Status",
                                 .help = kEventHelp,
                                 .enumerators = kEventCodes,
                                 .postReadActions = kCopyStatusEvent,
                                 .alsoClass = Diag};
constexpr VarRecord kStatusEventLocal{.kind = ddvTEnumerator,
                                      .size = 2,
                                      .label = "Dev. Status",
                                      .help = kEventHelp,
                                      .enumerators = kEventCodes};
constexpr VarRecord kCurrentStatus{.kind = ddvTEnumerator,
                                   .size = 2,
                                   .label = "Present Status",
                                   .help = kEventHelp,
                                   .enumerators = kEventCodes};
constexpr auto kHistoryStatusAttrs =
    join(bindEach(kRun<"Status_event", 1, 19>, kEntryStatus),
         std::array{var("Status_event", kStatusEvent), var("Status_event_local", kStatusEventLocal),
                    var("Current_status_hist", kCurrentStatus)});

// ---- measurement configuration ---------------------------------------------------------------

constexpr EnumRow kMeasureTypes[] = {{0, "Level Only"}, {1, "Volume & Level"}, {2, "Flow & Level"}};
constexpr EnumRow kVesselTypes[] = {
    {9, "Rectangular", "Rectangular"},
    {8, "Horizontal/Flat", "Horizontal with Flat Ends"},
    {7, "Horizontal/Ellipse", "Horizontal with Elliptical Ends"},
    {6, "Horizontal/Sphere", "Horizontal with Spherical Ends"},
    {5, "Spherical", "Spherical"},
    {4, "Vertical/Flat", "Vertical with Flat Ends"},
    {3, "Vertical/Ellipse", "Vertical with Elliptical Ends"},
    {2, "Vertical/Sphere", "Vertical with Spherical Ends"},
    {1, "Vertical/Conical", "Vertical with Conical Ends"},
    {0, "Custom Table", "Custom Table"},
};
constexpr EnumRow kTankTops[] = {
    {1, "Flat"}, {2, "Horizontal Cylinder"}, {3, "Dome"}, {4, "Irregular"}, {0, "Other"}};
constexpr EnumRow kTableTypes[] = {{0, "Linear", "Linear"}, {1, "Spline", "Spline"}};

constexpr EnumRow kDielectrics[] = {{0, "1.7 - 3  "}, {1, "  3 - 10 "}, {2, " 10 - 100"}};
constexpr EnumRow kAmounts[] = {{0, "None  "}, {1, "Light "}, {2, "Medium"}, {3, "Heavy "}};
constexpr EnumRow kAntennaMounts[] = {{0, "NPT"},     {1, "BSP"},     {2, "Sanitary"},
                                      {3, "Mount 4"}, {4, "Mount 5"}, {5, "Mount 6"}};
constexpr EnumRow kAlgorithms[] = {
    {0, "Largest Amplitude"}, {1, "First Target"}, {2, "Amplitude/Distance"}};
constexpr EnumRow kPeakReferences[] = {{0, "Peak Maximum %"}, {1, "Fixed"}};
constexpr EnumRow kRunAverages[] = {{0, "1"},  {1, "2"},  {2, "4"},  {3, "8"},
                                    {4, "16"}, {5, "32"}, {6, "64"}, {7, "128"}};
constexpr EnumRow kEchoListModes[] = {{0, "Level"}, {1, "Distance"}};
constexpr EnumRow kRateChangeInches[] = {
    {0, " < 5  in/min"}, {1, " 5-20 in/min"}, {2, "20-60 in/min"}, {3, " > 60 in/min"}};
constexpr EnumRow kRateChangeCentimetres[] = {
    {0, " < 13  cm/min"}, {1, "13-50  cm/min"}, {2, "50-150 cm/min"}, {3, " > 150 cm/min"}};
constexpr EnumRow kThresholdPercents[] = {{0, "11%"}, {1, "16%"}, {2, "25%"}, {3, "44%"}};
constexpr EnumRow kThresholdMillivolts[] = {
    {0, "110 mV"}, {1, "160 mV"}, {2, "250 mV"}, {3, "440 mV"}};

// A list of enumerators chosen at each fill: a fresh set (its largest value) and its rows.
void chooseEnumerators(_CVariable* v, std::span<const EnumRow> rows) {
  ComPtr<_CType> t = v->TypeInfo();
  std::int32_t highest = 0;
  for (const EnumRow& e : rows) highest = std::max(highest, e.value);
  t->MaxEnumIndex(highest);
  for (const EnumRow& e : rows) {
    auto en = create<_CEnumerator>();
    en->Value(e.value);
    en->Description(e.description);
    en->Help(e.help);
    t->Enumerators(e.value, en.get());
  }
}
// The rate of change in inches for inches and feet (two reads), else in centimetres.
ComPtr<_CVariable> rateChangeChoices(const Context& c, _CVariable* v) {
  const bool inches = holds(c, "level_units", 47);
  const bool feet = holds(c, "level_units", 44);
  chooseEnumerators(v, inches || feet ? std::span<const EnumRow>(kRateChangeInches)
                                      : std::span<const EnumRow>(kRateChangeCentimetres));
  return v;
}
// The threshold in percent of the peak while the peak is its reference (one read), else in
// millivolts.
ComPtr<_CVariable> thresholdChoices(const Context& c, _CVariable* v) {
  chooseEnumerators(v, holds(c, "PeakDetectReference", 0)
                           ? std::span<const EnumRow>(kThresholdPercents)
                           : std::span<const EnumRow>(kThresholdMillivolts));
  return v;
}

constexpr VarRecord chosenSetting(std::string_view label, std::string_view help,
                                  Procedure<_CVariable> choices) {
  VarRecord r = setting(label, help, {});
  r.rule = choices;
  return r;
}
constexpr std::string_view kMeasureTypeChange[] = {"update_measure_type_change"};
constexpr std::string_view kTurbulenceHelp =
    "Increase choice if Echo Strength value is consistently < 20.";

constexpr Named kConfiguration[] = {
    named("measure_type",
          withActionsOnEdit(
              setting("Measurement Type", "Selection of Measurement Type.", kMeasureTypes),
              kMeasureTypeChange)),
    named("vessel_type", setting("Vessel Type", "Shape of vessel.", kVesselTypes)),
    named("TankTop",
          withValidity(setting("Tank Top",
                               "Select the metallic tank top structure (choose Other for "
                               "non-metalic tanks).",
                               kTankTops),
                       &validWithoutFlow)),
    named("vol_tbl_type",
          setting("Table Type", "Linear interpolation is performed between table points.",
                  kTableTypes)),
    named("Dielectric",
          setting("Dielectric", "Select the dielectric range of the medium.", kDielectrics)),
    named("Turbulence", setting("Turbulence", kTurbulenceHelp, kAmounts)),
    named("Foam", setting("Foam", kTurbulenceHelp, kAmounts)),
    named("RateChange", chosenSetting("Rate of Change",
                                      "Select the Maximum rate of change of the level surface "
                                      "(rising or falling).",
                                      &rateChangeChoices)),
    named("AntennaMount", setting("Antenna Mount", "Type of Antenna Mounting", kAntennaMounts)),
    named("Algorithm", setting("Target Algorithm", kFactoryHelp, kAlgorithms)),
    named("PeakDetectReference", setting("Peak Detect Reference", kFactoryHelp, kPeakReferences)),
    named("PeakDetectThreshold",
          chosenSetting("Peak Detect Threshold", kFactoryHelp, &thresholdChoices)),
    named("RunAverage", setting("# Run Average", kFactoryHelp, kRunAverages)),
    named("echo_list_mode",
          setting("Echo List Mode",
                  "Selects whether the echo positions are shown in terms of level or distance.",
                  kEchoListModes)),
    named("level_transfer_function", transferFunction({})),
};
static_assert(std::size(kConfiguration) == 15);
constexpr auto kConfigurationAttrs = bindNamed<std::size(kConfiguration)>(kConfiguration);

// ---- identity, free texts and the HART status bytes ------------------------------------------

constexpr EnumRow kKestrelModel[] = {{226, "Model Kestrel"}};
constexpr std::string_view kDeviceTypeActions[] = {"set_online_flag", "TK_check_transmitter_rev"};

constexpr Named kIdentity[] = {
    named("device_type",
          withActionsOnRead(
              identityList(ddvCHart, "Model|fr|Type d'instrument|de|Modell|kt|moderu",
                           "Model- References the type of Field Device, usually an advertised "
                           "model number, that is unique to a single manufacturer."
                           "|fr|Modèle- Désigne le type d'appareil de terrain, en général une "
                           "référence commerciale, propre à un seul fabricant."
                           "|de|Modell- Bezeichnet den Typ des Feldgeräts, meist eine "
                           "veröffentlichte Modellnummer, die nur bei einem Hersteller vorkommt."
                           "|kt|moderu - fi-rudo debaisu no taipu (tuuzyou wa kouhyousareta "
                           "moderu banngou) wo simesimasu. me-ka- goto ni koyuu desu.",
                           kKestrelModel),
              kDeviceTypeActions)),
    named("CorvaneSerialNo",
          deviceText(11, RW, "Corvane S/N", "Serial number of this transmitter", true)),
    named("FirmwareVersion",
          deviceText(24, R, "Firmware Version", "Processor firmware revision level", true)),
};
static_assert(std::size(kIdentity) == 3);
constexpr auto kIdentityAttrs = bindNamed<std::size(kIdentity)>(kIdentity);

// ---- dynamic variable assignment, indexes and units -------------------------------------------

constexpr EnumRow kPvCodes[] = {{0, "Level"}, {1, "Volume"}, {4, "Flow"}};
constexpr EnumRow kDynamicCodes[] = {{0, "Level"},         {1, "Volume"},     {2, "Distance"},
                                     {3, "Echo Strength"}, {4, "Flow"},       {5, "Head"},
                                     {7, "NR Totalizer"},  {6, "R Totalizer"}};
constexpr VarRecord assignment(std::string_view label, std::string_view help,
                               std::span<const EnumRow> rows) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = ddvCHart,
          .handling = Keep,
          .label = label,
          .help = help,
          .enumerators = rows};
}

constexpr std::string_view kInches = "Inches|fr|Pouces|de|Zoll|kt|inti";
constexpr std::string_view kFeet = "Feet|fr|Pieds|de|Fuß|kt|fi-to";
constexpr std::string_view kCentimeters =
    "Centimeters|fr|Centimètres|de|Zentimeter|kt|senntime-toru";
constexpr std::string_view kMeters = "Meters|fr|Mètres|de|Meter|kt|me-toru";
constexpr std::string_view kGallons = "Gallons|fr|Gallons|de|Gallonen|kt|garonn";
constexpr std::string_view kLiters = "Liters|fr|Litres|de|Liter|kt|rittoru";
constexpr std::string_view kInchText = "in|fr|po|de|Zoll|kt|.b.in.e.";
constexpr std::string_view kFeetText = "ft|de|Fuß|kt|.b.ft.e.";
constexpr std::string_view kCentimeterText = "cm|kt|.b.cm.e.";
constexpr std::string_view kMeterText = "m|de|m|kt|.b.m.e.";
constexpr std::string_view kGallonText = "gal|de|Gal|kt|.b.gal.e.";
constexpr std::string_view kLiterText = "L|fr|L|de|l|kt|.b.L.e.";
constexpr std::string_view kLitresPerSecond = "L/s|fr|L/s|de|l/s|kt|.b.L/s.e.";
constexpr std::string_view kLitresPerMinute = "L/min|fr|L/min|de|l/min|kt|.b.L/min.e.";
constexpr std::string_view kLitresPerHour = "L/h|fr|L/h|de|l/h|kt|.b.L/h.e.";

constexpr EnumRow kLevelUnits[] = {{47, kInchText, kInches},
                                   {44, kFeetText, kFeet},
                                   {48, kCentimeterText, kCentimeters},
                                   {45, kMeterText, kMeters}};

constexpr std::array<EnumRow, 10> kFlowUnits = {
    {{26, "cfs",
      "Cubic Feet Per Second|fr|Pieds cubes par seconde|de|Kubikfuß pro Sekunde"
      "|kt|rippou fi-to mai byou"},
     {15, "cfm",
      "Cubic Feet Per Minute|fr|Pieds cubes par minute|de|Kubikfuß pro Minute"
      "|kt|rippou fi-to mai funn"},
     {130, "cfh",
      "Cubic Feet Per Hour|fr|Pieds cubes par heure|de|Kubikfuß pro Stunde"
      "|kt|rippou fi-to mai zi"},
     {16, "GPM",
      "Gallons Per Minute|fr|Gallons par minute|de|Gallonen pro Minute"
      "|kt|garonn mai funn"},
     {136, "GPH",
      "Gallons Per Hour|fr|Gallons par heure|de|Gallonen pro Stunde"
      "|kt|garonn mai zi"},
     {23, "MGD",
      "Million Gallons Per Day|fr|Millions de gallons par jour"
      "|de|Millionen Gallonen pro Tag|kt|hyakumann garonn mai niti"},
     {24, kLitresPerSecond,
      "Liters Per Second|fr|Litres par seconde|de|Liter pro Sekunde"
      "|kt|rittoru mai byou"},
     {17, kLitresPerMinute,
      "Liters Per Minute|fr|Litres par minute|de|Liter pro Minute"
      "|kt|rittoru mai funn"},
     {138, kLitresPerHour,
      "Liters Per Hour|fr|Litres par heure|de|Liter pro Stunde"
      "|kt|rittoru mai zi"},
     {19, "m3h",
      "Cubic Meter Per Hour|fr|Mètres cubes par heure|de|Kubikmeter pro Stunde"
      "|kt|rippou me-toru mai zi"}}};
constexpr auto kPvDigitalUnits = join(std::array<EnumRow, 6>{{
                                          {47, "in", kInches},
                                          {48, "cm", kCentimeters},
                                          {45, "m", kMeters},
                                          {44, "ft", kFeet},
                                          {40, "g", kGallons},
                                          {41, "l", kLiters},
                                      }},
                                      kFlowUnits);
constexpr EnumRow kTotalizerUnits[] = {{112, "ft3"},     {40, kGallonText}, {240, "MG"},
                                       {41, kLiterText}, {242, "ML"},       {43, "m3"}};
constexpr EnumRow kAlternateUnits[] = {{47, kInchText},
                                       {44, kFeetText},
                                       {48, kCentimeterText},
                                       {45, kMeterText},
                                       {112, "Cuft|fr|ft3|de|ft3|kt|.b.ft3.e."},
                                       {113, "Cuin|fr|in3|de|in3|kt|.b.in3.e."},
                                       {40, kGallonText},
                                       {241, "ml"},
                                       {41, kLiterText},
                                       {26, "cfs"},
                                       {24, kLitresPerSecond},
                                       {15, "cfm"},
                                       {16, "GPM"},
                                       {17, kLitresPerMinute},
                                       {130, "cfh"},
                                       {136, "GPH"},
                                       {23, "MGD"},
                                       {138, kLitresPerHour},
                                       {19, "m3h"}};
constexpr std::string_view kMillivolts = "Millivolts|fr|Millivolts|de|Millivolt|kt|miriboruto";
constexpr EnumRow kDisplaySignalUnits[] = {{0, "", "Strength"}, {1, "mV|kt|.b.mV.e.", kMillivolts}};
constexpr EnumRow kEchoListUnits[] = {{0, "Strength", "Strength"},
                                      {1, "mV|kt|.b.mV.e.", kMillivolts}};
constexpr EnumRow kNoUnit[] = {{251, "None|fr|Néant|de|Kein|kt|nasi"}};

constexpr std::string_view kSignalUnitsHelp =
    "Selects whether the echo signals are shown in units of strength or amplitude.";

constexpr Named kAssignmentsAndUnits[] = {
    named("primary_variable_code",
          assignment("PV is",
                     "Primary Index into Dynamic Variables Array- An index location, that "
                     "indicates which Field Device dynamic variable has been mapped into the "
                     "Primary Variable dynamic variable."
                     "|fr|Index primaire du tableau des variables dynamiques- Position indiquant "
                     "quelle variable dynamique de l'appareil de terrain est affectée à la "
                     "variable primaire."
                     "|de|Primärindex in das Feld der dynamischen Variablen- Position, die "
                     "angibt, welche dynamische Variable des Feldgeräts der Primärvariablen "
                     "zugeordnet ist.",
                     kPvCodes)),
    named("secondary_variable_code",
          assignment("SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha",
                     "Secondary Index into Dynamic Variables Array- An index location, that "
                     "indicates which Field Device dynamic variable has been mapped into the "
                     "Secondary Variable dynamic variable."
                     "|fr|Index secondaire du tableau des variables dynamiques- Position "
                     "indiquant quelle variable dynamique de l'appareil de terrain est affectée à "
                     "la variable secondaire."
                     "|de|Sekundärindex in das Feld der dynamischen Variablen- Position, die "
                     "angibt, welche dynamische Variable des Feldgeräts der Sekundärvariablen "
                     "zugeordnet ist.",
                     kDynamicCodes)),
    named("tertiary_variable_code",
          assignment("TV is|fr|Var 3 est|de|TV ist|kt|.b.TV.e.ha",
                     "Tertiary Index into Dynamic Variables Array- An index location, that "
                     "indicates which Field Device dynamic variable has been mapped into the "
                     "Tertiary Variable dynamic variable."
                     "|fr|Index tertiaire du tableau des variables dynamiques- Position "
                     "indiquant quelle variable dynamique de l'appareil de terrain est affectée à "
                     "la variable tertiaire."
                     "|de|Tertiärindex in das Feld der dynamischen Variablen- Position, die "
                     "angibt, welche dynamische Variable des Feldgeräts der Tertiärvariablen "
                     "zugeordnet ist.",
                     kDynamicCodes)),
    named("fourth_variable_code",
          assignment("4V is|fr|Var 4 est|de|4V ist|kt|.b.4V.e.ha",
                     "Fourth Index into Dynamic Variables Array- An index location, that "
                     "indicates which Field Device dynamic variable has been mapped into the "
                     "Fourth Variable dynamic variable."
                     "|fr|Quatrième index du tableau des variables dynamiques- Position "
                     "indiquant quelle variable dynamique de l'appareil de terrain est affectée à "
                     "la quatrième variable."
                     "|de|Vierter Index in das Feld der dynamischen Variablen- Position, die "
                     "angibt, welche dynamische Variable des Feldgeräts der vierten Variablen "
                     "zugeordnet ist.",
                     kDynamicCodes)),
    named("level_units", unitList(C, RW, "Level Units",
                                  "Select units of measurement for level output.", kLevelUnits)),
    named("flow_units", unitList(I, RW, "Flow Units",
                                 "Select units of measurement for flow output.", kFlowUnits)),
    named("echo_strength_units",
          unitList(I, RW, "Echo Strength Units", "Units of echo strength.", kNoUnit)),
    named("echo_list_units", unitList(I, RW, "Signal Units", kSignalUnitsHelp, kEchoListUnits)),
    named("disp_signal_units",
          unitList(I, RW, "Signal Units", kSignalUnitsHelp, kDisplaySignalUnits)),
    named("totalizer_units",
          unitList(Dev, RW, "Totalizer Units",
                   "Selects accumulated flow units for both totalizers.", kTotalizerUnits)),
    named("LevelUnitAlternate", unitList(Dev, RW, "LevelUnitAlternate", {}, kAlternateUnits)),
    named("VolumeUnitAlternate", unitList(Dev, RW, "VolumeUnitAlternate", {}, kAlternateUnits)),
    named("FlowUnitAlternate", unitList(Dev, RW, "FlowUnitAlternate", {}, kAlternateUnits)),
    named("pv_digital_units", unitList(I, R, "Units", {}, kPvDigitalUnits)),
};
static_assert(std::size(kAssignmentsAndUnits) == 14);
constexpr auto kAssignmentsAndUnitsAttrs =
    bindNamed<std::size(kAssignmentsAndUnits)>(kAssignmentsAndUnits);

// ---- device-specific status and diagnostics ---------------------------------------------------

constexpr enumDDStatusOtherType kHardwareSelf[] = {ddsoTHardware, ddsoTSelfCorrecting};
constexpr enumDDStatusOtherType kSoftwareSelf[] = {ddsoTSoftware, ddsoTSelfCorrecting};
constexpr enumDDStatusOtherType kHardwareUncorrectable[] = {ddsoTHardware, ddsoTUncorrectable};
constexpr enumDDStatusOtherType kHardwareCorrectable[] = {ddsoTHardware, ddsoTCorrectable};
constexpr enumDDStatusOtherType kSoftwareUncorrectable[] = {ddsoTSoftware, ddsoTUncorrectable};
constexpr enumDDStatusOtherType kSoftwareCorrectable[] = {ddsoTSoftware, ddsoTCorrectable};
constexpr enumDDStatusOtherType kProcessCorrectable[] = {ddsoTProcess, ddsoTCorrectable};
constexpr enumDDStatusOtherType kMiscSelf[] = {ddsoTMisc, ddsoTSelfCorrecting};
constexpr BitStatus kHwSelf{.others = kHardwareSelf};
constexpr BitStatus kSwSelf{.others = kSoftwareSelf};
constexpr BitStatus kHwFatal{.others = kHardwareUncorrectable};
constexpr BitStatus kHwFixable{.others = kHardwareCorrectable};
constexpr BitStatus kSwFatal{.others = kSoftwareUncorrectable};
constexpr BitStatus kSwFixable{.others = kSoftwareCorrectable};
constexpr BitStatus kProcessFixable{.others = kProcessCorrectable};
constexpr BitStatus kMiscPassing{.others = kMiscSelf};

constexpr EnumRow kFaultBits[] = {
    {0x8000, "Dflt Parm Fact",
     "Factory Config parameters defaulted. Re-enter Factory Config parameters to clear; consult "
     "Factory if problem persists.",
     &kHwSelf},
    {0x4000, "Dflt Parm Sys",
     "System Config parameters defaulted. Re-enter at least one System Config parameter to "
     "clear; consult Factory if problem persists.",
     &kSwSelf},
    {0x2000, "Dflt Parm Adv",
     "Advanced Config parameters defaulted. Re-enter at least one Advanced Config parameter to "
     "clear; consult Factory if problem persists.",
     &kHwSelf},
    {0x1000, "Dflt Parm I/O",
     "I/O Config parameters defaulted. Re-enter at least one I/O Config parameter to clear; "
     "consult Factory if problem persists.",
     &kHwSelf},
    {0x0800, "Dflt Parm HART",
     "HART parameters defaulted. Re-enter at least one HART parameter to clear; consult Factory "
     "if problem persists.",
     &kHwSelf},
    {0x0400, "Dflt Strap Tbl",
     "Strapping Table parameters defaulted. Re-enter Strapping Table points to clear; consult "
     "Factory if problem persists.",
     &kHwSelf},
    {0x0200, "Dflt_Parm_Total",
     "Totalizer parameters defaulted; Re-enter at least one Totalizer parameter to clear; "
     "consult Factory if problem persists.",
     &kHwSelf},
    {0x0100, "Cnfg Conflict",
     "Configuration conflict. 'Measurement Type' and 'PV is' selections are incompatible.",
     &kHwFatal},
    {0x0080, "RF Brd Failure",
     "Ramp interval out of tolerance; consult Factory if problem persists.", &kHwFatal},
    {0x0040, "Loop Failure",
     "The actual current generated in the 4 - 20 mA loop differs significantly (> 10%) from the "
     "intended loop current.",
     &kHwFatal},
    {0x0020, "Fault 2", "Spare Fault 2 - consult Factory.", &kHwFatal},
    {0x0010, "Safe Zone Alrm",
     "The measured level has risen to within the Safe Zone Height below the Blocking Distance.",
     &kHwFatal},
    {0x0008, "Echo Lost",
     "No valid echo from the liquid surface has been received for a period exceeding the Echo "
     "Loss Delay.",
     &kHwFixable},
    {0x0004, "High Flow Alrm", "Measured flow exceeds the maximum by more than 5%.", &kHwFatal},
    {0x0002, "Hi Volume Alrm",
     "Measured level exceeds the the applicable range of the equations of the highest level in "
     "the strapping table by more than 5%.",
     &kHwFixable},
    {0x0001, "Fault 1", "Spare Fault 1 - consult Factory.", &kHwFatal}};
constexpr EnumRow kWarningBits[] = {
    {0x4000, "Initializing", "Transmitter is initializing.", &kHwFixable},
    {0x2000, "Warning 4", "Warning 4 - consult Factory", &kSwFatal},
    {0x1000, "LowVDC@20mA",
     "The transmitter's minimum voltage requirement may not be met when the loop current is "
     "driven to 20 mA.",
     &kHwFixable},
    {0x0800, "Warning 3", "Warning 3 - consult Factory", &kSwFatal},
    {0x0400, "No Echo Rej", "No Echo Rejection Curve is stored.", &kSwFatal},
    {0x0200, "Echo Rej Crpt", "Stored Echo Rejection Profile is corrupt.", &kProcessFixable},
    {0x0100, "Echo Rej Invl", "Stored Echo Rejection Profile is invalid.", &kProcessFixable},
    {0x0080, "Echo Rej Disable", "Stored Echo Rejection Profile is disabled.", &kProcessFixable},
    {0x0040, "Echo Rej Insf", "Stored Echo Rejection Profile ended within an echo.",
     &kProcessFixable},
    {0x0020, "Warning 2", "Warning 2 - consult Factory", &kSwFatal},
    {0x0010, "Elec Temp High",
     "The transmitter temperature is higher than the specification limit of 80°C.", &kSwFatal},
    {0x0008, "Elec Temp Low",
     "The transmitter temperature is lower than the specification limit of -40°C.", &kMiscPassing},
    {0x0004, "Rate Of Change", "Measured surface velocity exceeds Rate of Change parameter value.",
     &kProcessFixable},
    {0x0002, "Warning 1", "Warning 1 - consult Factory", &kSwFatal},
    {0x0001, "System Code",
     "Unexpected but non-fatal software event has occurred. If warning recurs frequently, "
     "consult Factory.",
     &kSwFixable}};
constexpr EnumRow kInformationalBits[] = {
    {0x80, "No Target Found", "No Target Found", &kHwFixable},
    {0x40, "High Scatter", "High Scatter", &kHwFixable},
    {0x20, "High Rate", "High Rate", &kHwFixable},
    {0x10, "Distance Jump", "Distance Jump", &kHwFixable},
    {0x08, "History Defaulted", "History Defaulted", &kHwFixable},
    {0x04, "Peaks High", "Peaks High", &kHwFixable},
    {0x02, "Peaks Low", "Peaks Low", &kHwFixable},
    {0x01, "Target Uncertain", "Target Uncertain", &kHwFixable}};

constexpr EnumRow kFaultResponses[] = {{1, "3.6 mA"}, {0, "22 mA"}, {239, "Hold"}};

constexpr EnumRow kLowVdcStates[] = {
    {0, "VDC @ 20 mA Unknown"}, {1, "VDC @ 20 mA Low"}, {2, "VDC @ 20 mA OK"}};
constexpr EnumRow kRejectionStates[] = {{0, "Off"}, {1, "Disabled"}, {2, "Enabled"}};
constexpr EnumRow kBoundaryStates[] = {{0, "Initial"}, {1, "Level"},        {2, "Empty"},
                                       {3, "Full"},    {4, "Echo Missing"}, {5, "Echo Lost"},
                                       {6, "Restart"}};
// The header's device-state code: 0, the faults' texts from 16 down to 1, the warnings' from 31
// down to 17 (a bit numbered n is code n + 1, or n + 17 for a warning).
constexpr auto kHeaderCodes = [] {
  std::array<EnumRow, 32> rows{};
  rows[0] = {0, "OK"};
  std::size_t at = 1;
  for (const EnumRow& fault : kFaultBits)  // from the highest bit down
    rows[at++] = {std::countr_zero(static_cast<unsigned>(fault.value)) + 1, fault.description};
  for (const EnumRow& warning : kWarningBits)
    rows[at++] = {std::countr_zero(static_cast<unsigned>(warning.value)) + 17, warning.description};
  return rows;
}();

constexpr Named kDeviceStatus[] = {
    named("SysFault", faultResponse("System Fault",
                                    "System Fault defines how the Analog Output will respond "
                                    "when the transmitter detects a system fault.",
                                    kFaultResponses)),
    named("LOEFault",
          faultResponse("Echo Loss Fault",
                        "Echo Loss Fault defines how the Analog Output will respond when the "
                        "transmitter detects a loss of echo exceeding the delay time. Enable "
                        "fault to ensure safe, reliable high-level readings in critical "
                        "applications. If Latch 3.6 or Latch 22 is chosen, the unit will remain "
                        "in alarm until it is manually cleared with the SZ Alarm Reset.",
                        kFaultResponses)),
    named("xmtr_specific_status_0",
          statusWord(2, "Faults",
                     "Faults indicate a defect or failure of the device or other conditions that "
                     "preclude reliable measurement. Presently occurring conditions can be "
                     "viewed from the Present Status menu; historical information can be viewed "
                     "from the History menu.",
                     kFaultBits)),
    named("xmtr_specific_status_1",
          statusWord(2, "Warnings",
                     "Warning messages indicate conditions that are not fatal but may affect "
                     "measurement. Presently occurring conditions can be viewed from the Status "
                     "menu; historical information can be viewed from the Diagnostic Info menu.",
                     kWarningBits)),
    named("lowVDCcheckState", deviceState({}, {}, R, "Low VDC Check State",
                                          "Current state of the Low VDC Check.", kLowVdcStates)),
    named("Boundary_State",
          deviceState(Diag, D, R, "Boundary Condition State", kFactoryHelp, kBoundaryStates)),
    named("diag_info_bits", statusWord(1, "Informational", {}, kInformationalBits)),
    named("echo_rejection_status",
          deviceState(D, {}, RW, "Echo Rejection Status", "", kRejectionStates)),
    named("DTM_Header_LED", VarRecord{.kind = ddvTEnumerator,
                                      .size = 1,
                                      .handling = Keep,
                                      .label = "Device Status",
                                      .enumerators = kHeaderCodes,
                                      .rule = &handlingByLedSetting}),
};
static_assert(std::size(kDeviceStatus) == 9);
constexpr auto kDeviceStatusAttrs = bindNamed<std::size(kDeviceStatus)>(kDeviceStatus);

constexpr auto kOwnAttrs = join(kNumericAttrs, kHistoryStatusAttrs, kConfigurationAttrs,
                                kIdentityAttrs, kAssignmentsAndUnitsAttrs, kDeviceStatusAttrs);
static_assert(kOwnAttrs.size() + kShared.size() == kVariableNames.size());
// The validity of the history entries' status and of the tank's top, whose attributes come with
// the enumerated variables: the same rules as the entries' times and the level set-up.
constexpr auto kEnumeratedValidity =
    join(bindEach(kRun<"Status_event", 1, 19>, &validWhileMarked),
         std::array{Binding<_CVariable>{"TankTop", &validWithoutFlow}});
constexpr auto kValidity =
    join(kAlwaysValid, kProcessValidity, kLimitsValidity, kEnumeratedValidity);
static_assert(kValidity.size() == 523);

}  // namespace

const VariableBlock kVariableBlock{kVariableNames, kOwnAttrs, kValidity, kShared, {}};

}  // namespace KestrelR2
