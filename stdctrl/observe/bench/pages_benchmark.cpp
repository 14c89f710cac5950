// The pages as the observed-data and refresh cycles feed them, on the Vireo 3x R2 on the
// emulated line: one variable handed to the observe page with seven bars (its bar refreshed and
// the stack laid out), and the loop current handed to the simulation page; the observe page
// with seven bars, as large as a function window's, repainted as a screen repaints it after the
// cycle has moved a bar, and repainted whole (an expose of the window).
#include <benchmark/benchmark.h>

#include <optional>

#include "stdctrl/observe/src/observe_page.h"
#include "stdctrl/observe/src/simulation_page.h"
#include "stdctrl/observe/tests/page_host_fixture.h"
#include "testing/observed_screen.h"

namespace {

using namespace VXRHCRVH__000Ctrl;
using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

void pumpQueue() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(m);
}

// A page of the class on a page host bound to the emulated Vireo 3x R2, refreshed from the menu,
// and a copy of one of the model's variables to hand it.
enum class Feed { ShowObject, RepaintTheChange, RepaintWhole };

// Every window of the tree is to paint again.
void invalidateTree(plat::HWND h) {
  plat::InvalidateRect(h, nullptr);
  for (plat::HWND c : plat::GetChildren(h)) invalidateTree(c);
}

template <class Page>
void feedPage(benchmark::State& state, std::string_view progId, std::string_view menu,
              std::string_view variable, Feed feed = Feed::ShowObject) {
  testing_support::registerServersForProcess({"CURVIXLib", "VXRAsynchronizer"});
  page_host::registerPageHost();
  // The repaints draw their text with the program's own metric.
  plat::FixedTextMetric fixed;
  std::optional<plat::ScopedTextMetric> metric;
  if (feed == Feed::ShowObject) metric.emplace(fixed);
  testing_support::EmulatedWrapperModel emulated{page_host::kVireo};
  emulated.model->gui(plat::makeObject<page_host::PageGui>(
      plat::query<VXRHartComps::IDDDTMGUI>(emulated.gui.get()).get()));
  page_host::hostState().model = emulated.model;
  {
    plat::Form form;
    form.Move(0, 0, 800 * 15, 600 * 15);
    form.Show();
    // A function window's page for the repaints, the design size for the cycle alone.
    const bool window = feed != Feed::ShowObject;
    const plat::RECT hostPlace{0, 0, window ? 1015 : 700, window ? 590 : 500},
        pagePlace{0, 0, window ? 1015 : 479, window ? 590 : 218};
    plat::AddOptions options;
    options.place = &hostPlace;
    auto* host = dynamic_cast<plat::UserControl*>(
        form.Controls().Add(page_host::kHostProgId, "host", options));
    form.Controls().Visible("host", true);
    options.place = &pagePlace;
    auto* page = dynamic_cast<Page*>(host->Controls().Add(progId, "page", options));
    host->Controls().Visible("page", true);
    page->SetStartMenu(menu);
    page->RefreshAllData();
    pumpQueue();
    auto d = create<_CDefinition>();
    d->Initialize(variable, ddoKVariableDef);
    ComPtr<_CVariable> v = emulated.model->DDKernel()->ReadVariable(d.get())->GetCopy();
    v->Available(true);
    ComPtr<_CObject> object = v->MakeObject();
    double x = 2;
    testing_support::ObservedScreen screen(form.hWnd());
    for (auto _ : state) {
      x = x > 20 ? 2 : x + 0.01;
      v->Value(Variant(x));
      if (feed == Feed::RepaintWhole) {
        invalidateTree(form.hWnd());
        pumpQueue();
        screen.catchUp();
        continue;
      }
      page->ShowObject(object.get());
      if (feed == Feed::RepaintTheChange) {
        pumpQueue();
        screen.catchUp();
      }
    }
    pumpQueue();
    form.Controls().Remove("host");
  }
  page_host::hostState() = page_host::HostState{};
}

void ObservePageShowObjectOfOneVariableWithSevenBars(benchmark::State& state) {
  feedPage<ctrlObserve>(state, kObserveProgId, "trend_chart_menu", "level_value");
}
BENCHMARK(ObservePageShowObjectOfOneVariableWithSevenBars)->Unit(benchmark::kMicrosecond);

void ObservePageWithSevenBarsRepaintedAfterTheCycleMovedABar(benchmark::State& state) {
  feedPage<ctrlObserve>(state, kObserveProgId, "trend_chart_menu", "level_value",
                        Feed::RepaintTheChange);
}
BENCHMARK(ObservePageWithSevenBarsRepaintedAfterTheCycleMovedABar)->Unit(benchmark::kMillisecond);

void ObservePageWithSevenBarsRepaintedWhole(benchmark::State& state) {
  feedPage<ctrlObserve>(state, kObserveProgId, "trend_chart_menu", "level_value",
                        Feed::RepaintWhole);
}
BENCHMARK(ObservePageWithSevenBarsRepaintedWhole)->Unit(benchmark::kMillisecond);

void SimulationPageShowObjectOfTheLoopCurrent(benchmark::State& state) {
  feedPage<ctrlSimulation>(state, kSimulationProgId, "", "pv_analog_value");
}
BENCHMARK(SimulationPageShowObjectOfTheLoopCurrent)->Unit(benchmark::kMicrosecond);

}  // namespace
