// Cost of the model Kestrel R2 in the library: building its component model as the business
// object does (867 driver items and the host items), the upload job against the in-process
// emulated Kestrel R2 per HART transaction, and the longest method run, the history read of
// nineteen events on the library's kernel with the device scripted. Figures to reach in the
// release build: at most 10 ms, at least 90 transactions per CPU-second, at most 120 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drivers/common/tests/model_run_benchmarks.h"
#include "drivers/kestrelr2/tests/kestrel_method_model.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/test_driver/test_driver.h"

namespace {

constexpr std::string_view kProject = "VXRHCRV00005600E20301";

void BM_BuildTheKestrelComponentModel(benchmark::State& state) {
  driver_framework_tests::buildComponentModel(state, kProject);
}
BENCHMARK(BM_BuildTheKestrelComponentModel)->Unit(benchmark::kMillisecond);

// The driver's upload list, read again on every iteration; items are transactions.
void BM_KestrelEmulatedUploadPerTransaction(benchmark::State& state) {
  driver_framework_tests::emulatedUploadPerTransaction(state, kProject);
}
BENCHMARK(BM_KestrelEmulatedUploadPerTransaction)->Unit(benchmark::kMillisecond);

std::vector<std::uint8_t> historyReply(std::uint8_t status, float time, std::uint8_t units,
                                       float duration) {
  std::vector<std::uint8_t> bytes{0, status};
  for (std::uint8_t b : testing_support::floatBytes(time)) bytes.push_back(b);
  bytes.push_back(units);
  for (std::uint8_t b : testing_support::floatBytes(duration)) bytes.push_back(b);
  bytes.push_back(52);
  return bytes;
}

void BM_KestrelHistoryReadOfNineteenEvents(benchmark::State& state) {
  kestrel_tests::KestrelMethodModel m;
  m.holds("CRV_History_MaxNumberOfEvents", plat::Variant(std::int16_t{19}));
  std::vector<std::uint8_t> present{0, 7};
  for (std::uint8_t b : testing_support::floatBytes(1000.0f)) present.push_back(b);
  present.push_back(51);
  m.answers(249, 0, 0, present);
  m.answers(251, 0, 0, historyReply(11, 200.0f, 51, 1.5f));
  for (auto _ : state) {
    m.run("__VXR__CRV_History_Read_Method");
    m.gui->recordingTracer()->clear();  // the test double's record of the library's trace
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KestrelHistoryReadOfNineteenEvents)->Unit(benchmark::kMillisecond);

}  // namespace
