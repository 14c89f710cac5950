// The display text of DD values, with the value's type read from a DD type object.
#pragma once

#include "ddtypes/ddtypes.h"
#include "stdlib/builtins/dd_printf.h"

namespace vav {

// A DD type object seen as what the display text needs of it.
class CTypeDisplay final : public modDDPrintF::DisplayType {
 public:
  explicit CTypeDisplay(VXRHartTypes::_CType* type) : type_(type) {}
  std::int32_t Kind() const override;
  plat::Variant ScalingFactor() const override;
  std::string DisplayFormat() const override;
  std::optional<std::string> EnumeratorDescription(const plat::Variant& value) const override;
  std::vector<std::int32_t> BitEnumeratorMasks() const override;
  std::optional<std::string> ElementDescription(const plat::Variant& value) const override;

 private:
  VXRHartTypes::_CType* type_;
};

// The display text of a value of the type; raises 91 without a type.
std::string ValueDisplayString(const plat::Variant& value, VXRHartTypes::_CType* type);
// The display text of the variable's current value by its own type; raises 91 without one.
std::string VariableDisplayString(VXRHartTypes::_CVariable* variable);

}  // namespace vav
