// The intrinsic controls: a form of 100 text boxes, 100 command buttons and 100 check boxes
// made from its design table, laid out, shown, painted and destroyed, once a cycle; and 10,000
// characters typed through the input router into a text box that holds 2,000.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/draw/canvas.h"
#include "platform/ui/control_host.h"
#include "platform/ui/designed_form.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/window_paint.h"
#include "testing/manual_clock.h"

namespace {

using namespace plat;

constexpr DesignProperty kTextProps[] = {{"Text", "Value"}};
constexpr DesignProperty kButtonProps[] = {{"Caption", "&Apply"}};
constexpr DesignProperty kCheckProps[] = {{"Caption", "Loop"}, {"Value", 1}};

// Three columns of 100 rows: a text box, a command button and a check box in each row.
constexpr auto kIntrinsicDesign = [] {
  std::array<DesignedControl, 300> t{};
  for (int i = 0; i < 100; ++i) {
    const int top = i * 300;
    const auto at = [](int i, int column) { return static_cast<std::size_t>(i * 3 + column); };
    t[at(i, 0)] =
        DesignedControl{"txtValue", ui::kTextBoxProgId, {}, 0, top, 1500, 285, kTextProps, i};
    t[at(i, 1)] = DesignedControl{
        "cmdApply", ui::kCommandButtonProgId, {}, 1600, top, 1125, 285, kButtonProps, i};
    t[at(i, 2)] =
        DesignedControl{"chkLoop", ui::kCheckBoxProgId, {}, 2800, top, 1500, 255, kCheckProps, i};
  }
  return t;
}();

class OpCounter final : public CanvasTarget {
 public:
  void execute(const DrawOp&) override { ++ops; }
  std::int64_t ops = 0;
};

void serveIntrinsicQueue() {
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(m);
    DispatchMessage(m);
  }
}

void BM_FormOfIntrinsicControls(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  OpCounter target;
  for (auto _ : state) {
    Form form;
    form.Move(0, 0, 4800, 30300);
    form.Load();
    {
      ControlHost host(form.hWnd(), &form.scale());
      loadDesignedControls(host, kIntrinsicDesign);
      form.Show();
      form.render(target);
    }
    form.Unload();
    serveIntrinsicQueue();
  }
  state.counters["ops_painted_per_cycle"] =
      static_cast<double>(target.ops) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FormOfIntrinsicControls)->Unit(benchmark::kMillisecond);

void BM_TypeIntoATextBox(benchmark::State& state) {
  FixedTextMetric metric;
  ScopedTextMetric scoped(metric);
  testing_support::ScopedManualClock clock(1000);
  Form form;
  form.Show();
  ControlHost host(form.hWnd(), &form.scale());
  const std::string start(2000, 'x');
  for (auto _ : state) {
    state.PauseTiming();
    if (host.Count()) host.Remove("txt");
    host.Add(ui::kTextBoxProgId, "txt");
    host.Move("txt", 0, 0, 3000, 300);
    host.Visible("txt", true);
    const HWND box = host.windowOf("txt");
    SetWindowText(box, start);
    SetFocus(box);
    serveIntrinsicQueue();
    state.ResumeTiming();
    for (int i = 0; i < 10000; ++i) {
      ui::Input::key('A', true);
      ui::Input::key('A', false);
      serveIntrinsicQueue();
    }
  }
}
BENCHMARK(BM_TypeIntoATextBox)->Unit(benchmark::kMillisecond);

}  // namespace
