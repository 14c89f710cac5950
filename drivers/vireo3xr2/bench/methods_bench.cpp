// Cost of the model's longest method runs on the library's kernel and builtin library, the device
// and the user scripted: the echo curve read (two commands, 17 exchanges, 1,152 array elements)
// and the history read of nineteen events.
#include <benchmark/benchmark.h>

#include "drivers/vireo3xr2/tests/vireo_method_run.h"

namespace {

using vireo_tests::be16;

void BM_RefreshEchoCurve(benchmark::State& state) {
  vireo_tests::VireoMethodModel m;
  m.holds("level_units", plat::Variant(47));
  auto summary = be16({384, 6000, 20, 150, 1200, 0, 100, 5000, 0});
  summary.insert(summary.end(), {0x50, 0x60, 0x70});
  m.answers(146, 0, 0, summary);
  m.answers(145, 0, 0, std::vector<std::uint8_t>(24, 0x80));
  for (auto _ : state) {
    m.confirms();  // the waiting message
    m.run("Refresh_Echo_Curve");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RefreshEchoCurve)->Unit(benchmark::kMillisecond);

void BM_HistoryReadOfNineteenEvents(benchmark::State& state) {
  vireo_tests::VireoMethodModel m;
  m.holds("CRV_History_MaxNumberOfEvents", plat::Variant(19));
  m.answers(218, 0, 0, {0, 7, 0x44, 0x7A, 0, 0, 51});
  m.answers(220, 0, 0, {0, 11, 0x42, 0xC8, 0, 0, 51, 0x3F, 0x80, 0, 0, 52});
  for (auto _ : state) m.run("__VXR__CRV_History_Read_Method");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HistoryReadOfNineteenEvents)->Unit(benchmark::kMillisecond);

}  // namespace
