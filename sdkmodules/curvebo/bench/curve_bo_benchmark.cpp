// The curve business object's costs that repeat with every read and every client:
// - a full read of an echo curve of 301 points and a rejection curve of 161 in parts of 32,
//   through a server that answers every request inside the call (the object's own work for one
//   read: 17 requests, their replies, 16 parts, 16 progress reports, the summary);
// - a configuration record read from the loaded Kestrel R2 file (every attach reads one);
// - 500 echo curve clients attached and detached again;
// - 10,000 updates of the tank view's values pushed to 10 attached tank views;
// - a save-module client's variable request round trip on the scripted manager.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sdkmodules/curvebo/src/curve_business_object.h"
#include "sdkmodules/curvebo/tests/curve_test_support.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/manual_clock.h"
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
  explicit Object(const ComPtr<ScriptedCommServer>& server,
                  std::string_view configuration = kTestConfiguration) {
    folder.make("CRVModulesConfig.xml", std::string(configuration));
    manager->dataPath(folder.path());
    manager->commServer(server);
    bo->Initialize("TKCRVCOMMONBOLibrary", 0, "", manager.get());
  }
  ~Object() { bo->Disconnect(); }
  testing_support::ScopedManualClock clock;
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

// The test configuration with a tank view in the probe-length mode.
std::string probeConfiguration() {
  std::string text(kTestConfiguration);
  text.insert(text.rfind("</Config>"),
              "<ProbeLengthVariable>probe_length</ProbeLengthVariable>"
              "<DigitalValueVariable>level</DigitalValueVariable>"
              "<DigitalUnitVariable>level_units</DigitalUnitVariable>"
              "<PrimaryVariableCodeVariable>primary_variable_code</PrimaryVariableCodeVariable>");
  return text;
}

void BM_10000TankViewUpdatesTo10Views(benchmark::State& state) {
  auto server = plat::makeObject<ScriptedCommServer>();
  Object o(server, probeConfiguration());
  for (const char* name : {"probe_length", "level", "level_units", "primary_variable_code"})
    o.manager->knows(sdk::sdkATonline, name);
  std::vector<ComPtr<CountingClient>> views;
  for (int i = 0; i < 10; ++i) {
    views.push_back(plat::makeObject<CountingClient>());
    std::int32_t h = -1;
    o.bo->AttachTankView(views.back().get(), &h);
  }
  // The digital value, the probe length, the digital unit and the code in turn.
  const Variant values[] = {Variant(2.437f), Variant(6.1f), Variant(std::int32_t{45}),
                            Variant(std::int32_t{0})};
  const sdk::SDKHANDLE handles[] = {9, 7, 10, 11};
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) o.bo->Update(handles[i % 4], values[i % 4]);
  }
  if (views.front()->calls < 10000 * static_cast<long>(state.iterations()) / 4)
    state.SkipWithError("the views were not pushed to");
}
BENCHMARK(BM_10000TankViewUpdatesTo10Views)->Unit(benchmark::kMillisecond);

// A save-module client's request: observed (six observers attached and enabled on the scripted
// manager), its six updates and the delivery.
void BM_VariableRequestRoundTrip(benchmark::State& state) {
  auto server = plat::makeObject<ScriptedCommServer>();
  Object o(server);
  o.manager->knows(sdk::sdkATonline, "tag");
  auto client = plat::makeObject<CountingClient>();
  std::int32_t h = -1, r = 0;
  o.bo->AttachSaveModule(client.get(), 1, &h);
  Variant items = Variant::array(plat::VT_BSTR, 0, 2);
  items.arrayForWrite().put(0, Variant("0:off"));
  items.arrayForWrite().put(1, Variant("1:on"));
  const Variant updates[] = {
      Variant("LT-101"),       Variant("m"), Variant(std::int32_t{26}), items, Variant(true),
      Variant(std::int32_t{1})};
  const sdk::SDKHANDLE handles[] = {1, 2, 6, 4, 3, 5};
  for (auto _ : state) {
    o.bo->GetVariable(h, 1, "tag", &r);
    for (int i = 0; i < 6; ++i) o.bo->Update(handles[i], updates[i]);
    o.manager->clearCalls();
  }
  if (client->calls != static_cast<long>(state.iterations()) || r != 1)
    state.SkipWithError("a request was not delivered");
}
BENCHMARK(BM_VariableRequestRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
