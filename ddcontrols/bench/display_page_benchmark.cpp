// A display page of 70 parameter items and 10 actions: filled while it is hidden and then shown
// (one arrangement); adjusting its automatic columns when nothing changed; scrolled one step by
// the wheel and repainted as a screen repaints it; and the heap that a stack of six such pages
// takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "ddcontrols/controls.h"
#include "ddcontrols/src/display_items.h"
#include "ddcontrols/src/mouse_wheel_hook.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "testing/manual_clock.h"
#include "testing/observed_screen.h"

namespace {

using namespace VXRControls;

void pumpMessages() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(m);
}

// Fills a page the way the parameter page does: every item set up and shown, the page hidden.
void fill(_VXRDisplay& page) {
  plat::ControlHost& parts = page.ControlsCollection();
  clsVXRCollection& items = *dynamic_cast<clsVXRCollection*>(page.Items());
  for (int i = 0; i < 80; ++i) {
    std::string name;
    if (i % 8 == 7) {
      auto a = items.addAction("", ddtypeMenu);
      plat::query<_VXRMenuItem>(parts.Item(a->controlName()))
          ->Caption("Sub-menu " + std::to_string(i));
      name = a->controlName();
    } else {
      auto p = items.addParameter("", vxrTypeString);
      auto edit = plat::query<_VXREdit>(parts.Item(p->controlName()));
      edit->LabelText("Device variable " + std::to_string(i));
      edit->UnitText("mA");
      edit->Value(plat::Variant(std::string("4.000")));
      name = p->controlName();
    }
    parts.Visible(name, true);
  }
}

plat::ComPtr<_VXRDisplay> addPage(plat::Form& form, const std::string& name) {
  const plat::RECT place{0, 0, 480, 360};
  plat::AddOptions options;
  options.place = &place;
  return plat::query<_VXRDisplay>(form.Controls().Add(kDisplayProgId, name, options));
}

void FillAPageHiddenThenShowIt(benchmark::State& state) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::ScopedManualClock clock(1000);
  plat::Form form;
  form.Show();
  int n = 0;
  for (auto _ : state) {
    const std::string name = "Page" + std::to_string(++n);
    plat::ComPtr<_VXRDisplay> page = addPage(form, name);
    fill(*page);
    form.Controls().Visible(name, true);
    pumpMessages();
    state.PauseTiming();
    page = nullptr;
    form.Controls().Remove(name);
    pumpMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(FillAPageHiddenThenShowIt)->Unit(benchmark::kMillisecond);

void AdjustTheColumnsOfAnUnchangedPage(benchmark::State& state) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::ScopedManualClock clock(1000);
  plat::Form form;
  form.Show();
  plat::ComPtr<_VXRDisplay> page = addPage(form, "Page");
  fill(*page);
  form.Controls().Visible("Page", true);
  page->SetColumnLayout(-1, 1, -1, 8.05f);
  pumpMessages();
  for (auto _ : state) page->LayoutControls(true);
}
BENCHMARK(AdjustTheColumnsOfAnUnchangedPage)->Unit(benchmark::kMicrosecond);

// One wheel step down (then back up, at the end) of a page as large as a function window's, and
// what a screen then repaints: the windows that need it painted and the changed area rendered
// into the screen's picture, with the program's text metric.
void ScrollAPageOneStepAndRepaintIt(benchmark::State& state) {
  testing_support::ScopedManualClock clock(1000);
  plat::Form form;
  form.Move(0, 0, 1015 * 15, 590 * 15);
  form.Show();
  const plat::RECT place{0, 0, 1000, 560};
  plat::AddOptions options;
  options.place = &place;
  auto page = plat::query<_VXRDisplay>(form.Controls().Add(kDisplayProgId, "Page", options));
  fill(*page);
  form.Controls().Visible("Page", true);
  pumpMessages();
  testing_support::ObservedScreen screen(form.hWnd());
  plat::IHostedControl* bar = page->ControlsCollection().Item("sbrVertical");
  const std::int32_t max = plat::getProperty(bar, "Max").toI4();
  int direction = -120;  // towards the user: down
  for (auto _ : state) {
    const std::int32_t value = plat::getProperty(bar, "Value").toI4();
    if (value >= max) direction = 120;
    if (value <= 0) direction = -120;
    plat::SendMessage(page->hWnd(), MouseWheelHook::kMouseWheelMessage,
                      static_cast<plat::WPARAM>(static_cast<std::uint16_t>(direction)) << 16, 0);
    pumpMessages();
    screen.catchUp();
  }
}
BENCHMARK(ScrollAPageOneStepAndRepaintIt)->Unit(benchmark::kMillisecond);

void HeapOfAStackOfSixPages(benchmark::State& state) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::ScopedManualClock clock(1000);
  plat::Form form;
  form.Show();
  double bytes = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    const plat::RECT place{0, 0, 480, 360};
    plat::AddOptions options;
    options.place = &place;
    auto stack =
        plat::query<_VXRDisplayStack>(form.Controls().Add(kDisplayStackProgId, "Stack", options));
    form.Controls().Visible("Stack", true);
    for (int i = 0; i < 6; ++i) {
      plat::ComPtr<plat::IDispatch> extender = stack->AddPage("", "Page", false);
      auto page = plat::query<_VXRDisplay>(plat::getProperty(extender.get(), "Object").object());
      fill(*page);
      plat::putProperty(extender.get(), "Visible", plat::Variant(true));
    }
    pumpMessages();
    bytes = static_cast<double>(mallinfo2().uordblks - before);
    state.PauseTiming();
    stack = nullptr;
    form.Controls().Remove("Stack");
    pumpMessages();
    state.ResumeTiming();
  }
  state.counters["MB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(HeapOfAStackOfSixPages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
