#include "stdlib/fdt12/tests/diagnosis_data_model.h"

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "platform/com/classes.h"
#include "testing/forwarding_data_model.h"

namespace diagnosis_tests {

using namespace VXRHartTypes;
using plat::ComPtr;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;

namespace {

DiagnosisScenario& scenario() {
  static DiagnosisScenario s;
  return s;
}

constexpr std::string_view kAdditionalCommand = "read_additional_status";
constexpr std::string_view kAdditionalVariable = "xmtr_status_0";
constexpr std::string_view kOnlineMenu = "__VXR__OnlineCompareMenu";
constexpr std::string_view kOfflineMenu = "__VXR__OfflineCompareMenu";

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

ComPtr<_CBitEnumeratorSet> bitSet(const std::vector<StatusBit>& bits) {
  auto set = create<_CBitEnumeratorSet>();
  for (const StatusBit& b : bits) {
    auto e = create<_CBitEnumerator>();
    e->Value(b.value);
    e->Description(b.description);
    e->Help(b.help);
    auto status = create<_CStatusClass>();
    for (enumDDStatusOtherType c : b.classes) status->Other(c, true);
    auto outputs = create<_COutputStatusClassSet>();
    for (int k = 0; k < b.outputClasses; ++k) {
      auto o = create<_COutputStatusClass>();
      o->Kind(static_cast<enumDDOutputStatusClass>(k));
      o->Range(k);
      outputs->Add(o.get());
    }
    status->Output(outputs.get());
    e->Status(status.get());
    set->Add(e.get());
  }
  return set;
}

void fillAdditionalVariable(_CVariable* v) {
  v->Definition(definition(kAdditionalVariable, ddoKVariableDef).get());
  v->Label(kAdditionalVariable);
  v->Class()->ClassInfo(ddvCDevice, true);
  v->Handling(ddvhTRead, true);
  v->Handling(ddvhTWrite, false);
  ComPtr<_CType> type = v->TypeInfo();
  if (!type) {
    type = create<_CType>();
    v->TypeInfo(type.get());
  }
  type->Kind(ddvTBitEnumerator);
  type->Size(1);
  type->BitEnumeratorSet(bitSet(scenario().additionalStatusBits).get());
  v->Validity(true);
}

ComPtr<_CDataItem> variableItem(std::string_view name) {
  auto item = create<_CDataItem>();
  item->Initialize(dddiTDefinition);
  item->Definition(definition(name, ddoKVariableDef).get());
  return item;
}

void fillAdditionalCommand(_CCommand* command) {
  command->Definition(definition(kAdditionalCommand, ddoKCommandDef).get());
  command->Number(48);
  command->Operation(ddcoTRead);
  auto t = create<_CTransaction>();
  t->TNo(0);
  t->Request(create<_CDataItemList>().get());
  auto reply = create<_CDataItemList>();
  for (std::string_view name : {"response_code", "device_status", "xmtr_status_0"})
    reply->Add(variableItem(name).get());
  t->Reply(reply.get());
  auto transactions = create<_CTransactionSet>();
  transactions->Add(t.get());
  command->Transactions(transactions.get());
  command->ResponseCodes(create<_CResponseCodeSet>().get());
}

void fillMenu(_CMenu* menu, std::string_view name, const std::vector<MenuEntry>& entries) {
  menu->Definition(definition(name, ddoKMenuDef).get());
  menu->Label(name);
  auto items = create<_CMenuItemList>();
  for (const MenuEntry& e : entries) {
    auto item = create<_CMenuItem>();
    item->Definition(definition(e.name, e.kind).get());
    item->Qualification(ddmiqTReadOnly, e.readOnly);
    items->Add(item.get());
  }
  menu->Items(items.get());
}

const std::optional<std::vector<MenuEntry>>& menuOf(std::string_view name) {
  static const std::optional<std::vector<MenuEntry>> none;
  if (name == kOnlineMenu) return scenario().onlineCompareMenu;
  if (name == kOfflineMenu) return scenario().offlineCompareMenu;
  if (name == "upload_menu") return scenario().uploadMenu;
  return none;
}

struct _DiagnosisDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{2E7A41C0-5D93-4B1F-8A6C-0F3B9D2E7C11}",
                       "{2E7A41C0-5D93-4B1F-8A6C-0F3B9D2E7C12}");
};

class DiagnosisDataModel final
    : public testing_support::ForwardingDataModel<_DiagnosisDataModel,
                                                  VXRHCRVH__000Vav::IDataModelExtension> {
 public:
  // --- IDataModelExtension ----------------------------------------------------------------------
  ComPtr<plat::Unknown> WrappedObject() override { return plat::query<plat::Unknown>(inner_); }
  void WrappedObject(plat::Unknown* v) override {
    inner_ = plat::query<VXRHartComps::IDDDataModel>(v);
    adds_ = !plat::query<_DiagnosisDataModel>(v);
  }
  // The kernel has filled its worker database from the driver before the wrapper stands in
  // front of it: the scenario's objects are added now, to the model the wrapper serves (the
  // offline one for the innermost wrapper, the online one for the wrapper in front of it).
  void OpenPandorra(VXRHCRVH__000Vav::IFdtModelProvider* provider) override {
    ComPtr<IDDComponents> model =
        adds_ ? provider->OfflineComponentsObject() : provider->OnlineComponentsObject();
    addScenarioObjects(model->DDWorkerDB().get());
  }
  void ClosePandorra() override { inner_ = nullptr; }

  // --- IDDDataModel: the scenario's objects (the innermost wrapper computes them) --------------
  ComPtr<_CCommand> ComputeCmdAttrs(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                    _CCommand* o) override {
    if (!adds_ || n != kAdditionalCommand) return inner_->ComputeCmdAttrs(k, cm, n, o);
    fillAdditionalCommand(o);
    return o;
  }
  ComPtr<_CMenu> ComputeMenuAttrs(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                  _CMenu* o) override {
    if (!adds_ || !menuOf(n)) return inner_->ComputeMenuAttrs(k, cm, n, o);
    fillMenu(o, n, *menuOf(n));
    return o;
  }
  ComPtr<_CVariable> ComputeVarAttrs(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                     _CVariable* o) override {
    if (adds_ && n == kAdditionalVariable) return ComputeVarType(k, cm, n, o);
    ComPtr<_CVariable> v = inner_->ComputeVarAttrs(k, cm, n, o);
    if (adds_ && n == "device_status" && v && v->TypeInfo())
      v->TypeInfo()->BitEnumeratorSet(bitSet(scenario().deviceStatusBits).get());
    return v;
  }
  ComPtr<_CVariable> ComputeVarType(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                    _CVariable* o) override {
    if (!adds_ || n != kAdditionalVariable) return inner_->ComputeVarType(k, cm, n, o);
    fillAdditionalVariable(o);
    return o;
  }
  bool ComputeVarValidity(IDDKernel* k, IDDComponents* cm, std::string_view n,
                          _CVariable* o) override {
    return (adds_ && n == kAdditionalVariable) || inner_->ComputeVarValidity(k, cm, n, o);
  }

 private:
  static void addScenarioObjects(VXRHartComps::IDDWorkerDB* db) {
    if (scenario().withAdditionalStatus) {
      auto v = create<_CVariable>();
      fillAdditionalVariable(v.get());
      db->AddObject(v->MakeObject().get());
      auto command = create<_CCommand>();
      fillAdditionalCommand(command.get());
      db->AddObject(command->MakeObject().get());
    }
    for (std::string_view name : {kOnlineMenu, kOfflineMenu}) {
      if (!menuOf(name)) continue;
      auto menu = create<_CMenu>();
      fillMenu(menu.get(), name, *menuOf(name));
      db->AddObject(menu->MakeObject().get());
    }
  }

  bool adds_ = true;
};

}  // namespace

void useScenario(const DiagnosisScenario& s) {
  static const bool registered = [] {
    plat::addClass(plat::classEntry<DiagnosisDataModel, _DiagnosisDataModel>("DataModelWrapper",
                                                                             kDataModelWrapper));
    return true;
  }();
  (void)registered;
  scenario() = s;
}

}  // namespace diagnosis_tests
