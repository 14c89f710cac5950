// The host data model's cost on the objects it does not own, the common case: every object the
// kernel computes passes the host data model after the driver. 1,600 device objects of a
// generated driver's size, each passed through the Compute member of its kind.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/hostdata/fdt_data_model.h"

namespace {

using namespace VXRHartTypes;

constexpr int kObjects = 1600;

template <class T>
std::vector<ComPtr<T>> objects(std::string_view stem, enumDDObjectKind kind) {
  std::vector<ComPtr<T>> out;
  for (int i = 0; i < kObjects; ++i) {
    auto d = create<_CDefinition>();
    d->Initialize(std::string(stem) + std::to_string(i), kind);
    auto o = create<T>();
    o->Definition(d.get());
    out.push_back(o);
  }
  return out;
}

void BM_ComputeVarAttrsOfDeviceVariables(benchmark::State& state) {
  auto host = plat::makeObject<VXRHCRVH__000Vav::CFDTDataModel>();
  const auto variables = objects<_CVariable>("device_variable_", ddoKVariableDef);
  for (auto _ : state)
    for (const auto& v : variables)
      benchmark::DoNotOptimize(host->ComputeVarAttrs(nullptr, nullptr, "x", v.get()));
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ComputeVarAttrsOfDeviceVariables);

void BM_ComputeMenuAttrsOfDeviceMenus(benchmark::State& state) {
  auto host = plat::makeObject<VXRHCRVH__000Vav::CFDTDataModel>();
  const auto menus = objects<_CMenu>("device_menu_", ddoKMenuDef);
  for (auto _ : state)
    for (const auto& m : menus)
      benchmark::DoNotOptimize(host->ComputeMenuAttrs(nullptr, nullptr, "x", m.get()));
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ComputeMenuAttrsOfDeviceMenus);

void BM_ComputeCmdAttrsOfDeviceCommands(benchmark::State& state) {
  auto host = plat::makeObject<VXRHCRVH__000Vav::CFDTDataModel>();
  const auto commands = objects<_CCommand>("read_device_command_", ddoKCommandDef);
  for (auto _ : state)
    for (const auto& c : commands)
      benchmark::DoNotOptimize(host->ComputeCmdAttrs(nullptr, nullptr, "x", c.get()));
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ComputeCmdAttrsOfDeviceCommands);

void BM_ComputeVarValidityOfDeviceVariables(benchmark::State& state) {
  auto host = plat::makeObject<VXRHCRVH__000Vav::CFDTDataModel>();
  const auto variables = objects<_CVariable>("device_variable_", ddoKVariableDef);
  for (auto _ : state)
    for (const auto& v : variables)
      benchmark::DoNotOptimize(host->ComputeVarValidity(nullptr, nullptr, "x", v.get()));
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ComputeVarValidityOfDeviceVariables);

}  // namespace
