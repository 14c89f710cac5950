// Setup's costs: one file of 64 MiB extracted across three volumes (the free space asked before
// every block, as a run asks it), and a file list of 10,000 entries read and keyed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "installer/setup/disk_set_extractor.h"
#include "installer/setup/ini_storage.h"

namespace {

std::string scratchFolder() {
  std::string t = "/tmp/setup_bench_XXXXXX";
  if (!::mkdtemp(t.data())) return {};
  return t;
}

void BM_ExtractOneFileOf64MiBAcrossThreeVolumes(benchmark::State& state) {
  const std::string folder = scratchFolder();
  constexpr std::size_t kSize = 64u << 20;
  std::string bytes(kSize, '\0');
  std::mt19937 random(7);
  for (std::size_t i = 0; i < kSize; i += 4) {
    const std::uint32_t r = random();
    std::memcpy(&bytes[i], &r, 4);
  }
  std::filesystem::create_directories(folder + "/set");
  std::ofstream(folder + "/set/Files.id") << "1,big.bin," << kSize << "\n";
  const std::size_t third = kSize / 3 + 1;
  for (int v = 0; v < 3; ++v)
    std::ofstream(folder + "/set/Disk." + std::to_string(v + 1), std::ios::binary)
        << bytes.substr(static_cast<std::size_t>(v) * third, third);
  bytes.clear();
  std::filesystem::create_directories(folder + "/out");
  for (auto _ : state) {
    Setup::DiskSetExtractor extractor(&Setup::fileSystemFreeSpace);
    extractor.SetFolders(folder + "/set", folder + "/out");
    Setup::ExtractionCallbacks callbacks;
    callbacks.totalProgress = [](std::int64_t, std::int64_t) { return true; };
    callbacks.diskProgress = [](std::int64_t, std::int64_t) { return true; };
    callbacks.volume = [](int, bool prompt) { return !prompt; };
    extractor.SetCallbacks(std::move(callbacks));
    if (!extractor.Extract()) state.SkipWithError("the extraction failed");
    state.PauseTiming();
    std::filesystem::remove(folder + "/out/big.bin");
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kSize));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExtractOneFileOf64MiBAcrossThreeVolumes)->Unit(benchmark::kMillisecond);

void BM_ReadAFileListOf10000Entries(benchmark::State& state) {
  const std::string folder = scratchFolder();
  {
    std::ofstream list(folder + "/Files.id");
    for (int n = 1; n <= 10'000; ++n)
      list << n << ",Bootstrap\\Packages\\Folder" << n % 37 << "\\file" << n << ".bin," << n * 1013
           << "\n";
  }
  for (auto _ : state) {
    Setup::IniStorage list;
    if (!Setup::readFileList(list, folder)) state.SkipWithError("the list was refused");
    benchmark::DoNotOptimize(Setup::sumFileSizes(list));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadAFileListOf10000Entries)->Unit(benchmark::kMillisecond);

}  // namespace
