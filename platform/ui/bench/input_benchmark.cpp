// Routing input over a form of 300 controls, and entering and leaving a modal loop.
// Figures to reach: 100,000 mouse moves and 10,000 key presses under 150 ms in all; a modal
// loop entered and left under 20 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/com/classes.h"
#include "platform/ui/control_host.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/modal.h"
#include "platform/ui/user_control.h"
#include "testing/manual_clock.h"

namespace {

using namespace plat;

struct BenchControlClass {
  static constexpr Clsid clsid = guid("{9B1D6C2E-41A7-4F0E-8E53-3C7B1A2D5E61}");
};
constexpr std::string_view kBenchControl = "PlatUiBench.Control";

// A control that counts what it gets, as a control with handlers would.
class CountingControl final : public UserControl {
 public:
  int events = 0;

 protected:
  void UserControl_MouseMove(int, int, float, float) override { ++events; }
  void UserControl_KeyDown(int&, int) override { ++events; }
  void UserControl_KeyPress(int&) override { ++events; }
  void UserControl_KeyUp(int&, int) override { ++events; }
};

void pump() {
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(m);
    DispatchMessage(m);
  }
}

// A 640 x 480 form with 300 controls of 30 x 20 pixels in rows of 20.
struct BusyForm {
  BusyForm() {
    addClass(classEntry<CountingControl, BenchControlClass>("Control", kBenchControl));
    form.Move(0, 0, 640 * 15, 480 * 15);
    form.Show();
    host = std::make_unique<ControlHost>(form.hWnd(), &form.scale());
    for (int i = 0; i < 300; ++i) {
      const std::string name = "C" + std::to_string(i);
      host->Add(kBenchControl, name);
      host->Move(name, (i % 20) * 32 * 15.0, (i / 20) * 22 * 15.0, 30 * 15.0, 20 * 15.0);
      host->Visible(name, true);
    }
    SetFocus(host->windowOf("C150"));
  }
  ~BusyForm() {
    host.reset();
    form.Unload();
    removeClass(BenchControlClass::clsid);
  }
  testing_support::ScopedManualClock clock;
  Form form;
  std::unique_ptr<ControlHost> host;
};

void BM_RouteMouseMovesAndKeyPresses(benchmark::State& state) {
  BusyForm f;
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) {
      ui::Input::mouseMove(POINT{(i * 7) % 640, (i * 13) % 330});
      pump();
    }
    for (int i = 0; i < 10000; ++i) {
      ui::Input::key('A' + i % 26, true);
      pump();
      ui::Input::key('A' + i % 26, false);
      pump();
    }
  }
}
BENCHMARK(BM_RouteMouseMovesAndKeyPresses)->Unit(benchmark::kMillisecond);

void BM_EnterAndLeaveAModalLoop(benchmark::State& state) {
  testing_support::ScopedManualClock clock;
  Form owner;
  owner.Show();
  Form dialog;
  dialog.Load();
  ui::setModalLoopHook([&](HWND) { dialog.Hide(); });
  for (auto _ : state) ui::runModal(dialog.hWnd());
  ui::setModalLoopHook(nullptr);
  dialog.Unload();
  owner.Unload();
}
BENCHMARK(BM_EnterAndLeaveAModalLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
