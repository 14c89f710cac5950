// The display text of a DD variable's value, read through the DD type of the variable.
#include "ddtypes/ddtypes.h"
#include "ddtypes/variable_look.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdlib/builtins/dd_printf.h"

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
// where it offers that look.
class TypeView final : public DisplayType {
 public:
  explicit TypeView(_CType* type, IDDVariableLook* variable = nullptr)
      : type_(type), variable_(variable) {}

  std::int32_t Kind() const override { return type_->Kind(); }
  plat::Variant ScalingFactor() const override { return type_->ScalingFactor(); }
  std::string DisplayFormat() const override { return type_->DisplayFormat(); }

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
    search(*required(type_->EnumeratorSet()));
    return found;
  }

  std::vector<std::int32_t> BitEnumeratorMasks() const override {
    _CBitEnumeratorSet* set = required(type_->BitEnumeratorSet());
    std::vector<std::int32_t> masks;
    masks.reserve(static_cast<std::size_t>(set->Count()));
    forEachInSet<_CBitEnumerator>(set, [&](_CBitEnumerator* e) {
      masks.push_back(e->Value());
      return false;
    });
    return masks;
  }

  std::optional<std::string> ElementDescription(const plat::Variant& value) const override {
    _CArray* array = required(type_->ArrayObject());
    _CElementList* elements = required(array->Elements());
    const std::int32_t count = elements->Count();
    for (std::int32_t i = 1; i <= count; ++i) {
      ComPtr<_CElement> e = elements->Item(plat::Variant(i));
      if (e && ValueMatches(value, e->Value())) return e->Description();
    }
    return std::nullopt;
  }

 private:
  _CType* type_;
  IDDVariableLook* variable_;
};

}  // namespace

std::string GetValueDisplayString(const plat::Variant& value, VXRHartTypes::_CType* typeInfo) {
  if (!typeInfo) plat::raiseError(plat::rt::ObjectNotSet, kVariableDisplaySource);
  return GetValueDisplayString(value, TypeView(typeInfo));
}

std::string GetVariableDisplayString(VXRHartTypes::_CVariable* variable) {
  if (!variable) plat::raiseError(plat::rt::ObjectNotSet, "modDDPrintF.GetVariableDisplayString");
  plat::Variant value = variable->Value();
  ComPtr<_CType> type = variable->TypeInfo();
  if (!type) plat::raiseError(plat::rt::ObjectNotSet, kVariableDisplaySource);
  const ComPtr<IDDVariableLook> look = plat::query<IDDVariableLook>(variable);
  return GetValueDisplayString(value, TypeView(type.get(), look.get()));
}

}  // namespace VXRHCRVH__000Vav::modDDPrintF
