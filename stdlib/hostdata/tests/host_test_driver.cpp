#include "stdlib/hostdata/tests/host_test_driver.h"

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/forwarding_data_model.h"
#include "testing/test_driver/test_driver.h"

namespace hostdata_tests {

using namespace VXRHartTypes;
using plat::ComPtr;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;

namespace {

HostDriverScenario& scenario() {
  static HostDriverScenario s;
  return s;
}

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

void add(IDDComponents* cm, _CObject* object) { cm->DDWorkerDB()->AddObject(object); }

ComPtr<_CDataItem> variableItem(std::string_view name) {
  auto item = create<_CDataItem>();
  item->Initialize(dddiTDefinition);
  item->Definition(definition(name, ddoKVariableDef).get());
  return item;
}
ComPtr<_CDataItem> constantItem() {
  auto item = create<_CDataItem>();
  item->Initialize(dddiTValue);
  item->Value(plat::Variant(std::int16_t{254}));
  return item;
}

// A read command whose reply holds the given items.
void addCommand(IDDComponents* cm, std::string_view name, std::int16_t number,
                std::initializer_list<ComPtr<_CDataItem>> reply) {
  auto command = create<_CCommand>();
  command->Definition(definition(name, ddoKCommandDef).get());
  command->Number(number);
  command->Operation(ddcoTRead);
  auto t = create<_CTransaction>();
  t->TNo(0);
  t->Request(create<_CDataItemList>().get());
  auto items = create<_CDataItemList>();
  for (const auto& item : reply) items->Add(item.get());
  t->Reply(items.get());
  auto transactions = create<_CTransactionSet>();
  transactions->Add(t.get());
  command->Transactions(transactions.get());
  add(cm, command->MakeObject().get());
}

struct MenuEntry {
  std::string_view name;
  enumDDObjectKind kind;
  bool display = false;
  bool readOnly = false;
};
void addMenu(IDDComponents* cm, std::string_view name, std::initializer_list<MenuEntry> entries) {
  auto menu = create<_CMenu>();
  menu->Definition(definition(name, ddoKMenuDef).get());
  menu->Label(name);
  auto items = create<_CMenuItemList>();
  for (const MenuEntry& e : entries) {
    auto item = create<_CMenuItem>();
    item->Definition(definition(e.name, e.kind).get());
    item->Qualification(ddmiqTDisplayValue, e.display);
    item->Qualification(ddmiqTReadOnly, e.readOnly);
    items->Add(item.get());
  }
  menu->Items(items.get());
  add(cm, menu->MakeObject().get());
}

void addVariable(IDDComponents* cm, std::string_view name, std::string_view label) {
  auto variable = create<_CVariable>();
  variable->Definition(definition(name, ddoKVariableDef).get());
  variable->Label(label);
  variable->Class()->ClassInfo(ddvCDevice, true);
  auto type = create<_CType>();
  type->Kind(ddvTInt);
  type->Size(2);
  variable->TypeInfo(type.get());
  variable->Validity(false);
  add(cm, variable->MakeObject().get());
}

void addMethod(IDDComponents* cm, std::string_view name, std::string_view label) {
  auto method = create<_CMethod>();
  method->Definition(definition(name, ddoKMethodDef).get());
  method->Label(label);
  method->Validity(true);
  add(cm, method->MakeObject().get());
}

struct _HostTestDriver : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{6C0F3D61-2B57-4E1A-9C43-5A8E21D7B901}",
                       "{6C0F3D61-2B57-4E1A-9C43-5A8E21D7B902}");
};

class HostTestDriver final : public testing_support::ForwardingDataModel<_HostTestDriver> {
 public:
  HostTestDriver() : scenario_(scenario()) {
    inner_ = plat::createObject<VXRHartComps::IDDDataModel>(testing_support::kTestDriverDataModel);
  }

  std::shared_ptr<plat::Collection> GetCompilerAttrs() override { return {}; }
  void InitVariables(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitVariables(cm, c, r);
    addVariable(cm, "__VXR__DynAvailTime", "Driver refresh");
    addVariable(cm, "__vxr__staticavailtime", "Driver static");
  }
  void InitCommands(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitCommands(cm, c, r);
    addCommand(cm, "Reset_Configuration_Change_Flag", 99, {});
    addCommand(cm, "read_dynamic_variables_and_pv_current", 3,
               {variableItem("response_code"), variableItem("device_status"), constantItem(),
                variableItem("pv_unit"), variableItem("pv")});
    if (scenario_.withTransmitterStatus)
      addCommand(cm, "read_additional_transmitter_status", 48,
                 {variableItem("response_code"), variableItem("device_status"), constantItem(),
                  variableItem("mode")});
  }
  void InitMenus(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitMenus(cm, c, r);
    addMenu(cm, "upload_variables",
            {{"tag", ddoKVariableDef, true, false},
             {"mode", ddoKVariableDef, true, true},
             {"method_calibrate", ddoKMethodDef},
             {"tag", ddoKVariableDef}});
    addMenu(cm, "loop_menu",
            {{"tag", ddoKVariableDef}, {"loop_menu", ddoKMenuDef}, {"loop_inner", ddoKMenuDef}});
    addMenu(cm, "loop_inner", {{"damping", ddoKVariableDef}, {"loop_menu", ddoKMenuDef}});
  }
  void InitMethods(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitMethods(cm, c, r);
    addMethod(cm, "__VXR__ResetCCFMethod", "Reset flag");
    if (scenario_.ownRefreshMethod)
      addMethod(cm, "__VXR__METHOD_REFRESH_DATASET", "Driver refresh method");
  }
  ComPtr<_CCommand> ComputeCmdAttrs(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                    _CCommand* o) override {
    if (scenario_.identifyFails && n == "read_unique_identifier")
      plat::raiseError(plat::rt::InvalidCall, "VavHostTests", "no identification");
    return inner_->ComputeCmdAttrs(k, cm, n, o);
  }
  void ExecuteMethodBody(IDDKernel* k, IDDComponents* cm, std::string_view n, _CObject* o,
                         bool inAbort) override {
    inner_->ExecuteMethodBody(k, cm, n, o, inAbort);
    if (n == "__VXR__METHOD_REFRESH_DATASET" && scenario_.onDriverRefresh)
      scenario_.onDriverRefresh();
  }

 private:
  HostDriverScenario scenario_;
};

}  // namespace

void useScenario(const HostDriverScenario& s) {
  static const bool registered = [] {
    plat::addClass(
        plat::classEntry<HostTestDriver, _HostTestDriver>("DDDataModel", kHostTestDriver));
    return true;
  }();
  (void)registered;
  scenario() = s;
}

}  // namespace hostdata_tests
