// The model's menus, in DD order: its own 23 in the toolkit's menu form, and those that are the
// Kestrel R2's and the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/menu_rows.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/kestrelr2/kestrel_menu_lists.h"
#include "drivers/shared/shared_content.h"

namespace Kestrel {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The Kestrel R2's menus less its volume and flow setup.
constexpr auto kMenuNames = without<70>(
    KestrelR2::kMenuNames, names({"volume_setup_menu", "vessel_dims_menu", "flow_setup_menu",
                                  "gen_eq_menu", "flow_cust_table_menu", "totalizer_menu"}));
static_assert(kMenuNames.size() == 70);

// ---- conditions -----------------------------------------------------------------------------

constexpr Condition kPvLevel = &when<"primary_variable_code", 0>;
constexpr Condition kVolume = &when<"measure_type", 1>;

// Some dynamic variable is the volume: each of the four codes read, every one on every test.
bool volumeAssigned(const Context& c) {
  bool any = false;
  for (std::string_view code : {"primary_variable_code", "secondary_variable_code",
                                "tertiary_variable_code", "fourth_variable_code"})
    any = readEquals(c, code, {1}) || any;
  return any;
}

// The 4 and 20 mA set points of the primary variable: the level's while it is the level, the
// volume's otherwise; one read decides the pair.
constexpr auto setPoints(std::uint8_t q) {
  return std::to_array<MenuItemRow>({v("lvl_set4mA", q, kPvLevel), v("lvl_set20mA", q, kPvLevel),
                                     otherwise(v("vol_set4mA", q, kPvLevel)),
                                     otherwise(v("vol_set20mA", q, kPvLevel))});
}

constexpr auto kVolumePairs = interleave(kRun<"LvlVolPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>);

// ---- main and configuration menus -----------------------------------------------------------

constexpr MenuItemRow kRoot[] = {
    sub("device_setup_menu"), v("level", 0, kPvLevel),       v("volume_value", kDR, kVolume),
    v("distance_value", kDR), v("echo_strength_value", kDR), v("percent_range", kDR),
    v("current", kDR),        sub("diagnostics_menu"),       v("local_tag", kDR)};

constexpr auto kMeasurement =
    vars(names({"SensorOffset", "TankTop", "TankHeight", "BlockingDistance", "LevelOffset",
                "Dielectric", "Turbulence", "Foam", "RateChange"}),
         kD);
constexpr auto kOutput = vars(names({"damping", "SysFault", "LOEFault", "LOEDelay", "SZFault",
                                     "SZHeight", "TrimLevel", "PipeID"}),
                              kD);
// The three basic configurations: the volume items under the measurement (online), under the
// dynamic variables' codes (offline) or always (AMS).
constexpr auto kBasicConfiguration =
    join(rows({v("measure_type", kD), v("level_units", kD), v("volume_units", kD, kVolume),
               sub("volume_cust_table_menu", 0, kVolume)}),
         kMeasurement,
         rows({sub("echo_profile_menu"), v("primary_variable_code", kD), sub("pv_range_menu"),
               sub("var_select_menu")}),
         kOutput);
static_assert(kBasicConfiguration.size() == 25);
constexpr auto kBasicConfigurationOffline =
    join(rows({v("measure_type", kD), v("level_units", kD), v("volume_units", kD, &volumeAssigned),
               sub("volume_cust_table_menu_offline", 0, &volumeAssigned)}),
         kMeasurement,
         rows({v("primary_variable_code", kD), sub("pv_range_menu_offline"),
               sub("var_select_menu_offline")}),
         kOutput);
static_assert(kBasicConfigurationOffline.size() == 24);
constexpr auto kBasicConfigurationAms =
    join(rows({v("measure_type", kD), v("level_units", kD), v("volume_units", kD),
               sub("volume_cust_table_menu")}),
         kMeasurement,
         rows({sub("echo_profiles_AMS_menu"), v("primary_variable_code", kD), sub("pv_range_menu"),
               sub("var_select_menu")}),
         kOutput);
static_assert(kBasicConfigurationAms.size() == 25);
constexpr auto kPvRange = setPoints(0);

constexpr MenuItemRow kAdvancedConfiguration[] = {run("dac_trim"), v("local_tag", kD),
                                                  v("user_password"), v("AntennaMount", kD),
                                                  sub("FactoryParams_menu")};
constexpr auto kFactoryParams =
    join(rows({v("EnteredPassword"), run("TempReset_method"), sub("echo_fact_profile_menu")}),
         vars(names({"Algorithm", "TVG_min", "TVG_max", "PeakDetectReference",
                     "PeakDetectThreshold", "MinThreshold", "RunAverage", "AdaptiveAverage",
                     "ScatterHighLimit", "RateHighLimit"}),
              kD),
         vars(names({"Scatter", "lvl_ROC_per_min", "LevelVelocity"}), kDR),
         vars(names({"MaxRate", "MaxDistanceJump"}), kD), rows({v("Boundary_State", kDR)}),
         vars(names({"ESDelay", "FactPar1", "FactPar2", "NSPValue"}), kD),
         rows({sub("FactoryCalib_menu")}));
static_assert(kFactoryParams.size() == 24);

// ---- diagnostics and status -----------------------------------------------------------------

constexpr MenuItemRow kDiagnosticRoot[] = {
    sub("present_status_AMS_menu"), sub("status_history_menu"), sub("extended_diagnostics_menu")};
constexpr MenuItemRow kPresentStatus[] = {v("device_status", kDR), v("xmtr_specific_status_0", kDR),
                                          v("xmtr_specific_status_1", kDR),
                                          v("diag_info_bits", kDR)};
constexpr MenuItemRow kExtendedDiagnostics[] = {
    run("loop_test"),           run("lowVDCcheck"),
    v("lowVDCcheckState", kDR), v("lowVDCcheckVoltage", kDR),
    v("VDCChkMidpoint", kD),    v("electronics_temp", kDR),
    v("max_temp", kDR),         v("min_temp", kDR),
    run("SZAlarmReset_method"), v("FirmwareVersion", kDR)};

// The event history: the read and the clear, and each filled row's status, time and duration.
constexpr auto kStatusHistory =
    join(rows({run("__VXR__CRV_History_Read_Method"), v("Status_event_local")}),
         perHistoryEntry(kRun<"Status_event", 1, 19>),
         rows({run("__VXR__CRV_History_Clear_Method"), v("RunTime")}),
         perHistoryEntry(kRun<"Time_Occurred", 1, 19>),
         rows({v("EventsFound"), v("CRV_History_Status_viewer")}),
         perHistoryEntry(kRun<"Duration", 1, 19>));
static_assert(kStatusHistory.size() == 63);

// ---- description, review and process values -------------------------------------------------

constexpr auto kDeviceDescription =
    vars(names({"tag", "descriptor", "date", "message", "polling_address", "CorvaneSerialNo",
                "device_id", "final_assembly_number"}),
         kD);
constexpr auto kDeviceDescriptionOffline =
    vars(names({"tag", "descriptor", "date", "message"}), kD);

constexpr auto kReview =
    join(vars(KestrelR2::kReviewIdentity, kDR), rows({v("volume_units", kDR, kVolume)}),
         vars(names({"SensorOffset", "TankTop", "TankHeight", "BlockingDistance", "LevelOffset",
                     "Dielectric", "Turbulence", "Foam", "RateChange", "primary_variable_code",
                     "secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"}),
              kDR),
         setPoints(kDR),
         vars(names({"damping",
                     "SysFault",
                     "LOEFault",
                     "LOEDelay",
                     "SZFault",
                     "SZHeight",
                     "TrimLevel",
                     "PipeID",
                     "Trim4mA",
                     "Trim20mA",
                     "VDCChkMidpoint",
                     "AntennaMount",
                     "Algorithm",
                     "TVG_min",
                     "TVG_max",
                     "PeakDetectReference",
                     "PeakDetectThreshold",
                     "MinThreshold",
                     "RunAverage",
                     "AdaptiveAverage",
                     "ScatterHighLimit",
                     "RateHighLimit",
                     "MaxRate",
                     "MaxDistanceJump",
                     "ESDelay",
                     "window",
                     "ConversionFactor",
                     "ScaleOffset",
                     "SystemGain"}),
              kDR));
static_assert(kReview.size() == 66);  // 64 shown: one set-point pair stands

constexpr MenuItemRow kProcessVariables[] = {
    v("level", 0, kPvLevel),  v("volume_value", kDR, kVolume),
    v("distance_value", kDR), v("echo_strength_value", kDR),
    v("percent_range", kDR),  v("current", kDR),
    sub("identity_menu"),     sub("HART_menu")};
constexpr MenuItemRow kDynamicParameters[] = {
    v("level", kReadOnly),          v("percent_range", kReadOnly),
    v("current", kReadOnly),        v("volume_value", kDR, kVolume),
    v("distance_value", kReadOnly), v("echo_strength_value", kReadOnly)};
constexpr MenuItemRow kDynamicParametersTrend[] = {
    v("level_Trend", kReadOnly),         v("volume_value_Trend", kReadOnly, kVolume),
    v("echo_strength_value", kReadOnly), v("distance_value_Trend", kReadOnly),
    v("percent_range", kReadOnly),       v("current", kReadOnly)};
constexpr MenuItemRow kMenuHeader[] = {v("header_meas_value"), v("header_unit")};

// ---- upload and save-to-file lists ----------------------------------------------------------

constexpr auto kVolumeTable = vars(join(names({"vol_tbl_type"}), kVolumePairs), 0, kVolume);
constexpr auto kIdentityTexts =
    names({"local_tag", "tag", "descriptor", "date", "message", "Initials"});

// primary_variable_code stands twice, as the list gives it: an upload reads it twice.
constexpr auto kUpload =
    join(vars(names({"measure_type", "primary_variable_code", "secondary_variable_code",
                     "tertiary_variable_code", "fourth_variable_code", "level_units"})),
         rows({v("volume_units", 0, kVolume)}),
         vars(names({"SensorOffset", "TankTop", "TankHeight", "BlockingDistance", "LevelOffset",
                     "Dielectric", "Turbulence", "Foam", "RateChange", "primary_variable_code"})),
         setPoints(0),
         vars(join(names({"damping", "SysFault", "LOEFault", "LOEDelay", "SZFault", "SZHeight",
                          "TrimLevel", "PipeID"}),
                   kIdentityTexts)),
         kVolumeTable);
static_assert(kUpload.size() == 76);  // 74 at most shown

constexpr auto kSaveOffline =
    join(vars(names({"measure_type", "level_units"})), rows({v("volume_units", 0, kVolume)}),
         vars(names({"SensorOffset", "TankTop", "TankHeight", "BlockingDistance", "LevelOffset",
                     "Dielectric", "Turbulence", "Foam", "RateChange", "primary_variable_code"})),
         setPoints(0),
         vars(join(names({"secondary_variable_code", "tertiary_variable_code",
                          "fourth_variable_code", "damping", "SysFault", "LOEFault", "LOEDelay",
                          "SZFault", "SZHeight", "TrimLevel", "PipeID"}),
                   kIdentityTexts)),
         kVolumeTable);
static_assert(kSaveOffline.size() == 75);  // 73 at most shown

constexpr auto kSaveOnline = join(
    vars(names({"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                "fourth_variable_code", "lvl_set4mA", "lvl_set20mA", "level"})),
    vars(names({"vol_set4mA", "vol_set20mA", "volume_value"}), 0, kVolume),
    vars(KestrelR2::kSaveOnlineValues), rows({v("volume_units", 0, kVolume)}),
    vars(KestrelR2::kSaveOnlineSetup),
    vars(join(kRun<"LvlVolPt", 1, 20, 2>, names({"vol_strap_tbl_length"}), kRun<"VolPt", 1, 20, 2>),
         0, kVolume),
    vars(KestrelR2::kSaveOnlineDevice));
static_assert(kSaveOnline.size() == 259);

// ---- the records ----------------------------------------------------------------------------

constexpr MenuRecord kRootMenu{kRoot, "Main Menu"};
constexpr MenuRecord kBasicConfigurationMenu{kBasicConfiguration, "Basic Configuration"};
constexpr MenuRecord kBasicConfigurationOfflineMenu{kBasicConfigurationOffline,
                                                    "Basic Configuration"};
constexpr MenuRecord kBasicConfigurationAmsMenu{kBasicConfigurationAms, "Basic Configuration"};
constexpr MenuRecord kPvRangeMenu{kPvRange, "4-20 mA Setpoints"};
constexpr MenuRecord kAdvancedConfigurationMenu{kAdvancedConfiguration, "Advanced Configuration"};
constexpr MenuRecord kFactoryParamsMenu{kFactoryParams, "Factory Parameters"};
constexpr MenuRecord kDiagnosticRootMenu{kDiagnosticRoot, "Diagnostics"};
constexpr MenuRecord kPresentStatusMenu{kPresentStatus, "Present Status"};
constexpr MenuRecord kExtendedDiagnosticsMenu{kExtendedDiagnostics, "Extended Diagnostics"};
constexpr MenuRecord kStatusHistoryMenu{kStatusHistory, "History"};
constexpr MenuRecord kDeviceDescriptionMenu{kDeviceDescription, "Device Description"};
constexpr MenuRecord kDeviceDescriptionOfflineMenu{kDeviceDescriptionOffline, "Device Description"};
constexpr MenuRecord kReviewMenu{kReview, "Review"};
constexpr MenuRecord kProcessVariablesMenu{kProcessVariables, "Process Variables"};
constexpr MenuRecord kDynamicParametersMenu{kDynamicParameters, "Observe|de|Beobachten"};
constexpr MenuRecord kDynamicParametersTrendMenu{kDynamicParametersTrend, "Observe|de|Beobachten"};
constexpr MenuRecord kMenuHeaderMenu{kMenuHeader, "menu_header"};
constexpr MenuRecord kUploadMenu{kUpload, ""};
constexpr MenuRecord kSaveOfflineMenu{kSaveOffline, "menu_SaveToFile_offline"};
constexpr MenuRecord kSaveOnlineMenu{kSaveOnline, "menu_SaveToFile_online"};

constexpr Binding<_CMenu> kOwn[] = {
    menu("root_menu", kRootMenu),
    menu("basic_configuration_menu", kBasicConfigurationMenu),
    menu("pv_range_menu", kPvRangeMenu),
    menu("advanced_configuration_menu", kAdvancedConfigurationMenu),
    menu("FactoryParams_menu", kFactoryParamsMenu),
    menu("device_description_menu", kDeviceDescriptionMenu),
    menu("present_status_menu", kPresentStatusMenu),
    menu("status_history_menu", kStatusHistoryMenu),
    menu("extended_diagnostics_menu", kExtendedDiagnosticsMenu),
    menu("review_menu", kReviewMenu),
    menu("process_variables_ams_menu", kProcessVariablesMenu),
    menu("basic_configuration_AMS_menu", kBasicConfigurationAmsMenu),
    menu("diagnostic_root_menu", kDiagnosticRootMenu),
    menu("present_status_AMS_menu", kPresentStatusMenu),
    menu("upload_variables", kUploadMenu),
    menu("basic_configuration_menu_offline", kBasicConfigurationOfflineMenu),
    menu("pv_range_menu_offline", kPvRangeMenu),
    menu("device_description_menu_offline", kDeviceDescriptionOfflineMenu),
    menu("DTM_DynamicParameters", kDynamicParametersMenu),
    menu("DTM_DynamicParametersTrend", kDynamicParametersTrendMenu),
    menu("menu_header", kMenuHeaderMenu),
    menu("menu_SaveToFile_offline", kSaveOfflineMenu),
    menu("menu_SaveToFile_online", kSaveOnlineMenu),
};
static_assert(std::size(kOwn) == 23);

// The Kestrel R2's menus that hold what this model's hold: the Initials and strapping-table
// menus are its offline forms (no bits; the label "Strapping Table").
constexpr const auto* kKestrelR2 = &KestrelR2::kMenuBlock.attrs;
constexpr const auto* kVireo = &SharedContent::kVireo3xR2Menus;
constexpr auto kShared = [] {
  std::array<SharedBinding<_CMenu>, 47> out{};
  std::size_t at = 0;
  for (std::string_view n : kRun<"hist_dummy", 1, 19>) out[at++] = {n, kVireo};
  for (std::string_view n : {"process_variables_root_menu", "HART_menu", "__VXR__connection_menu",
                             "DTM_Diagnosis", "menu_header_LED"})
    out[at++] = {n, kVireo};
  for (std::string_view n : {"device_setup_menu",
                             "var_select_menu",
                             "echo_profile_menu",
                             "echo_rejection_profile_menu",
                             "FactoryCalib_menu",
                             "echo_fact_profile_menu",
                             "diagnostics_menu",
                             "identity_menu",
                             "device_root_menu",
                             "echo_profiles_AMS_menu",
                             "echo_profile_AMS_menu",
                             "echo_rejection_profile_AMS_menu",
                             "menu_root_offline",
                             "var_select_menu_offline",
                             "volume_cust_table_menu_offline",
                             "advanced_configuration_menu_offline",
                             "initials_menu_offline",
                             "offline_print_menu",
                             "menu_diagnosis_vars",
                             "menu_SaveToFile_validty_controls",
                             "labelrefs"})
    out[at++] = {n, holdsName(SharedContent::kKestrelR2MenuNames, n)
                        ? &SharedContent::kKestrelR2Menus
                        : kKestrelR2};
  out[at++] = {"initials_menu", kKestrelR2, "initials_menu_offline"};
  out[at++] = {"volume_cust_table_menu", kKestrelR2, "volume_cust_table_menu_offline"};
  return out;
}();

}  // namespace

const MenuBlock kMenuBlock{kMenuNames, kOwn, kShared};

}  // namespace Kestrel
