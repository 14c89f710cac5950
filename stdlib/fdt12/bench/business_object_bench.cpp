// Saving and loading one business object of the tests' driver: the state written into a new
// bag image, the image read back into item lists, and a stored instance brought up to Config,
// which builds its offline model from the loaded items.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "stdlib/fdt12/fdt_business_object.h"
#include "testing/business_object_probe.h"
#include "testing/registered_servers.h"

namespace {

using VXRHCRVH__000Vav::clsFDT12BusinessObject;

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
  if (!VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo)) std::abort();
  return bo;
}

std::vector<std::uint8_t> savedImage(clsFDT12BusinessObject* bo) {
  plat::Variant buffer;
  if (bo->GetPersistentData(&buffer) < 0) std::abort();
  const plat::SafeArray& a = buffer.array();
  return {a.bytes(), a.bytes() + a.size()};
}

void BM_SaveOfOneInstance(benchmark::State& state) {
  testing_support::registerServersForProcess({"VXRHCRVTestDriver", "VXRAsynchronizer"});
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
  testing_support::registerServersForProcess({"VXRHCRVTestDriver", "VXRAsynchronizer"});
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
