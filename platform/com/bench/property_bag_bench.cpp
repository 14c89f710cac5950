// The byte image of a property bag of 1,600 variable entries, written and read back: what a
// DTM's persisted state costs on every save and load.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/com/persistence.h"

namespace {

plat::ComPtr<plat::PropertyBag> variableBag() {
  plat::ComPtr<plat::PropertyBag> bag = plat::makePropertyBag();
  for (int i = 0; i < 1600; ++i) {
    const std::string name = "Variable_" + std::to_string(i);
    switch (i % 4) {
      case 0: bag->Write(name, plat::Variant(i * 0.25)); break;
      case 1: bag->Write(name, plat::Variant(std::int32_t{i})); break;
      case 2: bag->Write(name, plat::Variant("value text " + std::to_string(i))); break;
      default: bag->Write(name, plat::Variant(i % 2 == 0)); break;
    }
  }
  return bag;
}

void BM_BagImageWrite(benchmark::State& state) {
  plat::ComPtr<plat::PropertyBag> bag = variableBag();
  std::vector<std::uint8_t> image;
  for (auto _ : state) {
    image.clear();
    bag->appendImage(image);
    benchmark::DoNotOptimize(image.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_BagImageWrite);

void BM_BagImageRead(benchmark::State& state) {
  const std::vector<std::uint8_t> image = variableBag()->image();
  plat::ComPtr<plat::PropertyBag> bag = plat::makePropertyBag();
  for (auto _ : state) {
    bag->loadImage(image);
    benchmark::DoNotOptimize(bag->count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_BagImageRead);

}  // namespace
