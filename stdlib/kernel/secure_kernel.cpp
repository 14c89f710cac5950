// The error-trapping kernel extensions and the call buffering of clsSecureKernel.
#include "stdlib/kernel/secure_kernel.h"

#include <string>
#include <utility>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/workerdb.h"
#include "stdlib/kernel/kernel_trace.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using kernel::required;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;
using VXRHartComps::IDDKernel2;

namespace {

// Shows a trapped error as a DD evaluation error. Errors of its own steps reach the caller.
void reportTrappedError(IDDComponents* model, const plat::ComError& e) {
  if (e.number() == 0 || !model) return;
  required(model->DDWorkerDB())->ResetInRecursionFlags();
  plat::ComPtr<VXRHartComps::IDDDTMGUI> gui = required(model->DDGUI());
  gui->ErrorHandler(nullptr);
  std::string text = std::to_string(e.number());
  text.append(" : ")
      .append(e.description())
      .append("\r\nin ")
      .append(e.source())
      .append("\r\nPlease report this Error!");
  gui->EvaluationError(text);
}

}  // namespace

template <class Default>
template <class Call>
auto SecureKernel<Default>::trapped(Call&& call) {
  using Result = decltype(call(std::declval<IDDKernel&>()));
  ComPtr<IDDComponents> model = model_.get();
  try {
    plat::clearErrorInfo();
    ComPtr<IDDKernel> k = required(required(model)->DDKernel());
    return call(*k);
  } catch (const plat::ComError& e) {
    reportTrappedError(model.get(), e);
    if constexpr (!std::is_void_v<Result>) return Result{};
  }
}

// The kernel's IDDKernel2, or 13 (type mismatch) when it has none.
inline IDDKernel2& kernel2(IDDKernel& k, plat::ComPtr<IDDKernel2>& keep) {
  keep = plat::query<IDDKernel2>(&k);
  if (!keep) plat::raiseError(plat::rt::TypeMismatch, "VXRHCRVH__000Vav");
  return *keep;
}

#define VAV_TRAP(expr) trapped([&](IDDKernel& k) { return k.expr; })

template <class D>
void SecureKernel<D>::DataModel(VXRHartComps::IDDDataModel* v) {
  required(required(model_.get())->DDKernel())->DataModel(v);
}
template <class D>
plat::ComPtr<VXRHartComps::IDDDataModel> SecureKernel<D>::DataModel() {
  return required(required(model_.get())->DDKernel())->DataModel();
}
template <class D>
void SecureKernel<D>::AsyncReadVariable(_CDefinition* d) {
  VAV_TRAP(AsyncReadVariable(d));
}
template <class D>
plat::ComPtr<_CVariable> SecureKernel<D>::ReadVariable(_CDefinition* d) {
  return VAV_TRAP(ReadVariable(d));
}
template <class D>
plat::ComPtr<_CVariable> SecureKernel<D>::GetVariable(_CDefinition* d) {
  return VAV_TRAP(GetVariable(d));
}
template <class D>
void SecureKernel<D>::WriteVariable(_CDefinition* d, const plat::Variant& value) {
  VAV_TRAP(WriteVariable(d, value));
}
template <class D>
plat::ComPtr<_CCommand> SecureKernel<D>::GetCommand(_CDefinition* d) {
  return VAV_TRAP(GetCommand(d));
}
template <class D>
plat::ComPtr<_CCommand> SecureKernel<D>::GetSafeCommand(_CDefinition* d) {
  return VAV_TRAP(GetSafeCommand(d));
}
template <class D>
void SecureKernel<D>::ExecuteCommand(_CCommand* c, std::int16_t t) {
  VAV_TRAP(ExecuteCommand(c, t));
}
template <class D>
void SecureKernel<D>::AsyncExecuteCommandStart(_CTransactionDef* t) {
  VAV_TRAP(AsyncExecuteCommandStart(t));
}
template <class D>
void SecureKernel<D>::AsyncExecuteCommandEnd(_CTransactionDef* t) {
  VAV_TRAP(AsyncExecuteCommandEnd(t));
}
template <class D>
plat::ComPtr<_CMenu> SecureKernel<D>::StartMenu(_CDefinition* d) {
  return VAV_TRAP(StartMenu(d));
}
template <class D>
void SecureKernel<D>::ExecuteMenu(_CMenu* m, _CObject* o, bool entered) {
  VAV_TRAP(ExecuteMenu(m, o, entered));
}
template <class D>
plat::ComPtr<_CWriteAsOne> SecureKernel<D>::StartWriteAsOne(_CDefinition* d) {
  return VAV_TRAP(StartWriteAsOne(d));
}
template <class D>
void SecureKernel<D>::ExecuteWriteAsOne(_CWriteAsOne* w, _CVariable* v, bool entered) {
  VAV_TRAP(ExecuteWriteAsOne(w, v, entered));
}
template <class D>
plat::ComPtr<_CEditDisplay> SecureKernel<D>::StartEditDisplay(_CDefinition* d) {
  return VAV_TRAP(StartEditDisplay(d));
}
template <class D>
void SecureKernel<D>::ExecuteEditDisplay(_CEditDisplay* e, _CObject* o, bool entered) {
  VAV_TRAP(ExecuteEditDisplay(e, o, entered));
}
template <class D>
void SecureKernel<D>::ExecuteMethod(_CDefinition* m, _CObject* o, bool inAbort) {
  VAV_TRAP(ExecuteMethod(m, o, inAbort));
}
template <class D>
void SecureKernel<D>::ExecuteRefresh(_CDefinition* r, _CDefinition* o) {
  VAV_TRAP(ExecuteRefresh(r, o));
}
template <class D>
void SecureKernel<D>::ExecuteUnit(_CDefinition* r, _CDefinition* o) {
  VAV_TRAP(ExecuteUnit(r, o));
}
template <class D>
void SecureKernel<D>::ExecuteRelations(_CDefinition* r) {
  VAV_TRAP(ExecuteRelations(r));
}
template <class D>
plat::ComPtr<_CArray> SecureKernel<D>::GetArray(_CDefinition* d) {
  return VAV_TRAP(GetArray(d));
}
template <class D>
plat::ComPtr<_CCollection> SecureKernel<D>::GetCollection(_CDefinition* d) {
  return VAV_TRAP(GetCollection(d));
}
template <class D>
plat::ComPtr<_CTransactionDef> SecureKernel<D>::FindReadCommand(_CDefinition* d,
                                                                _CTransactionDef* t) {
  return VAV_TRAP(FindReadCommand(d, t));
}
template <class D>
plat::ComPtr<_CTransactionDef> SecureKernel<D>::FindWriteCommand(_CDefinition* d) {
  return VAV_TRAP(FindWriteCommand(d));
}
template <class D>
void SecureKernel<D>::ExecutePreWrites(_CDataItemList* r) {
  VAV_TRAP(ExecutePreWrites(r));
}
template <class D>
void SecureKernel<D>::ExecutePostWrites(_CDataItemList* r) {
  VAV_TRAP(ExecutePostWrites(r));
}
template <class D>
void SecureKernel<D>::ExecutePreReads(_CDataItemList* r) {
  VAV_TRAP(ExecutePreReads(r));
}
template <class D>
void SecureKernel<D>::ExecutePostReads(_CDataItemList* r) {
  VAV_TRAP(ExecutePostReads(r));
}
template <class D>
void SecureKernel<D>::ExecuteActions(_CDefinitionList* r, _CObject* o) {
  VAV_TRAP(ExecuteActions(r, o));
}
template <class D>
plat::ComPtr<_CObject> SecureKernel<D>::ReadArrayElement(_CArray* a, const plat::Variant& i) {
  return VAV_TRAP(ReadArrayElement(a, i));
}
template <class D>
plat::ComPtr<_CObject> SecureKernel<D>::ReadCollectionMember(_CCollection* c,
                                                             const plat::Variant& i) {
  return VAV_TRAP(ReadCollectionMember(c, i));
}
template <class D>
void SecureKernel<D>::InitializeDB(std::string_view dataModelClass) {
  VAV_TRAP(InitializeDB(dataModelClass));
}
template <class D>
plat::ComPtr<_CMenu> SecureKernel<D>::GetMenu(_CDefinition* d) {
  return VAV_TRAP(GetMenu(d));
}
template <class D>
plat::ComPtr<_CEditDisplay> SecureKernel<D>::GetEditDisplay(_CDefinition* d) {
  return VAV_TRAP(GetEditDisplay(d));
}
template <class D>
plat::ComPtr<_CMethod> SecureKernel<D>::GetMethod(_CDefinition* d) {
  return VAV_TRAP(GetMethod(d));
}
template <class D>
plat::ComPtr<_CWriteAsOne> SecureKernel<D>::GetWriteAsOne(_CDefinition* d) {
  return VAV_TRAP(GetWriteAsOne(d));
}
template <class D>
plat::ComPtr<_CDefinitionList> SecureKernel<D>::Commands() {
  return VAV_TRAP(Commands());
}
template <class D>
plat::ComPtr<_CVariable> SecureKernel<D>::CalculateVariableType(_CDefinition* d) {
  return VAV_TRAP(CalculateVariableType(d));
}
template <class D>
bool SecureKernel<D>::GetVariableValidity(_CDefinition* d) {
  return VAV_TRAP(GetVariableValidity(d));
}
template <class D>
bool SecureKernel<D>::GetMethodValidity(_CDefinition* d) {
  return VAV_TRAP(GetMethodValidity(d));
}
template <class D>
plat::ComPtr<_CMenu> SecureKernel<D>::AsyncStartMenu(_CDefinition* d) {
  return trapped([&](IDDKernel& k) {
    plat::ComPtr<IDDKernel2> k2;
    return kernel2(k, k2).AsyncStartMenu(d);
  });
}
template <class D>
void SecureKernel<D>::AsyncExecuteMenu(_CMenu* m, _CObject* o, bool entered) {
  trapped([&](IDDKernel& k) {
    plat::ComPtr<IDDKernel2> k2;
    kernel2(k, k2).AsyncExecuteMenu(m, o, entered);
  });
}

#undef VAV_TRAP

template class SecureKernel<_CSecureKernel>;
template class SecureKernel<_clsSecureKernel>;

// ---- clsSecureKernel ----------------------------------------------------------------------------

void clsSecureKernel::DataModel(VXRHartComps::IDDDataModel* v) {
  trapped([&](IDDKernel& k) { k.DataModel(v); });
}

plat::ComPtr<VXRHartComps::IDDDataModel> clsSecureKernel::DataModel() {
  return trapped([&](IDDKernel& k) { return k.DataModel(); });
}

void clsSecureKernel::AsyncReadVariable(_CDefinition* Definition) {
  if (holdsBack()) {
    buffer_.push_back({Held::AsyncReadVariable, Definition, nullptr});
    return;
  }
  SecureKernel::AsyncReadVariable(Definition);
}

void clsSecureKernel::AsyncExecuteCommandStart(_CTransactionDef* Trans) {
  if (holdsBack()) {
    buffer_.push_back({Held::AsyncExecuteCommandStart, nullptr, Trans});
    return;
  }
  SecureKernel::AsyncExecuteCommandStart(Trans);
}

void clsSecureKernel::AsyncExecuteCommandEnd(_CTransactionDef* Trans) {
  if (holdsBack()) {
    buffer_.push_back({Held::AsyncExecuteCommandEnd, nullptr, Trans});
    return;
  }
  SecureKernel::AsyncExecuteCommandEnd(Trans);
}

void clsSecureKernel::DoBufferedActions() {
  std::deque<HeldCall> work = std::exchange(buffer_, {});
  try {
    while (!work.empty()) {
      HeldCall c = std::move(work.front());
      work.pop_front();
      switch (c.member) {
        case Held::AsyncExecuteCommandEnd: AsyncExecuteCommandEnd(c.transaction.get()); break;
        case Held::AsyncExecuteCommandStart: AsyncExecuteCommandStart(c.transaction.get()); break;
        case Held::AsyncReadVariable: AsyncReadVariable(c.definition.get()); break;
      }
    }
  } catch (const plat::ComError&) {
    // A failure of the replay itself (a report that could not be shown) drops the rest.
  }
}

plat::ComPtr<_CMenu> clsSecureKernel::StartMenu(_CDefinition* Definition) {
  return trapped([&](IDDKernel& k) {
    (void)required(Definition)->Name();
    return k.StartMenu(Definition);
  });
}

plat::ComPtr<_CVariable> clsSecureKernel::CalculateVariableType(_CDefinition* Definition) {
  return GetVariable(Definition);
}

// A trapped failure of the inner call has been shown; the answer is then False.
bool clsSecureKernel::GetVariableValidity(_CDefinition* Definition) {
  plat::ComPtr<_CVariable> v = GetVariable(Definition);
  return v && v->Validity();
}

bool clsSecureKernel::GetMethodValidity(_CDefinition* Definition) {
  plat::ComPtr<_CMethod> m = GetMethod(Definition);
  return m && m->Validity();
}

}  // namespace VXRHCRVH__000Vav
