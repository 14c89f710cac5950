// The pages as the observed-data and refresh cycles feed them, on the Vireo 3x R2 on the
// emulated line: one variable handed to the observe page with seven bars (its bar refreshed and
// the stack laid out), and the loop current handed to the simulation page.
#include <benchmark/benchmark.h>

#include "stdctrl/observe/src/observe_page.h"
#include "stdctrl/observe/src/simulation_page.h"
#include "stdctrl/observe/tests/page_host_fixture.h"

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
template <class Page>
void feedPage(benchmark::State& state, std::string_view progId, std::string_view menu,
              std::string_view variable) {
  testing_support::registerServersForProcess({"CURVIXLib", "VXRAsynchronizer"});
  page_host::registerPageHost();
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::EmulatedWrapperModel emulated{page_host::kVireo};
  emulated.model->gui(plat::makeObject<page_host::PageGui>(
      plat::query<VXRHartComps::IDDDTMGUI>(emulated.gui.get()).get()));
  page_host::hostState().model = emulated.model;
  {
    plat::Form form;
    form.Move(0, 0, 800 * 15, 600 * 15);
    form.Show();
    const plat::RECT hostPlace{0, 0, 700, 500}, pagePlace{0, 0, 479, 218};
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
    for (auto _ : state) {
      x = x > 20 ? 2 : x + 0.01;
      v->Value(Variant(x));
      page->ShowObject(object.get());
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

void SimulationPageShowObjectOfTheLoopCurrent(benchmark::State& state) {
  feedPage<ctrlSimulation>(state, kSimulationProgId, "", "pv_analog_value");
}
BENCHMARK(SimulationPageShowObjectOfTheLoopCurrent)->Unit(benchmark::kMicrosecond);

}  // namespace
