// The model's menus, in DD order: its own 20 in the toolkit's menu form, and those that are the
// Vireo 3x R2's, the Kestrel R2's and the Heron's.
#include <array>
#include <string_view>

#include "drivers/common/menu_rows.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3x2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kMenuNames =
    join(names({"menu_SaveToFile_validty_controls", "menu_SaveToFile_offline",
                "menu_SaveToFile_online", "__VXR__connection_menu"}),
         kRun<"hist_dummy", 1, 19>,
         names({"root_menu",
                "device_var_menu",
                "device_setup_menu",
                "calibration_menu",
                "volume_param_menu",
                "strap_table_menu",
                "var_select_menu",
                "ifc_param_menu",
                "basic_setup_menu",
                "advanced_setup_menu",
                "compensation_menu",
                "targ_calib_menu",
                "factory_menu",
                "diagnostics_menu",
                "present_status_menu",
                "status_history_menu",
                "review_menu",
                "upload_variables",
                "DTM_DynamicParametersTrend",
                "DTM_Header",
                "DTM_DynamicParametersTrend_cond",
                "DTM_Diagnosis",
                "menu_diagnosis_vars",
                "DTM_DynamicParameters",
                "offline_print_menu",
                "upload_variables_show",
                "menu_header_LED"}));
static_assert(kMenuNames.size() == 50);

// ---- conditions -----------------------------------------------------------------------------

// The primary variable is a level (Level, Ifclvl) or a volume (Volume, Ifcvol): each an Or of two
// comparisons, the code read for each.
bool levelSide(const Context& c) { return readEquals(c, "primary_variable_code", {0, 2}); }
bool volumeSide(const Context& c) { return readEquals(c, "primary_variable_code", {1, 3}); }
// The strapping table is part of the measurement (Level and Volume, Ifc and Volume).
bool withVolumeTable(const Context& c) { return readEquals(c, "MeasType", {1, 3}); }
constexpr Condition kLevel = &levelSide, kVolume = &volumeSide;
constexpr Condition kExtendedInUse = &when<"var_use_ExtendedDownloadParameters", 2>;
constexpr Condition kSteamProbe = &when<"ProbeModel", 13>;
constexpr Condition kExtendedSwitchedOn = &when<"VXRsingleStorage___ExtendedDownload", 1>;

// The 4 and 20 mA set points: the level's on the level side, the volume's otherwise; one test
// decides the pair.
constexpr auto setPoints(std::uint8_t q) {
  return std::to_array<MenuItemRow>({v("lvl_set4mA", q, kLevel), v("lvl_set20mA", q, kLevel),
                                     otherwise(v("vol_set4mA", q, kLevel)),
                                     otherwise(v("vol_set20mA", q, kLevel))});
}

// ---- the menu tree --------------------------------------------------------------------------

// The primary variable's value, percent of range and loop current, each a member of
// dynamic_variables[1] checked at its place in the model's DD source.
constexpr MenuItemRow kRoot[] = {
    sub("device_setup_menu"), elementMember<"dynamic_variables", 1, "DIGITAL_VALUE", 509, 48>(kDR),
    elementMember<"dynamic_variables", 1, "PERCENT_RANGE", 513, 24>(kDR),
    elementMember<"dynamic_variables", 1, "ANALOG_VALUE", 514, 24>(kDR), sub("device_var_menu")};

constexpr MenuItemRow kDeviceSetup[] = {sub("calibration_menu"), sub("basic_setup_menu"),
                                        sub("advanced_setup_menu"), sub("diagnostics_menu"),
                                        sub("review_menu", kReadOnly)};

constexpr auto kBasicSetup = vars(
    names({"tag", "descriptor", "date", "message", "polling_address", "final_assembly_number"}));

constexpr auto kCalibration =
    join(vars(names({"ProbeModel", "ProbeMount", "MeasType", "level_units", "ProbeLength",
                     "LevelOffset"})),
         rows({sub("volume_param_menu"), v("DielRange"), v("Sensitivity"),
               v("primary_variable_code", kD), sub("var_select_menu")}),
         setPoints(0), vars(names({"damping", "sysfault", "BlockingDist", "SZFault", "SZHeight"})),
         rows({run("SZAlarmReset_method"), v("Threshold"), sub("ifc_param_menu"), v("TrimLevel"),
               v("Initials")}));
static_assert(kCalibration.size() == 25);  // 23 shown: one set-point pair stands

constexpr MenuItemRow kAdvancedSetup[] = {run("dac_trim"),
                                          v("local_EnteredPassword"),
                                          v("FiducialType"),
                                          v("Fid_Gain"),
                                          v("NegThreshAmpl"),
                                          v("PosThreshAmpl"),
                                          sub("compensation_menu"),
                                          sub("factory_menu"),
                                          v("SZHysteresis"),
                                          v("MaxTemp"),
                                          v("MinTemp"),
                                          run("TempReset_method"),
                                          v("UserPassword")};

constexpr auto kDiagnostics =
    join(rows({run("loop_test"), sub("present_status_menu"), sub("status_history_menu")}),
         vars(names({"UprLvlTicks", "FidTicks", "FidSpread", "Signal", "ElecTemp", "IfcLvlTicks",
                     "IfcMedium", "SteamFactor", "TargetAmpl", "TargetTicks"})));

constexpr MenuItemRow kCompensation[] = {v("CompMode"), v("UprDielectric"), sub("targ_calib_menu"),
                                         v("MZq3_Corr")};
constexpr MenuItemRow kTargetCalibration[] = {v("TargOperMode"), v("TargetCalValue"),
                                              run("AutoTargCalib_method")};
constexpr auto kInterface = vars(names({"UprDielectric", "IfcThreshold", "IfcThreshAmpl"}));

// ---- observe menus --------------------------------------------------------------------------

constexpr MenuItemRow kObserve[] = {
    v("level_value", kReadOnly),  v("percent_range", kReadOnly),
    v("current", kReadOnly),      v("volume_value", kReadOnly, kVolume),
    v("ifclvl_value", kReadOnly), v("ifcvol_value", kReadOnly, kVolume)};
constexpr MenuItemRow kObserveTrend[] = {v("level_value_Trend", kReadOnly),
                                         v("Signal", kReadOnly),
                                         v("percent_range", kReadOnly),
                                         v("current", kReadOnly),
                                         v("volume_value_Trend", kReadOnly, kVolume),
                                         v("ifclvl_value_Trend", kReadOnly),
                                         v("IfcVol", kReadOnly, kVolume)};
constexpr auto kObserveTrendCond = vars(names({"ProbeLength2", "vol_set20mA", "vol_set4mA"}));

// ---- volume and strapping table -------------------------------------------------------------

constexpr MenuItemRow kVolumeParameters[] = {v("volume_units", 0, kVolume),
                                             sub("strap_table_menu", 0, &withVolumeTable),
                                             v("StrapTblLength", 0, &withVolumeTable)};
constexpr auto kStrapTable = vars(join(kRun<"LvlPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>));

// ---- save-to-file lists ---------------------------------------------------------------------

// The strapping table's points in pairs, each under its own test: level points on the level
// side, volume points on the volume side.
constexpr auto kTestedPoints = [] {
  std::array<MenuItemRow, 40> out{};
  for (std::size_t k = 0; k < 20; ++k) {
    out[2 * k] = v(kRun<"LvlPt", 1, 20, 2>[k], 0, kLevel);
    out[2 * k + 1] = v(kRun<"VolPt", 1, 20, 2>[k], 0, kVolume);
  }
  return out;
}();

constexpr auto kSaveOffline = join(
    rows({v("level_units", 0, kLevel), v("volume_units", 0, kVolume)}),
    vars(names({"ProbeModel", "ProbeMount", "MeasType"})),
    vars(names({"ProbeLength", "LevelOffset", "DielRange"}), 0, kLevel),
    vars(names({"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                "fourth_variable_code"})),
    vars(names({"lvl_set4mA", "lvl_set20mA"}), 0, kLevel),
    vars(names({"vol_set4mA", "vol_set20mA"}), 0, kVolume), vars(names({"damping", "sysfault"})),
    rows({v("BlockingDist", 0, kLevel), v("SZFault"), v("SZHeight", 0, kLevel)}),
    vars(names({"Threshold", "IfcThreshold", "UprDielectric", "Initials", "tag", "descriptor",
                "date", "message"})),
    kTestedPoints);
static_assert(kSaveOffline.size() == 69);

constexpr auto kSaveOnline =
    join(kSaveOffline, vars(names({"Status_event", "RunTime", "CRV_History_MaxNumberOfEvents"})),
         vars(interleave(kRun<"Marker", 1, 19>, kRun<"Status_event", 1, 19>,
                         kRun<"Time_Occurred", 1, 19>, kRun<"Duration", 1, 19>)));
static_assert(kSaveOnline.size() == 148);

constexpr auto kSaveControls =
    vars(join(names({"level_units", "primary_variable_code", "VXRsingleStorage___ExtendedDownload",
                     "ProbeModel", "pv_digital_units", "CRV_History_MaxNumberOfEvents",
                     "CRV_History_Status_viewer"}),
              kRun<"Duration", 1, 19>));
static_assert(kSaveControls.size() == 26);

// ---- upload, offline and review lists -------------------------------------------------------

constexpr auto kStrapPairs = interleave(kRun<"LvlPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>);
constexpr auto kConfiguration =
    names({"damping", "sysfault", "BlockingDist", "SZFault", "SZHeight", "Threshold",
           "IfcThreshold", "UprDielectric", "Initials", "tag", "descriptor", "date", "message"});
constexpr auto kVariableCodes = names({"primary_variable_code", "secondary_variable_code",
                                       "tertiary_variable_code", "fourth_variable_code"});
constexpr auto kTwins = names({"Sensitivity2", "TrimLevel2", "Fid_Gain2", "NegThreshAmpl2",
                               "PosThreshAmpl2", "CompMode2", "TargOperMode2", "MZq3_Corr2"});

// The twins take part in a download while the extended parameters are in use (the second
// probe's two only with that probe); else all eight stand read only.
constexpr auto kUploadTwins = [] {
  std::array<MenuItemRow, 16> out{};
  for (std::size_t k = 0; k < 8; ++k) {
    out[k] = v(kTwins[k], 0, kExtendedInUse);
    if (k == 5 || k == 6) out[k].inner = kSteamProbe;
    out[8 + k] = otherwise(v(kTwins[k], kReadOnly, kExtendedInUse));
  }
  return out;
}();

constexpr auto kUpload = join(
    vars(names({"VXRsingleStorage___ExtendedDownload", "VXRsingleStorage___ExtendedDownload_marker",
                "VXRsingleStorage___ExtendedDownload_mode",
                "VXRsingleStorage___ExtendedDownload_rw_marker",
                "VXRsingleStorage___EnteredPassword", "volume_value_header"})),
    vars(kVariableCodes),
    vars(names({"level_units", "volume_units", "ProbeModel", "ProbeMount", "MeasType",
                "ProbeLength", "LevelOffset", "DielRange"})),
    setPoints(0), vars(kConfiguration), vars(kStrapPairs),
    // The calibration page shows the protected parameters themselves, offline too: they are read
    // with the others, read only (a download writes them through their twins).
    rows({v("Sensitivity", kReadOnly), v("TrimLevel", kReadOnly)}), kUploadTwins);
static_assert(kUpload.size() == 93);  // 81 or 83 shown

constexpr auto kUploadShow = join(
    rows({v("VXRsingleStorage___ExtendedDownload")}),
    vars(join(names({"VXRsingleStorage___EnteredPassword"}), kTwins), 0, kExtendedSwitchedOn),
    rows({v("level_units"), v("volume_units", 0, kVolume)}),
    vars(
        names({"ProbeModel", "ProbeMount", "MeasType", "ProbeLength", "LevelOffset", "DielRange"})),
    vars(kVariableCodes), setPoints(0), vars(kConfiguration), vars(kStrapPairs));
static_assert(kUploadShow.size() == 79);  // 77 at most shown

constexpr auto kReview =
    join(vars(names({"device_type", "manufacturer_id", "CorvaneSSN", "FirmwareVersion", "tag",
                     "descriptor", "date", "message", "polling_address", "final_assembly_number",
                     "device_id", "ProbeModel", "ProbeMount", "MeasType", "level_units",
                     "ProbeLength", "LevelOffset"}),
              kDR),
         rows({v("volume_units", kDR, kVolume)}),
         vars(join(names({"DielRange", "Sensitivity"}), kVariableCodes), kDR), setPoints(kDR),
         vars(names({"damping",           "sysfault",           "BlockingDist",
                     "SZFault",           "SZHeight",           "TrimLevel",
                     "Trim4mA",           "Trim20mA",           "Threshold",
                     "IfcThreshold",      "FiducialType",       "Fid_Gain",
                     "NegThreshAmpl",     "PosThreshAmpl",      "IfcThreshAmpl",
                     "CompMode",          "UprDielectric",      "MZq3_Corr",
                     "SZHysteresis",      "universal_revision", "transmitter_revision",
                     "software_revision", "request_preambles"}),
              kDR));
static_assert(kReview.size() == 51);  // 48 or 49 shown

// ---- the records ----------------------------------------------------------------------------

constexpr std::string_view kObserveLabel = "Observe|de|Beobachten";
constexpr MenuRecord kRootMenu{kRoot, "Main Menu"}, kDeviceSetupMenu{kDeviceSetup, "Device Setup"},
    kBasicSetupMenu{kBasicSetup, "Basic Setup"}, kCalibrationMenu{kCalibration, "Calibration"},
    kAdvancedSetupMenu{kAdvancedSetup, "Advanced Setup"},
    kDiagnosticsMenu{kDiagnostics, "Diagnostics"}, kCompensationMenu{kCompensation, "Compensation"},
    kTargetCalibrationMenu{kTargetCalibration, "Target Calibration"},
    kInterfaceMenu{kInterface, "Interface Params"}, kObserveMenu{kObserve, kObserveLabel},
    kObserveTrendMenu{kObserveTrend, kObserveLabel},
    kObserveTrendCondMenu{kObserveTrendCond, kObserveLabel},
    kVolumeParametersMenu{kVolumeParameters, "Volume Parameters"},
    kStrapTableMenu{kStrapTable, "Strapping Table"}, kSaveOfflineMenu{kSaveOffline},
    kSaveOnlineMenu{kSaveOnline}, kSaveControlsMenu{kSaveControls}, kUploadMenu{kUpload, "Offline"},
    kUploadShowMenu{kUploadShow, "Offline"}, kReviewMenu{kReview, "Review"};

// In DD order.
constexpr Binding<_CMenu> kOwn[] = {
    menu("menu_SaveToFile_validty_controls", kSaveControlsMenu),
    menu("menu_SaveToFile_offline", kSaveOfflineMenu),
    menu("menu_SaveToFile_online", kSaveOnlineMenu),
    menu("root_menu", kRootMenu),
    menu("device_setup_menu", kDeviceSetupMenu),
    menu("calibration_menu", kCalibrationMenu),
    menu("volume_param_menu", kVolumeParametersMenu),
    menu("strap_table_menu", kStrapTableMenu),
    menu("ifc_param_menu", kInterfaceMenu),
    menu("basic_setup_menu", kBasicSetupMenu),
    menu("advanced_setup_menu", kAdvancedSetupMenu),
    menu("compensation_menu", kCompensationMenu),
    menu("targ_calib_menu", kTargetCalibrationMenu),
    menu("diagnostics_menu", kDiagnosticsMenu),
    menu("review_menu", kReviewMenu),
    menu("upload_variables", kUploadMenu),
    menu("DTM_DynamicParametersTrend", kObserveTrendMenu),
    menu("DTM_DynamicParametersTrend_cond", kObserveTrendCondMenu),
    menu("DTM_DynamicParameters", kObserveMenu),
    menu("upload_variables_show", kUploadShowMenu),
};
static_assert(std::size(kOwn) == 20);

// ---- menus of other models ------------------------------------------------------------------

constexpr const auto* kVireoMenus = &Vireo3xR2::kMenuBlock.attrs;
constexpr auto kShared = [] {
  std::array<SharedBinding<_CMenu>, 30> out{};
  std::size_t at = 0;
  // The Vireo 3x R2's, in the shared content those other models bind too.
  constexpr const auto* shared = &SharedContent::kVireo3xR2Menus;
  out[at++] = {"__VXR__connection_menu", shared};
  for (std::string_view n : kRun<"hist_dummy", 1, 19>) out[at++] = {n, shared};
  for (std::string_view n : {"device_var_menu", "factory_menu", "DTM_Header", "DTM_Diagnosis",
                             "offline_print_menu", "menu_header_LED"})
    out[at++] = {n, holdsName(SharedContent::kVireo3xR2MenuNames, n) ? shared : kVireoMenus};
  for (std::string_view n : {"var_select_menu", "menu_diagnosis_vars"})
    out[at++] = {n, &SharedContent::kKestrelR2Menus};
  for (std::string_view n : {"present_status_menu", "status_history_menu"})
    out[at++] = {n, &SharedContent::kHeronMenus};
  return out;
}();
static_assert(std::size(kOwn) + std::size(kShared) == kMenuNames.size());

}  // namespace

const MenuBlock kMenuBlock{kMenuNames, kOwn, kShared};

}  // namespace Vireo3x2
