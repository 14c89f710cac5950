// The Kestrel R2's items other models bind, other than its variables and commands: its menus of
// the identity, the initials, the vessel's dimensions, the generic flow equation, the variables'
// selection, the offline print and the diagnosis and save-to-file lists, the attributes of its
// loop trim and its resets, the refresh relations and write-as-one pairs of its strapping
// tables, and its head reading. The Kestrel R2 takes them back as shared entries.
#include <array>
#include <span>
#include <string_view>

#include "drivers/common/member_collection.h"
#include "drivers/common/menu_rows.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/reading_texts.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"

namespace SharedContent {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// ---- menus ------------------------------------------------------------------------------------

constexpr MenuItemRow kVarSelect[] = {v("secondary_variable_code", kD),
                                      v("tertiary_variable_code", kD),
                                      v("fourth_variable_code", kD)};

constexpr auto kSaveValidityControls =
    vars(join(names({"measure_type", "primary_variable_code", "CRV_History_MaxNumberOfEvents",
                     "CRV_History_Status_viewer"}),
              kRun<"Duration", 1, 19>));

constexpr MenuItemRow kInitials[] = {v("Initials", kD)};

constexpr MenuItemRow kIdentity[] = {v("tag", kDR), v("descriptor", kDR)};

constexpr auto kVesselDims = vars(
    names({"radius", "ellipse_height", "conical_height", "width", "length", "ellipse_end"}), kD);

constexpr auto kGenEq = vars(names({"factor_K", "factor_L", "factor_C", "factor_n"}), kD);

constexpr MenuItemRow kDiagnosisVars[] = {v("xmtr_specific_status_0"), v("xmtr_specific_status_1")};

constexpr MenuItemRow kOfflinePrint[] = {sub("__VXR__connection_menu"), sub("menu_root_offline")};

constexpr MenuRecord kInitialsMenu{kInitials, "Initials"};

constexpr MenuRecord kVesselDimsMenu{kVesselDims, "Vessel Dimensions"};

constexpr MenuRecord kGenEqMenu{kGenEq, "Generic Equation Factors"};

constexpr MenuRecord kVarSelectMenu{kVarSelect, "Variable Selection"};

constexpr MenuRecord kIdentityMenu{kIdentity, "Device"};

constexpr MenuRecord kOfflinePrintMenu{kOfflinePrint, "Offline"};

constexpr MenuRecord kDiagnosisVarsMenu{kDiagnosisVars, "Transmitter Status"};

constexpr MenuRecord kSaveValidityControlsMenu{kSaveValidityControls,
                                               "menu_SaveToFile_validty_controls"};

constexpr DriverFramework::Binding<_CMenu> kMenus[] = {
    menu("initials_menu", kInitialsMenu),
    menu("vessel_dims_menu", kVesselDimsMenu),
    menu("gen_eq_menu", kGenEqMenu),
    menu("var_select_menu", kVarSelectMenu),
    menu("identity_menu", kIdentityMenu),
    menu("offline_print_menu", kOfflinePrintMenu),
    menu("menu_diagnosis_vars", kDiagnosisVarsMenu),
    menu("menu_SaveToFile_validty_controls", kSaveValidityControlsMenu),
};

// ---- methods ----------------------------------------------------------------------------------

constexpr MethodRecord kDacTrim{
    "Trim Loop Current",
    "Digital to Analog Trim- Allows the calibration of a selected Analog Output with an "
    "external reference at the operating endpoints of the Analog Output.|fr|Ajustage de "
    "sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par "
    "rapport à une référence externe aux limites de la plage de fonctionnement de la "
    "sortie analogique.|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines "
    "gewählten Analogausgangs mit einem Referenznormal an den Endpunkten des analogen "
    "Ausgangs.|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu "
    "enndopoinntonitaisuru anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo "
    "okonaimasu."},
    kSZAlarmReset{"Reset Safe Zone Alarm", "Clear a latched Safe Zone Alarm"},
    kTotalizerReset{"Reset Totalizer", "Reset the flow and time for the resettable totalizer."},
    kConfigReset{"Reset Configuration", "Reset the configuration to factory defaults."},
    kFactoryReset{"Reset Factory Defaults", "Reset all parameters to factory defaults."};

constexpr DriverFramework::Binding<_CMethod> kMethods[] = {
    method("dac_trim", kDacTrim),
    method("SZAlarmReset_method", kSZAlarmReset),
    method("TotalizerReset_method", kTotalizerReset),
    method("ConfigReset_method", kConfigReset),
    method("FactoryReset_method", kFactoryReset),
};

// ---- the strapping tables' relations ------------------------------------------------------------

constexpr std::string_view kVolStrapLength[] = {"vol_strap_tbl_length"};

constexpr std::string_view kFlowStrapLength[] = {"flow_strap_tbl_length", "max_head"};

constexpr auto kLvlVolPoints = kRun<"LvlVolPt", 1, 20, 2>;

constexpr auto kVolPoints = kRun<"VolPt", 1, 20, 2>;

constexpr auto kHeadFlowPoints = kRun<"HeadFlowPt", 1, 20, 2>;

constexpr auto kFlowPoints = kRun<"FlowPt", 1, 20, 2>;

constexpr RefreshRecord kLvlVolPntRefreshRecord{kLvlVolPoints, kVolStrapLength};

constexpr RefreshRecord kVolPntRefreshRecord{kVolPoints, kVolStrapLength};

constexpr RefreshRecord kHeadFlowPntRefreshRecord{kHeadFlowPoints, kFlowStrapLength};

constexpr RefreshRecord kFlowPntRefreshRecord{kFlowPoints, kFlowStrapLength};

// Each strapping-table row: a level point with its volume, a head point with its flow.
constexpr auto kRowPairs = interleave(kRun<"LvlVolPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>);
constexpr auto kFlowPairs = interleave(kRun<"HeadFlowPt", 1, 20, 2>, kRun<"FlowPt", 1, 20, 2>);

constexpr auto kWriteAsOneRecords = [] {
  std::array<WriteAsOneRecord, 40> out{};
  for (std::size_t i = 0; i < 20; ++i) {
    out[i] = {std::span<const std::string_view>(kRowPairs).subspan(2 * i, 2)};
    out[20 + i] = {std::span<const std::string_view>(kFlowPairs).subspan(2 * i, 2)};
  }
  return out;
}();

constexpr auto kWriteAsOne = [] {
  std::array<Binding<_CWriteAsOne>, 40> out{};
  const auto vol = kRun<"lvl_vol_", 1, 20, 2>;
  const auto flow = kRun<"lvl_flow_", 1, 20, 2>;
  for (std::size_t i = 0; i < 20; ++i) {
    out[i] = writeAsOne(vol[i], kWriteAsOneRecords[i]);
    out[20 + i] = writeAsOne(flow[i], kWriteAsOneRecords[20 + i]);
  }
  return out;
}();

constexpr DriverFramework::Binding<_CRefresh> kRefresh[] = {
    refresh("LvlVolPnt_refresh", kLvlVolPntRefreshRecord),
    refresh("VolPnt_refresh", kVolPntRefreshRecord),
    refresh("HeadFlowPnt_refresh", kHeadFlowPntRefreshRecord),
    refresh("FlowPnt_refresh", kFlowPntRefreshRecord),
};

// ---- the head reading -------------------------------------------------------------------------

constexpr Ref var(std::string_view name) { return {name}; }

constexpr MemberRecord kHeadMembers[] = {
    {"DIGITAL_UNITS", var("level_units")},
    {"DIGITAL_VALUE", var("head_value"), nullptr, "", ReadingTexts::kValueHelp}};

constexpr MemberCollectionRecord kHeadReading{kHeadMembers, "Head"};

constexpr DriverFramework::Binding<_CCollection> kCollections[] = {
    memberCollection("head_reading", kHeadReading)};

static_assert(bindsExactly(kMenus, kKestrelR2MenuNames));
static_assert(bindsExactly(kMethods, kKestrelR2MethodNames));
static_assert(bindsExactly(kRefresh, kKestrelR2RefreshNames));
static_assert(bindsExactly(kWriteAsOne, kKestrelR2WriteAsOneNames));
static_assert(bindsExactly(kCollections, kKestrelR2CollectionNames));

}  // namespace

constinit const Bindings<_CMenu> kKestrelR2Menus = kMenus;
constinit const Bindings<_CMethod> kKestrelR2Methods = kMethods;
constinit const Bindings<_CRefresh> kKestrelR2Refresh = kRefresh;
constinit const Bindings<_CWriteAsOne> kKestrelR2WriteAsOne = kWriteAsOne;
constinit const Bindings<_CCollection> kKestrelR2Collections = kCollections;

}  // namespace SharedContent
