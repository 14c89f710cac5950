// What the echo curve control costs where it is used most: the control made, initialised and
// laid out with its first read from a business object answering inside the call (as the curve
// business object does with a server that answers at once: the summary, the parts of 32 points
// alternating with the rejection parts, progress after each part, the end), a read with the
// rejection curve, one part of a curve, a resize of the whole tree with the layout timer's
// settle, and a full repaint as the screen shows it; the picture made for Print and Save as a
// bitmap, the metafile saved, and the window drawn into a PNG as the frame's render step does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/window_paint.h"
#include "platform/win/win.h"
#include "sdkmodules/echocurve/src/echo_control.h"
#include "sdkmodules/echocurve/tests/echo_control_probe.h"
#include "sdkmodules/echocurve/tests/scripted_curve_bo.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/manual_clock.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

namespace sdk = SdkTypeCatalog;
using ECHO_CURVE_GUI::EchoControlProbe;
using ECHO_CURVE_GUI::TKCVEchoCtrl;
using plat::ComPtr;
using plat::Variant;

void pumpQueue() {
  plat::MSG m;
  while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) {
    plat::TranslateMessage(m);
    plat::DispatchMessage(m);
  }
}

// The Kestrel R2's read as its business object hands it: 301 echo points and 161 rejection
// points in parts of 32, each followed by the progress.
void kestrelRead(TKCRVCOMMONBOLibrary::ITKCRVBOCallback& client, bool rejection) {
  Variant summary = Variant::array(plat::VT_VARIANT, 0, 11);
  const std::int32_t words[] = {301, 7750, 250, 550, 3318, 0, 6500, 4250, 161, 30, 75};
  for (std::int32_t i = 0; i < 11; ++i) summary.arrayForWrite().put(i, Variant(words[i]));
  client.OnGetSummaryData(&summary);
  const auto part = [](std::int32_t from, std::int32_t count) {
    Variant p = Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
      p.arrayForWrite().put(i, Variant(static_cast<std::uint8_t>((from + i) % 90)));
    return p;
  };
  std::int32_t echo = 0, rejected = 0;
  while (echo < 301 || (rejection && rejected < 161)) {
    if (echo < 301) {
      Variant p = part(echo, std::min(32, 301 - echo));
      echo += 32;
      client.OnGetCurveData(&p);
      client.OnProgress(Variant(""), Variant(static_cast<std::uint8_t>(std::min(echo, 301) / 3)));
    }
    if (rejection && rejected < 161) {
      Variant p = part(rejected, std::min(32, 161 - rejected));
      rejected += 32;
      client.OnGetRJData(&p);
    }
  }
  client.OnDataFinished();
}

// The Kestrel R2's messages file and a business object that answers each read inside the call.
struct EchoBench {
  EchoBench() {
    messagesFound = !messages.empty();
    folder.make("CVEchoMessages.xml", messages);
    bo->onRead = &kestrelRead;
    manager->dataPath(folder.path());
    manager->privateDialogs(true);
    manager->module("TKCRVCOMMONBOLibrary", ComPtr<plat::Unknown>(bo));
    form.Move(0, 0, 1100 * 15, 800 * 15);
    form.Show();
  }
  ~EchoBench() { end(); }
  TKCVEchoCtrl& start(int width = 1000, int height = 700) {
    const plat::RECT place{0, 0, width, height};
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* hosted =
        form.Controls().Add(ECHO_CURVE_GUI::BuildTraits::kControlProgId, "Echo", options);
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
  void click(std::string_view name) {
    plat::SendMessage(control->Controls().windowOf(name), plat::BM_CLICK, 0, 0);
  }
  std::int32_t points(std::int32_t curve) {
    return plat::invokeById(control->Controls().Item("trEchoCurveDisplay"), 68,
                            plat::DISPATCH_METHOD, {Variant::byRef(&curve)})
        .toI4();
  }

  testing_support::ScopedManualClock clock;
  testing_support::TempFolder folder;
  const std::string messages = testing_support::TempFolder::read(
      testing_support::sourceTree() / "data/drivers/VXRHCRV00005600E20301/CVEchoMessages.xml");
  bool messagesFound = false;
  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<echo_control_tests::ScriptedCurveBO> bo =
      plat::makeObject<echo_control_tests::ScriptedCurveBO>();
  plat::Form form;
  TKCVEchoCtrl* control = nullptr;
  ComPtr<sdk::ISDKModule> module;
};

// Made, initialised and laid out; its first read of 301 + 161 points ends inside Initialize.
void BM_ControlStartedWithItsFirstRead(benchmark::State& state) {
  EchoBench b;
  b.bo->targetRejection = true;
  // Without the variables' names of the messages file the control starts no read at all.
  if (!b.messagesFound) state.SkipWithError("the messages file was not found");
  for (auto _ : state) {
    b.start();
    if (b.points(0) != 301 || b.points(1) != 161)
      state.SkipWithError("the first read did not draw the curves");
    b.bo->calls.clear();
    b.end();
  }
}
BENCHMARK(BM_ControlStartedWithItsFirstRead)->Unit(benchmark::kMillisecond);

// Refresh with the rejection box ticked: 301 echo points and 161 rejection points.
void BM_ReadOf301And161Points(benchmark::State& state) {
  EchoBench b;
  b.start();
  b.click("chkDisplayEchoRejection");
  for (auto _ : state) b.click("cmdRefresh");
  if (b.points(0) != 301 || b.points(1) != 161) state.SkipWithError("the read was not whole");
}
BENCHMARK(BM_ReadOf301And161Points)->Unit(benchmark::kMillisecond);

// One part of 32 points appended to the curve being read.
void BM_OnePartOf32Points(benchmark::State& state) {
  EchoBench b;
  TKCVEchoCtrl& c = b.start();
  Variant summary = Variant::array(plat::VT_VARIANT, 0, 11);
  const std::int32_t words[] = {301, 7750, 250, 550, 3318, 0, 6500, 4250, 161, 30, 75};
  for (std::int32_t i = 0; i < 11; ++i) summary.arrayForWrite().put(i, Variant(words[i]));
  c.OnGetSummaryData(&summary);
  Variant part = Variant::array(plat::VT_VARIANT, 0, 32);
  for (std::int32_t i = 0; i < 32; ++i) part.arrayForWrite().put(i, Variant(std::uint8_t(i)));
  for (auto _ : state) {
    Variant p = part;
    c.OnGetCurveData(&p);
  }
}
BENCHMARK(BM_OnePartOf32Points)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The control resized (the whole tree laid out again) and the layout timer's two ticks, the
// second of which sees the chart settled and places the scales and markers.
void BM_ResizeAndSettle(benchmark::State& state) {
  EchoBench b;
  b.start();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    b.form.Controls().Move("Echo", 0, 0, (wide ? 1050 : 1000) * 15.0, (wide ? 740 : 700) * 15.0);
    for (int tick = 0; tick < 2; ++tick) {
      b.clock->advance(400);
      pumpQueue();
    }
  }
  if (plat::getProperty(b.control->Controls().Item("tmrWorkAround"), "Enabled").toBool())
    state.SkipWithError("the layout did not settle");
}
BENCHMARK(BM_ResizeAndSettle)->Unit(benchmark::kMillisecond);

// The control painted whole (its paint runs the panels' refreshes) and the window rendered as
// the screen shows it.
void BM_FullRepaint(benchmark::State& state) {
  EchoBench b;
  b.start();
  const plat::HWND window = b.form.hWnd();
  plat::RasterTarget image(1100, 800);
  for (auto _ : state) {
    plat::InvalidateRect(b.control->hWnd(), nullptr);
    plat::UpdateWindow(b.control->hWnd());
    plat::renderWindow(window, image);
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// The document of the smallest canvas (chart 699 x 345, document 859 x 700): the chart's and the
// scales' images copied on and the frame drawn, then the canvas cleared, as Print and Save as a
// bitmap make it.
void BM_ScreenShotWithItsFrame(benchmark::State& state) {
  EchoBench b;
  TKCVEchoCtrl& c = b.start(802, 600);
  if (c.documentSize().cx != 859 || c.documentSize().cy != 700)
    state.SkipWithError("not the smallest canvas");
  for (auto _ : state) {
    c.MakeScreenShot();
    benchmark::DoNotOptimize(EchoControlProbe::document(c).pixels().data());
    c.clearDocument();
  }
}
BENCHMARK(BM_ScreenShotWithItsFrame)->Unit(benchmark::kMillisecond);

// The same document recorded into a metafile and written to its file.
void BM_MetafileSaved(benchmark::State& state) {
  EchoBench b;
  TKCVEchoCtrl& c = b.start(802, 600);
  const std::string file = b.folder.path() + "/echo.emf";
  for (auto _ : state) c.SaveEMF(file);
}
BENCHMARK(BM_MetafileSaved)->Unit(benchmark::kMillisecond);

// The window after its first read drawn with the frame's border and caption and encoded as
// PNG: the render step's work once the window has settled.
void BM_WindowRenderedToPng(benchmark::State& state) {
  EchoBench b;
  b.start();
  for (int tick = 0; tick < 4; ++tick) {
    b.clock->advance(400);
    pumpQueue();
  }
  const plat::HWND window = b.form.hWnd();
  for (auto _ : state) {
    const plat::Pixmap image = plat::framedImage(window);
    benchmark::DoNotOptimize(plat::writePng(image).size());
  }
}
BENCHMARK(BM_WindowRenderedToPng)->Unit(benchmark::kMillisecond);

}  // namespace
