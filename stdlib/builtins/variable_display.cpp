// The display text of a DD variable's value, read through the DD type of the variable.
#include "ddtypes/ddtypes.h"
#include "ddtypes/variable_look.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdlib/infra/dd_printf.h"

namespace VXRHCRVH__000Vav::modDDPrintF {

namespace {

using namespace VXRHartTypes;

constexpr const char* kVariableDisplaySource = "modDDPrintF.GetValueDisplayString";

template <class T>
T* required(const ComPtr<T>& p) {
  if (!p) plat::raiseError(plat::rt::ObjectNotSet, kVariableDisplaySource);
  return p.get();
}

// Visits the members of a set in set order until visit answers true.
template <class Element, class Set, class Visit>
void forEachInSet(Set* set, Visit&& visit) {
  visitSetElements<Element>(set, [&](Element* e) { return !visit(e); });
}

// A DD type seen as what the display text needs of it; the enumerators of a variable's type
// are looked at in the variable (lent, so that its type keeps its set shared with the copies)
// where it offers that look. A variable whose kind was looked at in place has its type taken
// (TypeInfo) only when a member needs more of the type than its kind and its enumerators: an
// enumeration's text leaves the type shared with the variable's copies.
class TypeView final : public DisplayType {
 public:
  explicit TypeView(_CType* type, IDDVariableLook* variable = nullptr)
      : type_(type), variable_(variable) {}
  TypeView(_CVariable* owner, IDDVariableLook* variable, enumDDVariableType kind)
      : type_(nullptr), variable_(variable), owner_(owner), kind_(kind) {}

  std::int32_t Kind() const override { return owner_ ? kind_ : type_->Kind(); }
  plat::Variant ScalingFactor() const override { return type()->ScalingFactor(); }
  std::string DisplayFormat() const override { return type()->DisplayFormat(); }

  std::optional<std::string> EnumeratorDescription(const plat::Variant& value) const override {
    std::optional<std::string> found;
    auto search = [&](_CEnumeratorSet& set) {
      forEachInSet<_CEnumerator>(&set, [&](_CEnumerator* e) {
        if (!ValueMatches(value, e->Value())) return false;
        found = e->Description();
        return true;
      });
    };
    if (variable_ && variable_->LookAtEnumeratorSet(search)) return found;
    search(*required(type()->EnumeratorSet()));
    return found;
  }

  std::vector<std::int32_t> BitEnumeratorMasks() const override {
    _CBitEnumeratorSet* set = required(type()->BitEnumeratorSet());
    std::vector<std::int32_t> masks;
    masks.reserve(static_cast<std::size_t>(set->Count()));
    forEachInSet<_CBitEnumerator>(set, [&](_CBitEnumerator* e) {
      masks.push_back(e->Value());
      return false;
    });
    return masks;
  }

  std::optional<std::string> ElementDescription(const plat::Variant& value) const override {
    _CArray* array = required(type()->ArrayObject());
    _CElementList* elements = required(array->Elements());
    const std::int32_t count = elements->Count();
    for (std::int32_t i = 1; i <= count; ++i) {
      ComPtr<_CElement> e = elements->Item(plat::Variant(i));
      if (e && ValueMatches(value, e->Value())) return e->Description();
    }
    return std::nullopt;
  }

 private:
  _CType* type() const {
    if (!type_) {
      taken_ = owner_->TypeInfo();
      type_ = required(taken_);
    }
    return type_;
  }
  mutable _CType* type_;
  IDDVariableLook* variable_;
  _CVariable* owner_ = nullptr;  // the variable whose type is taken when first needed
  enumDDVariableType kind_ = ddvTUndefined;
  mutable ComPtr<_CType> taken_;
};

}  // namespace

std::string GetValueDisplayString(const plat::Variant& value, VXRHartTypes::_CType* typeInfo) {
  if (!typeInfo) plat::raiseError(plat::rt::ObjectNotSet, kVariableDisplaySource);
  return GetValueDisplayString(value, TypeView(typeInfo));
}

std::string GetVariableDisplayString(VXRHartTypes::_CVariable* variable) {
  if (!variable) plat::raiseError(plat::rt::ObjectNotSet, "modDDPrintF.GetVariableDisplayString");
  return GetVariableDisplayString(variable, variable->Value());
}

std::string GetVariableDisplayString(VXRHartTypes::_CVariable* variable,
                                     const plat::Variant& value) {
  if (!variable) plat::raiseError(plat::rt::ObjectNotSet, "modDDPrintF.GetVariableDisplayString");
  const ComPtr<IDDVariableLook> look = plat::query<IDDVariableLook>(variable);
  // The kind looked at in place answers for a type that is made (TypeInfo would hand it out).
  enumDDVariableType kind = ddvTUndefined;
  std::int16_t size = 0;
  if (look && look->LookAtType(kind, size))
    return GetValueDisplayString(value, TypeView(variable, look.get(), kind));
  ComPtr<_CType> type = variable->TypeInfo();
  if (!type) plat::raiseError(plat::rt::ObjectNotSet, kVariableDisplaySource);
  return GetValueDisplayString(value, TypeView(type.get(), look.get()));
}

}  // namespace VXRHCRVH__000Vav::modDDPrintF
