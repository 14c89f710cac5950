// Dialogs for the tests of the dialog layer: a resource table of templates, bitmaps and a
// cursor under a test instance, a shown host window whose answers a test sets, a dialog
// procedure that records what it gets, and three hosted test controls (a composite control,
// a plain windowed control, an object that is no control). On the deterministic text metric
// and the manual clock of the harness.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/composite_control.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"
#include "platform/ui/window_paint.h"
#include "testing/ui_harness.h"

namespace dialog_fixture {

using namespace plat;

inline constexpr HINSTANCE kInstance = 0x5EED;
inline constexpr DWORD kFont = DS_SETFONT;
inline constexpr DialogFont kSansSerif8{"MS Sans Serif", 8};

// A child dialog of 226 x 35 dialog units: a label, a field and a button.
inline constexpr DialogItem kRowItems[] = {
    {kStaticClass, 201, "Label", WS_VISIBLE, 0, 4, 3, 42, 11},
    {"Edit", 202, "", WS_VISIBLE | WS_TABSTOP, WS_EX_CLIENTEDGE, 94, 1, 21, 13},
    {"Button", 203, "OK", WS_VISIBLE | WS_TABSTOP, 0, 150, 1, 40, 14},
};
inline constexpr DialogTemplate kRowDialog{
    WS_CHILD | WS_VISIBLE | kFont, 0, 0, 0, 226, 35, kSansSerif8, {}, kRowItems};

// The composite test control's dialog (resource 103): three tab stops.
inline constexpr DialogItem kCompositeItems[] = {
    {"Edit", 1001, "", WS_VISIBLE | WS_TABSTOP, 0, 4, 4, 60, 12},
    {"Edit", 1002, "", WS_VISIBLE | WS_TABSTOP, 0, 70, 4, 60, 12},
    {"Button", 1003, "Go", WS_VISIBLE | WS_TABSTOP, 0, 140, 4, 40, 14},
};
inline constexpr DialogTemplate kCompositeDialog{
    WS_CHILD | kFont, WS_EX_CONTROLPARENT, 0, 0, 226, 35, kSansSerif8, {}, kCompositeItems};

// A nested dialog that is a control parent (DS_CONTROL): two tab stops.
inline constexpr DialogItem kNestedItems[] = {
    {"Edit", 21, "", WS_VISIBLE | WS_TABSTOP, 0, 2, 2, 40, 12},
    {"Button", 22, "Inner", WS_VISIBLE | WS_TABSTOP, 0, 50, 2, 40, 14},
};
inline constexpr DialogTemplate kNestedDialog{
    WS_CHILD | WS_VISIBLE | DS_CONTROL | kFont, 0, 0, 20, 100, 20, kSansSerif8, {}, kNestedItems};

inline constexpr auto kSwatch = [] {
  PixelArt<4, 2> a;
  a.fill(kInkWhite);
  a.set(0, 0, kInkRed);
  a.set(3, 1, kInkBlue);
  return a;
}();
inline constexpr PictureImage kSwatchImage = pixelTableImage(kSwatch);
inline constexpr auto kArrowArt = [] {
  PixelArt<8, 8> a;
  a.line(0, 0, 7, 7, kInkBlack);
  return a;
}();
inline constexpr CursorResource kArrowCursor{pixelTableImage(kArrowArt), POINT{1, 1}};

inline constexpr ResourceEntry kResources[] = {
    dialogResource(102, kRowDialog),    dialogResource(103, kCompositeDialog),
    dialogResource(104, kNestedDialog), bitmapResource(231, kSwatchImage),
    cursorResource(249, kArrowCursor),
};

// ---- What the recording dialog procedure got, and how it answers --------------------------

struct Seen {
  HWND h;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
inline std::vector<Seen>& seen() {
  static thread_local std::vector<Seen> v;
  return v;
}
using Answer = std::function<std::optional<LONG_PTR>(HWND, UINT, WPARAM, LPARAM)>;
inline Answer& dialogAnswer() {
  static thread_local Answer a;
  return a;
}
inline LONG_PTR recordingDialogProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  seen().push_back({h, msg, wParam, lParam});
  if (dialogAnswer())
    if (const auto r = dialogAnswer()(h, msg, wParam, lParam)) return *r;
  return msg == WM_INITDIALOG ? 1 : 0;
}
inline std::vector<Seen> seenOf(UINT msg) {
  std::vector<Seen> out;
  for (const Seen& s : seen())
    if (s.msg == msg) out.push_back(s);
  return out;
}

// ---- The host window: a test sets what it answers -----------------------------------------

inline Answer& hostAnswer() {
  static thread_local Answer a;
  return a;
}
inline LRESULT hostProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hostAnswer())
    if (const auto r = hostAnswer()(h, msg, wParam, lParam)) return *r;
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    if (Canvas* c = BeginPaint(h, &ps)) {
      c->fillRect(ps.rcPaint, RGB(255, 255, 255));
      EndPaint(h, ps);
    }
    return 0;
  }
  if (msg == WM_ERASEBKGND) return 1;
  return DefWindowProc(h, msg, wParam, lParam);
}

// ---- Hosted test controls -----------------------------------------------------------------

struct ITestHosted : Unknown {
  PLAT_INTERFACE(Unknown, "{9B0C7E31-64A2-4D3B-8E15-3F6A2C1D7E01}");
  virtual HWND controlWindow() = 0;
  virtual AmbientProperties ambient() = 0;
};

inline std::vector<std::string>& controlLog() {
  static thread_local std::vector<std::string> v;
  return v;
}

// The composite test control: its dialog is resource 103; it logs its dialog's first messages
// and may keep Tab for itself in its pre-translation.
class TestComposite final : public ui::CompositeControlFaces<ITestHosted> {
 public:
  static constexpr Clsid clsid = guid("{9B0C7E31-64A2-4D3B-8E15-3F6A2C1D7E02}");
  static bool& keepsTab() {
    static thread_local bool on = false;
    return on;
  }
  TestComposite() : ControlFaces(kInstance, 103) {}
  ~TestComposite() override { controlLog().push_back("TestComposite gone"); }
  HWND controlWindow() override { return hWnd(); }
  AmbientProperties ambient() override { return site() ? site()->Ambient() : AmbientProperties{}; }
  bool PreTranslateMessage(const MSG& msg) override {
    if (keepsTab() && msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) {
      controlLog().push_back("TestComposite kept Tab");
      return true;
    }
    return CompositeControl::PreTranslateMessage(msg);
  }

 protected:
  bool dialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    if (msg == WM_INITDIALOG || msg == WM_SETFONT)
      controlLog().push_back(msg == WM_INITDIALOG ? "TestComposite WM_INITDIALOG"
                                                  : "TestComposite WM_SETFONT");
    return false;
  }
};

inline LRESULT plainWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(h, msg, wParam, lParam);
}

// A windowed control of no dialog: a window of its own that it destroys as it goes.
class PlainControl final : public Implements<IHostedControl, ITestHosted> {
 public:
  static constexpr Clsid clsid = guid("{9B0C7E31-64A2-4D3B-8E15-3F6A2C1D7E03}");
  ~PlainControl() override {
    controlLog().push_back(std::string("PlainControl gone, its host window ") +
                           (IsWindow(host_) ? "still there" : "gone"));
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  }
  void SetSite(IControlSite* site) override { site_ = site; }
  HWND CreateControlWindow(HWND parent) override {
    static const ATOM atom = RegisterClass({"DialogTestPlainControl", &plainWindowProc});
    (void)atom;
    host_ = parent;
    hwnd_ = CreateWindowEx(0, "DialogTestPlainControl", "", WS_CHILD, 0, 0, 10, 10, parent);
    return hwnd_;
  }
  void InitProperties() override { controlLog().push_back("PlainControl InitProperties"); }
  void ReadProperties(ControlPropertyBag&) override {}
  void WriteProperties(ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}
  HWND controlWindow() override { return hwnd_; }
  AmbientProperties ambient() override { return site_ ? site_->Ambient() : AmbientProperties{}; }

 private:
  ComPtr<IControlSite> site_;
  HWND hwnd_ = 0;
  HWND host_ = 0;
};

// An object that is no control.
struct INothing : Unknown {
  PLAT_CLASS_INTERFACE(Unknown, "{9B0C7E31-64A2-4D3B-8E15-3F6A2C1D7E04}",
                       "{9B0C7E31-64A2-4D3B-8E15-3F6A2C1D7E05}");
};
class NotAControl final : public Implements<INothing> {};

inline constexpr std::string_view kCompositeProgId = "PlatUiDialogTests.Composite";
inline constexpr std::string_view kPlainProgId = "PlatUiDialogTests.Plain";
inline constexpr std::string_view kNotAControlProgId = "PlatUiDialogTests.NotAControl";

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    registerResources(kInstance, kResources);
    addClass(classEntry<TestComposite>("Composite", kCompositeProgId));
    addClass(classEntry<PlainControl>("Plain", kPlainProgId));
    addClass(classEntry<NotAControl>("NotAControl", kNotAControlProgId));
    seen().clear();
    controlLog().clear();
    dialogAnswer() = nullptr;
    hostAnswer() = nullptr;
    TestComposite::keepsTab() = false;
    static const ATOM atom = RegisterClass({"DialogTestHost", &hostProc});
    EXPECT_NE(atom, 0);
    host = CreateWindowEx(0, "DialogTestHost", "Host", WS_POPUP | WS_VISIBLE, 10, 10, 500, 300, 0);
  }
  ~DialogTest() override {
    dialogAnswer() = nullptr;  // they may name what the test body held
    hostAnswer() = nullptr;
    DestroyWindow(host);
  }
  HWND child(const DialogTemplate& t, LPARAM parameter = 0) {
    return CreateDialogIndirectParam(kInstance, &t, host, &recordingDialogProc, parameter);
  }
  static RECT rectIn(HWND h) {
    RECT r{};
    GetWindowRectInParent(h, &r);
    return r;
  }

  FixedTextMetric fixed_;
  ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  HWND host = 0;
};

}  // namespace dialog_fixture
