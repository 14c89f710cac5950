// The model's commands in DD order (the order the kernel searches for a variable's read and
// write command), each bound to its record; command 38 is bound to the Vireo 3x R2's own.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_catalogue.h"
#include "drivers/kestrelr2/kestrel_command_records.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr Binding<_CCommand> kBindings[] = {
    command("read_DiagCodes", kCmd129),
    command("read_flow_parameters", kCmd130),
    command("set_flow_parameters", kCmd132),
    command("read_pipe_id", kCmd133),
    command("write_pipe_id", kCmd134),
    command("read_AntennaParameters", kCmd135),
    command("set_AntennaParameters", kCmd136),
    command("read_Dielectric", kCmd137),
    command("set_Dielectric", kCmd138),
    command("read_SensorOffset", kCmd139),
    command("set_SensorOffset", kCmd140),
    command("read_LevelOffset", kCmd141),
    command("set_LevelOffset", kCmd142),
    command("read_BlockingDistance", kCmd143),
    command("set_BlockingDistance", kCmd144),
    command("read_flow_units_and_setpoints", kCmd146),
    command("read_measure_type", kCmd147),
    command("set_measure_type", kCmd148),
    command("copy_echo_list", kCmd149),
    command("read_echo_list_length", kCmd150),
    command("read_echo_list_mode", kCmd151),
    command("set_echo_list_mode", kCmd152),
    command("request_new_echo_rejection_profile", kCmd153),
    command("read_ftr_saved_location_state_maturity", kCmd154),
    command("read_echo_list_locations", kCmd155),
    command("read_echo_list_strengths", kCmd156),
    command("read_NSPValue", kCmd157),
    command("set_NSPValue", kCmd158),
    command("read_Initials", kCmd159),
    command("set_Initials", kCmd160),
    command("read_CorvaneSerialNo", kCmd161),
    command("set_CorvaneSerialNo", kCmd162),
    command("read_local_tag", kCmd165),
    command("set_local_tag", kCmd166),
    command("read_Trim4mA_Trim20mA", kCmd167),
    command("set_EnteredPassword", kCmd168),
    command("read_user_password", kCmd169),
    command("write_user_password", kCmd170),
    command("read_FirmwareVersion", kCmd171),
    command("set_Sysfault", kCmd172),
    command("read_LOEfault", kCmd173),
    command("set_LOEfault", kCmd174),
    command("read_SZfault", kCmd175),
    command("set_SZfault", kCmd176),
    command("read_LOEDelay", kCmd177),
    command("set_LOEDelay", kCmd178),
    command("read_SZHeight", kCmd179),
    command("set_SZHeight", kCmd180),
    command("read_lvl_vol_units", kCmd181),
    command("read_lvl_vol_set_points", kCmd182),
    command("read_strapping_table", kCmd183),
    command("set_strapping_table", kCmd184),
    command("read_Turbulence", kCmd185),
    command("set_Turbulence", kCmd186),
    command("read_RateChange", kCmd187),
    command("set_RateChange", kCmd188),
    command("read_Foam", kCmd189),
    command("set_Foam", kCmd190),
    command("read_TankTop", kCmd191),
    command("set_TankTop", kCmd192),
    command("read_TankHeight", kCmd193),
    command("set_TankHeight", kCmd194),
    command("read_TrimLevel", kCmd195),
    command("set_TrimLevel", kCmd196),
    command("read_Temperatures", kCmd197),
    command("read_TargetDistance", kCmd198),
    command("request_low_VDC_check", kCmd200),
    command("read_lowVDCcheck_state_voltage", kCmd201),
    command("read_factory_echo_list_units", kCmd202),
    command("set_factory_echo_list_units", kCmd203),
    command("read_totalizer_mode_params_time", kCmd204),
    command("set_totalizer_mode_params", kCmd205),
    command("set_echo_rejection_status", kCmd206),
    command("read_ConversionFactor", kCmd207),
    command("set_ConversionFactor", kCmd208),
    command("read_ScaleOffset", kCmd209),
    command("set_ScaleOffset", kCmd210),
    command("read_Algorithm", kCmd211),
    command("set_Algorithm", kCmd212),
    command("read_Vessel_Settings", kCmd213),
    command("set_Vessel_Settings", kCmd214),
    command("read_TVG_min_max", kCmd215),
    command("set_TVG_min_max", kCmd216),
    command("read_Window", kCmd217),
    command("set_Window", kCmd218),
    command("read_Flow_Settings", kCmd219),
    command("set_Flow_Settings", kCmd220),
    command("read_SystemGain", kCmd221),
    command("set_SystemGain", kCmd222),
    command("read_RunAverage", kCmd223),
    command("set_RunAverage", kCmd224),
    command("read_AdaptiveAverage", kCmd227),
    command("set_AdaptiveAverage", kCmd228),
    command("read_ScatterHighLimit_and_RateHighLimit", kCmd229),
    command("set_ScatterHighLimit_and_RateHighLimit", kCmd230),
    command("read_PeakDetectThreshold", kCmd231),
    command("set_PeakDetectThreshold", kCmd232),
    command("read_PeakDetectReference", kCmd233),
    command("set_PeakDetectReference", kCmd234),
    command("read_MinThreshold", kCmd235),
    command("set_MinThreshold", kCmd236),
    command("read_MaxRate", kCmd237),
    command("set_MaxRate", kCmd238),
    command("read_MaxDistanceJump", kCmd239),
    command("set_MaxDistanceJump", kCmd240),
    command("read_scatter_rate_lvlROC_boundarystate", kCmd241),
    command("read_strap_tbl_length_type", kCmd242),
    command("read_VDCChkMidpoint", kCmd243),
    command("set_VDCChkMidpoint", kCmd244),
    command("read_ESDelay", kCmd245),
    command("set_ESDelay", kCmd246),
    command("read_FactPar1_and_FactPar2", kCmd247),
    command("set_FactPar1_and_FactPar2", kCmd248),
    command("read_Status_and_Time", kCmd249),
    command("read_Earlier_HistEvent", kCmd251),
    command("read_Later_HistEvent", kCmd252),
    command("reset_Commands", kCmd253),
};
static_assert(std::size(kBindings) == 141 - 24);

// Command 38 is the Vireo 3x R2's; its universal and common-practice commands are kept in the
// shared content.
constexpr auto kShared =
    join(std::array{SharedBinding<_CCommand>{"reset_configuration_change_flag",
                                             &SharedContent::kVireo3xR2Commands}},
         shareEach(&SharedContent::kKestrelR2Commands, SharedContent::kKestrelR2CommandNames));

}  // namespace

const CommandBlock kCommandBlock{kCommandNames, kBindings, kShared};

}  // namespace KestrelR2
