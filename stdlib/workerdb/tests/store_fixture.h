// A worker database in a component model of test doubles (scripted GUI manager, scripted
// communication, a kernel that works on the store), and the small makers of DD objects the
// tests register in it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "stdlib/workerdb/internal.h"
#include "stdlib/workerdb/tests/store_kernel.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/doubles/scripted_kernel.h"

namespace VXRHCRVH__000Vav::workerdb {
// Reads and moves the database's change counter.
struct ChangeCounterProbe {
  static std::int32_t level(const CDDWorkerDB& db) { return db.currentChangeLevel_; }
  static void jump(CDDWorkerDB& db, std::int32_t level) { db.currentChangeLevel_ = level; }
};
}  // namespace VXRHCRVH__000Vav::workerdb

namespace workerdb_tests {

using namespace VXRHartTypes;
using VXRHartComps::IDDWorkerDB;
using VXRHCRVH__000Vav::_CDDWorkerDB;
using VXRHCRVH__000Vav::IDataBaseExtension;
using VXRHCRVH__000Vav::workerdb::CDDWorkerDB;
template <class T>
using ComPtr = plat::ComPtr<T>;

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  ComPtr<_CDefinition> d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// What a registered variable is like; the defaults make a readable, writable device variable
// of a known type without a value.
struct Var {
  std::string name;
  plat::Variant value = plat::Variant();
  bool available = false;
  bool local = false;
  bool writable = true;
  bool readable = true;
  bool dynamic = false;
  enumDDVariableType type = ddvTFloat;
};

inline ComPtr<_CVariable> makeVariable(const Var& spec) {
  ComPtr<_CVariable> v = create<_CVariable>();
  v->Definition(def(spec.name).get());
  if (spec.type != ddvTUndefined) v->TypeInfo()->Kind(spec.type);
  v->Handling(ddvhTWrite, spec.writable);
  v->Handling(ddvhTRead, spec.readable);
  v->Class()->ClassInfo(ddvCLocal, spec.local);
  v->Class()->ClassInfo(ddvCDynamic, spec.dynamic);
  if (!spec.value.isEmpty()) v->Value(spec.value);
  v->Available(spec.available);
  return v;
}

template <class I>
ComPtr<_CObject> itemOf(_CDefinition* d) {
  ComPtr<I> o = create<I>();
  o->Definition(d);
  return o->MakeObject();
}

// A DD object of any kind but a variable, with only its definition.
inline ComPtr<_CObject> makeItem(std::string_view name, enumDDObjectKind kind) {
  using Maker = ComPtr<_CObject> (*)(_CDefinition*);
  static constexpr Maker kMakers[] = {
      nullptr,           itemOf<_CCommand>, itemOf<_CMenu>, nullptr,         itemOf<_CMethod>,
      itemOf<_CRefresh>, itemOf<_CUnit>,    nullptr,        itemOf<_CArray>, itemOf<_CCollection>,
  };
  static_assert(std::size(kMakers) == ddoKMax + 1);
  const Maker make = kind >= 0 && kind <= ddoKMax ? kMakers[kind] : nullptr;
  if (!make) {
    ADD_FAILURE() << "no maker for kind " << kind;
    return nullptr;
  }
  return make(def(name, kind).get());
}

// One component model around a new worker database.
struct Model {
  ComPtr<testing_support::ComponentContainerDouble> container =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<StoreKernel> kernel = plat::makeObject<StoreKernel>();
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<_CDDWorkerDB> db = VXRHCRVH__000Vav::newWorkerDB();
  ComPtr<IDDWorkerDB> store = plat::query<IDDWorkerDB>(db);
  ComPtr<IDataBaseExtension> data = plat::query<IDataBaseExtension>(db);

  Model() {
    container->kernelInformation(plat::makeObject<testing_support::DriverInformation>());
    container->gui(gui);
    container->kernel(kernel);
    container->kernelExtension(kernel);
    container->comm(comm);
    container->workerDB(store);
  }
  CDDWorkerDB& impl() { return static_cast<CDDWorkerDB&>(*db); }

  void add(const Var& spec) { store->AddObject(makeVariable(spec)->MakeObject().get()); }
  void add(std::string_view name, enumDDObjectKind kind) {
    store->AddObject(makeItem(name, kind).get());
  }
  // A copy of the stored variable.
  ComPtr<_CVariable> var(std::string_view name) {
    return store->Object(plat::Variant(std::string(name)))->MakeVariable();
  }
  ComPtr<_CObject> object(std::string_view name) {
    return store->Object(plat::Variant(std::string(name)));
  }
  std::int32_t level() { return VXRHCRVH__000Vav::workerdb::ChangeCounterProbe::level(impl()); }
  void jumpChangeLevel(std::int32_t level) {
    VXRHCRVH__000Vav::workerdb::ChangeCounterProbe::jump(impl(), level);
  }
  void write(std::string_view name, const plat::Variant& value) {
    store->WriteValue(def(name).get(), value);
  }
  // The names the GUI manager was asked to show since the last mark, in order.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    const auto calls = gui->callsOf("ShowObject");
    for (std::size_t i = shownMark; i < calls.size(); ++i) out.push_back(calls[i].text);
    return out;
  }
  void markShown() { shownMark = gui->callsOf("ShowObject").size(); }
  std::size_t shownMark = 0;

  // The filler's mark kept with the stored object (0 for none), and the object written back as
  // a filler leaves it, with a mark.
  std::uint32_t fillMark(std::string_view name) {
    std::uint32_t mark = 0;
    plat::query<VXRHCRVH__000Vav::IStoredReading>(db)->ReadObjectMarked(def(name).get(), mark);
    return mark;
  }
  void writeFilled(std::string_view name, std::uint32_t mark) {
    plat::query<VXRHCRVH__000Vav::IStoredReading>(db)->WriteFilledObject(
        store->ReadObject(def(name).get()).get(), mark);
  }
};

}  // namespace workerdb_tests
