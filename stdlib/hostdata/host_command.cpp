#include "stdlib/hostdata/host_command.h"

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/automation/collection.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav::modFDTDataModel {

using namespace VXRHartTypes;
using plat::ComPtr;

namespace {

struct HostResponseCode {
  std::int16_t value;
  enumDDResponseCodeType kind;
  std::int32_t descriptionId;
};
constexpr HostResponseCode kResponseCodes[] = {
    {0, ddrcTSUCCESS, 4000},
    {6, ddrcTMISC_WARNING, 4001},
    {7, ddrcTMISC_WARNING, 4002},
    {16, ddrcTMISC_WARNING, 4003},
};
constexpr std::string_view kReplyVariables[] = {"response_code", "device_status"};
constexpr std::int32_t kOnlineDataSet = 1;

ComPtr<_CDataItem> variableItem(std::string_view name) {
  ComPtr<_CDataItem> item = create<_CDataItem>();
  item->Initialize(dddiTDefinition);
  ComPtr<_CDefinition> def = create<_CDefinition>();
  def->Initialize(name, ddoKVariableDef);
  item->Definition(def.get());
  item->Mask(0);
  return item;
}

}  // namespace

ComPtr<_CCommand> ResetConfigurationChangeFlagAttrs(VXRHartComps::IDDKernel*,
                                                    VXRHartComps::IDDComponents*, std::string_view,
                                                    _CCommand* Obj) {
  Obj->Number(kResetConfigurationChangeFlagNumber);
  Obj->Operation(ddcoTCommand);

  ComPtr<_CTransaction> transaction = create<_CTransaction>();
  transaction->TNo(0);
  transaction->Request(create<_CDataItemList>().get());
  ComPtr<_CDataItemList> reply = create<_CDataItemList>();
  for (std::string_view name : kReplyVariables) reply->Add(variableItem(name).get());
  transaction->Reply(reply.get());
  ComPtr<_CTransactionSet> transactions = create<_CTransactionSet>();
  transactions->Add(transaction.get());
  Obj->Transactions(transactions.get());

  ComPtr<_CResponseCodeSet> codes = create<_CResponseCodeSet>();
  for (const HostResponseCode& c : kResponseCodes) {
    ComPtr<_CResponseCode> code = create<_CResponseCode>();
    code->Value(c.value);
    code->Kind(c.kind);
    code->Description(DDConstants::GetResString(c.descriptionId));
    code->Help("");
    codes->Add(code.get());
  }
  Obj->ResponseCodes(codes.get());
  return Obj;
}

ComPtr<_CMethod> RefreshDataSetLabel(VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*,
                                     _CMethod* Obj) {
  Obj->Label("Refresh Dataset");
  Obj->Help("Call refresh of the online dataset");
  return Obj;
}

ComPtr<_CMethod> RefreshDataSetValidity(VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents*,
                                        _CMethod* Obj) {
  Obj->Validity(true);
  return Obj;
}

void RefreshDataSetBody(VXRHartComps::IDDKernel*, VXRHartComps::IDDComponents* ComponentModel,
                        std::string_view, _CObject*, bool) {
  ComPtr<VXRHartComps::IDDWorkerDB> db;
  ComPtr<_CDDWorkerDB> library;
  plat::ignoreErrors([&] {
    db = ComponentModel->DDWorkerDB();
    library = plat::query<_CDDWorkerDB>(db);
  });
  if (!library || library->DBKind() != kOnlineDataSet) return;

  ComPtr<VXRHartComps::IDDDTMGUI> gui = ComponentModel->DDGUI();
  gui->StopCurrentEditing();
  const std::shared_ptr<plat::Collection> variables = library->GetObjectsByKind(ddoKVariableDef);
  for (std::int32_t i = 1, n = variables->Count(); i <= n; ++i) {
    ComPtr<_CDefinition> def =
        plat::query<_CDefinition>(variables->Item(plat::Variant(i)).object());
    ComPtr<_CVariable> variable = db->ReadObject(def.get())->MakeVariable();
    if (!variable->Class()->ClassInfo(ddvCLocal)) {
      db->SetVariableAvailable(def.get(), false);
      db->SetVariableToBeWritten(def.get(), false);
    }
    gui->ShowObject(db->ReadObject(def.get()).get());
  }
  plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(gui)->RefreshView();
}

}  // namespace VXRHCRVH__000Vav::modFDTDataModel
