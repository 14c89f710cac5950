// Reading a description of 500 variables, 40 menus and 20 modules, and 10,000 parameter
// information questions on it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "guifw/xmlreader/src/model_object.h"

namespace {

std::string benchFolder() {
  static const std::string dir = [] {
    const std::string d = std::filesystem::temp_directory_path().string() + "/guixml_bench_" +
                          std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(d);
    std::filesystem::copy_file(
        std::filesystem::path(__FILE__).parent_path().parent_path() / "data/vadade.xsd",
        d + "vadade.xsd", std::filesystem::copy_options::overwrite_existing);
    std::string doc =
        "<?xml version=\"1.0\"?>\n<GUI_DESCRIPTION xmlns=\"urn:vexor:dtm:gui-description\" "
        "xmlns:dn=\"urn:vexor:dtm:gui-description\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"urn:vexor:dtm:gui-description vadade.xsd\">\n";
    for (int i = 0; i < 500; ++i)
      doc +=
          "<VAR_DEC VAR_ID=\"var" + std::to_string(i) +
          "\"><DATATYPE STORAGE=\"STATIC\">DD_ENUM8</DATATYPE><MODIFIER HANDLING=\"READWRITE\"/>"
          "<GUI_FORMAT FORMAT_CONTROL=\"%.2f\"/><ENUM_ITEM VALUE=\"1\"/><ENUM_ITEM VALUE=\"2\"/></VAR_DEC>\n";
    doc += "<FUNCTION_ID ID=\"1\">";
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
    std::ofstream(d + "vadade.xml") << doc;
    return d;
  }();
  return dir;
}

void InitializeDescription(benchmark::State& state) {
  const std::string dir = benchFolder();
  for (auto _ : state) {
    auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
    if (model->Initialize(dir, "vadade.xml", "vadadeloc.xml", "en", 1, 0) != plat::S_OK)
      state.SkipWithError("the description was not read");
    benchmark::DoNotOptimize(model);
  }
}
BENCHMARK(InitializeDescription)->Unit(benchmark::kMillisecond);

void ParameterInfo10000(benchmark::State& state) {
  auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
  model->Initialize(benchFolder(), "vadade.xml", "vadadeloc.xml", "en", 1, 0);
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

}  // namespace
