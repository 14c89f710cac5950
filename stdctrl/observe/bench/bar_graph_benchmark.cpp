// The bar graph as the observe page feeds it: a new number every 200 ms with the markers on, so
// that five minutes of numbers (1,500) stand in the recent window.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "stdctrl/observe/src/bar_graph.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"

namespace {

using namespace VXRHCRVH__000Ctrl;

void pumpQueue() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(m);
}

void ANumberWithTheMarkersOnOverFiveMinutesOfNumbers(benchmark::State& state) {
  testing_support::registerServersForProcess({"CURVIXLib"});
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::ScopedManualClock clock(1000);
  plat::Form form;
  form.Show();
  const plat::RECT place{0, 0, 300, 100};
  plat::AddOptions options;
  options.place = &place;
  auto graph = plat::query<_ctrlBarGraph>(form.Controls().Add(kBarGraphProgId, "Graph", options));
  form.Controls().Visible("Graph", true);
  graph->SetRange(0, 100);
  graph->IndicatorsVisible(true);
  pumpQueue();
  int n = 0;
  auto next = [&] {
    clock->advance(200);
    graph->Value(50 + 40 * std::sin(++n / 50.0));
  };
  for (int i = 0; i < 1500; ++i) next();
  pumpQueue();
  for (auto _ : state) next();
  pumpQueue();
}
BENCHMARK(ANumberWithTheMarkersOnOverFiveMinutesOfNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace
