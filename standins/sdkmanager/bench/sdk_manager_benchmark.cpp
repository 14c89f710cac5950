// The SDK manager on a configured Vireo 3x R2 instance of the stand-in frame, every server loaded
// through the registry:
// - 200 enabled value observations of the offline data set and a burst of 100 writes into it,
//   as pages write edited values, delivered by the one pass of the loop that follows;
// - for 100 variables the five calls from GetObjectID to Enable on a manager that has made no
//   identifier yet (each iteration attaches a fresh manager to the instance);
// - 100 requests of one module of the registry's module map that the manager made before (the
//   business objects serve many clients);
// - a function's module UI started in a window and released again, 100 times, with a test
//   module (the window's StartSDKUI answers a new one each time).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/model_provider.h"
#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_manager.h"
#include "interfaces/sdk/sdk_module_map.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"
#include "testing/benchmark_vireo.h"
#include "testing/doubles/sdk_test_modules.h"

namespace {

using plat::ComPtr;
using plat::Variant;
using namespace SdkTypeCatalog;

constexpr int kObservations = 200;
constexpr int kWrites = 100;
constexpr int kAttached = 100;
constexpr int kRequests = 100;
constexpr int kFunctionUis = 100;

class Counting final : public plat::Implements<ISDKObserverCallback> {
 public:
  plat::HRESULT Update(SDKHANDLE, const Variant&) override {
    ++updates;
    return plat::S_OK;
  }
  std::int64_t updates = 0;
};

// One configured Vireo on the frame, with the names of the variables observed: 100 numbers a
// user may write (their definitions too), then others.
struct Vireo : testing_support::BenchmarkVireo {
  Vireo() {
    ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernel();
    // The written ones first: numbers a user may change; then as many others as observed.
    std::vector<std::string> others;
    for (const ComPtr<VXRHartTypes::_CDefinition>& d : variableDefinitions()) {
      ComPtr<VXRHartTypes::_CVariable> v = kernel->GetVariable(d.get());
      const VXRHartTypes::enumDDVariableType kind = v->TypeInfo()->Kind();
      const bool number = kind == VXRHartTypes::ddvTFloat || kind == VXRHartTypes::ddvTDouble ||
                          kind == VXRHartTypes::ddvTInt || kind == VXRHartTypes::ddvTUnsigned;
      if (number && v->Handling(VXRHartTypes::ddvhTWrite) &&
          definitions.size() < static_cast<std::size_t>(kWrites)) {
        names.push_back(d->Name());
        definitions.push_back(d);
      } else {
        others.push_back(d->Name());
      }
    }
    if (definitions.size() < static_cast<std::size_t>(kWrites) ||
        names.size() + others.size() < static_cast<std::size_t>(kObservations)) {
      std::fprintf(stderr, "%zu writable numbers of %zu variables\n", definitions.size(),
                   names.size() + others.size());
      std::abort();
    }
    others.resize(static_cast<std::size_t>(kObservations) - names.size());
    names.insert(names.end(), others.begin(), others.end());
  }

  std::vector<std::string> names;
  std::vector<ComPtr<VXRHartTypes::_CDefinition>> definitions;
};

// The five calls for one variable; answers the callback handle.
SDKHANDLE attachAndEnable(ISDKManager* manager, const std::string& name,
                          ISDKObserverCallback* callback, ComPtr<ISDKObserver>& observer) {
  ComPtr<ISDKDDObjectID> id;
  ComPtr<ISDKObjectObserver> objects;
  SDKHANDLE h = 0;
  if (manager->GetObjectID(sdkAToffline, name, id.put()) != plat::S_OK ||
      manager->GetObjectObserver(id.get(), objects.put()) != plat::S_OK ||
      objects->GetStdAttributeObserver(sdkAOValue, observer.put()) != plat::S_OK ||
      observer->Attach(1, callback, &h) != plat::S_OK || observer->Enable(h) != plat::S_OK)
    std::abort();
  return h;
}

void BM_ABurstOfOfflineWritesDeliveredToTwoHundredObservations(benchmark::State& state) {
  Vireo vireo;
  ComPtr<ISDKManager> manager = vireo.freshManager();
  auto callback = plat::makeObject<Counting>();
  std::vector<ComPtr<ISDKObserver>> observers(kObservations);
  for (int i = 0; i < kObservations; ++i)
    attachAndEnable(manager.get(), vireo.names[static_cast<std::size_t>(i)], callback.get(),
                    observers[static_cast<std::size_t>(i)]);
  ComPtr<VXRHartComps::IDDWorkerDB> db = vireo.model->DDWorkerDB();
  double value = 1;
  plat::DoEvents();
  callback->updates = 0;
  for (auto _ : state) {
    value += 1;
    for (const auto& d : vireo.definitions) db->WriteValue(d.get(), Variant(value));
    plat::DoEvents();
  }
  // Each burst is delivered: its 100 values and what they change besides.
  state.counters["updates_per_burst"] =
      static_cast<double>(callback->updates) / static_cast<double>(state.iterations());
  Vireo::release(manager.get());
}
BENCHMARK(BM_ABurstOfOfflineWritesDeliveredToTwoHundredObservations)->Unit(benchmark::kMillisecond);

void BM_TheFiveCallsToAnEnabledObservationForAHundredVariables(benchmark::State& state) {
  Vireo vireo;
  auto callback = plat::makeObject<Counting>();
  std::vector<ComPtr<ISDKObserver>> observers(kAttached);
  for (auto _ : state) {
    state.PauseTiming();
    ComPtr<ISDKManager> manager = vireo.freshManager();
    state.ResumeTiming();
    for (int i = 0; i < kAttached; ++i)
      attachAndEnable(manager.get(), vireo.names[static_cast<std::size_t>(i)], callback.get(),
                      observers[static_cast<std::size_t>(i)]);
    state.PauseTiming();
    Vireo::release(manager.get());
    manager = nullptr;
    for (auto& o : observers) o = nullptr;
    state.ResumeTiming();
  }
  if (callback->updates != static_cast<std::int64_t>(state.iterations()) * kAttached) std::abort();
}
BENCHMARK(BM_TheFiveCallsToAnEnabledObservationForAHundredVariables)->Unit(benchmark::kMillisecond);

void BM_AHundredRequestsOfOneSharedModule(benchmark::State& state) {
  Vireo vireo;
  testing_support::ScopedSdkModuleClass modules("SdkManagerBench.Module");
  const VXRHSDKCRVH__000INTERNALLib::SdkModuleName names[] = {
      {"BenchBusinessObject", "SdkManagerBench.Module"}};
  VXRHSDKCRVH__000INTERNALLib::writeSdkModuleNames(plat::registry(), names);
  ComPtr<ISDKManager> manager = vireo.freshManager();
  if (manager->RequestModule("BenchBusinessObject", nullptr) != plat::S_OK) std::abort();
  for (auto _ : state)
    for (int i = 0; i < kRequests; ++i)
      if (manager->RequestModule("BenchBusinessObject", nullptr) != plat::S_OK) std::abort();
  if (modules.log().made != 1) std::abort();
  Vireo::release(manager.get());
  VXRHSDKCRVH__000INTERNALLib::removeSdkModuleNames(plat::registry(), names);
}
BENCHMARK(BM_AHundredRequestsOfOneSharedModule)->Unit(benchmark::kMillisecond);

// A function window that hosts a new recording module for each StartSDKUI.
class ModuleWindow final : public plat::Implements<ISDKUIContainer> {
 public:
  plat::HRESULT StartSDKUI(std::string_view, ISDKModule** result) override {
    *result = plat::makeObject<testing_support::RecordingSdkModule>(log).detach();
    return plat::S_OK;
  }
  std::shared_ptr<testing_support::SdkModuleLog> log =
      std::make_shared<testing_support::SdkModuleLog>();
};

void BM_AFunctionUiStartedAndReleasedAHundredTimes(benchmark::State& state) {
  Vireo vireo;
  ComPtr<ISDKManager> manager = vireo.freshManager();
  auto ui = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerUI>(manager);
  auto window = plat::makeObject<ModuleWindow>();
  for (auto _ : state) {
    for (int i = 0; i < kFunctionUis; ++i) {
      if (ui->StartFunctionUI("SdkManagerBench.Panel", 20010, "{INVOKE}", window.get()) !=
              plat::S_OK ||
          ui->ReleaseFunctionUI(20010, "{INVOKE}") != plat::S_OK)
        std::abort();
    }
    window->log->calls.clear();
  }
  if (window->log->alive != 0) std::abort();
  Vireo::release(manager.get());
}
BENCHMARK(BM_AFunctionUiStartedAndReleasedAHundredTimes)->Unit(benchmark::kMillisecond);

}  // namespace
