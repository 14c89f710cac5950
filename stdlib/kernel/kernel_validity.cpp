// Validity and variable type: answers about one DD object through the kernel's Get members,
// which compute the object first when it has not been computed yet. Nothing is trapped or
// traced here.
#include "stdlib/kernel/kernel_trace.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using kernel::required;

ComPtr<_CVariable> CHARTKernel::CalculateVariableType(_CDefinition* Definition) {
  return GetVariable(Definition);
}

bool CHARTKernel::GetVariableValidity(_CDefinition* Definition) {
  // A variable whose attributes are available answers its validity in place: the copy
  // GetVariable would hand out is not made for one answer.
  ValueLook look;
  look.validityAlone = true;
  ComPtr<_CVariable> v = getVariable(parts(), Definition, &look);
  if (look.answered) return look.validity;
  return required(v)->Validity();
}

bool CHARTKernel::GetMethodValidity(_CDefinition* Definition) {
  return required(GetMethod(Definition))->Validity();
}

}  // namespace VXRHCRVH__000Vav
