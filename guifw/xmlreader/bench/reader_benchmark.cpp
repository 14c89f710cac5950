// Reading a description of 500 variables, 40 menus and 20 modules with its localisation file,
// 10,000 parameter information questions on it, and reading a localisation file of 2,000 IDs
// in each of four language blocks, also as a language switch back and forth.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "guifw/xmlreader/src/model_object.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDescriptionHead =
    "<?xml version=\"1.0\"?>\n<GUI_DESCRIPTION xmlns=\"urn:vexor:dtm:gui-description\" "
    "xmlns:dn=\"urn:vexor:dtm:gui-description\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"urn:vexor:dtm:gui-description vadade.xsd\">\n";
constexpr const char* kLocalisationHead =
    "<?xml version=\"1.0\"?>\n<LANGUAGE_SUPPORT "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"vadadeloc.xsd\">\n";

// The folders the benchmarks made, removed when the program ends.
struct MadeFolders {
  ~MadeFolders() {
    for (const std::string& d : made) {
      std::error_code ec;
      fs::remove_all(d, ec);
    }
  }
  std::vector<std::string> made;
};

// A folder of the benchmark's own with both schemas and the given files.
std::string folderWith(const std::string& name, const std::string& description,
                       const std::string& localisation) {
  static MadeFolders folders;
  const std::string d = fs::temp_directory_path().string() + "/guixml_bench_" +
                        std::to_string(::getpid()) + "_" + name + "/";
  fs::create_directories(d);
  folders.made.push_back(d);
  const fs::path data = fs::path(__FILE__).parent_path().parent_path() / "data";
  for (const char* schema : {"vadade.xsd", "vadadeloc.xsd"})
    fs::copy_file(data / schema, d + schema, fs::copy_options::overwrite_existing);
  std::ofstream(d + "vadade.xml") << description;
  std::ofstream(d + "vadadeloc.xml") << localisation;
  return d;
}

std::string variables(int count) {
  std::string doc;
  for (int i = 0; i < count; ++i)
    doc +=
        "<VAR_DEC VAR_ID=\"var" + std::to_string(i) +
        "\"><DATATYPE STORAGE=\"STATIC\">DD_ENUM8</DATATYPE><MODIFIER HANDLING=\"READWRITE\"/>"
        "<GUI_FORMAT FORMAT_CONTROL=\"%.2f\"/><ENUM_ITEM VALUE=\"1\"/><ENUM_ITEM VALUE=\"2\"/></VAR_DEC>\n";
  return doc;
}

// One LANG block giving each of the variables a label and a tooltip, and every tenth one its
// two enumeration texts.
std::string languageBlock(const std::string& attributes, int count, const std::string& suffix) {
  std::string block = "<LANG " + attributes + ">\n<SCOPE ID=\"GLOBAL\">\n";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    block += "  <ID NAME=\"var" + n + "\">\n    <LABEL>Variable " + n + suffix +
             "</LABEL>\n    <TOOLTIP>The variable " + n + suffix + "</TOOLTIP>\n";
    if (i % 10 == 0)
      block += "    <ENUM ID=\"2\">Two" + suffix + "</ENUM>\n    <ENUM ID=\"1\">One" + suffix +
               "</ENUM>\n";
    block += "  </ID>\n";
  }
  return block + "</SCOPE>\n</LANG>\n";
}

const std::string& descriptionFolder() {
  static const std::string dir = [] {
    std::string doc = kDescriptionHead + variables(500) + "<FUNCTION_ID ID=\"1\">";
    for (int m = 0; m < 20; ++m) doc += "<MODULE MOD_REF=\"mod" + std::to_string(m) + "\"/>";
    doc += "</FUNCTION_ID>\n";
    for (int m = 0; m < 20; ++m) {
      doc += "<MODULE_DEC MOD_ID=\"mod" + std::to_string(m) +
             "\" MOD_INTEGRATION=\"TAB\"><NAVIGATION_AREA>";
      for (int k = 0; k < 2; ++k) {
        doc += "<MENU_DEC MENU_ID=\"menu" + std::to_string(m * 2 + k) + "\">";
        for (int v = 0; v < 12; ++v)
          doc += "<VARIABLE_NAV VAR_REF=\"var" + std::to_string((m * 24 + k * 12 + v) % 500) +
                 "\" PARDIS_REF=\"page\"/>";
        doc += "</MENU_DEC>";
      }
      doc += "</NAVIGATION_AREA></MODULE_DEC>\n";
    }
    doc += "</GUI_DESCRIPTION>\n";
    return folderWith("description", doc,
                      kLocalisationHead + languageBlock("ID=\"en\" DEFAULT=\"1\"", 500, "") +
                          "</LANGUAGE_SUPPORT>\n");
  }();
  return dir;
}

const std::string& localisationFolder() {
  static const std::string dir = [] {
    std::string loc = kLocalisationHead;
    loc += languageBlock("ID=\"en\" DEFAULT=\"1\"", 2000, "");
    for (const char* language : {"de", "fr", "ru"})
      loc +=
          languageBlock(std::string("ID=\"") + language + "\"", 2000, std::string(" ") + language);
    return folderWith("localisation", kDescriptionHead + variables(2000) + "</GUI_DESCRIPTION>\n",
                      loc + "</LANGUAGE_SUPPORT>\n");
  }();
  return dir;
}

plat::ComPtr<CRVH__000GuiXmlReader::GuiXmlModel> readModel(const std::string& dir,
                                                           benchmark::State& state) {
  auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  if (model->Initialize(dir, "vadade.xml", "vadadeloc.xml", "en", 1, 0) != plat::S_OK)
    state.SkipWithError("the description was not read");
  return model;
}

void InitializeDescription(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readModel(descriptionFolder(), state));
}
BENCHMARK(InitializeDescription)->Unit(benchmark::kMillisecond);

void ParameterInfo10000(benchmark::State& state) {
  auto model = readModel(descriptionFolder(), state);
  std::vector<std::string> ids;
  for (int i = 0; i < 500; ++i) ids.push_back("var" + std::to_string(i));
  for (auto _ : state) {
    std::string value, label, tooltip, topic, ref;
    std::int32_t conditional = 0;
    for (int i = 0; i < 10000; ++i)
      model->GetParameterInfo(ids[static_cast<std::size_t>(i % 500)], "", "",
                              CRVH__000GUIXMLREADERLib::PAR_VARIABLE, &value, &label, &conditional,
                              &tooltip, &topic, &ref);
    benchmark::DoNotOptimize(label);
  }
}
BENCHMARK(ParameterInfo10000)->Unit(benchmark::kMillisecond);

// One read of the localisation file for the current language.
void LocalisationRead(benchmark::State& state) {
  auto model = readModel(localisationFolder(), state);
  for (auto _ : state)
    if (model->model().parseLocFile(0) != 0) state.SkipWithError("the file was not read");
}
BENCHMARK(LocalisationRead)->Unit(benchmark::kMillisecond);

// One language switch per iteration, between German and English.
void LanguageSwitch(benchmark::State& state) {
  auto model = readModel(localisationFolder(), state);
  bool german = false;
  for (auto _ : state) {
    german = !german;
    if (model->OnLanguageIDChange(german ? "de" : "en", 0) != plat::S_OK)
      state.SkipWithError("the language was not switched");
  }
}
BENCHMARK(LanguageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
