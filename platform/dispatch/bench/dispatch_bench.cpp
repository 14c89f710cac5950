// Costs of late-bound calls, by name and by DISPID, that every DD variable pays.
#include <benchmark/benchmark.h>

#include "platform/dispatch/dispatch.h"

using namespace plat;

namespace {

class Target final : public DispatchObject<Target> {
 public:
  static const DispatchTable& dispatchTable() {
    static const DispatchTable table{
        {"Alpha", 1, DISPATCH_METHOD, 0, 0,
         [](void*, std::uint16_t, DispatchArgs&) -> Variant { return {}; }},
        {"Beta", 2, DISPATCH_METHOD, 0, 0,
         [](void*, std::uint16_t, DispatchArgs&) -> Variant { return {}; }},
        {"ReadValue", 3, DISPATCH_METHOD, 1, 2,
         [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
           return Variant(a.value(0).toI4() + 1);
         }},
    };
    return table;
  }
};

void CallByName(benchmark::State& state) {
  auto t = makeObject<Target>();
  for (auto _ : state) benchmark::DoNotOptimize(callByName(t.get(), "readvalue", {Variant(41)}));
}
BENCHMARK(CallByName);

void CallByDispId(benchmark::State& state) {
  auto t = makeObject<Target>();
  for (auto _ : state)
    benchmark::DoNotOptimize(invokeById(t.get(), 3, DISPATCH_METHOD, {Variant(41)}));
}
BENCHMARK(CallByDispId);

}  // namespace
