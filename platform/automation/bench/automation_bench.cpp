// Costs of the automation values that every DD variable pays: conversions and collection
// look-ups.
#include <benchmark/benchmark.h>

#include "platform/automation/collection.h"
#include "platform/automation/format.h"

using namespace plat;

namespace {

void VariantR8ToI4(benchmark::State& state) {
  Variant v(12345.5);
  for (auto _ : state) benchmark::DoNotOptimize(v.toI4());
}
BENCHMARK(VariantR8ToI4);

void VariantR8ToCurrency(benchmark::State& state) {
  Variant v(129584177260037.1);
  for (auto _ : state) benchmark::DoNotOptimize(v.toCy());
}
BENCHMARK(VariantR8ToCurrency);

void VariantR8ToDecimal(benchmark::State& state) {
  Variant v(1234.5678);
  for (auto _ : state) benchmark::DoNotOptimize(v.toDecimal());
}
BENCHMARK(VariantR8ToDecimal);

void VariantTextToR8(benchmark::State& state) {
  Variant v("1234.5678");
  for (auto _ : state) benchmark::DoNotOptimize(v.toR8());
}
BENCHMARK(VariantTextToR8);

void VariantR8ToText(benchmark::State& state) {
  Variant v(1234.5678);
  for (auto _ : state) benchmark::DoNotOptimize(v.toText());
}
BENCHMARK(VariantR8ToText);

// A double's text over the shapes it takes: fixed, a short fraction, 15 full digits, the
// exponent form, a tie of the 16th digit and a subnormal.
void R8ToText(benchmark::State& state) {
  static constexpr double kValues[] = {1234.5678,          0.1,     2.0 / 3.0, 1e300,
                                       1000000000000005.0, 4.9e-324};
  const Variant v(kValues[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(v.toText());
}
BENCHMARK(R8ToText)->DenseRange(0, 5);

// Text read as a double: a short fraction, an integer, 17 digits, an exponent form, and the
// local syntax with a sign, blanks and thousands separators.
void TextToR8(benchmark::State& state) {
  static constexpr const char* kTexts[] = {"1234.5678", "42", "0.12345678901234567", "6.02E+23",
                                           " -1,234,567.25 "};
  const Variant v(kTexts[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(v.toR8());
}
BENCHMARK(TextToR8)->DenseRange(0, 4);

void VariantCopyText(benchmark::State& state) {
  Variant v("a text of some length that does not fit small buffers");
  for (auto _ : state) {
    Variant c = v;
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(VariantCopyText);

void CollectionLookupByKey(benchmark::State& state) {
  Collection c;
  for (int i = 0; i < state.range(0); ++i) c.Add(i, "Key" + std::to_string(i));
  Variant key("KEY" + std::to_string(state.range(0) / 2));
  for (auto _ : state) benchmark::DoNotOptimize(c.Item(key));
}
BENCHMARK(CollectionLookupByKey)->Arg(10)->Arg(1000);

void CollectionLookupByIndex(benchmark::State& state) {
  Collection c;
  for (int i = 0; i < 1000; ++i) c.Add(i);
  Variant index(500);
  for (auto _ : state) benchmark::DoNotOptimize(c.Item(index));
}
BENCHMARK(CollectionLookupByIndex);

}  // namespace
