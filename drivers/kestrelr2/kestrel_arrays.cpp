// The model's arrays, in DD order: parameter lists, the device variables a dynamic variable may
// be and the dynamic variables themselves; the history arrays are the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/item_array.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kArrayNames = names(
    {"MarkerArray", "Status_eventArray", "Time_OccurredArray", "Occurred_unitsArray",
     "DurationArray", "Duration_unitsArray", "critical_param_list", "factory_protection_array",
     "transmitter_variables", "primary_variables", "secondary_variables", "tertiary_variables",
     "fourth_variables", "dynamic_variables", "loop_warning_variables"});
static_assert(kArrayNames.size() == 15);

using Element = ListedElement;
using ArrayContent = ListedArrayRecord;
constexpr Binding<_CArray> content(std::string_view name, const ArrayContent& r) {
  return listedArray(name, r);
}

// Variables at the indices 0, 1, ... in list order.
template <std::size_t N>
constexpr std::array<Element, N> indexed(const std::array<std::string_view, N>& names) {
  std::array<Element, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {static_cast<std::int16_t>(i), {names[i]}};
  return out;
}

constexpr auto kCriticalParameters = indexed(names(
    {"measure_type", "primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
     "fourth_variable_code", "level_units", "volume_units", "flow_units"}));
constexpr auto kFactoryProtection =
    indexed(names({"window", "ConversionFactor", "ScaleOffset", "SystemGain", "CorvaneSerialNo",
                   "device_id", "final_assembly_number"}));

constexpr Ref reading(std::string_view name) { return {name, ddoKCollectionDef}; }
// The device variables a dynamic variable may be; index 7 stands before index 6.
constexpr Element kTransmitterVariables[] = {{0, reading("level_reading"), "Level"},
                                             {1, reading("volume_reading"), "Volume"},
                                             {2, reading("distance_reading"), "Distance"},
                                             {3, reading("echo_strength_reading"), "Echo Strength"},
                                             {4, reading("flow_reading"), "Flow"},
                                             {5, reading("head_reading"), "Head"},
                                             {7, reading("totalizerNR_reading"), "NR Totalizer"},
                                             {6, reading("totalizerR_reading"), "R Totalizer"}};
// The device variables the primary variable may be, by primary_variable_code.
constexpr Element kPrimaryVariables[] = {{0, reading("level_reading"), "Level"},
                                         {1, reading("volume_reading"), "Volume"},
                                         {4, reading("flow_reading"), "Flow"}};

constexpr auto kLoopWarning = indexed(join(
    names({"current",
           "polling_address",
           "AntennaMount",
           "SensorOffset",
           "TankTop",
           "TankHeight",
           "Range",
           "BlockingDistance",
           "LevelOffset",
           "Dielectric",
           "Turbulence",
           "RateChange",
           "Foam",
           "lvl_set4mA",
           "lvl_set20mA",
           "SysFault",
           "LOEFault",
           "primary_variable_code",
           "SZFault",
           "SZHeight",
           "TrimLevel",
           "PipeID",
           "Algorithm",
           "ConversionFactor",
           "ScaleOffset",
           "window",
           "SystemGain",
           "RunAverage",
           "TVG_min",
           "TVG_max",
           "vol_set4mA",
           "vol_set20mA",
           "echo_rejection_status",
           "measure_type",
           "damping",
           "PeakDetectReference",
           "PeakDetectThreshold",
           "MaxDistanceJump",
           "MaxRate",
           "vessel_type",
           "radius",
           "ellipse_height",
           "conical_height",
           "width",
           "length",
           "ellipse_end",
           "ESIZTop",
           "ESIZBtm",
           "vol_tbl_type"}),
    kRun<"LvlVolPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>,
    names({"flow_set4mA", "flow_set20mA", "flow_element", "crest_length", "factor_K", "factor_L",
           "factor_C", "factor_n", "ref_dist", "max_head", "low_flow_cutoff", "flow_tbl_type"}),
    interleave(kRun<"HeadFlowPt", 1, 20, 2>, kRun<"FlowPt", 1, 20, 2>)));
static_assert(kLoopWarning.size() == 141);

// The four dynamic variables: the device variable each code selects, found at every fill.
constexpr Reference kPrimary{
    .array = "primary_variables", .indexVariable = "primary_variable_code", .element = {10899, 41}};
constexpr Reference kSecondary{.array = "secondary_variables",
                               .indexVariable = "secondary_variable_code",
                               .element = {10900, 41}};
constexpr Reference kTertiary{.array = "tertiary_variables",
                              .indexVariable = "tertiary_variable_code",
                              .element = {10901, 41}};
constexpr Reference kFourth{
    .array = "fourth_variables", .indexVariable = "fourth_variable_code", .element = {10902, 41}};
constexpr Element kDynamicVariables[] = {
    {1,
     {},
     "",
     "Primary Variable- Digital representation that tracks the Analog Output(if it exists) "
     "Number 1, under normal operating modes.|fr|Variable primaire- Représentation numérique "
     "qui suit la sortie analogique numéro 1 (si elle existe) en mode de fonctionnement "
     "normal.|de|Primärvariable- Digitale Darstellung, die im normalen Betrieb dem "
     "Analogausgang Nummer 1 (falls vorhanden) folgt.|kt|.b.PV.e.- tuuzyouno unntenn mo-dode "
     "anarogu syuturyoku 1 (arubaai) ni tuizyuu suru dezitaru hyouzidesu.",
     &kPrimary},
    {2,
     {},
     "SV|fr|SV|de|SV|kt|.b.SV.e.",
     "Secondary Variable- Digital representation that tracks the Analog Output(if it exists) "
     "Number 2, under normal operating modes.|fr|Variable secondaire- Représentation numérique "
     "qui suit la sortie analogique numéro 2 (si elle existe) en mode de fonctionnement "
     "normal.|de|Sekundärvariable- Digitale Darstellung, die im normalen Betrieb dem "
     "Analogausgang Nummer 2 (falls vorhanden) folgt.|kt|.b.SV.e.- tuuzyouno unntenn mo-dode "
     "anarogu syuturyoku 2 (arubaai) ni tuizyuu suru dezitaru hyouzidesu.",
     &kSecondary},
    {3,
     {},
     "TV|fr|TV|de|TV|kt|.b.TV.e.",
     "Tertiary Variable- Digital representation that tracks Analog Output(if it exists) Number "
     "3, under normal operating modes.|fr|Variable tertiaire- Représentation numérique qui suit "
     "la sortie analogique numéro 3 (si elle existe) en mode de fonctionnement normal.|de|"
     "Tertiärvariable- Digitale Darstellung, die im normalen Betrieb dem Analogausgang Nummer 3 "
     "(falls vorhanden) folgt.|kt|.b.TV.e.- tuuzyouno unntenn mo-dode anarogu syuturyoku 3 "
     "(arubaai) ni tuizyuu suru dezitaru hyouzidesu.",
     &kTertiary},
    {4,
     {},
     "4V|fr|Var 4|kt|4.b.V.e.",
     "4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, "
     "under normal operating modes.|fr|4e variable- Représentation numérique qui suit la sortie "
     "analogique numéro 4 (si elle existe) en mode de fonctionnement normal.|de|4. Variable- "
     "Digitale Darstellung, die im normalen Betrieb dem Analogausgang Nummer 4 (falls "
     "vorhanden) folgt.|kt|4.b.V.e.- tuuzyouno unntenn mo-dode anarogu syuturyoku 4 (arubaai) "
     "ni tuizyuu suru dezitaru hyouzidesu.",
     &kFourth}};

constexpr ArrayContent kCriticalParameterList{kCriticalParameters};
constexpr ArrayContent kFactoryProtectionArray{kFactoryProtection};
constexpr ArrayContent kTransmitterVariablesArray{kTransmitterVariables};
constexpr ArrayContent kPrimaryVariablesArray{kPrimaryVariables};
constexpr ArrayContent kDynamicVariablesArray{
    kDynamicVariables, "Fld dev var|fr|Var instr|de|Variable Feldg.|kt|fwi-rudo debaisu bariaburu",
    "Field Device Variable- Digital measurement that changes with respect to time without user "
    "intervention.|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans "
    "intervention de l'utilisateur.|de|Feldgerätevariable- Digitaler Meßwert, der sich ohne "
    "Eingriff des Benutzers mit der Zeit ändert.|kt|fwi-rudo debaisu bariaburu- yu-zano sousa "
    "nasini zikanntotomoni hennka suru dezitaru sokuteitidesu."};
constexpr ArrayContent kLoopWarningArray{kLoopWarning};

constexpr Binding<_CArray> kOwn[] = {
    content("critical_param_list", kCriticalParameterList),
    content("factory_protection_array", kFactoryProtectionArray),
    content("transmitter_variables", kTransmitterVariablesArray),
    content("primary_variables", kPrimaryVariablesArray),
    content("secondary_variables", kTransmitterVariablesArray),
    content("tertiary_variables", kTransmitterVariablesArray),
    content("fourth_variables", kTransmitterVariablesArray),
    content("dynamic_variables", kDynamicVariablesArray),
    content("loop_warning_variables", kLoopWarningArray),
};

constexpr const auto* kVireo = &SharedContent::kVireo3xR2Arrays;
constexpr SharedBinding<_CArray> kShared[] = {
    {"MarkerArray", kVireo},        {"Status_eventArray", kVireo},
    {"Time_OccurredArray", kVireo}, {"Occurred_unitsArray", kVireo},
    {"DurationArray", kVireo},      {"Duration_unitsArray", kVireo}};

}  // namespace

const ArrayBlock kArrayBlock{kArrayNames, kOwn, kShared};

}  // namespace KestrelR2
