// The host command "reset_configuration_change_flag" (HART command 38) and the host method
// "__VXR__METHOD_REFRESH_DATASET", for drivers that do not define them.
//
// ResetConfigurationChangeFlagAttrs fills the command: number 38, operation "command", one
// transaction 0 with an empty request and the reply "response_code", "device_status" (variable
// items, mask 0), and the response codes 0 (success), 6, 7 and 16 (warnings) with string-table
// descriptions. RefreshDataSetLabel and RefreshDataSetValidity fill the method's label and help
// and make it valid. RefreshDataSetBody, in the online data set only (worker database of kind
// 1), stops the editing in progress, marks every non-local variable unavailable and not to be
// written, hands every variable to the GUI manager once and has it redraw; in the offline data
// set, or with a worker database that is not the library's own, it does nothing. Errors of the
// DD objects, the worker database or the GUI manager go to the caller; variables handled before
// stay unavailable.
#pragma once

#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/fwd.h"

namespace VXRHCRVH__000Vav::modFDTDataModel {

inline constexpr std::int16_t kResetConfigurationChangeFlagNumber = 38;

plat::ComPtr<VXRHartTypes::_CCommand> ResetConfigurationChangeFlagAttrs(
    VXRHartComps::IDDKernel* Kernel, VXRHartComps::IDDComponents* ComponentModel,
    std::string_view Name, VXRHartTypes::_CCommand* Obj);
plat::ComPtr<VXRHartTypes::_CMethod> RefreshDataSetLabel(
    VXRHartComps::IDDKernel* Kernel, VXRHartComps::IDDComponents* ComponentModel,
    VXRHartTypes::_CMethod* Obj);
plat::ComPtr<VXRHartTypes::_CMethod> RefreshDataSetValidity(
    VXRHartComps::IDDKernel* Kernel, VXRHartComps::IDDComponents* ComponentModel,
    VXRHartTypes::_CMethod* Obj);
void RefreshDataSetBody(VXRHartComps::IDDKernel* Kernel,
                        VXRHartComps::IDDComponents* ComponentModel, std::string_view Name,
                        VXRHartTypes::_CObject* Obj, bool InAbort);

}  // namespace VXRHCRVH__000Vav::modFDTDataModel
