// A module tree at the sizes of a device's navigation: 2,000 items in 20 roots inserted, one
// root of 500 children with their values and units expanded and collapsed 100 times, and
// 10,000 value updates of shown
// rows; on the module tab window and its trees, as the control's members reach them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "guifw/navigation/src/module_tab_window.h"
#include "guifw/navigation/src/navigation_resources.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_controls.h"
#include "testing/manual_clock.h"

namespace {

using namespace plat;
using namespace CRVH__000DtmNavigationCtrl;

ModuleTabWindow* benchTabs = nullptr;

LRESULT benchParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NOTIFY && benchTabs) {
    bool handled = false;
    const LRESULT r = benchTabs->RouteListNotify(*reinterpret_cast<NMHDR*>(lParam), handled);
    if (handled) return r;
  }
  return DefWindowProc(h, msg, wParam, lParam);
}

// The control's window, its tab window with one module, and a command window that takes the
// trees' messages.
struct Navigation {
  Navigation() {
    ui::registerTabControlClass();
    static const ATOM atom = RegisterClass({"NavigationBenchParent", &benchParentProc});
    (void)atom;
    parent =
        CreateWindowEx(0, "NavigationBenchParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 620, 520, 0);
    commands = CreateWindowEx(0, "NavigationBenchParent", "", WS_POPUP, 0, 0, 10, 10, 0);
    tab = CreateWindowEx(0, kTabControlClass, "", WS_CHILD | WS_VISIBLE | TCS_BOTTOM, 0, 0, 600,
                         500, parent, kTabControlItem);
    tabs = std::make_unique<ModuleTabWindow>(NavigationLibraryInstance());
    tabs->SubclassWindow(tab);
    tabs->commandWindow = commands;
    benchTabs = tabs.get();
    auto t = std::make_unique<CTreeListCtrl>(*tabs, NavigationLibraryInstance());
    t->Create(tab, kFirstTreeList);
    t->InsertColumn(0, "Label", LVCFMT_LEFT, 250);
    t->InsertColumn(1, "Value", LVCFMT_RIGHT, 100);
    t->InsertColumn(2, "Unit", LVCFMT_LEFT, 80);
    tabs->trees.push_back(std::move(t));
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = "Device";
    SendMessage(tab, TCM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    tabs->Activate(0);
  }
  ~Navigation() {
    benchTabs = nullptr;
    tabs.reset();
    DestroyWindow(parent);
    DestroyWindow(commands);
  }
  CTreeListCtrl& tree() { return *tabs->tree(0); }

  // 20 roots, the first with `first` children, the others sharing the rest of 2,000 items.
  void fill(int first) {
    CTreeListCtrl& t = tree();
    const int others = (2000 - 20 - first) / 19;
    for (int r = 0; r < 20; ++r) {
      const int root =
          t.InsertItem(-1, "root" + std::to_string(r), "Menu " + std::to_string(r), 0, 1, true);
      const int children = r == 0 ? first : r < 19 ? others : 2000 - t.itemCount() - 1;
      for (int c = 0; c < children; ++c)
        t.InsertItem(root, "v" + std::to_string(c), "Parameter " + std::to_string(c), 3, 3, true);
    }
  }

  FixedTextMetric metric;
  ScopedTextMetric scoped{metric};
  testing_support::ScopedManualClock clock{1000};
  HWND parent = 0, commands = 0, tab = 0;
  std::unique_ptr<ModuleTabWindow> tabs;
};

void BM_TwoThousandItemsInTwentyRootsInserted(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto n = std::make_unique<Navigation>();
    state.ResumeTiming();
    n->fill(100);
    benchmark::DoNotOptimize(n->tree().rowCount());
    state.PauseTiming();
    n.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TwoThousandItemsInTwentyRootsInserted)->Unit(benchmark::kMillisecond);

void BM_RootOf500ChildrenExpandedAndCollapsed100Times(benchmark::State& state) {
  Navigation n;
  n.fill(500);
  for (int c = 1; c <= 500; ++c) {  // the values and units the frame has set
    n.tree().SetValue(c, std::to_string(c * 0.25));
    n.tree().SetUnit(c, "mm|de|mm");
  }
  for (auto _ : state)
    for (int k = 0; k < 100; ++k) {
      n.tree().Enqueue(kActionExpand, 0);
      n.tree().Enqueue(kActionCollapse, 0);
    }
}
BENCHMARK(BM_RootOf500ChildrenExpandedAndCollapsed100Times)->Unit(benchmark::kMillisecond);

void BM_TenThousandValueUpdatesOfShownRows(benchmark::State& state) {
  Navigation n;
  n.fill(500);
  n.tree().Enqueue(kActionExpand, 0);
  const std::string values[] = {" 12.345 ", "12.346", "  0.5", "1000.25 "};
  for (auto _ : state)
    for (int k = 0; k < 10000; ++k) n.tree().SetValue(1 + k % 500, values[k % 4]);
}
BENCHMARK(BM_TenThousandValueUpdatesOfShownRows)->Unit(benchmark::kMillisecond);

}  // namespace
