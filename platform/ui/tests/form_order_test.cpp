#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/form.h"
#include "platform/ui/window_paint.h"
#include "platform/win/error_report.h"
#include "testing/error_of.h"
#include "testing/manual_clock.h"

using namespace plat;
using testing_support::errorOf;

namespace {

// A form that counts its Paint events and paints nothing of its own.
class CountingForm final : public Form {
 public:
  int paints = 0;

 protected:
  void Form_Paint(Canvas&) override { ++paints; }
};

struct FocusKeyClass {
  static constexpr Clsid clsid = guid("{B7D04E62-3A19-4C8E-9F51-2E6A0D7C4B83}");
};
constexpr std::string_view kFocusKeyProgId = "PlatUiTests.FocusKey";

class FocusKey final : public Implements<IHostedControl> {
 public:
  void SetSite(IControlSite*) override {}
  HWND CreateControlWindow(HWND parent) override {
    return CreateWindowEx(0, "FormOrderTestWindow", "", WS_CHILD, 0, 0, 20, 10, parent);
  }
  void InitProperties() override {}
  void ReadProperties(ControlPropertyBag&) override {}
  void WriteProperties(ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}
};

class FormOrderTest : public ::testing::Test {
 protected:
  FormOrderTest() {
    static const ATOM atom = RegisterClass({"FormOrderTestWindow", DefWindowProc});
    EXPECT_NE(atom, 0);
    addClass(classEntry<FocusKey, FocusKeyClass>("FocusKey", kFocusKeyProgId));
  }
  ~FormOrderTest() override { removeClass(FocusKeyClass::clsid); }
  testing_support::ScopedManualClock clock_{1000};
};

// A child that erases itself with its background colour.
LRESULT erasingChildProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m != WM_PAINT) return DefWindowProc(h, m, w, l);
  PAINTSTRUCT ps;
  if (BeginPaint(h, &ps)) EndPaint(h, ps);
  return 0;
}

// Which of the two windows stands above the other among the thread's top-level windows (the
// last of them is the topmost); other windows of the thread, such as its tooltip popup, which
// an earlier test may have made, do not count.
HWND upperOf(HWND a, HWND b) {
  const std::vector<HWND> windows = GetThreadWindows();
  const auto at = [&](HWND h) { return std::find(windows.begin(), windows.end(), h); };
  EXPECT_NE(at(a), windows.end());
  EXPECT_NE(at(b), windows.end());
  return at(a) > at(b) ? a : b;
}

Pixmap iconImage() {
  Pixmap p;
  p.width = 2;
  p.height = 2;
  p.pixels.assign(4, 0xFF102030);
  return p;
}

}  // namespace

TEST_F(FormOrderTest, ZOrderAndShowOrderTheFormsAmongTheTopLevelWindows) {
  CountingForm a, b;
  a.Move(0, 0, 1500, 1500);
  b.Move(750, 750, 1500, 1500);
  a.Show();
  b.Show();
  const POINT overlap{60, 60};
  EXPECT_EQ(WindowFromPoint(overlap), b.hWnd()) << "the form shown last is on top";
  struct Step {
    const char* name;
    Form* form;
    int position;
    HWND top;
  };
  const Step steps[] = {
      {"the first to the front", &a, 0, a.hWnd()},
      {"the first to the back", &a, 1, b.hWnd()},
      {"the second to the back", &b, 1, a.hWnd()},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.form->ZOrder(s.position);
    EXPECT_EQ(WindowFromPoint(overlap), s.top);
    EXPECT_EQ(upperOf(a.hWnd(), b.hWnd()), s.top);
    if (s.position == 1)
      EXPECT_EQ(GetThreadWindows().front(), s.form->hWnd()) << "below every window of the thread";
  }
  b.Show();
  EXPECT_EQ(WindowFromPoint(overlap), b.hWnd()) << "showing brings it to the front";
  EXPECT_EQ(errorOf([&] { a.ZOrder(2); }), 5);
  EXPECT_EQ(WindowFromPoint(overlap), b.hWnd());
}

TEST_F(FormOrderTest, IconKeyPreviewControlsAndActiveControlAreTheFormsProperties) {
  CountingForm f;
  EXPECT_EQ(errorOf([&] { f.Controls(); }), 91) << "no controls before the form is loaded";
  EXPECT_FALSE(f.Icon());
  const ComPtr<IPicture> icon = makeImagePicture(PictureType::Icon, iconImage());
  f.Icon(icon.get());
  EXPECT_EQ(errorOf([&] { f.Icon(makeImagePicture(PictureType::Bitmap, iconImage()).get()); }),
            380);
  EXPECT_EQ(f.Icon().get(), icon.get()) << "a bitmap is no icon: the icon stays";
  EXPECT_FALSE(f.KeyPreview());
  f.KeyPreview(true);
  EXPECT_TRUE(f.KeyPreview());

  f.Show();
  f.Controls().Add(kFocusKeyProgId, "cmdOne");
  f.Controls().Add(kFocusKeyProgId, "cmdTwo");
  f.Controls().Visible("cmdOne", true);
  f.Controls().Visible("cmdTwo", true);
  EXPECT_FALSE(f.ActiveControl());
  SetFocus(f.Controls().windowOf("cmdTwo"));
  EXPECT_EQ(f.ActiveControl().get(), f.Controls().Extender("cmdTwo").get());
  SetFocus(f.hWnd());
  EXPECT_FALSE(f.ActiveControl()) << "the form itself has the focus";
  f.Unload();
  EXPECT_EQ(errorOf([&] { f.Controls(); }), 91) << "unloading takes the controls away";
}

TEST_F(FormOrderTest, AutoRedrawKeepsWhatIsDrawnAndRepaintsFromItWithoutPaint) {
  CountingForm f;
  f.BackColor(0x00FF00);
  f.Move(0, 0, 40 * 15, 30 * 15);
  f.Show();
  RasterTarget first(40, 30, 0);
  f.render(first);
  EXPECT_EQ(f.paints, 1);
  f.AutoRedraw(true);
  f.drawing().fillRect(RECT{5, 5, 15, 15}, 0x0000FF);
  InvalidateRect(f.hWnd(), nullptr);
  RasterTarget kept(40, 30, 0);
  f.render(kept);
  EXPECT_EQ(kept.pixel(POINT{10, 10}), 0x0000FFu) << "the drawing survives the repaint";
  EXPECT_EQ(kept.pixel(POINT{30, 20}), 0x00FF00u);
  EXPECT_EQ(f.paints, 1) << "no Paint while AutoRedraw is on";
  f.Cls();
  RasterTarget cleared(40, 30, 0);
  f.render(cleared);
  EXPECT_EQ(cleared.pixel(POINT{10, 10}), 0x00FF00u);
  f.AutoRedraw(false);
  EXPECT_EQ(errorOf([&] { f.drawing(); }), 91);
  RasterTarget painted(40, 30, 0);
  f.render(painted);
  EXPECT_EQ(f.paints, 2) << "Paint again once it is off";
}

TEST_F(FormOrderTest, ARenderedChildShowsItsBorder) {
  CountingForm f;
  f.BackColor(0x00FF00);
  f.Move(0, 0, 60 * 15, 30 * 15);
  f.Show();
  static const ATOM erasing = RegisterClass({"FormOrderErasingChild", erasingChildProc});
  ASSERT_NE(erasing, 0);
  const HWND single = CreateWindowEx(0, "FormOrderErasingChild", "",
                                     WS_CHILD | WS_VISIBLE | WS_BORDER, 2, 2, 20, 20, f.hWnd());
  const HWND sunken = CreateWindowEx(WS_EX_CLIENTEDGE, "FormOrderErasingChild", "",
                                     WS_CHILD | WS_VISIBLE, 30, 2, 20, 20, f.hWnd());
  setWindowBackColor(single, 0xFFFFFF);
  setWindowBackColor(sunken, 0xFFFFFF);
  RasterTarget image(60, 30, 0);
  f.render(image);
  struct Case {
    const char* name;
    POINT at;
    COLORREF color;
  };
  const Case cases[] = {
      {"the single border's top left", {2, 2}, GetSysColor(COLOR_WINDOWFRAME)},
      {"the single border's bottom right", {21, 21}, GetSysColor(COLOR_WINDOWFRAME)},
      {"inside the single border", {3, 3}, 0xFFFFFF},
      {"the client edge's outer top left", {30, 2}, GetSysColor(COLOR_BTNSHADOW)},
      {"the client edge's inner top left", {31, 3}, GetSysColor(COLOR_3DDKSHADOW)},
      {"the client edge's outer bottom right", {49, 21}, GetSysColor(COLOR_BTNHIGHLIGHT)},
      {"inside the client edge", {32, 4}, 0xFFFFFF},
      {"the form beside them", {25, 10}, 0x00FF00},
  };
  for (const Case& c : cases) EXPECT_EQ(image.pixel(c.at), c.color) << c.name;
}

namespace {

std::vector<std::string>& clickLog() {
  static thread_local std::vector<std::string> v;
  return v;
}

// A button whose click handler fails on its first click.
LRESULT failingClickProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m != WM_USER + 1) return DefWindowProc(h, m, w, l);
  clickLog().push_back("click " + std::to_string(w));
  if (w == 1) raiseError(5, "cmdGo_Click", "Invalid procedure call or argument");
  return 0;
}

}  // namespace

TEST_F(FormOrderTest, AnErrorEscapingAHandlerIsReportedAndTheLoopGoesOn) {
  static const ATOM atom = RegisterClass({"FormOrderFailingButton", failingClickProc});
  ASSERT_NE(atom, 0);
  const HWND button = CreateWindowEx(0, "FormOrderFailingButton", "", WS_POPUP, 0, 0, 10, 10, 0);
  std::vector<std::string> reported;
  const ErrorReport before = setThreadErrorReport([&](const ComError& e) {
    reported.push_back(std::to_string(e.number()) + " " + e.source());
  });
  clickLog().clear();
  PostMessage(button, WM_USER + 1, 1, 0);
  PostMessage(button, WM_USER + 1, 2, 0);
  EXPECT_EQ(DoEvents(), 2);
  EXPECT_EQ(clickLog(), (std::vector<std::string>{"click 1", "click 2"}))
      << "the next message is still dispatched";
  EXPECT_EQ(reported, std::vector<std::string>{"5 cmdGo_Click"});
  EXPECT_EQ(errorOf([&] { SendMessage(button, WM_USER + 1, 1, 0); }), 5)
      << "a procedure called by SendMessage passes its error to the sender";
  setThreadErrorReport(before);
  DestroyWindow(button);
}

namespace {

constexpr DesignedControl kOrderFormDesign[] = {
    {"cmdOk", kFocusKeyProgId, {}, 150, 150, 1200, 375},
    {"cmdCancel", kFocusKeyProgId, {}, 1500, 150, 1200, 375},
};
constexpr DesignedControl kOrderFormBadDesign[] = {
    {"cmdOk", kFocusKeyProgId, {}, 150, 150, 1200, 375},
    {"cmdNone", "PlatUiTests.NoSuchButton", {}, 1500, 150, 1200, 375},
};

class DesignedOrderForm final : public Form {
 public:
  explicit DesignedOrderForm(std::span<const DesignedControl> design) : design_(design) {}
  bool loadRan = false;

 protected:
  std::span<const DesignedControl> designedControls() const override { return design_; }
  void Form_Load() override { loadRan = Controls().Count() == design_.size(); }

 private:
  std::span<const DesignedControl> design_;
};

}  // namespace

TEST_F(FormOrderTest, AFormMakesItsDesignedControlsAsItLoads) {
  DesignedOrderForm f(kOrderFormDesign);
  f.Load();
  EXPECT_TRUE(f.loadRan) << "the controls are there for the Load event";
  EXPECT_EQ(f.Controls().names(), (std::vector<std::string>{"cmdOk", "cmdCancel"}));
  EXPECT_EQ(f.Controls().Left("cmdCancel"), 1500.0);
  EXPECT_EQ(GetParent(f.Controls().windowOf("cmdOk")), f.hWnd());

  const std::size_t windows = GetThreadWindows().size();
  DesignedOrderForm bad(kOrderFormBadDesign);
  EXPECT_EQ(errorOf([&] { bad.Load(); }), 429);
  EXPECT_FALSE(bad.loaded());
  EXPECT_FALSE(bad.loadRan);
  EXPECT_EQ(GetThreadWindows().size(), windows) << "nothing of the failed form is left";
}
