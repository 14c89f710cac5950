// The model's item arrays, in DD order, and their dispatch table.
#include <array>
#include <string_view>

#include "drivers/common/shared_bindings.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3xr2/array_record.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/names.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr std::string_view kNames[] = {"yvalues",
                                       "adjyvalues",
                                       "xvalues",
                                       "event_row",
                                       "dynamic_variables",
                                       "PVdeviceVariables",
                                       "deviceVariables",
                                       "trimDeviceVariables",
                                       "loop_warning_variables",
                                       "critical_param_list",
                                       "factory_protection_array",
                                       "MarkerArray",
                                       "Status_eventArray",
                                       "Time_OccurredArray",
                                       "Occurred_unitsArray",
                                       "DurationArray",
                                       "Duration_unitsArray"};
static_assert(std::size(kNames) == 17);

constexpr auto kYValues = kRun<"echoYval", 1, 24>;
constexpr auto kAdjYValues = kRun<"echoadjYval", 1, 384>;
constexpr auto kXValues = kRun<"echoXval", 1, 384>;
constexpr auto kEventRows = kRun<"EventRow", 1, 10>;

constexpr std::string_view kDynamicVariables[] = {"primary_variable", "secondary_variable",
                                                  "tertiary_variable", "quaternary_variable"};
constexpr ElementText kDynamicTexts[] = {
    {"PV|fr|VP|de|PV|kt|.b.PV.e.",
     "Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number "
     "1, under normal operating modes.|fr|Variable primaire- Représentation numérique qui, dans "
     "les modes de fonctionnement normaux, suit la sortie analogique numéro 1 (si elle "
     "existe).|de|Hauptvariable- digitaler Meßwert der den analogen Ausgang Nr.1 steuert (falls "
     "vorhanden), bei normaler Betriebsart.|kt|itizi hennsuu - no-maru opere-thinngu mo-dodeno "
     "anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no dezitaruhyouzidesu."},
    {"SV|fr|SV|de|SV|kt|.b.SV.e.",
     "Secondary Variable- Digital representation that tracks the Analog Output(if it exists) "
     "Number 2, under normal operating modes.|fr|Variable secondaire- Représentation numérique "
     "qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 2 (si elle "
     "existe).|de|Zweite Variable- digitaler Meßwert der den analogen Ausgang Nr.2 steuert (falls "
     "vorhanden), bei normaler Betriebsart.|kt|nizi hennsuu - no-maru opere-thinngu mo-dodeno "
     "anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no dezitaruhyouzidesu."},
    {"TV|fr|TV|de|TV|kt|.b.TV.e.",
     "Tertiary Variable- Digital representation that tracks Analog Output(if it exists) Number 3, "
     "under normal operating modes.|fr|Variable tertiaire- Représentation numérique qui, dans les "
     "modes de fonctionnement normaux, suit la sortie analogique numéro 3 (si elle "
     "existe).|de|Dritte Variable- digitaler Meßwert der den analogen Ausgang Nr.3 steuert (falls "
     "vorhanden), bei normaler Betriebsart.|kt|sannzi hennsuu - no-maru opere-thinngu mo-dodeno "
     "anarogusyuturyoku(sonnzaisurubaai).b.No.3.e.no dezitaruhyouzidesu."},
    {"QV",
     "4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, "
     "under normal operating modes.|fr|Variable quatrième- Représentation numérique qui, dans les "
     "modes de fonctionnement normaux, suit la sortie analogique numéro 4 (si elle "
     "existe).|de|Vierte Variable- digitaler Meßwert der den Ausgang Nr.4 steuert (falls "
     "vorhanden), bei normaler Betriebsart.|kt|yozi hennsuu - no-maru opere-thinngu mo-dodeno "
     "anarogusyuturyoku(sonnzaisurubaai).b.No.4.e.no dezitaruhyouzidesu."}};

constexpr std::string_view kReadings[] = {"level_reading", "volume_reading", "ifclvl_reading",
                                          "ifcvol_reading"};
constexpr ElementText kReadingTexts[] = {{"Level"}, {"Volume"}, {"IfcLvl"}, {"IfcVol"}};
constexpr ElementText kTrimTexts[] = {{"PV|fr|VP|de|PV|kt|.b.PV.e."}};

constexpr auto kLoopWarning = join(names({"loopCurrent",
                                          "lvl_set4mA",
                                          "lvl_set20mA",
                                          "vol_set4mA",
                                          "vol_set20mA",
                                          "loop_current_mode",
                                          "primary_variable_code",
                                          "loop_alarm_code",
                                          "damping",
                                          "ProbeModel",
                                          "ProbeMount",
                                          "ProbeLength",
                                          "LevelOffset",
                                          "DielRange",
                                          "Sensitivity",
                                          "BlockingDist",
                                          "TrimLevel",
                                          "SZFault",
                                          "SZHeight",
                                          "Threshold",
                                          "IfcThreshold",
                                          "UprDielectric",
                                          "IfcThreshAmpl",
                                          "NegThreshAmpl",
                                          "PosThreshAmpl",
                                          "FiducialType",
                                          "Fid_Gain",
                                          "CompMode",
                                          "MZq3_Corr",
                                          "Window",
                                          "ConversionFactor",
                                          "ScaleOffset",
                                          "TargOperMode",
                                          "TargetCalValue",
                                          "Factory_Param1",
                                          "Factory_Param2"}),
                                   kRun<"LvlPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>);
static_assert(kLoopWarning.size() == 76);
constexpr std::string_view kCriticalParams[] = {"MeasType", "primary_variable_code",
                                                "secondary_variable_code", "tertiary_variable_code",
                                                "quaternary_variable_code"};
constexpr std::string_view kFactoryProtection[] = {"CorvaneSSN", "device_id",
                                                   "final_assembly_number"};

constexpr auto V = ddoKVariableDef;
constexpr auto C = ddoKCollectionDef;
constexpr ArrayRecord kRecords[] = {
    {1, V, kYValues},
    {1, V, kAdjYValues},
    {1, V, kXValues},
    {0, V, kEventRows},
    {0, C, kDynamicVariables, kDynamicTexts},
    {0, C, kReadings, kReadingTexts},
    {0, C, kReadings, kReadingTexts},
    {0, C, std::span(kReadings).first(1), kTrimTexts},
    {0, V, kLoopWarning},
    {0, V, kCriticalParams},
    {0, V, kFactoryProtection},
};
// The six history arrays are kept in the shared content.
static_assert(std::size(kRecords) + 6 == std::size(kNames));

constexpr auto kAttrs = [] {
  std::array<Binding<_CArray>, std::size(kRecords)> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = itemArray(kNames[i], kRecords[i]);
  return table;
}();

// Its own that other models bind, kept in the shared content.
constexpr auto kShared =
    shareEach(&SharedContent::kVireo3xR2Arrays, SharedContent::kVireo3xR2ArrayNames);

}  // namespace

const ArrayBlock kArrayBlock{kNames, kAttrs, kShared};

}  // namespace Vireo3xR2
