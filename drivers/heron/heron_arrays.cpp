// The model's arrays, in DD order: its readings by transmitter variable code and the four
// dynamic variables those codes select, the loop's warning list, and the status history (the
// Vireo 3x R2's lists).
#include <array>
#include <string_view>

#include "drivers/common/item_array.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/heron/heron_content.h"
#include "drivers/shared/shared_content.h"

namespace Heron {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kArrayNames =
    names({"transmitter_variables", "primary_variables", "secondary_variables",
           "tertiary_variables", "fourth_variables", "dynamic_variables", "loop_warning_variables",
           "MarkerArray", "Status_eventArray", "Time_OccurredArray", "Occurred_unitsArray",
           "DurationArray", "Duration_unitsArray"});
static_assert(kArrayNames.size() == 13);

// ---- texts ----------------------------------------------------------------------------------

constexpr std::string_view kDynamicHelp =
    "Dynamic Variable- Digital measurement that changes with respect to time without user "
    "intervention.|fr|Variable dynamique- Mesure numérique qui varie dans le temps sans "
    "intervention de l'utilisateur.|de|Dynamische Variable- digitaler Meßwert der ohne Zutun des "
    "Bedieners zeitweise seinen Wert ändern kann.|kt|dainamiltuku bariaburu - dezitarutiha "
    "zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.";
constexpr std::string_view kPrimaryHelp =
    "Primary Variable- Digital representation that tracks the Analog Output(if it exists) "
    "Number 1, under normal operating modes.|fr|Variable primaire- Représentation numérique "
    "qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 1 (si elle "
    "existe).|de|Hauptvariable- digitaler Meßwert der den analogen Ausgang Nr.1 steuert (falls "
    "vorhanden), bei normaler Betriebsart.|kt|itizi hennsuu - no-maru opere-thinngu "
    "mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no dezitaruhyouzidesu.";
constexpr std::string_view kSecondaryHelp =
    "Secondary Variable- Digital representation that tracks the Analog Output(if it exists) "
    "Number 2, under normal operating modes.|fr|Variable secondaire- Représentation numérique "
    "qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 2 (si elle "
    "existe).|de|Zweite Variable- digitaler Meßwert der den analogen Ausgang Nr.2 steuert "
    "(falls vorhanden), bei normaler Betriebsart.|kt|nizi hennsuu - no-maru opere-thinngu "
    "mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no dezitaruhyouzidesu.";
constexpr std::string_view kTertiaryHelp =
    "Tertiary Variable- Digital representation that tracks Analog Output(if it exists) Number "
    "3, under normal operating modes.|fr|Variable tertiaire- Représentation numérique qui, dans "
    "les modes de fonctionnement normaux, suit la sortie analogique numéro 3 (si elle "
    "existe).|de|Dritte Variable- digitaler Meßwert der den analogen Ausgang Nr.3 steuert "
    "(falls vorhanden), bei normaler Betriebsart.|kt|sannzi hennsuu - no-maru opere-thinngu "
    "mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.3.e.no dezitaruhyouzidesu.";
constexpr std::string_view kFourthHelp =
    "4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, "
    "under normal operating modes.|fr|Variable quatrième- Représentation numérique qui, dans "
    "les modes de fonctionnement normaux, suit la sortie analogique numéro 4 (si elle "
    "existe).|de|Vierte Variable- digitaler Meßwert der den Ausgang Nr.4 steuert (falls "
    "vorhanden), bei normaler Betriebsart.|kt|yozi hennsuu - no-maru opere-thinngu mo-dodeno "
    "anarogusyuturyoku(sonnzaisurubaai).b.No.4.e.no dezitaruhyouzidesu.";

// ---- the readings by transmitter variable code ------------------------------------------------

constexpr Ref reading(std::string_view name) { return {name, ddoKCollectionDef}; }

// The index is the device variable code; the volume (2) stands before the flow (1), the
// non-resettable totalizer (6) before the resettable one (5).
constexpr ListedElement kTransmitterVariables[] = {
    {0, reading("level_reading"), "Level"},
    {2, reading("volume_reading"), "Volume"},
    {1, reading("flow_reading"), "Flow"},
    {3, reading("head_reading"), "Head"},
    {4, reading("distance_reading"), "Distance"},
    {6, reading("totalizerNR_reading"), "NR Totalizer"},
    {5, reading("totalizerR_reading"), "R Totalizer"},
    {7, reading("temperature_reading"), "Temperature"},
    {8, reading("custom_unit_reading"), "Custom Unit"}};
constexpr ListedElement kPrimaryVariables[] = {{0, reading("level_reading"), "Level"},
                                               {1, reading("flow_reading"), "Flow"},
                                               {2, reading("volume_reading"), "Volume"}};

// The four dynamic variables: the reading each code selects, found at every fill. Where a code
// selects nothing the element keeps the definition it was made with.
constexpr Reference kPrimary{
    .array = "primary_variables", .indexVariable = "primary_variable_code", .element = {9035, 41}};
constexpr Reference kSecondary{.array = "secondary_variables",
                               .indexVariable = "secondary_variable_code",
                               .element = {9036, 41}};
constexpr Reference kTertiary{.array = "tertiary_variables",
                              .indexVariable = "tertiary_variable_code",
                              .element = {9037, 41}};
constexpr Reference kFourth{
    .array = "fourth_variables", .indexVariable = "fourth_variable_code", .element = {9038, 41}};
constexpr ListedElement kDynamicVariables[] = {
    {1, {}, "", kPrimaryHelp, &kPrimary},
    {2, {}, "SV|fr|SV|de|SV|kt|.b.SV.e.", kSecondaryHelp, &kSecondary},
    {3, {}, "TV|fr|TV|de|TV|kt|.b.TV.e.", kTertiaryHelp, &kTertiary},
    {4, {}, "4V|fr|Var 4|kt|4.b.V.e.", kFourthHelp, &kFourth}};

constexpr ListedArrayRecord kTransmitterVariablesArray{kTransmitterVariables};
constexpr ListedArrayRecord kPrimaryVariablesArray{kPrimaryVariables};
constexpr ListedArrayRecord kDynamicVariablesArray{kDynamicVariables, {}, kDynamicHelp};

// ---- the loop's warning list: indexes 0 to 120 ------------------------------------------------

constexpr auto kLoopWarningNames =
    join(names({"current",       "lvl_set4mA",      "lvl_set20mA",
                "vol_set4mA",    "vol_set20mA",     "flow_set4mA",
                "flow_set20mA",  "polling_address", "primary_variable_code",
                "sysfault",      "damping",         "Range",
                "blocking_dist", "SZFault",         "SZHeight",
                "level_offset",  "TrimLevel",       "flow_element",
                "crest_length",  "ref_dist",        "low_flow_cutoff",
                "factor_K",      "factor_L",        "factor_C",
                "factor_n",      "flow_tbl_type"}),
         kRun<"HeadFlowPt", 1, 20, 2>, kRun<"FlowPt", 1, 20, 2>,
         names({"vessel_type", "radius", "ellipse_height", "conical_height", "width", "length",
                "ellipse_end", "vol_tbl_type"}),
         kRun<"LvlVolPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>,
         names({"Algorithm", "temp_comp_mode", "temp_offset", "speed_of_sound", "Peak_Threshold",
                "run_average", "TVG"}));
static_assert(kLoopWarningNames.size() == 121);
constexpr ItemArrayRecord kLoopWarningArray{0, ddoKVariableDef, kLoopWarningNames};

constexpr Binding<_CArray> kOwn[] = {
    listedArray("transmitter_variables", kTransmitterVariablesArray),
    listedArray("primary_variables", kPrimaryVariablesArray),
    listedArray("secondary_variables", kTransmitterVariablesArray),
    listedArray("tertiary_variables", kTransmitterVariablesArray),
    listedArray("fourth_variables", kTransmitterVariablesArray),
    listedArray("dynamic_variables", kDynamicVariablesArray),
    itemArray("loop_warning_variables", kLoopWarningArray),
};

// The status history: the Kestrel R2's markers are the Vireo 3x R2's (the Kestrel binds its
// MarkerArray there), as are the other five lists.
constexpr SharedBinding<_CArray> kShared[] = {
    {"MarkerArray", &SharedContent::kVireo3xR2Arrays},
    {"Status_eventArray", &SharedContent::kVireo3xR2Arrays},
    {"Time_OccurredArray", &SharedContent::kVireo3xR2Arrays},
    {"Occurred_unitsArray", &SharedContent::kVireo3xR2Arrays},
    {"DurationArray", &SharedContent::kVireo3xR2Arrays},
    {"Duration_unitsArray", &SharedContent::kVireo3xR2Arrays}};

}  // namespace

const ArrayBlock kArrayBlock{kArrayNames, kOwn, kShared};

}  // namespace Heron
