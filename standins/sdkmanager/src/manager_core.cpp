#include "standins/sdkmanager/src/manager_core.h"

#include <utility>

#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "standins/sdkmanager/src/attribute_values.h"
#include "standins/sdkmanager/src/dd_processing.h"
#include "standins/sdkmanager/src/model_link.h"
#include "standins/sdkmanager/src/module_host.h"
#include "standins/sdkmanager/src/thread_signals.h"

namespace VXRHSDKCRVH__000Manager {

namespace {

constexpr std::string_view kSource = "VXRHSDKCRVH__000Manager.SDKManager";

int slot(enumSDKAccessType access) { return access == SdkTypeCatalog::sdkATonline ? 0 : 1; }

}  // namespace

// ---- object identifiers and observers ---------------------------------------------------------

ObjectId::ObjectId(std::weak_ptr<ManagerCore> core, enumSDKAccessType access, enumDDObjectKind kind,
                   std::string name, ComPtr<VXRHartTypes::_CDefinition> definition)
    : core_(std::move(core)),
      access_(access),
      kind_(kind),
      name_(std::move(name)),
      definition_(std::move(definition)) {}

HRESULT ObjectId::GetStdAttributeObserver(enumSDKStdAttributeObserver idStdAttributeObserver,
                                          ISDKObserver** observer) {
  if (!observer) return plat::E_POINTER;
  *observer = nullptr;
  if (!liveCore(core_)) return plat::E_UNEXPECTED;
  if (!servesAttribute(kind_, idStdAttributeObserver)) return plat::S_FALSE;
  return plat::boundary([&] {
    *observer = plat::makeObject<AttributeObserver>(ComPtr<ObjectId>(this), idStdAttributeObserver)
                    .detach();
  });
}

std::shared_ptr<Registration> AttributeObserver::own(ManagerCore& core, SDKHANDLE handle) const {
  std::shared_ptr<Registration> r = core.registration(handle);
  if (!r || r->object != object_ || r->attribute != attribute_) return nullptr;
  return r;
}

HRESULT AttributeObserver::Attach(SDKHANDLE hObserver, ISDKObserverCallback* pSDKObserverCallback,
                                  SDKHANDLE* hCallback) {
  if (!hCallback) return plat::E_POINTER;
  *hCallback = 0;
  const std::shared_ptr<ManagerCore> core = liveCore(object_->core());
  if (!core) return plat::E_UNEXPECTED;
  if (!pSDKObserverCallback) return plat::E_POINTER;
  return plat::boundary([&] {
    *hCallback = core->attach(*object_, attribute_, hObserver, pSDKObserverCallback)->handle;
  });
}

HRESULT AttributeObserver::Enable(SDKHANDLE hCallback) {
  const std::shared_ptr<ManagerCore> core = liveCore(object_->core());
  if (!core) return plat::E_UNEXPECTED;
  std::shared_ptr<Registration> r = own(*core, hCallback);
  if (!r) return plat::E_INVALIDARG;
  return plat::boundary([&] { core->enable(r); });
}

HRESULT AttributeObserver::Disable(SDKHANDLE hCallback) {
  const std::shared_ptr<ManagerCore> core = liveCore(object_->core());
  if (!core) return plat::E_UNEXPECTED;
  std::shared_ptr<Registration> r = own(*core, hCallback);
  if (!r) return plat::E_INVALIDARG;
  r->enabled = false;
  return plat::S_OK;
}

HRESULT AttributeObserver::Detach(SDKHANDLE hCallback) {
  const std::shared_ptr<ManagerCore> core = liveCore(object_->core());
  if (!core) return plat::E_UNEXPECTED;
  std::shared_ptr<Registration> r = own(*core, hCallback);
  if (!r) return plat::E_INVALIDARG;
  core->detach(r);
  return plat::S_OK;
}

// ---- the core ---------------------------------------------------------------------------------

ManagerCore::ManagerCore() : modules(std::make_unique<ModuleHost>(*this)) {}

ManagerCore::~ManagerCore() {
  withdrawSignals(signalSerial);
  release();
}

bool ManagerCore::connected() const {
  return moduleConnectionState(onlineState) == SdkTypeCatalog::sdkCSConnected;
}

ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> ManagerCore::provider() const {
  return businessObject.get();
}

ComPtr<VXRHartComps::IKernelInformation> ManagerCore::information() const {
  ComPtr<VXRHartComps::IKernelInformation> information;
  plat::ignoreErrors([&] {
    if (const ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> p = provider())
      information = p->InformationObject();
  });
  return information;
}

std::string ManagerCore::dataFolder() const {
  std::string folder;
  if (const ComPtr<VXRHartComps::IKernelInformation> i = information())
    plat::ignoreErrors([&] { folder = VXRHartComps::DriverDataFolder(*i); });
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

std::string ManagerCore::driverKeyName() const {
  std::string name;
  if (const ComPtr<VXRHartComps::IKernelInformation> i = information())
    plat::ignoreErrors([&] { name = i->ServerName(); });
  if (name.empty()) return name;
  const std::size_t point = name.find('.');
  return (point == std::string::npos ? name + "." : name.substr(0, point + 1)) + "DDDataModel";
}

std::string ManagerCore::language() const {
  std::string language;
  plat::ignoreErrors([&] {
    const ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> p = provider();
    if (!p) return;
    if (ComPtr<VXRHartComps::IDDComponents> model = p->OfflineComponentsObject())
      if (ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI()) language = gui->LanguageID();
  });
  return language.empty() ? std::string(kDefaultLanguage) : language;
}

ComPtr<ObjectId> ManagerCore::objectId(enumSDKAccessType access, std::string_view name) {
  if (access != SdkTypeCatalog::sdkATonline && access != SdkTypeCatalog::sdkAToffline)
    plat::raiseError(plat::E_INVALIDARG, std::string(kSource), "The access type is unknown");
  ComPtr<VXRHartComps::IDDComponents> model = link(access).model();
  if (!model) plat::raiseError(plat::E_FAIL, std::string(kSource), "The data set is gone");
  // A name asked before answers without a look into the worker database.
  auto request = std::make_pair(slot(access), std::string(name));
  if (auto asked = requested_.find(request); asked != requested_.end()) return asked->second;
  ComPtr<VXRHartTypes::_CObject> copy;
  try {
    copy = model->DDWorkerDB()->Object(Variant(std::string(name)));
  } catch (const plat::ComError&) {
    copy = nullptr;
  }
  if (!copy)
    plat::raiseError(plat::E_INVALIDARG, std::string(kSource),
                     "No DD object is named " + std::string(name));
  ComPtr<VXRHartTypes::_CDefinition> definition = copy->ObjectDefinition();
  std::string stored = definition->Name();
  auto key = std::make_pair(slot(access), stored);
  ComPtr<ObjectId> id;
  if (auto found = objects_.find(key); found != objects_.end()) {
    id = found->second;
  } else {
    id =
        plat::makeObject<ObjectId>(self, access, definition->Kind(), std::move(stored), definition);
    objects_.emplace(std::move(key), id);
  }
  requested_.emplace(std::move(request), id);
  return id;
}

ObjectId* ManagerCore::ownId(plat::Unknown* object) {
  if (!object) return nullptr;
  ComPtr<IManagedObjectId> managed = plat::query<IManagedObjectId>(object);
  if (!managed) return nullptr;
  ObjectId* id = managed->Self();
  return id->core().lock().get() == this ? id : nullptr;
}

ModelLink* ManagerCore::existingLink(enumSDKAccessType access) const {
  return links_[slot(access)].get();
}

ModelLink& ManagerCore::link(enumSDKAccessType access) {
  std::shared_ptr<ModelLink>& at = links_[slot(access)];
  if (at && at->model()) return *at;
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider = businessObject.get();
  if (!provider)
    plat::raiseError(plat::E_UNEXPECTED, std::string(kSource), "No business object is attached");
  ComPtr<VXRHartComps::IDDComponents> model = access == SdkTypeCatalog::sdkATonline
                                                  ? provider->OnlineComponentsObject()
                                                  : provider->OfflineComponentsObject();
  if (!model)
    plat::raiseError(plat::E_FAIL, std::string(kSource), "The component model is not there");
  auto fresh = std::make_shared<ModelLink>(*this, access, model);
  // A model that went is replaced by the one the business object has now; the observations
  // move over.
  if (at)
    for (std::shared_ptr<Registration>& r : at->takeRegistrations()) fresh->add(std::move(r));
  at = std::move(fresh);
  return *at;
}

void ManagerCore::markStale(enumSDKAccessType access) {
  if (ModelLink* l = existingLink(access)) l->markStale();
}

std::shared_ptr<Registration> ManagerCore::attach(ObjectId& object, std::int32_t attribute,
                                                  SDKHANDLE observer,
                                                  ISDKObserverCallback* callback) {
  ModelLink& l = link(object.access());
  auto r = std::make_shared<Registration>();
  if (nextHandle_ <= 0) nextHandle_ = 1;
  r->handle = nextHandle_++;
  r->observer = observer;
  r->callback = callback;
  r->object = ComPtr<ObjectId>(&object);
  r->attribute = attribute;
  registrations_.emplace(r->handle, r);
  l.add(r);
  return r;
}

std::shared_ptr<Registration> ManagerCore::registration(SDKHANDLE handle) const {
  auto it = registrations_.find(handle);
  return it == registrations_.end() ? nullptr : it->second;
}

void ManagerCore::enable(const std::shared_ptr<Registration>& r) {
  // A callback may release the manager inside Update: the core stays until the call is done.
  const std::shared_ptr<ManagerCore> keep = self.lock();
  r->delivered = false;
  ModelLink& l = link(r->object->access());
  StateCache cache;
  std::optional<Variant> v = l.currentValue(*r, cache);
  r->enabled = !r->gone;
  if (r->enabled) l.readSoon(*r);
  if (!v || !r->enabled) return;
  r->last = *v;
  r->delivered = true;
  const ComPtr<ISDKObserverCallback> callback = r->callback;
  plat::ignoreErrors([&] { callback->Update(r->observer, *v); });
}

void ManagerCore::detach(const std::shared_ptr<Registration>& r) {
  r->gone = true;
  r->enabled = false;
  registrations_.erase(r->handle);
  if (ModelLink* l = existingLink(r->object->access())) l->remove(r.get());
  r->callback = nullptr;
}

void ManagerCore::queueWork(PendingWork work) {
  pendingWork.push_back(std::move(work));
  if (workPosted_) return;
  workPosted_ = postSignal(signalSerial, kSignalWork);
  // Without a loop to post to the work runs now.
  if (!workPosted_) runPendingWork();
}

void ManagerCore::runPendingWork() {
  workPosted_ = false;
  const std::shared_ptr<ManagerCore> keep = self.lock();
  while (!pendingWork.empty() && !released) {
    PendingWork work = std::move(pendingWork.front());
    pendingWork.pop_front();
    runWork(*this, work);
  }
}

void ManagerCore::onSignal(std::int32_t kind) {
  if (released) return;
  if (kind == kSignalWork) {
    runPendingWork();
    return;
  }
  if (kind == kSignalOnlineRead) {
    if (std::shared_ptr<ModelLink> l = links_[slot(SdkTypeCatalog::sdkATonline)]) l->readNext();
    return;
  }
  const int at = kind == kSignalOnlinePass ? 0 : 1;
  if (std::shared_ptr<ModelLink> l = links_[at]) l->pass();
}

std::string ManagerCore::languagePart(std::string_view text, std::string_view language) {
  if (text.empty()) return {};
  if (!toolsAsked_) {
    toolsAsked_ = true;
    plat::ignoreErrors([&] {
      tools_ = plat::createObject<VXRHCRVH__000Vav::_Tools>(VXRHCRVH__000Vav::kToolsProgId);
    });
  }
  std::string part(text);
  if (tools_)
    plat::ignoreErrors([&] { part = tools_->LangText(text, Variant(std::string(language))); });
  return part;
}

void ManagerCore::dropLinks() {
  for (std::shared_ptr<ModelLink>& l : links_)
    if (l) {
      const std::shared_ptr<ModelLink> going = std::move(l);
      going->disconnect();
    }
}

void ManagerCore::release() {
  const std::shared_ptr<ManagerCore> keep = self.lock();
  // The modules go first, while the manager still answers what they do on their way out.
  if (!released && modules) modules->releaseAll();
  released = true;
  onlineRequests.clear();
  for (auto& [handle, r] : registrations_) {
    r->gone = true;
    r->enabled = false;
    r->callback = nullptr;
  }
  auto registrations = std::move(registrations_);
  registrations_.clear();
  dropLinks();
  startedMenus.clear();
  enteredElements.clear();
  auto objects = std::move(objects_);
  objects_.clear();
  auto requested = std::move(requested_);
  requested_.clear();
  // Work that did not run ends as broken off; its callers hear of it.
  std::deque<PendingWork> unfinished = std::move(pendingWork);
  pendingWork.clear();
  for (PendingWork& work : unfinished) abandonWork(work);
  businessObject = nullptr;
  dtmSdk = nullptr;
  channelClient = nullptr;
  tools_ = nullptr;
}

}  // namespace VXRHSDKCRVH__000Manager
