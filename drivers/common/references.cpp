// Resolution of run-time references through the kernel, with their evaluation-error reports.
#include "drivers/common/references.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "drivers/common/item_array.h"
#include "drivers/common/member_collection.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"
#include "platform/errors/errors.h"

namespace DriverFramework {

using namespace VXRHartTypes;

namespace {

template <class T>
T* required(const ComPtr<T>& p) {
  if (!p) plat::raiseError(plat::rt::ObjectNotSet);
  return p.get();
}

// The array a reference names, asked for through the definition kept for the name (the kernel
// changes no definition it reads).
ComPtr<_CArray> arrayNamed(const Context& c, std::string_view name) {
  if (_CDefinition* kept = keptDefinition(name, ddoKArrayDef)) return c.kernel->GetArray(kept);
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

// The bytes a variable's value takes on the wire, from the driver's own record of it (0 for a
// variable it has no record of): taking the variable from the kernel in the middle of a
// command's fill would count as a read of that fill.
std::int32_t wireWidth(const Context& c, std::string_view name) {
  const auto* b =
      findBinding(c.driver.dispatch.variables, c.index ? &c.index->variables : nullptr, name);
  if (!b || !b->record) return 0;
  enumDDVariableType kind = ddvTUndefined;
  std::int32_t size = 0;
  if (b->procedure == &fillVariable) {
    const auto* r = static_cast<const VariableRecord*>(b->record);
    kind = r->type;
    size = r->size;
  } else if (b->procedure == &fillVarRecord) {
    const auto* r = static_cast<const VarRecord*>(b->record);
    kind = r->kind;
    size = r->size;
  }
  switch (kind) {
    case ddvTFloat: return 4;
    case ddvTDouble: return 8;
    default: return size;
  }
}

// What the reference's members reach through the first other element of the array that has them.
std::int32_t widthThroughAnotherElement(const Context& c, const Reference& r, _CArray* array) {
  ComPtr<_CElementList> elements = array->Elements();
  const std::int32_t n = elements ? elements->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    std::int32_t width = 0;
    plat::ignoreErrors([&] {
      ComPtr<_CElement> e = elements->Item(plat::Variant(i));
      ComPtr<_CObject> found = c.kernel->ReadArrayElement(array, plat::Variant(e->Value()));
      for (const MemberStep& m : r.members)
        if (found)
          found = c.kernel->ReadCollectionMember(found->MakeCollection().get(),
                                                 plat::Variant(std::string(m.ident)));
      if (!found) return;
      ComPtr<_CDefinition> d = found->ObjectDefinition();
      if (d->Kind() == ddoKVariableDef) width = wireWidth(c, d->Name());
    });
    if (width > 0) return width;
  }
  return 0;
}

// Whether a reference of the driver's own tables goes through a dynamic-variable slot the device
// does not use (which leaves what it fills without a definition). The slot's code is the one
// that fill read, as the worker database holds it: no read of its own.
bool throughUnusedSlot(const Context& c, const Reference* r) {
  if (!r || !c.model ||
      std::find(std::begin(kSlotCodes), std::end(kSlotCodes), r->indexVariable) ==
          std::end(kSlotCodes))
    return false;
  ComPtr<VXRHartComps::IDDWorkerDB> db = c.model->DDWorkerDB();
  if (!db) return false;
  ComPtr<_CObject> stored = db->ReadObject(definition(r->indexVariable, ddoKVariableDef).get());
  return stored && selectsUnusedSlot(*r, required(stored->MakeVariable())->Value());
}

// Whether the element of the array, or the member of the collection, is one the driver fills
// through an unused slot.
bool elementThroughUnusedSlot(const Context& c, _CObject* array, const plat::Variant& index) {
  bool unused = false;
  plat::ignoreErrors([&] {
    const auto* b = findBinding(c.driver.dispatch.arrays, c.index ? &c.index->arrays : nullptr,
                                array->ObjectDefinition()->Name());
    if (!b || b->procedure != &fillListedArray || !b->record) return;
    const std::int32_t at = index.toI4();
    for (const ListedElement& row : static_cast<const ListedArrayRecord*>(b->record)->elements)
      if (row.index == at) unused = throughUnusedSlot(c, row.reference);
  });
  return unused;
}
bool memberThroughUnusedSlot(const Context& c, _CObject* collection, std::string_view ident) {
  bool unused = false;
  plat::ignoreErrors([&] {
    const auto* b =
        findBinding(c.driver.dispatch.collections, c.index ? &c.index->collections : nullptr,
                    collection->ObjectDefinition()->Name());
    if (!b || b->procedure != &fillMemberCollection || !b->record) return;
    for (const MemberRecord& row : static_cast<const MemberCollectionRecord*>(b->record)->members)
      if (row.ident == ident) unused = throughUnusedSlot(c, row.reference);
  });
  return unused;
}

bool reachedObject(_CDataItem* item) {
  if (item->Kind() != dddiTDefinition) return false;
  ComPtr<_CDefinition> d = item->Definition();
  return d && d->Kind() != ddoKUndefined;
}

}  // namespace

void addItemInFront(_CDataItemList* list, _CDataItem* item, std::int32_t unusedWidth, bool reply) {
  // Only a reply item through an unused slot asks what follows it (the walk reads the items
  // alone).
  bool objectFollows = false;
  if (reply && unusedWidth > 0) {
    const std::int32_t n = list->Count();
    for (std::int32_t i = 1; i <= n && !objectFollows; ++i)
      objectFollows = reachedObject(list->Item(plat::Variant(i)).get());
  }
  if (!objectFollows) {
    list->Add(item, 1, 0);
    return;
  }
  for (std::int32_t i = 0; i < unusedWidth; ++i) {
    auto filler = create<_CDataItem>();
    filler->Initialize(dddiTValue);
    filler->Value(plat::Variant(0));
    list->Add(filler.get(), 1, 0);
  }
}

ComPtr<_CDefinition> resolve(const Context& c, const Reference& r, std::int32_t* unusedWidth) {
  if (unusedWidth) *unusedWidth = 0;
  ComPtr<_CObject> array = required(arrayNamed(c, r.array))->MakeObject();
  plat::Variant index(r.index);
  if (!r.indexVariable.empty())
    index = required(c.kernel->ReadVariable(definition(r.indexVariable, ddoKVariableDef).get()))
                ->Value();
  ComPtr<_CObject> found = c.kernel->ReadArrayElement(array->MakeArray().get(), index);
  // A slot the device does not use selects no device variable, here or in the element or member
  // the driver fills through it: nothing to report.
  auto unusedSlot = [&] {
    if (unusedWidth) *unusedWidth = widthThroughAnotherElement(c, r, array->MakeArray().get());
    return ComPtr<_CDefinition>();
  };
  if (!found && (selectsUnusedSlot(r, index) || elementThroughUnusedSlot(c, array.get(), index)))
    return unusedSlot();
  if (!found) reportEvaluationError(c, r.element, kNothing);
  for (const MemberStep& m : r.members) {
    if (found) {
      ComPtr<_CObject> collection = found;
      found = c.kernel->ReadCollectionMember(found->MakeCollection().get(),
                                             plat::Variant(std::string(m.ident)));
      if (!found && memberThroughUnusedSlot(c, collection.get(), m.ident)) return unusedSlot();
    }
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
