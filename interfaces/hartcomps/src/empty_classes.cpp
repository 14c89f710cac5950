// The creatable class of each contract: it implements nothing, and every member answers its
// empty value (0, false, an empty text, null or an empty Variant). Only ShowUserMessage
// answers BI_ABORT, as if the user had cancelled the message. Outputs are left as they were.

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/empty_data_model.h"
#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/hartcomps/hartcomps.h"
#include "platform/automation/collection.h"
#include "platform/com/server.h"

namespace VXRHartComps {
namespace {

using plat::Variant;
using VXRHartTypes::_CArray;
using VXRHartTypes::_CCollection;
using VXRHartTypes::_CRefresh;
using VXRHartTypes::_CUnit;
using VXRHartTypes::_CValueList;

class EmptyKernel final : public plat::Implements<IDDKernel> {
 public:
  void ComponentModel(IDDComponents*) override {}
  ComPtr<IDDComponents> ComponentModel() override { return {}; }
  void DataModel(IDDDataModel*) override {}
  ComPtr<IDDDataModel> DataModel() override { return {}; }
  void AsyncReadVariable(_CDefinition*) override {}
  ComPtr<_CVariable> ReadVariable(_CDefinition*) override { return {}; }
  ComPtr<_CVariable> GetVariable(_CDefinition*) override { return {}; }
  void WriteVariable(_CDefinition*, const Variant&) override {}
  ComPtr<_CCommand> GetCommand(_CDefinition*) override { return {}; }
  ComPtr<_CCommand> GetSafeCommand(_CDefinition*) override { return {}; }
  void ExecuteCommand(_CCommand*, std::int16_t) override {}
  void AsyncExecuteCommandStart(_CTransactionDef*) override {}
  void AsyncExecuteCommandEnd(_CTransactionDef*) override {}
  ComPtr<_CMenu> StartMenu(_CDefinition*) override { return {}; }
  void ExecuteMenu(_CMenu*, _CObject*, bool) override {}
  ComPtr<_CWriteAsOne> StartWriteAsOne(_CDefinition*) override { return {}; }
  void ExecuteWriteAsOne(_CWriteAsOne*, _CVariable*, bool) override {}
  ComPtr<_CEditDisplay> StartEditDisplay(_CDefinition*) override { return {}; }
  void ExecuteEditDisplay(_CEditDisplay*, _CObject*, bool) override {}
  void ExecuteMethod(_CDefinition*, _CObject*, bool) override {}
  void ExecuteRefresh(_CDefinition*, _CDefinition*) override {}
  void ExecuteUnit(_CDefinition*, _CDefinition*) override {}
  void ExecuteRelations(_CDefinition*) override {}
  ComPtr<_CArray> GetArray(_CDefinition*) override { return {}; }
  ComPtr<_CCollection> GetCollection(_CDefinition*) override { return {}; }
  ComPtr<_CTransactionDef> FindReadCommand(_CDefinition*, _CTransactionDef*) override { return {}; }
  ComPtr<_CTransactionDef> FindWriteCommand(_CDefinition*) override { return {}; }
  void ExecutePreWrites(_CDataItemList*) override {}
  void ExecutePostWrites(_CDataItemList*) override {}
  void ExecutePreReads(_CDataItemList*) override {}
  void ExecutePostReads(_CDataItemList*) override {}
  void ExecuteActions(_CDefinitionList*, _CObject*) override {}
  ComPtr<_CObject> ReadArrayElement(_CArray*, const Variant&) override { return {}; }
  ComPtr<_CObject> ReadCollectionMember(_CCollection*, const Variant&) override { return {}; }
  void InitializeDB(std::string_view) override {}
  ComPtr<_CMenu> GetMenu(_CDefinition*) override { return {}; }
  ComPtr<_CEditDisplay> GetEditDisplay(_CDefinition*) override { return {}; }
  ComPtr<_CMethod> GetMethod(_CDefinition*) override { return {}; }
  ComPtr<_CWriteAsOne> GetWriteAsOne(_CDefinition*) override { return {}; }
  ComPtr<_CDefinitionList> Commands() override { return {}; }
  ComPtr<_CVariable> CalculateVariableType(_CDefinition*) override { return {}; }
  bool GetVariableValidity(_CDefinition*) override { return false; }
  bool GetMethodValidity(_CDefinition*) override { return false; }
};

class EmptyKernel2 final : public plat::Implements<IDDKernel2> {
 public:
  ComPtr<_CMenu> AsyncStartMenu(_CDefinition*) override { return {}; }
  void AsyncExecuteMenu(_CMenu*, _CObject*, bool) override {}
};

class EmptyKernelInformation final : public plat::Implements<IKernelInformation> {
 public:
  ComPtr<plat::Unknown> ManufacturerIcon() override { return {}; }
  std::string ManufacturerName() override { return {}; }
  ComPtr<plat::Unknown> DeviceIcon() override { return {}; }
  std::string DeviceName() override { return {}; }
  std::string DeviceDescription() override { return {}; }
  std::string ExternalHelpFile() override { return {}; }
  std::string StdMenuEntry(enumStdMenuEntrys) override { return {}; }
  std::string ExtMenuEntry(std::int32_t) override { return {}; }
  void GetExtMenuDescription(std::int32_t, enumApplicationID&, std::string&,
                             std::string&) override {}
  std::string ServerPath() override { return {}; }
  std::string ServerName() override { return {}; }
  std::string GetLocalVersion() override { return {}; }
};

class EmptyWorkerDB final : public plat::Implements<IDDWorkerDB> {
 public:
  void ComponentModel(IDDComponents*) override {}
  ComPtr<IDDComponents> ComponentModel() override { return {}; }
  ComPtr<_CObject> ReadObject(_CDefinition*) override { return {}; }
  void WriteObject(_CObject*) override {}
  void AddObject(_CObject*) override {}
  ComPtr<_CValueList> ReadValues(_CDataItemList*) override { return {}; }
  void WriteValues(_CDataItemList*, _CValueList*) override {}
  std::int32_t Count() override { return 0; }
  ComPtr<_CObject> Object(const Variant&) override { return {}; }
  std::int32_t FindNextObject(std::int32_t, std::optional<enumDDObjectKind>) override { return 0; }
  ComPtr<plat::IEnumVariant> NewEnum() override { return {}; }
  void SetVariableAvailable(_CDefinition*, bool) override {}
  void SetVariableError(_CDefinition*, std::int32_t, std::string_view) override {}
  void SetCommandInRecursion(_CDefinition*, bool) override {}
  bool IsCommandInRecursion(_CDefinition*) override { return false; }
  void SetVariableInRecursion(_CDefinition*, bool) override {}
  bool IsVariableInRecursion(_CDefinition*) override { return false; }
  void SetVariableIsChecked(_CDefinition*, bool) override {}
  void SetVariableToBeWritten(_CDefinition*, bool) override {}
  void WriteValue(_CDefinition*, const Variant&) override {}
  void SetRefreshInRecursion(_CDefinition*, bool) override {}
  bool IsRefreshInRecursion(_CDefinition*) override { return false; }
  void SetRefresh(_CDefinition*, _CDefinition*) override {}
  void SetUnitInRecursion(_CDefinition*, bool) override {}
  bool IsUnitInRecursion(_CDefinition*) override { return false; }
  void SetUnit(_CDefinition*, _CDefinition*) override {}
  void ResetInRecursionFlags() override {}
  void SetVariableInReadRecursion(_CDefinition*, bool) override {}
  bool IsVariableInReadRecursion(_CDefinition*) override { return false; }
};

class EmptyBuiltinLib final : public plat::Implements<IDDBuiltinLib> {
 public:
  void ComponentModel(IDDComponents*) override {}
  ComPtr<IDDComponents> ComponentModel() override { return {}; }
  void BiRc(enumDDBuiltinResponses) override {}
  enumDDBuiltinResponses BiRc() override { return BI_SUCCESS; }
  bool IsAbort() override { return false; }
  bool IsRetry() override { return false; }
  ComPtr<_CDefinitionList> AbortMethodsList() override { return {}; }
  void SetCommStatus(std::uint8_t, enumDDBuiltinHandlingType) override {}
  void SetDeviceStatus(std::uint8_t, enumDDBuiltinHandlingType) override {}
  void SetAllRespCode(enumDDBuiltinHandlingType) override {}
  void SetNoDevice(enumDDBuiltinHandlingType) override {}
  void SetRespCode(std::uint8_t, enumDDBuiltinHandlingType) override {}
  void SetXmtrCommStatus(std::uint8_t, enumDDBuiltinHandlingType) override {}
  void SetXmtrAllData(enumDDBuiltinHandlingType) override {}
  void SetXmtrDeviceStatus(std::uint8_t, enumDDBuiltinHandlingType) override {}
  void SetXmtrAllRespCode(enumDDBuiltinHandlingType) override {}
  void SetXmtrData(std::uint8_t, std::uint8_t, enumDDBuiltinHandlingType) override {}
  void SetXmtrNoDevice(enumDDBuiltinHandlingType) override {}
  void SetXmtrRespCode(std::uint8_t, enumDDBuiltinHandlingType) override {}
  void Abort(bool) override {}
  enumDDBuiltinResponses Acknowledge(std::string_view, const Variant&) override {
    return BI_SUCCESS;
  }
  bool AddAbortMethod(std::string_view) override { return false; }
  bool AssignDouble(std::string_view, double) override { return false; }
  bool AssignFloat(std::string_view, float) override { return false; }
  bool AssignInt(std::string_view, std::int16_t) override { return false; }
  bool AssignLong(std::string_view, std::int32_t) override { return false; }
  bool AssignVar(std::string_view, std::string_view) override { return false; }
  bool Dassign(std::string_view, double) override { return false; }
  void Delay(std::int32_t, std::string_view, const Variant&) override {}
  void Display(std::string_view, const Variant&) override {}
  void DisplayCommStatus(std::int16_t) override {}
  void DisplayDeviceStatus(std::int16_t) override {}
  void DisplayResponseStatus(std::int16_t, std::int16_t) override {}
  void DisplayXmtrStatus(std::string_view, std::int16_t) override {}
  enumDDBuiltinResponses ExtSendCommand(std::int16_t, _CCharArray*, _CCharArray*,
                                        _CCharArray*) override {
    return BI_SUCCESS;
  }
  enumDDBuiltinResponses ExtSendCommandTrans(std::int16_t, std::int16_t, _CCharArray*, _CCharArray*,
                                             _CCharArray*) override {
    return BI_SUCCESS;
  }
  bool Fassign(std::string_view, float) override { return false; }
  double Fgetval() override { return 0; }
  double FloatValue(std::string_view) override { return 0; }
  double Fsetval(double) override { return 0; }
  double FvarValue(std::string_view) override { return 0; }
  enumDDBuiltinResponses GetDevVarValue(std::string_view, const Variant&,
                                        std::string_view) override {
    return BI_SUCCESS;
  }
  bool GetDictionaryString(std::string_view, std::string&) override { return false; }
  enumDDBuiltinResponses GetLocalVarValue(std::string_view, const Variant&, Variant&) override {
    return BI_SUCCESS;
  }
  enumDDBuiltinResponses GetMoreStatus(_CCharArray*, _CCharArray*) override { return BI_SUCCESS; }
  void GetStatusCodeString(std::string_view, std::int16_t, std::string&) override {}
  bool Iassign(std::string_view, std::int16_t) override { return false; }
  std::int16_t Igetval() override { return 0; }
  std::int16_t IntValue(std::string_view) override { return 0; }
  std::int16_t Isetval(std::int16_t) override { return 0; }
  std::int16_t IvarValue(std::string_view) override { return 0; }
  bool Lassign(std::string_view, std::int32_t) override { return false; }
  std::int32_t Lgetval() override { return 0; }
  std::int32_t LongValue(std::string_view) override { return 0; }
  std::int32_t Lsetval(std::int32_t) override { return 0; }
  std::int32_t LvarValue(std::string_view) override { return 0; }
  float NaNValue() override { return 0; }
  void ProcessAbort() override {}
  void PutMessage(std::string_view, const Variant&) override {}
  bool RemoveAbortMethod(std::string_view) override { return false; }
  void RemoveAllAbortMethod() override {}
  void RspcodeString(std::int16_t, std::int16_t, _CCharArray*, std::int16_t) override {}
  enumDDBuiltinResponses SaveValues() override { return BI_SUCCESS; }
  std::int32_t SelectFromList(std::string_view, const Variant&, std::string_view) override {
    return 0;
  }
  enumDDBuiltinResponses Send(std::int16_t, _CCharArray*) override { return BI_SUCCESS; }
  enumDDBuiltinResponses SendCommand(std::int16_t) override { return BI_SUCCESS; }
  enumDDBuiltinResponses SendCommandTrans(std::int16_t, std::int16_t) override {
    return BI_SUCCESS;
  }
  enumDDBuiltinResponses SendTrans(std::int16_t, std::int16_t, _CCharArray*) override {
    return BI_SUCCESS;
  }
  void SETNUMBEROFRETRIES(std::int16_t) override {}
  std::int16_t VARID(std::string_view) override { return 0; }
  bool Vassign(std::string_view, std::string_view) override { return false; }
  void Initialize(_CObject*, std::string_view) override {}
  std::string LangText(std::string_view) override { return {}; }
  void SetCurrentMethodState(std::shared_ptr<plat::Collection>) override {}
};

class EmptyBuiltinLib2 final : public plat::Implements<IDDBuiltinLib2> {
 public:
  Variant Func1(std::int32_t, const Variant&) override { return {}; }
  Variant Func2(std::int32_t, const Variant&, const Variant&) override { return {}; }
  void AddUnit(std::int32_t, double, double, std::string_view, std::string_view) override {}
};

class EmptyComponents final : public plat::Implements<IDDComponents> {
 public:
  ComPtr<IDDKernel> DDKernel() override { return {}; }
  ComPtr<IDDKernel> DDKernelExtension() override { return {}; }
  ComPtr<IKernelInformation> KernelInformation() override { return {}; }
  ComPtr<IDDBuiltinLib> DDBuiltinLib(_CObject*, std::string_view) override { return {}; }
  ComPtr<IDDWorkerDB> DDWorkerDB() override { return {}; }
  ComPtr<IDDDTMGUI> DDGUI() override { return {}; }
  ComPtr<IDDCommWrapper> HARTComm() override { return {}; }
  void Upload(_CDefinition*) override {}
  void Download(_CDefinition*) override {}
  void WriteChanges() override {}
};

class EmptyCommWrapper final : public plat::Implements<IDDCommWrapper> {
 public:
  void ComponentModel(IDDComponents*) override {}
  ComPtr<IDDComponents> ComponentModel() override { return {}; }
  bool ExecuteCommand(std::int16_t, _CTransaction*) override { return false; }
  bool AsyncExecuteCommand(_CTransactionDef*) override { return false; }
  enumDDBuiltinResponses LastResult() override { return BI_SUCCESS; }
  void LastResult(enumDDBuiltinResponses) override {}
  std::vector<std::uint8_t> LastStatus() override { return {}; }
  std::vector<std::uint8_t> LastData() override { return {}; }
  void Initialize() override {}
  bool Emulate() override { return false; }
  void Emulate(bool) override {}
  void GetAddressInformation(std::int32_t&, std::string&, std::string&) override {}
  void SetAddressInformation(std::int32_t, std::string_view, std::string_view) override {}
};

class EmptyGui final : public plat::Implements<GuiDefaults> {};

class EmptyGuiUpdateControl final : public plat::Implements<IDDDTMGUIUpdateControl> {
 public:
  bool LockUpdate() override { return false; }
  void LockUpdate(bool) override {}
  void RefreshView() override {}
};

class EmptyPrint final : public plat::Implements<IDDPrint> {
 public:
  bool DoPrint(std::string_view, std::string_view, Variant&) override { return false; }
};

class EmptyErrorHandler final : public plat::Implements<IDDErrorHandler> {
 public:
  enumHandlerResult ObjectError(_CObject*, std::int32_t) override { return ddhrStandard; }
  enumHandlerResult ResponseCodeError(std::span<const std::uint8_t>, _CTransactionDef*) override {
    return ddhrStandard;
  }
  enumHandlerResult EvaluationError(std::string_view) override { return ddhrStandard; }
};

class EmptyDebugTracer final : public plat::Implements<IDDDebugTracer> {
 public:
  std::int32_t TraceInfoLevel() override { return 0; }
  void TraceInfoLevel(std::int32_t) override {}
  enumHandlerResult AddStack(std::string_view) override { return ddhrStandard; }
  enumHandlerResult TraceStack(std::string_view) override { return ddhrStandard; }
  enumHandlerResult ReleaseStack(std::string_view) override { return ddhrStandard; }
  enumHandlerResult TraceText(std::int32_t, std::string_view) override { return ddhrStandard; }
};

class EmptyExternalTracer final : public plat::Implements<IDDExternalTracer> {
 public:
  void AddStack(std::int32_t, std::string_view) override {}
  void ReleaseStack(std::int32_t, std::string_view) override {}
  void TraceStack(std::int32_t, std::string_view) override {}
  enumHandlerResult TraceStackBreak(std::int32_t, IDDWorkerDB*) override { return ddhrStandard; }
  void TraceText(std::int32_t, std::string_view) override {}
  void TraceObjectError(std::string_view) override {}
  void TraceEvaluationError(std::string_view) override {}
  void TraceResponseCodeError(std::string_view) override {}
  enumHandlerResult TraceBreak(IDDWorkerDB*) override { return ddhrStandard; }
  enumHandlerResult WatchBreak(_CObject*, IDDWorkerDB*) override { return ddhrStandard; }
  void SetCallBack(IDDExternalTracerCallBack*) override {}
  void Terminate() override {}
};

class EmptyExternalTracerCallBack final : public plat::Implements<IDDExternalTracerCallBack> {
 public:
  std::int32_t TraceLevelFilter() override { return 0; }
  void TraceLevelFilter(std::int32_t) override {}
  std::int32_t StackLevelFilter() override { return 0; }
  void StackLevelFilter(std::int32_t) override {}
  std::int32_t TraceInfoLevel() override { return 0; }
  void TraceInfoLevel(std::int32_t) override {}
  ComPtr<_CObjectSet> ObjectsToBeWatched() override { return {}; }
  void Terminate() override {}
};

class HartCompsEnumClass final : public plat::Implements<_HartCompsEnum> {};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<EmptyKernel>("IDDKernel", "VXRHartComps.IDDKernel"),
    plat::classEntry<EmptyKernel2>("IDDKernel2", "VXRHartComps.IDDKernel2"),
    plat::classEntry<EmptyDataModel>("IDDDataModel", "VXRHartComps.IDDDataModel"),
    plat::classEntry<EmptyKernelInformation>("IKernelInformation",
                                             "VXRHartComps.IKernelInformation"),
    plat::classEntry<EmptyWorkerDB>("IDDWorkerDB", "VXRHartComps.IDDWorkerDB"),
    plat::classEntry<EmptyBuiltinLib>("IDDBuiltinLib", "VXRHartComps.IDDBuiltinLib"),
    plat::classEntry<EmptyBuiltinLib2>("IDDBuiltinLib2", "VXRHartComps.IDDBuiltinLib2"),
    plat::classEntry<EmptyComponents>("IDDComponents", "VXRHartComps.IDDComponents"),
    plat::classEntry<EmptyCommWrapper>("IDDCommWrapper", "VXRHartComps.IDDCommWrapper"),
    plat::classEntry<EmptyGui>("IDDDTMGUI", "VXRHartComps.IDDDTMGUI"),
    plat::classEntry<EmptyGuiUpdateControl>("IDDDTMGUIUpdateControl",
                                            "VXRHartComps.IDDDTMGUIUpdateControl"),
    plat::classEntry<EmptyPrint>("IDDPrint", "VXRHartComps.IDDPrint"),
    plat::classEntry<EmptyErrorHandler>("IDDErrorHandler", "VXRHartComps.IDDErrorHandler"),
    plat::classEntry<EmptyDebugTracer>("IDDDebugTracer", "VXRHartComps.IDDDebugTracer"),
    plat::classEntry<EmptyExternalTracer>("IDDExternalTracer", "VXRHartComps.IDDExternalTracer"),
    plat::classEntry<EmptyExternalTracerCallBack>("IDDExternalTracerCallBack",
                                                  "VXRHartComps.IDDExternalTracerCallBack"),
    plat::classEntry<HartCompsEnumClass>("HartCompsEnum", "VXRHartComps.HartCompsEnum"),
};

}  // namespace
}  // namespace VXRHartComps

PLAT_SERVER(kHartCompsServer, "VXRHartComps", plat::Guid{}, VXRHartComps::kClasses)
