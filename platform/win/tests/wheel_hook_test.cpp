// Two modules' wheel hook tables on one thread: each keeps to the windows it hooked; a table
// that goes lets its pages go safely.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/win/wheel_hook.h"

namespace {

using namespace plat;

constexpr UINT kPlain = WM_USER + 3;

std::vector<UINT>& ownMessages() {
  static thread_local std::vector<UINT> log;
  return log;
}
LRESULT ownProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == kPlain || m == WM_MOUSEWHEEL) {
    ownMessages().push_back(m);
    return 7;
  }
  return DefWindowProc(h, m, w, l);
}

struct CountingPage final : WheelPage {
  HWND window = 0;
  WNDPROC prev = nullptr;
  int wheels = 0;
  WNDPROC PrevWndProc() override { return prev; }
  void PrevWndProc(WNDPROC p) override { prev = p; }
  HWND WheelWindow() override { return window; }
  LRESULT MouseWheel(UINT, WPARAM, LPARAM) override {
    ++wheels;
    return 0;
  }
};

// Two modules, each with its table and its own window procedure.
WheelHooks& firstTable() {
  thread_local WheelHooks t;
  return t;
}
WheelHooks& secondTable() {
  thread_local WheelHooks t;
  return t;
}
LRESULT firstProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return firstTable().windowProc(h, m, w, l);
}
LRESULT secondProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return secondTable().windowProc(h, m, w, l);
}

TEST(WheelHooks, TwoModulesOnOneThreadKeepToTheirOwnWindows) {
  static const ATOM atom = RegisterClass({"WheelHooksTestWindow", ownProc});
  ASSERT_NE(atom, 0);
  const HWND a = CreateWindowEx(0, "WheelHooksTestWindow", "", WS_POPUP, 0, 0, 10, 10, 0);
  const HWND b = CreateWindowEx(0, "WheelHooksTestWindow", "", WS_POPUP, 0, 0, 10, 10, 0);
  auto pageA = std::make_shared<CountingPage>();
  auto pageB = std::make_shared<CountingPage>();
  pageA->window = a;
  pageB->window = b;
  firstTable().hook(a, pageA, &firstProc);
  secondTable().hook(b, pageB, &secondProc);
  // Both register the same message; neither table holds the other's window.
  EXPECT_NE(firstTable().rollMessage(), 0u);
  EXPECT_EQ(firstTable().rollMessage(), secondTable().rollMessage());
  EXPECT_TRUE(firstTable().hooked(a));
  EXPECT_FALSE(firstTable().hooked(b));
  EXPECT_FALSE(secondTable().hooked(a));

  SendMessage(a, WM_MOUSEWHEEL, 0, 0);
  SendMessage(b, secondTable().rollMessage(), 0, 0);
  SendMessage(b, WM_MOUSEWHEEL, 0, 0);
  EXPECT_EQ(pageA->wheels, 1);
  EXPECT_EQ(pageB->wheels, 2);
  EXPECT_TRUE(ownMessages().empty());
  EXPECT_EQ(SendMessage(a, kPlain, 0, 0), 7);
  EXPECT_EQ(SendMessage(b, kPlain, 0, 0), 7);

  // Unhooking one window of one table leaves the other as it was.
  firstTable().unhook(a);
  secondTable().unhook(a);
  EXPECT_EQ(GetWindowProc(a), &ownProc);
  EXPECT_EQ(GetWindowProc(b), &secondProc);
  SendMessage(b, WM_MOUSEWHEEL, 0, 0);
  EXPECT_EQ(pageB->wheels, 3);

  // A hooked window destroyed leaves its table.
  DestroyWindow(b);
  EXPECT_FALSE(secondTable().hooked(b));
  EXPECT_EQ(pageB->prev, nullptr);
  DestroyWindow(a);
}

// A page that takes its own hook off as it goes, through the table that holds it.
struct SelfUnhookingPage final : WheelPage {
  WheelHooks* table = nullptr;
  HWND window = 0;
  WNDPROC prev = nullptr;
  bool* gone = nullptr;
  ~SelfUnhookingPage() override {
    if (prev) table->unhook(window);
    *gone = true;
  }
  WNDPROC PrevWndProc() override { return prev; }
  void PrevWndProc(WNDPROC p) override { prev = p; }
  HWND WheelWindow() override { return window; }
  LRESULT MouseWheel(UINT, WPARAM, LPARAM) override { return 0; }
};

TEST(WheelHooks, ATableThatGoesLetsAPageUnhookingItselfFindNothing) {
  static const ATOM atom = RegisterClass({"WheelHooksTestWindow2", ownProc});
  ASSERT_NE(atom, 0);
  const HWND w = CreateWindowEx(0, "WheelHooksTestWindow2", "", WS_POPUP, 0, 0, 10, 10, 0);
  bool gone = false;
  {
    WheelHooks table;
    auto page = std::make_shared<SelfUnhookingPage>();
    page->table = &table;
    page->window = w;
    page->gone = &gone;
    table.hook(w, std::move(page), &firstProc);
    EXPECT_TRUE(table.hooked(w));
  }
  EXPECT_TRUE(gone) << "the page went with its table, without touching it twice";
  DestroyWindow(w);
}

}  // namespace
