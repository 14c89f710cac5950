// The static display control's figures, on the scripted SDK manager and description model:
// - 10,000 value updates of changing floats on one control laid out wide enough, so that each
//   is formatted, shown and measured without a layout request.
// - 100 controls hosted in "AtlAxWin" windows, bound with every link a variable can have (value,
//   unit, ranges, status, conditional format and label, valid items, status variable), measured
//   and destroyed.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "guifw/staticdisplay/src/static_display_ctrl.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace sdk = SdkTypeCatalog;
using Ctrl = CRVH__000DtmStaticDisplayCtrl::CStaticDisplayCtrl;
using Model = testing_support::ScriptedGuiXmlModel;

constexpr int kUpdates = 10'000;
constexpr int kControls = 100;

struct Bench {
  Bench() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    form.Show();
    Model::Parameter p;
    p.label = "Level";
    p.tooltip = "The level";
    p.type = p.declaredType = guixml::TYPE_DD_FLOAT;
    p.sizeInBit = 32;
    p.format = ".3f";
    p.conditionalFormat = 1;
    p.conditionalLabel = 1;
    p.conditionalAttribute = 1;
    model->parameters["level"] = p;
    for (const char* name : {"level", "st"}) manager->knows(sdk::sdkAToffline, name);
    manager->get_DDProcessing(processing.put());
  }
  plat::HWND host(int index) {
    const plat::HWND h = plat::CreateWindowEx(
        0, plat::kAxHostClass, CRVH__000DTMSTATICDISPLAYCTRLLib::kStaticDisplayCtrlProgId,
        plat::WS_CHILD | plat::WS_VISIBLE, 0, index * 25, 339, 25, form.hWnd());
    if (!h) std::abort();
    return h;
  }
  static Ctrl& control(plat::HWND h) {
    auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(h).get());
    if (!c) std::abort();
    return *c;
  }
  void bind(Ctrl& c, bool statusVariable) {
    c.SetType(guixml::PAR_VARIABLE, 0, contract::CONTROL_STATIC);
    if (statusVariable) c.SetStatusVarRef("st");
    c.SetVariableInfo("level", "", "", 0, "", "", static_cast<guixml::IGuiXmlModel*>(model.get()),
                      static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), 0);
    c.DisplayActivation(1);
    c.EnableObservers(0);
  }

  plat::Form form;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::ComPtr<sdk::ISDKDDProcessing> processing;
};

void BM_TenThousandValueUpdatesOfOneControl(benchmark::State& state) {
  Bench bench;
  const plat::HWND h = bench.host(0);
  Ctrl& c = Bench::control(h);
  bench.bind(c, false);
  c.SetLayout(120, 400, 40);
  for (auto _ : state) {
    double value = 0.0;
    for (int i = 0; i < kUpdates; ++i) {
      value += 0.125;
      c.Update(CRVH__000DtmStaticDisplayCtrl::kValueObserver, plat::Variant(value));
    }
  }
  c.Disconnect();
  plat::DestroyWindow(h);
  state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_TenThousandValueUpdatesOfOneControl)->Unit(benchmark::kMillisecond);

void BM_AHundredControlsHostedBoundWithEveryLinkAndMeasured(benchmark::State& state) {
  Bench bench;
  std::vector<plat::HWND> hosts;
  for (auto _ : state) {
    for (int i = 0; i < kControls; ++i) {
      hosts.push_back(bench.host(i));
      bench.bind(Bench::control(hosts.back()), true);
    }
    state.PauseTiming();
    for (plat::HWND h : hosts) {
      Bench::control(h).Disconnect();
      plat::DestroyWindow(h);
    }
    hosts.clear();
    bench.manager->clearCalls();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kControls);
}
BENCHMARK(BM_AHundredControlsHostedBoundWithEveryLinkAndMeasured)->Unit(benchmark::kMillisecond);

}  // namespace
