// The settings store: loading a large registry file and looking keys up in it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/registry/registry.h"

namespace {

// A .reg text of n sibling keys under one parent, each with one string value.
std::string siblingKeys(int n) {
  std::string text = "Windows Registry Editor Version 5.00\n";
  for (int i = 0; i < n; ++i) {
    text += "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Key" + std::to_string(i) + "]\n";
    text += "@=\"value " + std::to_string(i) + "\"\n";
  }
  return text;
}

void BM_LoadSiblingKeys(benchmark::State& state) {
  const std::string text = siblingKeys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    plat::RegistryStore store;
    store.loadText(text);
    benchmark::DoNotOptimize(store.hives().size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadSiblingKeys)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_OpenKeyAmongSiblings(benchmark::State& state) {
  plat::RegistryStore store;
  store.loadText(siblingKeys(static_cast<int>(state.range(0))));
  const std::string path = "HKLM\\Software\\classes\\KEY" + std::to_string(state.range(0) - 1);
  for (auto _ : state) benchmark::DoNotOptimize(store.openKey(path));
}
BENCHMARK(BM_OpenKeyAmongSiblings)->Arg(10)->Arg(50000);

}  // namespace
