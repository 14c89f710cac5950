// - Six observer links (value, unit, status, validity, handling, label) for each of 100
//   variables of a configured Vireo 3x R2, attached in the offline slot and selected, on a
//   manager that has made no identifier yet (each iteration attaches a fresh manager to the
//   instance; the links' detach and the manager's release stand outside the measure).
// - ParseDouble of 100,000 number texts in a German user's notation.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "guifw/base/locale_texts.h"
#include "guifw/base/sdk_observer_link.h"
#include "platform/automation/locale.h"
#include "testing/benchmark_vireo.h"
#include "testing/locales.h"

namespace {

using plat::ComPtr;
namespace sdk = SdkTypeCatalog;

constexpr std::size_t kVariables = 100;
constexpr sdk::enumSDKStdAttributeObserver kAttributes[] = {sdk::sdkAOValue,    sdk::sdkAOUnit,
                                                            sdk::sdkAOStatus,   sdk::sdkAOValidity,
                                                            sdk::sdkAOHandling, sdk::sdkAOLabel};
constexpr std::size_t kTexts = 100'000;

class CountingUpdates final : public plat::Implements<sdk::ISDKObserverCallback> {
 public:
  plat::HRESULT Update(sdk::SDKHANDLE, const plat::Variant&) override {
    ++updates;
    return plat::S_OK;
  }
  std::int64_t updates = 0;
};

void BM_SixLinksAttachedAndSelectedForAHundredVariables(benchmark::State& state) {
  testing_support::BenchmarkVireo vireo;
  std::vector<std::string> names;
  for (const auto& d : vireo.variableDefinitions()) {
    if (names.size() == kVariables) break;
    names.push_back(d->Name());
  }
  if (names.size() < kVariables) std::abort();
  GuiFrameworkBase::LibraryShare share;
  auto callback = plat::makeObject<CountingUpdates>();
  std::vector<std::unique_ptr<GuiFrameworkBase::CSdkObserverLink>> links;
  links.reserve(kVariables * std::size(kAttributes));
  for (auto _ : state) {
    state.PauseTiming();
    ComPtr<sdk::ISDKManager> manager = vireo.freshManager();
    state.ResumeTiming();
    for (const std::string& name : names) {
      for (sdk::enumSDKStdAttributeObserver attribute : kAttributes) {
        links.push_back(std::make_unique<GuiFrameworkBase::CSdkObserverLink>(share, attribute));
        if (links.back()->Attach(name, manager.get(), callback.get(), 0) != plat::S_OK ||
            links.back()->SelectSlot(0) != plat::S_OK)
          std::abort();
      }
    }
    state.PauseTiming();
    for (auto& l : links) l->DetachAll();
    links.clear();
    testing_support::BenchmarkVireo::release(manager.get());
    state.ResumeTiming();
  }
  state.counters["updates_per_iteration"] =
      static_cast<double>(callback->updates) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SixLinksAttachedAndSelectedForAHundredVariables)->Unit(benchmark::kMillisecond);

void BM_ParseDoubleOfAHundredThousandTexts(benchmark::State& state) {
  GuiFrameworkBase::LocaleTexts texts;
  {
    plat::LocaleScope german(testing_support::germanLocale());
    texts.InitLocaleTexts();
  }
  const char* const forms[] = {"1.234.567,89", " 12,5 ",     "-0,001", "4,2e-3", "100",
                               "7.500",        "3,14159265", "  ",     "1E5",    "abc"};
  std::vector<std::string> inputs;
  inputs.reserve(kTexts);
  for (std::size_t i = 0; i < kTexts; ++i) inputs.push_back(forms[i % std::size(forms)]);
  for (auto _ : state) {
    double sum = 0;
    for (const std::string& t : inputs) {
      double v = 0;
      texts.ParseDouble(t, &v);
      sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ParseDoubleOfAHundredThousandTexts)->Unit(benchmark::kMillisecond);

}  // namespace
