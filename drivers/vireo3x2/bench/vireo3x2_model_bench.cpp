// Cost of the model Vireo 3x 2 in the library: computing its 50 menus once each on the library's
// kernel (at most 1 ms in the release build), building its component model as the business
// object does (640 driver items and the host items; at most 10 ms) and the upload job against
// the in-process emulated Vireo 3x 2 per HART transaction (at least 90 transactions per
// CPU-second).
#include <benchmark/benchmark.h>

#include <string_view>
#include <utility>

#include "drivers/common/tests/model_benchmarks.h"
#include "drivers/common/tests/model_run_benchmarks.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"

namespace {

constexpr std::string_view kProject = "VXRHCRV56E50101A";

// A volume primary variable, the strapping table measured, the extended download switched on and
// its parameters in use with the steam probe, every history row filled: every conditional item of
// the menus stands.
void BM_ComputeVireo3x2Menus(benchmark::State& state) {
  static constexpr std::pair<std::string_view, int> kHeld[] = {
      {"primary_variable_code", 3},
      {"MeasType", 1},
      {"ProbeModel", 13},
      {"var_use_ExtendedDownloadParameters", 2},
      {"VXRsingleStorage___ExtendedDownload", 1},
      {"Marker1", 1},
      {"Marker2", 1},
      {"Marker3", 1},
      {"Marker4", 1},
      {"Marker5", 1},
      {"Marker6", 1},
      {"Marker7", 1},
      {"Marker8", 1},
      {"Marker9", 1},
      {"Marker10", 1},
      {"Marker11", 1},
      {"Marker12", 1},
      {"Marker13", 1},
      {"Marker14", 1},
      {"Marker15", 1},
      {"Marker16", 1},
      {"Marker17", 1},
      {"Marker18", 1},
      {"Marker19", 1}};
  driver_framework_tests::fillMenusOnTheLibrarysKernel(state, VXRHCRV56E50101A::kDriver, kHeld);
}
BENCHMARK(BM_ComputeVireo3x2Menus)->Unit(benchmark::kMillisecond);

void BM_BuildTheVireo3x2ComponentModel(benchmark::State& state) {
  driver_framework_tests::buildComponentModel(state, kProject);
}
BENCHMARK(BM_BuildTheVireo3x2ComponentModel)->Unit(benchmark::kMillisecond);

void BM_Vireo3x2EmulatedUploadPerTransaction(benchmark::State& state) {
  driver_framework_tests::emulatedUploadPerTransaction(state, kProject);
}
BENCHMARK(BM_Vireo3x2EmulatedUploadPerTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
