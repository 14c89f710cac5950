// The trend control hosted by its ProgID in a shown form, headless on the harness's manual
// clock and deterministic text metric, with the chart and the asynchronizer registered, on the
// SDK manager's double (reached through a face that can lack the user interaction or the online
// request, or fail the request), and a data folder of the test's own for "TrendConfig.xml".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/trend_recorder.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace trend_control_tests {

namespace sdk = SdkTypeCatalog;
using CRVHARTSDKTrend2::ctrlStdTrend;
using plat::ComPtr;
using plat::Variant;
using testing_support::RecordingSdkManager;
using Lines = std::vector<std::string>;

// The manager as the module meets it: the double's ISDKManager always, its user interaction
// and online request unless the test takes them away; the online request can fail.
class ManagerFace final
    : public plat::Implements<sdk::ISDKManager, sdk::ISDKUserInteraction, sdk::ISDKOnlineRequest> {
 public:
  explicit ManagerFace(RecordingSdkManager* inner) : inner_(inner) {}
  bool userInteraction = true;
  bool onlineRequest = true;
  plat::HRESULT onlineRequestFailure = plat::S_OK;

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if ((!userInteraction && iid == sdk::ISDKUserInteraction::iid) ||
        (!onlineRequest && iid == sdk::ISDKOnlineRequest::iid)) {
      if (out) *out = nullptr;
      return plat::E_NOINTERFACE;
    }
    return Implements::QueryInterface(iid, out);
  }
  plat::HRESULT RequestModule(sdk::typeSDKModuleIdentifier id, sdk::ISDKAsyncStatus* s) override {
    return inner_->RequestModule(id, s);
  }
  plat::HRESULT DestroyModule(sdk::typeSDKModuleIdentifier id, std::int32_t* r) override {
    return inner_->DestroyModule(id, r);
  }
  plat::HRESULT get_DDInformation(sdk::ISDKDDInformation** r) override {
    return inner_->get_DDInformation(r);
  }
  plat::HRESULT GetObjectID(sdk::enumSDKAccessType a, std::string_view n,
                            sdk::ISDKDDObjectID** r) override {
    return inner_->GetObjectID(a, n, r);
  }
  plat::HRESULT GetObjectObserver(sdk::ISDKDDObjectID* o, sdk::ISDKObjectObserver** r) override {
    return inner_->GetObjectObserver(o, r);
  }
  plat::HRESULT CreateCommunicationObject(sdk::ISDKCommServer** r) override {
    return inner_->CreateCommunicationObject(r);
  }
  plat::HRESULT get_DDProcessing(sdk::ISDKDDProcessing** r) override {
    return inner_->get_DDProcessing(r);
  }
  plat::HRESULT PrivateDialogEnabled(std::int16_t* e) override {
    return inner_->PrivateDialogEnabled(e);
  }
  plat::HRESULT ErrorMessage(sdk::typeSDKModuleIdentifier id, std::string_view t) override {
    return inner_->ErrorMessage(id, t);
  }
  plat::HRESULT MessageBox(sdk::typeSDKModuleIdentifier id, std::string_view t,
                           sdk::enumSDKMessageBoxTypes type, sdk::enumSDKMessageBoxButtonGroup g,
                           sdk::enumSDKMessageBoxButton d,
                           sdk::enumSDKMessageBoxButton* r) override {
    return inner_->MessageBox(id, t, type, g, d, r);
  }
  plat::HRESULT RequestOnlineConnection(sdk::typeSDKModuleIdentifier id, std::int16_t on,
                                        sdk::ISDKAsyncStatus* s) override {
    const plat::HRESULT hr = inner_->RequestOnlineConnection(id, on, s);
    if (plat::failed(onlineRequestFailure)) {
      plat::setErrorInfo(plat::ComError(plat::numberFromHresult(onlineRequestFailure), "Manager",
                                        "The connection is not to be had"));
      return onlineRequestFailure;
    }
    return hr;
  }

 private:
  RecordingSdkManager* inner_;
};

// A configuration of curves (id, par_id, min, max, colour) and either a menu or variables.
struct ConfiguredCurve {
  std::string id, parId;
  double min, max;
  std::string colour;
};
std::string configurationText(const std::vector<ConfiguredCurve>& curves,
                              const std::vector<std::string>& variables,
                              const std::string& menu = {});

class TrendControlTest : public ::testing::Test {
 protected:
  TrendControlTest();
  ~TrendControlTest() override;

  // The control hosted in the form, sized in twips and shown.
  ctrlStdTrend* addControl(std::int32_t width = 7650, std::int32_t height = 4530);
  // Writes the data folder's configuration.
  void configure(const std::vector<ConfiguredCurve>& curves,
                 const std::vector<std::string>& variables, const std::string& menu = {});
  // Four configured curves (level, distance, current, spare), the first three recording on the
  // manual clock for two seconds, the fourth off.
  void recordThreeOfFour(const std::string& currentUnit = "mA");
  // Initialize with the manager's face (none: no manager); answers its result code.
  plat::HRESULT initialize(const std::string& init = "", bool withManager = true);
  // A variable the double knows online, with its attributes pushed.
  void variable(const std::string& name, const Variant& value, const std::string& unit = "",
                const std::string& label = "", bool valid = true);
  void push(const std::string& name, sdk::enumSDKStdAttributeObserver a, const Variant& v) {
    manager->push(sdk::sdkATonline, name, a, v);
  }
  // The points of a curve: "x=value" with x in seconds from the clock's start, "x=gap" for a
  // point that is a gap.
  Lines points(int curve);
  std::int32_t pointCount(int curve);
  // Chart members.
  Variant get(plat::DispId id, std::initializer_list<Variant> index = {}) {
    return CRVHARTSDKTrend2::chart::get(trend->chartObject(), id, index);
  }
  void put(plat::DispId id, std::int32_t index, const Variant& v) {
    CRVHARTSDKTrend2::chart::put(trend->chartObject(), id, index, v);
  }
  void put(plat::DispId id, const Variant& v) {
    CRVHARTSDKTrend2::chart::put(trend->chartObject(), id, v);
  }
  // Adds a point to a curve directly (x in seconds from the clock's start).
  void addPoint(int curve, double x, double value);
  double scaleMin(int s) {
    return get(CRVHARTSDKTrend2::chart::YScActualRangeMin, {Variant(s)}).toR8();
  }
  double scaleMax(int s) {
    return get(CRVHARTSDKTrend2::chart::YScActualRangeMax, {Variant(s)}).toR8();
  }
  // The calls the double recorded since the last look, of the given beginnings.
  Lines calls(std::initializer_list<std::string_view> prefixes = {});
  plat::HWND window(std::string_view child) const;
  bool enabled(std::string_view child) const;
  // Clicks a tool button of the control through the harness.
  void click(std::string_view child);
  // The x of the clock's start (2024-01-01 00:00:00) in the chart's seconds.
  static double startX();

  testing_support::RegisteredServers servers_{{"CURVIXLib", "VXRAsynchronizer"}};
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
  testing_support::TempFolder folder;
  ComPtr<RecordingSdkManager> manager = plat::makeObject<RecordingSdkManager>();
  ComPtr<ManagerFace> face = plat::makeObject<ManagerFace>(manager.get());
  ctrlStdTrend* trend = nullptr;
  std::size_t callsSeen_ = 0;
};

}  // namespace trend_control_tests
