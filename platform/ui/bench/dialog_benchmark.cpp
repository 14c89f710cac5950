// Dialogs from templates: a dialog of 40 items made and destroyed; 10,000 Tab presses handed to
// IsDialogMessage over a dialog of 30 tab stops; 1,000 "AtlAxWin" windows, each hosting a small
// test control, made and destroyed.
#include <benchmark/benchmark.h>

#include <array>

#include "platform/com/classes.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/control_host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/static_control.h"
#include "testing/manual_clock.h"

namespace {

using namespace plat;

// Rows of a label, a field and a button; rows of fields and buttons only for the Tab case.
template <std::size_t N>
constexpr std::array<DialogItem, N> dialogRows(bool labels) {
  std::array<DialogItem, N> items{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto row = static_cast<std::int16_t>(i / 3 * 14);
    switch (labels ? i % 3 : 1 + i % 2) {
      case 0:
        items[i] = {
            kStaticClass, static_cast<int>(100 + i), "Label:", WS_VISIBLE, 0, 4, row, 40, 12};
        break;
      case 1:
        items[i] = {"Edit",
                    static_cast<int>(100 + i),
                    "",
                    WS_VISIBLE | WS_TABSTOP,
                    WS_EX_CLIENTEDGE,
                    50,
                    row,
                    60,
                    12};
        break;
      default:
        items[i] = {
            "Button", static_cast<int>(100 + i), "Apply", WS_VISIBLE | WS_TABSTOP, 0, 120, row, 40,
            12};
        break;
    }
  }
  return items;
}

constexpr auto kFortyItems = dialogRows<40>(true);
constexpr DialogTemplate kFortyDialog{WS_POPUP | DS_SETFONT, 0,  0,          0, 200, 200,
                                      {"MS Sans Serif", 8},  {}, kFortyItems};
static_assert(dialogTemplateFits(kFortyDialog));
constexpr auto kThirtyStops = dialogRows<30>(false);
constexpr DialogTemplate kThirtyDialog{
    WS_POPUP | WS_VISIBLE | DS_SETFONT, 0, 0, 0, 200, 240, {"MS Sans Serif", 8}, {}, kThirtyStops};

void BM_DialogOf40ItemsMadeAndDestroyed(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  testing_support::ScopedManualClock clock(1000);
  for (auto _ : state) {
    const HWND d = CreateDialogIndirectParam(0, &kFortyDialog, 0, nullptr, 0);
    benchmark::DoNotOptimize(d);
    DestroyWindow(d);
  }
}
BENCHMARK(BM_DialogOf40ItemsMadeAndDestroyed)->Unit(benchmark::kMicrosecond);

void BM_TabPressesOver30Items(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  testing_support::ScopedManualClock clock(1000);
  const HWND d = CreateDialogIndirectParam(0, &kThirtyDialog, 0, nullptr, 0);
  SetFocus(GetDlgItem(d, 100));
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      const MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 1, 0, {}};
      benchmark::DoNotOptimize(IsDialogMessage(d, &tab));
    }
  }
  DestroyWindow(d);
}
BENCHMARK(BM_TabPressesOver30Items)->Unit(benchmark::kMillisecond);

// The smallest windowed control: a child window and nothing else.
class BenchHosted final : public Implements<IHostedControl> {
 public:
  static constexpr Clsid clsid = guid("{2E8D5F60-1B7C-4A3E-9D24-6C0F1A8B3E71}");
  ~BenchHosted() override {
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  }
  void SetSite(IControlSite* site) override { site_ = site; }
  HWND CreateControlWindow(HWND parent) override {
    static const ATOM atom = RegisterClass({"DialogBenchControl", &DefWindowProc});
    (void)atom;
    hwnd_ = CreateWindowEx(0, "DialogBenchControl", "", WS_CHILD, 0, 0, 10, 10, parent);
    return hwnd_;
  }
  void InitProperties() override {}
  void ReadProperties(ControlPropertyBag&) override {}
  void WriteProperties(ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}

 private:
  ComPtr<IControlSite> site_;
  HWND hwnd_ = 0;
};

void BM_AxHostWindowsMadeAndDestroyed(benchmark::State& state) {
  testing_support::ScopedManualClock clock(1000);
  addClass(classEntry<BenchHosted>("BenchHosted", "PlatUiBench.Hosted"));
  static const ATOM atom = RegisterClass({"DialogBenchParent", &DefWindowProc});
  (void)atom;
  const HWND parent = CreateWindowEx(0, "DialogBenchParent", "", WS_POPUP, 0, 0, 400, 300, 0);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      const HWND h = CreateWindowEx(0, kAxHostClass, "PlatUiBench.Hosted", WS_CHILD | WS_VISIBLE, 0,
                                    0, 100, 20, parent);
      benchmark::DoNotOptimize(h);
      DestroyWindow(h);
    }
  }
  DestroyWindow(parent);
  removeClass(BenchHosted::clsid);
}
BENCHMARK(BM_AxHostWindowsMadeAndDestroyed)->Unit(benchmark::kMillisecond);

}  // namespace
