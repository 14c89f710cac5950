// Costs of the paths every evaluation and every shown text takes: a resource text in one
// language, placeholders filled into a template, the frames of nested trace objects, and a
// section of typed settings read into a collection.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <fstream>

#include "platform/automation/variant.h"
#include "platform/com/classes.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/ini_collection.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/string_util.h"
#include "stdlib/infra/trace_object.h"
#include "testing/doubles/scripted_gui.h"

namespace {

void ResourceTextInOneLanguage(benchmark::State& state) {
  const std::int32_t ids[] = {100, 1051, 1101, 1201, 1400, 1681, 3005, 22001, 25022};
  const plat::Variant lang("ru");
  for (auto _ : state)
    for (std::int32_t id : ids)
      benchmark::DoNotOptimize(VXRHCRVH__000Vav::StdCodeLibCompat::LangText(
          VXRHCRVH__000Vav::DDConstants::GetResString(id), lang));
  state.SetItemsProcessed(state.iterations() * std::size(ids));
}
BENCHMARK(ResourceTextInOneLanguage);

void PlaceholdersFilledIntoATemplate(benchmark::State& state) {
  std::string tmpl;
  for (int i = 0; i < state.range(0); ++i)
    tmpl += "<fdt:Tag name=\"$(TAG)\" value=\"$(VALUE)\"/>\n";
  for (auto _ : state) {
    std::string s = VXRHCRVH__000Vav::STRING_UTIL::ReplaceAll(tmpl, "$(TAG)", "TT-101");
    benchmark::DoNotOptimize(VXRHCRVH__000Vav::STRING_UTIL::ReplaceAll(s, "$(VALUE)", "12.5"));
  }
}
BENCHMARK(PlaceholdersFilledIntoATemplate)->Arg(10)->Arg(200);

void NestedTraceFrames(benchmark::State& state) {
  auto gui = plat::makeObject<testing_support::ScriptedGuiManager>();
  const int depth = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<plat::ComPtr<VXRHCRVH__000Vav::CTraceObj>> frames;
    for (int i = 0; i < depth; ++i) {
      frames.push_back(plat::makeObject<VXRHCRVH__000Vav::CTraceObj>());
      frames.back()->MainGuiClass(gui.get());
      frames.back()->AddStack("[ ReadVariable");
      frames.back()->TraceStack("> Def: variable");
    }
    while (!frames.empty()) {
      frames.back()->ReleaseStack("] ReadVariable: Exit(0)");
      frames.pop_back();
    }
  }
}
BENCHMARK(NestedTraceFrames)->Arg(4)->Arg(32);

// A section of n typed entries read into a collection; every other entry has a type line only,
// which is left out.
void TypedSectionIntoACollection(benchmark::State& state) {
  std::string dir = "/tmp/dtm_infra_bench_XXXXXX";
  if (!::mkdtemp(dir.data())) return state.SkipWithError("no temporary folder");
  const std::string file = dir + "/typed.ini";
  {
    std::ofstream out(file, std::ios::binary);
    out << "[Defaults]\r\n";
    for (int i = 0; i < state.range(0); ++i) {
      out << "v" << i << ".TYPE=3\r\n";
      if (i % 2 == 0) out << "v" << i << ".Value=" << i << "\r\n";
    }
  }
  auto ini = plat::makeObject<VXRHCRVH__000Vav::CIniCollection>();
  for (auto _ : state) {
    plat::Collection col;
    benchmark::DoNotOptimize(ini->ReadIniFile(file, "Defaults", col));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ::unlink(file.c_str());
  ::rmdir(dir.c_str());
}
BENCHMARK(TypedSectionIntoACollection)->Arg(100)->Arg(2000);

}  // namespace
