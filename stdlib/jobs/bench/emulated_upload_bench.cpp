// The cost of the model Vireo 3x R2 in the library: building its component model as the business
// object does (1,596 driver items and the host items), and the upload job against the
// in-process emulator, per HART transaction of the driver's upload list and per variable of a
// generated 1,600-variable menu.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/kernel/component_model.h"
#include "testing/emulated_job_engine.h"
#include "testing/registered_servers.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using testing_support::EmulatedJobEngine;

constexpr std::string_view kProject = "VXRHCRV56E50202";
constexpr std::string_view kGeneratedMenu = "generated_upload_menu";
constexpr int kGeneratedItems = 1600;

// The asynchronizer registered into a registry file of the benchmark's own, as the tests have it.
void loadServers() {
  static const testing_support::RegisteredServers* servers = [] {
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir(exe, n > 0 ? static_cast<std::size_t>(n) : 0);
    dir = dir.substr(0, dir.rfind('/'));
    setenv("DTM_BUILD_DIR", (dir + "/..").c_str(), 0);
    return new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }();
  (void)servers;
}

ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// Runs one upload job to its end; answers the HART transactions it took.
std::int64_t upload(EmulatedJobEngine& m, benchmark::State& state) {
  m.line.device.clearTranscript();
  m.frame->clearCalls();
  m.engine->StartJob("up", VXRHCRVH__000Vav::jkUpload);
  if (!m.runJobs() ||
      m.frameCalls("OnUploadFinished") != std::vector<std::string>{"OnUploadFinished DTM1 up 1"})
    state.SkipWithError("the upload failed");
  return static_cast<std::int64_t>(m.line.device.transcript().size());
}

void BM_BuildTheComponentModel(benchmark::State& state) {
  loadServers();
  for (auto _ : state) {
    auto m = plat::createObject<VXRHCRVH__000Vav::_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
    m->DataModelClass(std::string(kProject) + ".DDDataModel");
    m->KernelExtensionClass("VXRHCRVH__000Vav.clsSecureKernel");
    m->CommWrapperClass("VXRHCRVH__000Vav.CDDCommWrapper");
    m->Initialize(true);
    benchmark::DoNotOptimize(m->DDWorkerDB()->Count());
    m->PrepareTermination();
  }
}
BENCHMARK(BM_BuildTheComponentModel)->Unit(benchmark::kMillisecond);

// The driver's upload list, read again on every iteration; items are transactions.
void BM_EmulatedUploadPerTransaction(benchmark::State& state) {
  loadServers();
  EmulatedJobEngine m(kProject);
  if (!m.connect()) state.SkipWithError("no connection");
  std::int64_t transactions = 0;
  for (auto _ : state) transactions += upload(m, state);
  state.SetItemsProcessed(transactions);
}
BENCHMARK(BM_EmulatedUploadPerTransaction)->Unit(benchmark::kMillisecond);

// The information of the driver with the generated menu as its upload menu.
class GeneratedMenuInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  explicit GeneratedMenuInformation(ComPtr<VXRHartComps::IKernelInformation> driver)
      : driver_(std::move(driver)) {}
  ComPtr<plat::Unknown> ManufacturerIcon() override { return driver_->ManufacturerIcon(); }
  std::string ManufacturerName() override { return driver_->ManufacturerName(); }
  ComPtr<plat::Unknown> DeviceIcon() override { return driver_->DeviceIcon(); }
  std::string DeviceName() override { return driver_->DeviceName(); }
  std::string DeviceDescription() override { return driver_->DeviceDescription(); }
  std::string ExternalHelpFile() override { return driver_->ExternalHelpFile(); }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys id) override {
    return id == VXRHartComps::UploadVariables ? std::string(kGeneratedMenu)
                                               : driver_->StdMenuEntry(id);
  }
  std::string ExtMenuEntry(std::int32_t i) override { return driver_->ExtMenuEntry(i); }
  void GetExtMenuDescription(std::int32_t i, VXRHartComps::enumApplicationID& a, std::string& b,
                             std::string& c) override {
    driver_->GetExtMenuDescription(i, a, b, c);
  }
  std::string ServerPath() override { return driver_->ServerPath(); }
  std::string ServerName() override { return driver_->ServerName(); }
  std::string GetLocalVersion() override { return driver_->GetLocalVersion(); }

 private:
  ComPtr<VXRHartComps::IKernelInformation> driver_;
};

// The device variables of the driver that the emulated device answers: every variable of a
// device-read command, in registration order (the library's own and local ones left out).
std::vector<std::string> answeredVariables(EmulatedJobEngine& m) {
  std::vector<std::string> names;
  for (std::int32_t i = 1; i <= m.onlineDb->Count(); ++i) {
    const ComPtr<_CDefinition> d = m.onlineDb->Object(plat::Variant(i))->ObjectDefinition();
    if (d->Kind() != ddoKVariableDef || d->Name().starts_with("__VXR__")) continue;
    ComPtr<_CTransactionDef> t;
    plat::ignoreErrors([&] { t = m.onlineKernel->FindReadCommand(d.get(), nullptr); });
    if (t) names.push_back(d->Name());
  }
  return names;
}

// A menu of 1,600 items over those variables, taken in turn, stored filled in both data sets.
void storeGeneratedMenu(EmulatedJobEngine& m, const std::vector<std::string>& names) {
  for (VXRHartComps::IDDWorkerDB* db : {m.onlineDb.get(), m.offlineDb.get()}) {
    auto menu = create<_CMenu>();
    menu->Definition(def(kGeneratedMenu, ddoKMenuDef).get());
    menu->Label("Generated upload");
    auto items = create<_CMenuItemList>();
    for (int i = 0; i < kGeneratedItems; ++i) {
      auto item = create<_CMenuItem>();
      item->Definition(
          def(names[static_cast<std::size_t>(i) % names.size()], ddoKVariableDef).get());
      items->Add(item.get());
    }
    menu->Items(items.get());
    auto object = menu->MakeObject();
    object->AttributesAvailable(true);
    db->AddObject(object.get());
  }
}

void BM_UploadOfAGenerated1600VariableMenuPerVariable(benchmark::State& state) {
  loadServers();
  EmulatedJobEngine m(kProject);
  m.business->informationObject(plat::makeObject<GeneratedMenuInformation>(m.information));
  const std::vector<std::string> names = answeredVariables(m);
  if (names.empty()) state.SkipWithError("no variable the device answers");
  storeGeneratedMenu(m, names);
  if (!m.connect()) state.SkipWithError("no connection");
  std::int64_t transactions = 0;
  for (auto _ : state) transactions += upload(m, state);
  state.SetItemsProcessed(state.iterations() * kGeneratedItems);
  state.counters["distinct_variables"] = static_cast<double>(names.size());
  state.counters["transactions_per_upload"] =
      state.iterations()
          ? static_cast<double>(transactions) / static_cast<double>(state.iterations())
          : 0.0;
}
BENCHMARK(BM_UploadOfAGenerated1600VariableMenuPerVariable)->Unit(benchmark::kMillisecond);

}  // namespace
