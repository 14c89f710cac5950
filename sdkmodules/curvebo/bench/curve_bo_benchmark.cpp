// The curve business object's costs that repeat with every read and every client:
// - a full read of an echo curve of 301 points and a rejection curve of 161 in parts of 32,
//   through a server that answers every request inside the call (the object's own work for one
//   read: 17 requests, their replies, 16 parts, 16 progress reports, the summary);
// - a configuration record read from the loaded Kestrel R2 file (every attach reads one);
// - 500 echo curve clients attached and detached again.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/win/clock.h"
#include "sdkmodules/curvebo/src/curve_business_object.h"
#include "sdkmodules/curvebo/tests/curve_test_support.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

using curve_bo_tests::kTestConfiguration;
using curve_bo_tests::ScriptedCommServer;
using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
namespace sdk = SdkTypeCatalog;

// A client that only counts what it hears.
class CountingClient final : public plat::Implements<TKCRVCOMMONBOLibrary::ITKCRVBOCallback> {
 public:
  HRESULT OnGetCurveData(Variant*) override { return count(); }
  HRESULT OnGetSummaryData(Variant*) override { return count(); }
  HRESULT OnDataFinished() override {
    ++finished;
    return plat::S_OK;
  }
  HRESULT OnErrorInfo(const Variant&) override { return count(); }
  HRESULT OnUnitsChanged(TKCRVCOMMONBOLibrary::enumHARTUnits) override { return count(); }
  HRESULT OnProgress(const Variant&, const Variant&) override { return count(); }
  HRESULT OnGetVariable(std::string_view, const Variant&, std::string_view, const Variant&,
                        const Variant&) override {
    return count();
  }
  HRESULT OnDataRefreshed() override { return count(); }
  HRESULT OnInvalidVariable(std::string_view) override { return count(); }
  HRESULT OnMeasTypeChanged(std::int32_t) override { return count(); }
  HRESULT OnGetRJData(Variant*) override { return count(); }
  HRESULT OnGetEnumItems(std::string_view, const Variant&) override { return count(); }
  HRESULT OnGetUnit(std::string_view, std::string_view) override { return count(); }
  HRESULT OnGetValue(std::string_view, const Variant&) override { return count(); }
  long calls = 0, finished = 0;

 private:
  HRESULT count() {
    ++calls;
    return plat::S_OK;
  }
};

// The common build's object, initialised by the scripted manager with the test configuration.
struct Object {
  explicit Object(const ComPtr<ScriptedCommServer>& server) {
    folder.make("CRVModulesConfig.xml", std::string(kTestConfiguration));
    manager->dataPath(folder.path());
    manager->commServer(server);
    bo->Initialize("TKCRVCOMMONBOLibrary", 0, "", manager.get());
  }
  ~Object() { bo->Disconnect(); }
  plat::ScopedManualClock clock;
  testing_support::TempFolder folder;
  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<TKCRVCOMMONBOHART::TKCRVBO> bo = plat::makeObject<TKCRVCOMMONBOHART::TKCRVBO>();
};

void BM_FullReadOf301And161Points(benchmark::State& state) {
  auto server = plat::makeObject<ScriptedCommServer>();
  server->atOnce = true;
  server->device.echoPoints = 301;
  server->device.rejectionPoints = 161;
  server->device.partSize = 32;
  Object o(server);
  o.bo->OnConnectionStatusChange("HART", sdk::sdkCSConnected);
  auto client = plat::makeObject<CountingClient>();
  std::int32_t h = -1, reading = 0;
  o.bo->Attach(client.get(), &h);
  o.bo->SetTargetRejection(h, 1);
  for (auto _ : state) {
    server->calls.clear();
    o.bo->MakeSingleTransaction(h, &reading);
    benchmark::DoNotOptimize(reading);
  }
  if (client->finished != static_cast<long>(state.iterations()) || server->calls.size() != 19)
    state.SkipWithError("a read did not end as a whole read ends");
  o.bo->Detach(h);
}
BENCHMARK(BM_FullReadOf301And161Points)->Unit(benchmark::kMicrosecond);

void BM_ConfigurationRecordRead(benchmark::State& state) {
  TKCRVCOMMONBOHART::ModulesConfigDocument doc;
  if (!doc.load((testing_support::sourceTree() /
                 "data/drivers/VXRHCRV00005600E20301/CRVModulesConfig.xml")
                    .string())) {
    state.SkipWithError("the Kestrel R2's configuration does not load");
    return;
  }
  for (auto _ : state) {
    TKCRVCOMMONBOHART::ModulesConfig record;
    benchmark::DoNotOptimize(doc.read(record));
    benchmark::DoNotOptimize(record.entries.data());
  }
}
BENCHMARK(BM_ConfigurationRecordRead)->Unit(benchmark::kMicrosecond);

void BM_500AttachesAndDetaches(benchmark::State& state) {
  auto server = plat::makeObject<ScriptedCommServer>();
  Object o(server);
  auto client = plat::makeObject<CountingClient>();
  for (auto _ : state) {
    std::int32_t h = -1;
    for (int i = 0; i < 500; ++i) o.bo->Attach(client.get(), &h);
    for (int i = 0; i < 500; ++i) o.bo->Detach(i);
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_500AttachesAndDetaches)->Unit(benchmark::kMillisecond);

}  // namespace
