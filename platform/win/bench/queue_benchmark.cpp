// Costs of the message queue: one posted message and its dispatch, timer set-up and
// tear-down among many running timers, and timer ticks served on a manual clock.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/win/win.h"
#include "testing/manual_clock.h"

using namespace plat;

namespace {

LRESULT countingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m != WM_USER && m != WM_TIMER) return DefWindowProc(h, m, w, l);
  static LRESULT sum = 0;
  sum += static_cast<LRESULT>(w);
  benchmark::DoNotOptimize(sum);
  return 0;
}

HWND benchWindow() {
  static const ATOM atom = RegisterClass({"BenchCounting", countingProc});
  (void)atom;
  HWND h = CreateWindowEx(0, "BenchCounting", "", 0, 0, 0, 1, 1, 0);
  if (!h) std::abort();
  return h;
}

void PostAndDispatch(benchmark::State& state) {
  HWND h = benchWindow();
  MSG m;
  for (auto _ : state) {
    PostMessage(h, WM_USER, 1, 2);
    PeekMessage(&m, 0, 0, 0, PM_REMOVE);
    DispatchMessage(m);
  }
  DestroyWindow(h);
}
BENCHMARK(PostAndDispatch);

// A burst of posts served by one DoEvents, per message.
void PostBurstThenDoEvents(benchmark::State& state) {
  HWND h = benchWindow();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) PostMessage(h, WM_USER, i);
    DoEvents();
  }
  state.SetItemsProcessed(state.iterations() * n);
  DestroyWindow(h);
}
BENCHMARK(PostBurstThenDoEvents)->Arg(64)->Arg(4096);

// Restarting and killing a timer while `range` other timers run (many instances on a thread).
void TimerChurn(benchmark::State& state) {
  HWND h = benchWindow();
  const int others = static_cast<int>(state.range(0));
  for (int i = 0; i < others; ++i) SetTimer(h, 1000 + i, 200 + i % 5000);
  for (auto _ : state) {
    SetTimer(h, 1, 300);
    SetTimer(h, 1, 2000);
    KillTimer(h, 1);
  }
  DestroyWindow(h);
}
BENCHMARK(TimerChurn)->Arg(0)->Arg(1000)->Arg(10000);

// Ten virtual seconds of 1000 instances' 300 ms and 2000 ms timers on a manual clock.
void TenVirtualSecondsOfTimers(benchmark::State& state) {
  testing_support::ScopedManualClock clock;
  HWND h = benchWindow();
  const int instances = static_cast<int>(state.range(0));
  for (int i = 0; i < instances; ++i) {
    SetTimer(h, 2 * i + 1, 300);
    SetTimer(h, 2 * i + 2, 2000);
  }
  for (auto _ : state) pumpMessagesFor(10000);
  state.SetItemsProcessed(state.iterations() * instances * 38);
  DestroyWindow(h);
}
BENCHMARK(TenVirtualSecondsOfTimers)->Arg(1)->Arg(1000);

}  // namespace
