// The same HART reply read and written the way callers reach the stream: late-bound, by DISPID.
#include <benchmark/benchmark.h>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "runtime/loomcast/loomcast.h"

using namespace plat;
using namespace LoomcastLib;

namespace {

void BM_ByteStreamReplyByDispid(benchmark::State& state) {
  auto s = createObject<IDispatch>("LoomcastLib.ByteStream");
  for (auto _ : state) {
    invokeById(s.get(), dispid::Length, DISPATCH_PROPERTYPUT, {Variant(0)});
    invokeById(s.get(), dispid::Float, DISPATCH_PROPERTYPUT, {Variant(-1), Variant(12.5f)});
    for (int i = 0; i < 4; ++i) {
      invokeById(s.get(), dispid::Unsigned, DISPATCH_PROPERTYPUT,
                 {Variant(-1), Variant(1), Variant(32 + i)});
      invokeById(s.get(), dispid::Float, DISPATCH_PROPERTYPUT, {Variant(-1), Variant(20.0f)});
    }
    float sum = 0;
    for (int i = 0; i < 4; ++i)
      sum += invokeById(s.get(), dispid::Float, DISPATCH_PROPERTYGET, {Variant(5 + 5 * i)}).toR4();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ByteStreamReplyByDispid);

void BM_HARTUnitsRescaleByDispid(benchmark::State& state) {
  auto u = createObject<IDispatch>("LoomcastLib.HARTUnits");
  for (auto _ : state)
    benchmark::DoNotOptimize(invokeById(u.get(), dispid::ReScaleValue, DISPATCH_METHOD,
                                        {Variant(100.0), Variant("degC"), Variant("degF")}));
}
BENCHMARK(BM_HARTUnitsRescaleByDispid);

}  // namespace
