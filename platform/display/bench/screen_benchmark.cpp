// What the screen costs, headless: a form of 1015 x 635 pixels holding 300 controls rendered
// into its framed image and encoded as PNG (what the render step writes); and the changed area
// of one text box after a keystroke rendered into an image the size of the form, as the
// display back end copies it after the paint.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/control_host.h"
#include "platform/ui/designed_form.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/window_paint.h"
#include "platform/win/win.h"
#include "testing/manual_clock.h"

namespace {

using namespace plat;

constexpr DesignProperty kBoxProps[] = {{"Text", "4.20"}};
constexpr DesignProperty kButtonProps[] = {{"Caption", "&Apply"}};
constexpr DesignProperty kCheckProps[] = {{"Caption", "Loop"}, {"Value", 1}};

// Five groups of columns, each a text box, a command button and a check box, in 20 rows.
constexpr auto kScreenDesign = [] {
  std::array<DesignedControl, 300> t{};
  for (int i = 0; i < 100; ++i) {
    const int row = i % 20, group = i / 20;
    const int left = group * 3000 + 60, top = row * 465 + 60;
    const auto at = [&](int column) { return static_cast<std::size_t>(i * 3 + column); };
    t[at(0)] =
        DesignedControl{"txtValue", ui::kTextBoxProgId, {}, left, top, 1000, 285, kBoxProps, i};
    t[at(1)] = DesignedControl{
        "cmdApply", ui::kCommandButtonProgId, {}, left + 1050, top, 900, 285, kButtonProps, i};
    t[at(2)] = DesignedControl{"chkLoop", ui::kCheckBoxProgId, {}, left + 2000, top, 900,
                               255,       kCheckProps,         i};
  }
  return t;
}();

void serveScreenQueue() {
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(m);
    DispatchMessage(m);
  }
}

struct ScreenForm {
  ScreenForm() {
    form.Caption("Parameters");
    form.Move(0, 0, 1015 * 15, 635 * 15);
    form.Load();
    loadDesignedControls(form.Controls(), kScreenDesign);
    form.Show();
    serveScreenQueue();
  }
  FixedTextMetric metric;
  ScopedTextMetric scoped{metric};
  testing_support::ScopedManualClock clock{1000};
  Form form;
};

void BM_RenderAFormOf300ControlsAndEncodeItAsPng(benchmark::State& state) {
  ScreenForm screen;
  std::size_t bytes = 0;
  for (auto _ : state) {
    InvalidateRect(screen.form.hWnd(), nullptr);
    for (HWND c : GetChildren(screen.form.hWnd())) InvalidateRect(c, nullptr);
    const std::vector<std::uint8_t> png = writePng(framedImage(screen.form.hWnd()));
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderAFormOf300ControlsAndEncodeItAsPng)->Unit(benchmark::kMillisecond);

void BM_CopyTheChangedAreaOfATextBoxAfterAKeystroke(benchmark::State& state) {
  ScreenForm screen;
  RasterTarget image(1015, 635);
  renderWindow(screen.form.hWnd(), image);
  std::vector<RECT> changed;
  const PaintObserver previous =
      setPaintObserver([&](HWND, const RECT& area) { changed.push_back(area); });
  const HWND box = screen.form.Controls().windowOf("txtValue", 57);
  SetFocus(box);
  serveScreenQueue();
  std::size_t areas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    changed.clear();
    ui::Input::key('A', true);
    ui::Input::key('A', false);
    serveScreenQueue();
    if (GetWindowText(box).size() > 200) SetWindowText(box, "4.20");
    serveScreenQueue();
    state.ResumeTiming();
    for (const RECT& area : changed) renderArea(screen.form.hWnd(), image, area);
    areas += changed.size();
  }
  setPaintObserver(previous);
  state.counters["areas_per_keystroke"] =
      static_cast<double>(areas) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CopyTheChangedAreaOfATextBoxAfterAKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
