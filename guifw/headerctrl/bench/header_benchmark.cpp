// The header control's figures, on the scripted SDK manager and description model, its places
// made by the static display control library registered for the process:
// - a header of nine places and both logos hosted, initialised and laid out, then taken down;
// - 1,000 relayouts of one such header at changing widths.
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "guifw/headerctrl/src/header_control.h"
#include "guifw/headerctrl/tests/header_control_probe.h"
#include "platform/draw/picture_files.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using Header = CRVH__000DtmHeaderCtrl::CHeaderControl;
using Model = testing_support::ScriptedGuiXmlModel;

constexpr int kRelayouts = 1'000;

std::string pictureFile(const std::string& folder, const char* name, int w, int h) {
  const plat::Pixmap p{w, h,
                       std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0xFF2050A0u)};
  const std::vector<std::uint8_t> bytes = plat::writeBmp(p);
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

struct Bench {
  Bench() {
    testing_support::registerServersForProcess(
        {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmStaticDisplayCtrl"});
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    form.Show();
    plat::MoveWindow(form.hWnd(), 0, 0, 1400, 120);
    model->logos[guixml::LOGO_VENDOR] = {pictureFile(folder.path(), "vendor.bmp", 193, 73)};
    model->parameterRefs["picture"] = pictureFile(folder.path(), "left.bmp", 64, 64);
    Model::HeaderEntry left;
    left.parameter = "picture";
    model->headerEntries[Model::headerKey(guixml::MODE_GENERAL, "LEFT")] = left;
    for (int v = 0; v < 3; ++v)
      for (int h = 0; h < 3; ++h) {
        const std::string name = "v" + std::to_string(v) + std::to_string(h);
        Model::Parameter p;
        p.label = "Value " + name;
        p.type = p.declaredType = guixml::TYPE_DD_FLOAT;
        p.sizeInBit = 32;
        model->parameters[name] = p;
        manager->knows(sdk::sdkATonline, name);
        manager->knows(sdk::sdkAToffline, name);
        Model::HeaderEntry e;
        e.parameter = name;
        e.type = guixml::HEADERVARTYPE_STATIC;
        model->headerEntries[Model::headerKey(
            guixml::MODE_GENERAL, "V" + std::to_string(v) + "H" + std::to_string(h))] = e;
      }
    manager->get_DDProcessing(processing.put());
  }
  // A header hosted, initialised online and laid out.
  Header* make(plat::HWND& window) {
    window =
        plat::CreateWindowEx(0, plat::kAxHostClass, CRVH__000DTMHEADERCTRLLib::kHeaderControlProgId,
                             plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 1300, 80, form.hWnd());
    auto* header = dynamic_cast<Header*>(plat::ui::hostedControl(window).get());
    plat::MoveWindow(header->hWnd(), 0, 0, 1300, 80);
    header->Initialize(static_cast<guixml::IGuiXmlModel*>(model.get()),
                       static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), 1, 0, 0, 0,
                       0xF0F0F0, "header", 20011);
    return header;
  }

  testing_support::TempFolder folder;
  plat::Form form;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::ComPtr<sdk::ISDKDDProcessing> processing;
};

void BM_AHeaderOfNinePlacesAndBothLogosInitialisedAndLaidOut(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    plat::HWND window = 0;
    Header* header = b.make(window);
    benchmark::DoNotOptimize(
        CRVH__000DtmHeaderCtrl::HeaderControlProbe::lastLayout(*header).neededHeight);
    state.PauseTiming();
    int places = 0;
    for (int i = 0; i < 9; ++i)
      places += CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, i / 3, i % 3).created;
    state.counters["places"] = places;
    state.counters["logos"] =
        (CRVH__000DtmHeaderCtrl::HeaderControlProbe::hasLeftLogo(*header) ? 1 : 0) + 1;
    header->Disconnect(0);
    plat::DestroyWindow(window);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AHeaderOfNinePlacesAndBothLogosInitialisedAndLaidOut)->Unit(benchmark::kMillisecond);

void BM_AThousandRelayoutsAtChangingWidths(benchmark::State& state) {
  Bench b;
  plat::HWND window = 0;
  Header* header = b.make(window);
  for (auto _ : state)
    for (int i = 0; i < kRelayouts; ++i) {
      plat::MoveWindow(header->hWnd(), 0, 0, 600 + (i * 37) % 700, 80);
      benchmark::DoNotOptimize(
          CRVH__000DtmHeaderCtrl::HeaderControlProbe::lastLayout(*header).neededHeight);
    }
  header->Disconnect(0);
  plat::DestroyWindow(window);
}
BENCHMARK(BM_AThousandRelayoutsAtChangingWidths)->Unit(benchmark::kMillisecond);

}  // namespace
