// The display dialog's figures, on the scripted SDK manager and description model with the real
// static display controls, callback objects and type converter loaded through the registry:
// - a page of 100 variables built, laid out and shown, then let go;
// - 1,000 validity flips of one item of that page (each parks it or restores it, and lays the
//   page out again).
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "guifw/displaydlg/src/display_dialog_ctrl.h"
#include "guifw/displaydlg/tests/display_dialog_probe.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/registered_servers.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using Dialog = CRVH__000DtmDisplayDlgCtrl::CDisplayDlgControl;
using Model = testing_support::ScriptedGuiXmlModel;

constexpr int kItems = 100;
constexpr int kFlips = 1'000;

struct Bench {
  Bench() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    form.Show();
    plat::SetWindowPos(form.hWnd(), plat::HWND_TOP, 0, 0, 900, 700, plat::SWP_NOZORDER);
    std::vector<std::vector<plat::Variant>> rows;
    for (int i = 0; i < kItems; ++i) {
      const std::string id = "v" + std::to_string(i);
      Model::Parameter p;
      p.label = "Variable " + std::to_string(i);
      p.type = p.declaredType = guixml::TYPE_DD_FLOAT;
      p.sizeInBit = 32;
      p.format = ".2f";
      p.handling = guixml::kREADONLY;
      model->parameters[id] = p;
      manager->knows(sdk::sdkAToffline, id);
      manager->push(sdk::sdkAToffline, id, sdk::sdkAOValue, plat::Variant(1.5 * i));
      std::vector<plat::Variant> fields{plat::Variant(id),
                                        plat::Variant(""),
                                        plat::Variant(""),
                                        plat::Variant(std::int32_t{0}),
                                        plat::Variant(""),
                                        plat::Variant(""),
                                        plat::Variant(std::int32_t{guixml::PAR_VARIABLE}),
                                        plat::Variant(std::int32_t{guixml::CTRL_VAR_STATIC})};
      fields.resize(15);
      rows.push_back(std::move(fields));
    }
    model->page = Model::Page{"", Model::table(rows), 0};
    manager->knows(sdk::sdkAToffline, "menu");
    manager->GetObjectID(sdk::sdkAToffline, "menu", menuObject.put());
    manager->get_DDProcessing(processing.put());
  }
  // A dialog hosted and its page built and shown.
  Dialog& page() {
    host = plat::CreateWindowEx(0, plat::kAxHostClass,
                                CRVH__000DTMDISPLAYDLGCTRLLib::kDisplayDlgControlProgId,
                                plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 800, 600, form.hWnd());
    auto* d = host ? dynamic_cast<Dialog*>(plat::ui::hostedControl(host).get()) : nullptr;
    if (!d) std::abort();
    plat::MoveWindow(d->hWnd(), 0, 0, 800, 600);
    d->DisplayActivation(1);
    if (plat::failed(d->Initialize("mod", "menu", "disp",
                                   static_cast<guixml::IGuiXmlModel*>(model.get()),
                                   static_cast<sdk::ISDKManager*>(manager.get()), processing.get(),
                                   menuObject.get(), 0, 0, 0, 0)) ||
        CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::controls(*d).size() != kItems)
      std::abort();
    return *d;
  }
  void end(Dialog& d) {
    d.Disconnect();
    plat::DestroyWindow(host);
    manager->clearCalls();
  }

  testing_support::RegisteredServers servers{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmStaticDisplayCtrl", "KWTypeConverter"}};
  plat::Form form;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::ComPtr<sdk::ISDKDDObjectID> menuObject;
  plat::ComPtr<sdk::ISDKDDProcessing> processing;
  plat::HWND host = 0;
};

Bench& bench() {
  static Bench b;
  return b;
}

void BM_PageOfAHundredBuiltAndLaidOut(benchmark::State& state) {
  Bench& b = bench();
  for (auto _ : state) {
    Dialog& d = b.page();
    benchmark::DoNotOptimize(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::contentHeight(d));
    state.PauseTiming();
    b.end(d);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PageOfAHundredBuiltAndLaidOut)->Unit(benchmark::kMillisecond);

void BM_AThousandValidityFlipsOfOneItem(benchmark::State& state) {
  Bench& b = bench();
  Dialog& d = b.page();
  for (auto _ : state) {
    for (int i = 0; i < kFlips; ++i) d.SetValidity("v50", plat::Variant(i % 2 == 1));
    b.manager->clearCalls();
  }
  if (!CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::controls(d)[50]) std::abort();
  b.end(d);
}
BENCHMARK(BM_AThousandValidityFlipsOfOneItem)->Unit(benchmark::kMillisecond);

}  // namespace
