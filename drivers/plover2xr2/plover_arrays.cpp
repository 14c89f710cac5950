// The model's arrays, in DD order: its readings by transmitter variable code and the four
// dynamic variables those codes select, the status history, and three parameter lists.
#include <array>
#include <string_view>

#include "drivers/common/item_array.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/plover2xr2/plover_content.h"

namespace Plover2xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kArrayNames = names(
    {"transmitter_variables", "primary_variables", "secondary_variables", "tertiary_variables",
     "fourth_variables", "dynamic_variables", "MarkerArray", "Status_eventArray",
     "Time_OccurredArray", "Occurred_unitsArray", "DurationArray", "Duration_unitsArray",
     "loop_warning_variables", "critical_parameter_list", "factory_protection_array"});
static_assert(kArrayNames.size() == 15);

// ---- texts ----------------------------------------------------------------------------------

constexpr std::string_view kFlow = "Flow|ru|Расход";
constexpr std::string_view kMass = "Mass|ru|Масса";
constexpr std::string_view kProcessTemperature = "Process Temperature|ru|Температура процесса";
constexpr std::string_view kNrTotalizer = "NR Totalizer|ru|Не сбрасываемый сумматор";
constexpr std::string_view kRTotalizer = "R Totalizer|ru|Сбрасываемый сумматор";
constexpr std::string_view kCustomUnit = "Custom Unit|ru|Пользовательские единицы";

constexpr std::string_view kPrimaryHelp =
    "Primary Variable- Digital representation that tracks the Analog Output(if it exists) "
    "Number 1, under normal operating modes.|fr|Variable primaire- Représentation numérique qui "
    "suit la sortie analogique numéro 1 (si elle existe) en mode de fonctionnement normal.|de|"
    "Hauptvariable- Digitale Darstellung, die im normalen Betrieb dem Analogausgang Nummer 1 "
    "(falls vorhanden) folgt.|kt|itizi hennsuu- tuuzyouno unntenn mo-dode anarogu syuturyoku 1 "
    "(arubaai) ni tuizyuu suru dezitaru hyouzidesu.";
constexpr std::string_view kSecondaryHelp =
    "Secondary Variable- Digital representation that tracks the Analog Output(if it exists) "
    "Number 2, under normal operating modes.|fr|Variable secondaire- Représentation numérique "
    "qui suit la sortie analogique numéro 2 (si elle existe) en mode de fonctionnement "
    "normal.|de|Zweite Variable- Digitale Darstellung, die im normalen Betrieb dem "
    "Analogausgang Nummer 2 (falls vorhanden) folgt.|kt|nizi hennsuu- tuuzyouno unntenn "
    "mo-dode anarogu syuturyoku 2 (arubaai) ni tuizyuu suru dezitaru hyouzidesu.";
constexpr std::string_view kTertiaryHelp =
    "Tertiary Variable- Digital representation that tracks Analog Output(if it exists) Number "
    "3, under normal operating modes.|fr|Variable tertiaire- Représentation numérique qui suit "
    "la sortie analogique numéro 3 (si elle existe) en mode de fonctionnement normal.|de|Dritte "
    "Variable- Digitale Darstellung, die im normalen Betrieb dem Analogausgang Nummer 3 (falls "
    "vorhanden) folgt.|kt|sannzi hennsuu- tuuzyouno unntenn mo-dode anarogu syuturyoku 3 "
    "(arubaai) ni tuizyuu suru dezitaru hyouzidesu.";
constexpr std::string_view kFourthHelp =
    "4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, "
    "under normal operating modes.|fr|Variable quatrième- Représentation numérique qui suit la "
    "sortie analogique numéro 4 (si elle existe) en mode de fonctionnement normal.|de|Vierte "
    "Variable- Digitale Darstellung, die im normalen Betrieb dem Analogausgang Nummer 4 (falls "
    "vorhanden) folgt.|kt|yozi hennsuu- tuuzyouno unntenn mo-dode anarogu syuturyoku 4 "
    "(arubaai) ni tuizyuu suru dezitaru hyouzidesu.";
constexpr std::string_view kDynamicHelp =
    "Dynamic Variable- Digital measurement that changes with respect to time without user "
    "intervention.|fr|Variable dynamique- Mesure numérique qui varie dans le temps sans "
    "intervention de l'utilisateur.|de|Dynamische Variable- Digitaler Messwert, der sich ohne "
    "Eingriff des Benutzers mit der Zeit ändert.|kt|dainamiltuku bariaburu- yu-zano sousa "
    "nasini zikanntotomoni hennka suru dezitaru sokuteitidesu.";

// ---- the readings by transmitter variable code ------------------------------------------------

constexpr Ref reading(std::string_view name) { return {name, ddoKCollectionDef}; }

// Index 1 (the flow) stands first; the totalizers stand NR (4) before R (3).
constexpr ListedElement kTransmitterVariables[] = {
    {1, reading("flow1_reading")},
    {0, reading("mass1_reading"), kMass},
    {2, reading("temperature_reading"), kProcessTemperature},
    {4, reading("totalizerNR_reading"), kNrTotalizer},
    {3, reading("totalizerR_reading"), kRTotalizer},
    {5, reading("custom_unit_reading"), kCustomUnit}};
constexpr ListedElement kPrimaryVariables[] = {{1, reading("flow1_reading"), kFlow},
                                               {0, reading("mass1_reading"), kMass}};
constexpr ListedElement kSecondaryVariables[] = {
    {1, reading("flow2_reading"), kFlow},
    {0, reading("mass2_reading"), kMass},
    {2, reading("temperature_reading"), kProcessTemperature}};
constexpr ListedElement kOtherVariables[] = {
    {1, reading("flow1_reading"), kFlow},
    {0, reading("mass1_reading"), kMass},
    {2, reading("temperature_reading"), kProcessTemperature},
    {4, reading("totalizerNR_reading"), kNrTotalizer},
    {3, reading("totalizerR_reading"), kRTotalizer},
    {5, reading("custom_unit_reading"), kCustomUnit}};

// The four dynamic variables: the reading each code selects, found at every fill. Where a code
// selects nothing the element keeps the definition it was made with.
constexpr Reference kPrimary{
    .array = "primary_variables", .indexVariable = "primary_variable_code", .element = {1148, 38}};
constexpr Reference kSecondary{.array = "secondary_variables",
                               .indexVariable = "secondary_variable_code",
                               .element = {1149, 40}};
constexpr Reference kTertiary{.array = "tertiary_variables",
                              .indexVariable = "tertiary_variable_code",
                              .element = {1150, 40}};
constexpr Reference kFourth{
    .array = "fourth_variables", .indexVariable = "fourth_variable_code", .element = {1151, 40}};
constexpr ListedElement kDynamicVariables[] = {{1, {}, "", kPrimaryHelp, &kPrimary},
                                               {2, {}, "", kSecondaryHelp, &kSecondary},
                                               {3, {}, "", kTertiaryHelp, &kTertiary},
                                               {4, {}, "", kFourthHelp, &kFourth}};

constexpr ListedArrayRecord kTransmitterVariablesArray{kTransmitterVariables};
constexpr ListedArrayRecord kPrimaryVariablesArray{kPrimaryVariables, {}, kPrimaryHelp};
constexpr ListedArrayRecord kSecondaryVariablesArray{kSecondaryVariables, {}, kSecondaryHelp};
constexpr ListedArrayRecord kTertiaryVariablesArray{kOtherVariables, {}, kTertiaryHelp};
constexpr ListedArrayRecord kFourthVariablesArray{kOtherVariables, {}, kFourthHelp};
constexpr ListedArrayRecord kDynamicVariablesArray{kDynamicVariables, {}, kDynamicHelp};

// ---- status history: one variable per entry, indexes 1 to 10 ---------------------------------

constexpr auto kMarkers = kRun<"Marker", 1, 10>;
constexpr auto kStatusEvents = kRun<"Status_event", 1, 10>;
constexpr auto kTimesOccurred = kRun<"Time_Occurred", 1, 10>;
constexpr auto kOccurredUnits = kRun<"Occurred_units", 1, 10>;
constexpr auto kDurations = kRun<"Duration", 1, 10>;
constexpr auto kDurationUnits = kRun<"Duration_units", 1, 10>;
constexpr ItemArrayRecord kMarkerArray{1, ddoKVariableDef, kMarkers};
constexpr ItemArrayRecord kStatusEventArray{1, ddoKVariableDef, kStatusEvents};
constexpr ItemArrayRecord kTimeOccurredArray{1, ddoKVariableDef, kTimesOccurred};
constexpr ItemArrayRecord kOccurredUnitsArray{1, ddoKVariableDef, kOccurredUnits};
constexpr ItemArrayRecord kDurationArray{1, ddoKVariableDef, kDurations};
constexpr ItemArrayRecord kDurationUnitsArray{1, ddoKVariableDef, kDurationUnits};

// ---- parameter lists ------------------------------------------------------------------------

// Indexes 0 to 17, then 20 to 49: there are no elements 18 and 19.
constexpr auto kLoopWarningNames = names({"current",
                                          "flow1_set4mA",
                                          "flow1_set20mA",
                                          "fault",
                                          "polling_address",
                                          "diameter",
                                          "area",
                                          "primary_variable_code",
                                          "damping",
                                          "low_pv_cutoff_A",
                                          "low_pv_cutoff_B",
                                          "install_factor_A",
                                          "install_factor_B",
                                          "install_factor_C",
                                          "stp_pressure",
                                          "stp_temperature",
                                          "To",
                                          "Fo",
                                          "tcc_A_A",
                                          "tcc_B_A",
                                          "tcc_C_A",
                                          "tcc_A_B",
                                          "tcc_B_B",
                                          "tcc_C_B",
                                          "density_A",
                                          "density_B",
                                          "gas_coefficient_A_A",
                                          "gas_coefficient_B_A",
                                          "gas_coefficient_C_A",
                                          "gas_coefficient_D_A",
                                          "gas_coefficient_E_A",
                                          "gas_coefficient_A_B",
                                          "gas_coefficient_B_B",
                                          "gas_coefficient_C_B",
                                          "gas_coefficient_D_B",
                                          "gas_coefficient_E_B",
                                          "set_point_A",
                                          "set_point_B",
                                          "coeff_ratio",
                                          "slope",
                                          "power_predictor",
                                          "fact_param_1",
                                          "fact_param_2",
                                          "fact_param_3",
                                          "fact_param_4",
                                          "fact_param_5",
                                          "trim4mA_AO1",
                                          "trim20mA_AO1"});
static_assert(kLoopWarningNames.size() == 48);
constexpr auto kLoopWarning = [] {
  std::array<ListedElement, 48> out{};
  for (std::size_t i = 0; i < 48; ++i)
    out[i] = {static_cast<std::int16_t>(i < 18 ? i : i + 2), {kLoopWarningNames[i]}};
  return out;
}();
constexpr ListedArrayRecord kLoopWarningArray{kLoopWarning};

constexpr auto kCriticalParameters =
    names({"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
           "fourth_variable_code", "specific_model", "pulse_mode"});
constexpr ItemArrayRecord kCriticalParameterList{0, ddoKVariableDef, kCriticalParameters};

// Indexes 0 to 164 in list order; each calibration point's power stands before its flow.
constexpr auto kFactoryProtection =
    join(names({"CorvaneSN", "device_id", "final_assembly_number", "To", "Fo", "set_point_A",
                "zero_flow_sig_A", "low_pv_cutoff_A", "calareaA", "set_point_B", "zero_flow_sig_B",
                "low_pv_cutoff_B", "calareaB"}),
         interleave(kRun<"PowerAPt", 1, 30, 2>, kRun<"FlowAPt", 1, 30, 2>),
         interleave(kRun<"PowerBPt", 1, 30, 2>, kRun<"FlowBPt", 1, 30, 2>),
         names({"tcc_A_A",
                "tcc_B_A",
                "tcc_C_A",
                "tcc_A_B",
                "tcc_B_B",
                "tcc_C_B",
                "density_A",
                "density_B",
                "air_equiv_used_A",
                "gas_coefficient_A_A",
                "gas_coefficient_B_A",
                "gas_coefficient_C_A",
                "gas_coefficient_D_A",
                "gas_coefficient_E_A",
                "air_equiv_used_B",
                "gas_coefficient_A_B",
                "gas_coefficient_B_B",
                "gas_coefficient_C_B",
                "gas_coefficient_D_B",
                "gas_coefficient_E_B",
                "coeff_ratio",
                "slope",
                "power_predictor",
                "fact_param_1",
                "fact_param_2",
                "fact_param_3",
                "fact_param_4",
                "fact_param_5",
                "trim4mA_AO1",
                "trim20mA_AO1",
                "trim4mA_AO2",
                "trim20mA_AO2"}));
static_assert(kFactoryProtection.size() == 165);
constexpr ItemArrayRecord kFactoryProtectionArray{0, ddoKVariableDef, kFactoryProtection};

constexpr Binding<_CArray> kOwn[] = {
    listedArray("transmitter_variables", kTransmitterVariablesArray),
    listedArray("primary_variables", kPrimaryVariablesArray),
    listedArray("secondary_variables", kSecondaryVariablesArray),
    listedArray("tertiary_variables", kTertiaryVariablesArray),
    listedArray("fourth_variables", kFourthVariablesArray),
    listedArray("dynamic_variables", kDynamicVariablesArray),
    itemArray("MarkerArray", kMarkerArray),
    itemArray("Status_eventArray", kStatusEventArray),
    itemArray("Time_OccurredArray", kTimeOccurredArray),
    itemArray("Occurred_unitsArray", kOccurredUnitsArray),
    itemArray("DurationArray", kDurationArray),
    itemArray("Duration_unitsArray", kDurationUnitsArray),
    listedArray("loop_warning_variables", kLoopWarningArray),
    itemArray("critical_parameter_list", kCriticalParameterList),
    itemArray("factory_protection_array", kFactoryProtectionArray),
};

}  // namespace

const ArrayBlock kArrayBlock{kArrayNames, kOwn, {}};

}  // namespace Plover2xR2
