// A kernel for the tests of the model's references: the arrays deviceVariables,
// PVdeviceVariables and dynamic_variables as the model defines them, its collections filled by
// the model's own collection procedures, every other member a new variable object carrying its
// definition; index variables answer the values a test gives.
#pragma once

#include <map>
#include <string>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/vireo3xr2/collection_block.h"
#include "testing/doubles/scripted_kernel.h"

namespace vireo_tests {

using namespace VXRHartTypes;
using plat::ComPtr;

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  return DriverFramework::definition(name, kind);
}

class ReferenceKernel : public testing_support::ScriptedKernel {
 public:
  explicit ReferenceKernel(const DriverFramework::Driver& driver) : driver_(driver) {}

  // The value an index variable reads as.
  void value(const std::string& name, std::int32_t v) {
    auto var = create<_CVariable>();
    var->Definition(def(name).get());
    var->Value(plat::Variant(v));
    variable(name, var);
  }

  // Takes an element out of an array.
  void dropElement(const std::string& array, std::int32_t index) { arrays_[array].erase(index); }

  ComPtr<_CArray> GetArray(_CDefinition* d) override {
    if (!elementsOf(d->Name())) return {};
    auto a = create<_CArray>();
    a->Definition(def(d->Name(), ddoKArrayDef).get());
    return a;
  }
  ComPtr<_CObject> ReadArrayElement(_CArray* a, const plat::Variant& index) override {
    const auto* elements = elementsOf(a->Definition()->Name());
    auto it = elements->find(index.toI4());
    if (it == elements->end()) return {};
    return objectOf(it->second, ddoKCollectionDef);
  }
  ComPtr<_CObject> ReadCollectionMember(_CCollection* c, const plat::Variant& ident) override {
    ComPtr<_CMemberSet> members = c->Members();
    ComPtr<_CMember> m;
    for (std::int32_t i = 1; i <= members->Count() && !m; ++i)
      if (ComPtr<_CMember> candidate = members->Item(plat::Variant(i));
          candidate->Ident() == ident.toText())
        m = candidate;
    if (!m) return {};
    ComPtr<_CDefinition> d = m->Definition();
    if (d->Kind() != ddoKVariableDef && d->Kind() != ddoKCollectionDef) return {};  // undefined
    return objectOf(d->Name(), static_cast<enumDDObjectKind>(d->Kind()));
  }

 private:
  using Elements = std::map<std::int32_t, std::string>;
  const Elements* elementsOf(const std::string& array) const {
    auto it = arrays_.find(array);
    return it == arrays_.end() ? nullptr : &it->second;
  }
  ComPtr<_CObject> objectOf(const std::string& name, enumDDObjectKind kind) {
    if (kind == ddoKCollectionDef) {
      auto c = create<_CCollection>();
      c->Definition(def(name, kind).get());
      DriverFramework::Context context{this, ComponentModel().get(), name, driver_};
      return DriverFramework::dispatch(driver_.dispatch.collections, context, c.get())
          ->MakeObject();
    }
    auto v = create<_CVariable>();
    v->Definition(def(name, kind).get());
    return v->MakeObject();
  }

  const DriverFramework::Driver& driver_;
  const Elements readings_{
      {0, "level_reading"}, {1, "volume_reading"}, {2, "ifclvl_reading"}, {3, "ifcvol_reading"}};
  std::map<std::string, Elements> arrays_{
      {"deviceVariables", readings_},
      {"PVdeviceVariables", readings_},
      {"dynamic_variables",
       {{0, "primary_variable"},
        {1, "secondary_variable"},
        {2, "tertiary_variable"},
        {3, "quaternary_variable"}}},
  };
};

}  // namespace vireo_tests
