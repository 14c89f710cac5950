// The load of one device model: creating, copying and looking up a few thousand variables.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "platform/dispatch/dispatch.h"

using namespace VXRHartTypes;

namespace {

constexpr int kVariables = 3000;

ComPtr<_CVariable> makeVariable(int i) {
  auto v = create<_CVariable>();
  v->Definition()->Name("variable_" + std::to_string(i));
  v->Label("Label of the variable|de|Bezeichnung");
  v->Help("Help text of the variable");
  v->Class()->ClassInfo(ddvCDevice, true);
  auto t = v->TypeInfo();
  t->Kind(i % 2 ? ddvTFloat : ddvTUnsigned);
  if (!(i % 2)) t->Size(2);
  t->MaxRangeNo(0);
  t->MinValues(0, plat::Variant(0));
  t->MaxValues(0, plat::Variant(100));
  return v;
}

void CreateDeviceModelVariables(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<ComPtr<_CVariable>> vars;
    vars.reserve(kVariables);
    for (int i = 0; i < kVariables; ++i) vars.push_back(makeVariable(i));
    benchmark::DoNotOptimize(vars.data());
  }
  state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(CreateDeviceModelVariables)->Unit(benchmark::kMillisecond);

void CopyDeviceModelVariables(benchmark::State& state) {
  std::vector<ComPtr<_CVariable>> vars;
  for (int i = 0; i < kVariables; ++i) vars.push_back(makeVariable(i));
  for (auto _ : state) {
    for (auto& v : vars) benchmark::DoNotOptimize(v->GetCopy().get());
  }
  state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(CopyDeviceModelVariables)->Unit(benchmark::kMillisecond);

void LookUpDeviceModelVariables(benchmark::State& state) {
  auto set = create<_CObjectSet>();
  std::vector<ComPtr<_CDefinition>> names;
  for (int i = 0; i < kVariables; ++i) {
    auto v = makeVariable(i);
    set->Add(v->MakeObject().get());
    names.push_back(v->Definition());
  }
  auto probe = create<_CDefinitionSet>();
  for (auto _ : state) {
    for (auto& n : names) benchmark::DoNotOptimize(set->FindItem(n.get()).get());
  }
  state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(LookUpDeviceModelVariables)->Unit(benchmark::kMillisecond);

void ReadVariableValues(benchmark::State& state) {
  std::vector<ComPtr<_CVariable>> vars;
  for (int i = 0; i < kVariables; ++i) {
    vars.push_back(makeVariable(i));
    vars.back()->Value(plat::Variant("12,5"));
  }
  for (auto _ : state) {
    for (auto& v : vars) benchmark::DoNotOptimize(v->Value());
  }
  state.SetItemsProcessed(state.iterations() * kVariables);
}
BENCHMARK(ReadVariableValues)->Unit(benchmark::kMillisecond);

// One property of a variable read early-bound, and late-bound by DISPID and by name as the
// GUI framework and the SDK modules read it.
void ReadVariableLabelEarlyBound(benchmark::State& state) {
  auto v = makeVariable(0);
  for (auto _ : state) benchmark::DoNotOptimize(v->Label());
}
BENCHMARK(ReadVariableLabelEarlyBound);

void ReadVariableLabelLateBoundByDispId(benchmark::State& state) {
  auto v = makeVariable(0);
  plat::DispId id = plat::DISPID_UNKNOWN;
  v->GetIDsOfNames("Label", &id);
  std::vector<plat::Variant> none;
  for (auto _ : state) {
    plat::Variant r;
    v->Invoke(id, plat::DISPATCH_PROPERTYGET, none, &r);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(ReadVariableLabelLateBoundByDispId);

void ReadVariableLabelLateBoundByName(benchmark::State& state) {
  auto v = makeVariable(0);
  for (auto _ : state) benchmark::DoNotOptimize(plat::getProperty(v.get(), "Label"));
}
BENCHMARK(ReadVariableLabelLateBoundByName);

}  // namespace
