// A form of 300 controls built from its design table, laid out, shown, painted into the display
// lists and destroyed, once a cycle; the heap it holds at its peak and what a cycle leaves.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/com/classes.h"
#include "platform/ui/control_host.h"
#include "platform/ui/designed_form.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "testing/heap_count.h"

namespace {

namespace heap = testing_support::heap;
using namespace plat;

struct BenchKeyClass {
  static constexpr Clsid clsid = guid("{5E2D8C41-9B07-4A3F-8C16-D4E0A7B35F92}");
};
constexpr std::string_view kBenchKeyProgId = "PlatUiBench.Key";

LRESULT benchKeyProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_PAINT) return DefWindowProc(h, msg, w, l);
  PAINTSTRUCT ps;
  if (Canvas* c = BeginPaint(h, &ps)) {
    RECT r;
    GetClientRect(h, &r);
    c->edge(r, true);
    c->textOut(POINT{4, 2}, "Key");
    EndPaint(h, ps);
  }
  return 0;
}

// A button-like control: a window with an edge and a caption.
class BenchKey final : public Implements<IHostedControl> {
 public:
  void SetSite(IControlSite*) override {}
  HWND CreateControlWindow(HWND parent) override {
    return CreateWindowEx(0, "PlatUiBenchKey", "", WS_CHILD, 0, 0, 10, 10, parent);
  }
  void InitProperties() override {}
  void ReadProperties(ControlPropertyBag& bag) override {
    caption_ = bag.readString("Caption", "");
  }
  void WriteProperties(ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}

 private:
  std::string caption_;
};

constexpr DesignProperty kBenchKeyProps[] = {{"Caption", "Key"}};

// 300 keys in 15 rows of 20, one control array.
constexpr auto kBenchDesign = [] {
  std::array<DesignedControl, 300> t{};
  for (int i = 0; i < 300; ++i)
    t[static_cast<std::size_t>(i)] = DesignedControl{
        "cmdKey", kBenchKeyProgId, {}, (i % 20) * 600, (i / 20) * 450, 570, 420, kBenchKeyProps, i};
  return t;
}();

class BenchForm final : public Form {};

// Counts the operations handed to it.
class CountingTarget final : public CanvasTarget {
 public:
  void execute(const DrawOp&) override { ++ops; }
  std::int64_t ops = 0;
};

// Heap held after the layout and after the paint, in the last cycle.
std::int64_t gLaidOut = 0, gPainted = 0;
void oneCycle(CountingTarget& target) {
  const std::int64_t base = heap::liveBytes();
  BenchForm form;
  form.Move(0, 0, 12300, 7200);
  form.Load();
  {
    ControlHost host(form.hWnd(), &form.scale());
    loadDesignedControls(host, kBenchDesign);
    gLaidOut = heap::liveBytes() - base;
    form.Show();
    form.render(target);
    gPainted = heap::liveBytes() - base;
  }
  form.Unload();
  // The cycle runs in the thread's message loop: what it posted is served.
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) DispatchMessage(m);
}

void BM_FormOf300Controls(benchmark::State& state) {
  addClass(classEntry<BenchKey, BenchKeyClass>("BenchKey", kBenchKeyProgId));
  static const ATOM atom = RegisterClass({"PlatUiBenchKey", benchKeyProc});
  if (!atom) state.SkipWithError("no window class");
  CountingTarget target;
  oneCycle(target);  // the first cycle makes what stays (classes, caches)
  const std::int64_t settled = heap::liveBytes();
  std::int64_t peak = 0;
  for (auto _ : state) {
    const std::int64_t before = heap::liveBytes();
    heap::resetPeak();
    oneCycle(target);
    peak = std::max(peak, heap::peakBytes() - before);
  }
  state.counters["bytes_laid_out"] = static_cast<double>(gLaidOut);
  state.counters["bytes_painted"] = static_cast<double>(gPainted);
  state.counters["peak_bytes_per_cycle"] = static_cast<double>(peak);
  state.counters["bytes_left_after_all_cycles"] = static_cast<double>(heap::liveBytes() - settled);
  state.counters["ops_painted_per_cycle"] =
      static_cast<double>(target.ops) / static_cast<double>(state.iterations() + 1);
  removeClass(BenchKeyClass::clsid);
}
BENCHMARK(BM_FormOf300Controls)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
