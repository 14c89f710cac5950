// Doubles for method runs: a worker database that stores DD objects by name and keeps the
// first-read copies of a run, a kernel that reads them back and sends commands through the
// scripted communication wrapper, a GUI manager that notes the input variables of user
// messages, and builders of the DD objects they hold.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/doubles/scripted_kernel.h"

namespace builtins_test {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;
using namespace VXRHartComps;

// The worker database: objects by name (without case) in the order added. ReadObject and
// Object hand out copies. WriteValue stores the value, marks the variable available and, when
// it is writable and not local, to be written. The backups follow the library's worker
// database: the first read of a run keeps a copy; a restore puts back a changed copy of a
// variable that is to be written and shows every changed one; a commit shows and forgets.
class DataSet final : public plat::Implements<IDDWorkerDB, VXRHCRVH__000Vav::_CDDWorkerDB> {
 public:
  // --- content ------------------------------------------------------------------------------
  void add(ComPtr<_CObject> o);
  ComPtr<_CVariable> stored(std::string_view name);  // the stored variable itself
  void kind(std::int32_t k) { kind_ = k; }
  // What happened: "WriteValue x", "Restore x", "Commit x", "Upload x=v", "AddUnit n" ...
  std::vector<std::string> log;
  std::vector<std::int32_t> units;

  // --- IDDWorkerDB --------------------------------------------------------------------------
  void ComponentModel(IDDComponents* v) override { model_ = v; }
  ComPtr<IDDComponents> ComponentModel() override { return model_.get(); }
  ComPtr<_CObject> ReadObject(_CDefinition* Definition) override;
  void WriteObject(_CObject* DDObject) override;
  void AddObject(_CObject* DDObject) override { add(DDObject); }
  ComPtr<_CValueList> ReadValues(_CDataItemList*) override { return {}; }
  void WriteValues(_CDataItemList*, _CValueList*) override {}
  std::int32_t Count() override { return static_cast<std::int32_t>(objects_.size()); }
  ComPtr<_CObject> Object(const Variant& Index) override;
  std::int32_t FindNextObject(std::int32_t Start, std::optional<enumDDObjectKind> Kind) override;
  ComPtr<plat::IEnumVariant> NewEnum() override { return {}; }
  void SetVariableAvailable(_CDefinition* Definition, bool NewValue) override;
  void SetVariableError(_CDefinition*, std::int32_t, std::string_view) override {}
  void SetCommandInRecursion(_CDefinition*, bool) override {}
  bool IsCommandInRecursion(_CDefinition*) override { return false; }
  void SetVariableInRecursion(_CDefinition*, bool) override {}
  bool IsVariableInRecursion(_CDefinition*) override { return false; }
  void SetVariableIsChecked(_CDefinition*, bool) override {}
  void SetVariableToBeWritten(_CDefinition* Definition, bool NewValue) override;
  void WriteValue(_CDefinition* Definition, const Variant& value) override;
  void SetRefreshInRecursion(_CDefinition*, bool) override {}
  bool IsRefreshInRecursion(_CDefinition*) override { return false; }
  void SetRefresh(_CDefinition*, _CDefinition*) override {}
  void SetUnitInRecursion(_CDefinition*, bool) override {}
  bool IsUnitInRecursion(_CDefinition*) override { return false; }
  void SetUnit(_CDefinition*, _CDefinition*) override {}
  void ResetInRecursionFlags() override {}
  void SetVariableInReadRecursion(_CDefinition*, bool) override {}
  bool IsVariableInReadRecursion(_CDefinition*) override { return false; }

  // --- _CDDWorkerDB -------------------------------------------------------------------------
  std::int32_t DynAvailTime() override { return 10; }
  void DynAvailTime(std::int32_t) override {}
  bool IDDWorkerDB_IsVariableInRecursion(_CDefinition*) override { return false; }
  bool IDDWorkerDB_IsVariableInReadRecursion(_CDefinition*) override { return false; }
  bool InitDefaultData(std::string_view) override { return false; }
  void SingleStorageManager(VXRHCRVH__000Vav::_CDDSiStorManager* v) override { manager_ = v; }
  ComPtr<VXRHCRVH__000Vav::_CDDSiStorManager> SingleStorageManager() override { return manager_; }
  void DBKind(std::int32_t v) override { kind_ = v; }
  std::int32_t DBKind() override { return kind_; }
  std::shared_ptr<plat::Collection> GetSingleStorageDefinitions() override { return {}; }
  void ModelProvider(VXRHCRVH__000Vav::IFdtModelProvider*) override {}
  void DetectConditionalObjects(bool) override {}
  void StaticObjects(std::shared_ptr<plat::Collection>) override {}
  std::shared_ptr<plat::Collection> StaticObjects() override { return {}; }
  bool IsStaticObject(_CDefinition*) override { return false; }
  void AddDynamicDependency(_CDefinition*, _CDefinition*) override {}
  void AddDependency(_CDefinition*, _CDefinition*) override {}
  bool DependsOn(_CDefinition*, _CDefinition*) override { return false; }
  std::shared_ptr<plat::Collection> GetObjectsByKind(std::int32_t) override { return {}; }
  void StoreObject(_CObject* DDObject, bool) override { WriteObject(DDObject); }
  bool LoadIniDefaults(IKernelInformation*, std::string_view) override { return false; }
  void InitUnitTable() override {}
  void AddUnit(VXRHCRVH__000Vav::_CHartUnit* Unit) override;
  ComPtr<_CVariable> ReadVariableWithBackup(_CDefinition* Definition) override;
  void RestoreBackups(const std::shared_ptr<plat::Collection>& Definitions) override;
  void CommitBackups(const std::shared_ptr<plat::Collection>& Definitions) override;

 private:
  std::ptrdiff_t find(std::string_view name) const;
  std::vector<std::string> names(const std::shared_ptr<plat::Collection>& list) const;

  std::vector<ComPtr<_CObject>> objects_;
  std::map<std::string, ComPtr<_CVariable>> backups_;  // by lower-case name
  plat::WeakRef<IDDComponents> model_;
  ComPtr<VXRHCRVH__000Vav::_CDDSiStorManager> manager_;
  std::int32_t kind_ = 0;
};

// The kernel: reads and gets variables, methods and commands from the data set (an unknown
// variable raises 91); ExecuteCommand hands the transaction to the wrapper and stores the
// reply's first status byte (communication status when its bit 7 is set, else response code)
// and the device status into the variables of the first two reply items; ExecuteMethod
// records the method's name.
class DataSetKernel final : public testing_support::ScriptedKernel {
 public:
  std::vector<std::string> executedMethods;
  std::vector<std::pair<std::int16_t, std::int16_t>> sent;  // command, transaction

  ComPtr<_CVariable> ReadVariable(_CDefinition* Definition) override;
  ComPtr<_CVariable> GetVariable(_CDefinition* Definition) override {
    return ReadVariable(Definition);
  }
  ComPtr<_CCommand> GetCommand(_CDefinition* Definition) override;
  ComPtr<_CCommand> GetSafeCommand(_CDefinition* Definition) override;
  void ExecuteCommand(_CCommand* Command, std::int16_t Transaction) override;
  void ExecuteMethod(_CDefinition* Method, _CObject*, bool) override {
    executedMethods.push_back(Method->Name());
  }
  ComPtr<_CMethod> GetMethod(_CDefinition* Definition) override;

 private:
  ComPtr<IDDWorkerDB> db() { return ComponentModel()->DDWorkerDB(); }
};

// The GUI manager the model hands out: the scripted one, with the input variable of each user
// message noted (its type kind, size, value and enumerator descriptions).
class InputNotingGui final : public plat::Implements<IDDDTMGUI> {
 public:
  struct Input {
    enumDDVariableType kind = ddvTUndefined;
    std::int16_t size = 0;
    Variant value;
    std::vector<std::string> options;
  };
  explicit InputNotingGui(ComPtr<testing_support::ScriptedGuiManager> inner)
      : inner_(std::move(inner)) {}
  std::vector<Input> inputs;

  void ErrorHandler(IDDErrorHandler* v) override { inner_->ErrorHandler(v); }
  ComPtr<IDDErrorHandler> ErrorHandler() override { return inner_->ErrorHandler(); }
  void ComponentModel(IDDComponents* v) override { inner_->ComponentModel(v); }
  ComPtr<IDDComponents> ComponentModel() override { return inner_->ComponentModel(); }
  void LanguageID(std::string_view v) override { inner_->LanguageID(v); }
  std::string LanguageID() override { return inner_->LanguageID(); }
  ComPtr<IDDDebugTracer> TraceObject() override { return inner_->TraceObject(); }
  void ShowObject(_CObject* o) override { inner_->ShowObject(o); }
  void HideObject(_CObject* o) override { inner_->HideObject(o); }
  void ObjectError(_CObject* o, std::int32_t i) override { inner_->ObjectError(o, i); }
  void ResponseCodeError(std::span<const std::uint8_t> b, _CTransactionDef* t) override {
    inner_->ResponseCodeError(b, t);
  }
  void EvaluationError(std::string_view m) override { inner_->EvaluationError(m); }
  Variant GetObjectValue(_CObject* o) override { return inner_->GetObjectValue(o); }
  enumDDBuiltinResponses ShowUserMessage(std::int32_t& DisplayId, enumDDMessageIcon Icon,
                                         std::string_view Title, std::string_view Prompt,
                                         std::string_view HelpString, std::int32_t DelayTime,
                                         _CVariable* InputVar) override;
  void HideUserMessage(std::int32_t id) override { inner_->HideUserMessage(id); }
  void LifeSignal(enumGuiLifeSignal c, const Variant& o) override { inner_->LifeSignal(c, o); }
  void StopCurrentEditing() override { inner_->StopCurrentEditing(); }
  std::int32_t SetUILock() override { return inner_->SetUILock(); }
  bool IsUILocked() override { return inner_->IsUILocked(); }
  void ReleaseUILock(std::int32_t id) override { inner_->ReleaseUILock(id); }

 private:
  ComPtr<testing_support::ScriptedGuiManager> inner_;
};

// DD objects for the data set.
ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind);
// A writable device variable of a kind with a value, available.
ComPtr<_CVariable> variable(std::string_view name, enumDDVariableType kind, Variant value,
                            std::string_view label = {});
// A bit-enumerated status variable with (value, description) enumerators.
ComPtr<_CVariable> statusVariable(std::string_view name,
                                  std::vector<std::pair<std::int32_t, std::string>> bits);
ComPtr<_CMethod> method(std::string_view name, std::string_view label = {}, bool valid = true);
// A command with transactions, each replying with a response-code and a device-status
// variable (named "<number>_rc" and "<number>_ds"), and response codes (value, description).
ComPtr<_CCommand> command(std::int16_t number, std::vector<std::int16_t> transactions,
                          std::vector<std::pair<std::int16_t, std::string>> codes = {});

}  // namespace builtins_test
