// The business object on the stand-in frame with a recording outside tracer, for the tests of
// its online requests and actions, the data-set lock, the frame's events, the SDK host and the
// channels: helpers bring an instance to the communication state with an online model, read
// its FDT-call trace and give a container that offers the frame's container face only.
#pragma once

#include <string>
#include <vector>

#include "stdlib/fdt12/tests/business_object_fixture.h"
#include "stdlib/hostdata/data_set_state.h"
#include "testing/business_object_probe.h"
#include "testing/doubles/recording_tracer.h"

namespace business_object_tests {

// A frame container that offers IFdtContainer alone: every lock granted, nothing recorded.
class PlainContainer final : public plat::Implements<FDT::IFdtContainer> {
 public:
  plat::HRESULT SaveRequest(std::string_view, FDT::FdtBool* result) override {
    *result = -1;
    return plat::S_OK;
  }
  plat::HRESULT LockDataSet(std::string_view, FDT::FdtBool* result) override {
    *result = -1;
    return plat::S_OK;
  }
  plat::HRESULT UnlockDataSet(std::string_view, FDT::FdtBool* result) override {
    *result = -1;
    return plat::S_OK;
  }
  plat::HRESULT GetXmlSchemaPath(std::string_view, std::string* result) override {
    result->clear();
    return plat::S_OK;
  }
};

// Brings the instance to state 5 (with the driver of the device type's name) on a container
// that offers the frame's container face only; false when a step failed.
inline bool configuredOnPlainContainer(clsFDT12BusinessObject* bo, std::string_view driver,
                                       const std::string& user) {
  auto container = plat::makeObject<PlainContainer>();
  FDT::FdtBool environment = 0, initialised = 0, configured = 0;
  return bo->Environment(kTag, container.get(), &environment) == plat::S_OK &&
         bo->InitNew(deviceType(driver), &initialised) == plat::S_OK && initialised != 0 &&
         bo->Config(user, &configured) == plat::S_OK && configured != 0;
}

class OnlineServicesTest : public BusinessObjectTest {
 protected:
  OnlineServicesTest() {
    plat::addClass({"RecordingTracer", kTracerClsid, kTracerProgId, "",
                    plat::ThreadingModel::Apartment, &createTracer});
    plat::registry()
        .createKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Tracer")
        .setString("ClassName", std::string(kTracerProgId));
    tracers().clear();
  }
  ~OnlineServicesTest() override {
    plat::registry().deleteKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Tracer");
    plat::removeClass(kTracerClsid);
    tracers().clear();
  }

  // A configured instance in the communication state (10) with its online model.
  ComPtr<clsFDT12BusinessObject> communicating(const std::string& user = kOperator) {
    auto bo = configured(user);
    bo->DtmState(VXRHCRVH__000Vav::dtmStateCommunicationSet);
    EXPECT_TRUE(bo->CreateOnlineComponentModel());
    frame->clearCalls();
    return bo;
  }

  // The FDT-call traces of every model built so far, without the "FDT-Call: " head.
  static std::vector<std::string> fdtCalls() {
    std::vector<std::string> out;
    for (const auto& tracer : tracers())
      for (const auto& call : tracer->calls())
        if (call.external && call.member == "TraceText" && call.text.starts_with(kHead))
          out.push_back(call.text.substr(kHead.size()));
    return out;
  }
  static void clearTraces() {
    for (const auto& tracer : tracers()) tracer->clear();
  }

  static Variant offlineValue(clsFDT12BusinessObject* bo, std::string_view name) {
    return value(BusinessObjectProbe::OfflineModel(*bo).get(), name);
  }
  static Variant onlineValue(clsFDT12BusinessObject* bo, std::string_view name) {
    return value(BusinessObjectProbe::OnlineModel(*bo).get(), name);
  }
  static std::int32_t lockState(VXRHartComps::IDDComponents* model) {
    return value(model, "__VXR__DATASETLOCKSTATE").toI4();
  }

 private:
  static constexpr std::string_view kHead = "FDT-Call: ";
  static constexpr std::string_view kTracerProgId = "OnlineServicesTests.RecordingTracer";
  static constexpr plat::Clsid kTracerClsid = plat::guid("{9A4E1D62-0B3C-4F27-8E15-6C2D7A90B431}");

  static std::vector<ComPtr<testing_support::RecordingTracer>>& tracers() {
    static std::vector<ComPtr<testing_support::RecordingTracer>> all;
    return all;
  }
  static plat::HRESULT createTracer(const plat::Iid& iid, void** out) {
    auto t = plat::makeObject<testing_support::RecordingTracer>();
    tracers().push_back(t);
    return t->QueryInterface(iid, out);
  }
};

}  // namespace business_object_tests
