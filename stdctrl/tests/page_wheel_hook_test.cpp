// The observe and simulation pages' mouse wheel: hooking a page's window, wheel messages
// turned into scroll steps, every other message passed on, and the hook taken off again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/objects/unknown.h"
#include "stdctrl/src/page_wheel_hook.h"

namespace {

using namespace VXRHCRVH__000Ctrl;
namespace Wheel = VXRHCRVH__000Ctrl::MouseWheelHook;

// The messages the windows' own procedure got (other than those a window gets as it is made).
std::vector<plat::UINT>& wheelWindowLog() {
  static thread_local std::vector<plat::UINT> log;
  return log;
}
constexpr plat::UINT kPlainMessage = plat::WM_USER + 7;
constexpr plat::LRESULT kOwnAnswer = 42;

plat::LRESULT wheelTestWindowProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  if (m == kPlainMessage || m == plat::WM_MOUSEWHEEL) {
    wheelWindowLog().push_back(m);
    return kOwnAnswer;
  }
  return plat::DefWindowProc(h, m, w, l);
}

// A page with a vertical scroll bar, as the observe and simulation pages scroll: a wheel
// turned towards the user (wParam below 0) one step down unless at the maximum, away from
// the user one step up unless at 0; always answered 0.
struct ScrollState {
  bool barVisible = true;
  std::int32_t value = 5, max = 10;
  std::int32_t calls = 0;
};
template <class Face>
class WheelTestPage : public plat::Implements<Face> {
 public:
  plat::HWND window = 0;
  plat::WNDPROC prev = nullptr;
  ScrollState scroll;

  plat::WNDPROC PrevWndProc() override { return prev; }
  void PrevWndProc(plat::WNDPROC proc) override { prev = proc; }
  plat::HWND WheelWindow() override { return window; }
  plat::LRESULT MouseWheel(plat::UINT, plat::WPARAM wParam, plat::LPARAM) override {
    ++scroll.calls;
    if (!scroll.barVisible) return 0;
    const auto delta = static_cast<std::int32_t>(static_cast<std::uint32_t>(wParam));
    if (delta < 0 && scroll.value < scroll.max) ++scroll.value;
    if (delta >= 1 && scroll.value > 0) --scroll.value;
    return 0;
  }
};
using ObservePage = WheelTestPage<IObserveWheel>;
using SimulationPage = WheelTestPage<ISimulationWheel>;

// A page answering both interfaces: its simulation face is another page, so each face counts
// its own calls.
class BothPage final : public WheelTestPage<IObserveWheel> {
 public:
  plat::ComPtr<SimulationPage> simulation = plat::makeObject<SimulationPage>();
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (iid == ISimulationWheel::iid) return simulation->QueryInterface(iid, out);
    return WheelTestPage<IObserveWheel>::QueryInterface(iid, out);
  }
};

// A page answering neither wheel interface.
struct INoWheel : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5D8C0B7A-3F21-4E6D-A9B4-17C2E0F5D3A8}");
};
class NoWheelPage final : public plat::Implements<INoWheel> {};

class MouseWheelHookTest : public ::testing::Test {
 protected:
  MouseWheelHookTest() { wheelWindowLog().clear(); }
  ~MouseWheelHookTest() override {
    for (plat::HWND h : windows_) {
      Wheel::WheelUnHook(h);
      plat::DestroyWindow(h);
    }
  }
  plat::HWND window() {
    static const plat::ATOM atom =
        plat::RegisterClass({"WheelHookTestWindow", wheelTestWindowProc});
    EXPECT_NE(atom, 0);
    const plat::HWND h =
        plat::CreateWindowEx(0, "WheelHookTestWindow", "", plat::WS_POPUP, 0, 0, 10, 10, 0);
    windows_.push_back(h);
    return h;
  }
  template <class Page>
  plat::ComPtr<Page> page(plat::HWND h) {
    auto p = plat::makeObject<Page>();
    p->window = h;
    return p;
  }
  // A wheel turn: the delta in the high word, as the platform sends it; "towards the user"
  // makes the whole parameter negative.
  static plat::LRESULT turn(plat::HWND h, bool towardsUser, plat::UINT msg = plat::WM_MOUSEWHEEL) {
    const std::int32_t delta = towardsUser ? -120 : 120;
    const auto wParam = static_cast<plat::WPARAM>(static_cast<std::uint32_t>(delta) << 16);
    return plat::SendMessage(h, msg, wParam, 0);
  }
  std::vector<plat::HWND> windows_;
};

TEST_F(MouseWheelHookTest, WheelMessagesScrollTheHookedPageAndOthersReachItsWindow) {
  struct Case {
    const char* what;
    bool barVisible;
    std::int32_t value, max;
    bool towardsUser;
    bool registered;  // the registered "MSWHEEL_ROLLMSG" instead of 522
    std::int32_t after;
  };
  const Case cases[] = {
      {"towards the user: one step down", true, 5, 10, true, false, 6},
      {"away from the user: one step up", true, 5, 10, false, false, 4},
      {"down at the maximum", true, 10, 10, true, false, 10},
      {"up at 0", true, 0, 10, false, false, 0},
      {"the registered message scrolls too", true, 5, 10, true, true, 6},
      {"a hidden scroll bar changes nothing", false, 5, 10, true, false, 5},
  };
  for (const Case& c : cases) {
    const plat::HWND h = window();
    auto p = page<ObservePage>(h);
    p->scroll = ScrollState{c.barVisible, c.value, c.max, 0};
    Wheel::WheelHook(h, p.get());
    ASSERT_NE(Wheel::registeredMessage(), 0u);
    EXPECT_EQ(p->prev, &wheelTestWindowProc) << c.what;
    const plat::UINT msg = c.registered ? Wheel::registeredMessage() : plat::WM_MOUSEWHEEL;
    EXPECT_EQ(turn(h, c.towardsUser, msg), 0) << c.what;
    EXPECT_EQ(p->scroll.value, c.after) << c.what;
    EXPECT_EQ(p->scroll.calls, 1) << c.what;
  }
  // The wheel went to nobody else; a plain message reaches the window's own procedure.
  EXPECT_TRUE(wheelWindowLog().empty());
  EXPECT_EQ(plat::SendMessage(windows_.front(), kPlainMessage, 0, 0), kOwnAnswer);
  EXPECT_EQ(wheelWindowLog(), std::vector<plat::UINT>{kPlainMessage});
}

TEST_F(MouseWheelHookTest, APageHookedTwiceKeepsItsFirstHook) {
  const plat::HWND h = window();
  auto first = page<SimulationPage>(h);
  Wheel::WheelHook(h, first.get());
  ASSERT_EQ(first->prev, &wheelTestWindowProc);
  // Again with the same page, and with another page on the same window: nothing changes.
  Wheel::WheelHook(h, first.get());
  EXPECT_EQ(first->prev, &wheelTestWindowProc);
  auto second = page<SimulationPage>(h);
  Wheel::WheelHook(h, second.get());
  EXPECT_EQ(second->prev, nullptr);
  EXPECT_EQ(plat::GetWindowProc(h), &Wheel::WheelWindowProc);
  turn(h, true);
  EXPECT_EQ(first->scroll.calls, 1);
  EXPECT_EQ(second->scroll.calls, 0);
  // One unhook restores the window's own procedure.
  Wheel::WheelUnHook(h);
  EXPECT_EQ(plat::GetWindowProc(h), &wheelTestWindowProc);
  EXPECT_FALSE(Wheel::isHooked(h));
}

TEST_F(MouseWheelHookTest, UnhookingGivesTheWindowItsProcedureBack) {
  const plat::HWND h = window();
  auto p = page<ObservePage>(h);
  Wheel::WheelHook(h, p.get());
  Wheel::WheelUnHook(h);
  EXPECT_EQ(plat::GetWindowProc(h), &wheelTestWindowProc);
  EXPECT_EQ(p->prev, nullptr);
  // The wheel is the window's own again; a second unhook (the page's end) does nothing.
  EXPECT_EQ(turn(h, true), kOwnAnswer);
  EXPECT_EQ(p->scroll.calls, 0);
  Wheel::WheelUnHook(h);
  EXPECT_EQ(plat::GetWindowProc(h), &wheelTestWindowProc);
  // A window whose entry is gone while its procedure is still the hook's answers 0.
  plat::SetWindowProc(h, &Wheel::WheelWindowProc);
  EXPECT_EQ(plat::SendMessage(h, kPlainMessage, 0, 0), 0);
  EXPECT_EQ(turn(h, true), 0);
  EXPECT_EQ(std::count(wheelWindowLog().begin(), wheelWindowLog().end(), kPlainMessage), 0);
  plat::SetWindowProc(h, &wheelTestWindowProc);
}

TEST_F(MouseWheelHookTest, TheObservePagesMembersServeAPageAnsweringBoth) {
  const plat::HWND h = window();
  auto both = page<BothPage>(h);
  both->simulation->window = h;
  Wheel::WheelHook(h, both.get());
  EXPECT_EQ(both->prev, &wheelTestWindowProc);
  EXPECT_EQ(both->simulation->prev, nullptr);
  turn(h, false);
  EXPECT_EQ(both->scroll.calls, 1);
  EXPECT_EQ(both->simulation->scroll.calls, 0);
}

// A page answering neither interface has no procedure to keep: its window is left alone, or
// every message of it would be lost.
TEST_F(MouseWheelHookTest, APageWithoutTheWheelMembersIsNotHooked) {
  const plat::HWND h = window();
  auto none = plat::makeObject<NoWheelPage>();
  Wheel::WheelHook(h, none.get());
  EXPECT_FALSE(Wheel::isHooked(h));
  EXPECT_EQ(plat::GetWindowProc(h), &wheelTestWindowProc);
  EXPECT_EQ(plat::SendMessage(h, kPlainMessage, 0, 0), kOwnAnswer);
}

TEST_F(MouseWheelHookTest, AWindowDestroyedWhileHookedIsForgotten) {
  const plat::HWND h = window();
  auto p = page<ObservePage>(h);
  Wheel::WheelHook(h, p.get());
  ASSERT_TRUE(Wheel::isHooked(h));
  plat::DestroyWindow(h);
  EXPECT_FALSE(Wheel::isHooked(h));
  EXPECT_EQ(p->prev, nullptr);
}

}  // namespace
