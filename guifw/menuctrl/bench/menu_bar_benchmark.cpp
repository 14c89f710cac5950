// The menu bar's figures, on the scripted SDK manager and description model:
// - LoadDtmMenu of 200 items in 20 popups and 5 enumeration popups of 10 entries each, every
//   enumeration popup's four observations attached and enabled.
// - 1,000 value updates of one enabled enumeration popup, each a new value, so that each one
//   rebuilds the popup.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "guifw/menuctrl/src/menu_bar_ctrl.h"
#include "guifw/menuctrl/tests/menu_bar_probe.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using Ctrl = CRVH__000DtmMenuCtrl::CMenubarControl;
using Model = testing_support::ScriptedGuiXmlModel;
using plat::Variant;

constexpr int kPopups = 20, kItemsPerPopup = 10, kEnumPopups = 5, kEntries = 10;
constexpr int kUpdates = 1'000;

std::vector<Variant> row(std::string caption, guixml::MenuType kind, guixml::ActionType action,
                         std::string target, std::string menu = {}, std::string variable = {}) {
  return {Variant(caption),
          Variant(std::int32_t{kind}),
          Variant(std::int32_t{action}),
          Variant(target),
          Variant(menu),
          Variant(variable)};
}

struct Bench {
  Bench() {
    plat::ui::registerAxHostClass();
    form.Show();
    std::vector<std::vector<Variant>> rows;
    for (int p = 0; p < kPopups; ++p) {
      rows.push_back(
          row("Popup " + std::to_string(p), guixml::kPOPUP_BEGIN, guixml::kDIALOGBOX, ""));
      for (int i = 0; i < kItemsPerPopup; ++i)
        rows.push_back(row("Item " + std::to_string(i), guixml::kMENUITEM, guixml::kFUNCTION,
                           "fn_" + std::to_string(p * kItemsPerPopup + i)));
      rows.push_back(row("", guixml::kPOPUP_END, guixml::kDIALOGBOX, ""));
    }
    std::vector<std::vector<Variant>> entries;
    for (int e = 0; e < kEntries; ++e)
      entries.push_back({Variant("entry " + std::to_string(e)), Variant(std::int32_t{e}),
                         Variant(""), Variant("")});
    for (int v = 0; v < kEnumPopups; ++v) {
      const std::string name = "enum_" + std::to_string(v);
      rows.push_back(row("Enum " + std::to_string(v), guixml::kPOPUP_BEGIN, guixml::kENUM, "",
                         "menu_" + name, name));
      rows.push_back(row("", guixml::kPOPUP_END, guixml::kDIALOGBOX, ""));
      Model::Parameter parameter;
      parameter.type = parameter.declaredType = guixml::TYPE_DD_ENUM8;
      parameter.enumItems = Model::table(entries);
      model->parameters[name] = parameter;
      manager->knows(sdk::sdkAToffline, name);
    }
    model->menubarItems = Model::table(rows);
    host = plat::CreateWindowEx(0, plat::kAxHostClass, CRVH__000DTMMENUCTRLLib::kMenuBarCtrlProgId,
                                plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 800, 60, form.hWnd());
    control = dynamic_cast<Ctrl*>(plat::ui::hostedControl(host).get());
    if (!control) std::abort();
    control->Initialize(nullptr, static_cast<sdk::ISDKManager*>(manager.get()), 0);
  }
  ~Bench() {
    control->Disconnect();
    plat::DestroyWindow(host);
  }
  void load() {
    std::int32_t height = 0;
    if (control->LoadDtmMenu(static_cast<guixml::IGuiXmlModel*>(model.get()), 0, &height) !=
        plat::S_OK)
      std::abort();
  }

  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric scoped{fixed};
  plat::Form form;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::HWND host = 0;
  Ctrl* control = nullptr;
};

void LoadDtmMenuOf200ItemsAnd5EnumerationPopups(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.load();
    b.manager->clearCalls();
  }
  if (CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(*b.control).size() !=
      kPopups * kItemsPerPopup + kEnumPopups * kEntries)
    std::abort();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LoadDtmMenuOf200ItemsAnd5EnumerationPopups)->Unit(benchmark::kMillisecond);

void ThousandValueUpdatesRebuildingAnEnumerationPopup(benchmark::State& state) {
  Bench b;
  b.load();
  // The popup of variable 0 enabled: validity, availability, value and entries reported.
  const auto cookie = [](std::int32_t k) { return static_cast<sdk::SDKHANDLE>(k); };
  Variant valid = Variant::array(plat::VT_I4, 0, kEntries);
  for (std::int32_t e = 0; e < kEntries; ++e) valid.arrayForWrite().put(e, Variant(e));
  b.control->Update(cookie(0), Variant(true));
  b.control->Update(cookie(1), Variant(true));
  b.control->Update(cookie(2), valid);
  for (auto _ : state) {
    for (int i = 0; i < kUpdates; ++i)
      b.control->Update(cookie(3), Variant(static_cast<std::int32_t>(i % kEntries)));
    b.manager->clearCalls();
  }
  if (!CRVH__000DtmMenuCtrl::MenuBarProbe::menuVariables(*b.control)[0]->enabled()) std::abort();
  state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(ThousandValueUpdatesRebuildingAnEnumerationPopup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
