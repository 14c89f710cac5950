// The model's menus, in DD order: its own 52 in the toolkit's menu form, and those that are the
// Vireo 3x R2's.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "drivers/common/menu_rows.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/kestrelr2/kestrel_menu_lists.h"
#include "drivers/shared/shared_content.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// ---- rows -----------------------------------------------------------------------------------

constexpr Condition kPvLevel = &when<"primary_variable_code", 0>;
constexpr Condition kPvVolume = &when<"primary_variable_code", 1>;
constexpr Condition kPvFlow = &when<"primary_variable_code", 4>;
constexpr Condition kVolume = &when<"measure_type", 1>;
constexpr Condition kFlow = &when<"measure_type", 2>;

constexpr auto kEchoLevels = kRun<"echo", 1, 9, 1, "_level">;
constexpr auto kEchoStrengths = kRun<"echo", 1, 9, 1, "_strength">;
constexpr auto kRejectionLevels = kRun<"echorej", 1, 9, 1, "_level">;
constexpr auto kRejectionStrengths = kRun<"echorej", 1, 9, 1, "_strength">;
constexpr auto kFactoryStrengths = kRun<"echofact", 1, 9, 1, "_strength">;
constexpr auto kVolumePairs = interleave(kRun<"LvlVolPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>);
constexpr auto kFlowPairs = interleave(kRun<"HeadFlowPt", 1, 20, 2>, kRun<"FlowPt", 1, 20, 2>);

// ---- root menus and device setup ------------------------------------------------------------

constexpr MenuItemRow kRoot[] = {sub("device_setup_menu"),
                                 v("level", kDR, kPvLevel),
                                 v("volume_value", kDR, kPvVolume),
                                 v("flow_value", kDR, kPvFlow),
                                 v("percent_range", kDR),
                                 v("current", kDR),
                                 v("distance_value", kDR),
                                 v("echo_strength_value", kDR),
                                 sub("diagnostics_menu"),
                                 v("local_tag", kDR),
                                 v("level", kDR),
                                 v("volume_value", kDR),
                                 v("flow_value", kDR),
                                 v("head_value", kDR)};
constexpr MenuItemRow kDeviceRoot[] = {sub("basic_configuration_AMS_menu"),
                                       sub("advanced_configuration_menu"),
                                       sub("device_description_menu"), sub("initials_menu")};
constexpr MenuItemRow kOfflineRoot[] = {
    sub("basic_configuration_menu_offline"), sub("advanced_configuration_menu_offline"),
    sub("device_description_menu_offline"), sub("initials_menu")};
constexpr MenuItemRow kDeviceSetup[] = {
    sub("basic_configuration_menu"), sub("advanced_configuration_menu"),
    sub("device_description_menu"), sub("review_menu", kReadOnly), sub("initials_menu")};
constexpr MenuItemRow kBasicConfiguration[] = {v("measure_type", kD),
                                               v("level_units", kD),
                                               sub("volume_setup_menu", 0, kVolume),
                                               sub("flow_setup_menu", 0, kFlow),
                                               v("primary_variable_code", kD),
                                               sub("pv_range_menu"),
                                               sub("var_select_menu"),
                                               v("SensorOffset", kD),
                                               v("TankTop", kD),
                                               v("TankHeight", kD),
                                               v("Range", kD),
                                               v("BlockingDistance", kD),
                                               v("LevelOffset", kD),
                                               v("Dielectric", kD),
                                               v("Turbulence", kD),
                                               v("Foam", kD),
                                               v("RateChange", kD),
                                               sub("echo_profile_menu"),
                                               v("damping", kD),
                                               v("SysFault", kD),
                                               v("LOEFault", kD),
                                               v("LOEDelay", kD),
                                               v("SZFault", kD),
                                               v("SZHeight", kD),
                                               v("TrimLevel", kD),
                                               v("PipeID", kD)};
constexpr MenuItemRow kBasicConfigurationOffline[] = {v("measure_type", kD),
                                                      v("level_units", kD),
                                                      v("SensorOffset", kD),
                                                      v("TankTop", kD),
                                                      v("TankHeight", kD),
                                                      v("Range", kD),
                                                      v("BlockingDistance", kD),
                                                      v("LevelOffset", kD),
                                                      v("Dielectric", kD),
                                                      v("Turbulence", kD),
                                                      v("Foam", kD),
                                                      v("RateChange", kD),
                                                      sub("echo_profile_menu"),
                                                      v("primary_variable_code", kD),
                                                      sub("pv_range_menu_offline"),
                                                      sub("var_select_menu_offline"),
                                                      v("damping", kD),
                                                      v("SysFault", kD),
                                                      v("LOEFault", kD),
                                                      v("LOEDelay", kD),
                                                      v("SZFault", kD),
                                                      v("SZHeight", kD),
                                                      v("TrimLevel", kD),
                                                      v("PipeID", kD),
                                                      sub("volume_setup_menu", 0, kVolume),
                                                      sub("flow_setup_menu", 0, kFlow)};
// One read per pair.
constexpr MenuItemRow kPvRange[] = {v("lvl_set4mA", 0, kPvLevel),  v("lvl_set20mA", 0, kPvLevel),
                                    v("vol_set4mA", 0, kPvVolume), v("vol_set20mA", 0, kPvVolume),
                                    v("flow_set4mA", 0, kPvFlow),  v("flow_set20mA", 0, kPvFlow)};
constexpr MenuItemRow kVarSelect[] = {v("secondary_variable_code", kD),
                                      v("tertiary_variable_code", kD),
                                      v("fourth_variable_code", kD)};
constexpr MenuItemRow kAdvancedConfiguration[] = {
    v("local_tag", kD), run("dac_trim"),           v("EnteredPassword"),
    v("user_password"), run("ConfigReset_method"), sub("FactoryParams_menu")};
constexpr MenuItemRow kAdvancedConfigurationOffline[] = {v("local_tag", kD)};

constexpr MenuItemRow kInitialsOffline[] = {v("Initials")};
constexpr MenuItemRow kDeviceDescription[] = {
    v("tag", kD),         v("descriptor", kD),           v("date", kD),
    v("message", kD),     v("polling_address", kD),      v("manufacturer_id", kD),
    v("device_type", kD), v("FirmwareVersion", kDR),     v("CorvaneSerialNo", kD),
    v("device_id", kDR),  v("final_assembly_number", kD)};
constexpr MenuItemRow kDeviceDescriptionOffline[] = {
    v("tag", kD), v("descriptor", kD), v("date", kD), v("message", kD), v("polling_address", kD)};

// The primary variable's value, percent of range and loop current: members of element 1 of
// dynamic_variables, found at every fill.
constexpr MemberStep kPvDigitalValue[] = {{"DIGITAL_VALUE", {12001, 33}}};
constexpr MemberStep kPvPercentRange[] = {{"PERCENT_RANGE", {12002, 33}}};
constexpr MemberStep kPvAnalogValue[] = {{"ANALOG_VALUE", {12003, 33}}};
constexpr Reference primaryMember(std::span<const MemberStep> member, std::int32_t line) {
  return {.array = "dynamic_variables",
          .index = 1,
          .element = {line, 33},
          .members = member,
          .target = Target::MenuItem,
          .variableSite = {line, 33},
          .wrongKind = kMustBeMenuItems};
}
constexpr Reference kPvValue = primaryMember(kPvDigitalValue, 12001);
constexpr Reference kPvPercent = primaryMember(kPvPercentRange, 12002);
constexpr Reference kPvLoop = primaryMember(kPvAnalogValue, 12003);
constexpr MenuItemRow kProcessVariables[] = {
    {.item = {}, .qualifiers = kDR, .reference = &kPvValue},
    {.item = {}, .qualifiers = kDR, .reference = &kPvPercent},
    {.item = {}, .qualifiers = kDR, .reference = &kPvLoop},
    v("distance_value", kDR),
    v("echo_strength_value", kDR),
    v("level", kDR),
    v("volume_value", kDR),
    v("flow_value", kDR),
    v("head_value", kDR),
    sub("identity_menu"),
    sub("HART_menu")};

// ---- measurement setup ----------------------------------------------------------------------

constexpr MenuItemRow kVolumeSetup[] = {v("volume_units", kD), v("vessel_type", kD),
                                        sub("vessel_dims_menu"), sub("volume_cust_table_menu")};

constexpr MenuItemRow kFlowSetup[] = {
    v("flow_units", kD),         v("flow_element", kD), v("crest_length", kD), sub("gen_eq_menu"),
    sub("flow_cust_table_menu"), v("ref_dist", kD),     v("max_flow", kD),     v("max_head", kD),
    v("low_flow_cutoff", kD),    sub("totalizer_menu")};

// The first item is the unit the resettable totalizer's collection names, without checks.
constexpr MenuItemRow kTotalizer[] = {{.item = {"totalizerR_reading", ddoKCollectionDef},
                                       .qualifiers = kD,
                                       .member = "DIGITAL_UNITS"},
                                      v("totalizerNR_mult", kD),
                                      v("totalizerNR_value", kDR),
                                      v("totalizerNR_time", kDR),
                                      v("totalizerR_mode", kD),
                                      v("totalizerR_mult", kD),
                                      v("totalizerR_value", kDR),
                                      v("totalizerR_time", kDR),
                                      run("TotalizerReset_method")};
constexpr auto kVolumeTable = vars(join(names({"vol_tbl_type"}), kRun<"LvlVolPt", 1, 20, 2>,
                                        names({"vol_strap_tbl_length"}), kRun<"VolPt", 1, 20, 2>),
                                   kD);
static_assert(kVolumeTable.size() == 42);
constexpr auto kFlowTable =
    vars(join(names({"flow_tbl_type", "flow_strap_tbl_length"}), kFlowPairs), kD);
static_assert(kFlowTable.size() == 42);

// ---- echo and factory -----------------------------------------------------------------------

constexpr auto kEchoProfile =
    join(rows({v("echo_list_mode", kD)}), vars(kEchoLevels, kD),
         rows({v("ftr_saved_location", kD), v("echo_rejection_status", kD), run("copy_EchoList")}),
         vars(kEchoStrengths, kD),
         rows({run("New_Echo_Rejection_Profile"), sub("echo_rejection_profile_menu")}));
static_assert(kEchoProfile.size() == 24);
constexpr auto kEchoProfileAms =
    join(rows({v("echo_list_mode", kD), run("copy_EchoList")}),
         vars(interleave(kEchoLevels, kEchoStrengths), kD),
         rows({v("ftr_saved_location", kD), v("echo_rejection_status", kD),
               run("New_Echo_Rejection_Profile"), sub("echo_rejection_profile_menu")}));
static_assert(kEchoProfileAms.size() == 24);
constexpr auto kRejectionProfile =
    vars(join(kRejectionLevels, names({"echo_list_mode"}), kRejectionStrengths), kD);
constexpr auto kRejectionProfileAms =
    vars(join(names({"echo_list_mode"}), interleave(kRejectionLevels, kRejectionStrengths)), kD);
static_assert(kRejectionProfile.size() == 19 && kRejectionProfileAms.size() == 19);
constexpr auto kFactoryEchoProfile =
    join(rows({v("echo_list_mode", kD)}), vars(kEchoLevels, kD),
         rows({run("copy_EchoList"), v("echo_list_units", kD)}), vars(kFactoryStrengths, kD));
static_assert(kFactoryEchoProfile.size() == 21);
constexpr MenuItemRow kEchoProfiles[] = {sub("echo_profile_AMS_menu")};
constexpr auto kFactoryParams =
    join(rows({sub("echo_fact_profile_menu"), v("EnteredPassword"), run("FactoryReset_method")}),
         vars(names({"AntennaMount", "Algorithm", "TVG_min", "TVG_max", "PeakDetectReference",
                     "PeakDetectThreshold", "MinThreshold", "RunAverage", "AdaptiveAverage",
                     "ScatterHighLimit", "RateHighLimit"}),
              kD),
         vars(names({"Scatter", "lvl_ROC_per_min", "LevelVelocity"}), kDR),
         vars(names({"MaxRate", "MaxDistanceJump"}), kD), rows({v("Boundary_State", kDR)}),
         vars(names({"ESDelay", "ESIZTop", "ESIZBtm", "FactPar1", "FactPar2", "NSPValue"}), kD),
         rows({sub("FactoryCalib_menu")}));
static_assert(kFactoryParams.size() == 27);
constexpr auto kFactoryCalib = join(
    rows({v("EnteredPassword")}),
    vars(names({"window", "TargetDistance", "ConversionFactor", "ScaleOffset", "SystemGain"}), kD));

// ---- diagnostics, functions and header ------------------------------------------------------

constexpr MenuItemRow kDiagnostics[] = {sub("present_status_menu"), sub("status_history_menu"),
                                        sub("extended_diagnostics_menu")};
constexpr MenuItemRow kDiagnosticRoot[] = {sub("present_status_AMS_menu"),
                                           sub("extended_diagnostics_menu")};
constexpr MenuItemRow kPresentStatus[] = {
    v("device_status", kDR), run("reset_config_changed"), v("xmtr_specific_status_0", kDR),
    v("xmtr_specific_status_1", kDR), v("diag_info_bits", kDR)};
constexpr MenuItemRow kExtendedDiagnostics[] = {
    run("loop_test"),           run("lowVDCcheck"),
    v("lowVDCcheckState", kDR), v("lowVDCcheckVoltage", kDR),
    v("VDCChkMidpoint", kD),    run("SZAlarmReset_method"),
    v("electronics_temp", kDR), v("max_temp", kDR),
    v("min_temp", kDR),         run("TempReset_method")};

constexpr MenuItemRow kMenuHeader[] = {v("header_meas_value"), v("header_unit"), v("flow_units"),
                                       v("volume_units")};
constexpr MenuItemRow kLabelRefs[] = {v("empty_string")};
constexpr MenuItemRow kDynamicParameters[] = {v("level", kReadOnly),
                                              v("percent_range", kReadOnly),
                                              v("current", kReadOnly),
                                              v("volume_value", kDR, kVolume),
                                              v("flow_value", kDR, kFlow),
                                              v("distance_value", kReadOnly),
                                              v("echo_strength_value", kReadOnly)};
constexpr MenuItemRow kDynamicParametersTrend[] = {v("level_Trend", kReadOnly),
                                                   v("volume_value_Trend", kReadOnly, kVolume),
                                                   v("flow_value_Trend", kReadOnly, kFlow),
                                                   v("echo_strength_value", kReadOnly),
                                                   v("distance_value_Trend", kReadOnly),
                                                   v("percent_range", kReadOnly),
                                                   v("current", kReadOnly)};

// The status history: each entry's status, run time and duration while its marker is above 0.
constexpr auto kStatusHistory =
    join(rows({run("__VXR__CRV_History_Read_Method"), v("Current_status_hist")}),
         perHistoryEntry(kRun<"Status_event", 1, 19>),
         rows({run("__VXR__CRV_History_Clear_Method"), v("RunTime")}),
         perHistoryEntry(kRun<"Time_Occurred", 1, 19>),
         rows({v("EnteredPassword"), v("CRV_History_Status_viewer")}),
         perHistoryEntry(kRun<"Duration", 1, 19>));
static_assert(kStatusHistory.size() == 63);

// ---- upload and review lists ----------------------------------------------------------------

constexpr auto kUpload =
    join(vars(names({"level_units", "volume_units", "flow_units", "measure_type",
                     "primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                     "fourth_variable_code"})),
         vars(names({"lvl_set4mA", "lvl_set20mA", "LevelUnitAlternate"}), 0, kPvLevel),
         vars(names({"vol_set4mA", "vol_set20mA", "VolumeUnitAlternate"}), 0, kPvVolume),
         vars(names({"flow_set4mA", "flow_set20mA", "FlowUnitAlternate"}), 0, kPvFlow),
         vars(names({"SensorOffset", "TankTop", "TankHeight"})), vars(names({"Range"}), 0, kFlow),
         vars(names({"BlockingDistance", "LevelOffset", "Dielectric", "Turbulence", "Foam",
                     "RateChange", "damping", "SysFault", "LOEFault", "LOEDelay", "SZFault",
                     "SZHeight", "TrimLevel"})),
         vars(names({"vessel_type", "radius", "ellipse_height", "conical_height", "width", "length",
                     "ellipse_end"}),
              0, kVolume),
         vars(names({"PipeID", "local_tag", "tag", "descriptor", "date", "message", "Initials"})),
         vars(join(names({"vol_tbl_type"}), kVolumePairs), 0, kVolume),
         vars(join(names({"flow_element", "crest_length", "factor_K", "factor_L", "factor_C",
                          "factor_n", "ref_dist", "max_head", "flow_tbl_type"}),
                   kFlowPairs,
                   names({"totalizer_units", "totalizerNR_mult", "totalizerR_mode",
                          "totalizerR_mult", "low_flow_cutoff"})),
              0, kFlow));
static_assert(kUpload.size() == 143);

constexpr auto kReview = join(vars(kReviewIdentity, kDR),
                              vars(names({"volume_units",
                                          "vessel_type",
                                          "radius",
                                          "ellipse_height",
                                          "conical_height",
                                          "width",
                                          "length",
                                          "ellipse_end",
                                          "flow_units",
                                          "SensorOffset",
                                          "TankTop",
                                          "TankHeight",
                                          "Range",
                                          "BlockingDistance",
                                          "LevelOffset",
                                          "Dielectric",
                                          "Turbulence",
                                          "Foam",
                                          "RateChange",
                                          "flow_element",
                                          "crest_length",
                                          "ref_dist",
                                          "max_flow",
                                          "max_head",
                                          "low_flow_cutoff",
                                          "primary_variable_code",
                                          "secondary_variable_code",
                                          "tertiary_variable_code",
                                          "fourth_variable_code"}),
                                   kDR),
                              vars(names({"lvl_set4mA", "lvl_set20mA"}), kDR, kPvLevel),
                              vars(names({"vol_set4mA", "vol_set20mA"}), kDR, kPvVolume),
                              vars(names({"flow_set4mA", "flow_set20mA"}), kDR, kPvFlow),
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
                                          "totalizer_units",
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
                                          "ESIZTop",
                                          "ESIZBtm",
                                          "window",
                                          "ConversionFactor",
                                          "ScaleOffset",
                                          "SystemGain"}),
                                   kDR));
static_assert(kReview.size() == 86);

// ---- save-to-file lists ---------------------------------------------------------------------

constexpr auto kSaveOnline = join(
    vars(names({"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                "fourth_variable_code"})),
    vars(names({"lvl_set4mA", "lvl_set20mA", "level"}), 0, kPvLevel),
    vars(names({"vol_set4mA", "vol_set20mA", "volume_value"}), 0, kPvVolume),
    vars(names({"flow_set4mA", "flow_set20mA", "flow_value"}), 0, kPvFlow), vars(kSaveOnlineValues),
    vars(names({"volume_units", "vessel_type", "radius", "ellipse_height", "conical_height",
                "width", "length", "ellipse_end", "ESIZBtm", "ESIZTop"}),
         0, kVolume),
    vars(join(names({"flow_units", "Range", "flow_element", "crest_length", "factor_K", "factor_L",
                     "factor_C", "factor_n", "ref_dist", "head_value", "max_head", "flow_tbl_type",
                     "low_flow_cutoff", "flow_minimum_span", "flow_lower_sensor_limit",
                     "flow_upper_sensor_limit", "max_flow"}),
              kFlowPairs,
              names({"totalizer_units", "totalizerR_mode", "totalizerR_places", "totalizerR_time",
                     "totalizerR_value", "totalizerR_mult", "totalizerNR_mult",
                     "totalizerNR_places", "totalizerNR_time", "totalizerNR_value"})),
         0, kFlow),
    vars(kSaveOnlineSetup),
    // vol_tbl_type stands twice while the measurement is a volume, as the list gives it.
    vars(join(names({"vol_tbl_type"}), kVolumePairs), 0, kVolume), vars(kSaveOnlineDevice));
static_assert(kSaveOnline.size() == 4 + 9 + 10 + 10 + 67 + 18 + 41 + 179);

constexpr auto kSaveOffline = join(
    vars(names({"measure_type", "primary_variable_code", "secondary_variable_code",
                "tertiary_variable_code", "fourth_variable_code", "level_units"})),
    vars(names({"volume_units"}), 0, kVolume), vars(names({"flow_units"}), 0, kFlow),
    vars(names({"SensorOffset", "TankTop", "TankHeight"})), vars(names({"Range"}), 0, kFlow),
    vars(names(
        {"BlockingDistance", "LevelOffset", "Dielectric", "Turbulence", "Foam", "RateChange"})),
    vars(names({"lvl_set4mA", "lvl_set20mA"}), 0, kPvLevel),
    vars(names({"vol_set4mA", "vol_set20mA"}), 0, kPvVolume),
    vars(names({"flow_set4mA", "flow_set20mA"}), 0, kPvFlow),
    vars(
        names({"damping", "SysFault", "LOEFault", "LOEDelay", "SZFault", "SZHeight", "TrimLevel"})),
    vars(names({"vessel_type", "radius", "ellipse_height", "conical_height", "width", "length",
                "ellipse_end"}),
         0, kVolume),
    vars(names({"PipeID", "local_tag", "tag", "descriptor", "date", "message", "polling_address",
                "Initials"})),
    vars(join(names({"vol_tbl_type"}), kVolumePairs), 0, kVolume),
    vars(join(names({"flow_element", "crest_length", "factor_K", "factor_L", "factor_C", "factor_n",
                     "ref_dist", "max_head", "flow_tbl_type"}),
              kFlowPairs,
              names({"totalizer_units", "totalizerNR_mult", "totalizerR_mode", "totalizerR_mult",
                     "low_flow_cutoff"})),
         0, kFlow));
static_assert(kSaveOffline.size() == 141);

constexpr auto kSaveValidityControls =
    vars(join(names({"measure_type", "primary_variable_code", "CRV_History_MaxNumberOfEvents",
                     "CRV_History_Status_viewer"}),
              kRun<"Duration", 1, 19>));
static_assert(kSaveValidityControls.size() == 23);

// ---- the records ----------------------------------------------------------------------------

constexpr MenuRecord kRootMenu{kRoot, "Main Menu"};
constexpr MenuRecord kDeviceSetupMenu{kDeviceSetup, "Device Setup"};

constexpr MenuRecord kBasicConfigurationMenu{kBasicConfiguration, "Basic Configuration"};
constexpr MenuRecord kVolumeSetupMenu{kVolumeSetup, "Volume Setup"};

constexpr MenuRecord kVolumeTableMenu{kVolumeTable, "Volume Custom Table"};
constexpr MenuRecord kFlowSetupMenu{kFlowSetup, "Flow Setup"};

constexpr MenuRecord kFlowTableMenu{kFlowTable, "Flow Custom Table"};
constexpr MenuRecord kTotalizerMenu{kTotalizer, "Totalizers"};
constexpr MenuRecord kPvRangeMenu{kPvRange, "4-20 mA Setpoints"};

constexpr MenuRecord kEchoProfileMenu{kEchoProfile, "Echo Profile"};
constexpr MenuRecord kRejectionProfileMenu{kRejectionProfile, "Echo Rejection Profile"};
constexpr MenuRecord kAdvancedConfigurationMenu{kAdvancedConfiguration, "Advanced Configuration"};
constexpr MenuRecord kFactoryParamsMenu{kFactoryParams, "Factory Parameters"};
constexpr MenuRecord kFactoryCalibMenu{kFactoryCalib, "Factory Calibration"};
constexpr MenuRecord kFactoryEchoProfileMenu{kFactoryEchoProfile, "Echo Profile"};
constexpr MenuRecord kDeviceDescriptionMenu{kDeviceDescription, "Device Description"};
constexpr MenuRecord kDiagnosticsMenu{kDiagnostics, "Diagnostics"};
constexpr MenuRecord kPresentStatusMenu{kPresentStatus, "Present Status"};
constexpr MenuRecord kStatusHistoryMenu{kStatusHistory, "History"};
constexpr MenuRecord kExtendedDiagnosticsMenu{kExtendedDiagnostics, "Extended Diagnostics"};
constexpr MenuRecord kReviewMenu{kReview, "Review"};
constexpr MenuRecord kProcessVariablesMenu{kProcessVariables, "Process Variables"};

constexpr MenuRecord kDeviceRootMenu{kDeviceRoot, "Device"};
constexpr MenuRecord kBasicConfigurationAmsMenu{kBasicConfiguration, "Basic Configuration"};
constexpr MenuRecord kEchoProfilesAmsMenu{kEchoProfiles, "Echo Profiles"};
constexpr MenuRecord kEchoProfileAmsMenu{kEchoProfileAms, "Echo Profile"};
constexpr MenuRecord kRejectionProfileAmsMenu{kRejectionProfileAms, "Echo Rejection Profile"};
constexpr MenuRecord kDiagnosticRootMenu{kDiagnosticRoot, "Diagnostics"};
constexpr MenuRecord kPresentStatusAmsMenu{kPresentStatus, "Present Status"};
constexpr MenuRecord kUploadMenu{kUpload, ""};
constexpr MenuRecord kOfflineRootMenu{kOfflineRoot, "Offline"};
constexpr MenuRecord kBasicConfigurationOfflineMenu{kBasicConfigurationOffline,
                                                    "Basic Configuration"};
constexpr MenuRecord kPvRangeOfflineMenu{kPvRange, "4-20 mA Setpoints"};
constexpr MenuRecord kVarSelectOfflineMenu{kVarSelect, "Variable Selection"};
constexpr MenuRecord kVolumeTableOfflineMenu{kVolumeTable, "Strapping Table"};
constexpr MenuRecord kAdvancedConfigurationOfflineMenu{kAdvancedConfigurationOffline,
                                                       "Advanced Configuration"};
constexpr MenuRecord kDeviceDescriptionOfflineMenu{kDeviceDescriptionOffline, "Device Description"};
constexpr MenuRecord kInitialsOfflineMenu{kInitialsOffline, "Initials"};

constexpr MenuRecord kDynamicParametersMenu{kDynamicParameters, "Observe|de|Beobachten"};
constexpr MenuRecord kDynamicParametersTrendMenu{kDynamicParametersTrend, "Observe|de|Beobachten"};
constexpr MenuRecord kMenuHeaderMenu{kMenuHeader, "menu_header"};

constexpr MenuRecord kSaveOfflineMenu{kSaveOffline, "menu_SaveToFile_offline"};
constexpr MenuRecord kSaveOnlineMenu{kSaveOnline, "menu_SaveToFile_online"};
constexpr MenuRecord kLabelRefsMenu{kLabelRefs, ""};

constexpr Binding<_CMenu> kOwn[] = {
    menu("root_menu", kRootMenu),
    menu("device_setup_menu", kDeviceSetupMenu),
    menu("basic_configuration_menu", kBasicConfigurationMenu),
    menu("volume_setup_menu", kVolumeSetupMenu),
    menu("volume_cust_table_menu", kVolumeTableMenu),
    menu("flow_setup_menu", kFlowSetupMenu),
    menu("flow_cust_table_menu", kFlowTableMenu),
    menu("totalizer_menu", kTotalizerMenu),
    menu("pv_range_menu", kPvRangeMenu),
    menu("echo_profile_menu", kEchoProfileMenu),
    menu("echo_rejection_profile_menu", kRejectionProfileMenu),
    menu("advanced_configuration_menu", kAdvancedConfigurationMenu),
    menu("FactoryParams_menu", kFactoryParamsMenu),
    menu("FactoryCalib_menu", kFactoryCalibMenu),
    menu("echo_fact_profile_menu", kFactoryEchoProfileMenu),
    menu("device_description_menu", kDeviceDescriptionMenu),
    menu("diagnostics_menu", kDiagnosticsMenu),
    menu("present_status_menu", kPresentStatusMenu),
    menu("status_history_menu", kStatusHistoryMenu),
    menu("extended_diagnostics_menu", kExtendedDiagnosticsMenu),
    menu("review_menu", kReviewMenu),
    menu("process_variables_ams_menu", kProcessVariablesMenu),
    menu("device_root_menu", kDeviceRootMenu),
    menu("basic_configuration_AMS_menu", kBasicConfigurationAmsMenu),
    menu("echo_profiles_AMS_menu", kEchoProfilesAmsMenu),
    menu("echo_profile_AMS_menu", kEchoProfileAmsMenu),
    menu("echo_rejection_profile_AMS_menu", kRejectionProfileAmsMenu),
    menu("diagnostic_root_menu", kDiagnosticRootMenu),
    menu("present_status_AMS_menu", kPresentStatusAmsMenu),
    menu("upload_variables", kUploadMenu),
    menu("menu_root_offline", kOfflineRootMenu),
    menu("basic_configuration_menu_offline", kBasicConfigurationOfflineMenu),
    menu("pv_range_menu_offline", kPvRangeOfflineMenu),
    menu("var_select_menu_offline", kVarSelectOfflineMenu),
    menu("volume_cust_table_menu_offline", kVolumeTableOfflineMenu),
    menu("advanced_configuration_menu_offline", kAdvancedConfigurationOfflineMenu),
    menu("device_description_menu_offline", kDeviceDescriptionOfflineMenu),
    menu("initials_menu_offline", kInitialsOfflineMenu),
    menu("DTM_DynamicParameters", kDynamicParametersMenu),
    menu("DTM_DynamicParametersTrend", kDynamicParametersTrendMenu),
    menu("menu_header", kMenuHeaderMenu),
    menu("menu_SaveToFile_offline", kSaveOfflineMenu),
    menu("menu_SaveToFile_online", kSaveOnlineMenu),
    menu("labelrefs", kLabelRefsMenu),
};
static_assert(std::size(kOwn) == 52 - 8);

// The Vireo 3x R2's menus, and its own that other models bind, kept in the shared content.
constexpr const auto* kVireo = &SharedContent::kVireo3xR2Menus;
constexpr auto kShared = [] {
  std::array<SharedBinding<_CMenu>, 24 + SharedContent::kKestrelR2MenuNames.size()> out{};
  std::size_t at = 0;
  for (std::string_view n : kRun<"hist_dummy", 1, 19>) out[at++] = {n, kVireo};
  for (std::string_view n :
       {std::string_view("process_variables_root_menu"), std::string_view("HART_menu"),
        std::string_view("__VXR__connection_menu"), std::string_view("DTM_Diagnosis"),
        std::string_view("menu_header_LED")})
    out[at++] = {n, kVireo};
  for (std::string_view n : SharedContent::kKestrelR2MenuNames)
    out[at++] = {n, &SharedContent::kKestrelR2Menus};
  return out;
}();

}  // namespace

const MenuBlock kMenuBlock{kMenuNames, kOwn, kShared};

}  // namespace KestrelR2
