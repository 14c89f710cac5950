// The navigation tree at a device's sizes: LoadModules of a description of 20 tab modules with
// 2,000 items over 100 variables into the real navigation control through the registered reader,
// LoadModules of 1,000 and 8,000 items each its own declared variable (counter time_per_item: a
// flat cost per item is a search that does not grow with the declarations), and 10,000 updates
// of value callbacks (the value's text, then UpdateVariable on the control).
// Run from the build folder (or with DTM_BUILD_DIR and DTM_SOURCE_DIR set).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "guifw/genericframe/src/presentation_model.h"
#include "guifw/genericframe/src/tree_callbacks.h"
#include "guifw/navigation/navigation_ctrl.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/win/win.h"
#include "testing/gui_description_files.h"
#include "testing/registered_servers.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;
namespace gx = CRVH__000GUIXMLREADERLib;
namespace nav = CRVH__000DtmNavigationCtrl;

constexpr int kModules = 20;
constexpr int kVariablesPerModule = 100;

// kModules tab modules, each one root menu of itemsPerModule variables; the items of module m
// show the variables from m * firstStep on, of `declared` declared variables in all.
std::string benchDescription(int itemsPerModule, int firstStep, int declared) {
  std::string refs, modules, variables;
  for (int m = 0; m < kModules; ++m) {
    const std::string id = "module" + std::to_string(m);
    refs += "<MODULE MOD_REF=\"" + id + "\"/>";
    modules += "<MODULE_DEC MOD_ID=\"" + id +
               "\" MOD_INTEGRATION=\"TAB\"><NAVIGATION_AREA><MENU MENU_REF=\"root" +
               std::to_string(m) + "\"/><MENU_DEC MENU_ID=\"root" + std::to_string(m) + "\">";
    for (int v = 0; v < itemsPerModule; ++v)
      modules +=
          "<VARIABLE_NAV VAR_REF=\"v" + std::to_string(m * firstStep + v) + "\" PARDIS_REF=\"p\"/>";
    modules += "</MENU_DEC></NAVIGATION_AREA></MODULE_DEC>";
  }
  for (int v = 0; v < declared; ++v)
    variables +=
        "<VAR_DEC VAR_ID=\"v" + std::to_string(v) +
        "\"><DATATYPE STORAGE=\"DYNAMIC\" SIZE_IN_BIT=\"32\">DD_FLOAT</DATATYPE>"
        "<MODIFIER HANDLING=\"READWRITE\"/><GUI_FORMAT FORMAT_CONTROL=\"5.2f\"/></VAR_DEC>";
  return "<FUNCTION_ID ID=\"1\">" + refs + "</FUNCTION_ID>" + modules + variables;
}

std::string benchTexts(int declared) {
  std::string ids;
  for (int m = 0; m < kModules; ++m)
    ids += "<ID NAME=\"module" + std::to_string(m) + "\"><LABEL>Module " + std::to_string(m) +
           "</LABEL></ID><ID NAME=\"root" + std::to_string(m) + "\"><LABEL>Root " +
           std::to_string(m) + "</LABEL></ID>";
  for (int v = 0; v < declared; ++v)
    ids += "<ID NAME=\"v" + std::to_string(v) + "\"><LABEL>Variable " + std::to_string(v) +
           "</LABEL></ID>";
  return "<LANG ID=\"en\" DEFAULT=\"1\"><SCOPE ID=\"GLOBAL\">" + ids + "</SCOPE></LANG>";
}

LRESULT benchWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(h, msg, wParam, lParam);
}

// A navigation control hosted by its ProgID in a window of its own.
struct HostedNavigation {
  HostedNavigation() {
    ui::registerAxHostClass();
    static const ATOM atom = RegisterClass({"FrameBenchWindow", &benchWindowProc});
    (void)atom;
    frame = CreateWindowEx(0, "FrameBenchWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 620, 520, 0);
    host = CreateWindowEx(0, kAxHostClass, nav::kNavigationCtrlProgId, WS_CHILD | WS_VISIBLE, 0, 0,
                          600, 500, frame);
    control = query<nav::INavigationCtrl>(ui::hostedControl(host));
  }
  ~HostedNavigation() {
    control = nullptr;
    DestroyWindow(frame);
  }
  HWND frame = 0, host = 0;
  ComPtr<nav::INavigationCtrl> control;
};

struct Bench {
  // Every module shows the same kVariablesPerModule variables.
  Bench() : Bench(kVariablesPerModule, 0, kVariablesPerModule) {}
  Bench(int itemsPerModule, int firstStep, int declared) {
    files.write("vadade.xml",
                testing_support::description(benchDescription(itemsPerModule, firstStep, declared),
                                             "loose.xsd"));
    files.write("vadadeloc.xml",
                testing_support::localisation(benchTexts(declared), "looseloc.xsd"));
  }
  testing_support::RegisteredServers servers{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader", "CRVH__000DtmNavigationCtrl"}};
  FixedTextMetric fixed;
  ScopedTextMetric metric{fixed};
  testing_support::DescriptionFolder files;
};

// LoadModules of the bench's description into a fresh model and control, timed alone.
void loadModules(benchmark::State& state, Bench& b) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      HostedNavigation hosted;
      CGuiPresentationModel presentation;
      const HRESULT read =
          presentation.Initialize(b.files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0, "");
      if (read != S_OK || !hosted.control) {
        state.SkipWithError(("no model or control: " + std::to_string(read)).c_str());
        break;
      }
      hosted.control->Initialize(presentation.model(), nullptr);
      presentation.SetNavigationCtrl(hosted.control.get());
      state.ResumeTiming();
      const HRESULT hr = presentation.LoadModules(nullptr, "en");
      state.PauseTiming();
      if (hr != S_OK || presentation.modules().size() != kModules) {
        state.SkipWithError(("the tree was not loaded: " + std::to_string(hr) + ", " +
                             std::to_string(presentation.modules().size()) + " modules")
                                .c_str());
        break;
      }
      presentation.SuspendAll(nullptr);
    }
    state.ResumeTiming();
  }
}

void BM_LoadModulesOf2000Items(benchmark::State& state) {
  Bench b;
  loadModules(state, b);
}
BENCHMARK(BM_LoadModulesOf2000Items)->Unit(benchmark::kMillisecond);

// Argument: the items, each a variable of its own, as many declared.
void BM_LoadModulesOfDistinctItems(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  Bench b(items / kModules, items / kModules, items);
  loadModules(state, b);
  state.counters["time_per_item"] =
      benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadModulesOfDistinctItems)
    ->Arg(1000)
    ->Arg(8000)
    ->ArgName("items")
    ->Unit(benchmark::kMillisecond);

void BM_10000ValueUpdates(benchmark::State& state) {
  Bench b;
  HostedNavigation hosted;
  CGuiPresentationModel presentation;
  presentation.Initialize(b.files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0, "");
  hosted.control->Initialize(presentation.model(), nullptr);
  presentation.SetNavigationCtrl(hosted.control.get());
  presentation.LoadModules(nullptr, "en");
  std::vector<ComPtr<KWObserverCallbackGui>> callbacks;
  for (int v = 0; v < kVariablesPerModule; ++v) {
    auto c = makeObject<KWObserverCallbackGui>();
    c->SetEntry("v" + std::to_string(v), gx::ITEM_VARIABLE, 0, v + 1, presentation.model());
    c->SetNavCtrlPtr(hosted.control.get());
    callbacks.push_back(c);
  }
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i)
      callbacks[static_cast<std::size_t>(i % kVariablesPerModule)]->Update(0, Variant(i * 0.25));
  }
  for (auto& c : callbacks) c->SetNavCtrlPtr(nullptr);
  presentation.SuspendAll(nullptr);
}
BENCHMARK(BM_10000ValueUpdates)->Unit(benchmark::kMillisecond);

}  // namespace
