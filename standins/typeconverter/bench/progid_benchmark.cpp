// The converter as a page build asks it: 10,000 items an iteration, every data type and
// handling in turn, through the interface.
#include <benchmark/benchmark.h>

#include "standins/typeconverter/src/kw_type_converter.h"

namespace {

void BM_TenThousandControlProgIds(benchmark::State& state) {
  const plat::ComPtr<KWTypeConverter::IKWTypeConverter> converter =
      plat::makeObject<KWTypeConverter::KWTypeConverter>();
  std::string progId;
  for (auto _ : state)
    for (std::int32_t i = 0; i < 10000; ++i) {
      converter->GetControlProgID(i % 43, i % 4, &progId);
      benchmark::DoNotOptimize(progId.data());
    }
}
BENCHMARK(BM_TenThousandControlProgIds)->Unit(benchmark::kMicrosecond);

}  // namespace
