// The enumeration display control's figures, on the scripted SDK manager and description model:
// - 1,000 value updates of a drop-down list of 200 items, each selecting another item.
// - The valid items of 200 radio buttons delivered anew: the buttons destroyed, made and laid
//   out again and the value shown.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "guifw/enumdisplay/src/enum_display_ctrl.h"
#include "guifw/enumdisplay/tests/enum_display_probe.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace sdk = SdkTypeCatalog;
namespace impl = CRVH__000DtmEnumDisplayCtrl;
using Model = testing_support::ScriptedGuiXmlModel;
constexpr int kItems = 200;

struct EnumBench {
  explicit EnumBench(std::int32_t kind) {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    form.Show();
    Model::Parameter p;
    p.label = "Units";
    p.type = p.declaredType = guixml::TYPE_DD_ENUM16;
    p.sizeInBit = 16;
    p.handling = guixml::kREADWRITE;
    p.conditionalAttribute = 1;
    std::vector<std::vector<plat::Variant>> rows;
    for (int i = 0; i < kItems; ++i)
      rows.push_back({plat::Variant("Item " + std::to_string(i)), plat::Variant(std::int32_t{i}),
                      plat::Variant(""), plat::Variant("Item")});
    p.enumItems = Model::table(rows);
    model->parameters["units"] = p;
    manager->knows(sdk::sdkAToffline, "units");
    host = plat::CreateWindowEx(0, plat::kAxHostClass,
                                CRVH__000DTMENUMDISPLAYCTRLLib::kEnumDisplayCtrlProgId,
                                plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 339, 78, form.hWnd());
    control = dynamic_cast<impl::CEnumDisplayCtrl*>(plat::ui::hostedControl(host).get());
    if (!control) std::abort();
    control->SetType(guixml::PAR_VARIABLE, 0, kind);
    control->SetLayout(60, 150, 20);
    control->SetVariableInfo("units", "", "", 0, "", "",
                             static_cast<guixml::IGuiXmlModel*>(model.get()),
                             static_cast<sdk::ISDKManager*>(manager.get()), nullptr, 0);
    control->DisplayActivation(1);
    control->EnableObservers(0);
  }
  ~EnumBench() {
    control->Disconnect();
    plat::DestroyWindow(host);
  }
  plat::Form form;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::HWND host = 0;
  impl::CEnumDisplayCtrl* control = nullptr;
};

void BM_AThousandUpdatesOfAComboOf200Items(benchmark::State& state) {
  EnumBench bench(contract::CONTROL_COMBO);
  std::int32_t value = 0;
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) {
      value = (value + 37) % kItems;
      bench.control->Update(0, plat::Variant(value));
    }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AThousandUpdatesOfAComboOf200Items)->Unit(benchmark::kMillisecond);

void BM_ARefillOf200RadioButtons(benchmark::State& state) {
  EnumBench bench(contract::CONTROL_RADIO);
  plat::Variant valid = plat::Variant::array(plat::VT_I4, 0, kItems);
  for (int i = 0; i < kItems; ++i) valid.arrayForWrite().put(i, plat::Variant(std::int32_t{i}));
  for (auto _ : state) {
    if (bench.control->SetValidEnumItems(valid) != plat::S_OK) std::abort();
  }
  if (CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(*bench.control).size() != kItems)
    std::abort();
}
BENCHMARK(BM_ARefillOf200RadioButtons)->Unit(benchmark::kMillisecond);

}  // namespace
