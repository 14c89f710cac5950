// - GetValueText of 100,000 values over the data types' classes (reals in the automatic
//   notation and by a format, integers decimal and hexadecimal, enumerations, bit enumerations,
//   dates, passwords and texts) under German separators.
// - CheckValue of 100,000 value texts of floats with ranges, signed and unsigned integers,
//   dates and packed texts.
// - ReadParameterInfo and ReadParameterType of 300 variables of the Vireo 3x R2's shipped GUI
//   description (its 191 variables in turn) on the real reader.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "guifw/base/bench/described_variables.h"
#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/range_part.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/locale.h"
#include "platform/com/classes.h"
#include "testing/locales.h"
#include "testing/registered_servers.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
using GuiFrameworkBase::CEnumParameterInfo;
using GuiFrameworkBase::LibraryShare;
using plat::Variant;

constexpr std::size_t kValues = 100'000;
constexpr std::size_t kReads = 300;

Variant itemTable(std::int32_t n) {
  Variant t = Variant::array2(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(n), 0, 4);
  for (std::int32_t r = 0; r < n; ++r) {
    t.arrayForWrite().put(r, 0, Variant("Item " + std::to_string(r)));
    t.arrayForWrite().put(r, 1, Variant(std::int32_t{1} << (r % 16)));
    t.arrayForWrite().put(r, 3, Variant("item" + std::to_string(r)));
  }
  return t;
}

struct Shown {
  guixml::VarType type;
  const char* format;
  Variant value;
};

void BM_GetValueTextOfAHundredThousandValues(benchmark::State& state) {
  plat::LocaleScope german(testing_support::germanLocale());
  LibraryShare share;
  const Shown kinds[] = {
      {guixml::TYPE_DD_FLOAT, "", Variant(1234.5678)},
      {guixml::TYPE_DD_DOUBLE, "5.2f", Variant(3.14159)},
      {guixml::TYPE_DD_FLOAT, "", Variant(0.0005)},
      {guixml::TYPE_DD_INT16, "d", Variant(-1234)},
      {guixml::TYPE_DD_UINT16, "04X", Variant(255)},
      {guixml::TYPE_DD_UINT32, "", Variant(-1)},
      {guixml::TYPE_DD_ENUM8, "", Variant(4)},
      {guixml::TYPE_DD_BIT_ENUM16, "", Variant(6)},
      {guixml::TYPE_DD_DATE, "", Variant(984697)},
      {guixml::TYPE_DD_PASSWORD, "", Variant("secret")},
      {guixml::TYPE_DD_VISIBLE_STR, "", Variant("Tank 1  ")},
      {guixml::TYPE_DD_INT16_FP, ".1f", Variant(12.25)},
  };
  std::vector<std::unique_ptr<CEnumParameterInfo>> infos;
  for (const Shown& k : kinds) {
    infos.push_back(std::make_unique<CEnumParameterInfo>(share));
    infos.back()->m_eVarType = k.type;
    infos.back()->m_strFormat = k.format;
    infos.back()->m_items.Build(itemTable(16), true);
  }
  std::string text;
  std::int64_t characters = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kValues; ++i) {
      const std::size_t k = i % std::size(kinds);
      if (plat::failed(infos[k]->GetValueText(&text, kinds[k].value))) std::abort();
      characters += static_cast<std::int64_t>(text.size());
    }
  }
  benchmark::DoNotOptimize(characters);
}
BENCHMARK(BM_GetValueTextOfAHundredThousandValues)->Unit(benchmark::kMillisecond);

void BM_CheckValueOfAHundredThousandTexts(benchmark::State& state) {
  plat::LocaleScope german(testing_support::germanLocale());
  LibraryShare share;
  struct Checked {
    guixml::VarType type;
    const char* text;
  } const kinds[] = {
      {guixml::TYPE_DD_FLOAT, "1.234,5"},   {guixml::TYPE_DD_FLOAT, "-0,001"},
      {guixml::TYPE_DD_DOUBLE, "1,5E+3"},   {guixml::TYPE_DD_FLOAT, "abc"},
      {guixml::TYPE_DD_INT16, "-1234"},     {guixml::TYPE_DD_INT8, "7F"},
      {guixml::TYPE_DD_UINT8, "255"},       {guixml::TYPE_DD_UINT32, "4294967295"},
      {guixml::TYPE_DD_DATE, "29.02.2000"}, {guixml::TYPE_DD_VISIBLE_STR_PACKED, "TANK 1"},
  };
  std::vector<std::unique_ptr<CEnumParameterInfo>> infos;
  std::vector<std::unique_ptr<GuiFrameworkBase::RangePart>> ranges;
  Variant limits = Variant::array(plat::VT_VARIANT, 0, 4);
  limits.arrayForWrite().put(0, Variant(-10.0));
  limits.arrayForWrite().put(1, Variant(10.0));
  limits.arrayForWrite().put(2, Variant(100.0));
  limits.arrayForWrite().put(3, Variant(5000.0));
  for (const Checked& k : kinds) {
    infos.push_back(std::make_unique<CEnumParameterInfo>(share));
    infos.back()->m_eVarType = k.type;
    ranges.push_back(std::make_unique<GuiFrameworkBase::RangePart>(*infos.back()));
    ranges.back()->SetTypeBounds(k.type);
    if (k.type == guixml::TYPE_DD_FLOAT) ranges.back()->SetRange(limits);
  }
  std::int64_t passed = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kValues; ++i) {
      const std::size_t k = i % std::size(kinds);
      passed += ranges[k]->CheckValue(kinds[k].text, 8192) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(passed);
}
BENCHMARK(BM_CheckValueOfAHundredThousandTexts)->Unit(benchmark::kMillisecond);

void BM_ReadThreeHundredVariablesOfTheVireosDescription(benchmark::State& state) {
  testing_support::registerServersForProcess(
      {"CRVH__000GuiXmlReader", "CRVH__000DtmBaseDisplayCtrl"});
  const std::string folder = testing_support::buildDir() + "/lib/VXRHCRV56E50202/";
  auto model = plat::createObject<guixml::IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
  if (!model ||
      model->Initialize(folder, "vadade.xml", "vadadeloc.xml", "en", 20010, 0) != plat::S_OK)
    std::abort();
  const std::vector<std::string> names =
      guifw_base_bench::describedVariables(folder + "vadade.xml");
  if (names.size() < 100) std::abort();
  LibraryShare share;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kReads; ++i) {
      CEnumParameterInfo info(share);
      const std::string& name = names[i % names.size()];
      if (info.ReadParameterInfo(name, "", "", guixml::PAR_VARIABLE, model.get()) != plat::S_OK ||
          plat::failed(info.ReadParameterType(name, guixml::PAR_VARIABLE, model.get())))
        std::abort();
      benchmark::DoNotOptimize(info.m_items.Count());
    }
  }
  state.counters["variables"] = static_cast<double>(names.size());
}
BENCHMARK(BM_ReadThreeHundredVariablesOfTheVireosDescription)->Unit(benchmark::kMillisecond);

}  // namespace
