// What the trend module's objects call back, for their tests: a trend control that records
// the calls of its interface (and fails SetLabelModuleRef when told to), a curve variable's
// owner and a menu observer's owner that record what they are told. Each records into a list
// the test keeps, so that what reaches an owner after it went would show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/weak_ref.h"
#include "platform/errors/errors.h"
#include "sdkmodules/trend/src/trend_config.h"
#include "sdkmodules/trend/src/trend_interfaces.h"

namespace trend_tests {

using Heard = std::vector<std::string>;

// The error number a failed result code carries; 0 for success.
inline std::int32_t numberOf(plat::HRESULT hr) {
  return plat::failed(hr) ? plat::numberFromHresult(hr) : 0;
}

class RecordingTrendControl final
    : public plat::Implements<CRVHARTSDKTrend2::_ctrlStdTrend, plat::WeakReferenceable> {
 public:
  explicit RecordingTrendControl(Heard& heard) : heard_(heard) {}
  void failLabelModuleRef(std::int32_t number) { failure_ = number; }

  void TakeConfiguration(std::string_view fileName) override {
    heard_.push_back("TakeConfiguration " + std::string(fileName));
  }
  // "Configure k: id par_id" of the curve at place k.
  void Configure(const plat::Collection& Curves, std::int32_t Index) override {
    const CRVHARTSDKTrend2::clsCurve* c =
        CRVHARTSDKTrend2::curveOf(Curves.Item(plat::Variant(Index)));
    heard_.push_back("Configure " + std::to_string(Index) + ": " +
                     (c ? c->Id + " " + c->ParId : "?"));
  }
  // "SetLabelModuleRef <what the status object's result holds>".
  void SetLabelModuleRef(CRVHARTSDKTrend2::_clsSDKLMAsyncStatus* AsyncStatus) override {
    const plat::Variant result = AsyncStatus->ISDKAsyncStatus_Result();
    heard_.push_back(std::string("SetLabelModuleRef ") + (result.isObject()  ? "object"
                                                          : result.isEmpty() ? "Empty"
                                                                             : result.toText()));
    if (failure_) plat::raiseError(failure_, "ctrlStdTrend", "The label module was refused");
  }
  bool IsNaN(double&) override { return false; }
  plat::Variant LangText(std::string_view Text) override { return plat::Variant(Text); }
  // "DefaultConfigure <the ids in list order>".
  void DefaultConfigure(const plat::Collection& Curves) override {
    std::string ids;
    for (const plat::Variant& item : Curves.Items())
      if (const CRVHARTSDKTrend2::clsCurve* c = CRVHARTSDKTrend2::curveOf(item)) ids += c->Id;
    heard_.push_back("DefaultConfigure " + ids);
  }

 private:
  Heard& heard_;
  std::int32_t failure_ = 0;
};

// "UpdateCurve <name>".
class RecordingVariableOwner final
    : public plat::Implements<CRVHARTSDKTrend2::IVariableCallBack, plat::WeakReferenceable> {
 public:
  explicit RecordingVariableOwner(Heard& heard) : heard_(heard) {}
  void UpdateCurve(std::string& VarName) override { heard_.push_back("UpdateCurve " + VarName); }

 private:
  Heard& heard_;
};

// "UpdateMenuVariables <names, comma separated>".
class RecordingMenuOwner final
    : public plat::Implements<CRVHARTSDKTrend2::IMenuUpdateCallBack, plat::WeakReferenceable> {
 public:
  explicit RecordingMenuOwner(Heard& heard) : heard_(heard) {}
  void UpdateMenuVariables(const std::vector<std::string>& Variables) override {
    std::string names;
    for (const std::string& n : Variables) names += (names.empty() ? "" : ",") + n;
    heard_.push_back("UpdateMenuVariables " + names);
  }

 private:
  Heard& heard_;
};

}  // namespace trend_tests
