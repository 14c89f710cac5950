#include "stdlib/infra/dd_display.h"

namespace vav {
namespace {
[[noreturn]] void noObject(const char* what) {
  plat::raiseError(plat::rt::ObjectNotSet, "DDDisplay", std::string("The type has no ") + what);
}
}  // namespace

std::int32_t CTypeDisplay::Kind() const { return static_cast<std::int32_t>(type_->Kind()); }
plat::Variant CTypeDisplay::ScalingFactor() const { return type_->ScalingFactor(); }
std::string CTypeDisplay::DisplayFormat() const { return type_->DisplayFormat(); }

std::optional<std::string> CTypeDisplay::EnumeratorDescription(const plat::Variant& value) const {
  auto set = type_->EnumeratorSet();
  if (!set) noObject("enumerator set");
  for (std::int32_t i = 1, n = set->Count(); i <= n; ++i) {
    auto e = set->Item(i);
    if (e && modDDPrintF::ValueMatches(value, e->Value())) return e->Description();
  }
  return std::nullopt;
}

std::vector<std::int32_t> CTypeDisplay::BitEnumeratorMasks() const {
  auto set = type_->BitEnumeratorSet();
  if (!set) noObject("bit enumerator set");
  std::vector<std::int32_t> masks;
  for (std::int32_t i = 1, n = set->Count(); i <= n; ++i)
    if (auto e = set->Item(i)) masks.push_back(e->Value());
  return masks;
}

std::optional<std::string> CTypeDisplay::ElementDescription(const plat::Variant& value) const {
  auto array = type_->ArrayObject();
  if (!array) noObject("array");
  auto elements = array->Elements();
  if (!elements) noObject("element list");
  for (std::int32_t i = 1, n = elements->Count(); i <= n; ++i) {
    auto e = elements->Item(plat::Variant(i));
    if (e && modDDPrintF::ValueMatches(value, e->Value())) return e->Description();
  }
  return std::nullopt;
}

std::string ValueDisplayString(const plat::Variant& value, VXRHartTypes::_CType* type) {
  if (!type) noObject("type object");
  return modDDPrintF::GetValueDisplayString(value, CTypeDisplay(type));
}

std::string VariableDisplayString(VXRHartTypes::_CVariable* variable) {
  if (!variable) plat::raiseError(plat::rt::ObjectNotSet, "DDDisplay", "No variable");
  auto type = variable->TypeInfo();
  return ValueDisplayString(variable->Value(), type.get());
}

}  // namespace vav
