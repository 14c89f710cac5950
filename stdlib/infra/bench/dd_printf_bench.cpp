// Cost of the DD text formatter on the paths every prompt, label and value display takes.
#include <benchmark/benchmark.h>

#include <string>

#include "stdlib/infra/dd_printf.h"

namespace {

using namespace VXRHCRVH__000Vav::modDDPrintF;

void BM_FormatPrompt(benchmark::State& state) {
  plat::Collection values;
  values.Add(plat::Variant(21.456), plat::Variant("0"));
  values.Add(plat::Variant("Temperature"), plat::Variant("0LABEL"));
  values.Add(plat::Variant(255), plat::Variant("status"));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        FormatDDString("%[L]{0}: %[6.2f]{0} degC, status %[04X]{status} (100%%)", &values));
}
BENCHMARK(BM_FormatPrompt);

void BM_SelectLanguage(benchmark::State& state) {
  const std::string text =
      "Lower range value|fr|Valeur basse|de|Messanfang|kt|LRV|ru|Нижний предел";
  const plat::Variant de("de");
  for (auto _ : state) benchmark::DoNotOptimize(SelectLanguageText(text, de));
}
BENCHMARK(BM_SelectLanguage);

// A text of many language parts, the wanted one last: the selection walks every part once.
void BM_SelectLanguageLongText(benchmark::State& state) {
  std::string text = "Value";
  for (int k = 0; k < state.range(0); ++k) text += "|fr|Valeur";
  text += "|de|Wert";
  const plat::Variant de("de");
  for (auto _ : state) benchmark::DoNotOptimize(SelectLanguageText(text, de));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SelectLanguageLongText)->Arg(100)->Arg(2000)->Arg(20000)->Complexity();

void BM_ValueDisplay(benchmark::State& state) {
  PlainDisplayType number;
  number.kind = static_cast<std::int32_t>(DisplayKind::Float);
  number.displayFormat = "6.2f";
  PlainDisplayType enumerated;
  enumerated.kind = static_cast<std::int32_t>(DisplayKind::Enumerator);
  enumerated.enumerators = std::vector<PlainDisplayType::Item>{{0, "Off"}, {1, "On"}, {2, "Auto"}};
  const plat::Variant x(12.345), e(2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetValueDisplayString(x, number));
    benchmark::DoNotOptimize(GetValueDisplayString(e, enumerated));
  }
}
BENCHMARK(BM_ValueDisplay);

}  // namespace
