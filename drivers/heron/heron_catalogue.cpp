// The model's catalogue of methods, in DD order; their procedures come with their own block.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/heron/heron_content.h"

namespace Heron {

using namespace DriverFramework;

namespace {

constexpr auto kMethodNames = names({
    "dac_trim",
    "loop_test",
    "return_to_normal",
    "warning_message",
    "leave_fixed_current_mode",
    "post_edit_dummy",
    "write_echo_list_mode_to_device",
    "copy_status_event_value",
    "TempReset_method",
    "Echo_Profile_Warning_Reset_method",
    "SZAlarmReset_method",
    "TotalizerReset_method",
    "ConfigReset_method",
    "FactoryReset_method",
    "HistReset_method",
    "ViewHistory_method",
    "New_Echo_Rejection_Profile",
    "copy_EchoList",
    "CRV_HISTORY_CLEAR_ABORT_METHOD",
    "__VXR__CRV_History_Cancel_Method",
    "CRV_HISTORY_REFRESH_ABORT_METHOD",
    "__VXR__CRV_History_Clear_Method",
    "__VXR__CRV_History_Read_Method",
    "__VXR__ResetCCFMethod",
    "TK_check_transmitter_rev",
    "set_online_flag",
    "assign_dev_id",
    "assign_dev_id_lcl",
    "set_header_read_index",
    "Trigger_Header_LED",
});

static_assert(kMethodNames.size() == 30);

}  // namespace

const MethodBlock kMethodBlock{kMethodNames, {}, {}, {}, {}, {}, {}};

}  // namespace Heron
