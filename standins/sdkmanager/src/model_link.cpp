#include "standins/sdkmanager/src/model_link.h"

#include <algorithm>
#include <utility>

#include "ddtypes/variable_look.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/base/ascii.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"
#include "standins/sdkmanager/src/thread_signals.h"

namespace VXRHSDKCRVH__000Manager {

namespace {

// The instance handle this library reports as a GUI container: never the library's own, so
// that the GUI manager copies the definitions it is handed.
std::int32_t instanceHandle() {
  static const char anchor = 0;
  return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(&anchor) & 0x7FFFFFFF) | 1;
}

}  // namespace

// ---- the link ---------------------------------------------------------------------------------

ModelLink::ModelLink(ManagerCore& core, enumSDKAccessType access,
                     ComPtr<VXRHartComps::IDDComponents> model)
    : core_(core), access_(access), sink_(plat::makeObject<GuiSink>(this)) {
  model_ = model.get();
  plat::ignoreErrors([&] {
    gui_ = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(model->DDGUI());
    if (gui_) gui_->RegisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(sink_.get()));
  });
}

ModelLink::~ModelLink() { disconnect(); }

void ModelLink::disconnect() {
  if (sink_) {
    sink_->drop();
    if (gui_)
      plat::ignoreErrors(
          [&] { gui_->UnregisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(sink_.get())); });
  }
  gui_ = nullptr;
  sink_ = nullptr;
  registrations_.clear();
  writing_.reset();
  reads_.clear();
  reading_ = nullptr;
}

ValueContext ModelLink::context() {
  ValueContext c;
  c.online = access_ == SdkTypeCatalog::sdkATonline;
  c.connected = core_.connected();
  c.core = &core_;
  c.language = std::string(kDefaultLanguage);
  if (ComPtr<VXRHartComps::IDDComponents> m = model()) {
    plat::ignoreErrors([&] { c.kernel = m->DDKernel(); });
    plat::ignoreErrors([&] {
      if (ComPtr<VXRHartComps::IDDDTMGUI> gui = m->DDGUI()) {
        std::string language = gui->LanguageID();
        if (!language.empty()) c.language = std::move(language);
      }
    });
  }
  return c;
}

void ModelLink::remove(const Registration* r) {
  registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                      [r](const auto& each) { return each.get() == r; }),
                       registrations_.end());
}

// While the attributes are computed the kernel may run a nested loop (reading what a variable
// depends on from the device): a pass that comes up there waits until the computing is done.
class ModelLink::Computing {
 public:
  explicit Computing(ModelLink& link) : link_(link), outer_(!link.computing_) {
    link_.computing_ = true;
  }
  ~Computing() {
    if (!outer_) return;
    link_.computing_ = false;
    if (link_.deferred_) {
      link_.deferred_ = false;
      link_.markStale();
    }
  }
  Computing(const Computing&) = delete;
  Computing& operator=(const Computing&) = delete;

 private:
  ModelLink& link_;
  bool outer_;
};

std::optional<Variant> ModelLink::currentValue(Registration& r, StateCache& cache) {
  const Computing computing(*this);
  const ValueContext c = context();
  return attributeValue(c, *r.object, cache[r.object.get()], r.attribute, r.phase);
}

void ModelLink::markStale() {
  stale_ = true;
  if (locked_ || posted_) return;
  posted_ =
      postSignal(core_.signalSerial,
                 access_ == SdkTypeCatalog::sdkATonline ? kSignalOnlinePass : kSignalOfflinePass);
}

void ModelLink::lockUpdate(bool locked) {
  locked_ = locked;
  if (!locked && stale_) {
    stale_ = false;
    markStale();
  }
}

void ModelLink::pass() {
  posted_ = false;
  if (computing_) {
    deferred_ = true;
    return;
  }
  if (!stale_ || locked_) return;
  stale_ = false;
  // A callback may attach, detach or release inside Update: the walk is over a copy, and the
  // registrations that went meanwhile are passed by.
  const std::vector<std::shared_ptr<Registration>> walk = registrations_;
  std::vector<std::pair<std::shared_ptr<Registration>, Variant>> changed;
  {
    const Computing computing(*this);
    const ValueContext c = context();
    StateCache cache;
    for (const std::shared_ptr<Registration>& r : walk) {
      if (r->gone || !r->enabled) continue;
      std::optional<Variant> v =
          attributeValue(c, *r->object, cache[r->object.get()], r->attribute, r->phase);
      if (!v || (r->delivered && sameValue(*v, r->last))) continue;
      changed.emplace_back(r, std::move(*v));
    }
  }
  // The values go first: an observer that waits for a variable's availability or validity
  // finds its new value delivered by then.
  std::stable_partition(changed.begin(), changed.end(), [](const auto& change) {
    return change.first->attribute == SdkTypeCatalog::sdkAOValue;
  });
  for (auto& change : changed) {
    Registration& r = *change.first;
    if (core_.released || r.gone || !r.enabled) continue;
    r.last = change.second;
    r.delivered = true;
    const ComPtr<ISDKObserverCallback> callback = r.callback;
    const SDKHANDLE observer = r.observer;
    const Variant& value = change.second;
    plat::ignoreErrors([&] { callback->Update(observer, value); });
  }
}

void ModelLink::collectRefreshData(VXRHartTypes::_CDefinitionSet* set) {
  if (access_ != SdkTypeCatalog::sdkATonline || !set) return;
  for (const std::shared_ptr<Registration>& r : registrations_) {
    if (r->gone || !r->enabled || r->attribute != SdkTypeCatalog::sdkAOValue) continue;
    if (r->object->kind() != VXRHartTypes::ddoKVariableDef) continue;
    // What the link reads itself now is not read twice.
    if (r->object == reading_) continue;
    plat::ignoreErrors([&] { set->Insert(r->object->definition()); });
  }
}

// ---- reads of its own -------------------------------------------------------------------------

void ModelLink::readSoon(const Registration& r) {
  if (access_ != SdkTypeCatalog::sdkATonline || r.attribute != SdkTypeCatalog::sdkAOValue) return;
  if (r.object->kind() != VXRHartTypes::ddoKVariableDef || !core_.connected()) return;
  if (r.object == reading_) return;
  for (const ComPtr<ObjectId>& waiting : reads_)
    if (waiting == r.object) return;
  reads_.push_back(r.object);
  postRead();
}

void ModelLink::postRead() {
  if (readPosted_ || reads_.empty()) return;
  readPosted_ = postSignal(core_.signalSerial, kSignalOnlineRead);
}

bool ModelLink::valueObserved(const ObjectId* object) const {
  for (const std::shared_ptr<Registration>& r : registrations_)
    if (r->object.get() == object && !r->gone && r->enabled &&
        r->attribute == SdkTypeCatalog::sdkAOValue)
      return true;
  return false;
}

bool ModelLink::needsRead(const ObjectId& object) const {
  bool needed = false;
  plat::ignoreErrors([&] {
    const ComPtr<VXRHartComps::IDDComponents> m = model();
    if (!m) return;
    const ComPtr<VXRHartTypes::_CObject> stored = m->DDWorkerDB()->ReadObject(object.definition());
    VXRHartTypes::DDVariableLook look;
    auto at = plat::query<VXRHartTypes::IDDVariableLook>(stored.get());
    needed = at && at->LookAtVariable(look) && look.validity && look.readable && !look.available &&
             !look.local;
  });
  return needed;
}

bool ModelLink::startRead(const ObjectId& object) {
  const ComPtr<VXRHartComps::IDDComponents> m = model();
  if (!m) return false;
  starting_ = true;
  const std::int32_t failed = plat::ignoreErrors([&] {
    const ComPtr<VXRHartComps::IDDKernel> kernel = m->DDKernel();
    kernel->AsyncReadVariable(object.definition());
  });
  starting_ = false;
  // An emulated exchange, or a read the kernel found not due, leaves nothing to wait for.
  return failed == 0 && needsRead(object);
}

void ModelLink::readNext() {
  readPosted_ = false;
  // A read started in a loop the kernel runs (a unit read first) waits until the start is done.
  if (reading_ || starting_) return;
  while (!reads_.empty() && !core_.released) {
    ComPtr<ObjectId> next = std::move(reads_.front());
    reads_.pop_front();
    if (!valueObserved(next.get()) || !needsRead(*next)) continue;
    reading_ = next;
    if (startRead(*next)) return;
    reading_ = nullptr;
  }
}

void ModelLink::communicationFinished() {
  // The kernel's read answers no transaction to tell it by: the end of any transaction after
  // the start ends the wait (at worst the next read starts while an earlier one is still on the
  // line). What ends inside the start are the reads the kernel makes first, synchronously.
  if (starting_ || !reading_) return;
  reading_ = nullptr;
  postRead();
}

void ModelLink::writing(std::string name, Variant value) {
  writing_.emplace(std::move(name), std::move(value));
}

void ModelLink::writingDone() { writing_.reset(); }

Variant ModelLink::valueBeingWritten(VXRHartTypes::_CObject* object) const {
  if (!writing_ || !object) return Variant::null();
  std::string name;
  plat::ignoreErrors([&] { name = object->ObjectDefinition()->Name(); });
  return plat::equalsNoCaseAscii(name, writing_->first) ? writing_->second : Variant::null();
}

// ---- the sink ---------------------------------------------------------------------------------

GuiSink::GuiSink(ModelLink* link)
    : link_(link), threadId_(static_cast<std::int32_t>(plat::GetCurrentThreadId())) {}

void GuiSink::LanguageID(std::string_view) {
  if (link_) link_->languageChanged();
}

void GuiSink::ShowObject(VXRHartTypes::_CObject*) {
  if (link_) link_->markStale();
}

void GuiSink::HideObject(VXRHartTypes::_CObject*) {
  if (link_) link_->markStale();
}

Variant GuiSink::GetObjectValue(VXRHartTypes::_CObject* object) {
  return link_ ? link_->valueBeingWritten(object) : Variant::null();
}

void GuiSink::LifeSignal(VXRHartComps::enumGuiLifeSignal code, const Variant&) {
  if (link_ && code == VXRHartComps::glsAsyncCommunicationFinished) link_->communicationFinished();
}

void GuiSink::LockUpdate(bool v) {
  locked_ = v;
  if (link_) link_->lockUpdate(v);
}

void GuiSink::RefreshView() {
  if (link_) link_->markStale();
}

std::int32_t GuiSink::hAppInstance() { return instanceHandle(); }

void GuiSink::CollectRefreshData(VXRHartTypes::_CDefinitionSet* DynData) {
  if (link_) link_->collectRefreshData(DynData);
}

}  // namespace VXRHSDKCRVH__000Manager
