// A kernel for the tests of a driver's relations, arrays and collections: arrays and
// collections are filled by the driver's own procedures (kept once filled, as the library's
// kernel keeps them), elements and members are read as the library's kernel reads them (the
// first of that index or identifier; a collection's object for a collection, else a variable
// object carrying the definition; nothing for an undefined one), variables answer the values a
// test gives, every read counted. A test may take an element or a member away (drop), as a
// driver whose table lacked it would, or have a member name another item (redirect).
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "testing/doubles/scripted_kernel.h"

namespace driver_framework_tests {

using namespace VXRHartTypes;
using plat::ComPtr;

class ListedKernel : public testing_support::ScriptedKernel {
 public:
  explicit ListedKernel(const DriverFramework::Driver& driver) : driver_(driver) {}

  void value(const std::string& name, std::int32_t v) {
    auto var = create<_CVariable>();
    var->Definition(DriverFramework::definition(name, ddoKVariableDef).get());
    var->Value(plat::Variant(static_cast<std::int16_t>(v)));
    variable(name, var);
  }
  // Forgets the arrays and collections filled so far.
  void invalidate() {
    arrays_.clear();
    collections_.clear();
  }
  // Element Index of Array, or member Ident of a collection, is no longer found.
  void drop(const std::string& arrayOrCollection, const std::string& indexOrIdent) {
    dropped_.emplace(arrayOrCollection, indexOrIdent);
  }
  // Member Ident of a collection names another item (a collection, say) from now on.
  void redirect(const std::string& collection, const std::string& ident, std::string name,
                enumDDObjectKind kind) {
    redirected_[{collection, ident}] = {std::move(name), kind};
  }
  std::size_t readsOf(std::string_view name) const {
    std::size_t n = 0;
    for (const std::string& r : reads())
      if (r == name) ++n;
    return n;
  }

  ComPtr<_CArray> GetArray(_CDefinition* d) override {
    auto& kept = arrays_[d->Name()];
    if (!kept) {
      auto a = create<_CArray>();
      a->Definition(DriverFramework::definition(d->Name(), ddoKArrayDef).get());
      kept = DriverFramework::dispatch(driver_.dispatch.arrays, context(d->Name()), a.get());
    }
    return kept;
  }
  ComPtr<_CCollection> GetCollection(_CDefinition* d) override {
    auto& kept = collections_[d->Name()];
    if (!kept) {
      auto c = create<_CCollection>();
      c->Definition(DriverFramework::definition(d->Name(), ddoKCollectionDef).get());
      kept = DriverFramework::dispatch(driver_.dispatch.collections, context(d->Name()), c.get());
    }
    return kept;
  }
  ComPtr<_CObject> ReadArrayElement(_CArray* a, const plat::Variant& index) override {
    ComPtr<_CElementList> elements = a->Elements();
    for (std::int32_t i = 1; i <= elements->Count(); ++i) {
      ComPtr<_CElement> e = elements->Item(plat::Variant(i));
      if (plat::compare(plat::Variant(e->Value()), index) == plat::VarCmp::Eq)
        return dropped_.count({a->Definition()->Name(), index.toText()})
                   ? nullptr
                   : objectOf(e->Definition());
    }
    return {};
  }
  ComPtr<_CObject> ReadCollectionMember(_CCollection* c, const plat::Variant& ident) override {
    ComPtr<_CMemberSet> members = c->Members();
    for (std::int32_t i = 1; i <= members->Count(); ++i) {
      ComPtr<_CMember> m = members->Item(plat::Variant(i));
      if (m->Ident() != ident.toText()) continue;
      const std::pair<std::string, std::string> key{c->Definition()->Name(), m->Ident()};
      if (dropped_.count(key)) return {};
      if (auto r = redirected_.find(key); r != redirected_.end())
        return objectOf(DriverFramework::definition(r->second.first, r->second.second));
      return objectOf(m->Definition());
    }
    return {};
  }

 private:
  DriverFramework::Context context(std::string_view name) {
    return DriverFramework::Context{this, ComponentModel().get(), name, driver_};
  }
  ComPtr<_CObject> objectOf(const ComPtr<_CDefinition>& d) {
    switch (d->Kind()) {
      case ddoKArrayDef: return GetArray(d.get())->MakeObject();
      case ddoKCollectionDef: return GetCollection(d.get())->MakeObject();
      case ddoKVariableDef: {
        auto v = create<_CVariable>();
        v->Definition(d.get());
        return v->MakeObject();
      }
      case ddoKCommandDef: {
        auto cmd = create<_CCommand>();
        cmd->Definition(d.get());
        return cmd->MakeObject();
      }
      default: return {};  // the undefined definition of an unresolved element
    }
  }

  const DriverFramework::Driver& driver_;
  std::map<std::string, ComPtr<_CArray>> arrays_;
  std::map<std::string, ComPtr<_CCollection>> collections_;
  std::set<std::pair<std::string, std::string>> dropped_;
  std::map<std::pair<std::string, std::string>, std::pair<std::string, enumDDObjectKind>>
      redirected_;
};

}  // namespace driver_framework_tests
