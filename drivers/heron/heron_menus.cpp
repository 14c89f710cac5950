// The model's menus, in DD order: its own in the toolkit's menu form, and those that are the
// Vireo 3x R2's and the Kestrel R2's.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/menu_rows.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/heron/heron_content.h"
#include "drivers/shared/shared_content.h"

namespace Heron {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kMenuNames = join(names({
                                     "__VXR__connection_menu",
                                     "add_Trend",
                                     "menu_echo_list_mode_helper",
                                     "root_menu",
                                     "diagnostic_root_menu",
                                     "diagnostic_ams_menu",
                                     "process_variables_root_menu",
                                     "process_variables_ams_menu",
                                     "device_root_menu",
                                     "initials_menu",
                                     "identity_menu",
                                     "HART_menu",
                                     "device_setup_menu",
                                     "system_config_menu",
                                     "volume_setup_menu",
                                     "vessel_dims_menu",
                                     "volume_cust_table_menu",
                                     "flow_setup_menu",
                                     "gen_eq_menu",
                                     "flow_cust_table_menu",
                                     "io_config_menu",
                                     "pv_range_menu",
                                     "var_select_menu",
                                     "totalizer_menu",
                                     "advanced_config_menu",
                                     "echo_profile_menu",
                                     "diagnostics_menu",
                                     "present_status_menu",
                                     "status_history_menu",
                                     "AMS_present_status_menu",
                                     "AMS_status_history_menu",
                                     "factory_menu",
                                     "device_descr_menu",
                                     "review_menu",
                                     "device_var_menu",
                                     "upload_variables",
                                     "menu_root_offline",
                                     "system_config_menu_offline",
                                     "io_config_menu_offline",
                                     "flow_setup_menu_offfline",
                                     "totalizer_menu_offline",
                                     "advanced_config_menu_offline",
                                     "menu_SaveToFile_validty_controls",
                                     "menu_SaveToFile_offline",
                                     "menu_SaveToFile_online",
                                 }),
                                 kRun<"hist_dummy", 1, 19>,
                                 names({
                                     "DTM_DynamicParametersTrend",
                                     "DTM_Diagnosis",
                                     "menu_diagnosis_vars",
                                     "DTM_DynamicParameters",
                                     "offline_print_menu",
                                     "tk_debug",
                                     "menu_header",
                                     "debug_hist",
                                     "menu_header_LED",
                                 }));
static_assert(kMenuNames.size() == 73);

// ---- conditions -----------------------------------------------------------------------------

constexpr Condition kFlow = &when<"measure_type", 1>;
constexpr Condition kVolume = &when<"measure_type", 2>;
// A test of its own right after a flow block (the online save list's head value).
constexpr Condition kFlowAgain = &whenAgain<"measure_type", 1>;
constexpr Condition kPvLevel = &when<"primary_variable_code", 0>;
constexpr Condition kPvFlow = &when<"primary_variable_code", 1>;
constexpr Condition kPvVolume = &when<"primary_variable_code", 2>;

// A flow row under a second test of the measurement type within the flow block.
constexpr MenuItemRow flowTwice(MenuItemRow row) {
  row.condition = kFlow;
  row.inner = kFlow;
  return row;
}

constexpr auto kVolumePairs = interleave(kRun<"LvlVolPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>);
constexpr auto kFlowPairs = interleave(kRun<"HeadFlowPt", 1, 20, 2>, kRun<"FlowPt", 1, 20, 2>);
constexpr auto kEchoPairs =
    interleave(kRun<"echo", 1, 9, 1, "_level">, kRun<"echo", 1, 9, 1, "_strength">);

// ---- reference items ------------------------------------------------------------------------

// dynamic_variables[1].Member as a menu item: both checks and the kind check at one site of the
// device's source.
constexpr Reference pvMember(const MemberStep (&member)[1], Site site) {
  return {.array = "dynamic_variables",
          .index = 1,
          .element = site,
          .members = member,
          .target = Target::MenuItem,
          .variableSite = site,
          .wrongKind = kMustBeMenuItems};
}
constexpr Site kRootSite{7704, 37};
constexpr MemberStep kRootValueStep[] = {{"DIGITAL_VALUE", kRootSite}};
constexpr Reference kRootPv = pvMember(kRootValueStep, kRootSite);
constexpr Site kAmsValueSite{7781, 37};
constexpr Site kAmsLowerSite{7786, 37};
constexpr Site kAmsUpperSite{7787, 37};
constexpr MemberStep kAmsValueStep[] = {{"DIGITAL_VALUE", kAmsValueSite}};
constexpr MemberStep kAmsLowerStep[] = {{"LOWER_RANGE_VALUE", kAmsLowerSite}};
constexpr MemberStep kAmsUpperStep[] = {{"UPPER_RANGE_VALUE", kAmsUpperSite}};
constexpr Reference kAmsPv = pvMember(kAmsValueStep, kAmsValueSite);
constexpr Reference kAmsLower = pvMember(kAmsLowerStep, kAmsLowerSite);
constexpr Reference kAmsUpper = pvMember(kAmsUpperStep, kAmsUpperSite);
constexpr MenuItemRow refItem(const Reference& r, std::uint8_t q) {
  return {.item = {}, .qualifiers = q, .reference = &r};  // the reference stands for the item
}

// ---- the online tree ------------------------------------------------------------------------

constexpr MenuItemRow kRoot[] = {sub("device_setup_menu"), refItem(kRootPv, kDR),
                                 v("percent_range", kDR), v("current", kDR),
                                 sub("device_var_menu")};
constexpr MenuItemRow kDeviceSetup[] = {sub("system_config_menu"),     sub("io_config_menu"),
                                        sub("advanced_config_menu"),   sub("diagnostics_menu"),
                                        sub("factory_menu"),           sub("device_descr_menu"),
                                        sub("review_menu", kReadOnly), v("Initials", kD)};
constexpr MenuItemRow kSystemConfig[] = {v("measure_type", kD),
                                         v("level_units", kD),
                                         v("Range", kD),
                                         v("blocking_dist", kD),
                                         v("SZFault", kD),
                                         v("SZHeight", kD),
                                         v("level_offset", kD),
                                         v("TrimLevel", kD),
                                         sub("flow_setup_menu", 0, kFlow),
                                         sub("volume_setup_menu", 0, kVolume)};
constexpr MenuItemRow kVolumeSetup[] = {v("volume_units", kD, kVolume), v("vessel_type", kD),
                                        sub("vessel_dims_menu"), sub("volume_cust_table_menu")};
constexpr auto kVolumeTable =
    vars(join(names({"vol_tbl_type"}), kRun<"VolPt", 1, 20, 2>, names({"vol_strap_tbl_length"}),
              kRun<"LvlVolPt", 1, 20, 2>));
constexpr auto kFlowSetup =
    rows({v("flow_units", kD, kFlow), v("flow_element", kD), v("crest_length", kD),
          v("ref_dist", kD), v("max_flow", kD), v("max_head", kD), v("low_flow_cutoff", kD),
          sub("gen_eq_menu"), sub("flow_cust_table_menu")});
constexpr auto kFlowTable =
    join(vars(join(names({"flow_tbl_type"}), kRun<"HeadFlowPt", 1, 20, 2>)),
         rows({v("flow_strap_tbl_length", kD)}), vars(kRun<"FlowPt", 1, 20, 2>));
constexpr MenuItemRow kIoConfig[] = {
    v("primary_variable_code", kD), sub("var_select_menu"),
    sub("pv_range_menu"),           v("sysfault", kD),
    v("polling_address", kD),       sub("totalizer_menu", 0, kFlow)};
constexpr MenuItemRow kPvRange[] = {v("lvl_set4mA", 0, kPvLevel),  v("lvl_set20mA", 0, kPvLevel),
                                    v("flow_set4mA", 0, kPvFlow),  v("flow_set20mA", 0, kPvFlow),
                                    v("vol_set4mA", 0, kPvVolume), v("vol_set20mA", 0, kPvVolume)};
constexpr MenuItemRow kTotalizer[] = {v("totalizer_units", kD),
                                      v("totalizerNR_mult", kD),
                                      v("totalizerNR_value2", kReadOnly, kFlow),
                                      v("totalizerNR_time", kDR),
                                      v("totalizerR_mode", kD),
                                      v("totalizerR_mult", kD),
                                      v("totalizerR_value2", kReadOnly, kFlow),
                                      v("totalizerR_time", kDR),
                                      run("TotalizerReset_method")};
constexpr MenuItemRow kAdvancedConfig[] = {
    v("local_tag", kD),        v("damping", kD),         v("echo_loss_delay", kD),
    v("echo_loss_fault", kD),  run("dac_trim"),          v("custom_unit_text", kD),
    v("custom_unit_mult", kD), sub("echo_profile_menu"), v("EnteredPassword"),
    v("Algorithm", kD),        v("temp_comp_mode", kD),  v("temp_offset", kD),
    v("speed_of_sound", kD),   v("UserPassword"),        run("ConfigReset_method")};
constexpr auto kEchoProfile =
    join(vars(join(names({"echo_list_mode"}), kRun<"echo", 1, 9, 1, "_level">,
                   names({"ftr_saved_location", "echo_rejection_status"}))),
         rows({run("copy_EchoList")}), vars(kRun<"echo", 1, 9, 1, "_strength">),
         rows({run("New_Echo_Rejection_Profile")}));
// The diagnostics as the online tree and the AMS tree list them, with their own history and
// status menus.
constexpr std::array<MenuItemRow, 13> diagnostics(std::string_view history,
                                                  std::string_view status) {
  return {run("loop_test"),
          v("echo_strength", kDR),
          v("num_echos", kDR),
          v("echo_missing", kDR),
          run("Echo_Profile_Warning_Reset_method"),
          run("SZAlarmReset_method"),
          v("transducer_temp", kDR),
          v("max_temp", kDR),
          v("min_temp", kDR),
          run("TempReset_method"),
          sub(history),
          v("FirmwareVersion", kDR),
          sub(status)};
}
constexpr auto kDiagnostics = diagnostics("status_history_menu", "present_status_menu");

constexpr MenuItemRow kFactory[] = {
    v("EnteredPassword"), v("Peak_Threshold", kD),   v("run_average", kD),
    v("TVG", kD),         v("factory_param_1", kD),  v("factory_param_2", kD),
    v("NSPValue"),        run("FactoryReset_method")};
constexpr auto kDeviceDescription = vars(names({"tag", "CorvaneSSN", "descriptor", "date",
                                                "message", "final_assembly_number", "device_id"}),
                                         kD);
constexpr MenuItemRow kDeviceVariables[] = {v("level_value", kReadOnly),
                                            v("volume_value", kReadOnly, kVolume),
                                            v("flow_value", kReadOnly, kFlow),
                                            v("head_value", kReadOnly, kVolume),
                                            v("distance_value", kReadOnly),
                                            flowTwice(v("totalizerNR_value2", kReadOnly)),
                                            flowTwice(v("totalizerR_value2", kReadOnly)),
                                            v("transducer_temp", kReadOnly),
                                            v("custom_unit_value", kReadOnly)};

// ---- the offline tree -----------------------------------------------------------------------

constexpr MenuItemRow kOfflineRoot[] = {sub("system_config_menu_offline"),
                                        sub("io_config_menu_offline"),
                                        sub("advanced_config_menu_offline"),
                                        sub("device_descr_menu"),
                                        v("Initials"),
                                        v("tag"),
                                        v("descriptor"),
                                        v("date"),
                                        v("message")};
constexpr MenuItemRow kIoConfigOffline[] = {
    v("primary_variable_code", kD), sub("var_select_menu"),
    sub("pv_range_menu"),           v("sysfault", kD),
    v("polling_address", kD),       sub("totalizer_menu_offline", 0, kFlow)};
constexpr auto kTotalizerOffline =
    vars(names({"totalizer_units", "totalizerNR_mult", "totalizerR_mode", "totalizerR_mult"}));
constexpr auto kAdvancedConfigOffline =
    join(vars(names({"local_tag", "damping", "echo_loss_delay", "echo_loss_fault",
                     "custom_unit_text", "custom_unit_mult"}),
              kD),
         vars(names({"Algorithm", "temp_comp_mode", "temp_offset", "speed_of_sound"}), kReadOnly));
constexpr auto kFlowSetupOffline = rows(
    {v("flow_units", kD, kFlow), v("flow_element", kD), v("crest_length", kD), v("ref_dist", kD),
     v("max_head", kD), v("low_flow_cutoff", kD), sub("gen_eq_menu"), sub("flow_cust_table_menu")});

// ---- root, observation and auxiliary menus --------------------------------------------------

constexpr MenuItemRow kDeviceRoot[] = {sub("system_config_menu"),   sub("io_config_menu"),
                                       sub("advanced_config_menu"), sub("factory_menu"),
                                       sub("device_descr_menu"),    sub("initials_menu")};
constexpr MenuItemRow kDiagnosticRoot[] = {sub("diagnostic_ams_menu")};
constexpr auto kDiagnosticAms = diagnostics("AMS_status_history_menu", "AMS_present_status_menu");
constexpr MenuItemRow kAmsStatusHistory[] = {run("ViewHistory_method"), run("HistReset_method")};
constexpr MenuItemRow kProcessVariablesAms[] = {refItem(kAmsPv, kDR),
                                                v("percent_range", kDR),
                                                v("current", kDR),
                                                v("measure_type", kDR),
                                                v("primary_variable_code", kDR),
                                                refItem(kAmsLower, kDR),
                                                refItem(kAmsUpper, kDR),
                                                sub("identity_menu"),
                                                sub("HART_menu"),
                                                sub("device_var_menu")};
constexpr MenuItemRow kDynamicParameters[] = {v("level_value", kReadOnly),
                                              v("volume_value", kReadOnly, kVolume),
                                              v("flow_value", kReadOnly, kFlow),
                                              v("head_value", kReadOnly, kVolume),
                                              v("distance_value", kReadOnly),
                                              v("percent_range", kReadOnly),
                                              v("current", kReadOnly)};
constexpr MenuItemRow kDynamicParametersTrend[] = {
    v("level_value_Trend", kReadOnly),    v("echo_strength"),
    v("percent_range", kReadOnly),        v("current", kReadOnly),
    v("distance_value_Trend", kReadOnly), v("volume_value_Trend", 0, kVolume),
    v("flow_value_Trend", 0, kFlow)};
constexpr auto kMenuHeader = vars(names({"header_meas_value", "header_unit", "header_read_index"}));
constexpr auto kAddTrend = vars(
    names({"flow_value_Trend", "volume_value_Trend", "level_value_Trend", "distance_value_Trend"}));
constexpr auto kDebug =
    join(rows({sub("root_menu"), sub("DTM_DynamicParameters"), sub("DTM_DynamicParametersTrend"),
               sub("DTM_Diagnosis"), sub("__VXR__connection_menu"), sub("upload_variables")}),
         vars(names({"lvl_set4mA", "lvl_set20mA", "lvl_minimum_span", "vol_set4mA", "vol_set20mA",
                     "vol_minimum_span", "flow_set4mA", "flow_set20mA", "flow_minimum_span"})));
constexpr auto kEchoListModeHelper = vars(names({"echo_list_mode_helper", "echo_list_mode"}));

// ---- upload and review lists ----------------------------------------------------------------

constexpr auto kCodes = names({"primary_variable_code", "secondary_variable_code",
                               "tertiary_variable_code", "fourth_variable_code"});
constexpr auto kLevelSetup =
    names({"Range", "blocking_dist", "SZFault", "SZHeight", "level_offset", "TrimLevel"});
constexpr auto kVessel = names({"vessel_type", "radius", "ellipse_height", "conical_height",
                                "width", "length", "ellipse_end"});
constexpr auto kFlowElement = names({"flow_element", "crest_length", "ref_dist"});
constexpr auto kFactors = names({"factor_K", "factor_L", "factor_C", "factor_n"});
constexpr auto kTotalizerSettings =
    names({"totalizer_units", "totalizerNR_mult", "totalizerR_mode", "totalizerR_mult"});
constexpr auto kOutputSettings = names({"local_tag", "damping", "echo_loss_delay",
                                        "echo_loss_fault", "custom_unit_text", "custom_unit_mult"});
constexpr auto kTexts = names({"Initials", "tag", "descriptor", "date", "message"});

constexpr auto kUpload =
    join(rows({v("level_units"), v("volume_units", 0, kVolume), v("flow_units", 0, kFlow),
               v("measure_type")}),
         vars(kCodes),
         rows({v("lvl_set4mA", 0, kPvLevel), v("lvl_set20mA", 0, kPvLevel),
               v("flow_set4mA", 0, kPvFlow), v("flow_set20mA", 0, kPvFlow),
               v("vol_set4mA", 0, kPvVolume), v("vol_set20mA", 0, kPvVolume)}),
         vars(kLevelSetup), vars(join(kVessel, names({"vol_tbl_type"}), kVolumePairs), 0, kVolume),
         vars(join(kFlowElement, names({"max_head", "low_flow_cutoff"}), kFactors,
                   names({"flow_tbl_type"}), kFlowPairs),
              0, kFlow),
         rows({v("sysfault")}), vars(kTotalizerSettings, 0, kFlow), vars(kOutputSettings),
         vars(names({"Algorithm", "temp_comp_mode", "temperature_units", "temp_offset",
                     "speed_of_sound"}),
              kReadOnly),
         vars(kTexts));
static_assert(kUpload.size() == 139);

constexpr auto kReview = join(
    vars(names({"device_type",
                "manufacturer_id",
                "CorvaneSSN",
                "FirmwareVersion",
                "tag",
                "descriptor",
                "date",
                "message",
                "local_tag",
                "Initials",
                "final_assembly_number",
                "device_id",
                "polling_address",
                "universal_revision",
                "transmitter_revision",
                "software_revision",
                "request_preambles",
                "measure_type",
                "level_units",
                "Range",
                "level_offset",
                "blocking_dist",
                "TrimLevel"}),
         kDR),
    vars(join(names({"volume_units"}), kVessel), kDR, kVolume),
    rows({flowTwice(v("flow_units", kDR))}),
    vars(join(kFlowElement, names({"max_flow", "max_head", "low_flow_cutoff"}), kFactors), kDR,
         kFlow),
    vars(kCodes, kDR),
    vars(names({"lvl_set4mA", "lvl_set20mA", "lvl_minimum_span"}), kDR, kPvLevel),
    vars(names({"flow_set4mA", "flow_set20mA", "flow_minimum_span"}), kDR, kPvFlow),
    vars(names({"vol_set4mA", "vol_set20mA", "vol_minimum_span"}), kDR, kPvVolume),
    vars(names({"Trim4mA", "Trim20mA", "sysfault"}), kDR), vars(kTotalizerSettings, kDR, kFlow),
    vars(names({"damping", "SZFault", "SZHeight", "echo_loss_delay", "echo_loss_fault",
                "custom_unit_text", "custom_unit_mult", "Algorithm", "temp_comp_mode",
                "temp_offset", "speed_of_sound", "echo_list_mode", "echo_rejection_status",
                "Peak_Threshold", "run_average", "TVG", "factory_param_1", "factory_param_2"}),
         kDR));
static_assert(kReview.size() == 80);

// ---- save-to-file and history lists ---------------------------------------------------------

// The event history: the present event, the run time and the depth, then four variables per
// entry.
constexpr auto kHistory =
    vars(join(names({"Status_event", "RunTime", "CRV_History_MaxNumberOfEvents"}),
              interleave(kRun<"Marker", 1, 19>, kRun<"Status_event", 1, 19>,
                         kRun<"Time_Occurred", 1, 19>, kRun<"Duration", 1, 19>)));
static_assert(kHistory.size() == 79);

constexpr auto kSaveOnline = join(
    vars(join(names({"device_type", "measure_type"}), kCodes,
              names({"tag", "CorvaneSSN", "descriptor", "date", "message", "final_assembly_number",
                     "manufacturer_id", "device_id", "FirmwareVersion", "level_units"}))),
    rows({v("volume_units", 0, kVolume), v("flow_units", 0, kFlow)}),
    vars(names({"lvl_set4mA", "lvl_set20mA", "lvl_minimum_span"}), 0, kPvLevel),
    vars(names({"vol_set4mA", "vol_set20mA", "vol_minimum_span"}), 0, kPvVolume),
    vars(names({"flow_set4mA", "flow_set20mA", "flow_minimum_span"}), 0, kPvFlow),
    vars(names({"Trim4mA", "Trim20mA", "percent_range", "current", "level_value"})),
    rows(
        {v("volume_value", 0, kVolume), v("flow_value", 0, kFlow), v("head_value", 0, kFlowAgain)}),
    vars(names({"distance_value", "custom_unit_value"})), vars(kLevelSetup),
    vars(join(kVessel, names({"vol_tbl_type"}), kVolumePairs), 0, kVolume),
    vars(join(kFlowElement, names({"max_head", "max_flow", "low_flow_cutoff"}), kFactors,
              names({"flow_tbl_type", "flow_strap_tbl_length"}), kFlowPairs),
         0, kFlow),
    vars(join(names({"sysfault", "polling_address", "damping", "echo_loss_delay", "echo_loss_fault",
                     "custom_unit_text", "custom_unit_mult", "echo_list_mode"}),
              kEchoPairs, names({"ftr_saved_location", "echo_rejection_status"}))),
    vars(names({"totalizer_units", "totalizerNR_mult", "totalizerNR_value2", "totalizerNR_time",
                "totalizerR_mode", "totalizerR_mult", "totalizerR_value2", "totalizerR_time"}),
         0, kFlow),
    vars(names({"local_tag",
                "Algorithm",
                "Peak_Threshold",
                "run_average",
                "TVG",
                "factory_param_1",
                "factory_param_2",
                "NSPValue",
                "temp_comp_mode",
                "temp_offset",
                "speed_of_sound",
                "Initials",
                "echo_strength",
                "num_echos",
                "echo_missing",
                "transducer_temp",
                "max_temp",
                "min_temp",
                "transmitter_revision",
                "software_revision",
                "request_preambles"})),
    kHistory);
static_assert(kSaveOnline.size() == 279);

constexpr auto kSaveOffline = join(
    vars(join(names({"measure_type"}), kCodes, names({"level_units"}))),
    rows({v("volume_units", 0, kVolume), v("flow_units", 0, kFlow), v("lvl_set4mA", 0, kPvLevel),
          v("lvl_set20mA", 0, kPvLevel), v("vol_set4mA", 0, kPvVolume),
          v("vol_set20mA", 0, kPvVolume), v("flow_set4mA", 0, kPvFlow),
          v("flow_set20mA", 0, kPvFlow)}),
    vars(kLevelSetup), vars(join(kVessel, names({"vol_tbl_type"}), kVolumePairs), 0, kVolume),
    vars(join(kFlowElement, names({"max_head", "max_flow", "low_flow_cutoff"}), kFactors,
              names({"flow_tbl_type"}), kFlowPairs),
         0, kFlow),
    vars(names({"sysfault", "polling_address"})), vars(kTotalizerSettings, 0, kFlow),
    vars(join(kOutputSettings,
              names({"Algorithm", "temp_comp_mode", "temp_offset", "speed_of_sound"}), kTexts)));
static_assert(kSaveOffline.size() == 140);

constexpr auto kDebugHistory =
    join(rows({run("ViewHistory_method"), run("HistReset_method")}), kHistory);

// ---- records --------------------------------------------------------------------------------

constexpr MenuRecord kAddTrendMenu{kAddTrend, "test"};
constexpr MenuRecord kEchoListModeHelperMenu{kEchoListModeHelper, "Echo List Mode Helper"};
constexpr MenuRecord kRootMenu{kRoot, "Main Menu"};
constexpr MenuRecord kDiagnosticRootMenu{kDiagnosticRoot, "Diagnostics"};
constexpr MenuRecord kDiagnosticAmsMenu{kDiagnosticAms, "Diagnostics"};
constexpr MenuRecord kProcessVariablesAmsMenu{kProcessVariablesAms, "Process Variables"};
constexpr MenuRecord kDeviceRootMenu{kDeviceRoot, "Device"};
constexpr MenuRecord kDeviceSetupMenu{kDeviceSetup, "Device Setup"};
constexpr MenuRecord kSystemConfigMenu{kSystemConfig, "System Config"};
constexpr MenuRecord kVolumeSetupMenu{kVolumeSetup, "Volume Setup"};
constexpr MenuRecord kVolumeTableMenu{kVolumeTable, "Volume Custom Table"};
constexpr MenuRecord kFlowSetupMenu{kFlowSetup, "Flow Setup"};
constexpr MenuRecord kFlowTableMenu{kFlowTable, "Flow Custom Table"};
constexpr MenuRecord kIoConfigMenu{kIoConfig, "I/O Config"};
constexpr MenuRecord kPvRangeMenu{kPvRange, "4-20 mA Setpoints"};
constexpr MenuRecord kTotalizerMenu{kTotalizer, "Totalizers"};
constexpr MenuRecord kAdvancedConfigMenu{kAdvancedConfig, "Advanced Config"};
constexpr MenuRecord kEchoProfileMenu{kEchoProfile, "Echo Profile"};
constexpr MenuRecord kDiagnosticsMenu{kDiagnostics, "Diagnostics"};

constexpr MenuRecord kAmsStatusHistoryMenu{kAmsStatusHistory, "Status History"};
constexpr MenuRecord kFactoryMenu{kFactory, "Factory Config"};
constexpr MenuRecord kDeviceDescriptionMenu{kDeviceDescription, "Device Description"};
constexpr MenuRecord kReviewMenu{kReview, "Review"};
constexpr MenuRecord kDeviceVariablesMenu{kDeviceVariables, "Device Variables"};
constexpr MenuRecord kUploadMenu{kUpload, ""};
constexpr MenuRecord kOfflineRootMenu{kOfflineRoot, "Offline"};
constexpr MenuRecord kSystemConfigOfflineMenu{kSystemConfig, "System Config"};
constexpr MenuRecord kIoConfigOfflineMenu{kIoConfigOffline, "I/O Config"};
constexpr MenuRecord kFlowSetupOfflineMenu{kFlowSetupOffline, "Flow Setup"};
constexpr MenuRecord kTotalizerOfflineMenu{kTotalizerOffline, "Totalizers"};
constexpr MenuRecord kAdvancedConfigOfflineMenu{kAdvancedConfigOffline, "Advanced Config"};
constexpr MenuRecord kSaveOfflineMenu{kSaveOffline, "menu_SaveToFile_offline"};
constexpr MenuRecord kSaveOnlineMenu{kSaveOnline, "menu_SaveToFile_online"};
constexpr MenuRecord kDynamicParametersTrendMenu{kDynamicParametersTrend, "Observe|de|Beobachten"};
constexpr MenuRecord kDynamicParametersMenu{kDynamicParameters, "Observe|de|Beobachten"};
constexpr MenuRecord kDebugMenu{kDebug, "test"};
constexpr MenuRecord kMenuHeaderMenu{kMenuHeader, "menu_header"};
constexpr MenuRecord kDebugHistoryMenu{kDebugHistory, "dbug"};

constexpr Binding<_CMenu> kOwn[] = {
    menu("add_Trend", kAddTrendMenu),
    menu("menu_echo_list_mode_helper", kEchoListModeHelperMenu),
    menu("root_menu", kRootMenu),
    menu("diagnostic_root_menu", kDiagnosticRootMenu),
    menu("diagnostic_ams_menu", kDiagnosticAmsMenu),
    menu("process_variables_ams_menu", kProcessVariablesAmsMenu),
    menu("device_root_menu", kDeviceRootMenu),
    menu("device_setup_menu", kDeviceSetupMenu),
    menu("system_config_menu", kSystemConfigMenu),
    menu("volume_setup_menu", kVolumeSetupMenu),
    menu("volume_cust_table_menu", kVolumeTableMenu),
    menu("flow_setup_menu", kFlowSetupMenu),
    menu("flow_cust_table_menu", kFlowTableMenu),
    menu("io_config_menu", kIoConfigMenu),
    menu("pv_range_menu", kPvRangeMenu),
    menu("totalizer_menu", kTotalizerMenu),
    menu("advanced_config_menu", kAdvancedConfigMenu),
    menu("echo_profile_menu", kEchoProfileMenu),
    menu("diagnostics_menu", kDiagnosticsMenu),
    menu("AMS_status_history_menu", kAmsStatusHistoryMenu),
    menu("factory_menu", kFactoryMenu),
    menu("device_descr_menu", kDeviceDescriptionMenu),
    menu("review_menu", kReviewMenu),
    menu("device_var_menu", kDeviceVariablesMenu),
    menu("upload_variables", kUploadMenu),
    menu("menu_root_offline", kOfflineRootMenu),
    menu("system_config_menu_offline", kSystemConfigOfflineMenu),
    menu("io_config_menu_offline", kIoConfigOfflineMenu),
    menu("flow_setup_menu_offfline", kFlowSetupOfflineMenu),
    menu("totalizer_menu_offline", kTotalizerOfflineMenu),
    menu("advanced_config_menu_offline", kAdvancedConfigOfflineMenu),
    menu("menu_SaveToFile_offline", kSaveOfflineMenu),
    menu("menu_SaveToFile_online", kSaveOnlineMenu),
    menu("DTM_DynamicParametersTrend", kDynamicParametersTrendMenu),
    menu("DTM_DynamicParameters", kDynamicParametersMenu),
    menu("tk_debug", kDebugMenu),
    menu("menu_header", kMenuHeaderMenu),
    menu("debug_hist", kDebugHistoryMenu),
};
static_assert(std::size(kOwn) == 38);

constexpr const auto* kVireo = &SharedContent::kVireo3xR2Menus;
constexpr const auto* kKestrel = &SharedContent::kKestrelR2Menus;
constexpr auto kShared = [] {
  std::array<SharedBinding<_CMenu>, 35> out{};
  std::size_t at = 0;
  for (std::string_view n : kRun<"hist_dummy", 1, 19>) out[at++] = {n, kVireo};
  for (std::string_view n : names({"__VXR__connection_menu", "process_variables_root_menu",
                                   "HART_menu", "DTM_Diagnosis", "menu_header_LED"}))
    out[at++] = {n, kVireo};
  for (std::string_view n : names(
           {"initials_menu", "identity_menu", "vessel_dims_menu", "gen_eq_menu", "var_select_menu",
            "menu_SaveToFile_validty_controls", "menu_diagnosis_vars", "offline_print_menu"}))
    out[at++] = {n, kKestrel};
  // The Heron's that other models bind too, kept in the shared content; the AMS tree's present
  // status is the same menu.
  constexpr const auto* heron = &SharedContent::kHeronMenus;
  out[at++] = {"present_status_menu", heron};
  out[at++] = {"status_history_menu", heron};
  out[at++] = {"AMS_present_status_menu", heron, "present_status_menu"};
  return out;
}();

}  // namespace

const MenuBlock kMenuBlock{kMenuNames, kOwn, kShared};

}  // namespace Heron
