// The module defaults: every member of ISDKModule does nothing, checks its out-pointer
// (E_POINTER) and answers S_OK with its empty value (False, an empty Variant); QueryDestroyModule
// and QueryDisconnect answer sdkQDRDisconnectPrepared, as a module with nothing to prepare.
//
// A module lists SDKModuleDefaults in plat::Implements (or plat::UserControlFaces) in place of
// ISDKModule and overrides only the members it serves; SDKModuleDefaults carries ISDKModule's
// identifier, so QueryInterface answers it as if the interface itself were listed.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"

namespace SdkTypeCatalog {

class SDKModuleDefaults : public ISDKModule {
 public:
  HRESULT Initialize(typeSDKModuleIdentifier, std::int32_t, std::string_view,
                     ISDKManager*) override {
    return plat::S_OK;
  }
  HRESULT OnConnectionStatusChange(std::string_view, std::int32_t) override { return plat::S_OK; }
  HRESULT OnIdle(std::int32_t, std::int16_t* bReturn) override { return none(bReturn); }
  HRESULT QueryDestroyModule(typeSDKModuleIdentifier, std::int32_t* lResult) override {
    return prepared(lResult);
  }
  HRESULT QueryDisconnect(std::int32_t* lResult) override { return prepared(lResult); }
  HRESULT Disconnect() override { return plat::S_OK; }
  HRESULT LockGUI() override { return plat::S_OK; }
  HRESULT UnlockGUI() override { return plat::S_OK; }
  HRESULT OnLanguageIDChange(std::string_view) override { return plat::S_OK; }
  HRESULT OnFdtPrint(std::string_view, std::int16_t* bReturn) override { return none(bReturn); }
  HRESULT OnPrint(const plat::Variant&, std::int32_t, std::int16_t* bReturn) override {
    return none(bReturn);
  }
  HRESULT GetPersistentData(plat::Variant* varData) override { return none(varData); }
  HRESULT SetPersistentData(const plat::Variant&) override { return plat::S_OK; }
  HRESULT GetModuleKey(plat::Variant* varData) override { return none(varData); }

 protected:
  static HRESULT none(std::int16_t* out) {
    if (!out) return plat::E_POINTER;
    *out = 0;
    return plat::S_OK;
  }
  static HRESULT none(plat::Variant* out) {
    if (!out) return plat::E_POINTER;
    *out = plat::Variant();
    return plat::S_OK;
  }
  static HRESULT prepared(std::int32_t* out) {
    if (!out) return plat::E_POINTER;
    *out = sdkQDRDisconnectPrepared;
    return plat::S_OK;
  }
};

}  // namespace SdkTypeCatalog
