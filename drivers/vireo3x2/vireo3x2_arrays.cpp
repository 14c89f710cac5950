// The model's arrays, in DD order: the four dynamic variables worked out at each fill from the
// device variables by code, and the variables the loop warning lists; the history arrays and
// the device variables by code are the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/item_array.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/shared/kestrel1_texts.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3x2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kArrayNames =
    names({"MarkerArray", "Status_eventArray", "Time_OccurredArray", "Occurred_unitsArray",
           "DurationArray", "Duration_unitsArray", "transmitter_variables", "dynamic_variables",
           "loop_warning_variables"});
static_assert(kArrayNames.size() == 9);

// The four dynamic variables: the device variable each code selects, found at every fill. A
// code the device variables lack is reported once at its row's site; the element keeps its
// texts and no definition.
constexpr Reference kPrimary{.array = "transmitter_variables",
                             .indexVariable = "primary_variable_code",
                             .element = {6088, 46}};
constexpr Reference kSecondary{.array = "transmitter_variables",
                               .indexVariable = "secondary_variable_code",
                               .element = {6089, 46}};
constexpr Reference kTertiary{.array = "transmitter_variables",
                              .indexVariable = "tertiary_variable_code",
                              .element = {6090, 38}};
constexpr Reference kFourth{.array = "transmitter_variables",
                            .indexVariable = "fourth_variable_code",
                            .element = {6091, 38}};
constexpr ListedElement kDynamicVariables[] = {
    {1, {}, "", SharedContent::Kestrel1Texts::kPrimaryHelp, &kPrimary},
    {2,
     {},
     "SV|fr|SV|de|SV|kt|.b.SV.e.",
     SharedContent::Kestrel1Texts::kSecondaryHelp,
     &kSecondary},
    {3, {}, "TV|fr|TV|de|TV|kt|.b.TV.e.", SharedContent::Kestrel1Texts::kTertiaryHelp, &kTertiary},
    {4, {}, "QV", SharedContent::Kestrel1Texts::kFourthHelp, &kFourth}};
constexpr std::string_view kDynamicVariablesHelp =
    "Dynamic Variable- Digital measurement that changes with respect to time without user "
    "intervention.|fr|Variable dynamique- Mesure numérique qui varie dans le temps sans "
    "intervention de l'utilisateur.|de|Dynamische Variable- digitaler Meßwert der ohne Zutun "
    "des Bedieners zeitweise seinen Wert ändern kann.|kt|dainamikku bariaburu - dezitarutiha "
    "zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.";
// No label: the array keeps its own.
constexpr ListedArrayRecord kDynamicVariablesArray{kDynamicVariables, {}, kDynamicVariablesHelp};

// The variables the loop warning lists, indexed from 0.
constexpr auto kLoopWarningItems = join(names({"current",
                                               "lvl_set4mA",
                                               "lvl_set20mA",
                                               "vol_set4mA",
                                               "vol_set20mA",
                                               "polling_address",
                                               "primary_variable_code",
                                               "sysfault",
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
static_assert(kLoopWarningItems.size() == 76);
constexpr ItemArrayRecord kLoopWarningArray{0, ddoKVariableDef, kLoopWarningItems};

constexpr Binding<_CArray> kOwn[] = {
    listedArray("dynamic_variables", kDynamicVariablesArray),
    itemArray("loop_warning_variables", kLoopWarningArray),
};

// The Vireo's history arrays (its markers' array is also the Kestrel R2's), and its device
// variables of the primary variable for the device variables by code.
constexpr const auto* kVireo = &Vireo3xR2::kArrayBlock.attrs;
constexpr SharedBinding<_CArray> kShared[] = {
    {"MarkerArray", &SharedContent::kVireo3xR2Arrays},
    {"Status_eventArray", &SharedContent::kVireo3xR2Arrays},
    {"Time_OccurredArray", &SharedContent::kVireo3xR2Arrays},
    {"Occurred_unitsArray", &SharedContent::kVireo3xR2Arrays},
    {"DurationArray", &SharedContent::kVireo3xR2Arrays},
    {"Duration_unitsArray", &SharedContent::kVireo3xR2Arrays},
    {"transmitter_variables", kVireo, "PVdeviceVariables"}};

}  // namespace

const ArrayBlock kArrayBlock{kArrayNames, kOwn, kShared};

}  // namespace Vireo3x2
