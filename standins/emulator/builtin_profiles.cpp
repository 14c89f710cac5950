#include "standins/emulator/builtin_profiles.h"

#include <string>
#include <utility>

#include "platform/base/ascii.h"

namespace HartEmulator {

namespace {

// Model Vireo 3x R2: guided-wave radar level transmitter, universal revision 6. The level of
// a 6.1 m probe at 2.437 m (40 % of the range), its volume in litres (the device offers
// gallons and litres only) from a strapping table of four points (about 7640 l a metre), no
// interface; no alarms; 1688.25 hours in operation (counted in seconds), its three earlier
// events within them. The device variables are not classified (0), a value their driver's
// enumerations do not list.
constexpr std::string_view kVireo3xR2Profile = R"(# Model Vireo 3x R2
universal 6
manufacturer 0x56
device_type 0x56E5
device_id 0x0A3C51
device_revision 2
software_revision 3
hardware_revision 5
signalling 1
preambles 5
response_preambles 5
device_variables 4
config_counter 12
distributor 0x56
final_assembly 104233
polling_address 0
loop_current_mode 1
tag "LT-101"
descriptor "TANK 4 LEVEL"
message "GUIDED WAVE RADAR ON TANK 4"
long_tag "Tank 4 level transmitter"
date 14 3 2024
driver VXRHCRV56E50202.DDDataModel
value primary_variable_code 0
value secondary_variable_code 1
value tertiary_variable_code 2
value quaternary_variable_code 3
value level_value 2.437
value level_units 45
value level_Classification 0 unlisted
value level_PDQ 3
value level_LS 0
value level_Status 0
value level_USL 6.1
value level_LSL 0
value level_MinimumSpan 0.15
value volume_value 18620
value volume_units 41
value volume_Classification 0 unlisted
value volume_PDQ 3
value volume_LS 0
value volume_Status 0
value volume_USL 60000
value volume_LSL 0
value volume_MinimumSpan 1000
value ifclvl_value 0
value ifclvl_PDQ 3
value ifclvl_LS 0
value ifclvl_Status 0
value ifcvol_value 0
value ifcvol_PDQ 3
value ifcvol_LS 0
value loopCurrent 10.39
value percentRange 39.95
value upperRange_value 6.1
value lowerRange_value 0
value damping 1
value transfer_function 0
value loop_alarm_code 0
value write_protect 0
value private_label_distributor 86
value loop_flags 0
value sensor_serial_number 583920
value device_specific_status_0 0
value device_specific_status_1 0
value ProbeModel 4
value ProbeLength 6.1
value MeasType 1
value Sensitivity 50
value BlockingDist 0.3
value ElecTemp 31
value MaxTemp 58
value MinTemp -12
value StrapTblLength 4
value LvlPt01 0
value VolPt01 0
value LvlPt02 2
value VolPt02 15280
value LvlPt03 4
value VolPt03 30560
value LvlPt04 6.1
value VolPt04 46600
value CorvaneSSN "V3-00583920"
value FirmwareVersion "V3R2 4.11"
value RunTime 6077700
value Runtime_units 51
)";

// Model Kestrel R2: pulsed radar level transmitter, universal revision 5. A 6 m vertical tank
// with flat ends and a radius of 1.2 m (about 4520 l a metre), the antenna 0.25 m above its top;
// the level of 3.182 m (53 % of the range) and its volume from a strapping table of five
// points; three echoes in the echo list (the surface, a weld seam, the tank top: the echo curve's,
// listed as levels while echo_list_mode is 0, as distances while it is 1); a flow table of
// six points that no measurement uses (the measure type is volume and level); three earlier
// events in the history; no alarms.
constexpr std::string_view kKestrelR2Profile = R"(# Model Kestrel R2
universal 5
manufacturer 0x56
device_type 0x56E2
device_id 0x1B07E4
device_revision 3
software_revision 2
hardware_revision 5
signalling 1
preambles 5
response_preambles 5
device_variables 8
distributor 0x56
final_assembly 207318
polling_address 0
loop_current_mode 1
tag "LT-204"
descriptor "SUMP 2 LEVEL"
message "PULSED RADAR ON WET WELL SUMP 2"
date 9 10 2023
additional_status 0 0 0 0
driver VXRHCRV00005600E20301.DDDataModel
value measure_type 1
value primary_variable_code 0
value secondary_variable_code 1
value tertiary_variable_code 2
value fourth_variable_code 3
value level 3.182
value level_units 45
value volume_value 14395
value volume_units 41
value distance_value 3.068
value echo_strength_value 62
value echo_strength_units 251
value flow_value 0
value flow_units 17
value head_value 0
value totalizerR_value 0
value totalizerNR_value 0
value totalizer_units 41
value current 12.485
value percent_range 53.03
value LevelUnitAlternate 45
value lvl_set4mA 0
value lvl_set20mA 6
value VolumeUnitAlternate 41
value vol_set4mA 0
value vol_set20mA 27143
value FlowUnitAlternate 17
value flow_set4mA 0
value flow_set20mA 120
value lvl_upper_sensor_limit 15
value lvl_lower_sensor_limit 0
value lvl_minimum_span 0.1
value vol_upper_sensor_limit 30000
value vol_lower_sensor_limit 0
value vol_minimum_span 100
value flow_upper_sensor_limit 1000
value flow_lower_sensor_limit 0
value flow_minimum_span 1
value damping 2
value SysFault 1
value level_transfer_function 0
value transfer_function 0
value write_protect 0
value private_label_distributor 86
value sensor_serial_number 418207
value xmtr_specific_status_0 0
value xmtr_specific_status_1 0
value TankHeight 6
value SensorOffset 0.25
value vessel_type 4
value radius 1.2
value vol_strap_tbl_length 5
value vol_tbl_type 0
value LvlVolPt01 0
value VolPt01 0
value LvlVolPt02 1.5
value VolPt02 6786
value LvlVolPt03 3
value VolPt03 13572
value LvlVolPt04 4.5
value VolPt04 20358
value LvlVolPt05 6
value VolPt05 27143
value flow_strap_tbl_length 6
value HeadFlowPt01 0
value FlowPt01 0
value HeadFlowPt02 0.1
value FlowPt02 4.5
value HeadFlowPt03 0.2
value FlowPt03 12.7
value HeadFlowPt04 0.3
value FlowPt04 23.4
value HeadFlowPt05 0.4
value FlowPt05 36
value HeadFlowPt06 0.45
value FlowPt06 43
value max_head 0.45
value echo_list_length 3
value echo_list_mode 0
value echo_list_units 0
value echo1_strength 62
value echo2_strength 28
value echo3_strength 17
value echo_rejection_status 2
value echo_profile_maturity 100
value ftr_saved_location 4.6
value Current_status_hist 0
value RunTime 2315.75
value Runtime_units 52
value lowVDCcheckState 2
value lowVDCcheckVoltage 17.8
value FirmwareVersion "KR2 3.02"
value CorvaneSerialNo "K2A04417"
value local_tag "WET WELL 2"
)";

// Model Heron measuring flow: ultrasonic open-channel flow transmitter, universal revision 5.
// The transducer 1.5 m above the floor of a flume (the point of zero flow); a head of 0.362 m
// gives 42.7 L/s (36 % of the 120 L/s range) from a flow table of four points; the resettable
// totalizer counts in m3; the transducer at 14.5 degC; three echoes in the echo list (the water
// surface, a multiple, the flume's floor); three earlier events in the history; no alarms.
constexpr std::string_view kHeronFlowProfile = R"(# Model Heron
universal 5
manufacturer 0x56
device_type 0x56E4
device_id 0x2C0F93
device_revision 1
software_revision 4
hardware_revision 3
signalling 1
preambles 5
response_preambles 5
device_variables 9
distributor 0x56
final_assembly 318402
polling_address 0
loop_current_mode 1
tag "FT-310"
descriptor "FLUME 3 FLOW"
message "ULTRASONIC OVER PARSHALL FLUME 3"
date 22 5 2025
additional_status 0 0 0 0
driver VXRHCRV56E40101.DDDataModel
value measure_type 1
value primary_variable_code 1
value secondary_variable_code 0
value tertiary_variable_code 5
value fourth_variable_code 7
value header_read_index 1
value level_value 0.362
value level_units 45
value head_value 0.362
value distance_value 1.138
value flow_value 42.7
value flow_units 24
value volume_value 0
value totalizerR_value 15234.5
value totalizerNR_value 482113
value totalizerR_value2 15234.5
value totalizerNR_value2 482113
value totalizer_units 43
value totalizerR_mode 1
value totalizerNR_mult 0
value totalizerR_mult 0
value totalizerNR_places 1
value totalizerR_places 1
value transducer_temp 14.5
value max_temp 38.2
value min_temp -6.1
value temperature_units 32
value current 9.693
value percent_range 35.58
value lvl_set4mA 0
value lvl_set20mA 0.6
value flow_set4mA 0
value flow_set20mA 120
value vol_set4mA 0
value vol_set20mA 1000
value lvl_upper_sensor_limit 10
value lvl_lower_sensor_limit 0
value lvl_minimum_span 0.1
value flow_upper_sensor_limit 1000
value flow_lower_sensor_limit 0
value flow_minimum_span 1
value vol_upper_sensor_limit 100000
value vol_lower_sensor_limit 0
value vol_minimum_span 10
value damping 2
value transfer_function 0
value sysfault 0
value write_protect 0
value sensor_serial_number 640215
value xmtr_specific_status_0 0
value xmtr_specific_status_1 0
value Range 1.5
value RangeCopy 1.5
value ref_dist 1.5
value max_head 0.6
value max_flow 120
value blocking_dist 0.3
value low_flow_cutoff 0.5
value speed_of_sound 343.2
value flow_strap_tbl_length 4
value HeadFlowPt01 0
value FlowPt01 0
value HeadFlowPt02 0.2
value FlowPt02 18.5
value HeadFlowPt03 0.4
value FlowPt03 52.3
value HeadFlowPt04 0.6
value FlowPt04 96.1
value vol_strap_tbl_length 3
value LvlVolPt01 0
value VolPt01 0
value LvlVolPt02 0.5
value VolPt02 400
value LvlVolPt03 1
value VolPt03 800
value echo_list_length 3
value echo1_level 1.138
value echo1_strength 71
value echo2_level 2.276
value echo2_strength 24
value echo3_level 1.5
value echo3_strength 12
value echo_strength 71
value num_echos 3
value Status_event 0
value RunTime 1622.5
value Runtime_units 52
value FirmwareVersion "HRN 1.04"
value CorvaneSSN "H1-00031877"
value local_tag "FLUME 3"
)";

// Model Kestrel: the Kestrel R2's earlier revision (device revision 1), universal revision 5, on
// a 6 m vertical tank of the same geometry: level 3.182 m and its volume from a strapping table
// of five points; three echoes in the echo list; three earlier events in the history; no flow,
// totalizer or vessel shape of its own; no alarms.
constexpr std::string_view kKestrelProfile = R"(# Model Kestrel
universal 5
manufacturer 0x56
device_type 0x56E2
device_id 0x0C41A2
device_revision 1
software_revision 2
hardware_revision 5
signalling 1
preambles 5
response_preambles 5
device_variables 8
distributor 0x56
final_assembly 205114
polling_address 0
loop_current_mode 1
tag "LT-117"
descriptor "TANK 3 LEVEL"
message "PULSED RADAR ON DAY TANK 3"
date 9 10 2023
additional_status 0 0 0 0
driver VXRHCRV56E20101.DDDataModel
value measure_type 1
value primary_variable_code 0
value secondary_variable_code 1
value tertiary_variable_code 2
value fourth_variable_code 3
value level 3.182
value level_units 45
value volume_value 14395
value volume_units 41
value distance_value 3.068
value echo_strength_value 62
value echo_strength_units 251
value current 12.485
value percent_range 53.03
value lvl_set4mA 0
value lvl_set20mA 6
value vol_set4mA 0
value vol_set20mA 27143
value lvl_upper_sensor_limit 15
value lvl_lower_sensor_limit 0
value lvl_minimum_span 0.1
value vol_upper_sensor_limit 30000
value vol_lower_sensor_limit 0
value vol_minimum_span 100
value damping 2
value SysFault 1
value level_transfer_function 0
value transfer_function 0
value write_protect 0
value private_label_distributor 86
value sensor_serial_number 402981
value xmtr_specific_status_0 0
value xmtr_specific_status_1 0
value TankHeight 6
value TankHeight2 6
value SensorOffset 0.25
value vol_strap_tbl_length 5
value vol_tbl_type 0
value LvlVolPt01 0
value VolPt01 0
value LvlVolPt02 1.5
value VolPt02 6786
value LvlVolPt03 3
value VolPt03 13572
value LvlVolPt04 4.5
value VolPt04 20358
value LvlVolPt05 6
value VolPt05 27143
value echo_list_length 3
value echo_list_mode 0
value echo_list_units 0
value echo1_strength 62
value echo2_strength 28
value echo3_strength 17
value echo_rejection_status 2
value echo_profile_maturity 100
value ftr_saved_location 4.6
value RunTime 2315.75
value Runtime_units 52
value lowVDCcheckState 2
value lowVDCcheckVoltage 17.8
value FirmwareVersion "K1 2.14"
value CorvaneSerialNo "K1A01268"
value local_tag "DAY TANK 3"
)";

// Model Vireo 3x 2: the Vireo 3x R2's earlier revision (device revision 1), universal revision
// 5, on the Vireo 3x R2's tank: the level of a 6.1 m rigid single rod probe at 2.437 m (40 % of
// the range), its volume in litres from a strapping table of four points (about 7640 l a
// metre), no interface; each protected parameter's twin holds the parameter's value; three
// earlier events in the history; no alarms.
constexpr std::string_view kVireo3x2Profile = R"(# Model Vireo 3x 2
universal 5
manufacturer 0x56
device_type 0x56E5
device_id 0x0A1F37
device_revision 1
software_revision 2
hardware_revision 4
signalling 1
preambles 5
response_preambles 5
device_variables 4
distributor 0x56
final_assembly 98412
polling_address 0
loop_current_mode 1
tag "LT-102"
descriptor "TANK 5 LEVEL"
message "GUIDED WAVE RADAR ON TANK 5"
date 22 5 2019
additional_status 0 0 0 0
driver VXRHCRV56E50101A.DDDataModel
value primary_variable_code 0
value secondary_variable_code 1
value tertiary_variable_code 2
value fourth_variable_code 3
value MeasType 1
value level_value 2.437
value level_units 45
value volume_value 18620
value volume_units 41
value ifclvl_value 0
value ifcvol_value 0
value lvl_upper_sensor_limit 6.1
value lvl_lower_sensor_limit 0
value lvl_minimum_span 0.15
value vol_upper_sensor_limit 60000
value vol_lower_sensor_limit 0
value vol_minimum_span 1000
value lvl_set4mA 0
value lvl_set20mA 6.1
value vol_set4mA 0
value vol_set20mA 46600
value current 10.392
value percent_range 39.95
value damping 1
value transfer_function 0
value sysfault 0
value write_protect 0
value private_label_distributor 86
value sensor_serial_number 583920
value xmtr_specific_status_0 0
value xmtr_specific_status_1 0
value ProbeModel 8
value ProbeLength 6.1
value ProbeLength2 6.1
value ProbeMount 0
value DielRange 1
value LevelOffset 0
value TrimLevel 0
value TrimLevel2 0
value Sensitivity 50
value Sensitivity_test 50
value Sensitivity2 50
value Fid_Gain 40
value Fid_Gain2 40
value NegThreshAmpl 30
value NegThreshAmpl2 30
value PosThreshAmpl 25
value PosThreshAmpl2 25
value MZq3_Corr 0
value MZq3_Corr2 0
value TargOperMode 2
value TargOperMode2 2
value CompMode 0
value CompMode2 0
value BlockingDist 0.3
value Trim4mA 512
value Trim20mA 3890
value IfcMedium 4
value ElecTemp 31
value MaxTemp 58
value MinTemp -12
value StrapTblLength 4
value LvlPt01 0
value VolPt01 0
value LvlPt02 2
value VolPt02 15280
value LvlPt03 4
value VolPt03 30560
value LvlPt04 6.1
value VolPt04 46600
value Status_event 0
value RunTime 2315.75
value Runtime_units 52
value CorvaneSSN "H1-00058392"
value FirmwareVersion "V32 3.07"
)";

// Model Plover 2x R2: thermal mass flow meter for gas, universal revision 5, the model Plover-A4
// (second loop and pulse output present) on a 4-inch line. The flow of 642.3 SCFM (42.82 % of a
// 0 to 1500 SCFM range) is the primary variable, its mass about 2947 lbs/H of air; the process
// temperature of 21.4 degC (of 0 to 100) the secondary, on the second loop; the two totalizers
// in standard cubic feet the third and fourth. Calibration table A of ten points (power in mW
// against velocity in SFPM), table B empty; no alarms; 1872.5 operating hours, its history's
// three events among them.
constexpr std::string_view kPlover2xR2Profile = R"(# Model Plover 2x R2
universal 5
manufacturer 0x56
device_type 0x56E1
device_id 0x2C41F7
device_revision 2
software_revision 4
hardware_revision 5
signalling 1
preambles 5
response_preambles 5
device_variables 6
distributor 0x56
final_assembly 316204
polling_address 0
loop_current_mode 1
tag "FT-301"
descriptor "BOILER GAS FEED"
message "THERMAL MASS FLOW ON 4 INCH LINE"
date 21 6 2024
additional_status 0 0 0 0
driver VXRHCRV56E10201.DDDataModel
value primary_variable_code 1
value secondary_variable_code 2
value tertiary_variable_code 4
value fourth_variable_code 3
value specific_model 0
value sensor_type 5
value flow1_value 642.3
value flow2_value 642.3
value flow_units 123
value flow_places 1
value flow1_set4mA 0
value flow1_set20mA 1500
value flow2_set4mA 0
value flow2_set20mA 1500
value flow_lower_transducer_limit 0
value flow_upper_transducer_limit 2000
value flow_minimum_span 50
value mass1_value 2947.5
value mass2_value 2947.5
value mass_units 82
value mass_places 1
value mass1_set4mA 0
value mass1_set20mA 6885
value mass2_set4mA 0
value mass2_set20mA 6885
value mass_lower_transducer_limit 0
value mass_upper_transducer_limit 9180
value mass_minimum_span 230
value temperature_value 21.4
value temperature_value_Plover_A4 21.4
value temperature_units 32
value temp_set4mA 0
value temp_set20mA 100
value temp_lower_transducer_limit -40
value temp_upper_transducer_limit 200
value temp_minimum_span 10
value totalizerNR_value 1843210
value totalizerR_value 25874
value totalizer_units 168
value current 10.851
value percent_range 42.82
value SV_current 7.424
value SV_percent_range 21.4
value damping 2
value transfer_function 0
value fault 1
value write_protect 0
value private_label_distributor 250
value sensor_serial_number 731642
value xmtr_specific_status_0 0
value xmtr_specific_status_1 0
value diameter 4.026
value diameter_units 47
value area 0.0884
value area_units 242
value density_units 94
value low_pv_cutoff_units 123
value signal 38.6
value custom_unit_value 0
value custom_unit_text_fake 47
value flow_tbl_A_length 10
value flow_tbl_B_length 0
value PowerAPt01 0
value FlowAPt01 0
value PowerAPt02 18.2
value FlowAPt02 25
value PowerAPt03 24.6
value FlowAPt03 60
value PowerAPt04 31.5
value FlowAPt04 150
value PowerAPt05 37.9
value FlowAPt05 400
value PowerAPt06 42.3
value FlowAPt06 900
value PowerAPt07 45.8
value FlowAPt07 1800
value PowerAPt08 48.1
value FlowAPt08 3500
value PowerAPt09 49.6
value FlowAPt09 6000
value PowerAPt10 50.7
value FlowAPt10 9500
value RunTime 1872.5
value Runtime_units 52
value CorvaneSN "P2-00731642"
value firmware_version "PLV2 5.03 2023-11-07"
value local_tag "GAS FEED 4IN"
)";

// Model Heron, its built-in profile: the same device measuring the level of a sump tank, 1.5 m
// from the transducer to the tank's floor: the level of 0.362 m (36.2 % of a 0 to 1 m range) is
// the primary variable, the distance to the surface the secondary, the transducer's temperature
// the third and the head the fourth; no flow; the echo list and the history as there.
std::string_view heronLevelProfile() {
  static const std::string text = [] {
    std::string t(kHeronFlowProfile);
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"\ntag \"FT-310\"\n", "\ntag \"LT-310\"\n"},
        {"\ndescriptor \"FLUME 3 FLOW\"\n", "\ndescriptor \"SUMP 3 LEVEL\"\n"},
        {"\nmessage \"ULTRASONIC OVER PARSHALL FLUME 3\"\n",
         "\nmessage \"ULTRASONIC ON SUMP TANK 3\"\n"},
        {"\nvalue measure_type 1\n", "\nvalue measure_type 0\n"},
        {"\nvalue primary_variable_code 1\nvalue secondary_variable_code 0\n"
         "value tertiary_variable_code 5\nvalue fourth_variable_code 7\n",
         "\nvalue primary_variable_code 0\nvalue secondary_variable_code 4\n"
         "value tertiary_variable_code 7\nvalue fourth_variable_code 3\n"},
        {"\nvalue header_read_index 1\n", "\nvalue header_read_index 0\n"},
        {"\nvalue flow_value 42.7\n", "\nvalue flow_value 0\n"},
        {"\nvalue current 9.693\nvalue percent_range 35.58\n",
         "\nvalue current 9.792\nvalue percent_range 36.2\n"},
        {"\nvalue lvl_set20mA 0.6\n", "\nvalue lvl_set20mA 1\n"},
        {"\nvalue local_tag \"FLUME 3\"\n", "\nvalue local_tag \"SUMP 3\"\n"}};
    for (const auto& [from, to] : changes) t.replace(t.find(from), from.size(), to);
    return t;
  }();
  return text;
}

// Model Plover 2x: the Plover 2x R2's device at device revision 1, for the earlier revision's
// driver (its flow and mass units are among that driver's too).
std::string_view plover2xProfile() {
  static const std::string text = [] {
    std::string t(kPlover2xR2Profile);
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"# Model Plover 2x R2\n", "# Model Plover 2x\n"},
        {"\ndevice_revision 2\n", "\ndevice_revision 1\n"},
        {"\ndriver VXRHCRV56E10201.DDDataModel\n", "\ndriver VXRHCRV56E10101.DDDataModel\n"}};
    for (const auto& [from, to] : changes) t.replace(t.find(from), from.size(), to);
    return t;
  }();
  return text;
}

}  // namespace

std::string_view heronFlowProfile() { return kHeronFlowProfile; }

std::string_view builtinProfile(std::string_view project) {
  if (plat::equalsNoCaseAscii(project, "VXRHCRV56E50202")) return kVireo3xR2Profile;
  if (plat::equalsNoCaseAscii(project, "VXRHCRV00005600E20301")) return kKestrelR2Profile;
  if (plat::equalsNoCaseAscii(project, "VXRHCRV56E40101")) return heronLevelProfile();
  if (plat::equalsNoCaseAscii(project, "VXRHCRV56E10201")) return kPlover2xR2Profile;
  if (plat::equalsNoCaseAscii(project, "VXRHCRV56E20101")) return kKestrelProfile;
  if (plat::equalsNoCaseAscii(project, "VXRHCRV56E50101A")) return kVireo3x2Profile;
  if (plat::equalsNoCaseAscii(project, "VXRHCRV56E10101")) return plover2xProfile();
  return {};
}

DeviceProfile deviceProfileFor(std::string_view subDeviceType, const std::string& file) {
  const std::string project(subDeviceType.substr(0, subDeviceType.find('.')));
  DeviceProfile profile;
  if (!file.empty()) {
    profile = loadProfile(file);
  } else if (const std::string_view builtin = builtinProfile(project); !builtin.empty()) {
    profile = readProfile(builtin);
  }
  if (profile.driver.empty()) profile.driver = project + ".DDDataModel";
  return profile;
}

}  // namespace HartEmulator
