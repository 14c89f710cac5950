// The 91 DD menus of the model Vireo 3x R2: one toolkit record per menu, in registration order.
// Numbered runs (strapping points, history events, the hist_dummy menus) are rules below; every
// other menu is its item list as the device description gives it. A menu reads no variable
// but those its conditions name, once per compared value.
#include <array>
#include <cstddef>
#include <utility>

#include "drivers/common/shared_bindings.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/names.h"

namespace Vireo3xR2 {

using namespace DriverFramework;
using VXRHartTypes::_CMenu;
using VXRHartTypes::ddoKCollectionDef;
using VXRHartTypes::ddoKMenuDef;
using VXRHartTypes::ddoKMethodDef;

namespace {

// ---- how rows are written -------------------------------------------------------------------

constexpr std::uint8_t kD = kDisplayValue, kR = kReadOnly, kDR = kDisplayValue | kReadOnly;

constexpr MenuItemRow var(std::string_view name, std::uint8_t q = 0, Condition c = nullptr) {
  return {{name}, c, q};
}
constexpr MenuItemRow sub(std::string_view name, std::uint8_t q = 0, Condition c = nullptr) {
  return {{name, ddoKMenuDef}, c, q};
}
constexpr MenuItemRow act(std::string_view name) { return {{name, ddoKMethodDef}}; }

constexpr std::size_t kEvents = 19, kStrapPoints = 20;
constexpr auto kLvlPt = kRun<"LvlPt", 1, 20, 2>;
constexpr auto kVolPt = kRun<"VolPt", 1, 20, 2>;
constexpr auto kMarker = kRun<"Marker", 1, 19>;
constexpr auto kStatusEvent = kRun<"Status_event", 1, 19>;

constexpr auto kTimeOccurred = kRun<"Time_Occurred", 1, 19>;

constexpr auto kDuration = kRun<"Duration", 1, 19>;
constexpr auto kHistDummy = kRun<"hist_dummy", 1, 19>;
static_assert(kLvlPt[0] == "LvlPt01" && kVolPt[19] == "VolPt20");
static_assert(kMarker[6] == "Marker7" && kDuration[18] == "Duration19");
static_assert(kHistDummy[9] == "hist_dummy10");

// ---- conditions -----------------------------------------------------------------------------

bool volumeMeasured(const Context& c) { return readEquals(c, "MeasType", {1, 3}); }
bool interfaceMeasured(const Context& c) { return readEquals(c, "MeasType", {2, 3}); }
bool steamProbe(const Context& c) { return readEquals(c, "ProbeModel", {13}); }
bool pvIsVolume(const Context& c) { return readEquals(c, "primary_variable_code", {1, 3}); }

// Event n (from 0) holds a read event.
template <std::size_t N>
bool eventRead(const Context& c) {
  return readAbove(c, kMarker[N], 0);
}
constexpr auto kEventRead = []<std::size_t... N>(std::index_sequence<N...>) {
  return std::array<Condition, kEvents>{&eventRead<N>...};
}
(std::make_index_sequence<kEvents>{});

// ---- numbered runs --------------------------------------------------------------------------

// The strapping table point by point: LvlPt01, VolPt01, ..., LvlPt20, VolPt20.
constexpr std::array<MenuItemRow, 2 * kStrapPoints> strapPoints(std::uint8_t q,
                                                                Condition c = nullptr) {
  std::array<MenuItemRow, 2 * kStrapPoints> rows{};
  for (std::size_t p = 0; p < kStrapPoints; ++p) {
    rows[2 * p] = var(kLvlPt[p], q, c);
    rows[2 * p + 1] = var(kVolPt[p], q, c);
  }
  return rows;
}
// One variable per event, shown while its event holds a read event.
constexpr std::array<MenuItemRow, kEvents> eventRun(
    const std::array<std::string_view, kEvents>& names, bool whileRead = false) {
  std::array<MenuItemRow, kEvents> rows{};
  for (std::size_t n = 0; n < kEvents; ++n)
    rows[n] = var(names[n], 0, whileRead ? kEventRead[n] : nullptr);
  return rows;
}

// ---- the menus ------------------------------------------------------------------------------

constexpr auto kEchoCurveMenuItems = std::to_array<MenuItemRow>(
    {act("Refresh_Echo_Curve"), var("DielRange", kD), var("Sensitivity", kD), var("Threshold", kD),
     var("FidTicks", kDR), var("EnteredPassword", kD), var("BlockingDist", kD),
     var("NegThreshAmpl", kD), var("PosThreshAmpl", kD)});
constexpr auto kTrendChartMenuItems = std::to_array<MenuItemRow>(
    {var("level_value", kDR), var("ifclvl_value", kDR), var("volume_value", kDR),
     var("ifcvol_value", kDR), var("pv_analog_value", kDR), var("pv_percent_range", kDR),
     var("Signal", kDR)});
constexpr auto kTrendChartMenuAMSItems = std::to_array<MenuItemRow>(
    {var("level_value", kDR), var("ifclvl_value", kDR), var("volume_value", kDR),
     var("ifcvol_value", kDR), var("Signal", kDR)});
constexpr auto kRootMenuItems = std::to_array<MenuItemRow>(
    {var("pv_digital_value", kDR), var("pv_analog_value", kDR), var("pv_percent_range", kDR),
     sub("device_setup_menu"), sub("diagnostics_menu"), sub("device_var_menu")});
constexpr auto kDeviceVarMenuItems =
    std::to_array<MenuItemRow>({var("level_value", kR), var("volume_value", kR, pvIsVolume),
                                var("ifcvol_value", kR, pvIsVolume), var("ifclvl_value", kR)});
constexpr auto kDeviceSetupMenuItems = std::to_array<MenuItemRow>(
    {sub("calibration_menu"), sub("basic_setup_menu"), sub("advanced_setup_menu"),
     sub("factory_menu"), sub("review_menu", kR)});
constexpr auto kCalibrationMenuItems =
    std::to_array<MenuItemRow>({var("ProbeModel", kD),
                                var("ProbeMount", kD),
                                var("MeasType", kD),
                                var("level_units", kD),
                                var("ProbeLength", kD),
                                var("LevelOffset", kD),
                                sub("volume_param_menu", 0, volumeMeasured),
                                var("DielRange", kD),
                                var("Sensitivity", kD),
                                var("primary_variable_code", kD),
                                sub("var_select_menu"),
                                var("lowerRange_value", kD),
                                var("upperRange_value", kD),
                                var("damping", kD),
                                var("loop_alarm_code", kD),
                                var("BlockingDist", kD),
                                var("SZFault", kD),
                                var("SZHeight", kD),
                                act("SZAlarmReset_method"),
                                var("Threshold", kD),
                                sub("ifc_param_menu", 0, interfaceMeasured),
                                var("TrimLevel", kD),
                                var("Initials", kD)});
constexpr auto kVolumeParamMenuItems = std::to_array<MenuItemRow>(
    {var("volume_units", kD), sub("strap_table_menu"), var("StrapTblLength", kD)});
constexpr auto kStrapTableMenuItems = strapPoints(kD);
constexpr auto kVarSelectMenuItems = std::to_array<MenuItemRow>(
    {var("secondary_variable_code", kD), var("tertiary_variable_code", kD),
     var("quaternary_variable_code", kD)});
constexpr auto kIfcParamMenuItems = std::to_array<MenuItemRow>(
    {var("UprDielectric", kD), var("IfcThreshold", kD), var("IfcThreshAmpl", kD)});
constexpr auto kBasicSetupMenuItems = std::to_array<MenuItemRow>(
    {var("tag", kD), var("longTag", kD), var("descriptor", kD), var("date", kD), var("message", kD),
     var("polling_address", kD), var("loop_current_mode", kD), var("final_assembly_number", kD),
     var("config_change_counter", kDR)});
constexpr auto kAdvancedSetupMenuItems = std::to_array<MenuItemRow>(
    {act("transmitter_dac_trim"), var("local_EnteredPassword", kD), var("FiducialType", kD),
     var("Fid_Gain", kD), var("NegThreshAmpl", kD), var("PosThreshAmpl", kD),
     sub("compensation_menu"), var("SZHysteresis", kD), sub("temperatures_menu"),
     var("UserPassword", kD)});
constexpr auto kCompensationMenuItems = std::to_array<MenuItemRow>(
    {var("CompMode", kD), var("UprDielectric", kD), sub("targ_calib_menu"), var("MZq3_Corr", kD)});
constexpr auto kTargCalibMenuItems = std::to_array<MenuItemRow>(
    {var("TargOperMode", kD), var("TargetCalValue", kD), act("AutoTargCalib_method")});
constexpr auto kTemperaturesMenuItems =
    std::to_array<MenuItemRow>({var("MaxTemp", kD), var("MinTemp", kD), act("TempReset_method")});
constexpr auto kFactoryMenuItems = std::to_array<MenuItemRow>(
    {var("CorvaneSSN"), var("device_id_lcl"), var("Window"), var("ConversionFactor"),
     var("ScaleOffset"), var("WaveformSelect"), var("Factory_Param1"), var("Factory_Param2")});
constexpr auto kDiagnosticsMenuItems = std::to_array<MenuItemRow>(
    {sub("present_status_menu"), sub("history_table_menu"), sub("extended_diagnostics_menu")});
constexpr auto kPresentStatusMenuItems = std::to_array<MenuItemRow>(
    {var("device_status", kDR), var("extended_fld_device_status", kDR), act("reset_config_changed"),
     var("device_specific_status_0", kDR), var("device_specific_status_1", kDR)});
constexpr auto kExtendedDiagnosticsMenuItems = std::to_array<MenuItemRow>(
    {var("UprLvlTicks", kDR), var("FidTicks", kDR), var("FidSpread", kDR), var("Signal", kDR),
     var("IfcLvlTicks", kDR), var("IfcMedium", kDR), sub("steam_probe_menu", 0, steamProbe),
     var("ElecTemp", kD), act("transmitter_loop_test"), sub("trim_menu")});
constexpr auto kSteamProbeMenuItems = std::to_array<MenuItemRow>(
    {var("SteamFactor", kDR), var("TargetAmpl", kDR), var("TargetTicks", kDR)});
constexpr auto kTrimMenuItems =
    std::to_array<MenuItemRow>({var("Trim20mA", kDR), var("Trim4mA", kDR)});
constexpr auto kReviewMenuItems = std::to_array<MenuItemRow>({var("device_type", kDR),
                                                              var("manufacturer_id", kDR),
                                                              var("CorvaneSSN", kDR),
                                                              var("FirmwareVersion", kDR),
                                                              var("tag", kDR),
                                                              var("descriptor", kDR),
                                                              var("date", kDR),
                                                              var("message", kDR),
                                                              var("polling_address", kDR),
                                                              var("final_assembly_number", kDR),
                                                              var("device_id", kDR),
                                                              var("config_change_counter", kDR),
                                                              var("ProbeModel", kDR),
                                                              var("ProbeMount", kDR),
                                                              var("MeasType", kDR),
                                                              var("level_units", kDR),
                                                              var("ProbeLength", kDR),
                                                              var("LevelOffset", kDR),
                                                              var("volume_units", kDR),
                                                              var("DielRange", kDR),
                                                              var("Sensitivity", kDR),
                                                              var("primary_variable_code", kDR),
                                                              var("secondary_variable_code", kDR),
                                                              var("tertiary_variable_code", kDR),
                                                              var("quaternary_variable_code", kDR),
                                                              var("lowerRange_value", kDR),
                                                              var("upperRange_value", kDR),
                                                              var("damping", kDR),
                                                              var("loop_alarm_code", kDR),
                                                              var("BlockingDist", kDR),
                                                              var("SZFault", kDR),
                                                              var("SZHeight", kDR),
                                                              var("TrimLevel", kDR),
                                                              var("Trim4mA", kDR),
                                                              var("Trim20mA", kDR),
                                                              var("Threshold", kDR),
                                                              var("IfcThreshold", kDR),
                                                              var("FiducialType", kDR),
                                                              var("Fid_Gain", kDR),
                                                              var("NegThreshAmpl", kDR),
                                                              var("PosThreshAmpl", kDR),
                                                              var("IfcThreshAmpl", kDR),
                                                              var("CompMode", kDR),
                                                              var("UprDielectric", kDR),
                                                              var("MZq3_Corr", kDR),
                                                              var("SZHysteresis", kDR),
                                                              var("universal_revision", kDR),
                                                              var("transmitter_revision", kDR),
                                                              var("software_revision", kDR),
                                                              var("request_preambles", kDR)});

constexpr auto kProcessVariablesAmsMenuItems =
    std::to_array<MenuItemRow>({sub("pv_menu"), sub("process_input_menu"),
                                sub("analog_output_menu"), sub("identity_menu"), sub("HART_menu")});
constexpr auto kPvMenuItems =
    std::to_array<MenuItemRow>({var("primary_variable_code", kDR), var("pv_digital_value", kDR)});
constexpr auto kProcessInputMenuItems = std::to_array<MenuItemRow>(
    {var("level_value", kR), var("volume_value", kR, pvIsVolume),
     var("ifcvol_value", kR, pvIsVolume), var("ifclvl_value", kR), var("MeasType", kDR),
     var("DielRange", kDR), var("LevelOffset", kDR)});
constexpr auto kAnalogOutputMenuItems = std::to_array<MenuItemRow>(
    {var("pv_analog_value", kDR), var("pv_percent_range", kDR), var("lowerRange_value", kDR),
     var("upperRange_value", kDR), var("loop_alarm_code", kDR), var("SZFault", kDR),
     var("damping", kDR)});
constexpr auto kSensorMenuItems = std::to_array<MenuItemRow>(
    {var("ProbeModel", kDR), var("ProbeMount", kDR), var("ProbeLength", kDR), var("Threshold", kDR),
     var("Sensitivity", kDR), var("UprLvlTicks", kDR), var("IfcLvlTicks", kDR),
     var("FidTicks", kDR)});
constexpr auto kIdentityMenuItems =
    std::to_array<MenuItemRow>({var("tag", kDR), var("longTag", kDR), var("descriptor", kDR)});

constexpr auto kDiagnosticRootMenuItems = std::to_array<MenuItemRow>(
    {sub("diagnostic_root_menu_menu"), sub("echo_curve_menu_AMS"), sub("trend_chart_menu_AMS")});
constexpr auto kDiagnosticRootMenuMenuItems =
    std::to_array<MenuItemRow>({sub("present_status_menu_AMS"), sub("history_table_menu_AMS"),
                                sub("extended_diagnostics_menu_AMS")});
constexpr auto kDeviceRootMenuItems = std::to_array<MenuItemRow>({sub("device_root_menu_window")});
constexpr auto kDeviceRootMenuWindowItems = std::to_array<MenuItemRow>(
    {sub("ams_basic_setup_menu"), sub("ams_process_input_menu"), sub("ams_strap_table_menu"),
     sub("ams_analog_output_menu"), sub("ams_advanced_setup_menu"), sub("ams_device_menu"),
     sub("ams_hart_menu")});
constexpr auto kAmsBasicSetupMenuItems = std::to_array<MenuItemRow>(
    {sub("basic_hart_tag_menu"), sub("basic_process_input_menu"), sub("basic_probe_menu"),
     sub("basic_analog_output_menu"), var("Initials", kD)});
constexpr auto kBasicHartTagMenuItems =
    std::to_array<MenuItemRow>({var("tag", kD), var("longTag", kD)});
constexpr auto kBasicProcessInputMenuItems = std::to_array<MenuItemRow>(
    {var("MeasType", kD), var("primary_variable_code", kD), var("level_units", kD),
     var("volume_units", kD), var("LevelOffset", kD), var("DielRange", kD), var("damping", kD)});
constexpr auto kBasicProbeMenuItems = std::to_array<MenuItemRow>(
    {var("ProbeModel", kD), var("ProbeMount", kD), var("ProbeLength", kD)});
constexpr auto kBasicAnalogOutputMenuItems = std::to_array<MenuItemRow>(
    {var("upperRange_value", kD), var("lowerRange_value", kD), var("loop_alarm_code", kD)});
constexpr auto kAmsProcessInputMenuItems = std::to_array<MenuItemRow>(
    {var("MeasType", kD), var("level_units", kD), var("LevelOffset", kD), var("DielRange", kD),
     var("Sensitivity", kD), var("damping", kD), var("BlockingDist", kD), var("Threshold", kD),
     var("TrimLevel", kD), sub("variable_selection_menu"), var("volume_units", kD),
     sub("ifc_params_menu")});
constexpr auto kVariableSelectionMenuItems = std::to_array<MenuItemRow>(
    {var("primary_variable_code", kD), var("secondary_variable_code", kD),
     var("tertiary_variable_code", kD), var("quaternary_variable_code", kD)});
constexpr auto kAmsStrapTableMenuItems =
    join(std::to_array<MenuItemRow>({var("volume_units", kD), var("StrapTblLength", kD)}),
         strapPoints(kD));
constexpr auto kAmsAnalogOutputMenuItems = std::to_array<MenuItemRow>(
    {var("loop_current_mode", kD), var("lowerRange_value", kD), var("upperRange_value", kD),
     var("loop_alarm_code", kD), sub("sz_alarm_menu"), act("transmitter_dac_trim")});
constexpr auto kSzAlarmMenuItems = std::to_array<MenuItemRow>(
    {var("SZFault", kD), var("SZHeight", kD), act("SZAlarmReset_method")});
constexpr auto kAmsAdvancedSetupMenuItems = std::to_array<MenuItemRow>(
    {var("EnteredPassword", kD), var("FiducialType", kD), var("Fid_Gain", kD),
     var("NegThreshAmpl", kD), var("PosThreshAmpl", kD), sub("ams_compensation_menu"),
     sub("ams_electronics_temp_menu"), var("SZHysteresis", kD), var("UserPassword", kD),
     sub("ams_factory_menu")});
constexpr auto kAmsCompensationMenuItems = std::to_array<MenuItemRow>(
    {var("CompMode", kD), var("UprDielectric", kD), var("TargOperMode", kDR),
     var("TargetCalValue", kD), act("AutoTargCalib_method"), var("MZq3_Corr", kD)});
constexpr auto kAmsElectronicsTempMenuItems =
    std::to_array<MenuItemRow>({var("MaxTemp", kDR), var("MinTemp", kDR), act("TempReset_method")});
constexpr auto kAmsFactoryMenuItems = std::to_array<MenuItemRow>(
    {var("Window", kD), var("ConversionFactor", kD), var("ScaleOffset", kD),
     var("WaveformSelect", kD), var("Factory_Param1", kD), var("Factory_Param2", kD)});
constexpr auto kAmsDeviceMenuItems = std::to_array<MenuItemRow>(
    {var("device_type", kDR), var("manufacturer_id", kDR), var("FirmwareVersion", kDR),
     var("date", kD), var("descriptor", kD), var("message", kD), var("transmitter_revision", kDR),
     var("software_revision", kDR), var("CorvaneSSN", kDR), var("final_assembly_number", kDR),
     var("config_change_counter", kDR)});
constexpr auto kAmsHartMenuItems =
    std::to_array<MenuItemRow>({sub("ams_identity_menu"), var("universal_revision", kDR),
                                var("transmitter_revision", kDR), var("request_preambles", kDR)});
constexpr auto kAmsIdentityMenuItems =
    std::to_array<MenuItemRow>({var("tag", kD), var("polling_address", kD), var("device_id", kD)});
// The three offline lists share their probe and variable codes and their close: settings,
// identity and the strapping table.
constexpr auto kProbeAndCodes = std::to_array<MenuItemRow>(
    {var("ProbeModel"), var("ProbeMount"), var("MeasType"), var("ProbeLength"), var("LevelOffset"),
     var("DielRange"), var("primary_variable_code"), var("secondary_variable_code"),
     var("tertiary_variable_code"), var("quaternary_variable_code")});
constexpr auto kOfflineListClose =
    join(std::to_array<MenuItemRow>({var("damping"), var("loop_alarm_code"), var("BlockingDist"),
                                     var("SZFault"), var("SZHeight"), var("Threshold"),
                                     var("IfcThreshold"), var("UprDielectric"), var("Initials"),
                                     var("tag"), var("descriptor"), var("date"), var("message")}),
         strapPoints(0));
constexpr auto kRangeVariants =
    std::to_array<MenuItemRow>({var("lowerRange_value_1"), var("upperRange_value_1"),
                                var("lowerRange_value_2"), var("upperRange_value_2")});
// The calibration page's sensitivity and trim level, which the device window shows offline, are
// read with the others so that the offline data set holds the device's values; read only, so a
// download leaves them to the page that writes them online.
constexpr auto kUploadVariablesItems = join(
    std::to_array<MenuItemRow>(
        {var("EnteredPassword", kR), var("primary_variable_code"), var("secondary_variable_code"),
         var("tertiary_variable_code"), var("quaternary_variable_code"), var("level_units"),
         var("volume_units"), var("ProbeModel"), var("ProbeMount"), var("MeasType"),
         var("ProbeLength"), var("LevelOffset"), var("DielRange"), var("lowerRange_value"),
         var("upperRange_value")}),
    kRangeVariants, kOfflineListClose,
    std::to_array<MenuItemRow>({var("Sensitivity", kR), var("TrimLevel", kR)}));
constexpr auto kUploadVariablesShowItems =
    join(std::to_array<MenuItemRow>(
             {var("EnteredPassword"), var("level_units"), var("volume_units", 0, pvIsVolume)}),
         kProbeAndCodes, kRangeVariants, kOfflineListClose);
constexpr auto kMenuSaveToFileOfflineItems = join(
    std::to_array<MenuItemRow>({var("level_units"), var("volume_units", 0, pvIsVolume)}),
    kProbeAndCodes, std::to_array<MenuItemRow>({var("lowerRange_value"), var("upperRange_value")}),
    kOfflineListClose);
static_assert(kUploadVariablesItems.size() == 74 && kUploadVariablesShowItems.size() == 70 &&
              kMenuSaveToFileOfflineItems.size() == 67);
constexpr auto kMenuSaveToFileValidtyControlsItems = join(
    std::to_array<MenuItemRow>({var("level_units"), var("primary_variable_code"), var("ProbeModel"),
                                var("pv_digital_units"), var("CRV_History_MaxNumberOfEvents"),
                                var("CRV_History_Status_viewer")}),
    eventRun(kDuration), std::to_array<MenuItemRow>({var("MeasType")}));

constexpr auto kDTMDynamicParametersTrendItems = std::to_array<MenuItemRow>(
    {var("level_value", kR), var("Signal", kR), var("pv_percent_range", kR),
     var("pv_analog_value", kR), var("volume_value", kR, pvIsVolume), var("ifclvl_value", kR),
     var("ifcvol_value", kR, pvIsVolume)});
constexpr auto kDTMHeaderItems = std::to_array<MenuItemRow>({var("volume_value_header")});
constexpr auto kDTMDynamicParametersTrendCondItems =
    std::to_array<MenuItemRow>({var("vol_set20mA"), var("vol_set4mA")});

constexpr auto kMenuDiagnosisVarsItems =
    std::to_array<MenuItemRow>({var("device_specific_status_0"), var("device_specific_status_1")});
constexpr auto kDTMDynamicParametersItems =
    std::to_array<MenuItemRow>({var("level_value", kR), var("pv_percent_range", kR),
                                var("pv_analog_value", kR), var("volume_value", kR, pvIsVolume),
                                var("ifclvl_value", kR), var("ifcvol_value", kR, pvIsVolume)});
constexpr auto kOfflinePrintMenuItems =
    std::to_array<MenuItemRow>({sub("__VXR__connection_menu"), sub("upload_variables_show")});

// The event history: a status, an occurrence time and a duration per event read.
constexpr auto kHistoryTableItems =
    join(std::to_array<MenuItemRow>(
             {act("__VXR__CRV_History_Read_Method"), var("Status_event_local", kDR)}),
         eventRun(kStatusEvent, true),
         std::to_array<MenuItemRow>({act("__VXR__CRV_History_Clear_Method")}),
         eventRun(kTimeOccurred, true),
         std::to_array<MenuItemRow>(
             {var("RunTime", kDR), var("EventsFound"), var("CRV_History_Status_viewer")}),
         eventRun(kDuration, true));
static_assert(kHistoryTableItems.size() == 63);

// The online report: configuration, identity, status and, per event, marker, status, time and
// duration.
constexpr auto kEventQuads = [] {
  std::array<MenuItemRow, 4 * kEvents> rows{};
  for (std::size_t n = 0; n < kEvents; ++n) {
    rows[4 * n] = var(kMarker[n]);
    rows[4 * n + 1] = var(kStatusEvent[n]);
    rows[4 * n + 2] = var(kTimeOccurred[n]);
    rows[4 * n + 3] = var(kDuration[n]);
  }
  return rows;
}();
constexpr auto kMenuSaveToFileOnlineItems = join(
    std::to_array<MenuItemRow>({var("pv_digital_value"), var("pv_analog_value"),
                                var("pv_percent_range"), var("ProbeModel"), var("ProbeMount"),
                                var("MeasType"), var("level_units"), var("ProbeLength"),
                                var("LevelOffset")}),
    std::to_array<MenuItemRow>({var("volume_units", 0, volumeMeasured)}),
    strapPoints(0, volumeMeasured),
    std::to_array<MenuItemRow>({var("StrapTblLength", 0, volumeMeasured)}),
    std::to_array<MenuItemRow>({var("DielRange"), var("Sensitivity"), var("primary_variable_code"),
                                var("secondary_variable_code"), var("tertiary_variable_code"),
                                var("quaternary_variable_code"), var("lowerRange_value"),
                                var("upperRange_value"), var("damping"), var("loop_alarm_code"),
                                var("BlockingDist"), var("SZFault"), var("SZHeight"),
                                var("Threshold")}),
    std::to_array<MenuItemRow>(
        {var("IfcThreshold", 0, interfaceMeasured), var("IfcThreshAmpl", 0, interfaceMeasured)}),
    std::to_array<MenuItemRow>({var("TrimLevel"),
                                var("Initials"),
                                var("tag"),
                                var("longTag"),
                                var("descriptor"),
                                var("date"),
                                var("message"),
                                var("polling_address"),
                                var("loop_current_mode"),
                                var("final_assembly_number"),
                                var("config_change_counter"),
                                var("FiducialType"),
                                var("Fid_Gain"),
                                var("NegThreshAmpl"),
                                var("PosThreshAmpl"),
                                var("CompMode"),
                                var("UprDielectric"),
                                var("TargOperMode"),
                                var("TargetCalValue"),
                                var("MZq3_Corr"),
                                var("SZHysteresis"),
                                var("MaxTemp"),
                                var("MinTemp"),
                                var("CorvaneSSN"),
                                var("device_id"),
                                var("Factory_Param1"),
                                var("Window"),
                                var("ConversionFactor"),
                                var("ScaleOffset"),
                                var("WaveformSelect"),
                                var("Factory_Param2"),
                                var("universal_revision"),
                                var("transmitter_revision"),
                                var("software_revision"),
                                var("request_preambles"),
                                var("device_status"),
                                var("extended_fld_device_status"),
                                var("device_specific_status_0"),
                                var("device_specific_status_1"),
                                var("UprLvlTicks"),
                                var("FidTicks"),
                                var("FidSpread"),
                                var("Signal")}),
    std::to_array<MenuItemRow>(
        {var("IfcLvlTicks", 0, interfaceMeasured), var("IfcMedium", 0, interfaceMeasured)}),
    std::to_array<MenuItemRow>({var("SteamFactor", 0, steamProbe), var("TargetAmpl", 0, steamProbe),
                                var("TargetTicks", 0, steamProbe)}),
    std::to_array<MenuItemRow>(
        {var("ElecTemp"), var("Trim20mA"), var("Trim4mA"), var("level_value")}),
    std::to_array<MenuItemRow>(
        {var("volume_value", 0, pvIsVolume), var("ifcvol_value", 0, pvIsVolume)}),
    std::to_array<MenuItemRow>({var("ifclvl_value"), var("Status_event"), var("RunTime"),
                                var("CRV_History_MaxNumberOfEvents")}),
    kEventQuads);
static_assert(kMenuSaveToFileOnlineItems.size() == 201);

constexpr MenuRecord kEchoCurveMenu{kEchoCurveMenuItems, "Echo Curve"},
    kTrendChartMenu{kTrendChartMenuItems, "Trend Chart"},
    kTrendChartMenuAMS{kTrendChartMenuAMSItems, "Trend Chart"},
    kRootMenu{kRootMenuItems, "Main Menu"}, kDeviceVarMenu{kDeviceVarMenuItems, "Device Variables"},
    kDeviceSetupMenu{kDeviceSetupMenuItems, "Device Setup"},
    kCalibrationMenu{kCalibrationMenuItems, "Calibration"},
    kVolumeParamMenu{kVolumeParamMenuItems, "Volume Parameters"},
    kStrapTableMenu{kStrapTableMenuItems, "Strapping Table"},
    kVarSelectMenu{kVarSelectMenuItems, "Variable Selection"},
    kIfcParamMenu{kIfcParamMenuItems, "Interface Params"},
    kBasicSetupMenu{kBasicSetupMenuItems, "Basic Setup"},
    kAdvancedSetupMenu{kAdvancedSetupMenuItems, "Advanced Setup"},
    kCompensationMenu{kCompensationMenuItems, "Compensation"},
    kTargCalibMenu{kTargCalibMenuItems, "Target Calibration"},
    kTemperaturesMenu{kTemperaturesMenuItems, "Temperatures"},
    kFactoryMenu{kFactoryMenuItems, "Factory Settings"},
    kDiagnosticsMenu{kDiagnosticsMenuItems, "Diagnostics"},
    kPresentStatusMenu{kPresentStatusMenuItems, "Present Status"},
    kExtendedDiagnosticsMenu{kExtendedDiagnosticsMenuItems, "Extended Diagnostics"},
    kSteamProbeMenu{kSteamProbeMenuItems, "Steam Probe"}, kTrimMenu{kTrimMenuItems, "Trim"},
    kReviewMenu{kReviewMenuItems, "Review"},
    kProcessVariablesAmsMenu{kProcessVariablesAmsMenuItems, "Process Variables"},
    kPvMenu{kPvMenuItems, "PV"}, kProcessInputMenu{kProcessInputMenuItems, "Process Input"},
    kAnalogOutputMenu{kAnalogOutputMenuItems, "Analog Output"},
    kSensorMenu{kSensorMenuItems, "Sensor"}, kIdentityMenu{kIdentityMenuItems, "Device"},
    kDiagnosticRootMenu{kDiagnosticRootMenuItems, "Diagnostics"},
    kDiagnosticRootMenuMenu{kDiagnosticRootMenuMenuItems, "Diagnostics"},
    kDeviceRootMenu{kDeviceRootMenuItems, "Device Setup"},
    kDeviceRootMenuWindow{kDeviceRootMenuWindowItems, "Device Setup"},
    kAmsBasicSetupMenu{kAmsBasicSetupMenuItems, "Basic Setup"},
    kBasicHartTagMenu{kBasicHartTagMenuItems, "HART"},
    kBasicProcessInputMenu{kBasicProcessInputMenuItems, "Process Input"},
    kBasicProbeMenu{kBasicProbeMenuItems, "Probe"},
    kBasicAnalogOutputMenu{kBasicAnalogOutputMenuItems, "Analog Output"},
    kAmsProcessInputMenu{kAmsProcessInputMenuItems, "Process Input"},
    kVariableSelectionMenu{kVariableSelectionMenuItems, "Variable Selection"},
    kIfcParamsMenu{kIfcParamMenuItems, "Interface Parameters"},
    kAmsStrapTableMenu{kAmsStrapTableMenuItems, "Strapping Table"},
    kAmsAnalogOutputMenu{kAmsAnalogOutputMenuItems, "Analog Output"},
    kSzAlarmMenu{kSzAlarmMenuItems, "Safety Zone Alarm"},
    kAmsAdvancedSetupMenu{kAmsAdvancedSetupMenuItems, "Advanced Setup"},
    kAmsCompensationMenu{kAmsCompensationMenuItems, "Compensation"},
    kAmsElectronicsTempMenu{kAmsElectronicsTempMenuItems, "Electronics Temperature"},
    kAmsFactoryMenu{kAmsFactoryMenuItems, "Factory Settings"},
    kAmsDeviceMenu{kAmsDeviceMenuItems, "Device"}, kAmsHartMenu{kAmsHartMenuItems, "HART"},
    kAmsIdentityMenu{kAmsIdentityMenuItems, "ID"},
    kUploadVariables{kUploadVariablesItems, "Offline"},
    kMenuSaveToFileValidtyControls{kMenuSaveToFileValidtyControlsItems},
    kMenuSaveToFileOffline{kMenuSaveToFileOfflineItems},
    kDTMDynamicParametersTrend{kDTMDynamicParametersTrendItems, "Observe|de|Beobachten"},
    kDTMHeader{kDTMHeaderItems, ""},
    kDTMDynamicParametersTrendCond{kDTMDynamicParametersTrendCondItems, "Observe|de|Beobachten"},
    kMenuDiagnosisVars{kMenuDiagnosisVarsItems, "Transmitter Status"},
    kDTMDynamicParameters{kDTMDynamicParametersItems, "Observe|de|Beobachten"},
    kOfflinePrintMenu{kOfflinePrintMenuItems, "Offline"},
    kUploadVariablesShow{kUploadVariablesShowItems, "Offline"},
    kHistoryTableMenu{kHistoryTableItems, "History"},
    kMenuSaveToFileOnline{kMenuSaveToFileOnlineItems};

constexpr auto kBindings = join(
    std::to_array<Binding<_CMenu>>({menu("echo_curve_menu", kEchoCurveMenu),
                                    menu("echo_curve_menu_AMS", kEchoCurveMenu),
                                    menu("trend_chart_menu", kTrendChartMenu),
                                    menu("trend_chart_menu_AMS", kTrendChartMenuAMS),
                                    menu("history_table_menu", kHistoryTableMenu),
                                    menu("history_table_menu_AMS", kHistoryTableMenu),
                                    menu("root_menu", kRootMenu),
                                    menu("device_var_menu", kDeviceVarMenu),
                                    menu("device_setup_menu", kDeviceSetupMenu),
                                    menu("calibration_menu", kCalibrationMenu),
                                    menu("volume_param_menu", kVolumeParamMenu),
                                    menu("strap_table_menu", kStrapTableMenu),
                                    menu("var_select_menu", kVarSelectMenu),
                                    menu("ifc_param_menu", kIfcParamMenu),
                                    menu("basic_setup_menu", kBasicSetupMenu),
                                    menu("advanced_setup_menu", kAdvancedSetupMenu),
                                    menu("compensation_menu", kCompensationMenu),
                                    menu("targ_calib_menu", kTargCalibMenu),
                                    menu("temperatures_menu", kTemperaturesMenu),
                                    menu("factory_menu", kFactoryMenu),
                                    menu("diagnostics_menu", kDiagnosticsMenu),
                                    menu("present_status_menu", kPresentStatusMenu),
                                    menu("extended_diagnostics_menu", kExtendedDiagnosticsMenu),
                                    menu("steam_probe_menu", kSteamProbeMenu),
                                    menu("trim_menu", kTrimMenu),
                                    menu("review_menu", kReviewMenu),

                                    menu("process_variables_ams_menu", kProcessVariablesAmsMenu),
                                    menu("pv_menu", kPvMenu),
                                    menu("process_input_menu", kProcessInputMenu),
                                    menu("analog_output_menu", kAnalogOutputMenu),
                                    menu("sensor_menu", kSensorMenu),
                                    menu("identity_menu", kIdentityMenu),

                                    menu("diagnostic_root_menu", kDiagnosticRootMenu),
                                    menu("diagnostic_root_menu_menu", kDiagnosticRootMenuMenu),
                                    menu("present_status_menu_AMS", kPresentStatusMenu),
                                    menu("extended_diagnostics_menu_AMS", kExtendedDiagnosticsMenu),
                                    menu("device_root_menu", kDeviceRootMenu),
                                    menu("device_root_menu_window", kDeviceRootMenuWindow),
                                    menu("ams_basic_setup_menu", kAmsBasicSetupMenu),
                                    menu("basic_hart_tag_menu", kBasicHartTagMenu),
                                    menu("basic_process_input_menu", kBasicProcessInputMenu),
                                    menu("basic_probe_menu", kBasicProbeMenu),
                                    menu("basic_analog_output_menu", kBasicAnalogOutputMenu),
                                    menu("ams_process_input_menu", kAmsProcessInputMenu),
                                    menu("variable_selection_menu", kVariableSelectionMenu),
                                    menu("ifc_params_menu", kIfcParamsMenu),
                                    menu("ams_strap_table_menu", kAmsStrapTableMenu),
                                    menu("ams_analog_output_menu", kAmsAnalogOutputMenu),
                                    menu("sz_alarm_menu", kSzAlarmMenu),
                                    menu("ams_advanced_setup_menu", kAmsAdvancedSetupMenu),
                                    menu("ams_compensation_menu", kAmsCompensationMenu),
                                    menu("ams_electronics_temp_menu", kAmsElectronicsTempMenu),
                                    menu("ams_factory_menu", kAmsFactoryMenu),
                                    menu("ams_device_menu", kAmsDeviceMenu),
                                    menu("ams_hart_menu", kAmsHartMenu),
                                    menu("ams_identity_menu", kAmsIdentityMenu),
                                    menu("upload_variables", kUploadVariables)}),
    std::to_array<Binding<_CMenu>>(
        {menu("menu_SaveToFile_validty_controls", kMenuSaveToFileValidtyControls),
         menu("menu_SaveToFile_offline", kMenuSaveToFileOffline),
         menu("menu_SaveToFile_online", kMenuSaveToFileOnline),

         menu("DTM_DynamicParametersTrend", kDTMDynamicParametersTrend),
         menu("DTM_Header", kDTMHeader),
         menu("DTM_DynamicParametersTrend_cond", kDTMDynamicParametersTrendCond),
         menu("menu_diagnosis_vars", kMenuDiagnosisVars),
         menu("DTM_DynamicParameters", kDTMDynamicParameters),
         menu("offline_print_menu", kOfflinePrintMenu),
         menu("upload_variables_show", kUploadVariablesShow)}));

// Registration order.
constexpr auto kNames = join(
    std::to_array<std::string_view>({"__VXR__connection_menu",
                                     "echo_curve_menu",
                                     "echo_curve_menu_AMS",
                                     "trend_chart_menu",
                                     "trend_chart_menu_AMS",
                                     "history_table_menu",
                                     "history_table_menu_AMS",
                                     "root_menu",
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
                                     "temperatures_menu",
                                     "factory_menu",
                                     "diagnostics_menu",
                                     "present_status_menu",
                                     "extended_diagnostics_menu",
                                     "steam_probe_menu",
                                     "trim_menu",
                                     "review_menu",
                                     "process_variables_root_menu",
                                     "process_variables_ams_menu",
                                     "pv_menu",
                                     "process_input_menu",
                                     "analog_output_menu",
                                     "sensor_menu",
                                     "identity_menu",
                                     "HART_menu",
                                     "diagnostic_root_menu",
                                     "diagnostic_root_menu_menu",
                                     "present_status_menu_AMS",
                                     "extended_diagnostics_menu_AMS",
                                     "device_root_menu",
                                     "device_root_menu_window",
                                     "ams_basic_setup_menu",
                                     "basic_hart_tag_menu",
                                     "basic_process_input_menu",
                                     "basic_probe_menu",
                                     "basic_analog_output_menu",
                                     "ams_process_input_menu",
                                     "variable_selection_menu",
                                     "ifc_params_menu",
                                     "ams_strap_table_menu",
                                     "ams_analog_output_menu",
                                     "sz_alarm_menu",
                                     "ams_advanced_setup_menu",
                                     "ams_compensation_menu",
                                     "ams_electronics_temp_menu",
                                     "ams_factory_menu",
                                     "ams_device_menu",
                                     "ams_hart_menu",
                                     "ams_identity_menu",
                                     "upload_variables"}),
    kHistDummy,
    std::to_array<std::string_view>(
        {"menu_SaveToFile_validty_controls", "menu_SaveToFile_offline", "menu_SaveToFile_online",
         "menu_header_LED", "DTM_DynamicParametersTrend", "DTM_Header",
         "DTM_DynamicParametersTrend_cond", "DTM_Diagnosis", "menu_diagnosis_vars",
         "DTM_DynamicParameters", "offline_print_menu", "upload_variables_show"}));
static_assert(kNames.size() == 91);

// Its own that other models bind, kept in the shared content.
constexpr auto kShared =
    shareEach(&SharedContent::kVireo3xR2Menus, SharedContent::kVireo3xR2MenuNames);
static_assert(kBindings.size() + kShared.size() == kNames.size());

}  // namespace

constinit const MenuBlock kMenuBlock{kNames, kBindings, kShared};

}  // namespace Vireo3xR2
