// The panels at a device's sizes: Create and BuildGui of the Vireo 3x R2's shipped description
// (online function) on the scripted SDK manager, with the registered reader, navigation, header,
// menu bar, display dialog and toolbar controls; and 1,000 UpdateLayout calls at changing sizes.
// The device window opened to its first painted frame with the start-up path's page; switching
// 100 times between two pages the display host keeps; a language change with two pages kept.
// Run from the build folder (or with DTM_BUILD_DIR set).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <tuple>

#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/genericframe/tests/display_host_probe.h"
#include "guifw/genericframe/tests/panel_manager_probe.h"
#include "guifw/genericframe/tests/panel_window.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/window_paint.h"
#include "platform/win/win.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/registered_servers.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;

constexpr std::int32_t kOnlineFunction = 20011;
// The start-up path of the device window's SDK configuration.
constexpr std::string_view kStartupInit =
    "StartupMenuPath=parameter/root_menu/device_setup_menu/calibration_menu||Jump=true";

void pump() {
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    if (preTranslateMessage(m)) continue;
    TranslateMessage(m);
    DispatchMessage(m);
  }
}

using frame_testing::boundPanels;

struct PanelsBench {
  PanelsBench() {
    std::tie(parent, control) = frame_testing::makePanelWindows(1100, 900, 1000, 800);
    manager->dataPath(dataFolder);
    // The manager knows every name the description declares or refers to, in both data sets.
    std::ifstream file(dataFolder + "/vadade.xml");
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    static const std::regex name(R"re((?:VAR|MENU|MET)_(?:ID|REF)="([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it)
      for (const auto access : {SdkTypeCatalog::sdkAToffline, SdkTypeCatalog::sdkATonline})
        manager->knows(access, (*it)[1].str());
  }
  ~PanelsBench() {
    boundPanels() = nullptr;
    panels.reset();
    DestroyWindow(parent);
  }
  // A new panel manager made and built; the build's answer.
  HRESULT build(std::string_view init = "") {
    boundPanels() = nullptr;
    panels.reset();
    panels.emplace();
    boundPanels() = &*panels;
    if (panels->Create(control) != S_OK) return E_FAIL;
    panels->SetSdkContext("frame", kOnlineFunction, init, manager.get());
    return panels->BuildGui(dataFolder, "vadade.xml", "vadadeloc.xml", "en", kOnlineFunction,
                            nullptr, 0);
  }

  testing_support::RegisteredServers servers{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader", "CRVH__000DtmNavigationCtrl",
       "CRVH__000DtmHeaderCtrl", "CRVH__000DtmMenuCtrl", "CRVH__000DtmDisplayDlgCtrl",
       "CRVH__000DtmStaticDisplayCtrl", "CRVH__000DtmImageCtrl", "CRVH__000DtmEditDisplayCtrl",
       "CRVH__000DtmEnumDisplayCtrl", "CRVH__000DtmButtonDisplayCtrl", "KWTypeConverter",
       "KWToolbarControl"}};
  FixedTextMetric fixed;
  ScopedTextMetric metric{fixed};
  // The panels laid out as the control does after the build, every queued message run.
  void release() {
    panels->SetLayoutSuppressed(false);
    MoveWindow(control, 0, 0, 1001, 801);
    MoveWindow(control, 0, 0, 1000, 800);
    pump();
  }
  // The item of that identifier in the first module: the module's number and entry (null when
  // there is no such item) and the item's handle.
  struct Item {
    std::int32_t moduleNumber = 0;
    const CGuiModuleEntry* module = nullptr;
    std::int32_t handle = 0;
  };
  Item itemOf(const std::string& id) {
    const auto& modules = PanelManagerProbe::presentationModel(*panels).modules();
    if (modules.empty()) return {};
    const auto& [number, module] = *modules.begin();
    const auto found = module.identifiers.find(id);
    if (found == module.identifiers.end()) return {};
    return {number, &module, found->second};
  }
  // Selects the item of that identifier in the first module, as the tree reports it.
  void select(const std::string& id) {
    const Item item = itemOf(id);
    if (!item.module) return;
    LRESULT result = 0;
    panels->ProcessWindowMessage(control, CRVH__000DtmNavigationCtrl::WM_SELCHANGED,
                                 static_cast<WPARAM>(item.moduleNumber), item.handle, result);
  }
  // The page key of the item of that identifier in the first module ("" for none).
  std::string pageOf(const std::string& id) {
    const Item item = itemOf(id);
    if (!item.module) return {};
    const auto found = item.module->items.find(item.handle);
    return found == item.module->items.end() ? std::string() : found->second.displayId;
  }
  // Built, laid out, with the pages of the calibration and the basic set-up menus made (the
  // latter shown); false, the benchmark skipped, when that cannot be had.
  bool buildWithTwoPagesKept(benchmark::State& state) {
    if (build() != S_OK) {
      state.SkipWithError("the build failed");
      return false;
    }
    release();
    select("calibration_menu");
    select("basic_setup_menu");
    if (DisplayHostProbe::entries(PanelManagerProbe::displayHost(*panels)).size() < 2) {
      state.SkipWithError("the two pages were not made");
      return false;
    }
    return true;
  }
  std::string currentPage() { return PanelManagerProbe::displayHost(*panels).GetCurrentKey(); }
  std::size_t items() {
    std::size_t n = 0;
    for (const auto& [number, module] : PanelManagerProbe::presentationModel(*panels).modules())
      n += module.items.size();
    return n;
  }

  std::string dataFolder = testing_support::buildDir() + "/lib/VXRHCRV56E50202";
  ComPtr<testing_support::RecordingSdkManager> manager =
      makeObject<testing_support::RecordingSdkManager>();
  HWND parent = 0, control = 0;
  std::optional<CGuiPanelManager> panels;
};

void BM_CreateAndBuildTheVireoPanels(benchmark::State& state) {
  PanelsBench b;
  for (auto _ : state) {
    const HRESULT hr = b.build();
    if (hr != S_OK) {
      state.SkipWithError(("the build answered " + std::to_string(hr)).c_str());
      break;
    }
    state.PauseTiming();
    boundPanels() = nullptr;
    b.panels.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateAndBuildTheVireoPanels)->Unit(benchmark::kMillisecond);

void BM_1000LayoutsAtChangingSizes(benchmark::State& state) {
  PanelsBench b;
  if (b.build() != S_OK) {
    state.SkipWithError("the build failed");
    return;
  }
  b.panels->SetLayoutSuppressed(false);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      // The control window resized as its parent does; WM_SIZE lays the panels out.
      MoveWindow(b.control, 0, 0, 600 + (i % 40) * 10, 400 + (i % 25) * 12);
    }
  }
}
BENCHMARK(BM_1000LayoutsAtChangingSizes)->Unit(benchmark::kMillisecond);

void BM_OpenTheDeviceWindowToItsFirstPaintedPage(benchmark::State& state) {
  PanelsBench b;
  RasterTarget target(1000, 800);
  for (auto _ : state) {
    if (b.build(kStartupInit) != S_OK) {
      state.SkipWithError("the build failed");
      break;
    }
    b.release();
    renderWindow(b.control, target);
    state.PauseTiming();
    // The frame painted holds the start-up path's page, with its display controls.
    const std::string page = b.currentPage();
    const CGuiDisplayEntry* entry = PanelManagerProbe::displayHost(*b.panels).find(page);
    const bool shown = !page.empty() && page == b.pageOf("calibration_menu") && entry &&
                       entry->page && entry->container && IsWindowVisible(entry->container) &&
                       GetWindow(entry->container, GW_CHILD);
    boundPanels() = nullptr;
    b.panels.reset();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError(("the start-up page was not shown: '" + page + "'").c_str());
      break;
    }
  }
}
BENCHMARK(BM_OpenTheDeviceWindowToItsFirstPaintedPage)->Unit(benchmark::kMillisecond);

void BM_Switch100TimesBetweenTwoKeptPages(benchmark::State& state) {
  PanelsBench b;
  if (!b.buildWithTwoPagesKept(state)) return;
  const std::size_t kept =
      DisplayHostProbe::entries(PanelManagerProbe::displayHost(*b.panels)).size();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) b.select(i % 2 ? "basic_setup_menu" : "calibration_menu");
    pump();
  }
  // Every switch showed a kept page: none was made again, the last one chosen is shown.
  if (DisplayHostProbe::entries(PanelManagerProbe::displayHost(*b.panels)).size() != kept ||
      b.currentPage() != b.pageOf("basic_setup_menu"))
    state.SkipWithError("the switches did not show the kept pages");
}
BENCHMARK(BM_Switch100TimesBetweenTwoKeptPages)->Unit(benchmark::kMillisecond);

void BM_LanguageChangeWithTwoPagesKept(benchmark::State& state) {
  PanelsBench b;
  if (!b.buildWithTwoPagesKept(state)) return;
  if (b.items() < 200) {
    state.SkipWithError("the 200 tree items were not made");
    return;
  }
  state.counters["tree items"] = static_cast<double>(b.items());
  bool german = false;
  for (auto _ : state) {
    german = !german;
    b.panels->ChangeLanguage(german ? "de" : "en");
    pump();
  }
}
BENCHMARK(BM_LanguageChangeWithTwoPagesKept)->Unit(benchmark::kMillisecond);

}  // namespace
