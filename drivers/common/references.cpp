// Resolution of run-time references through the kernel, with their evaluation-error reports.
#include "drivers/common/references.h"

#include <algorithm>
#include <iterator>

#include "platform/errors/errors.h"

namespace DriverFramework {

using namespace VXRHartTypes;

namespace {

template <class T>
T* required(const ComPtr<T>& p) {
  if (!p) plat::raiseError(plat::rt::ObjectNotSet);
  return p.get();
}

ComPtr<_CArray> arrayNamed(const Context& c, std::string_view name) {
  return c.kernel->GetArray(definition(name, ddoKArrayDef).get());
}

// The device-variable codes of the four dynamic-variable slots, as every model names them.
constexpr std::string_view kSlotCodes[] = {"primary_variable_code", "secondary_variable_code",
                                           "tertiary_variable_code", "fourth_variable_code",
                                           "quaternary_variable_code"};

bool selectsUnusedSlot(const Reference& r, const plat::Variant& index) {
  if (std::find(std::begin(kSlotCodes), std::end(kSlotCodes), r.indexVariable) ==
      std::end(kSlotCodes))
    return false;
  bool unused = false;
  plat::ignoreErrors([&] { unused = index.toI4() == kUnusedSlotCode; });
  return unused;
}

}  // namespace

ComPtr<_CDefinition> resolve(const Context& c, const Reference& r) {
  ComPtr<_CObject> array = required(arrayNamed(c, r.array))->MakeObject();
  plat::Variant index(r.index);
  if (!r.indexVariable.empty())
    index = required(c.kernel->ReadVariable(definition(r.indexVariable, ddoKVariableDef).get()))
                ->Value();
  ComPtr<_CObject> found = c.kernel->ReadArrayElement(array->MakeArray().get(), index);
  // A slot the device does not use selects no device variable: nothing to report.
  if (!found && selectsUnusedSlot(r, index)) return {};
  if (!found) reportEvaluationError(c, r.element, kNothing);
  for (const MemberStep& m : r.members) {
    if (found)
      found = c.kernel->ReadCollectionMember(found->MakeCollection().get(),
                                             plat::Variant(std::string(m.ident)));
    if (!found) reportEvaluationError(c, m.site, kNothing);
  }
  if (!found) return {};
  ComPtr<_CDefinition> d = found->ObjectDefinition();
  const enumDDObjectKind kind = d->Kind();
  const bool fits =
      r.target == Target::Any || (r.target == Target::Variable && kind == ddoKVariableDef) ||
      (r.target == Target::MenuItem && (kind == ddoKVariableDef || kind == ddoKMenuDef ||
                                        kind == ddoKEditDisplayDef || kind == ddoKMethodDef));
  if (!fits) {
    reportEvaluationError(c, r.variableSite, r.wrongKind);
    return {};
  }
  return d;
}

std::string referencedName(const Context& c, const BodyReference& r, const plat::Variant& index) {
  const std::string nothing(kNothingName);
  ComPtr<_CArray> array = arrayNamed(c, r.array);
  if (!array) return nothing;
  ComPtr<_CObject> found = c.kernel->ReadArrayElement(array.get(), index);
  Site last = r.element;
  if (!r.member.empty()) {
    if (!found) return nothing;
    if (found->ObjectDefinition()->Kind() != ddoKCollectionDef) {
      reportEvaluationError(c, r.element, kMustBeCollections);
      return nothing;
    }
    found = c.kernel->ReadCollectionMember(found->MakeCollection().get(),
                                           plat::Variant(std::string(r.member)));
    last = r.memberSite;
  }
  if (!found) {
    reportEvaluationError(c, last, kNothing);
    return nothing;
  }
  ComPtr<_CDefinition> d = found->ObjectDefinition();
  if (d->Kind() != ddoKVariableDef) {
    reportEvaluationError(c, last, r.wrongKind);
    return nothing;
  }
  return d->Name();
}

}  // namespace DriverFramework
