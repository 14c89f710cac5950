// Doubles for method runs: the library's worker database with test helpers, a kernel that
// reads it and sends commands through the scripted communication wrapper, a GUI manager that notes
// the input variables of user messages, and builders of the DD objects they hold.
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

// The library's worker database, with the helpers tests read it by.
struct DataSet {
  ComPtr<VXRHCRVH__000Vav::_CDDWorkerDB> db = VXRHCRVH__000Vav::newWorkerDB();
  ComPtr<IDDWorkerDB> store = plat::query<IDDWorkerDB>(db);

  void add(const ComPtr<_CObject>& o) { store->AddObject(o.get()); }
  // A copy of the stored variable of that name.
  ComPtr<_CVariable> stored(std::string_view name);
};

// The kernel: reads and gets variables, methods and commands from the worker database (an
// unknown variable raises 91); ExecuteCommand hands the transaction to the wrapper, writes the
// reply's first status byte (communication status when its bit 7 is set, else response code)
// and the device status into the variables "<number>_rc" and "<number>_ds" and binds them to
// the first two reply items; ExecuteMethod records the method's name.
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
