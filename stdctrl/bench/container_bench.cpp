// The GUI container on the offline model of a configured Vireo 3x R2 instance on the stand-in
// frame: a function window with two pages opened (Init), refreshed by its start signal,
// released and destroyed, window after window; the state update of a window with five pages,
// its layout, and the life signals of a connected window with two pages.
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/user_control_faces.h"
#include "platform/win/win.h"
#include "stdctrl/bench/vireo_function_windows.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "testing/registered_servers.h"

namespace {

constexpr std::string_view kPage = "ContainerBench.Page";

// A page that does nothing (its GUI members neither).
struct _BenchPage : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{0D7E1C5A-6B2F-4E3A-9C81-5F4A3B2E1D10}",
                       "{0D7E1C5A-6B2F-4E3A-9C81-5F4A3B2E1D11}");
};
class BenchPage final : public plat::UserControlFaces<_BenchPage, VXRHCRVH__000Vav::IGuiCtrl,
                                                      VXRHartComps::GuiDefaults> {
 public:
  void SetStartMenu(std::string_view) override {}
  std::string Title() override { return {}; }
  void Title(std::string_view) override {}
  bool Enabled() override { return true; }
  void Enabled(bool) override {}
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet*) override {}
  bool QueryClose() override { return true; }
  bool IsOnline() override { return online_; }
  void IsOnline(bool v) override { online_ = v; }
  VXRHCRVH__000Vav::enumGuiActions ActionType() override { return actions_; }
  void ActionType(VXRHCRVH__000Vav::enumGuiActions v) override { actions_ = v; }
  void RefreshAllData() override {}
  bool SynchronousMode() override { return false; }
  void SynchronousMode(bool) override {}

 private:
  bool online_ = false;
  VXRHCRVH__000Vav::enumGuiActions actions_{};
};

void pump() { bench_support::VireoFunctionWindows::pump(); }

// A configured Vireo instance on the stand-in frame with a registry function of two pages.
struct Vireo {
  // The servers and the page class, registered before the instance is made.
  struct Registration {
    Registration() {
      testing_support::registerServersForProcess(
          {std::string(bench_support::kVireoServer), "VXRHartTypes", "VXRHartComps",
           "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib", "VXRHCRVH__000Vav"});
      static const plat::ClassEntry kEntry = plat::classEntry<BenchPage, _BenchPage>("Page", kPage);
      plat::addClass(kEntry);
    }
  } registration;

  // A window with pages (the function's, then more).
  VXRHCRVH__000Ctrl::ctrlGUIContainer* open(int pages) {
    VXRHCRVH__000Ctrl::ctrlGUIContainer* container = windows.open();
    for (int i = 1; i < pages; ++i) {
      std::string title = "More", progId(kPage);
      std::int32_t actions = 7;
      container->StartMenu("more_" + std::to_string(i), title, actions, progId);
    }
    return container;
  }
  void close(VXRHCRVH__000Ctrl::ctrlGUIContainer* container) { windows.close(container); }

  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  bench_support::VireoFunctionWindows windows{bench_support::VireoFunctionWindows::RegistryFunction{
      "Pages|de|Seiten", "device_setup", kPage}};
};

Vireo& vireo() {
  static Vireo* v = new Vireo;
  return *v;
}

// One window: Init with two pages, the start signal's refresh, the release and destruction.
void BM_FunctionWindowWithTwoPages(benchmark::State& state) {
  Vireo& v = vireo();
  for (auto _ : state) {
    VXRHCRVH__000Ctrl::ctrlGUIContainer* container = v.open(2);
    pump();
    v.close(container);
  }
}
BENCHMARK(BM_FunctionWindowWithTwoPages)->Unit(benchmark::kMillisecond);

// The state update of a window with five pages, 10,000 times an iteration.
void BM_StateUpdateWithFivePages(benchmark::State& state) {
  Vireo& v = vireo();
  VXRHCRVH__000Ctrl::ctrlGUIContainer* container = v.open(5);
  pump();
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) container->UpdatePageState();
  v.close(container);
}
BENCHMARK(BM_StateUpdateWithFivePages)->Unit(benchmark::kMillisecond);

// The layout of a window with two tabs and the big bar, 1,000 times an iteration (reading the
// bar style lays the window out).
void BM_LayoutWithTwoTabsAndTheBigBar(benchmark::State& state) {
  Vireo& v = vireo();
  VXRHCRVH__000Ctrl::ctrlGUIContainer* container = v.open(2);
  pump();
  container->BottomBarStyle(VXRHCRVH__000Vav::enumBottomBarStyle(2));
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(container->BottomBarStyle());
  v.close(container);
}
BENCHMARK(BM_LayoutWithTwoTabsAndTheBigBar)->Unit(benchmark::kMillisecond);

// 10,000 life signals of a connected window with two pages and the big bar, an iteration: the
// status text of the online state, the indicators' frames, the pages told.
void BM_TenThousandLifeSignalsWithTwoPages(benchmark::State& state) {
  Vireo& v = vireo();
  VXRHCRVH__000Ctrl::ctrlGUIContainer* container = v.open(2);
  pump();
  auto online = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  online->Initialize("__VXR__DTMOnlineState", VXRHartTypes::ddoKVariableDef);
  container->ComponentModel()->DDWorkerDB()->WriteValue(online.get(), plat::Variant(100));
  container->ShowObject(
      container->ComponentModel()->DDKernel()->GetVariable(online.get())->MakeObject().get());
  if (!VXRHCRVH__000Ctrl::GuiContainerProbe::IsOnline(*container)) std::abort();
  const VXRHartComps::enumGuiLifeSignal codes[] = {VXRHartComps::glsCalculationInProgress,
                                                   VXRHartComps::glsCommunicationInProgress,
                                                   VXRHartComps::glsAsyncCommunicationFinished};
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) container->LifeSignal(codes[i % 3], plat::Variant());
  container->ComponentModel()->DDWorkerDB()->WriteValue(online.get(), plat::Variant(0));
  v.close(container);
}
BENCHMARK(BM_TenThousandLifeSignalsWithTwoPages)->Unit(benchmark::kMillisecond);

}  // namespace
