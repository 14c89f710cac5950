// The model's item arrays, in DD order, and their dispatch table.
#include <array>
#include <string_view>

#include "drivers/common/tables.h"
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
constexpr auto kMarkers = kRun<"Marker", 1, 19>;
constexpr auto kStatusEvents = kRun<"Status_event", 1, 19>;
constexpr auto kTimesOccurred = kRun<"Time_Occurred", 1, 19>;
constexpr auto kOccurredUnits = kRun<"Occurred_units", 1, 19>;
constexpr auto kDurations = kRun<"Duration", 1, 19>;
constexpr auto kDurationUnits = kRun<"Duration_units", 1, 19>;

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
    {1, V, kMarkers},
    {1, V, kStatusEvents},
    {1, V, kTimesOccurred},
    {1, V, kOccurredUnits},
    {1, V, kDurations},
    {1, V, kDurationUnits},
};
static_assert(std::size(kRecords) == std::size(kNames));

constexpr auto kAttrs = [] {
  std::array<Binding<_CArray>, std::size(kNames)> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = itemArray(kNames[i], kRecords[i]);
  return table;
}();

}  // namespace

const ArrayBlock kArrayBlock{kNames, kAttrs, {}};

}  // namespace Vireo3xR2
