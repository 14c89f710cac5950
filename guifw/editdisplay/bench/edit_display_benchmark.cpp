// The edit display control's figures, on the scripted SDK manager and description model:
// - 10,000 checks of typed texts over the data types' classes (floats with exponents and
//   special values, integers in and out of their bounds, dates, texts), as the field's input.
// - One write round trip of a hosted control: focus in (the menu object entered), a typed
//   value, Enter (the write, completed at once by the manager), the new value by Update, focus
//   out.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "guifw/editdisplay/src/edit_display_ctrl.h"
#include "guifw/editdisplay/src/edit_template.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
namespace impl = CRVH__000DtmEditDisplayCtrl;
using Model = testing_support::ScriptedGuiXmlModel;

struct EditBench {
  explicit EditBench(guixml::VarType type) {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    form.Show();
    Model::Parameter p;
    p.label = "Level";
    p.type = p.declaredType = type;
    p.sizeInBit = 64;
    p.format = ".2f";
    model->parameters["level"] = p;
    for (const char* name : {"level", "menuOff"}) manager->knows(sdk::sdkAToffline, name);
    host = plat::CreateWindowEx(0, plat::kAxHostClass,
                                CRVH__000DTMEDITDISPLAYCTRLLib::kEditDisplayCtrlProgId,
                                plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 339, 40, form.hWnd());
    control = dynamic_cast<impl::CEditDisplayCtrl*>(plat::ui::hostedControl(host).get());
    if (!control) std::abort();
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    manager->get_DDProcessing(processing.put());
    control->SetVariableInfo("level", "", "", 0, "", "",
                             static_cast<guixml::IGuiXmlModel*>(model.get()),
                             static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), 0);
    plat::ComPtr<sdk::ISDKDDObjectID> menu;
    manager->GetObjectID(sdk::sdkAToffline, "menuOff", menu.put());
    control->SetDDMenuID(menu.get(), "menuOff", 0);
    control->DisplayActivation(1);
    control->EnableObservers(0);
    control->SetLayout(60, 200, 20);
  }
  ~EditBench() {
    control->Disconnect();
    plat::DestroyWindow(host);
  }
  plat::Form form;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::HWND host = 0;
  impl::CEditDisplayCtrl* control = nullptr;
};

void BM_TenThousandChecksOfMixedInputs(benchmark::State& state) {
  const std::pair<guixml::VarType, std::vector<std::string>> cases[] = {
      {guixml::TYPE_DD_FLOAT, {"1.5", "2.5E-3", "1,5", "-12345.678", "e3", "3.4e39", "+INF"}},
      {guixml::TYPE_DD_UINT16, {"65535", "65536", "-1", "42", ""}},
      {guixml::TYPE_DD_INT8, {"-128", "128", "7"}},
      {guixml::TYPE_DD_DATE, {"29.02.2000", "02/29/2000", "29.02.1900"}},
      {guixml::TYPE_DD_VISIBLE_STR_PACKED, {"TAG 01", "tag", "A LONGER PACKED TAG"}},
  };
  std::vector<std::unique_ptr<EditBench>> benches;
  for (const auto& c : cases) benches.push_back(std::make_unique<EditBench>(c.first));
  for (auto _ : state) {
    int n = 0;
    while (n < 10'000)
      for (std::size_t b = 0; b < benches.size() && n < 10'000; ++b)
        for (const std::string& text : cases[b].second) {
          benchmark::DoNotOptimize(benches[b]->control->Check(text));
          if (++n == 10'000) break;
        }
  }
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_TenThousandChecksOfMixedInputs)->Unit(benchmark::kMillisecond);

void BM_OneWriteRoundTrip(benchmark::State& state) {
  EditBench bench(guixml::TYPE_DD_FLOAT);
  impl::CEditDisplayCtrl& c = *bench.control;
  const plat::HWND dialog = c.hWnd(), field = c.item(impl::kEditItem);
  double value = 1.0;
  for (auto _ : state) {
    value += 1.0;
    const std::string text = std::to_string(static_cast<int>(value)) + ".5";
    plat::SendMessage(dialog, impl::WM_KW_SETFOCUS, 0, 0);
    plat::SendMessage(field, plat::EM_SETSEL, 0, -1);
    plat::SendMessage(field, plat::EM_REPLACESEL, 0, reinterpret_cast<plat::LPARAM>(text.c_str()));
    plat::SendMessage(dialog, plat::WM_CHAR, 13, 0);
    c.Update(0, plat::Variant(value + 0.5));
    plat::SendMessage(dialog, impl::WM_KW_KILLFOCUS, 0, 0);
    bench.manager->clearCalls();
  }
  if (bench.manager->written().empty()) std::abort();
}
BENCHMARK(BM_OneWriteRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
