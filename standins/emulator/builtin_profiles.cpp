#include "standins/emulator/builtin_profiles.h"

#include "platform/base/ascii.h"

namespace HartEmulator {

namespace {

// Model Vireo 3x R2: guided-wave radar level transmitter, universal revision 6. The level of
// a 6.1 m probe at 2.437 m (40 % of the range), its volume in litres (the device offers
// gallons and litres only) from a strapping table of four points (about 7640 l a metre), no
// interface; no alarms. The device variables are not classified (0), a value their driver's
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
)";

}  // namespace

std::string_view builtinProfile(std::string_view project) {
  if (plat::equalsNoCaseAscii(project, "VXRHCRV56E50202")) return kVireo3xR2Profile;
  return {};
}

}  // namespace HartEmulator
