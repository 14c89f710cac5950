// The manager's label module ("LabelModule", one for each DTM, handed out by RequestModule):
// clients attach with their callback and observe the labels of DD items by name.
//
// - Attach answers a handle from 1 (E_POINTER for a null callback); Detach ends the client's
//   observations and forgets it.
// - StartLabelObservation of an attached client observes the label of the DD item of that
//   name in that access's data set, as the driver computes it (the manager's change path), and
//   answers 0 and an observation handle from 1; an unknown item (or data set, or client)
//   answers 1 and handle 0. Its part in the language given (the DTM's language at each
//   delivery where none is given; the scope is not used) goes to the client's Update with the
//   client's handle at once and whenever it changes. StopObservation ends one (an unknown
//   handle answers E_INVALIDARG).
// - As a module it has nothing to do but at its Disconnect, which the manager's release calls:
//   it tells every attached client ReleaseLabelModule and ends everything.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_module_defaults.h"
#include "platform/objects/unknown.h"

namespace VXRHSDKCRVH__000Manager {

struct ManagerCore;
struct Registration;

plat::ComPtr<plat::Unknown> makeLabelModule(const std::weak_ptr<ManagerCore>& core);

class LabelModule final
    : public plat::Implements<SdkTypeCatalog::ISDKLabelModule, SdkTypeCatalog::SDKModuleDefaults> {
 public:
  explicit LabelModule(std::weak_ptr<ManagerCore> core) : core_(std::move(core)) {}
  ~LabelModule() override;

  // --- ISDKLabelModule ----------------------------------------------------------------------
  plat::HRESULT Attach(SdkTypeCatalog::ISDKLabelModuleCB* pLabelModuleCB,
                       std::string_view bstrModuleName,
                       SdkTypeCatalog::SDKHANDLE* hModuleHandle) override;
  plat::HRESULT StartLabelObservation(SdkTypeCatalog::SDKHANDLE hModuleHandle,
                                      SdkTypeCatalog::enumSDKAccessType enAccessType,
                                      std::string_view bstrParameter,
                                      std::string_view bstrLanguageId, std::string_view bstrScope,
                                      std::int32_t lHandle, std::int32_t* lObservationHandle,
                                      std::int32_t* lReturn) override;
  plat::HRESULT StopObservation(std::int32_t lObservationHandle) override;
  plat::HRESULT Detach(SdkTypeCatalog::SDKHANDLE hModuleHandle) override;

  // --- ISDKModule ---------------------------------------------------------------------------
  plat::HRESULT Disconnect() override;

 private:
  struct Client {
    plat::ComPtr<SdkTypeCatalog::ISDKLabelModuleCB> callback;
    std::string name;
  };
  struct Observation {
    SdkTypeCatalog::SDKHANDLE client = 0;
    std::shared_ptr<Registration> registration;
  };
  void stop(Observation& o);

  std::weak_ptr<ManagerCore> core_;
  std::map<SdkTypeCatalog::SDKHANDLE, Client> clients_;
  std::map<std::int32_t, Observation> observations_;
  SdkTypeCatalog::SDKHANDLE nextClient_ = 1;
  std::int32_t nextObservation_ = 1;
};

}  // namespace VXRHSDKCRVH__000Manager
