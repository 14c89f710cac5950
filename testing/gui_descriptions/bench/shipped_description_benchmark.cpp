// The reader's Initialize on the Vireo 3x R2's shipped description and localisation for its
// online function (both modules, every page, the default and the requested language block),
// and a language switch on it; the files taken from the source tree with the reader's schemas
// beside them, as the build installs them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "guifw/xmlreader/src/model_object.h"
#include "testing/gui_descriptions/description_files.h"

namespace {

namespace fs = std::filesystem;
namespace gd = testing_support::gui_descriptions;

const std::string& shippedFolder() {
  static const std::string dir = [] {
    const fs::path tree =
        fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    const std::string d = fs::temp_directory_path().string() + "/gui_descriptions_bench_" +
                          std::to_string(::getpid()) + "/";
    fs::create_directories(d);
    const fs::path model = tree / gd::kDriverDataFolders / gd::kEveryModel[0];
    for (const char* file : {gd::kDescriptionFile, gd::kLocalisationFile})
      fs::copy_file(model / file, d + file, fs::copy_options::overwrite_existing);
    for (const char* schema : {"vadade.xsd", "vadadeloc.xsd"})
      fs::copy_file(tree / "guifw/xmlreader/data" / schema, d + schema,
                    fs::copy_options::overwrite_existing);
    return d;
  }();
  return dir;
}

plat::ComPtr<CRVH__000GuiXmlReader::GuiXmlModel> readShipped(benchmark::State& state) {
  auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  if (model->Initialize(shippedFolder(), gd::kDescriptionFile, gd::kLocalisationFile, "de",
                        gd::kOnlineFunction, 0) != plat::S_OK)
    state.SkipWithError("the shipped files were not read");
  return model;
}

void InitializeShippedOnlineFunction(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readShipped(state));
}
BENCHMARK(InitializeShippedOnlineFunction)->Unit(benchmark::kMillisecond);

void SwitchShippedLanguage(benchmark::State& state) {
  auto model = readShipped(state);
  bool french = false;
  for (auto _ : state) {
    french = !french;
    if (model->OnLanguageIDChange(french ? "fr" : "de", 0) != plat::S_OK)
      state.SkipWithError("the language was not switched");
  }
}
BENCHMARK(SwitchShippedLanguage)->Unit(benchmark::kMillisecond);

}  // namespace
