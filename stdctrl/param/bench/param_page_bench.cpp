// The standard parameter page on the offline parameter window of a configured Vireo 3x R2
// instance on the stand-in frame: the window opened through the container with its second page
// (the 70 offline variables) to the first painted frame, and closed; one refresh cycle's
// collection of that page's refresh data.
#include <malloc.h>

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "ddcontrols/controls.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/win/win.h"
#include "stdctrl/bench/vireo_function_windows.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/param/src/std_param.h"
#include "stdctrl/param/tests/std_param_probe.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "stdctrl/tools/shared_tools.h"
#include "testing/registered_servers.h"

namespace {

using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Ctrl::ctrlStdParam;
using VXRHCRVH__000Ctrl::StdParamProbe;
namespace tools = VXRHCRVH__000Ctrl::ToolsModule;

constexpr std::string_view kOfflineMenu = "offline_print_menu";
constexpr std::string_view kUploadAction = "upload_variables_show^I0002";

void pump() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
    plat::TranslateMessage(m);
    plat::DispatchMessage(m);
  }
}

ComPtr<VXRControls::_VXRDisplay> display(ctrlStdParam* page, std::int32_t index) {
  return plat::query<VXRControls::_VXRDisplay>(
      tools::controlOf(StdParamProbe::Stack(*page)->Pages(Variant(index)).get()));
}

ComPtr<plat::Unknown> itemControl(VXRControls::_VXRDisplay* page, std::string_view key) {
  return tools::controlOf(
      tools::PageItem(page->Items()->Item(Variant(std::string(key))).get()).Control().get());
}

plat::HWND windowOf(plat::Unknown* control) {
  if (auto edit = plat::query<VXRControls::_VXREdit>(control)) return edit->hWnd();
  if (auto action = plat::query<VXRControls::_VXRMenuItem>(control)) return action->hWnd();
  return 0;
}

void click(plat::HWND window, int x, int y) {
  plat::POINT p{x, y};
  plat::ClientToScreen(window, &p);
  plat::ui::Input::mouseButton(plat::vbLeftButton, true, p);
  pump();
  plat::ui::Input::mouseButton(plat::vbLeftButton, false, p);
  pump();
}

// A configured Vireo instance on the stand-in frame and a form for its windows.
struct Vireo {
  // The servers registered before the instance is made.
  struct Registration {
    Registration() {
      testing_support::registerServersForProcess(
          {std::string(bench_support::kVireoServer), "VXRHartTypes", "VXRHartComps",
           "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib", "VXRControls", "VXRHCRVH__000Vav"});
    }
  } registration;
  Vireo() { windows.form.Move(0, 0, 1015 * 15, 635 * 15); }

  // The offline window, its start signal served; aborts when it has no parameter page.
  ctrlStdParam* open() {
    container = windows.open();
    form.Controls().Move("window", 0, 0, form.scale().scaleWidth(), form.scale().scaleHeight());
    pump();
    const std::vector<std::string> keys =
        VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*container);
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (auto* p = dynamic_cast<ctrlStdParam*>(container->Controls().Item(keys[i])))
        if (StdParamProbe::StartMenuName(*p) == kOfflineMenu) {
          // Its tab chosen, as by a click.
          plat::SendMessage(container->Controls().windowOf("tabSelection"), plat::TCM_SETCURSEL, i);
          container->UpdatePageState();
          pump();
          return p;
        }
    std::abort();
  }
  // The second page opened by a click on its action, painted.
  void openSecondPage(ctrlStdParam* page) {
    ComPtr<plat::Unknown> action = itemControl(display(page, 1).get(), kUploadAction);
    click(windowOf(action.get()), 2, 2);
    if (StdParamProbe::Stack(*page)->Count() != 2) std::abort();
    plat::UpdateWindow(form.hWnd());
    pump();
  }
  void close() {
    windows.close(container);
    container = nullptr;
  }

  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  bench_support::VireoFunctionWindows windows{"1"};
  plat::Form& form = windows.form;
  VXRHCRVH__000Ctrl::ctrlGUIContainer* container = nullptr;
};

Vireo& vireo() {
  static Vireo* v = new Vireo;
  return *v;
}

// The window opened, its second page opened and painted, and the window closed; the heap the
// open window holds beside.
void BM_OfflineWindowAndItsSecondPage(benchmark::State& state) {
  Vireo& v = vireo();
  double held = 0;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    ctrlStdParam* page = v.open();
    v.openSecondPage(page);
    held = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    v.close();
  }
  state.counters["held_MB"] = held / (1024.0 * 1024.0);
}
BENCHMARK(BM_OfflineWindowAndItsSecondPage)->Unit(benchmark::kMillisecond);

// One refresh cycle's collection on the 70 items of the second page, as online.
void BM_CollectRefreshDataOfTheSecondPage(benchmark::State& state) {
  Vireo& v = vireo();
  ctrlStdParam* page = v.open();
  v.openSecondPage(page);
  page->IsOnline(true);
  for (auto _ : state) {
    auto set = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
    page->CollectRefreshData(set.get());
    benchmark::DoNotOptimize(set->Count());
  }
  page->IsOnline(false);
  v.close();
}
BENCHMARK(BM_CollectRefreshDataOfTheSecondPage)->Unit(benchmark::kMicrosecond);

}  // namespace
