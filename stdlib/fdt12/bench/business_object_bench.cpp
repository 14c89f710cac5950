// Saving and loading one business object of the tests' driver: the state written into a new
// bag image, the image read back into item lists, and a stored instance brought up to Config,
// which builds its offline model from the loaded items.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "stdlib/fdt12/fdt_business_object.h"
#include "testing/registered_servers.h"

namespace {

using VXRHCRVH__000Vav::clsFDT12BusinessObject;

// The driver and the library's helpers registered into a registry file of the benchmark's own,
// as the tests have them.
void loadServers() {
  static const testing_support::RegisteredServers* servers = [] {
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir(exe, n > 0 ? static_cast<std::size_t>(n) : 0);
    dir = dir.substr(0, dir.rfind('/'));
    setenv("DTM_BUILD_DIR", (dir + "/..").c_str(), 0);
    return new testing_support::RegisteredServers({"VXRHCRVTestDriver", "VXRAsynchronizer"});
  }();
  (void)servers;
}

constexpr std::string_view kDeviceType =
    R"(<FDT xmlns:fdt="urn:fdt"><fdt:DtmDeviceType subDeviceType="VXRHCRVTestDriver"/></FDT>)";
constexpr std::string_view kUser =
    R"(<FDT><FDTUserInformation userLevel="operator" projectName="P" userName="U"/></FDT>)";

plat::ComPtr<clsFDT12BusinessObject> configuredInstance() {
  auto bo = plat::makeObject<clsFDT12BusinessObject>();
  FDT::FdtBool ok = 0;
  bo->Environment("BENCH", nullptr, &ok);
  bo->InitNew(kDeviceType, &ok);
  bo->Config(kUser, &ok);
  if (!bo->OfflineModel()) std::abort();
  return bo;
}

std::vector<std::uint8_t> savedImage(clsFDT12BusinessObject* bo) {
  plat::Variant buffer;
  if (bo->GetPersistentData(&buffer) < 0) std::abort();
  const plat::SafeArray& a = buffer.array();
  return {a.bytes(), a.bytes() + a.size()};
}

void BM_SaveOfOneInstance(benchmark::State& state) {
  loadServers();
  auto bo = configuredInstance();
  for (auto _ : state) {
    plat::Variant buffer;
    benchmark::DoNotOptimize(bo->GetPersistentData(&buffer));
  }
  bo->PrepareTermination();
}
BENCHMARK(BM_SaveOfOneInstance);

// Loads the image of a configured instance into a new one per iteration; withConfig brings
// each up to Config, which builds its offline model from the loaded items.
void loadOfOneInstance(benchmark::State& state, bool withConfig) {
  loadServers();
  auto source = configuredInstance();
  const std::vector<std::uint8_t> image = savedImage(source.get());
  source->PrepareTermination();
  for (auto _ : state) {
    auto bo = plat::makeObject<clsFDT12BusinessObject>();
    plat::Variant buffer = plat::Variant::bytes(image.data(), image.size());
    benchmark::DoNotOptimize(bo->SetPersistentData(&buffer));
    if (!withConfig) continue;
    FDT::FdtBool ok = 0;
    bo->Environment("BENCH", nullptr, &ok);
    bo->Config(kUser, &ok);
    bo->PrepareTermination();
  }
}

void BM_LoadOfOneInstance(benchmark::State& state) { loadOfOneInstance(state, false); }
BENCHMARK(BM_LoadOfOneInstance);

void BM_LoadAndConfigOfOneInstance(benchmark::State& state) { loadOfOneInstance(state, true); }
BENCHMARK(BM_LoadAndConfigOfOneInstance);

}  // namespace
