// What a test hands an SDK manager to be told things: an observer callback that keeps every
// update and runs what the test gives it inside Update, and a status object that writes down
// each put in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"

namespace testing_support {

// A callback that keeps every update (the handle it carried and the value) and runs what the
// test gives it inside Update.
class RecordingCallback final : public plat::Implements<SdkTypeCatalog::ISDKObserverCallback> {
 public:
  struct Update_ {
    SdkTypeCatalog::SDKHANDLE handle;
    plat::Variant value;
  };
  plat::HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver,
                       const plat::Variant& varNewValue) override {
    updates.push_back({hObserver, varNewValue});
    if (onUpdate) onUpdate(hObserver, varNewValue);
    return plat::S_OK;
  }
  std::vector<plat::Variant> values() const {
    std::vector<plat::Variant> out;
    for (const Update_& u : updates) out.push_back(u.value);
    return out;
  }
  std::vector<Update_> updates;
  std::function<void(SdkTypeCatalog::SDKHANDLE, const plat::Variant&)> onUpdate;
};

// A status object that writes each put down in order: "Status 2", "Result True" ("Result
// object" for an object, "Result Empty" for nothing), "ErrorInformation <text>".
class RecordingStatus final : public plat::Implements<SdkTypeCatalog::ISDKAsyncStatus> {
 public:
  plat::HRESULT get_OwnerData(plat::Variant* v) override { return get(v, ownerData_); }
  plat::HRESULT put_OwnerData(const plat::Variant& v) override {
    ownerData_ = v;
    return plat::S_OK;
  }
  plat::HRESULT get_Status(SdkTypeCatalog::enumSDKAsyncStatus* v) override {
    if (!v) return plat::E_POINTER;
    *v = status;
    return plat::S_OK;
  }
  plat::HRESULT put_Status(SdkTypeCatalog::enumSDKAsyncStatus v) override {
    status = v;
    puts.push_back("Status " + std::to_string(v));
    return plat::S_OK;
  }
  plat::HRESULT get_ErrorInformation(std::string* v) override {
    if (!v) return plat::E_POINTER;
    *v = error;
    return plat::S_OK;
  }
  plat::HRESULT put_ErrorInformation(std::string_view v) override {
    error = v;
    puts.push_back("ErrorInformation " + error);
    return plat::S_OK;
  }
  plat::HRESULT get_WorkerData(plat::Variant* v) override { return get(v, workerData_); }
  plat::HRESULT put_WorkerData(const plat::Variant& v) override {
    workerData_ = v;
    return plat::S_OK;
  }
  plat::HRESULT get_Result(plat::Variant* v) override { return get(v, result); }
  plat::HRESULT put_Result(const plat::Variant& v) override {
    result = v;
    puts.push_back(v.isObject() ? std::string("Result object")
                   : v.vt() == plat::VT_EMPTY
                       ? std::string("Result Empty")
                       : std::string("Result ") + (v.toBool() ? "True" : "False"));
    return plat::S_OK;
  }

  SdkTypeCatalog::enumSDKAsyncStatus status = SdkTypeCatalog::sdkASInitialized;
  plat::Variant result;
  std::string error;
  std::vector<std::string> puts;

 private:
  static plat::HRESULT get(plat::Variant* out, const plat::Variant& v) {
    if (!out) return plat::E_POINTER;
    *out = v;
    return plat::S_OK;
  }
  plat::Variant ownerData_, workerData_;
};

}  // namespace testing_support
