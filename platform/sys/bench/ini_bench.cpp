// Settings files: reading entries of a large INI file again and again, as the components do
// for each setting, and writing one entry of it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/sys/ini.h"

namespace {

// A file of n sections of ten entries each, in a folder of its own.
class IniFile {
 public:
  explicit IniFile(int sections) {
    std::string dir = "/tmp/dtm_ini_bench_XXXXXX";
    if (::mkdtemp(dir.data())) folder_ = dir;
    path_ = folder_ + "/bench.ini";
    std::ofstream out(path_, std::ios::binary);
    for (int s = 0; s < sections; ++s) {
      out << "[Section" << s << "]\r\n";
      for (int k = 0; k < 10; ++k) out << "Key" << k << "=value " << s << '.' << k << "\r\n";
    }
  }
  ~IniFile() {
    ::unlink(path_.c_str());
    ::rmdir(folder_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

void BM_ReadEntriesOfAnUnchangedFile(benchmark::State& state) {
  const IniFile file(static_cast<int>(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    const std::string section = "Section" + std::to_string(i++ % state.range(0));
    benchmark::DoNotOptimize(plat::GetPrivateProfileString(section, "Key5", "", file.path()));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadEntriesOfAnUnchangedFile)->Arg(10)->Arg(1000);

void BM_WriteThenReadAnEntry(benchmark::State& state) {
  const IniFile file(static_cast<int>(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    plat::WritePrivateProfileString("Section1", "Key5", std::to_string(i++), file.path());
    benchmark::DoNotOptimize(plat::GetPrivateProfileInt("Section1", "Key5", 0, file.path()));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteThenReadAnEntry)->Arg(100);

}  // namespace
