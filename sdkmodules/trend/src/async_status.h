// The status objects of the trend module's requests to the SDK manager: holders of the five
// properties of ISDKAsyncStatus, each read answering what was written (a value written by
// reference is kept as the value it refers to; an object as a reference to it).
//
// Contract:
// - clsSDKLMAsyncStatus, the status of the label-module request: writing Result stores it,
//   then, when OwnerData holds an object with the trend control's interface (_ctrlStdTrend),
//   calls its SetLabelModuleRef with this object; owner data without one calls nobody. A
//   failure of SetLabelModuleRef goes back to the writer of Result (the SDK manager). The
//   object holds its owner through the owner data until it is released.
// - clsSDKAsyncStatus: the same holder without the call.
// - ISDKAsyncStatus_Result answers Result.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "interfaces/sdk/sdk_contract.h"
#include "sdkmodules/trend/src/trend_interfaces.h"

namespace CRVHARTSDKTrend2 {

template <class Own>
class AsyncStatusHolder : public plat::Implements<SdkTypeCatalog::ISDKAsyncStatus, Own> {
 public:
  plat::HRESULT get_OwnerData(plat::Variant* v) override { return read(v, ownerData_); }
  plat::HRESULT put_OwnerData(const plat::Variant& v) override { return write(ownerData_, v); }
  plat::HRESULT get_Status(SdkTypeCatalog::enumSDKAsyncStatus* v) override {
    return read(v, status_);
  }
  plat::HRESULT put_Status(SdkTypeCatalog::enumSDKAsyncStatus v) override {
    return write(status_, v);
  }
  plat::HRESULT get_ErrorInformation(std::string* v) override { return read(v, errorInformation_); }
  plat::HRESULT put_ErrorInformation(std::string_view v) override {
    return write(errorInformation_, std::string(v));
  }
  plat::HRESULT get_WorkerData(plat::Variant* v) override { return read(v, workerData_); }
  plat::HRESULT put_WorkerData(const plat::Variant& v) override { return write(workerData_, v); }
  plat::HRESULT get_Result(plat::Variant* v) override { return read(v, result_); }
  plat::HRESULT put_Result(const plat::Variant& v) override {
    write(result_, v);
    return plat::boundary([&] { resultWritten(); });
  }
  plat::Variant ISDKAsyncStatus_Result() override { return result_; }

 protected:
  const plat::Variant& ownerData() const { return ownerData_; }
  // What writing Result does beside storing it.
  virtual void resultWritten() {}

 private:
  template <class T>
  static plat::HRESULT read(T* out, const T& kept) {
    if (!out) return plat::E_POINTER;
    *out = kept;
    return plat::S_OK;
  }
  template <class T>
  static plat::HRESULT write(T& kept, const T& v) {
    if constexpr (std::is_same_v<T, plat::Variant>)
      kept = v.deref();
    else
      kept = v;
    return plat::S_OK;
  }

  plat::Variant ownerData_, workerData_, result_;
  SdkTypeCatalog::enumSDKAsyncStatus status_ = static_cast<SdkTypeCatalog::enumSDKAsyncStatus>(0);
  std::string errorInformation_;
};

class clsSDKLMAsyncStatus final : public AsyncStatusHolder<_clsSDKLMAsyncStatus> {
 private:
  void resultWritten() override;
};

class clsSDKAsyncStatus final : public AsyncStatusHolder<_clsSDKAsyncStatus> {};

}  // namespace CRVHARTSDKTrend2
