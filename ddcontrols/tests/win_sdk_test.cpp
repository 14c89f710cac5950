#include "ddcontrols/src/win_sdk.h"

#include <gtest/gtest.h>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"
#include "testing/ui_harness.h"

using namespace VXRControls;

namespace {

// A window with a 3-pixel border and a 17-pixel caption: its hit test answers by region and
// keeps the last point it was asked about.
thread_local plat::LPARAM gLastHitPoint = 0;
plat::LRESULT framedWindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM w, plat::LPARAM l) {
  if (msg != plat::WM_NCHITTEST) return plat::DefWindowProc(h, msg, w, l);
  gLastHitPoint = l;
  plat::RECT r;
  plat::GetWindowRect(h, &r);
  const int x = static_cast<std::int16_t>(l & 0xFFFF) - r.left;
  const int y = static_cast<std::int16_t>((l >> 16) & 0xFFFF) - r.top;
  if (x < 0 || y < 0 || x >= r.width() || y >= r.height()) return 0;  // nowhere
  if (x < 3 || y < 3 || x >= r.width() - 3 || y >= r.height() - 3) return plat::HTBORDER;
  if (y < 20) return plat::HTCAPTION;
  return plat::HTCLIENT;
}

// A window that keeps the mouse and key messages it gets.
struct KeptMessage {
  plat::UINT message;
  plat::WPARAM wParam;
  plat::LPARAM lParam;
};
thread_local std::vector<KeptMessage> gKept;
plat::LRESULT keepingWindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM w, plat::LPARAM l) {
  if (msg == plat::WM_LBUTTONDOWN || msg == plat::WM_LBUTTONUP || msg == plat::WM_KEYDOWN ||
      msg == plat::WM_KEYUP)
    gKept.push_back({msg, w, l});
  return plat::DefWindowProc(h, msg, w, l);
}

class KeepingWindow {
 public:
  KeepingWindow() {
    static const plat::ATOM atom = plat::RegisterClass({"WinSdkKeepingWindow", keepingWindowProc});
    EXPECT_NE(atom, 0);
    gKept.clear();
    hwnd_ = plat::CreateWindowEx(0, "WinSdkKeepingWindow", "", plat::WS_POPUP | plat::WS_VISIBLE, 0,
                                 0, 100, 80, 0);
  }
  ~KeepingWindow() { plat::DestroyWindow(hwnd_); }
  plat::HWND hwnd() const { return hwnd_; }
  const std::vector<KeptMessage>& messages() const { return gKept; }
  void clear() { gKept.clear(); }

 private:
  plat::HWND hwnd_ = 0;
};

class WindowHelpersTest : public ::testing::Test {
 protected:
  WindowHelpersTest() { form.Show(); }
  plat::IHostedControl* add(std::string_view progId, std::string_view name) {
    const plat::RECT place{10, 10, 110, 40};
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* c = form.Controls().Add(progId, name, options);
    form.Controls().Visible(name, true);
    ui.pump();
    return c;
  }
  plat::HWND framedWindow(int x, int y) {
    static const plat::ATOM atom = plat::RegisterClass({"WinSdkFramedWindow", framedWindowProc});
    EXPECT_NE(atom, 0);
    return plat::CreateWindowEx(0, "WinSdkFramedWindow", "", plat::WS_POPUP | plat::WS_VISIBLE, x,
                                y, 200, 100, 0);
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
};

}  // namespace

TEST_F(WindowHelpersTest, UpperCaseStyleSetsOrClearsOnlyTheBitOfTheControlsKind) {
  plat::IHostedControl* combo = add(plat::ui::kComboBoxProgId, "Combo");
  plat::IHostedControl* text = add(plat::ui::kTextBoxProgId, "Text");
  struct Case {
    const char* name;
    plat::IHostedControl* control;
    bool on;
    std::uint32_t bit;
  };
  const Case cases[] = {
      {"combo box on", combo, true, 0x2000},
      {"combo box off", combo, false, 0x2000},
      {"text box on", text, true, 8},
      {"text box off", text, false, 8},
  };
  for (const Case& c : cases) {
    const auto h = static_cast<plat::HWND>(plat::getProperty(c.control, "hWnd").toI4());
    // Every other bit set or clear as it was: both patterns are kept.
    for (std::uint32_t others : {0x00000000u, 0x00F0C0F0u}) {
      const auto before = static_cast<std::uint32_t>(plat::GetWindowLongPtr(h, plat::GWL_STYLE));
      const std::uint32_t start = (before & 0xFF000000u) | (others & ~c.bit) | (c.on ? 0 : c.bit);
      plat::SetWindowLongPtr(h, plat::GWL_STYLE, start);
      WinSDK::SetUpperCaseStyle(c.control, c.on);
      const auto after = static_cast<std::uint32_t>(plat::GetWindowLongPtr(h, plat::GWL_STYLE));
      EXPECT_EQ(after, c.on ? start | c.bit : start & ~c.bit) << c.name << " " << others;
    }
  }
  EXPECT_NO_THROW(WinSDK::ModifyWindowStyle(0, 8, 0)) << "handle 0 does nothing";
  EXPECT_FALSE(WinSDK::HasVisibleStyle(0));
}

TEST_F(WindowHelpersTest, CursorCountsInTheClientAreaOnlyWhereTheHitTestSaysSo) {
  const plat::HWND w = framedWindow(300, 200);
  struct Case {
    const char* name;
    plat::POINT screen;
    bool inClient;
  };
  const Case cases[] = {
      {"the client area", {350, 250}, true},   {"the border", {301, 250}, false},
      {"the caption", {350, 210}, false},      {"outside", {299, 250}, false},
      {"below the window", {350, 300}, false},
  };
  for (const Case& c : cases) {
    plat::SetCursorPos(c.screen.x, c.screen.y);
    EXPECT_EQ(WinSDK::IsCursorInClient(w), c.inClient) << c.name;
    EXPECT_EQ(gLastHitPoint, WinSDK::packPoint(c.screen.x, c.screen.y)) << c.name;
  }
  // In the client area, inside the rectangle relative to the window's top left, inclusive.
  plat::SetCursorPos(350, 250);
  EXPECT_TRUE(WinSDK::IsCursorInRect(w, 50, 50, 60, 60));
  EXPECT_TRUE(WinSDK::IsCursorInRect(w, 40, 40, 50, 50));
  EXPECT_FALSE(WinSDK::IsCursorInRect(w, 51, 40, 60, 60));
  plat::SetCursorPos(350, 210);
  EXPECT_FALSE(WinSDK::IsCursorInRect(w, 0, 0, 199, 99)) << "the caption is no client area";
  plat::DestroyWindow(w);
}

TEST_F(WindowHelpersTest, ANegativeScreenXTravelsAsItsTwosComplement) {
  const plat::HWND w = framedWindow(-150, 40);
  plat::SetCursorPos(-100, 90);
  EXPECT_TRUE(WinSDK::IsCursorInClient(w));
  EXPECT_EQ(gLastHitPoint & 0xFFFF, 0xFF9C) << "-100 in the low word";
  EXPECT_EQ((gLastHitPoint >> 16) & 0xFFFF, 90) << "y unchanged in the high word";
  plat::DestroyWindow(w);
}

TEST_F(WindowHelpersTest, MouseButtonAndKeyStrokeMessages) {
  KeepingWindow target;
  WinSDK::SendMouseButton(target.hwnd(), true, 1 | 4, 1 | 2, 12, 34);
  WinSDK::SendMouseButton(target.hwnd(), false, 2, 0, -1, 5);
  ASSERT_EQ(target.messages().size(), 2u);
  EXPECT_EQ(target.messages()[0].message, plat::WM_LBUTTONDOWN);
  EXPECT_EQ(target.messages()[0].wParam, 0x01u | 0x10u | 0x04u | 0x08u);
  EXPECT_EQ(target.messages()[0].lParam, (34 << 16) | 12);
  EXPECT_EQ(target.messages()[1].message, plat::WM_LBUTTONUP);
  EXPECT_EQ(target.messages()[1].wParam, 0x02u);
  EXPECT_EQ(target.messages()[1].lParam, (5 << 16) | 0xFFFF);

  target.clear();
  WinSDK::SendKeyStroke(target.hwnd(), 0x0D);
  EXPECT_TRUE(target.messages().empty()) << "posted, not sent";
  ui.pump();
  ASSERT_EQ(target.messages().size(), 2u);
  EXPECT_EQ(target.messages()[0].message, plat::WM_KEYDOWN);
  EXPECT_EQ(target.messages()[0].wParam, 0x0Du);
  EXPECT_EQ(target.messages()[0].lParam, 0);
  EXPECT_EQ(target.messages()[1].message, plat::WM_KEYUP);
  EXPECT_EQ(target.messages()[1].wParam, 0x0Du);
  EXPECT_EQ(static_cast<std::uint32_t>(target.messages()[1].lParam), 0xC0000000u);
}

TEST_F(WindowHelpersTest, ComboDropDownHonoursTheFocusCondition) {
  plat::IHostedControl* combo = add(plat::ui::kComboBoxProgId, "Combo");
  add(plat::ui::kTextBoxProgId, "Other");
  plat::callByName(combo, "AddItem", {plat::Variant(std::string("one"))});
  const auto h = static_cast<plat::HWND>(plat::getProperty(combo, "hWnd").toI4());
  const auto open = [&] { return plat::SendMessage(h, plat::CB_GETDROPPEDSTATE) != 0; };
  bool condition = true;

  plat::SetFocus(form.Controls().windowOf("Other"));
  WinSDK::ShowComboDropDown(h, true, condition);
  EXPECT_FALSE(open()) << "the focus is elsewhere";

  const plat::HWND edit = plat::GetWindow(h, plat::GW_CHILD);
  ASSERT_NE(edit, 0u) << "a drop-down combo has its own edit field";
  plat::SetFocus(edit);
  WinSDK::ShowComboDropDown(h, true, condition);
  EXPECT_TRUE(open()) << "the focus in the combo's edit field counts as the combo";
  WinSDK::ShowComboDropDown(h, false, condition);
  EXPECT_FALSE(open());

  plat::SetFocus(form.Controls().windowOf("Other"));
  bool unconditional = false;
  WinSDK::ShowComboDropDown(h, true, unconditional);
  EXPECT_TRUE(open()) << "without the condition the focus does not matter";
  WinSDK::ShowComboDropDown(h, false, unconditional);
}

TEST_F(WindowHelpersTest, InvalidationAndFocusRectangleReachOnePixelBeyondTheCorners) {
  KeepingWindow target;
  plat::ValidateRect(target.hwnd(), nullptr);
  WinSDK::InvalidateRectangle(target.hwnd(), 2, 3, 10, 20);
  plat::RECT r;
  ASSERT_TRUE(plat::GetUpdateRect(target.hwnd(), &r));
  EXPECT_EQ(r, (plat::RECT{2, 3, 11, 21}));
  WinSDK::InvalidateWindow(target.hwnd());
  ASSERT_TRUE(plat::GetUpdateRect(target.hwnd(), &r));
  plat::RECT client;
  plat::GetClientRect(target.hwnd(), &client);
  EXPECT_EQ(r, client);

  plat::Canvas canvas(40, 40);
  const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Window);
  WinSDK::DrawFocusRectangle(dc, 4, 5, 20, 30);
  plat::DeleteDC(dc);
  ASSERT_EQ(canvas.ops().size(), 1u);
  EXPECT_EQ(canvas.ops()[0].kind, plat::OpKind::FocusRect);
  EXPECT_EQ(canvas.ops()[0].rect, (plat::RECT{4, 5, 21, 31}));
  EXPECT_TRUE(WinSDK::IsEnabledWindow(target.hwnd()));
  plat::EnableWindow(target.hwnd(), false);
  EXPECT_FALSE(WinSDK::IsEnabledWindow(target.hwnd()));
}
