// The save-to-file business object: an SDK module that the save-to-file module asks for by its
// ProgID. Its clients attach into a table of 500 slots (the handle is the slot's index), ask for
// one DD variable at a time by name and run DD methods; they hear the results through their
// callback.
//
// Contract:
// - Slots: Attach takes the first free slot from 0 (-1 when all 500 are in use). Detach of an
//   in-use slot ends the slot's running request (its observers disabled and detached), lets the
//   callback go and answers the handle; any other handle answers -1. A handle outside 0 to 499
//   given to GetVariable or GetVariableExt is a caller error (E_INVALIDARG).
// - Requests: GetVariable takes over from a running request, whoever made it: the owner becomes
//   the handle (a free slot's too), the result is cleared and the variable is observed in the
//   online (varIsOnline other than 0) or offline data set: value, unit, availability, type and
//   extended enumeration items at the entries 1, 2, 5, 6 and 4 of the observation table
//   (sdkmodules/observation/), enabled in the order 1, 2, 6, 4, 5; validity is not observed.
//   lResult is never written. Once the variable is available and its value, unit and type have
//   arrived, the observers are disabled, the request ends and the owner's slot, when it is in
//   use and has a callback, hears OnGetVariable(name, validity (empty), value, unit as text,
//   type, items) once. A variable that is unknown or never available is never answered.
//   GetVariableExt first makes callbk the slot's callback (also of a free slot).
// - DD methods: ExecuteMethod needs the manager's DD processing and the method's identifier in
//   the online data set (else Result False); it keeps callbk as the pending callback, puts
//   Status 1 and the 16-bit result 0 on the object's own status and has the manager run the
//   method with that status (Result True, False when the manager refuses the call). A Status put
//   of sdkASDone calls the pending callback's OnExecuteMethod with the Result put before and lets
//   the callback go; any other status calls nothing, and the callback waits until the next
//   method replaces it. ErrorInformation is taken and never answered; OwnerData and WorkerData
//   are not served.
// - As an SDK module: Initialize (E_FAIL without a manager) frees every slot; the connection is
//   not served (E_NOTIMPL); QueryDisconnect answers 4 whatever is attached, QueryDestroyModule 4
//   for the own identifier only; Disconnect ends the observation, frees every slot, lets the
//   pending callback and the manager go.
// - Every member answers a result code and checks its out-pointers first; callbacks into clients
//   are made with their results and exceptions ignored.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdkmodules/stf_bo.h"

// The observation table (sdkmodules/observation/) is compiled into this library's namespace.
#if !defined(OBSERVATION_NAMESPACE)
#define OBSERVATION_NAMESPACE TKCRVSTFBO
#endif
#include "sdkmodules/observation/observation_table.h"

namespace TKCRVSTFBO {

class TKCRVSTFBO final
    : public plat::Implements<TKCRVSTFBOLibrary::IBO, SdkTypeCatalog::ISDKObserverCallback,
                              SdkTypeCatalog::ISDKModule, SdkTypeCatalog::ISDKAsyncStatus> {
 public:
  using Callback = TKCRVSTFBOLibrary::ICRVBOSTFCallback;
  static constexpr std::size_t kSlots = 500;

  // --- IBO -------------------------------------------------------------------------------------
  plat::HRESULT Attach(Callback* ctrlGUI, std::int32_t* hHandle) override;
  plat::HRESULT Detach(std::int32_t hHandle, std::int32_t* hRetHandle) override;
  plat::HRESULT GetVariable(std::int32_t hHandle, std::int32_t varIsOnline, std::string_view bstrId,
                            std::int32_t* lResult) override;
  plat::HRESULT ExecuteMethod(std::string_view MethodName, Callback* callbk,
                              std::int16_t* Result) override;
  plat::HRESULT GetVariableExt(std::int32_t hHandle, std::int16_t isOnline, std::string_view bstrId,
                               Callback* callbk, std::int32_t* Result) override;

  // --- ISDKObserverCallback --------------------------------------------------------------------
  plat::HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver,
                       const plat::Variant& varNewValue) override;

  // --- ISDKModule ------------------------------------------------------------------------------
  plat::HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                           std::int32_t lFunctionId, std::string_view bstrInitialization,
                           SdkTypeCatalog::ISDKManager* pSDKManager) override;
  plat::HRESULT OnConnectionStatusChange(std::string_view, std::int32_t) override {
    return plat::E_NOTIMPL;
  }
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

  // --- ISDKAsyncStatus: the status of the DD method run -----------------------------------------
  plat::HRESULT get_OwnerData(plat::Variant* v) override;
  plat::HRESULT put_OwnerData(const plat::Variant&) override { return plat::E_NOTIMPL; }
  plat::HRESULT get_Status(SdkTypeCatalog::enumSDKAsyncStatus* v) override;
  plat::HRESULT put_Status(SdkTypeCatalog::enumSDKAsyncStatus v) override;
  plat::HRESULT get_ErrorInformation(std::string* v) override;
  plat::HRESULT put_ErrorInformation(std::string_view) override { return plat::S_OK; }
  plat::HRESULT get_WorkerData(plat::Variant* v) override;
  plat::HRESULT put_WorkerData(const plat::Variant&) override { return plat::E_NOTIMPL; }
  plat::HRESULT get_Result(plat::Variant* v) override;
  plat::HRESULT put_Result(const plat::Variant& v) override;

 private:
  struct Slot {
    bool inUse = false;
    bool online = false;  // the slot's last request
    plat::ComPtr<Callback> callback;
  };
  // The request's result, kept from the updates.
  struct Result {
    plat::Variant value, validity, items, unit, type;
    bool valueReceived = false, unitReceived = false, validityReceived = false, valid = false,
         itemsReceived = false, availabilityReceived = false, available = false,
         typeReceived = false;
  };

  Slot* slotOf(std::int32_t hHandle);
  void freeEverySlot();
  void endRequest();
  void deliver(std::int32_t owner);

  std::string moduleId_;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  std::array<Slot, kSlots> slots_;
  std::int32_t requestOwner_ = -1;
  ObservationTable observed_;
  Result result_;
  SdkTypeCatalog::enumSDKAsyncStatus status_ = SdkTypeCatalog::sdkASInitialized;
  plat::Variant methodResult_;
  plat::ComPtr<Callback> pending_;
};

}  // namespace TKCRVSTFBO
