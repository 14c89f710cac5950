// Cost of a driver's registration (a catalogue of 1,600 items into the library's worker
// database), of making its dispatch index, and of dispatching the last of 1,239 variable names
// through the index (as the driver's classes do) and by walking the table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "interfaces/hartcomps/workerdb.h"
#include "testing/doubles/component_container.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;

constexpr std::size_t kVariableCount = 1239;
constexpr std::size_t kOtherCount = 1600 - kVariableCount;

struct Names {
  std::vector<std::string> text;
  std::vector<std::string_view> variables, commands;
  std::vector<Binding<_CVariable>> bindings;
  Names() {
    text.reserve(1600);
    for (std::size_t i = 1; i <= kVariableCount; ++i)
      text.push_back("echoYval" + std::to_string(i));
    for (std::size_t i = 1; i <= kOtherCount; ++i) text.push_back("read_cmd_" + std::to_string(i));
    for (std::size_t i = 0; i < text.size(); ++i)
      (i < kVariableCount ? variables : commands).push_back(text[i]);
    for (std::string_view v : variables)
      bindings.push_back({v, [](const Context&, _CVariable* o) { return ComPtr<_CVariable>(o); }});
  }
};

const Names& names() {
  static const Names n;
  return n;
}

Driver driver() {
  const Names& n = names();
  return Driver{{.project = "bench"},
                {.variables = n.variables, .commands = n.commands},
                {.variables = n.bindings}};
}

void BM_RegisterCatalogueOf1600Items(benchmark::State& state) {
  const Driver d = driver();
  for (auto _ : state) {
    auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
    model->workerDB(plat::query<VXRHartComps::IDDWorkerDB>(
        plat::CreateObject("VXRHCRVH__000Vav.CDDWorkerDB").get()));
    auto commands = create<_CDefinitionList>();
    auto relations = create<_CDefinitionList>();
    for (int k = ddoKVariableDef; k <= ddoKCollectionDef; ++k)
      registerItems(d.catalogue, static_cast<enumDDObjectKind>(k), model.get(), commands.get(),
                    relations.get());
    model->workerDB(nullptr);
  }
}
BENCHMARK(BM_RegisterCatalogueOf1600Items)->Unit(benchmark::kMillisecond);

void BM_IndexTheDispatchTables(benchmark::State& state) {
  const Driver d = driver();
  for (auto _ : state) {
    DispatchIndex index(d.dispatch);
    benchmark::DoNotOptimize(&index);
  }
}
BENCHMARK(BM_IndexTheDispatchTables)->Unit(benchmark::kMicrosecond);

void BM_DispatchTheLastOf1239Names(benchmark::State& state) {
  const Driver d = driver();
  const DispatchIndex index(d.dispatch);
  auto v = create<_CVariable>();
  const std::string last = "echoYval1239";
  for (auto _ : state) {
    ComPtr<_CVariable> got = dispatch(d.dispatch.variables, &index.variables,
                                      Context{nullptr, nullptr, last, d, nullptr, &index}, v.get());
    benchmark::DoNotOptimize(got.get());
  }
}
BENCHMARK(BM_DispatchTheLastOf1239Names);

void BM_WalkToTheLastOf1239Names(benchmark::State& state) {
  const Driver d = driver();
  auto v = create<_CVariable>();
  const std::string last = "echoYval1239";
  for (auto _ : state) {
    ComPtr<_CVariable> got =
        dispatch(d.dispatch.variables, Context{nullptr, nullptr, last, d}, v.get());
    benchmark::DoNotOptimize(got.get());
  }
}
BENCHMARK(BM_WalkToTheLastOf1239Names);

}  // namespace
