// The model's menus, in DD order: its own 73 in the toolkit's menu form, and the ten history
// placeholders and the header lamp menu, which are the Vireo 3x R2's.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "drivers/common/menu_rows.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/plover2xr2/plover_content.h"
#include "drivers/shared/shared_content.h"

namespace Plover2xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kMenuNames = join(names({"__VXR__connection_menu",
                                        "root_menu",
                                        "DeviceSetupMenu",
                                        "BasicConfigMenu",
                                        "SystemUnitsMenu",
                                        "FlowAreaMenu",
                                        "IO_config_menu",
                                        "pv_loop_menu",
                                        "sv_loop_menu",
                                        "TwoVarSelectionMenu",
                                        "ThreeVarSelectionMenu",
                                        "TotalizerMenu",
                                        "TransOutMenu",
                                        "PulseOutMenu",
                                        "AlarmOutMenu",
                                        "AdvancedConfigMenu",
                                        "InstallFactorsMenu",
                                        "STPConditionsMenu",
                                        "CustomMenu",
                                        "DiagnosticsMenu"}),
                                 kRun<"hist_dummy", 1, 10>,
                                 names({"history_table_menu",
                                        "present_status_menu",
                                        "extended_diagnostics_menu",
                                        "SignalPVMenu",
                                        "ProcessTempMenu",
                                        "ElecTempMenu",
                                        "FactConfigMenu",
                                        "ProbeParametersMenu",
                                        "cal_A_menu",
                                        "cal_B_menu",
                                        "cal_table_A_menu",
                                        "cal_table_B_menu",
                                        "GasParametersAMenu",
                                        "GasParametersBMenu",
                                        "AirEquivalencyAMenu",
                                        "AirEquivalencyBMenu",
                                        "ControlParametersMenu",
                                        "ModuleParametersMenu",
                                        "DeviceInformationMenu",
                                        "ReviewMenu",
                                        "process_var_menu",
                                        "upload_variables",
                                        "menu_diagnosis_vars",
                                        "DTM_DynamicParameters",
                                        "DTM_DynamicParametersTrend",
                                        "DTM_Diagnosis",
                                        "offline_print_menu",
                                        "menu_SaveToFile_validty_controls",
                                        "menu_SaveToFile_offline",
                                        "menu_SaveToFile_online",
                                        "BasicConfigMenu_offline",
                                        "SystemUnitsMenu_offline",
                                        "FlowAreaMenu_offline",
                                        "VariableSelectionMenu_offline",
                                        "TotalizerMenu_offline",
                                        "TransOutMenu_offline",
                                        "PulseOutMenu_offline",
                                        "AlarmOutMenu_offline",
                                        "IO_config_menu_offline",
                                        "pv_loop_menu_offline",
                                        "sv_loop_menu_offline",
                                        "AdvancedConfigMenu_offline",
                                        "STPConditionsMenu_offline",
                                        "CustomMenu_offline",
                                        "InstallFactorsMenu_offline",
                                        "DeviceInformationMenu_offline",
                                        "FactConfigMenu_offline",
                                        "cal_A_menu_offline",
                                        "cal_B_menu_offline",
                                        "root_menu_offline",
                                        "menu_local_DeviceType",
                                        "TK_METHOD_VAR_LABEL",
                                        "menu_header_LED",
                                        "tktest"}));
static_assert(kMenuNames.size() == 84);
// ---- conditions -----------------------------------------------------------------------------

constexpr Condition kPvMass = &when<"primary_variable_code", 0>;
constexpr Condition kPvFlow = &when<"primary_variable_code", 1>;
constexpr Condition kSvMass = &when<"secondary_variable_code", 0>;
constexpr Condition kSvFlow = &when<"secondary_variable_code", 1>;
constexpr Condition kSvTemperature = &when<"secondary_variable_code", 2>;
constexpr Condition kPloverA4 = &when<"specific_model", 0>;
constexpr Condition kPulseOutput = &when<"pulse_mode", 2>;
constexpr Condition kAlarm = &when<"pulse_mode", 1>;

// The history row K (0 to 9) holds an event: its marker, read anew, is above 0.
template <std::size_t K>
bool filled(const Context& c) {
  return readAbove(c, kRun<"Marker", 1, 10>[K], 0);
}
template <std::size_t... K>
constexpr std::array<Condition, 10> filledConditions(std::index_sequence<K...>) {
  return {&filled<K>...};
}
constexpr auto kFilled = filledConditions(std::make_index_sequence<10>());
// The variables of the filled rows, each under its own marker.
constexpr std::array<MenuItemRow, 10> perRow(const std::array<std::string_view, 10>& list) {
  std::array<MenuItemRow, 10> out{};
  for (std::size_t k = 0; k < 10; ++k) out[k] = v(list[k], 0, kFilled[k]);
  return out;
}

// ---- references -----------------------------------------------------------------------------

template <std::int16_t Index, Literal Member, std::int32_t Line, std::int32_t Column = 32>
constexpr MenuItemRow dynamic(std::uint8_t q) {
  return elementMember<"dynamic_variables", Index, Member, Line, Column>(q);
}
template <std::int16_t Index, std::int32_t Line, std::int32_t Column = 43>
constexpr MenuItemRow reading(std::uint8_t q = kDR) {
  return elementMember<"transmitter_variables", Index, "DIGITAL_VALUE", Line, Column>(q);
}

// ---- main menus and device setup ------------------------------------------------------------

constexpr MenuItemRow kRoot[] = {sub("DeviceSetupMenu"),
                                 sub("DiagnosticsMenu"),
                                 dynamic<1, "DIGITAL_VALUE", 9153>(kDR),
                                 dynamic<1, "ANALOG_VALUE", 9154, 40>(kDR),
                                 dynamic<1, "PERCENT_RANGE", 9155>(kDR),
                                 dynamic<2, "DIGITAL_VALUE", 9156>(kDR),
                                 dynamic<2, "ANALOG_VALUE", 9157>(kDR),
                                 dynamic<2, "PERCENT_RANGE", 9158>(kDR),
                                 sub("process_var_menu")};
constexpr MenuItemRow kRootOffline[] = {v("local_specific_model"),
                                        sub("BasicConfigMenu_offline"),
                                        sub("IO_config_menu_offline"),
                                        sub("AdvancedConfigMenu_offline"),
                                        sub("DeviceInformationMenu_offline"),
                                        sub("FactConfigMenu_offline")};
constexpr MenuItemRow kDeviceSetup[] = {sub("BasicConfigMenu"),    sub("IO_config_menu"),
                                        sub("AdvancedConfigMenu"), sub("DeviceInformationMenu"),
                                        sub("FactConfigMenu"),     sub("ReviewMenu", kReadOnly)};
constexpr MenuItemRow kBasicConfig[] = {sub("SystemUnitsMenu"), sub("FlowAreaMenu")};
constexpr MenuItemRow kBasicConfigOffline[] = {
    sub("SystemUnitsMenu_offline"), sub("FlowAreaMenu_offline"), v("local_entered_password")};
constexpr auto kSystemUnits =
    vars(names({"flow_units", "mass_units", "temperature_units", "density_units", "totalizer_units",
                "diameter_units", "area_units"}),
         kD);
constexpr MenuItemRow kFlowArea[] = {v("diameter", kD), v("area", kD)};
constexpr MenuItemRow kFlowAreaOffline[] = {v("area", kD)};
constexpr auto kDeviceInformationOffline =
    vars(names({"local_tag", "descriptor", "tag", "date", "message", "initials"}), kD);
constexpr auto kDeviceInformation =
    join(kDeviceInformationOffline,
         rows({v("manufacturer_id", kDR), v("device_type", kDR), v("specific_model", kD),
               v("firmware_version", kD), v("CorvaneSN", kD), v("device_id", kD),
               v("final_assembly_number", kD)}));
static_assert(kDeviceInformation.size() == 13);

// ---- input and output -----------------------------------------------------------------------

constexpr MenuItemRow kIoConfig[] = {sub("pv_loop_menu"),
                                     sub("sv_loop_menu", 0, kPloverA4),
                                     sub("TwoVarSelectionMenu", 0, kPloverA4),
                                     otherwise(sub("ThreeVarSelectionMenu", 0, kPloverA4)),
                                     sub("TotalizerMenu"),
                                     sub("TransOutMenu", 0, kPloverA4),
                                     v("damping", kD)};
constexpr MenuItemRow kIoConfigOffline[] = {sub("pv_loop_menu_offline"),
                                            sub("sv_loop_menu_offline", 0, kPloverA4),
                                            sub("VariableSelectionMenu_offline"),
                                            sub("TotalizerMenu_offline"),
                                            sub("TransOutMenu_offline", 0, kPloverA4),
                                            v("damping", kD)};
constexpr MenuItemRow kPvLoop[] = {v("primary_variable_code", kD),
                                   dynamic<1, "LOWER_RANGE_VALUE", 9257>(kD),
                                   dynamic<1, "UPPER_RANGE_VALUE", 9258>(kD), v("fault", kD)};
constexpr MenuItemRow kPvLoopOffline[] = {
    v("primary_variable_code", kD), v("mass1_set4mA", 0, kPvMass),  v("mass1_set20mA", 0, kPvMass),
    v("flow1_set4mA", 0, kPvFlow),  v("flow1_set20mA", 0, kPvFlow), v("fault", kD)};
constexpr MenuItemRow kSvLoop[] = {v("secondary_variable_code", kD),
                                   dynamic<2, "LOWER_RANGE_VALUE", 9280>(kD),
                                   dynamic<2, "UPPER_RANGE_VALUE", 9281>(kD)};
constexpr MenuItemRow kSvLoopOffline[] = {
    v("secondary_variable_code", kD),    v("mass2_set4mA", 0, kSvMass),
    v("mass2_set20mA", 0, kSvMass),      v("flow2_set4mA", 0, kSvFlow),
    v("flow2_set20mA", 0, kSvFlow),      v("temp_set4mA", 0, kSvTemperature),
    v("temp_set20mA", 0, kSvTemperature)};
constexpr MenuItemRow kTwoVarSelection[] = {v("tertiary_variable_code", kD),
                                            v("fourth_variable_code", kD)};
constexpr MenuItemRow kThreeVarSelection[] = {v("secondary_variable_code", kD),
                                              v("tertiary_variable_code", kD),
                                              v("fourth_variable_code", kD)};
constexpr MenuItemRow kTotalizerOffline[] = {v("totalizer_units", kD), v("totalizerR_mode", kD),
                                             v("totalizerR_mult", kD)};
constexpr MenuItemRow kTotalizer[] = {
    v("totalizer_units", kD),  v("totalizerR_mode", kD),  v("totalizerR_mult", kD),
    reading<3, 9336>(),        v("totalizerR_time", kDR), run("TotalizerReset_method"),
    v("totalizerNR_mult", kD), reading<4, 9340>(),        v("totalizerNR_time", kDR)};
constexpr MenuItemRow kTransOut[] = {v("pulse_mode", kD), sub("PulseOutMenu"), sub("AlarmOutMenu")};
constexpr MenuItemRow kTransOutOffline[] = {v("pulse_mode", kD),
                                            sub("PulseOutMenu_offline", 0, kPulseOutput),
                                            sub("AlarmOutMenu_offline", 0, kAlarm)};
constexpr MenuItemRow kPulseOut[] = {v("pulse_units", kD), v("pulse_mult", kD),
                                     v("pulse_freq", kD)};
constexpr MenuItemRow kAlarmOut[] = {v("alarm_setpoint", kD), v("alarm_mode", kD)};

// ---- advanced configuration and review ------------------------------------------------------

constexpr MenuItemRow kAdvancedConfigOffline[] = {
    sub("InstallFactorsMenu_offline"), v("cal_table_used", kD), v("AutoSwitching", kD),
    sub("STPConditionsMenu_offline"), sub("CustomMenu_offline")};
constexpr MenuItemRow kAdvancedConfig[] = {sub("InstallFactorsMenu"), v("cal_table_used", kD),
                                           v("AutoSwitching", kD),    sub("STPConditionsMenu"),
                                           sub("CustomMenu"),         v("user_password"),
                                           run("dac_trim"),           run("loop2_dac_trim")};
constexpr auto kInstallFactors =
    vars(names({"install_factor_A", "install_factor_B", "install_factor_C"}), kD);
constexpr MenuItemRow kStpConditions[] = {v("stp_temperature", kD), v("stp_pressure", kD)};
constexpr MenuItemRow kCustom[] = {v("custom_unit_text", kD), v("custom_unit_mult", kD)};
constexpr auto kReview =
    join(vars(names({"device_type",
                     "manufacturer_id",
                     "CorvaneSN",
                     "tag",
                     "descriptor",
                     "firmware_version",
                     "date",
                     "message",
                     "final_assembly_number",
                     "device_id",
                     "initials",
                     "universal_revision",
                     "transmitter_revision",
                     "software_revision",
                     "request_preambles",
                     "primary_variable_code",
                     "secondary_variable_code",
                     "tertiary_variable_code",
                     "fourth_variable_code",
                     "diameter",
                     "area"}),
              kDR),
         vars(names({"mass1_set4mA", "mass1_set20mA"}), kDR, kPvMass),
         vars(names({"flow1_set4mA", "flow1_set20mA"}), kDR, kPvFlow),
         vars(names({"fault", "damping"}), kDR),
         vars(names({"mass2_set4mA", "mass2_set20mA"}), kDR, kSvMass),
         vars(names({"flow2_set4mA", "flow2_set20mA"}), kDR, kSvFlow),
         vars(names({"temp_set4mA", "temp_set20mA"}), kDR, kSvTemperature),
         vars(names({"totalizerR_mode", "totalizerR_mult", "totalizerNR_mult", "pulse_mode",
                     "pulse_units", "pulse_mult", "pulse_freq", "alarm_setpoint", "alarm_mode"}),
              kDR),
         rows({member("install_factor_collection", "A", kDR),
               member("install_factor_collection", "B", kDR),
               member("install_factor_collection", "C", kDR)}),
         vars(names({"cal_table_used", "AutoSwitching", "air_equiv_used_A", "air_equiv_used_B",
                     "stp_pressure", "stp_temperature", "custom_unit_text", "custom_unit_mult",
                     "trim4mA_AO1", "trim20mA_AO1", "trim4mA_AO2", "trim20mA_AO2"}),
              kDR));
static_assert(kReview.size() == 57);

// ---- factory configuration and calibration --------------------------------------------------

constexpr MenuItemRow kFactConfig[] = {v("local_entered_password"),
                                       sub("ProbeParametersMenu"),
                                       sub("ControlParametersMenu"),
                                       sub("ModuleParametersMenu"),
                                       v("NSPValue", kD),
                                       sub("cal_A_menu"),
                                       sub("cal_B_menu")};
constexpr MenuItemRow kFactConfigOffline[] = {sub("cal_A_menu_offline"), sub("cal_B_menu_offline")};
constexpr MenuItemRow kProbeParameters[] = {v("sensor_type", kD), v("To", kD), v("Fo", kD),
                                            v("rtd_cal_result_db", kDR), run("RTD_Calibration")};
constexpr auto kControlParameters =
    vars(join(names({"coeff_ratio", "slope", "power_predictor"}), kRun<"fact_param_", 1, 5>), kD);
constexpr MenuItemRow kModuleParameters[] = {v("htr_calib_result_db", kDR),
                                             run("Heater_Calibration")};
constexpr MenuItemRow kCalA[] = {sub("cal_table_A_menu"),  sub("GasParametersAMenu"),
                                 v("set_point_A", kD),     v("zero_flow_sig_A", kD),
                                 v("low_pv_cutoff_A", kD), v("calareaA", kD)};
constexpr MenuItemRow kCalB[] = {sub("cal_table_B_menu"),  sub("GasParametersBMenu"),
                                 v("set_point_B", kD),     v("zero_flow_sig_B", kD),
                                 v("low_pv_cutoff_B", kD), v("calareaB", kD)};
constexpr MenuItemRow kCalAOffline[] = {v("low_pv_cutoff_A", kD)};
constexpr MenuItemRow kCalBOffline[] = {v("low_pv_cutoff_B", kD)};
constexpr auto kCalTableA =
    vars(join(names({"flow_tbl_A_length"}), kRun<"PowerAPt", 1, 30, 2>, kRun<"FlowAPt", 1, 30, 2>));
constexpr auto kCalTableB =
    vars(join(names({"flow_tbl_B_length"}), kRun<"PowerBPt", 1, 30, 2>, kRun<"FlowBPt", 1, 30, 2>));
static_assert(kCalTableA.size() == 61 && kCalTableB.size() == 61);
constexpr MenuItemRow kGasParametersA[] = {v("tcc_A_A", kD), v("tcc_B_A", kD), v("tcc_C_A", kD),
                                           v("density_A", kD), sub("AirEquivalencyAMenu")};
constexpr MenuItemRow kGasParametersB[] = {v("tcc_A_B", kD), v("tcc_B_B", kD), v("tcc_C_B", kD),
                                           v("density_B", kD), sub("AirEquivalencyBMenu")};
constexpr auto kAirEquivalencyA =
    vars(names({"air_equiv_used_A", "gas_coefficient_A_A", "gas_coefficient_B_A",
                "gas_coefficient_C_A", "gas_coefficient_D_A", "gas_coefficient_E_A"}),
         kD);
constexpr auto kAirEquivalencyB =
    vars(names({"air_equiv_used_B", "gas_coefficient_A_B", "gas_coefficient_B_B",
                "gas_coefficient_C_B", "gas_coefficient_D_B", "gas_coefficient_E_B"}),
         kD);

// ---- diagnostics and process values ---------------------------------------------------------

constexpr MenuItemRow kDiagnostics[] = {sub("present_status_menu"), sub("history_table_menu"),
                                        sub("extended_diagnostics_menu")};
constexpr MenuItemRow kPresentStatus[] = {
    v("device_status", kDR), run("reset_config_changed"), v("xmtr_specific_status_0", kDR),
    v("xmtr_specific_status_1", kDR), v("diag_info_bits", kDR)};
constexpr MenuItemRow kExtendedDiagnostics[] = {
    sub("SignalPVMenu"),       v("delta_T", kDR),          v("heater_setting", kDR),
    sub("ProcessTempMenu"),    sub("ElecTempMenu"),        run("Zero_Power_Test"),
    run("Low_Cal_Validation"), run("High_Cal_Validation"), run("loop_test"),
    run("loop2_test"),         run("PulseOutTest")};
constexpr MenuItemRow kSignalPv[] = {
    elementMember<"transmitter_variables", 0, "DIGITAL_VALUE", 9513, 62, "primary_variable_code">(
        kDR),
    member("signal_menu_params", "SIGNAL_VALUE", kDR), run("exit_fixed_htr"),
    v("signal_setting", kD)};
constexpr MenuItemRow kProcessTemp[] = {member("current_gas_temp_collection", "A", kDR),
                                        v("max_process_temp", kDR), run("ProcessTempReset_method")};
constexpr MenuItemRow kElecTemp[] = {v("electronics_temp", kDR), v("max_elec_temp", kDR),
                                     v("min_elec_temp", kDR), run("TempReset_method")};
constexpr MenuItemRow kProcessVariables[] = {reading<1, 10217>(),        reading<0, 10218>(),
                                             reading<2, 10219>(),        reading<3, 10220>(),
                                             v("totalizerR_time", kDR),  reading<4, 10222>(),
                                             v("totalizerNR_time", kDR), reading<5, 10224>()};
constexpr auto kHistoryTable =
    join(rows({run("__VXR__CRV_History_Read_Method"), v("Status_event0")}),
         perRow(kRun<"Status_event", 1, 10>),
         rows({run("__VXR__CRV_History_Clear_Method"), v("RunTime")}),
         perRow(kRun<"Time_Occurred", 1, 10>),
         rows({v("EventsFound"), v("CRV_History_Status_viewer")}), perRow(kRun<"Duration", 1, 10>));
static_assert(kHistoryTable.size() == 36);

// ---- standard, connection and test menus ----------------------------------------------------

constexpr auto kDynamicParameters =
    rows({v("flow1_value"), v("mass1_value"), v("temperature_value"), v("current", kReadOnly),
          v("percent_range")});
constexpr auto kDynamicParametersTrend =
    rows({v("flow1_value_TREND"), v("temperature_value_TREND"), v("signal"),
          v("mass1_value_TREND", 0, kPvMass), v("percent_range"), v("current", kReadOnly)});
constexpr MenuItemRow kDiagnosis[] = {run("__VXR__ResetCCFMethod"), v("device_status"),
                                      sub("menu_diagnosis_vars")};
constexpr auto kDiagnosisVars =
    vars(names({"xmtr_specific_status_0", "xmtr_specific_status_1", "diag_info_bits"}));
constexpr MenuItemRow kOfflinePrint[] = {sub("__VXR__connection_menu"), sub("root_menu_offline")};
constexpr MenuItemRow kConnection[] = {member("DTMData", "TAG"), member("DTMData", "ADDRESSNr"),
                                       v("__VXR__DynAvailTime"), v("__VXR__StaticAvailTime"),
                                       v("__VXR__RefreshOnConnect")};
constexpr MenuItemRow kLocalDeviceType[] = {v("local_DeviceType")};
constexpr auto kMethodVarLabel = vars(
    join(names({"entered_password", "htr_current_reading"}), kRun<"lcl_num_test_pulses", 0, 3>));
constexpr auto kTkTest =
    vars(names({"pv_digital_units", "pv_digital_value", "sv_digital_value", "sv_digital_units",
                "temperature_value_Plover_A4", "local_specific_model"}));

// ---- the upload and save-to-file lists ------------------------------------------------------

constexpr MenuItemRow kUpload[] = {v("entered_password", kReadOnly),
                                   v("low_pv_cutoff_units", kReadOnly),
                                   v("local_specific_model"),
                                   v("specific_model"),
                                   v("primary_variable_code"),
                                   v("secondary_variable_code"),
                                   v("tertiary_variable_code"),
                                   v("fourth_variable_code"),
                                   v("flow_units"),
                                   v("mass_units"),
                                   v("temperature_units"),
                                   v("density_units"),
                                   v("totalizer_units"),
                                   v("diameter_units"),
                                   v("area_units"),
                                   v("area"),
                                   v("low_pv_cutoff_A"),
                                   v("low_pv_cutoff_B"),
                                   v("mass1_set4mA", 0, kPvMass),
                                   v("mass1_set20mA", 0, kPvMass),
                                   v("flow1_set4mA", 0, kPvFlow),
                                   v("flow1_set20mA", 0, kPvFlow),
                                   {{"mass2_set4mA"}, kPloverA4, 0, {}, nullptr, kSvMass},
                                   {{"mass2_set20mA"}, kPloverA4, 0, {}, nullptr, kSvMass},
                                   {{"flow2_set4mA"}, kPloverA4, 0, {}, nullptr, kSvFlow},
                                   {{"flow2_set20mA"}, kPloverA4, 0, {}, nullptr, kSvFlow},
                                   {{"temp_set4mA"}, kPloverA4, 0, {}, nullptr, kSvTemperature},
                                   {{"temp_set20mA"}, kPloverA4, 0, {}, nullptr, kSvTemperature},
                                   v("fault"),
                                   v("totalizerR_mode"),
                                   v("totalizerR_mult"),
                                   v("pulse_mode", 0, kPloverA4),
                                   {{"pulse_units"}, kPloverA4, 0, {}, nullptr, kPulseOutput},
                                   {{"pulse_mult"}, kPloverA4, 0, {}, nullptr, kPulseOutput},
                                   {{"pulse_freq"}, kPloverA4, 0, {}, nullptr, kPulseOutput},
                                   {{"alarm_setpoint"}, kPloverA4, 0, {}, nullptr, kAlarm},
                                   {{"alarm_mode"}, kPloverA4, 0, {}, nullptr, kAlarm},
                                   v("damping"),
                                   v("install_factor_A"),
                                   v("install_factor_B"),
                                   v("install_factor_C"),
                                   v("cal_table_used"),
                                   v("AutoSwitching"),
                                   v("stp_pressure"),
                                   v("stp_temperature"),
                                   v("custom_unit_text"),
                                   v("custom_unit_mult"),
                                   v("low_pv_cutoff_A"),
                                   v("low_pv_cutoff_B"),
                                   v("local_tag"),
                                   v("descriptor"),
                                   v("tag"),
                                   v("date"),
                                   v("message"),
                                   v("initials")};
static_assert(std::size(kUpload) == 55);

constexpr auto kSaveOnline =
    join(vars(names({"primary_variable_code",
                     "secondary_variable_code",
                     "fourth_variable_code",
                     "tertiary_variable_code",
                     "tag",
                     "descriptor",
                     "date",
                     "fact_param_1",
                     "fact_param_2",
                     "fact_param_3",
                     "fact_param_4",
                     "fact_param_5",
                     "device_id",
                     "device_status",
                     "xmtr_specific_status_0",
                     "xmtr_specific_status_1",
                     "device_type",
                     "percent_range",
                     "request_preambles",
                     "software_revision",
                     "SV_current",
                     "SV_percent_range",
                     "specific_model",
                     "sensor_type",
                     "totalizerNR_mult",
                     "totalizerR_mult",
                     "totalizerNR_value",
                     "totalizerR_value",
                     "pulse_mode",
                     "pulse_units",
                     "pulse_mult",
                     "pulse_freq",
                     "alarm_mode",
                     "alarm_setpoint",
                     "area_units",
                     "area",
                     "calareaA",
                     "calareaB",
                     "cal_table_used",
                     "AutoSwitching",
                     "custom_unit_mult",
                     "custom_unit_text",
                     "fault",
                     "transfer_function"})),
         rows({v("mass_units", 0, kPvMass), v("flow_units", 0, kPvFlow),
               v("mass1_set20mA", 0, kPvMass), v("flow1_set20mA", 0, kPvFlow),
               v("mass1_set4mA", 0, kPvMass), v("flow1_set4mA", 0, kPvFlow)}),
         vars(names({"damping",          "density_units",     "diameter_units",
                     "initials",         "install_factor_A",  "install_factor_B",
                     "install_factor_C", "local_tag",         "low_pv_cutoff_A",
                     "low_pv_cutoff_B",  "flow2_set4mA",      "flow2_set20mA",
                     "mass2_set4mA",     "mass2_set20mA",     "temp_set4mA",
                     "temp_set20mA",     "message",           "stp_pressure",
                     "stp_temperature",  "temperature_units", "temperature_value",
                     "totalizer_units",  "custom_unit_value", "mass2_value",
                     "flow2_value",      "totalizerR_mode",   "electronics_temp",
                     "max_elec_temp",    "min_elec_temp",     "air_equiv_used_A",
                     "air_equiv_used_B", "max_process_temp",  "coeff_ratio",
                     "delta_T",          "density_A",         "density_B",
                     "diag_info_bits",   "diameter",          "final_assembly_number",
                     "firmware_version", "flow_tbl_A_length", "flow_tbl_B_length"})),
         vars(interleave(kRun<"PowerAPt", 1, 30, 2>, kRun<"FlowAPt", 1, 30, 2>)),
         vars(interleave(kRun<"PowerBPt", 1, 30, 2>, kRun<"FlowBPt", 1, 30, 2>)),
         vars(names({"To",
                     "Fo",
                     "gas_coefficient_A_A",
                     "gas_coefficient_A_B",
                     "gas_coefficient_B_A",
                     "gas_coefficient_B_B",
                     "gas_coefficient_C_A",
                     "gas_coefficient_C_B",
                     "gas_coefficient_D_A",
                     "gas_coefficient_D_B",
                     "gas_coefficient_E_A",
                     "gas_coefficient_E_B",
                     "heater_setting",
                     "htr_calib_result_db",
                     "CorvaneSN",
                     "manufacturer_id",
                     "NSPValue",
                     "power_predictor",
                     "rtd_cal_result_db",
                     "set_point_A",
                     "set_point_B",
                     "signal"})),
         rows({v("mass1_value", 0, kPvMass), v("flow1_value", 0, kPvFlow)}),
         vars(names({"slope", "tcc_A_A", "tcc_B_A", "tcc_C_A", "tcc_A_B", "tcc_B_B", "tcc_C_B",
                     "totalizerNR_time", "totalizerR_time", "trim4mA_AO1", "trim20mA_AO1",
                     "trim4mA_AO2", "trim20mA_AO2", "zero_flow_sig_A", "zero_flow_sig_B",
                     "Status_event0", "RunTime", "CRV_History_MaxNumberOfEvents"})),
         vars(interleave(kRun<"Marker", 1, 10>, kRun<"Status_event", 1, 10>,
                         kRun<"Time_Occurred", 1, 10>, kRun<"Duration", 1, 10>)));
static_assert(kSaveOnline.size() == 294);

constexpr auto kSaveOffline = join(
    vars(names({"flow_units", "mass_units", "temperature_units", "density_units", "totalizer_units",
                "diameter_units", "area_units", "area", "primary_variable_code",
                "secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"})),
    vars(names({"mass1_set4mA", "mass1_set20mA"}), 0, kPvMass),
    vars(names({"flow1_set4mA", "flow1_set20mA"}), 0, kPvFlow),
    vars(names({"mass2_set4mA", "mass2_set20mA"}), 0, kSvMass),
    vars(names({"flow2_set4mA", "flow2_set20mA"}), 0, kSvFlow),
    vars(names({"temp_set4mA", "temp_set20mA"}), 0, kSvTemperature),
    vars(names({"fault", "totalizerR_mode", "totalizerR_mult", "pulse_mode", "pulse_units",
                "pulse_mult", "pulse_freq", "alarm_setpoint", "alarm_mode", "damping",
                "polling_address"})),
    rows({member("install_factor_collection", "A"), member("install_factor_collection", "B"),
          member("install_factor_collection", "C")}),
    vars(names({"cal_table_used", "AutoSwitching", "stp_pressure", "stp_temperature",
                "custom_unit_text", "custom_unit_mult", "low_pv_cutoff_A", "low_pv_cutoff_B",
                "local_tag", "descriptor", "tag", "date", "message", "initials"})));
static_assert(kSaveOffline.size() == 50);

constexpr auto kSaveValidityControls =
    vars(join(names({"specific_model", "sensor_type", "primary_variable_code",
                     "secondary_variable_code", "flow_units", "totalizerNR_places", "pulse_mode",
                     "CRV_History_MaxNumberOfEvents", "CRV_History_Status_viewer"}),
              kRun<"Duration", 1, 10>, names({"EventsFound"}),
              interleave(kRun<"Occurred_units", 1, 10>, kRun<"Duration_units", 1, 10>)));
static_assert(kSaveValidityControls.size() == 40);

// ---- the records ----------------------------------------------------------------------------

constexpr std::string_view kMainMenu = "Main Menu|ru|Главное меню";
constexpr std::string_view kBasicConfiguration = "Basic Configuration|ru|Основная конфигурация";
constexpr std::string_view kSystemUnitsLabel = "System Units|ru|Единицы измерения";
constexpr std::string_view kFlowAreaLabel = "Flow Area|ru|Площадь сечения потока";
constexpr std::string_view kIoConfiguration = "I/O Configuration|ru|Конфигурация входов/выходов";
constexpr std::string_view kVariableMapping = "Variable Mapping|ru|Назначение переменных";
constexpr std::string_view kTotalizers = "Totalizers|ru|Сумматоры";
constexpr std::string_view kTransistorOutput = "Transistor Output|ru|Транзисторный выход";
constexpr std::string_view kPulseOutputConfig =
    "Pulse Output Config|ru|Настройка импульсного выхода";
constexpr std::string_view kAlarmConfig = "Alarm Config|ru|Настройка сигнализации";
constexpr std::string_view kAdvancedConfiguration =
    "Advanced Configuration|ru|Расширенная конфигурация";
constexpr std::string_view kInstallFactorsLabel = "Install Factors|ru|Монтажные коэффициенты";
constexpr std::string_view kStpConditionsLabel = "STP Conditions|ru|Стандартные условия";
constexpr std::string_view kCustomUnit = "Custom Unit|ru|Пользовательская единица";
constexpr std::string_view kDeviceInformationLabel = "Device Information|ru|Сведения о приборе";
constexpr std::string_view kFactoryConfiguration = "Factory Configuration|ru|Заводская настройка";
constexpr std::string_view kCalParametersA = "Cal Parameters A|ru|Параметры калибровки А";
constexpr std::string_view kCalParametersB = "Cal Parameters B|ru|Параметры калибровки В";
constexpr std::string_view kGasParameters = "Gas Parameters|ru|Параметры газа";
constexpr std::string_view kAirEquivalency = "Air Equivalency|ru|Воздушный эквивалент";
constexpr std::string_view kA01Loop = "A01 Loop Config|ru|Настройка токового выхода A01";
constexpr std::string_view kA02Loop = "A02 Loop Config|ru|Настройка токового выхода A02";
constexpr std::string_view kObserve = "Observe|ru|Наблюдение";

constexpr MenuRecord kConnectionMenu{kConnection, "Communication|ru|Связь"};
constexpr MenuRecord kRootMenu{kRoot, kMainMenu};
constexpr MenuRecord kDeviceSetupMenu{kDeviceSetup, "Device Setup|ru|Настройка прибора"};
constexpr MenuRecord kBasicConfigMenu{kBasicConfig, kBasicConfiguration};
constexpr MenuRecord kSystemUnitsMenu{kSystemUnits, kSystemUnitsLabel};
constexpr MenuRecord kFlowAreaMenu{kFlowArea, kFlowAreaLabel};
constexpr MenuRecord kIoConfigMenu{kIoConfig, kIoConfiguration};
constexpr MenuRecord kPvLoopMenu{kPvLoop, kA01Loop};
constexpr MenuRecord kSvLoopMenu{kSvLoop, kA02Loop};
constexpr MenuRecord kTwoVarSelectionMenu{kTwoVarSelection, kVariableMapping};
constexpr MenuRecord kThreeVarSelectionMenu{kThreeVarSelection, kVariableMapping};
constexpr MenuRecord kTotalizerMenu{kTotalizer, kTotalizers};
constexpr MenuRecord kTransOutMenu{kTransOut, kTransistorOutput};
constexpr MenuRecord kPulseOutMenu{kPulseOut, kPulseOutputConfig};
constexpr MenuRecord kAlarmOutMenu{kAlarmOut, kAlarmConfig};
constexpr MenuRecord kAdvancedConfigMenu{kAdvancedConfig, kAdvancedConfiguration};
constexpr MenuRecord kInstallFactorsMenu{kInstallFactors, kInstallFactorsLabel};
constexpr MenuRecord kStpConditionsMenu{kStpConditions, kStpConditionsLabel};
constexpr MenuRecord kCustomMenu{kCustom, kCustomUnit};
constexpr MenuRecord kDiagnosticsMenu{kDiagnostics, "Diagnostics|ru|Диагностика"};
constexpr MenuRecord kHistoryTableMenu{kHistoryTable, "History|ru|История"};
constexpr MenuRecord kPresentStatusMenu{kPresentStatus, "Present Status|ru|Текущее состояние"};
constexpr MenuRecord kExtendedDiagnosticsMenu{kExtendedDiagnostics,
                                              "Extended Diagnostics|ru|Расширенная диагностика"};
constexpr MenuRecord kSignalPvMenu{kSignalPv, "Signal/PV|ru|Сигнал/ПП"};
constexpr MenuRecord kProcessTempMenu{kProcessTemp, "Process Temperature|ru|Температура процесса"};
constexpr MenuRecord kElecTempMenu{kElecTemp, "Elec Temperature|ru|Температура электроники"};
constexpr MenuRecord kFactConfigMenu{kFactConfig, kFactoryConfiguration};
constexpr MenuRecord kProbeParametersMenu{kProbeParameters, "Probe Parameters|ru|Параметры зонда"};
constexpr MenuRecord kCalAMenu{kCalA, kCalParametersA};
constexpr MenuRecord kCalBMenu{kCalB, kCalParametersB};
// The table labels are the maker's own, the second's Russian spelling with them.
constexpr MenuRecord kCalTableAMenu{kCalTableA, "Cal Table A|ru|Калибровочная таблица А"};
constexpr MenuRecord kCalTableBMenu{kCalTableB, "Cal Table B|ru|Калировочная таблица В"};
constexpr MenuRecord kGasParametersAMenu{kGasParametersA, kGasParameters};
constexpr MenuRecord kGasParametersBMenu{kGasParametersB, kGasParameters};
constexpr MenuRecord kAirEquivalencyAMenu{kAirEquivalencyA, kAirEquivalency};
constexpr MenuRecord kAirEquivalencyBMenu{kAirEquivalencyB, kAirEquivalency};
constexpr MenuRecord kControlParametersMenu{kControlParameters,
                                            "Control Parameters|ru|Параметры регулирования"};
constexpr MenuRecord kModuleParametersMenu{kModuleParameters,
                                           "Module Parameters|ru|Параметры модуля"};
constexpr MenuRecord kDeviceInformationMenu{kDeviceInformation, kDeviceInformationLabel};
constexpr MenuRecord kReviewMenu{kReview, "Review|ru|Обзор"};
constexpr MenuRecord kProcessVarMenu{kProcessVariables, "Process Variables|ru|Переменные процесса"};
constexpr MenuRecord kUploadMenu{kUpload, ""};
constexpr MenuRecord kDiagnosisVarsMenu{kDiagnosisVars,
                                        "Transmitter Status|ru|Состояние преобразователя"};
constexpr MenuRecord kDynamicParametersMenu{kDynamicParameters, kObserve};
constexpr MenuRecord kDynamicParametersTrendMenu{kDynamicParametersTrend, kObserve};
constexpr MenuRecord kDiagnosisMenu{kDiagnosis, "Diagnosis|ru|Диагностика"};
constexpr MenuRecord kOfflinePrintMenu{kOfflinePrint, "Offline"};
constexpr MenuRecord kSaveValidityControlsMenu{kSaveValidityControls,
                                               "menu_SaveToFile_validty_controls"};
constexpr MenuRecord kSaveOfflineMenu{kSaveOffline, "menu_SaveToFile_offline"};
constexpr MenuRecord kSaveOnlineMenu{kSaveOnline, "menu_SaveToFile_online"};
constexpr MenuRecord kBasicConfigOfflineMenu{kBasicConfigOffline, kBasicConfiguration};
constexpr MenuRecord kSystemUnitsOfflineMenu{kSystemUnits, kSystemUnitsLabel};
constexpr MenuRecord kFlowAreaOfflineMenu{kFlowAreaOffline, kFlowAreaLabel};
constexpr MenuRecord kVariableSelectionOfflineMenu{kTwoVarSelection, kVariableMapping};
constexpr MenuRecord kTotalizerOfflineMenu{kTotalizerOffline, kTotalizers};
constexpr MenuRecord kTransOutOfflineMenu{kTransOutOffline, kTransistorOutput};
constexpr MenuRecord kPulseOutOfflineMenu{kPulseOut, kPulseOutputConfig};
constexpr MenuRecord kAlarmOutOfflineMenu{kAlarmOut, kAlarmConfig};
constexpr MenuRecord kIoConfigOfflineMenu{kIoConfigOffline, kIoConfiguration};
constexpr MenuRecord kPvLoopOfflineMenu{kPvLoopOffline, kA01Loop};
constexpr MenuRecord kSvLoopOfflineMenu{kSvLoopOffline, kA02Loop};
constexpr MenuRecord kAdvancedConfigOfflineMenu{kAdvancedConfigOffline, kAdvancedConfiguration};
constexpr MenuRecord kStpConditionsOfflineMenu{kStpConditions, kStpConditionsLabel};
constexpr MenuRecord kCustomOfflineMenu{kCustom, kCustomUnit};
constexpr MenuRecord kInstallFactorsOfflineMenu{kInstallFactors, kInstallFactorsLabel};
constexpr MenuRecord kDeviceInformationOfflineMenu{kDeviceInformationOffline,
                                                   kDeviceInformationLabel};
constexpr MenuRecord kFactConfigOfflineMenu{kFactConfigOffline, kFactoryConfiguration};
constexpr MenuRecord kCalAOfflineMenu{kCalAOffline, kCalParametersA};
constexpr MenuRecord kCalBOfflineMenu{kCalBOffline, kCalParametersB};
constexpr MenuRecord kRootOfflineMenu{kRootOffline, kMainMenu};
constexpr MenuRecord kLocalDeviceTypeMenu{kLocalDeviceType, ""};
constexpr MenuRecord kMethodVarLabelMenu{kMethodVarLabel, "TK_METHOD_VAR_LABEL"};
constexpr MenuRecord kTkTestMenu{kTkTest, ""};

constexpr Binding<_CMenu> kOwn[] = {
    menu("__VXR__connection_menu", kConnectionMenu),
    menu("root_menu", kRootMenu),
    menu("DeviceSetupMenu", kDeviceSetupMenu),
    menu("BasicConfigMenu", kBasicConfigMenu),
    menu("SystemUnitsMenu", kSystemUnitsMenu),
    menu("FlowAreaMenu", kFlowAreaMenu),
    menu("IO_config_menu", kIoConfigMenu),
    menu("pv_loop_menu", kPvLoopMenu),
    menu("sv_loop_menu", kSvLoopMenu),
    menu("TwoVarSelectionMenu", kTwoVarSelectionMenu),
    menu("ThreeVarSelectionMenu", kThreeVarSelectionMenu),
    menu("TotalizerMenu", kTotalizerMenu),
    menu("TransOutMenu", kTransOutMenu),
    menu("PulseOutMenu", kPulseOutMenu),
    menu("AlarmOutMenu", kAlarmOutMenu),
    menu("AdvancedConfigMenu", kAdvancedConfigMenu),
    menu("InstallFactorsMenu", kInstallFactorsMenu),
    menu("STPConditionsMenu", kStpConditionsMenu),
    menu("CustomMenu", kCustomMenu),
    menu("DiagnosticsMenu", kDiagnosticsMenu),
    menu("history_table_menu", kHistoryTableMenu),
    menu("present_status_menu", kPresentStatusMenu),
    menu("extended_diagnostics_menu", kExtendedDiagnosticsMenu),
    menu("SignalPVMenu", kSignalPvMenu),
    menu("ProcessTempMenu", kProcessTempMenu),
    menu("ElecTempMenu", kElecTempMenu),
    menu("FactConfigMenu", kFactConfigMenu),
    menu("ProbeParametersMenu", kProbeParametersMenu),
    menu("cal_A_menu", kCalAMenu),
    menu("cal_B_menu", kCalBMenu),
    menu("cal_table_A_menu", kCalTableAMenu),
    menu("cal_table_B_menu", kCalTableBMenu),
    menu("GasParametersAMenu", kGasParametersAMenu),
    menu("GasParametersBMenu", kGasParametersBMenu),
    menu("AirEquivalencyAMenu", kAirEquivalencyAMenu),
    menu("AirEquivalencyBMenu", kAirEquivalencyBMenu),
    menu("ControlParametersMenu", kControlParametersMenu),
    menu("ModuleParametersMenu", kModuleParametersMenu),
    menu("DeviceInformationMenu", kDeviceInformationMenu),
    menu("ReviewMenu", kReviewMenu),
    menu("process_var_menu", kProcessVarMenu),
    menu("upload_variables", kUploadMenu),
    menu("menu_diagnosis_vars", kDiagnosisVarsMenu),
    menu("DTM_DynamicParameters", kDynamicParametersMenu),
    menu("DTM_DynamicParametersTrend", kDynamicParametersTrendMenu),
    menu("DTM_Diagnosis", kDiagnosisMenu),
    menu("offline_print_menu", kOfflinePrintMenu),
    menu("menu_SaveToFile_validty_controls", kSaveValidityControlsMenu),
    menu("menu_SaveToFile_offline", kSaveOfflineMenu),
    menu("menu_SaveToFile_online", kSaveOnlineMenu),
    menu("BasicConfigMenu_offline", kBasicConfigOfflineMenu),
    menu("SystemUnitsMenu_offline", kSystemUnitsOfflineMenu),
    menu("FlowAreaMenu_offline", kFlowAreaOfflineMenu),
    menu("VariableSelectionMenu_offline", kVariableSelectionOfflineMenu),
    menu("TotalizerMenu_offline", kTotalizerOfflineMenu),
    menu("TransOutMenu_offline", kTransOutOfflineMenu),
    menu("PulseOutMenu_offline", kPulseOutOfflineMenu),
    menu("AlarmOutMenu_offline", kAlarmOutOfflineMenu),
    menu("IO_config_menu_offline", kIoConfigOfflineMenu),
    menu("pv_loop_menu_offline", kPvLoopOfflineMenu),
    menu("sv_loop_menu_offline", kSvLoopOfflineMenu),
    menu("AdvancedConfigMenu_offline", kAdvancedConfigOfflineMenu),
    menu("STPConditionsMenu_offline", kStpConditionsOfflineMenu),
    menu("CustomMenu_offline", kCustomOfflineMenu),
    menu("InstallFactorsMenu_offline", kInstallFactorsOfflineMenu),
    menu("DeviceInformationMenu_offline", kDeviceInformationOfflineMenu),
    menu("FactConfigMenu_offline", kFactConfigOfflineMenu),
    menu("cal_A_menu_offline", kCalAOfflineMenu),
    menu("cal_B_menu_offline", kCalBOfflineMenu),
    menu("root_menu_offline", kRootOfflineMenu),
    menu("menu_local_DeviceType", kLocalDeviceTypeMenu),
    menu("TK_METHOD_VAR_LABEL", kMethodVarLabelMenu),
    menu("tktest", kTkTestMenu),
};
static_assert(std::size(kOwn) == 73);

// The history placeholders and the header lamp menu: no menu of this model's own.
constexpr const auto* kVireo = &SharedContent::kVireo3xR2Menus;
constexpr auto kShared = [] {
  std::array<SharedBinding<_CMenu>, 11> out{};
  std::size_t at = 0;
  for (std::string_view n : kRun<"hist_dummy", 1, 10>) out[at++] = {n, kVireo};
  out[at++] = {"menu_header_LED", kVireo};
  return out;
}();

}  // namespace

const MenuBlock kMenuBlock{kMenuNames, kOwn, kShared};

}  // namespace Plover2xR2
