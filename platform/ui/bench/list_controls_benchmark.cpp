// The list, tab and drop-down controls at their sizes of use and beyond: a drop-down list filled
// with 1,000 items through its form face and opened; a check list of 1,000 rows whose checks
// 1,000 Space presses through the input router toggle; a tab strip of 20 tabs laid out again
// 1,000 times (each a new width); a tab strip read from a saved image of n keyed tabs (1,000 to
// the saved count's bound of 32,767), which grows linearly with n.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/com/persistence.h"
#include "platform/dispatch/dispatch.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_host.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"
#include "testing/manual_clock.h"

namespace {

using namespace plat;

void serveListQueue() {
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(m);
    DispatchMessage(m);
  }
}

// A control of the host with a saved Style.
HWND addStyled(ControlHost& host, std::string_view progId, std::int32_t style, RECT place) {
  auto store = makePropertyBag();
  store->Write("Style", Variant(style));
  AddOptions options;
  options.saved = store.get();
  options.place = &place;
  host.Add(progId, "ctl", options);
  host.Visible("ctl", true);
  return host.windowOf("ctl");
}

void BM_FillADropDownListAndOpenIt(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  testing_support::ScopedManualClock clock(1000);
  Form form;
  form.Show();
  ControlHost host(form.hWnd(), &form.scale());
  std::vector<Variant> items;
  for (int i = 0; i < 1000; ++i) items.emplace_back("Item " + std::to_string(i));
  for (auto _ : state) {
    state.PauseTiming();
    if (host.Count()) host.Remove("ctl");
    const HWND combo = addStyled(host, ui::kComboBoxProgId, 2, RECT{0, 0, 150, 21});
    const ComPtr<IDispatch> face = host.Extender("ctl");
    serveListQueue();
    state.ResumeTiming();
    for (const Variant& item : items) callByName(face.get(), "AddItem", {item});
    SendMessage(combo, CB_SHOWDROPDOWN, 1);
    serveListQueue();
    SendMessage(combo, CB_SHOWDROPDOWN, 0);
  }
}
BENCHMARK(BM_FillADropDownListAndOpenIt)->Unit(benchmark::kMillisecond);

void BM_ToggleACheckListBySpace(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  testing_support::ScopedManualClock clock(1000);
  Form form;
  form.Show();
  ControlHost host(form.hWnd(), &form.scale());
  const HWND list = addStyled(host, ui::kListBoxProgId, 1, RECT{0, 0, 150, 300});
  for (int i = 0; i < 1000; ++i)
    SendMessage(list, LB_ADDSTRING, 0,
                reinterpret_cast<LPARAM>(("Bit " + std::to_string(i)).c_str()));
  SendMessage(list, LB_SETCURSEL, 500);
  SetFocus(list);
  serveListQueue();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      ui::Input::key(VK_SPACE, true);
      ui::Input::key(VK_SPACE, false);
      serveListQueue();
    }
  }
}
BENCHMARK(BM_ToggleACheckListBySpace)->Unit(benchmark::kMillisecond);

void BM_RelayATabStripOfTwentyTabs(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  Form form;
  form.Show();
  ControlHost host(form.hWnd(), &form.scale());
  RECT place{0, 0, 400, 200};
  AddOptions options;
  options.place = &place;
  host.Add(ui::kTabStripProgId, "ctl", options);
  const HWND strip = host.windowOf("ctl");
  SetWindowLongPtr(strip, GWL_STYLE, GetWindowLongPtr(strip, GWL_STYLE) | TCS_MULTILINE);
  for (int i = 0; i < 20; ++i) {
    const std::string caption = "Page " + std::to_string(i);
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = caption.c_str();
    SendMessage(strip, TCM_INSERTITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      MoveWindow(strip, 0, 0, 300 + (i % 200), 200);
      RECT r{};
      SendMessage(strip, TCM_GETITEMRECT, 19, reinterpret_cast<LPARAM>(&r));
      benchmark::DoNotOptimize(r);
    }
  }
}
BENCHMARK(BM_RelayATabStripOfTwentyTabs)->Unit(benchmark::kMillisecond);

void BM_ReadASavedTabStripOfKeyedTabs(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  Form form;
  form.Show();
  ControlHost host(form.hWnd(), &form.scale());
  const auto n = static_cast<std::int32_t>(state.range(0));
  auto saved = makePropertyBag();
  saved->Write("TabCount", Variant(n));
  for (std::int32_t i = 1; i <= n; ++i) {
    saved->Write("TabKey" + std::to_string(i), Variant("Key" + std::to_string(i)));
    saved->Write("TabCaption" + std::to_string(i), Variant("Page " + std::to_string(i)));
  }
  AddOptions options;
  options.saved = saved.get();
  for (auto _ : state) {
    host.Add(ui::kTabStripProgId, "saved", options);
    state.PauseTiming();
    host.Remove("saved");
    serveListQueue();
    state.ResumeTiming();
  }
  state.counters["tabs"] = static_cast<double>(n);
}
BENCHMARK(BM_ReadASavedTabStripOfKeyedTabs)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

}  // namespace
