// The cost of a model in the library: building the Vireo 3x R2's component model as the business
// object does (1,596 driver items and the host items; built, or taken from the copy of a build
// the kernel keeps), and the upload job against the in-process emulator, per HART transaction of
// each model's upload list (counter time_per_transaction: the upload's CPU time over its
// transactions) and per variable of a generated 1,600-variable menu of the Vireo 3x R2. The
// drivers are loaded through the registry, as a program loads them.
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/jobs/bench/every_model.h"
#include "stdlib/kernel/component_model.h"
#include "testing/emulated_job_engine.h"
#include "testing/registered_servers.h"
#include "testing/upload_menu_information.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using testing_support::EmulatedJobEngine;

constexpr std::string_view kProject = "VXRHCRV56E50202";

void registerServers() {
  std::vector<std::string> servers{"VXRAsynchronizer"};
  for (const upload_bench::Model& model : upload_bench::kEveryModel)
    servers.emplace_back(model.project);
  testing_support::registerServersForProcess(servers);
}
constexpr std::string_view kGeneratedMenu = "generated_upload_menu";
constexpr int kGeneratedItems = 1600;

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

void buildTheComponentModel() {
  auto m = plat::createObject<VXRHCRVH__000Vav::_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
  m->DataModelClass(std::string(kProject) + ".DDDataModel");
  m->KernelExtensionClass("VXRHCRVH__000Vav.clsSecureKernel");
  m->CommWrapperClass("VXRHCRVH__000Vav.CDDCommWrapper");
  m->Initialize(true);
  benchmark::DoNotOptimize(m->DDWorkerDB()->Count());
  m->PrepareTermination();
}

// Argument 0: the models one after another on the benchmark's thread, each after the first taking
// the copy of the build its kernel keeps; 1: each model on a thread of its own, which has no copy
// kept, so that the kernel builds it (the thread's start and end are timed with it: wall time).
void BM_BuildTheComponentModel(benchmark::State& state) {
  registerServers();
  const bool onNewThreads = state.range(0) != 0;
  for (auto _ : state) {
    if (!onNewThreads) {
      buildTheComponentModel();
      continue;
    }
    std::thread t(buildTheComponentModel);
    t.join();
  }
}
BENCHMARK(BM_BuildTheComponentModel)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("built_on_a_new_thread")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The model's upload list, read again on every iteration; items are transactions.
void BM_EmulatedUploadPerTransaction(benchmark::State& state, const char* project) {
  registerServers();
  EmulatedJobEngine m(project);
  if (!m.connect()) state.SkipWithError("no connection");
  std::int64_t transactions = 0;
  for (auto _ : state) transactions += upload(m, state);
  state.SetItemsProcessed(transactions);
  state.counters["time_per_transaction"] = benchmark::Counter(
      static_cast<double>(transactions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["transactions_per_upload"] =
      state.iterations()
          ? static_cast<double>(transactions) / static_cast<double>(state.iterations())
          : 0.0;
}
// One benchmark a model, named after it (BM_EmulatedUploadPerTransaction/Vireo3xR2 ...).
[[maybe_unused]] const bool kEveryModelRegistered = [] {
  for (const upload_bench::Model& model : upload_bench::kEveryModel)
    benchmark::RegisterBenchmark(
        ("BM_EmulatedUploadPerTransaction/" + std::string(model.name)).c_str(),
        BM_EmulatedUploadPerTransaction, model.project)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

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
  registerServers();
  EmulatedJobEngine m(kProject);
  m.business->informationObject(plat::makeObject<testing_support::UploadMenuInformation>(
      m.information, std::string(kGeneratedMenu)));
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
