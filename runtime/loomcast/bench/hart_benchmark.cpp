// What every HART transaction pays: building a request and taking a reply apart with typed
// byte-stream fields, and unit look-ups and conversions.
#include <benchmark/benchmark.h>

#include "runtime/loomcast/src/byte_stream.h"
#include "runtime/loomcast/src/hart_units.h"

using namespace LoomcastLib;

namespace {

// A reply like that of command 3: current, then four variables with unit codes and floats.
void fillReply(ByteStream& s) {
  s.putFloat(-1, 12.5f);
  for (int i = 0; i < 4; ++i) {
    s.putInteger(-1, 1, 32 + i);
    s.putFloat(-1, 20.0f + static_cast<float>(i));
  }
}

void BM_ByteStreamBuildReply(benchmark::State& state) {
  for (auto _ : state) {
    ByteStream s;
    fillReply(s);
    s.putPackedAscii(-1, 8, "TAG12345");
    benchmark::DoNotOptimize(s.length());
  }
}
BENCHMARK(BM_ByteStreamBuildReply);

void BM_ByteStreamReadReply(benchmark::State& state) {
  ByteStream s;
  fillReply(s);
  s.putPackedAscii(-1, 8, "TAG12345");
  for (auto _ : state) {
    float sum = s.getFloat(0);
    for (int i = 0; i < 4; ++i) {
      sum += static_cast<float>(s.getUnsigned(4 + 5 * i, 1));
      sum += s.getFloat(5 + 5 * i);
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(s.getPackedAscii(24, 8));
  }
}
BENCHMARK(BM_ByteStreamReadReply);

void BM_ByteStreamHexText(benchmark::State& state) {
  ByteStream s;
  fillReply(s);
  for (auto _ : state) benchmark::DoNotOptimize(s.getHexString(0, -1));
}
BENCHMARK(BM_ByteStreamHexText);

void BM_HARTUnitsLookUp(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(unitName(253));
    benchmark::DoNotOptimize(unitCode("Btu/h"));
  }
}
BENCHMARK(BM_HARTUnitsLookUp);

void BM_HARTUnitsRescale(benchmark::State& state) {
  double v = 1;
  for (auto _ : state) {
    v = rescaleValue(v, "degC", "degF");
    v = rescaleValue(v, "|en|degF|de|degF", "degC");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_HARTUnitsRescale);

}  // namespace
