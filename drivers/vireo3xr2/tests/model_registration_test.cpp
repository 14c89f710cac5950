// The model as the library's kernel builds it: the driver's items in the kernel's order of kinds,
// then the library's host items, each name once; and every method an item or a body names by
// name (action lists, abort methods) is one the model registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "ddtypes/ddtypes.h"
#include "drivers/vireo3xr2/method_bodies.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

// The library's kernel on the driver with the library's own host data model (no stand-in).
class VireoModel : public ::testing::Test {
 protected:
  VireoModel() {
    model->workerDB(db);
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    comm->completeSynchronously(true);
    gui->LanguageID("en");
    kernel->InitializeDB("VXRHCRV56E50202.DDDataModel");
  }
  ~VireoModel() override {
    model->kernelExtension(nullptr);
    model->kernel(nullptr);
  }

  ComPtr<_CDefinition> definitionAt(std::int32_t position) {
    return db->Object(plat::Variant(position))->ObjectDefinition();
  }
  static ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind) {
    auto d = create<_CDefinition>();
    d->Initialize(name, kind);
    return d;
  }
  bool isMethod(std::string_view name) {
    auto o = db->ReadObject(def(name, ddoKMethodDef).get());
    return o && o->ObjectDefinition()->Kind() == ddoKMethodDef;
  }

  ComPtr<testing_support::ComponentContainerDouble> model =
      plat::makeObject<testing_support::ComponentContainerDouble>();
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      plat::query<VXRHartComps::IDDWorkerDB>(plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB"));
  ComPtr<testing_support::ScriptedGuiManager> gui =
      plat::makeObject<testing_support::ScriptedGuiManager>();
  ComPtr<testing_support::ScriptedCommWrapper> comm =
      plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHartComps::IDDKernel> kernel =
      plat::query<VXRHartComps::IDDKernel>(plat::CreateObject("VXRHCRVH__000Vav.CHARTKernel"));
};

TEST_F(VireoModel, RegistersItsItemsByKindThenTheHostItemsEachNameOnce) {
  // The boundaries between the kinds: the last of one kind, the first of the next.
  const struct {
    std::int32_t position;
    enumDDObjectKind kind;
  } bounds[] = {{1239, ddoKVariableDef}, {1240, ddoKCommandDef},   {1384, ddoKCommandDef},
                {1385, ddoKMenuDef},     {1475, ddoKMenuDef},      {1476, ddoKMethodDef},
                {1509, ddoKMethodDef},   {1596, ddoKCollectionDef}};
  ASSERT_GT(db->Count(), 1596);
  for (const auto& b : bounds) EXPECT_EQ(definitionAt(b.position)->Kind(), b.kind) << b.position;
  const enumDDObjectKind relation = definitionAt(1510)->Kind();
  EXPECT_TRUE(relation == ddoKRefreshDef || relation == ddoKUnitDef ||
              relation == ddoKWriteAsOneDef);
  // The first host item follows the driver's last one: a host variable.
  const ComPtr<_CDefinition> firstHost = definitionAt(1597);
  EXPECT_EQ(firstHost->Kind(), ddoKVariableDef);
  EXPECT_TRUE(firstHost->Name().starts_with("__VXR__")) << firstHost->Name();
  // The host data model passes over the names the driver holds itself, compared ignoring case.
  std::map<std::string, std::int32_t> seen;
  for (std::int32_t i = 1; i <= db->Count(); ++i) {
    std::string name = definitionAt(i)->Name();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    const auto [at, fresh] = seen.emplace(name, i);
    EXPECT_TRUE(fresh) << name << " at " << i << " and at " << at->second;
  }
  EXPECT_EQ(kernel->Commands()->Count(), 145);
}

// Every action list of every variable, as the driver fills its attributes in the model, names a
// method of the model; so does every abort method a body adds.
TEST_F(VireoModel, EveryActionAndAbortMethodIsARegisteredMethod) {
  using List = ComPtr<_CDefinitionList> (_CVariable::*)();
  static constexpr List kLists[] = {&_CVariable::PreReadActions,  &_CVariable::PostReadActions,
                                    &_CVariable::PreWriteActions, &_CVariable::PostWriteActions,
                                    &_CVariable::PreEditActions,  &_CVariable::PostEditActions};
  const ComPtr<VXRHartComps::IDDDataModel> driver = kernel->DataModel();
  // The rules that read other variables take their values from the data set, not the device.
  db->SetVariableAvailable(nullptr, true);
  std::set<std::string> actions;
  int computed = 0;
  for (std::int32_t i = 1; i <= 1239; ++i) {
    const ComPtr<_CDefinition> d = definitionAt(i);
    auto v = create<_CVariable>();
    v->Definition(d.get());
    if (plat::ignoreErrors(
            [&] { driver->ComputeVarAttrs(kernel.get(), model.get(), d->Name(), v.get()); }) != 0)
      continue;
    ++computed;
    for (List list : kLists) {
      const ComPtr<_CDefinitionList> l = (v.get()->*list)();
      for (std::int32_t n = 1; l && n <= l->Count(); ++n) {
        const ComPtr<_CDefinition> a = l->Item(plat::Variant(n));
        EXPECT_EQ(a->Kind(), ddoKMethodDef) << d->Name();
        actions.insert(a->Name());
      }
    }
  }
  EXPECT_EQ(computed, 1239);
  // The actions the driver's variables carry (the level and range actions among them).
  EXPECT_TRUE(actions.contains("clear_EnteredPassword"));
  EXPECT_TRUE(actions.contains("copy_status_event_value"));
  for (const std::string& a : actions) EXPECT_TRUE(isMethod(a)) << a;
  for (std::string_view a : Vireo3xR2::AbortMethods::kAll) EXPECT_TRUE(isMethod(a)) << a;
}

}  // namespace
