// The curve business object: an SDK module that the echo curve modules share. Its clients
// attach into a table of 500 slots (the handle is the slot's index) and read the device's echo
// curve through their own curve reader (curve_reader.h), told everything through their callback.
//
// Contract:
// - Slots: every attach takes the first free slot from 0; with all 500 in use it answers -1 and
//   keeps nothing. Attach (an echo curve client) needs a loaded configuration (else
//   OnErrorInfo(255) to the client, S_FALSE, -1) and a readable record of it (else S_FALSE,
//   -1); its reader hears Online or Offline, then Start; then every echo curve client hears the
//   unit code (OnUnitsChanged). AttachSaveModule takes a slot for a save-module client.
// - A handle outside 0 to 499, and the slot of another kind of client (Detach of a save-module
//   client's handle, a read of a client without a reader), are caller errors: E_INVALIDARG,
//   nothing changed. A free slot's handle gets what the member says for it (mostly nothing).
//   DetachSaveModule of a negative handle does nothing.
// - The four read members clear (MakeSingleTransaction, MakePartialTransaction), set
//   (MakeMultipleTransaction) or keep (MakeTransaction) the reader's cyclic flag and answer 1
//   only when the reader is reading after the call: 0 offline, or when the read already ended
//   inside the call.
// - AllocateResource: resources 0 and 1 each have one holder; asking for a held one answers 0
//   (to its holder too), releasing frees it whoever holds it; other resources answer 1 and
//   change nothing. Detaching releases what the handle holds (also where its slot is free), and
//   so do Initialize and Disconnect, which free every slot.
// - As an SDK module: Initialize (E_FAIL without a manager) clears every slot and loads
//   DataPath + "\" + "CRVModulesConfig.xml" (the units variable's name and the kind of one
//   record are kept); S_OK whatever the file. The connection goes to every reader: connected
//   Online, disconnecting and disconnected Offline. QueryDestroyModule of the own identifier
//   (exact) and QueryDisconnect ask every reader to prepare its release; QueryDisconnect
//   answers 4 when every reader is released, else 2. Disconnect frees every slot, lets the
//   manager go and drops the document.
// - Observed variables (observed_variables.cpp) through the SDK manager's attribute observers,
//   at the fixed entries of the observation table (sdkmodules/observation/): 0 the units
//   variable's value (its unit code goes to every echo curve client as OnUnitsChanged), 1 to 6
//   a save-module client's variable request (value, unit, validity, extended enumeration items,
//   availability, type), 7 to 11 the tank view (level or probe length, level unit, digital value,
//   digital unit code, primary variable code), 12 unused. Update takes a text with its NULs as
//   blanks; a handle outside the table is passed by.
// - The units observation: the common build starts it (online, value only, enabled) with every
//   connection and ends it with the disconnection; the radar build starts it at the end of
//   Initialize when the object is online by then, and ends it with the disconnecting or the
//   disconnection.
// - GetVariable: one request runs at a time, whoever asks; another client's running request and
//   a free slot answer 0, a request that cannot be observed -1 (the fieldbus form of the
//   configuration too), else 1. The result comes once, when the availability says so (offline:
//   the first availability), or as OnInvalidVariable when the validity arrives as 0; then the
//   request's observers are disabled. An empty id stops: the caller's running request ends (its
//   observers disabled and detached), and with no request running the request's entries are
//   detached. Every request starts with an empty value, unit, type and items and a validity of 1.
// - Tank views: the first one starts the tank observations (online; 255 through OnErrorInfo
//   without a configuration), a later one hears a full and a change push at once; the last
//   DetachTankView ends them. DetachTankView of a handle that is not an attached tank view
//   answers E_INVALIDARG and changes nothing.
// - Disconnect ends every observation before the manager goes.
// - Every member answers a result code and checks its out-pointers first; callbacks into
//   clients are made with their results and exceptions ignored, and a client may call in from
//   a callback.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "interfaces/sdk/sdk_contract.h"
#include "sdkmodules/curvebo/src/curve_bo_build.h"
#include "sdkmodules/curvebo/src/curve_reader.h"
#include "sdkmodules/curvebo/src/modules_config.h"
#include "sdkmodules/observation/observation_table.h"

namespace CURVEBO_NAMESPACE {

inline constexpr std::string_view kModulesConfigFile = "CRVModulesConfig.xml";
// The code an attaching client hears when there is no configuration.
inline constexpr std::int32_t kNoConfiguration = 255;

class TKCRVBO final : public plat::Implements<Build::Interface, SdkTypeCatalog::ISDKModule,
                                              SdkTypeCatalog::ISDKObserverCallback> {
  using ISDKObserverCallback_ = SdkTypeCatalog::ISDKObserverCallback;

 public:
  using Callback = Build::Callback;
  static constexpr std::size_t kSlots = 500;

  TKCRVBO() = default;
  ~TKCRVBO() override;

  // --- the business object's interface -------------------------------------------------------
  plat::HRESULT Attach(Callback* ctrlGUI, std::int32_t* hHandle) override;
  plat::HRESULT AttachSaveModule(Callback* ctrlGUI, std::int32_t bOnline,
                                 std::int32_t* hHandle) override;
  plat::HRESULT Detach(std::int32_t hHandle) override;
  plat::HRESULT DetachSaveModule(std::int32_t hHandle) override;
  plat::HRESULT MakeSingleTransaction(std::int32_t hHandle, std::int32_t* bResult) override;
  plat::HRESULT MakeMultipleTransaction(std::int32_t hHandle, std::int32_t* bResult) override;
  plat::HRESULT CancelRequest(std::int32_t hHandle) override;
  plat::HRESULT GetVariable(std::int32_t hHandle, std::int32_t bOnline, std::string_view bstrId,
                            std::int32_t* lResult) override;
  plat::HRESULT GetOnlineStatus(std::int32_t* bOnline) override;
  plat::HRESULT SetOnlineStatus(std::int32_t bOnline) override;
  plat::HRESULT get_GetDataActive(std::int32_t* pVal) override;
  plat::HRESULT put_GetDataActive(std::int32_t pVal) override;
  plat::HRESULT AttachTankView(Callback* ctrlGUI, std::int32_t* hHandle) override;
  plat::HRESULT DetachTankView(std::int32_t hHandle) override;
  plat::HRESULT AllocateResource(std::int32_t hHandle, std::int32_t Resource,
                                 std::int32_t bAllocate, std::int32_t* bResult) override;
  plat::HRESULT SetCyclicMode(std::int32_t hHandle, std::int32_t bCyclicMode) override;
  plat::HRESULT MakeTransaction(std::int32_t hHandle, std::int32_t* bResult) override;
  plat::HRESULT MakePartialTransaction(std::int32_t hHandle, std::int32_t TransactionIndex,
                                       std::int32_t DataLength, std::int32_t* bResult) override;
  plat::HRESULT SetTargetRejection(std::int32_t hHandle, std::int32_t newVal) override;

  // --- ISDKModule ------------------------------------------------------------------------------
  plat::HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                           std::int32_t lFunctionId, std::string_view bstrInitialization,
                           SdkTypeCatalog::ISDKManager* pSDKManager) override;
  plat::HRESULT OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) override;
  plat::HRESULT OnIdle(std::int32_t lCount, std::int16_t* bReturn) override;
  plat::HRESULT QueryDestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                                   std::int32_t* lResult) override;
  plat::HRESULT QueryDisconnect(std::int32_t* lResult) override;
  plat::HRESULT Disconnect() override;
  plat::HRESULT LockGUI() override { return plat::E_NOTIMPL; }
  plat::HRESULT UnlockGUI() override { return plat::E_NOTIMPL; }
  plat::HRESULT OnLanguageIDChange(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnFdtPrint(std::string_view xmlDocument, std::int16_t* bReturn) override;
  plat::HRESULT OnPrint(const plat::Variant& PrintData, std::int32_t lType,
                        std::int16_t* bReturn) override;
  plat::HRESULT GetPersistentData(plat::Variant* varData) override;
  plat::HRESULT SetPersistentData(const plat::Variant&) override { return plat::E_NOTIMPL; }
  plat::HRESULT GetModuleKey(plat::Variant* varData) override;

  // --- ISDKObserverCallback --------------------------------------------------------------------
  plat::HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver,
                       const plat::Variant& varNewValue) override;

 private:
  struct Slot {
    bool inUse = false;
    bool requestOnline = false;  // the slot's pending variable request
    plat::ComPtr<Callback> echo, save, tank;
    std::shared_ptr<CurveReader> reader;
    std::int32_t observationBase = 0;
  };

  // The slot of a handle, null outside 0 to 499.
  Slot* slotOf(std::int32_t hHandle);
  std::int32_t firstFreeSlot() const;
  void freeEverySlot();
  void releaseResourcesOf(std::int32_t hHandle);
  // Sends the event to every reader.
  void tellReaders(ReaderEvent e);
  // A read member: the reader's cyclic flag (set, cleared or kept), the event, the answer.
  enum class Cyclic : std::uint8_t { Keep, Clear, Set };
  plat::HRESULT read(std::int32_t hHandle, Cyclic cyclic, ReaderEvent e, std::int32_t* bResult);
  // The reader of an in-use echo curve client's slot; E_INVALIDARG for a caller error, S_FALSE
  // for a free slot.
  plat::HRESULT readerOf(std::int32_t hHandle, std::shared_ptr<CurveReader>& out);
  // Runs the step on the reader of the handle (kept alive meanwhile); nothing for a free slot,
  // E_INVALIDARG for a caller error.
  template <class Step>
  plat::HRESULT onReader(std::int32_t hHandle, Step step);

  // The variable request's values, kept from the updates.
  struct Request {
    plat::Variant value, unit, type, items;
    std::int32_t validity = 1;
    bool done = false;
  };
  // What the tank views are told, kept from the updates.
  struct TankValues {
    plat::Variant level, levelUnit, probeLength, digital;
    std::int32_t digitalUnit = -1;
    std::int32_t measType = 0;
    bool digitalReceived = false, digitalUnitReceived = false, measTypeReceived = false;
    bool levelRangeMode = false, probeLengthMode = false, measTypeObserved = false;
    std::string digitalName;
  };

  ISDKObserverCallback_* observerCallback() { return this; }
  void loadConfiguration();
  void startUnits();
  void endUnits();
  // The request's six entries.
  void disableRequest();
  void detachRequest();
  void serveRequest(SdkTypeCatalog::SDKHANDLE hObserver, const plat::Variant& value);
  void deliverRequest(std::int32_t owner);
  void startTankViews(Callback* first);
  void endTankViews();
  void fullPush();
  void changePush();
  void tellEchoClientsUnits();
  // Calls call(client, stillThere) for every in-use slot with a callback of the kind; stillThere()
  // tells whether the slot still holds that client.
  template <class Call>
  void tellClients(plat::ComPtr<Callback> Slot::*kind, Call call);

  std::string moduleId_;
  std::string initialization_;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  bool online_ = false;
  bool dataActive_ = false;
  std::array<Slot, kSlots> slots_;
  std::int32_t tankViews_ = 0;
  std::int32_t requestOwner_ = -1;
  std::array<std::int32_t, 2> resourceHolder_ = {-1, -1};
  ConfigKind kind_ = ConfigKind::None;
  ModulesConfigDocument config_;
  std::string unitsVariable_;
  std::int32_t unitCode_ = -1;
  ObservationTable observed_;
  Request request_;
  TankValues tank_;
};

#if defined(CURVEBO_RADAR_BUILD)
using TKCVECBO = TKCRVBO;
#endif

}  // namespace CURVEBO_NAMESPACE
