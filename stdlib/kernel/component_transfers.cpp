// The component model's synchronous transfers: Upload reads the variables of a menu in passes
// until no read brings a new variable, Download marks the writable variables of a menu and
// writes them, WriteChanges writes every marked variable after the ones it depends on.
//
// However an operation ends, the user-interface lock is given back, the update lock is let go
// with a refresh of the view, and the progress is reset to -1 and the empty title.
#include <vector>

#include "interfaces/library/data_extensions.h"
#include "stdlib/infra/locks.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/xml_converter_detail.h"
#include "stdlib/kernel/component_model.h"
#include "stdlib/kernel/kernel_trace.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using kernel::OnExit;
using kernel::required;

namespace {

inline constexpr std::string_view kProgressValue = "__VXR__ProgressValue";
inline constexpr std::string_view kProgressTitle = "__VXR__ProgressTitle";
inline constexpr std::int32_t kUploadTitle = 1603;
inline constexpr std::int32_t kDownloadTitle = 1605;
inline constexpr std::int32_t kWriteChangesTitle = 1607;

enum class Hook { PreUpload, PostUpload, PreDownload, PostDownload };
inline constexpr std::string_view kHookNames[] = {"__VXR__pre_upload", "__VXR__post_upload",
                                                  "__VXR__pre_download", "__VXR__post_download"};
static_assert(std::size(kHookNames) == static_cast<std::size_t>(Hook::PostDownload) + 1);

using VXRHartComps::enumDDBuiltinResponses;
inline constexpr enumDDBuiltinResponses kAcceptedResults[] = {
    VXRHartComps::BI_SUCCESS, VXRHartComps::BI_CONTINUE, VXRHartComps::BI_RETRY};

bool accepted(enumDDBuiltinResponses r) {
  for (auto a : kAcceptedResults)
    if (a == r) return true;
  return false;
}

bool readable(_CVariable* v) { return v->Handling(ddvhTRead); }
bool dynamic(_CVariable* v) { return v->Class()->ClassInfo(ddvCDynamic); }
bool local(_CVariable* v) { return v->Class()->ClassInfo(ddvCLocal); }

// The variable a stored object holds; null for none.
ComPtr<_CVariable> storedVariable(VXRHartComps::IDDWorkerDB* db, _CDefinition* d) {
  ComPtr<_CObject> o = db->ReadObject(d);
  return o ? o->MakeVariable() : nullptr;
}

// The parts one transfer works with, and the steps every transfer shares.
class Transfer {
 public:
  explicit Transfer(CDDComponents& model)
      : model_(model),
        db_(required(model.DDWorkerDB())),
        kernel_(required(model.DDKernel())),
        gui_(required(model.DDGUI())),
        progressValue_(kernel::newDefinition(kProgressValue, ddoKVariableDef)),
        progressTitle_(kernel::newDefinition(kProgressTitle, ddoKVariableDef)) {}

  VXRHartComps::IDDWorkerDB* db() const { return db_.get(); }
  VXRHartComps::IDDKernel* kernel() const { return kernel_.get(); }
  VXRHartComps::IDDDTMGUI* gui() const { return gui_.get(); }

  void title(const plat::Variant& text) { db_->WriteValue(progressTitle_.get(), text); }
  std::string title() {
    ComPtr<_CVariable> v = storedVariable(db_.get(), progressTitle_.get());
    return v ? v->Value().toText() : std::string();
  }
  void progress(std::int32_t done, std::int32_t total) {
    kernel_->WriteVariable(progressValue_.get(),
                           plat::Variant((done + 1) * 100.0 / static_cast<double>(total + 1)));
  }
  void resetProgress() {
    kernel_->WriteVariable(progressValue_.get(), plat::Variant(-1.0));
    title(plat::Variant(""));
  }
  void lockUpdate() {
    updateControl_ = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(gui_.get());
    if (updateControl_) updateControl_->LockUpdate(true);
  }
  void unlockUpdate() {
    if (!updateControl_) return;
    ComPtr<VXRHartComps::IDDDTMGUIUpdateControl> c = std::move(updateControl_);
    c->LockUpdate(false);
    c->RefreshView();
  }
  void synchronized() {
    if (auto e = plat::query<IDataBaseExtension>(db_.get())) e->IsSynchronized(true);
  }

  // Runs the driver's hook where it has a valid one; its errors end the transfer.
  void hook(Hook which) {
    ComPtr<_CDefinition> d =
        kernel::newDefinition(kHookNames[static_cast<std::size_t>(which)], ddoKMethodDef);
    if (!db_->ReadObject(d.get())) return;
    ComPtr<_CMethod> m = required(kernel_->GetMethod(d.get()));
    if (m->Validity()) kernel_->ExecuteMethod(d.get(), m->MakeObject().get(), false);
  }

  // The menu of the definition as the kernel extension fills it; null for a definition the
  // database holds no menu of, or a fill that fails. Null or nameless: the upload menu, whose
  // name a nameless definition takes.
  ComPtr<_CMenu> menu(_CDefinition* def) {
    ComPtr<_CDefinition> d(def);
    if (!d) d = create<_CDefinition>();
    std::string given;
    plat::ignoreErrors([&] { given = d->Name(); });  // a new definition has no name yet
    if (given.empty()) {
      std::string name;
      plat::ignoreErrors([&] {
        name = required(model_.KernelInformation())->StdMenuEntry(VXRHartComps::UploadVariables);
      });
      d->Initialize(name, ddoKMenuDef);
    }
    ComPtr<_CMenu> found;
    plat::ignoreErrors([&] {
      if (ComPtr<_CObject> o = db_->ReadObject(d.get())) found = o->MakeMenu();
    });
    if (!found) return nullptr;
    found = nullptr;
    plat::ignoreErrors([&] { found = required(model_.DDKernelExtension())->GetMenu(d.get()); });
    return found;
  }

 private:
  CDDComponents& model_;
  ComPtr<VXRHartComps::IDDWorkerDB> db_;
  ComPtr<VXRHartComps::IDDKernel> kernel_;
  ComPtr<VXRHartComps::IDDDTMGUI> gui_;
  ComPtr<VXRHartComps::IDDDTMGUIUpdateControl> updateControl_;
  ComPtr<_CDefinition> progressValue_;
  ComPtr<_CDefinition> progressTitle_;
};

// The variable items of a menu, in menu order, with their positions.
template <class Visit>
void forEachVariableItem(_CMenu* menu, Visit&& visit) {
  ComPtr<_CMenuItemList> items = menu->Items();
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CMenuItem> item = items->Item(plat::Variant(i));
    ComPtr<_CDefinition> d = item->Definition();
    if (d && d->Kind() == ddoKVariableDef) visit(i - 1, item.get(), d.get());
  }
}

std::int32_t itemCount(_CMenu* menu) {
  ComPtr<_CMenuItemList> items = menu->Items();
  return items ? items->Count() : 0;
}

// A menu of every readable variable of the database that is neither local nor dynamic.
ComPtr<_CMenu> everyReadableVariable(Transfer& t) {
  auto menu = create<_CMenu>();
  auto items = create<_CMenuItemList>();
  const std::int32_t n = t.db()->Count();
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CObject> o = t.db()->Object(plat::Variant(i));
    ComPtr<_CDefinition> d = o ? o->ObjectDefinition() : nullptr;
    if (!d || d->Kind() != ddoKVariableDef) continue;
    ComPtr<_CVariable> v = required(t.kernel()->GetVariable(d.get()));
    if (!readable(v.get()) || local(v.get()) || dynamic(v.get())) continue;
    auto item = create<_CMenuItem>();
    item->Definition(d.get());
    items->Add(item.get());
  }
  menu->Items(items.get());
  return menu;
}

}  // namespace

void CDDComponents::Upload(_CDefinition* def) {
  Transfer t(*this);
  t.title(StdCodeLibCompat::ResStringVar(kUploadTitle));
  OnExit onError([&] {
    t.unlockUpdate();
    t.resetProgress();
  });
  ComPtr<_CMenu> menu = t.menu(def);
  t.gui()->StopCurrentEditing();
  CLockObject uiLock;
  uiLock.SetLock(t.gui());
  if (!menu) menu = everyReadableVariable(t);
  t.lockUpdate();
  t.hook(Hook::PreUpload);
  t.db()->SetVariableToBeWritten(nullptr, false);
  forEachVariableItem(menu.get(), [&](std::int32_t, _CMenuItem*, _CDefinition* d) {
    ComPtr<_CVariable> v = required(t.kernel()->GetVariable(d));
    if (!readable(v.get()) || local(v.get()) || dynamic(v.get())) return;
    t.db()->SetVariableAvailable(d, false);
    v->Available(false);
  });
  t.db()->SetVariableAvailable(nullptr, false);
  t.synchronized();
  {
    std::int32_t polling = 0;
    std::string tag, longAddress;
    required(HARTComm())->GetAddressInformation(polling, tag, longAddress);
  }

  // A pass counts only variables that became available for the first time in this run, so
  // that values expiring meanwhile cannot keep the passes going.
  const std::int32_t total = itemCount(menu.get());
  std::vector<bool> gained(static_cast<std::size_t>(total), false);
  std::int32_t newReads = 0;
  do {
    newReads = 0;
    forEachVariableItem(menu.get(), [&](std::int32_t at, _CMenuItem* item, _CDefinition* d) {
      ComPtr<_CVariable> v = required(t.kernel()->GetVariable(d));
      if (v->Validity() && !v->Available() && readable(v.get()) && !dynamic(v.get())) {
        t.kernel()->ReadVariable(d);
        ComPtr<_CVariable> now = storedVariable(t.db(), d);
        if (now && now->Available() && !gained[static_cast<std::size_t>(at)]) {
          gained[static_cast<std::size_t>(at)] = true;
          ++newReads;
        }
        std::int32_t done = 0;
        forEachVariableItem(menu.get(), [&](std::int32_t, _CMenuItem* each, _CDefinition*) {
          ComPtr<_CObject> seen = each->obj();
          ComPtr<_CVariable> sv = seen && seen->UntypedObject() ? seen->MakeVariable() : nullptr;
          if (sv && sv->Available()) ++done;
        });
        t.progress(done, total);
      }
      item->obj(v->MakeObject().get());
    });
  } while (newReads > 0);

  forEachVariableItem(menu.get(), [&](std::int32_t, _CMenuItem*, _CDefinition* d) {
    ComPtr<_CVariable> v = required(t.kernel()->GetVariable(d));
    if (!v->Available() && readable(v.get())) t.kernel()->ReadVariable(d);
  });
  t.unlockUpdate();
  t.hook(Hook::PostUpload);
  onError.release();
  t.resetProgress();
}

void CDDComponents::Download(_CDefinition* def) {
  Transfer t(*this);
  ComPtr<_CMenu> menu = t.menu(def);
  if (!menu) return;
  OnExit onError([&] {
    t.unlockUpdate();
    t.resetProgress();
  });
  t.gui()->StopCurrentEditing();
  t.hook(Hook::PreDownload);
  t.lockUpdate();
  forEachVariableItem(menu.get(), [&](std::int32_t, _CMenuItem* item, _CDefinition* d) {
    ComPtr<_CObject> o = t.db()->ReadObject(d);
    ComPtr<_CVariable> v = o ? o->MakeVariable() : nullptr;
    if (!v || !v->Handling(ddvhTWrite) || item->Qualification(ddmiqTReadOnly)) return;
    t.db()->SetVariableAvailable(d, true);
    t.db()->SetVariableToBeWritten(d, true);
    t.gui()->ShowObject(o.get());
  });
  t.title(StdCodeLibCompat::ResStringVar(kDownloadTitle));
  WriteChanges();
  t.unlockUpdate();
  t.hook(Hook::PostDownload);
  onError.release();
}

void CDDComponents::WriteChanges() {
  Transfer t(*this);
  if (t.title().empty()) t.title(StdCodeLibCompat::ResStringVar(kWriteChangesTitle));
  OnExit onError([&] { t.resetProgress(); });

  std::vector<ComPtr<_CDefinition>> pending;
  const std::int32_t n = t.db()->Count();
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CObject> o = t.db()->Object(plat::Variant(i));
    ComPtr<_CDefinition> d = o ? o->ObjectDefinition() : nullptr;
    if (d && d->Kind() == ddoKVariableDef && o->MakeVariable()->ToBeWritten()) pending.push_back(d);
  }
  t.gui()->StopCurrentEditing();
  CLockObject uiLock;
  uiLock.SetLock(t.gui());

  ComPtr<VXRHartComps::IDDKernel> extension = required(DDKernelExtension());
  ComPtr<VXRHartComps::IDDCommWrapper> comm = required(HARTComm());
  const auto total = static_cast<std::int32_t>(pending.size());
  std::int32_t olderDeferred = 0, newerDeferred = 0;
  for (;;) {
    bool wrote = false;
    std::int32_t deferred = 0;
    for (const ComPtr<_CDefinition>& d : pending) {
      ComPtr<_CVariable> v = storedVariable(t.db(), d.get());
      if (!v || !v->ToBeWritten()) continue;
      if (!v->Handling(ddvhTWrite)) {
        v->ToBeWritten(false);
        t.db()->SetVariableToBeWritten(d.get(), false);
        t.gui()->ShowObject(v->MakeObject().get());
        continue;
      }
      bool waits = false;
      if (ComPtr<_CVariableDefinitionSet> relations = v->Relations())
        xmldetail::forEachInSet<_CDefinition>(relations.get(), [&](_CDefinition* r) {
          if (waits) return;
          ComPtr<_CVariable> related = storedVariable(t.db(), r);
          waits = related && related->ToBeWritten();
        });
      if (waits) {
        ++deferred;
        continue;
      }
      extension->WriteVariable(v->Definition().get(), v->Value());
      if (!accepted(comm->LastResult())) break;
      wrote = true;
      std::int32_t written = 0;
      for (const ComPtr<_CDefinition>& each : pending) {
        ComPtr<_CVariable> w = storedVariable(t.db(), each.get());
        if (!w || !w->ToBeWritten()) ++written;
      }
      t.progress(written, total);
    }
    if (olderDeferred == newerDeferred && newerDeferred == deferred) break;
    olderDeferred = newerDeferred;
    newerDeferred = deferred;
    if (!wrote) break;
  }
  t.synchronized();
  onError.release();
  t.resetProgress();
}

}  // namespace VXRHCRVH__000Vav
