// The engine's costs: a package of 200 files of 64 KiB installed (read and checked, extracted,
// moved into place) and the interop custom action's walk over 100 paths on the host.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <random>
#include <string>

#include "standins/installer/installation.h"
#include "testing/installer_packages.h"
#include "testing/scripted_custom_action.h"

namespace {

std::string scratchFolder() {
  std::string t = "/tmp/installer_bench_XXXXXX";
  if (!::mkdtemp(t.data())) return {};
  return t;
}

void BM_InstallPackageOf200FilesOf64KiB(benchmark::State& state) {
  const std::string folder = scratchFolder();
  std::vector<installer_tests::Member> members{
      installer_tests::file("Package.xml", installer_tests::database())};
  std::mt19937 random(42);
  for (int i = 0; i < 200; ++i) {
    std::string data(64 * 1024, '\0');
    for (char& c : data) c = static_cast<char>(random());
    members.push_back(installer_tests::file("lib/file" + std::to_string(i) + ".bin", data));
  }
  const std::string package = folder + "/bench.msi";
  testing_support::TempFolder::write(package, installer_tests::archiveBytes(members));
  const std::string target = folder + "/target";
  for (auto _ : state) {
    MsiEngine::InstallRequest request;
    request.package = package;
    request.properties = {{"SILENT_INSTALL_PATH", target}};
    MsiEngine::Installation installation(std::move(request));
    if (installation.run() != 0) state.SkipWithError(installation.failure().c_str());
    state.PauseTiming();
    MsiEngine::removeTree(target);
    state.ResumeTiming();
  }
  MsiEngine::removeTree(folder);
}
BENCHMARK(BM_InstallPackageOf200FilesOf64KiB)->Unit(benchmark::kMillisecond);

void BM_CustomActionDataWalkOf100Paths(benchmark::State& state) {
  const testing_support::ScriptedCustomAction registrar(INTEROP_REGISTRAR_LIBRARY);
  std::string data = "Registering the device managers*";
  for (int i = 0; i < 100; ++i) data += "/nonexistent/lib/Server" + std::to_string(i) + ".so?";
  for (auto _ : state) {
    const auto run = registrar.run("RegisterCOMInteropAssembly", {{"CustomActionData", data}});
    benchmark::DoNotOptimize(run.messages.size());
  }
}
BENCHMARK(BM_CustomActionDataWalkOf100Paths)->Unit(benchmark::kMicrosecond);

}  // namespace
