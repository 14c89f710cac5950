// The panels at a device's sizes: Create and BuildGui of the Vireo 3x R2's shipped description
// (online function) on the scripted SDK manager, with the registered reader, navigation, header,
// menu bar, display dialog and toolbar controls; and 1,000 UpdateLayout calls at changing sizes.
// Run from the build folder (or with DTM_BUILD_DIR set).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "guifw/genericframe/src/panel_manager.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/win/win.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/registered_servers.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;

constexpr std::int32_t kOnlineFunction = 20011;

CGuiPanelManager*& benchPanels() {
  static thread_local CGuiPanelManager* panels = nullptr;
  return panels;
}

LRESULT panelsBenchProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (CGuiPanelManager* p = benchPanels())
    if (p->ProcessWindowMessage(h, msg, wParam, lParam, result)) return result;
  return DefWindowProc(h, msg, wParam, lParam);
}

struct PanelsBench {
  PanelsBench() {
    ui::registerAxHostClass();
    static const ATOM atom = RegisterClass({"PanelsBenchWindow", &panelsBenchProc});
    (void)atom;
    parent = CreateWindowEx(0, "PanelsBenchWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 1100, 900, 0);
    control =
        CreateWindowEx(0, "PanelsBenchWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 1000, 800, parent);
    manager->dataPath(dataFolder);
  }
  ~PanelsBench() {
    benchPanels() = nullptr;
    panels.reset();
    DestroyWindow(parent);
  }
  // A new panel manager made and built; the build's answer.
  HRESULT build() {
    benchPanels() = nullptr;
    panels.reset();
    panels.emplace();
    benchPanels() = &*panels;
    if (panels->Create(control) != S_OK) return E_FAIL;
    panels->SetSdkContext("frame", kOnlineFunction, "", manager.get());
    return panels->BuildGui(dataFolder, "vadade.xml", "vadadeloc.xml", "en", kOnlineFunction,
                            nullptr, 0);
  }

  testing_support::RegisteredServers servers{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader", "CRVH__000DtmNavigationCtrl",
       "CRVH__000DtmHeaderCtrl", "CRVH__000DtmMenuCtrl", "CRVH__000DtmDisplayDlgCtrl",
       "CRVH__000DtmStaticDisplayCtrl", "CRVH__000DtmImageCtrl", "KWToolbarControl"}};
  FixedTextMetric fixed;
  ScopedTextMetric metric{fixed};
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
    benchPanels() = nullptr;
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

}  // namespace
