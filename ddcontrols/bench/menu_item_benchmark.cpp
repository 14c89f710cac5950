// Painting a stack page of actions: 200 menu items with an icon and a caption wrapped to two
// lines, each painted into its display list.
#include <benchmark/benchmark.h>

#include <string>

#include "ddcontrols/controls.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "testing/manual_clock.h"

namespace {

void PaintTwoHundredActionItems(benchmark::State& state) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::ScopedManualClock clock(1000);
  plat::Form form;
  form.Show();
  plat::Pixmap pixels{18, 18, std::vector<std::uint32_t>(18 * 18, 0xFFC0A000)};
  plat::ComPtr<plat::IPicture> icon(plat::makeImagePicture(plat::PictureType::Icon, pixels).get());
  std::vector<plat::HWND> windows;
  for (int i = 0; i < 200; ++i) {
    const std::string name = "Action" + std::to_string(i);
    const plat::RECT place{0, 30 * i, 180, 30 * i + 30};
    plat::AddOptions options;
    options.place = &place;
    auto item = plat::query<VXRControls::_VXRMenuItem>(
        form.Controls().Add(VXRControls::kMenuItemProgId, name, options));
    form.Controls().Visible(name, true);
    item->Icon(icon.get());
    item->Caption("Device variable mapping and loop current " + std::to_string(i));
    windows.push_back(item->hWnd());
  }
  plat::MSG m;
  const auto pump = [&] {
    while (plat::PeekMessage(&m, 0, 0, 0, plat::PM_REMOVE)) plat::DispatchMessage(m);
  };
  pump();
  for (auto _ : state) {
    for (plat::HWND h : windows) plat::InvalidateRect(h, nullptr);
    pump();
    benchmark::DoNotOptimize(plat::windowSurface(windows.back()));
  }
  // What the last item painted: its icon and its two caption lines.
  const plat::Canvas* last = plat::windowSurface(windows.back());
  int texts = 0, images = 0;
  for (const plat::DrawOp& op : last ? last->ops() : std::vector<plat::DrawOp>{}) {
    texts += op.kind == plat::OpKind::Text;
    images += op.kind == plat::OpKind::Image;
  }
  state.counters["lines"] = texts;
  state.counters["icons"] = images;
}
BENCHMARK(PaintTwoHundredActionItems)->Unit(benchmark::kMillisecond);

}  // namespace
