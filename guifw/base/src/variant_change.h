// A value changed to another automation type with the answer the automation's type change
// gives: S_OK and the changed value, or the failure as its result code (a value of another
// kind DISP_E_TYPEMISMATCH, a number beyond the type DISP_E_OVERFLOW) and *out untouched.
#pragma once

#include "platform/automation/variant.h"

namespace GuiFrameworkBase {

plat::HRESULT ChangeVariantType(const plat::Variant& value, plat::VarType vt, plat::Variant* out);

}  // namespace GuiFrameworkBase
