// The trend recorder's building blocks on their hot paths: an attribute update through the
// curve variable to its owner's UpdateCurve, a label of ten thousand characters escaped for an
// XML attribute, and a configuration of six curves and 200 variables read from its file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/errors/errors.h"
#include "platform/win/prompt.h"
#include "sdkmodules/trend/src/trend_config.h"
#include "sdkmodules/trend/src/trend_tools.h"
#include "sdkmodules/trend/src/trend_variable.h"

namespace {

using plat::Variant;

class CountingOwner final
    : public plat::Implements<CRVHARTSDKTrend2::IVariableCallBack, plat::WeakReferenceable> {
 public:
  void UpdateCurve(std::string& VarName) override { told += VarName.size(); }
  std::size_t told = 0;
};

// A new value each time, so that every update is a change the owner is told of.
void BM_AttributeUpdateToUpdateCurve(benchmark::State& state) {
  auto owner = plat::makeObject<CountingOwner>();
  auto variable = plat::makeObject<CRVHARTSDKTrend2::CTrendVariable>();
  variable->Initialize(owner.get(), "level", true, nullptr);
  const Variant values[] = {Variant(1.25), Variant(2.5)};
  std::size_t i = 0;
  for (auto _ : state) {
    if (variable->Update(1, values[i++ & 1]) != plat::S_OK) state.SkipWithError("refused");
  }
  if (owner->told != 5 * static_cast<std::size_t>(state.iterations()))
    state.SkipWithError("not every update reached the owner");
  variable->Dispose();
}
BENCHMARK(BM_AttributeUpdateToUpdateCurve)->Unit(benchmark::kNanosecond);

// A label of 10,000 characters, one in ten of them escaped (a quotation mark, an umlaut, a
// Cyrillic letter).
void BM_XmlEscapeOfATenThousandCharacterLabel(benchmark::State& state) {
  std::string label;
  const char* tens[] = {"Level \"A\"", "F\u00FCllstand",
                        "\u0423\u0440\u043E\u0432\u0435\u043D\u044C abc"};
  for (int k = 0; label.size() < 10000; ++k) label += tens[k % 3];
  const Variant value(label);
  std::size_t written = 0;
  for (auto _ : state) written += CRVHARTSDKTrend2::Tools::XmlEscape(value).size();
  benchmark::DoNotOptimize(written);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(label.size()));
}
BENCHMARK(BM_XmlEscapeOfATenThousandCharacterLabel)->Unit(benchmark::kMicrosecond);

// Six curves and a list of 200 variables, format version 1.
void BM_ReadConfigurationOfSixCurvesAnd200Variables(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "trend_module_benchmark_TrendConfig.xml").string();
  {
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SDKTrendmodule_Configuration>\n"
           "  <Supported_versions first=\"0\" last=\"1\"/>\n  <format version=\"1\"/>\n  <curves>\n";
    for (int c = 1; c <= 6; ++c)
      out << "    <curve id=\"" << c << "\" par_id=\"variable_" << c
          << "\" type=\"float\" min=\"-10.5\" max=\"250\" colour=\" 00FF" << c
          << "0 \" comment=\"curve " << c << "\"/>\n";
    out << "  </curves>\n  <variables>\n";
    for (int v = 0; v < 200; ++v) out << "    <variable name=\"variable_" << v << "\"/>\n";
    out << "  </variables>\n</SDKTrendmodule_Configuration>\n";
  }
  plat::setThreadUserPrompt(std::make_shared<plat::NonInteractivePrompt>());
  for (auto _ : state) {
    CRVHARTSDKTrend2::clsTrendConfig config;
    config.ReadConfiguration(path);
    if (config.VariablesList().size() != 200 || config.Channels().Count() != 6)
      state.SkipWithError("the configuration was not read");
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
}
BENCHMARK(BM_ReadConfigurationOfSixCurvesAnd200Variables)->Unit(benchmark::kMicrosecond);

}  // namespace
