// The kernel extensions: proxies with the whole surface of the kernel (IDDKernel and
// IDDKernel2) that pass every call on to the kernel of their component model inside an error
// trap. An error raised below a trapped call does not reach the caller: the recursion marks of
// the worker database are cleared, the GUI manager's error handler is cleared (it stays so) and
// the error is shown as a DD evaluation error ("<number> : <description>", "in <source>",
// "Please report this Error!"); the caller gets an empty result (no object, False) and success.
//
// Contract:
// - Created by ProgID ("VXRHCRVH__000Vav.CSecureKernel", "VXRHCRVH__000Vav.clsSecureKernel");
//   the component model sets ComponentModel, kept as a weak back reference (the model holds
//   the proxy). No reference to the kernel is kept: each call asks the model for DDKernel.
// - With no component model every trapped member answers empty and shows nothing.
// - An error while reporting (no worker database or GUI manager) reaches the caller instead of
//   the trapped one, unreported.
// - ComponentModel carries no trap. CSecureKernel also forwards DataModel without a trap.
// - clsSecureKernel works its CalculateVariableType, GetVariableValidity and GetMethodValidity
//   through its own trapped GetVariable and GetMethod: a trapped failure shows once and the
//   validity answers False. It reads the definition's name in StartMenu (inside the trap), and
//   holds back AsyncReadVariable, AsyncExecuteCommandStart and AsyncExecuteCommandEnd while
//   EntranceCounter is 2 or more, in one first-in first-out queue that DoBufferedActions
//   replays through its own members (so each replayed call meets the count and the trap again;
//   a failure of the replay loop itself drops the rest of that run silently).
// - One thread (the frame's apartment); no locks. Re-entry from nested message loops is trapped
//   and reported per call.
#pragma once

#include <cstdint>
#include <deque>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/com/weak_ref.h"

namespace VXRHCRVH__000Vav {

struct _CSecureKernel : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{8E1B44C2-73A9-4F0D-B5E6-2C19D0A7F301}",
                       "{8E1B44C2-73A9-4F0D-B5E6-2C19D0A7F302}");
};

struct _clsSecureKernel : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{8E1B44C2-73A9-4F0D-B5E6-2C19D0A7F311}",
                       "{8E1B44C2-73A9-4F0D-B5E6-2C19D0A7F312}");
  virtual std::int32_t EntranceCounter() = 0;
  // Sets the count; nothing is replayed.
  virtual void EntranceCounter(std::int32_t v) = 0;
  virtual void DoBufferedActions() = 0;
};

// The forwarding shared by both proxies; Default is the class's own default interface.
template <class Default>
class SecureKernel
    : public plat::Implements<Default, VXRHartComps::IDDKernel, VXRHartComps::IDDKernel2> {
 public:
  using _CDefinition = VXRHartTypes::_CDefinition;
  template <class T>
  using ComPtr = plat::ComPtr<T>;

  // --- IDDKernel ------------------------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* v) override { model_ = v; }
  ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return model_.get(); }
  void DataModel(VXRHartComps::IDDDataModel* v) override;
  ComPtr<VXRHartComps::IDDDataModel> DataModel() override;
  void AsyncReadVariable(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CVariable> ReadVariable(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CVariable> GetVariable(_CDefinition* Definition) override;
  void WriteVariable(_CDefinition* Definition, const plat::Variant& value) override;
  ComPtr<VXRHartTypes::_CCommand> GetCommand(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CCommand> GetSafeCommand(_CDefinition* Definition) override;
  void ExecuteCommand(VXRHartTypes::_CCommand* Command, std::int16_t Transaction) override;
  void AsyncExecuteCommandStart(VXRHartTypes::_CTransactionDef* Trans) override;
  void AsyncExecuteCommandEnd(VXRHartTypes::_CTransactionDef* Trans) override;
  ComPtr<VXRHartTypes::_CMenu> StartMenu(_CDefinition* Definition) override;
  void ExecuteMenu(VXRHartTypes::_CMenu* Menu, VXRHartTypes::_CObject* Obj,
                   bool IsEntered) override;
  ComPtr<VXRHartTypes::_CWriteAsOne> StartWriteAsOne(_CDefinition* Definition) override;
  void ExecuteWriteAsOne(VXRHartTypes::_CWriteAsOne* WriteAsOne, VXRHartTypes::_CVariable* Variable,
                         bool IsEntered) override;
  ComPtr<VXRHartTypes::_CEditDisplay> StartEditDisplay(_CDefinition* Definition) override;
  void ExecuteEditDisplay(VXRHartTypes::_CEditDisplay* EditDisplay, VXRHartTypes::_CObject* Obj,
                          bool IsEntered) override;
  void ExecuteMethod(_CDefinition* Method, VXRHartTypes::_CObject* Obj, bool InAbort) override;
  void ExecuteRefresh(_CDefinition* Relation, _CDefinition* ObjectDef) override;
  void ExecuteUnit(_CDefinition* Relation, _CDefinition* ObjectDef) override;
  void ExecuteRelations(_CDefinition* Relation) override;
  ComPtr<VXRHartTypes::_CArray> GetArray(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CCollection> GetCollection(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CTransactionDef> FindReadCommand(
      _CDefinition* Definition, VXRHartTypes::_CTransactionDef* Trans) override;
  ComPtr<VXRHartTypes::_CTransactionDef> FindWriteCommand(_CDefinition* Definition) override;
  void ExecutePreWrites(VXRHartTypes::_CDataItemList* Request) override;
  void ExecutePostWrites(VXRHartTypes::_CDataItemList* Request) override;
  void ExecutePreReads(VXRHartTypes::_CDataItemList* Request) override;
  void ExecutePostReads(VXRHartTypes::_CDataItemList* Request) override;
  void ExecuteActions(VXRHartTypes::_CDefinitionList* Request,
                      VXRHartTypes::_CObject* Obj) override;
  ComPtr<VXRHartTypes::_CObject> ReadArrayElement(VXRHartTypes::_CArray* ArrayObject,
                                                  const plat::Variant& Index) override;
  ComPtr<VXRHartTypes::_CObject> ReadCollectionMember(VXRHartTypes::_CCollection* CollectionObject,
                                                      const plat::Variant& Ident) override;
  void InitializeDB(std::string_view DataModelClass) override;
  ComPtr<VXRHartTypes::_CMenu> GetMenu(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CEditDisplay> GetEditDisplay(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CMethod> GetMethod(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CWriteAsOne> GetWriteAsOne(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CDefinitionList> Commands() override;
  ComPtr<VXRHartTypes::_CVariable> CalculateVariableType(_CDefinition* Definition) override;
  bool GetVariableValidity(_CDefinition* Definition) override;
  bool GetMethodValidity(_CDefinition* Definition) override;

  // --- IDDKernel2 -----------------------------------------------------------------------------
  ComPtr<VXRHartTypes::_CMenu> AsyncStartMenu(_CDefinition* Definition) override;
  void AsyncExecuteMenu(VXRHartTypes::_CMenu* Menu, VXRHartTypes::_CObject* Obj,
                        bool IsEntered) override;

 protected:
  // Runs call(kernel) inside the trap; an error is reported and gives the empty result.
  template <class Call>
  auto trapped(Call&& call);

  plat::WeakRef<VXRHartComps::IDDComponents> model_;
};

class CSecureKernel final : public SecureKernel<_CSecureKernel> {};

class clsSecureKernel final : public SecureKernel<_clsSecureKernel> {
 public:
  // --- _clsSecureKernel -----------------------------------------------------------------------
  std::int32_t EntranceCounter() override { return entranceCounter_; }
  void EntranceCounter(std::int32_t v) override { entranceCounter_ = v; }
  void DoBufferedActions() override;

  // --- the members it works differently -------------------------------------------------------
  void DataModel(VXRHartComps::IDDDataModel* v) override;
  ComPtr<VXRHartComps::IDDDataModel> DataModel() override;
  void AsyncReadVariable(_CDefinition* Definition) override;
  void AsyncExecuteCommandStart(VXRHartTypes::_CTransactionDef* Trans) override;
  void AsyncExecuteCommandEnd(VXRHartTypes::_CTransactionDef* Trans) override;
  ComPtr<VXRHartTypes::_CMenu> StartMenu(_CDefinition* Definition) override;
  ComPtr<VXRHartTypes::_CVariable> CalculateVariableType(_CDefinition* Definition) override;
  bool GetVariableValidity(_CDefinition* Definition) override;
  bool GetMethodValidity(_CDefinition* Definition) override;

 private:
  friend struct SecureKernelProbe;

  enum class Held : std::uint8_t {
    AsyncReadVariable,
    AsyncExecuteCommandStart,
    AsyncExecuteCommandEnd
  };
  struct HeldCall {
    Held member;
    ComPtr<_CDefinition> definition;
    ComPtr<VXRHartTypes::_CTransactionDef> transaction;
  };
  bool holdsBack() const { return entranceCounter_ >= 2; }

  std::int32_t entranceCounter_ = 0;
  std::deque<HeldCall> buffer_;
};

}  // namespace VXRHCRVH__000Vav
