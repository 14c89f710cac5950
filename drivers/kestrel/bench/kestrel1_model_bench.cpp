// Cost of the model Kestrel in the library: computing its 70 menus once each on the library's
// kernel (at most 1 ms in the release build), building its component model as the business
// object does (741 driver items and the host items; at most 10 ms) and the upload job against
// the in-process emulated Kestrel per HART transaction (at least 90 transactions per
// CPU-second).
#include <benchmark/benchmark.h>

#include <string_view>
#include <utility>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/common/tests/model_run_benchmarks.h"
#include "drivers/kestrel/kestrel1_driver.h"

namespace {

constexpr std::string_view kProject = "VXRHCRV56E20101";

// A volume measured with the volume as primary variable, every history row filled: every
// conditional item of the menus stands.
void BM_ComputeKestrel70Menus(benchmark::State& state) {
  static constexpr std::pair<std::string_view, int> kHeld[] = {
      {"measure_type", 1}, {"primary_variable_code", 1},
      {"Marker1", 1},      {"Marker2", 1},
      {"Marker3", 1},      {"Marker4", 1},
      {"Marker5", 1},      {"Marker6", 1},
      {"Marker7", 1},      {"Marker8", 1},
      {"Marker9", 1},      {"Marker10", 1},
      {"Marker11", 1},     {"Marker12", 1},
      {"Marker13", 1},     {"Marker14", 1},
      {"Marker15", 1},     {"Marker16", 1},
      {"Marker17", 1},     {"Marker18", 1},
      {"Marker19", 1}};
  driver_framework_tests::fillMenusOnTheLibrarysKernel(state, VXRHCRV56E20101::kDriver, kHeld);
}
BENCHMARK(BM_ComputeKestrel70Menus)->Unit(benchmark::kMillisecond);

void BM_BuildTheKestrelComponentModel(benchmark::State& state) {
  driver_framework_tests::buildComponentModel(state, kProject);
}
BENCHMARK(BM_BuildTheKestrelComponentModel)->Unit(benchmark::kMillisecond);

void BM_KestrelEmulatedUploadPerTransaction(benchmark::State& state) {
  driver_framework_tests::emulatedUploadPerTransaction(state, kProject);
}
BENCHMARK(BM_KestrelEmulatedUploadPerTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
