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

// Passes each object through one Compute member of the host data model.
template <class T, auto Member>
void computeAll(benchmark::State& state, std::string_view stem, enumDDObjectKind kind) {
  auto host = plat::makeObject<VXRHCRVH__000Vav::CFDTDataModel>();
  const auto all = objects<T>(stem, kind);
  for (auto _ : state)
    for (const auto& o : all)
      benchmark::DoNotOptimize(((*host).*Member)(nullptr, nullptr, "x", o.get()));
  state.SetItemsProcessed(state.iterations() * kObjects);
}

using Host = VXRHCRVH__000Vav::CFDTDataModel;

void BM_ComputeVarAttrsOfDeviceVariables(benchmark::State& state) {
  computeAll<_CVariable, &Host::ComputeVarAttrs>(state, "device_variable_", ddoKVariableDef);
}
BENCHMARK(BM_ComputeVarAttrsOfDeviceVariables);

void BM_ComputeMenuAttrsOfDeviceMenus(benchmark::State& state) {
  computeAll<_CMenu, &Host::ComputeMenuAttrs>(state, "device_menu_", ddoKMenuDef);
}
BENCHMARK(BM_ComputeMenuAttrsOfDeviceMenus);

void BM_ComputeCmdAttrsOfDeviceCommands(benchmark::State& state) {
  computeAll<_CCommand, &Host::ComputeCmdAttrs>(state, "read_device_command_", ddoKCommandDef);
}
BENCHMARK(BM_ComputeCmdAttrsOfDeviceCommands);

void BM_ComputeVarValidityOfDeviceVariables(benchmark::State& state) {
  computeAll<_CVariable, &Host::ComputeVarValidity>(state, "device_variable_", ddoKVariableDef);
}
BENCHMARK(BM_ComputeVarValidityOfDeviceVariables);

}  // namespace
