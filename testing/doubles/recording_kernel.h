// A kernel for tests that forwards every call to a real kernel and records the calls a GUI
// makes to drive it, as texts: "StartMenu root_menu", "ExecuteMenu root_menu tag True",
// "ExecuteEditDisplay edit_range mode False", "ExecuteWriteAsOne woa_range limit True",
// "ExecuteMethod method_calibrate", "WriteVariable damping 2.5" (Async... for IDDKernel2's
// members, which it answers when the real kernel does). WriteVariable reaches the real kernel
// only once a test lets it (a model without a device fails it). A test may make a recorded call
// fail before it is forwarded, and may answer ReadVariable itself (a variable of its own, or null
// to let the real kernel read).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/errors/errors.h"

namespace testing_support {

class RecordingKernel final
    : public plat::Implements<VXRHartComps::IDDKernel, VXRHartComps::IDDKernel2> {
 public:
  template <class T>
  using ComPtr = plat::ComPtr<T>;
  using IDDKernel = VXRHartComps::IDDKernel;
  using _CDefinition = VXRHartTypes::_CDefinition;
  using _CObject = VXRHartTypes::_CObject;
  using _CMenu = VXRHartTypes::_CMenu;

  explicit RecordingKernel(ComPtr<IDDKernel> real) : real_(std::move(real)) {}

  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  void forwardWrites(bool on) { forwardWrites_ = on; }
  // Runs at every recorded call, after it is recorded and before it is forwarded.
  void onCall(std::function<void()> f) { onCall_ = std::move(f); }
  // The recorded call whose text begins with prefix raises error (0: none) instead.
  void failing(std::string prefix, std::int32_t error) {
    failPrefix_ = std::move(prefix);
    failError_ = error;
  }
  void answeringReads(std::function<ComPtr<VXRHartTypes::_CVariable>(_CDefinition*)> answer) {
    reads_ = std::move(answer);
  }

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (iid == VXRHartComps::IDDKernel2::iid && !plat::query<VXRHartComps::IDDKernel2>(real_)) {
      if (out) *out = nullptr;
      return plat::E_NOINTERFACE;
    }
    return Implements::QueryInterface(iid, out);
  }

  // --- IDDKernel ----------------------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* v) override { real_->ComponentModel(v); }
  ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return real_->ComponentModel(); }
  void DataModel(VXRHartComps::IDDDataModel* v) override { real_->DataModel(v); }
  ComPtr<VXRHartComps::IDDDataModel> DataModel() override { return real_->DataModel(); }
  void AsyncReadVariable(_CDefinition* d) override { real_->AsyncReadVariable(d); }
  ComPtr<VXRHartTypes::_CVariable> ReadVariable(_CDefinition* d) override {
    if (reads_)
      if (ComPtr<VXRHartTypes::_CVariable> own = reads_(d)) return own;
    return real_->ReadVariable(d);
  }
  ComPtr<VXRHartTypes::_CVariable> GetVariable(_CDefinition* d) override {
    return real_->GetVariable(d);
  }
  void WriteVariable(_CDefinition* d, const plat::Variant& value) override {
    record("WriteVariable " + nameOf(d) + " " + value.toText());
    if (forwardWrites_) real_->WriteVariable(d, value);
  }
  ComPtr<VXRHartTypes::_CCommand> GetCommand(_CDefinition* d) override {
    return real_->GetCommand(d);
  }
  ComPtr<VXRHartTypes::_CCommand> GetSafeCommand(_CDefinition* d) override {
    return real_->GetSafeCommand(d);
  }
  void ExecuteCommand(VXRHartTypes::_CCommand* c, std::int16_t t) override {
    real_->ExecuteCommand(c, t);
  }
  void AsyncExecuteCommandStart(VXRHartTypes::_CTransactionDef* t) override {
    real_->AsyncExecuteCommandStart(t);
  }
  void AsyncExecuteCommandEnd(VXRHartTypes::_CTransactionDef* t) override {
    real_->AsyncExecuteCommandEnd(t);
  }
  ComPtr<_CMenu> StartMenu(_CDefinition* d) override {
    record("StartMenu " + nameOf(d));
    return real_->StartMenu(d);
  }
  void ExecuteMenu(_CMenu* m, _CObject* o, bool entered) override {
    record("ExecuteMenu " + nameOf(m ? m->Definition().get() : nullptr) + " " + nameOf(o) +
           flag(entered));
    real_->ExecuteMenu(m, o, entered);
  }
  ComPtr<VXRHartTypes::_CWriteAsOne> StartWriteAsOne(_CDefinition* d) override {
    return real_->StartWriteAsOne(d);
  }
  void ExecuteWriteAsOne(VXRHartTypes::_CWriteAsOne* w, VXRHartTypes::_CVariable* v,
                         bool entered) override {
    record("ExecuteWriteAsOne " + nameOf(w ? w->Definition().get() : nullptr) + " " +
           nameOf(v ? v->Definition().get() : nullptr) + flag(entered));
    real_->ExecuteWriteAsOne(w, v, entered);
  }
  ComPtr<VXRHartTypes::_CEditDisplay> StartEditDisplay(_CDefinition* d) override {
    return real_->StartEditDisplay(d);
  }
  void ExecuteEditDisplay(VXRHartTypes::_CEditDisplay* e, _CObject* o, bool entered) override {
    record("ExecuteEditDisplay " + nameOf(e ? e->Definition().get() : nullptr) + " " + nameOf(o) +
           flag(entered));
    real_->ExecuteEditDisplay(e, o, entered);
  }
  void ExecuteMethod(_CDefinition* m, _CObject* o, bool inAbort) override {
    record("ExecuteMethod " + nameOf(m));
    real_->ExecuteMethod(m, o, inAbort);
  }
  void ExecuteRefresh(_CDefinition* r, _CDefinition* o) override { real_->ExecuteRefresh(r, o); }
  void ExecuteUnit(_CDefinition* r, _CDefinition* o) override { real_->ExecuteUnit(r, o); }
  void ExecuteRelations(_CDefinition* r) override { real_->ExecuteRelations(r); }
  ComPtr<VXRHartTypes::_CArray> GetArray(_CDefinition* d) override { return real_->GetArray(d); }
  ComPtr<VXRHartTypes::_CCollection> GetCollection(_CDefinition* d) override {
    return real_->GetCollection(d);
  }
  ComPtr<VXRHartTypes::_CTransactionDef> FindReadCommand(
      _CDefinition* d, VXRHartTypes::_CTransactionDef* t) override {
    return real_->FindReadCommand(d, t);
  }
  ComPtr<VXRHartTypes::_CTransactionDef> FindWriteCommand(_CDefinition* d) override {
    return real_->FindWriteCommand(d);
  }
  void ExecutePreWrites(VXRHartTypes::_CDataItemList* r) override { real_->ExecutePreWrites(r); }
  void ExecutePostWrites(VXRHartTypes::_CDataItemList* r) override { real_->ExecutePostWrites(r); }
  void ExecutePreReads(VXRHartTypes::_CDataItemList* r) override { real_->ExecutePreReads(r); }
  void ExecutePostReads(VXRHartTypes::_CDataItemList* r) override { real_->ExecutePostReads(r); }
  void ExecuteActions(VXRHartTypes::_CDefinitionList* r, _CObject* o) override {
    real_->ExecuteActions(r, o);
  }
  ComPtr<_CObject> ReadArrayElement(VXRHartTypes::_CArray* a, const plat::Variant& i) override {
    return real_->ReadArrayElement(a, i);
  }
  ComPtr<_CObject> ReadCollectionMember(VXRHartTypes::_CCollection* c,
                                        const plat::Variant& i) override {
    return real_->ReadCollectionMember(c, i);
  }
  void InitializeDB(std::string_view c) override { real_->InitializeDB(c); }
  ComPtr<_CMenu> GetMenu(_CDefinition* d) override { return real_->GetMenu(d); }
  ComPtr<VXRHartTypes::_CEditDisplay> GetEditDisplay(_CDefinition* d) override {
    return real_->GetEditDisplay(d);
  }
  ComPtr<VXRHartTypes::_CMethod> GetMethod(_CDefinition* d) override { return real_->GetMethod(d); }
  ComPtr<VXRHartTypes::_CWriteAsOne> GetWriteAsOne(_CDefinition* d) override {
    return real_->GetWriteAsOne(d);
  }
  ComPtr<VXRHartTypes::_CDefinitionList> Commands() override { return real_->Commands(); }
  ComPtr<VXRHartTypes::_CVariable> CalculateVariableType(_CDefinition* d) override {
    return real_->CalculateVariableType(d);
  }
  bool GetVariableValidity(_CDefinition* d) override { return real_->GetVariableValidity(d); }
  bool GetMethodValidity(_CDefinition* d) override { return real_->GetMethodValidity(d); }

  // --- IDDKernel2 ---------------------------------------------------------------------------
  ComPtr<_CMenu> AsyncStartMenu(_CDefinition* d) override {
    record("AsyncStartMenu " + nameOf(d));
    return async()->AsyncStartMenu(d);
  }
  void AsyncExecuteMenu(_CMenu* m, _CObject* o, bool entered) override {
    record("AsyncExecuteMenu " + nameOf(m ? m->Definition().get() : nullptr) + " " + nameOf(o) +
           flag(entered));
    async()->AsyncExecuteMenu(m, o, entered);
  }

 private:
  static std::string nameOf(_CDefinition* d) { return d ? d->Name() : "(none)"; }
  static std::string nameOf(_CObject* o) {
    return o ? nameOf(o->ObjectDefinition().get()) : "(none)";
  }
  static const char* flag(bool on) { return on ? " True" : " False"; }
  ComPtr<VXRHartComps::IDDKernel2> async() { return plat::query<VXRHartComps::IDDKernel2>(real_); }
  void record(std::string call) {
    const bool fails = failError_ != 0 && call.rfind(failPrefix_, 0) == 0;
    calls_.push_back(std::move(call));
    if (onCall_) onCall_();
    if (fails) plat::raiseError(failError_, "RecordingKernel", "failing on request");
  }

  ComPtr<IDDKernel> real_;
  std::vector<std::string> calls_;
  std::function<void()> onCall_;
  std::function<ComPtr<VXRHartTypes::_CVariable>(_CDefinition*)> reads_;
  std::string failPrefix_;
  std::int32_t failError_ = 0;
  bool forwardWrites_ = false;
};

}  // namespace testing_support
