// The edit item as a parameter page fills it: 100 items of mixed value types set up with Redraw
// off and laid out once; and the work of one keystroke in a range-checked number item.
#include <benchmark/benchmark.h>

#include <string>

#include "ddcontrols/controls.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "testing/manual_clock.h"

namespace {

using namespace VXRControls;

constexpr vxrValueType kTypes[] = {vxrTypeString, vxrTypeInteger,  vxrTypeDouble, vxrTypeBoolean,
                                   vxrTypeList,   vxrTypeBitfield, vxrTypeLong};

void pump() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(m);
}

void FillAPageOfOneHundredItems(benchmark::State& state) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::ScopedManualClock clock(1000);
  plat::Form form;
  form.Show();
  int round = 0;
  for (auto _ : state) {
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) {
      const std::string name = "Item" + std::to_string(round) + "_" + std::to_string(i);
      const plat::RECT place{0, 24 * i, 400, 24 * i + 24};
      plat::AddOptions options;
      options.place = &place;
      auto item = plat::query<_VXREdit>(form.Controls().Add(kEditProgId, name, options));
      form.Controls().Visible(name, true);
      item->Redraw(false);
      const vxrValueType type = kTypes[i % std::size(kTypes)];
      item->ValueType(type);
      item->LabelText("Parameter " + std::to_string(i));
      item->UnitText("mA");
      item->ValueRule("0..100");
      if (type == vxrTypeList || type == vxrTypeBitfield)
        for (int e = 0; e < 4; ++e)
          item->ValueNames(100, plat::Variant("Entry " + std::to_string(e)));
      item->ValueText("42");
      item->ValueChanged(false);
      item->Redraw(true);
      names.push_back(name);
    }
    state.PauseTiming();
    for (const std::string& name : names) form.Controls().Remove(name);
    pump();
    ++round;
    state.ResumeTiming();
  }
}
BENCHMARK(FillAPageOfOneHundredItems)->Unit(benchmark::kMillisecond);

void OneKeystrokeOfANumberItem(benchmark::State& state) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::ScopedManualClock clock(1000);
  plat::Form form;
  form.Show();
  const plat::RECT place{0, 0, 400, 24};
  plat::AddOptions options;
  options.place = &place;
  auto item = plat::query<_VXREdit>(form.Controls().Add(kEditProgId, "Item", options));
  form.Controls().Visible("Item", true);
  item->ValueType(vxrTypeDouble);
  item->ValueRule("0..100");
  int changes = 0;
  form.Controls().setHandler("Item", "Change", [&](std::span<plat::Variant>) {
    ++changes;
    benchmark::DoNotOptimize(item->ValueChanged());
    benchmark::DoNotOptimize(item->ValueError());
  });
  bool odd = false;
  for (auto _ : state) {
    item->ValueText(odd ? "12.5" : "12.75");
    odd = !odd;
  }
  state.counters["changes"] = changes;
}
BENCHMARK(OneKeystrokeOfANumberItem)->Unit(benchmark::kMicrosecond);

}  // namespace
