// Cost of the model Heron in the library: building its component model as the business object
// does (776 driver items and the host items), the upload job against the in-process emulated
// Heron per HART transaction, and the longest method run, the history read of nineteen events
// on the library's kernel with the device scripted. Figures to reach in the release build: at
// most 10 ms, at least 90 transactions per CPU-second, at most 120 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "drivers/common/tests/model_run_benchmarks.h"
#include "drivers/heron/tests/heron_method_model.h"
#include "testing/doubles/recording_tracer.h"

namespace {

constexpr std::string_view kProject = "VXRHCRV56E40101";

void BM_BuildTheHeronComponentModel(benchmark::State& state) {
  driver_framework_tests::buildComponentModel(state, kProject);
}
BENCHMARK(BM_BuildTheHeronComponentModel)->Unit(benchmark::kMillisecond);

void BM_HeronEmulatedUploadPerTransaction(benchmark::State& state) {
  driver_framework_tests::emulatedUploadPerTransaction(state, kProject);
}
BENCHMARK(BM_HeronEmulatedUploadPerTransaction)->Unit(benchmark::kMillisecond);

// Every 212 answers the same event, so that each run reads the most asked for, 19.
void BM_HeronHistoryReadOfNineteenEvents(benchmark::State& state) {
  heron_tests::HeronMethodModel m;
  m.holds("CRV_History_MaxNumberOfEvents", plat::Variant(std::uint8_t{19}));
  m.answers(210, 0, 0, heron_tests::presentBytes(7, 1000.0f, heron_tests::kSeconds));
  m.answers(212, 0, 0,
            heron_tests::eventBytes(11, 200.0f, heron_tests::kSeconds, 1.5f, heron_tests::kHours));
  for (auto _ : state) {
    m.run("__VXR__CRV_History_Read_Method");
    m.gui->recordingTracer()->clear();  // the test double's record of the library's trace
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeronHistoryReadOfNineteenEvents)->Unit(benchmark::kMillisecond);

}  // namespace
