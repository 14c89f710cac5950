// What the guided-wave radar echo control costs where it is used most: the control made and
// initialised with its first read of the Vireo 3x R2's 384 points in 16 parts from a business
// object answering inside the call (as the echo curve business object does with a server that
// answers at once), the picture composed with its decorations as a save or print makes it, and
// the texts applied with the legend laid out as a language change does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/ui/form.h"
#include "platform/win/win.h"
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"
#include "sdkmodules/gwrecho/tests/gwr_echo_probe.h"
#include "sdkmodules/gwrecho/tests/scripted_echo_bo.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::Variant;
using TKCRVE5HEchoCurveGUI::GwrEchoProbe;
using TKCRVE5HEchoCurveGUI::TKCVEchoCtrl;

void pumpQueue() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
    plat::TranslateMessage(m);
    plat::DispatchMessage(m);
  }
}

// The Vireo's read: the summary, 384 points in 16 parts of 24, the progress after each, the end.
void vireoRead(TKCRVHARTBOLib::ITKCVHBOCallback& client) {
  Variant summary = gwr_echo_tests::GwrSummary{}.array();
  client.OnGetSummaryData(&summary);
  for (std::int32_t part = 0; part < 16; ++part) {
    Variant p = Variant::array(plat::VT_VARIANT, 0, 24);
    for (std::int32_t i = 0; i < 24; ++i)
      p.arrayForWrite().put(i, Variant(static_cast<std::uint8_t>((part * 24 + i) % 200)));
    client.OnGetCurveData(&p);
    client.OnProgress(Variant(""), Variant(static_cast<std::uint8_t>((part + 1) * 100 / 16)));
  }
  client.OnDataFinished();
}

struct GwrBench {
  GwrBench() {
    testing_support::registerServersForProcess({"VXRAsynchronizer"});
    folder.make("CVEchoMessages.xml", testing_support::TempFolder::read(
                                          testing_support::sourceTree() /
                                          "data/drivers/VXRHCRV56E50202/CVEchoMessages.xml"));
    bo->onRead = &vireoRead;
    bo->recording = false;
    manager->dataPath(folder.path());
    manager->privateDialogs(true);
    manager->module("TKCRVHARTBO", ComPtr<plat::Unknown>(bo));
    form.Move(0, 0, 1100 * 15, 800 * 15);
    form.Show();
  }
  ~GwrBench() { end(); }
  TKCVEchoCtrl& start() {
    const plat::RECT place{0, 0, 1000, 700};
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* hosted =
        form.Controls().Add(TKCRVE5HEchoCurveGUI::kControlProgId, "Echo", options);
    form.Controls().Visible("Echo", true);
    control = dynamic_cast<TKCVEchoCtrl*>(hosted);
    module = plat::query<sdk::ISDKModule>(hosted);
    module->Initialize("20000", 20000, "", manager.get());
    pumpQueue();
    return *control;
  }
  void end() {
    if (!module) return;
    std::int32_t answer = 0;
    module->QueryDisconnect(&answer);
    module = nullptr;
    form.Controls().Remove("Echo");
    control = nullptr;
    pumpQueue();
  }
  std::int32_t points(std::int32_t curve) {
    return plat::invokeById(control->Controls().Item("trEchoCurveDisplay"), 68,
                            plat::DISPATCH_METHOD, {Variant::byRef(&curve)})
        .toI4();
  }

  testing_support::ScopedManualClock clock;
  testing_support::TempFolder folder;
  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<gwr_echo_tests::ScriptedEchoBO> bo = plat::makeObject<gwr_echo_tests::ScriptedEchoBO>();
  plat::Form form;
  TKCVEchoCtrl* control = nullptr;
  ComPtr<sdk::ISDKModule> module;
};

// Made and initialised; its first read of 384 points ends inside Initialize.
void BM_ControlStartedWithItsFirstRead(benchmark::State& state) {
  GwrBench b;
  for (auto _ : state) {
    b.start();
    if (b.points(0) != 384) state.SkipWithError("the first read did not draw the curve");
    b.end();
  }
}
BENCHMARK(BM_ControlStartedWithItsFirstRead)->Unit(benchmark::kMillisecond);

// The picture of a save or print: the chart's snapshots and every decoration.
void BM_ComposeScreenPicture(benchmark::State& state) {
  GwrBench b;
  TKCVEchoCtrl& c = b.start();
  for (int tick = 0; tick < 3; ++tick) c.workAroundTick();
  for (auto _ : state) {
    c.ComposeScreenPicture();
    benchmark::DoNotOptimize(GwrEchoProbe::screenPicture(c));
  }
  if (!GwrEchoProbe::screenPicture(c) ||
      GwrEchoProbe::screenPicture(c)->width() != c.pictureWidth())
    state.SkipWithError("nothing was composed");
}
BENCHMARK(BM_ComposeScreenPicture)->Unit(benchmark::kMillisecond);

// The texts of a language applied to every caption, the legend laid out from their widths.
void BM_ApplyTextsWithTheLegend(benchmark::State& state) {
  GwrBench b;
  b.start();
  bool german = false;
  for (auto _ : state) {
    german = !german;
    b.module->OnLanguageIDChange(german ? "de" : "en");
  }
}
BENCHMARK(BM_ApplyTextsWithTheLegend)->Unit(benchmark::kMicrosecond);

}  // namespace
