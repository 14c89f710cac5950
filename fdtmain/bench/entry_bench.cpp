// What a frame's project of many DTM instances costs in entry objects: the memory each live
// instance holds (the entry object alone, and with a business object double attached), and
// the stream-form save and load of 1,000 instances whose business objects hold a 2 KB image.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "fdtmain/src/internal.h"
#include "testing/doubles/dtm_business_object_double.h"
#include "testing/heap_count.h"

namespace {

namespace heap = testing_support::heap;
using plat::ComPtr;
using VXRHCRVFDT12Main::CFDT12BO;
using VXRHCRVFDT12Main::FdtBool;

constexpr int kInstances = 1000;
constexpr std::string_view kFamilyKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CORVANE";
static_assert(kFamilyKey.starts_with(VXRHCRVFDT12Main::kFamiliesKey));

// One family serving "DT1" by the double's class, in a registry of the run's own.
struct Installation {
  Installation() : library("BenchLib.clsFDT12BusinessObject") {
    plat::useRegistryFile("/tmp/entry_bench_" + std::to_string(::getpid()) + ".reg");
    plat::RegKey& family = plat::registry().createKey(kFamilyKey);
    family.setString("Family", "CORVANE");
    family.setString("MainLib", "BenchLib");
    family.createSubKey("DT1");
    library.script().image.assign(2048, 0x5A);
  }
  testing_support::ScopedDtmClass library;
};

Installation& installation() {
  static Installation i;
  return i;
}

ComPtr<CFDT12BO> configured() {
  ComPtr<CFDT12BO> entry = plat::makeObject<CFDT12BO>();
  FdtBool result = 0;
  entry->InitNew("<FDT><fdt:DtmDeviceType subDeviceType=\"DT1\"/></FDT>", &result);
  return entry;
}

void BM_MemoryPerLiveInstance(benchmark::State& state) {
  installation();
  const bool withBusinessObject = state.range(0) != 0;
  double perInstance = 0;
  for (auto _ : state) {
    const std::int64_t before = heap::liveBytes();
    std::vector<ComPtr<CFDT12BO>> live;
    live.reserve(kInstances);
    const std::int64_t reserved = heap::liveBytes() - before;
    for (int i = 0; i < kInstances; ++i)
      live.push_back(withBusinessObject ? configured() : plat::makeObject<CFDT12BO>());
    perInstance = static_cast<double>(heap::liveBytes() - before - reserved) / kInstances;
  }
  state.counters["bytes_per_instance"] = perInstance;
}
BENCHMARK(BM_MemoryPerLiveInstance)->Arg(0)->Arg(1)->ArgName("with_business_object");

void BM_SaveThousandInstances(benchmark::State& state) {
  installation();
  std::vector<ComPtr<CFDT12BO>> live;
  for (int i = 0; i < kInstances; ++i) live.push_back(configured());
  std::int64_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& entry : live) {
      auto stream = plat::makeMemoryStream();
      entry->Save(stream.get(), true);
      bytes += static_cast<std::int64_t>(stream->bytes().size());
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_SaveThousandInstances)->Unit(benchmark::kMillisecond);

void BM_LoadThousandInstances(benchmark::State& state) {
  installation();
  auto stream = plat::makeMemoryStream();
  configured()->Save(stream.get(), true);
  const std::vector<std::uint8_t> image = stream->bytes();
  for (auto _ : state) {
    std::vector<ComPtr<CFDT12BO>> loaded;
    loaded.reserve(kInstances);
    for (int i = 0; i < kInstances; ++i) {
      loaded.push_back(plat::makeObject<CFDT12BO>());
      loaded.back()->Load(plat::makeMemoryStream(image).get());
    }
    benchmark::DoNotOptimize(loaded.data());
  }
  state.SetBytesProcessed(state.iterations() * kInstances *
                          static_cast<std::int64_t>(image.size()));
}
BENCHMARK(BM_LoadThousandInstances)->Unit(benchmark::kMillisecond);

}  // namespace
