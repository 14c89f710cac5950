// The model's menus, in DD order; those that are the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/vireo3xr2/content.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kMenuNames =
    join(kRun<"hist_dummy", 1, 19>, names({"root_menu",
                                           "device_setup_menu",
                                           "initials_menu",
                                           "basic_configuration_menu",
                                           "volume_setup_menu",
                                           "vessel_dims_menu",
                                           "volume_cust_table_menu",
                                           "flow_setup_menu",
                                           "gen_eq_menu",
                                           "flow_cust_table_menu",
                                           "totalizer_menu",
                                           "pv_range_menu",
                                           "var_select_menu",
                                           "echo_profile_menu",
                                           "echo_rejection_profile_menu",
                                           "advanced_configuration_menu",
                                           "FactoryParams_menu",
                                           "FactoryCalib_menu",
                                           "echo_fact_profile_menu",
                                           "device_description_menu",
                                           "diagnostics_menu",
                                           "present_status_menu",
                                           "status_history_menu",
                                           "extended_diagnostics_menu",
                                           "review_menu",
                                           "process_variables_root_menu",
                                           "process_variables_ams_menu",
                                           "identity_menu",
                                           "HART_menu",
                                           "device_root_menu",
                                           "basic_configuration_AMS_menu",
                                           "echo_profiles_AMS_menu",
                                           "echo_profile_AMS_menu",
                                           "echo_rejection_profile_AMS_menu",
                                           "diagnostic_root_menu",
                                           "present_status_AMS_menu",
                                           "upload_variables",
                                           "__VXR__connection_menu",
                                           "menu_root_offline",
                                           "basic_configuration_menu_offline",
                                           "pv_range_menu_offline",
                                           "var_select_menu_offline",
                                           "volume_cust_table_menu_offline",
                                           "advanced_configuration_menu_offline",
                                           "device_description_menu_offline",
                                           "initials_menu_offline",
                                           "offline_print_menu",
                                           "menu_diagnosis_vars",
                                           "DTM_DynamicParameters",
                                           "DTM_DynamicParametersTrend",
                                           "DTM_Diagnosis",
                                           "menu_header",
                                           "menu_SaveToFile_validty_controls",
                                           "menu_SaveToFile_offline",
                                           "menu_SaveToFile_online",
                                           "labelrefs",
                                           "menu_header_LED"}));
static_assert(kMenuNames.size() == 76);

constexpr const auto* kVireo = &Vireo3xR2::kMenuBlock.attrs;
constexpr auto kShared = [] {
  std::array<SharedBinding<_CMenu>, 24> out{};
  std::size_t at = 0;
  for (std::string_view n : kRun<"hist_dummy", 1, 19>) out[at++] = {n, kVireo};
  for (std::string_view n :
       {std::string_view("process_variables_root_menu"), std::string_view("HART_menu"),
        std::string_view("__VXR__connection_menu"), std::string_view("DTM_Diagnosis"),
        std::string_view("menu_header_LED")})
    out[at++] = {n, kVireo};
  return out;
}();

}  // namespace

const MenuBlock kMenuBlock{kMenuNames, {}, kShared};

}  // namespace KestrelR2
