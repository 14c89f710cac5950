// The inside of the SDK manager: the state every object it hands out shares.
//
// - ManagerCore holds what the business object gave (the business object, its IDtmSDK, the
//   channel client, the online state, the persistent data), the object identifiers by access
//   and name, the registrations of the attribute observers by callback handle, the link to each
//   component model and the DD processing's menus, elements and pending work. The public class
//   owns it; every other object reaches it through a weak reference and answers E_UNEXPECTED
//   once it is gone or released.
// - ObjectId is one DD object in one data set: its kind, the worker database's name and a
//   definition; it is also the object's observer (ISDKObjectObserver). AttributeObserver is the
//   observation of one attribute of one object (ISDKObserver).
// - A Registration is one Attach: the caller's handle and callback, enabled or not, and the
//   value last delivered; it is listed in the core by its callback handle and in the link of
//   its data set, which recomputes it.
// - The modules the manager holds for the DTM are the core's ModuleHost (module_host.h); the
//   core also answers what they ask of the DTM: its driver's data folder and language.
// Everything runs on the thread that made the manager; nothing locks.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/library/library_tools.h"
#include "interfaces/library/model_provider.h"
#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/automation/variant.h"
#include "platform/com/weak_ref.h"
#include "platform/objects/unknown.h"

namespace VXRHSDKCRVH__000Manager {

using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
using SdkTypeCatalog::enumSDKAccessType;
using SdkTypeCatalog::enumSDKStdAttributeObserver;
using SdkTypeCatalog::ISDKAsyncStatus;
using SdkTypeCatalog::ISDKDDObjectID;
using SdkTypeCatalog::ISDKObjectObserver;
using SdkTypeCatalog::ISDKObserver;
using SdkTypeCatalog::ISDKObserverCallback;
using SdkTypeCatalog::SDKHANDLE;
using VXRHartTypes::enumDDObjectKind;

struct ManagerCore;
class ModelLink;
class ModuleHost;
class ObjectId;

// The language of a DTM whose GUI manager names none.
inline constexpr std::string_view kDefaultLanguage = "en";

// The index of a data set in the core's tables: the access type (online 0, offline 1).
inline constexpr int kAccessCount = 2;

// The face by which the manager knows an object identifier of its own library.
struct IManagedObjectId : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{3B6E0A51-94C2-4D17-8E3A-5C1F7B2D9E64}");
  virtual ObjectId* Self() = 0;
};

class ObjectId final
    : public plat::Implements<ISDKDDObjectID, ISDKObjectObserver, IManagedObjectId> {
 public:
  ObjectId(std::weak_ptr<ManagerCore> core, enumSDKAccessType access, enumDDObjectKind kind,
           std::string name, ComPtr<VXRHartTypes::_CDefinition> definition);

  ObjectId* Self() override { return this; }
  HRESULT GetStdAttributeObserver(enumSDKStdAttributeObserver idStdAttributeObserver,
                                  ISDKObserver** observer) override;

  const std::weak_ptr<ManagerCore>& core() const { return core_; }
  enumSDKAccessType access() const { return access_; }
  enumDDObjectKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  VXRHartTypes::_CDefinition* definition() const { return definition_.get(); }

 private:
  std::weak_ptr<ManagerCore> core_;
  enumSDKAccessType access_;
  enumDDObjectKind kind_;
  std::string name_;
  ComPtr<VXRHartTypes::_CDefinition> definition_;
};

// How a status observation saw a dynamic variable last: its value and which of the two
// alternating states it showed.
struct StatusPhase {
  bool seen = false;
  Variant value;
  bool second = false;
};

struct Registration {
  SDKHANDLE handle = 0;    // the callback handle Attach answered
  SDKHANDLE observer = 0;  // the handle every Update carries
  ComPtr<ISDKObserverCallback> callback;
  ComPtr<ObjectId> object;
  std::int32_t attribute = 0;
  bool enabled = false;
  bool gone = false;  // detached: a walk over a copy passes it by
  bool delivered = false;
  Variant last;
  StatusPhase phase;
};

class AttributeObserver final : public plat::Implements<ISDKObserver> {
 public:
  AttributeObserver(ComPtr<ObjectId> object, std::int32_t attribute)
      : object_(std::move(object)), attribute_(attribute) {}

  HRESULT Attach(SDKHANDLE hObserver, ISDKObserverCallback* pSDKObserverCallback,
                 SDKHANDLE* hCallback) override;
  HRESULT Enable(SDKHANDLE hCallback) override;
  HRESULT Disable(SDKHANDLE hCallback) override;
  HRESULT Detach(SDKHANDLE hCallback) override;

 private:
  // The registration of the handle when it is one of this observation's; null otherwise.
  std::shared_ptr<Registration> own(ManagerCore& core, SDKHANDLE handle) const;

  ComPtr<ObjectId> object_;
  std::int32_t attribute_;
};

// One write or method run of the DD processing, waiting for the loop's next pass.
struct PendingWork {
  ComPtr<ObjectId> menu;  // null: none
  ComPtr<ObjectId> element;
  Variant value;
  ComPtr<ISDKAsyncStatus> status;
};

struct ManagerCore {
  ManagerCore();
  ~ManagerCore();
  ManagerCore(const ManagerCore&) = delete;
  ManagerCore& operator=(const ManagerCore&) = delete;

  // --- what the business object gave ------------------------------------------------------
  // The business object made the manager and holds it: it is referred to uncounted, so that a
  // frame's letting the instance go frees it (whose end releases the manager).
  plat::WeakRef<VXRHCRVH__000Vav::IFdtModelProvider> businessObject;
  plat::WeakRef<VXRHSDKCRVH__000INTERNALLib::IDtmSDK> dtmSdk;
  ComPtr<VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK> channelClient;
  std::int32_t onlineState = 0;
  Variant persistentData;
  bool released = false;

  // The connection to the device is up (the online state of a connected DTM).
  bool connected() const;

  // --- the DTM ----------------------------------------------------------------------------
  // The business object's model provider; null while none is attached.
  ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider() const;
  // The driver's information object; null without it.
  ComPtr<VXRHartComps::IKernelInformation> information() const;
  // The driver's data folder (VXRHartComps::DriverDataFolder of the driver's information, with
  // no separator at its end); "" without the information.
  std::string dataFolder() const;
  // The name of the driver's registry key: its data model's class ("<project>.DDDataModel");
  // "" without the information.
  std::string driverKeyName() const;
  // The DTM's language: the offline model's GUI language; "en" where it names none.
  std::string language() const;

  // --- modules ----------------------------------------------------------------------------
  std::unique_ptr<ModuleHost> modules;
  // The modules that asked to keep the connection, by identifier.
  std::set<std::string> onlineRequests;

  // --- object identifiers ---------------------------------------------------------------
  // The identifier of the object of that name in the data set; raises E_INVALIDARG for a name
  // its worker database does not hold and for an access that is neither online nor offline.
  ComPtr<ObjectId> objectId(enumSDKAccessType access, std::string_view name);
  // The identifier behind an object handed in, when it is one of this manager's; null
  // otherwise (another manager's, another kind of object, none).
  ObjectId* ownId(plat::Unknown* object);

  // --- component models -------------------------------------------------------------------
  // The link to the data set's component model, made (and registered with its GUI manager)
  // the first time; raises where the business object cannot give the model.
  ModelLink& link(enumSDKAccessType access);
  ModelLink* existingLink(enumSDKAccessType access) const;
  // Tells every observation of the data set to recompute at the loop's next pass.
  void markStale(enumSDKAccessType access);

  // --- registrations ----------------------------------------------------------------------
  std::shared_ptr<Registration> attach(ObjectId& object, std::int32_t attribute, SDKHANDLE observer,
                                       ISDKObserverCallback* callback);
  std::shared_ptr<Registration> registration(SDKHANDLE handle) const;
  // Enables the registration and delivers the attribute's current value when it is known.
  void enable(const std::shared_ptr<Registration>& r);
  void detach(const std::shared_ptr<Registration>& r);

  // --- DD processing ----------------------------------------------------------------------
  std::map<ObjectId*, std::pair<ComPtr<ObjectId>, ComPtr<VXRHartTypes::_CMenu>>> startedMenus;
  std::set<std::pair<ObjectId*, ObjectId*>> enteredElements;
  std::deque<PendingWork> pendingWork;
  // Queues the work for the loop's next pass.
  void queueWork(PendingWork work);
  void runPendingWork();

  // A signal the core posted to itself comes up on the loop.
  void onSignal(std::int32_t kind);

  // --- the library's text helper ----------------------------------------------------------
  // The part of a multi-language text for the language code; the text whole where the
  // library's helper cannot be had.
  std::string languagePart(std::string_view text, std::string_view language);

  // Ends every observation, lets the component models and everything given go; the core
  // answers nothing from then on.
  void release();

  // The core as the objects it hands out reach it.
  std::weak_ptr<ManagerCore> self;
  // The number the thread's signals know the core by.
  std::uint64_t signalSerial = 0;

 private:
  void dropLinks();

  // By data set and the name the worker database holds; by the name as asked.
  std::map<std::pair<int, std::string>, ComPtr<ObjectId>> objects_;
  std::map<std::pair<int, std::string>, ComPtr<ObjectId>> requested_;
  std::unordered_map<SDKHANDLE, std::shared_ptr<Registration>> registrations_;
  SDKHANDLE nextHandle_ = 1;
  std::shared_ptr<ModelLink> links_[kAccessCount];
  ComPtr<VXRHCRVH__000Vav::_Tools> tools_;
  bool toolsAsked_ = false;
  bool workPosted_ = false;
};

// The core behind a weak reference while it answers: a core that is gone or released answers
// nothing.
inline std::shared_ptr<ManagerCore> liveCore(const std::weak_ptr<ManagerCore>& weak) {
  std::shared_ptr<ManagerCore> core = weak.lock();
  return core && !core->released ? core : nullptr;
}

// The signal kinds the core posts to itself on the thread's loop.
enum SignalKind : std::int32_t {
  kSignalOnlinePass = 0,
  kSignalOfflinePass = 1,
  kSignalWork = 2,
  kSignalOnlineRead = 3,
};

}  // namespace VXRHSDKCRVH__000Manager
