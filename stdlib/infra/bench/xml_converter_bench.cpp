// The cost of writing DD variables as FDT data-type XML: a parameter document holds hundreds.
#include <benchmark/benchmark.h>

#include <string>

#include "ddtypes/ddtypes.h"
#include "platform/automation/variant.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/infra/xml_tools.h"

namespace {

using namespace VXRHartTypes;
using plat::Variant;

ComPtr<_CVariable> makeVariable(std::string_view name, enumDDVariableType kind) {
  ComPtr<_CType> type = create<_CType>();
  type->Kind(kind);
  ComPtr<_CDefinition> def = create<_CDefinition>();
  def->Initialize(name, ddoKVariableDef);
  ComPtr<_CVariable> v = create<_CVariable>();
  v->TypeInfo(type.get());
  v->Definition(def.get());
  return v;
}

// A measured value with its unit and one range.
ComPtr<_CVariable> levelVariable() {
  ComPtr<_CVariable> v = makeVariable("level", ddvTFloat);
  v->Value(Variant(12.345f));
  v->ConstantUnit("m");
  ComPtr<_CType> t = v->TypeInfo();
  t->DisplayFormat(".3f");
  t->MaxRangeNo(0);
  t->MinValues(0, Variant(0.0));
  t->MaxValues(0, Variant(40.0));
  return v;
}

// A selection among sixteen multi-language entries.
ComPtr<_CVariable> modeVariable() {
  ComPtr<_CVariable> v = makeVariable("mode", ddvTEnumerator);
  for (std::int32_t i = 0; i < 16; ++i) {
    ComPtr<_CEnumerator> e = create<_CEnumerator>();
    e->Value(i);
    e->Description("Mode " + std::to_string(i) + "|de|Modus " + std::to_string(i));
    e->Help("Help & more");
    v->TypeInfo()->EnumeratorSet()->Add(e.get());
  }
  v->Value(Variant(std::int32_t{7}));
  return v;
}

void BM_DtmVariableMeasured(benchmark::State& state) {
  VXRHCRVH__000Vav::clsXmlConverter c;
  ComPtr<_CVariable> v = levelVariable();
  std::string out;
  for (auto _ : state) {
    out.clear();
    c.AppendDtmVariable(out, v.get(), false, "");
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_DtmVariableMeasured);

void BM_DtmVariableEnumerated(benchmark::State& state) {
  VXRHCRVH__000Vav::clsXmlConverter c;
  ComPtr<_CVariable> v = modeVariable();
  std::string out;
  for (auto _ : state) {
    out.clear();
    c.AppendDtmVariable(out, v.get(), false, "");
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_DtmVariableEnumerated);

void BM_XmlEscapeText(benchmark::State& state) {
  const Variant text(std::string("Sensor \"A\" & <B>, 4-20 mA / 0..100 % = ok; Füllstand"));
  std::string out;
  for (auto _ : state) {
    out.clear();
    VXRHCRVH__000Vav::xmlTools::AppendXmlEscape(out, text);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_XmlEscapeText);

}  // namespace
