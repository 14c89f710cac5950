// Colours and fonts by message, the system values, and a window's context outside the paint
// cycle.
#include "platform/ui/common_controls.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/splitter.h"
#include "platform/ui/system_values.h"
#include "platform/ui/tests/dialog_fixture.h"
#include "platform/ui/window_dc.h"

namespace {

using namespace plat;
using dialog_fixture::DialogTest;

COLORREF pixelOf(HWND h, POINT p) {
  RECT client;
  GetClientRect(h, &client);
  RasterTarget image(client.width(), client.height());
  renderWindow(h, image);
  return image.pixel(p);
}

TEST_F(DialogTest, CtlColorDlgGivesTheBrushTheDialogErasesWith) {
  const HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
  for (const bool answers : {true, false}) {
    dialog_fixture::dialogAnswer() = [&](HWND h, UINT msg, WPARAM wParam,
                                         LPARAM lParam) -> std::optional<LONG_PTR> {
      if (msg != WM_CTLCOLORDLG || !answers) return std::nullopt;
      EXPECT_EQ(static_cast<HWND>(lParam), h) << "the dialog asks itself";
      EXPECT_NE(canvasOf(static_cast<HDC>(wParam)), nullptr) << "with a context";
      return green;
    };
    const HWND d = child(dialog_fixture::kRowDialog);
    ui.pump();
    EXPECT_EQ(pixelOf(d, POINT{300, 50}), answers ? RGB(0, 128, 0) : GetSysColor(COLOR_BTNFACE));
    DestroyWindow(d);
  }
  dialog_fixture::dialogAnswer() = nullptr;
  DeleteObject(green);
}

TEST_F(DialogTest, EveryControlClassKeepsTheFontItIsGiven) {
  ui::registerRichTextWindowClass();
  ui::registerDialogClasses();
  LOGFONT lf;
  lf.height = -16;
  lf.faceName = "DejaVu Serif";
  const HFONT font = CreateFontIndirect(lf);
  ui::Splitter splitter;
  struct Case {
    std::string_view name;
    HWND window;
  };
  const Case cases[] = {
      {kEditClass, CreateWindowEx(0, kEditClass, "x", WS_CHILD, 0, 0, 50, 20, host)},
      {kButtonClass, CreateWindowEx(0, kButtonClass, "x", WS_CHILD, 0, 0, 50, 20, host)},
      {kStaticClass, CreateWindowEx(0, kStaticClass, "x", WS_CHILD, 0, 0, 50, 20, host)},
      {kScrollBarClass, CreateWindowEx(0, kScrollBarClass, "", WS_CHILD, 0, 0, 50, 20, host)},
      {kListBoxClass, CreateWindowEx(0, kListBoxClass, "", WS_CHILD, 0, 0, 50, 40, host)},
      {kComboBoxClass, CreateWindowEx(0, kComboBoxClass, "", WS_CHILD, 0, 0, 50, 40, host)},
      {kTabControlClass, CreateWindowEx(0, kTabControlClass, "", WS_CHILD, 0, 0, 50, 40, host)},
      {kProgressClass, CreateWindowEx(0, kProgressClass, "", WS_CHILD, 0, 0, 50, 20, host)},
      {kRichEditClass, CreateWindowEx(0, kRichEditClass, "x", WS_CHILD, 0, 0, 50, 20, host)},
      {kAxHostClass, CreateWindowEx(0, kAxHostClass, dialog_fixture::kPlainProgId, WS_CHILD, 0, 0,
                                    50, 20, host)},
      {"splitter", splitter.create(host, RECT{0, 0, 50, 20})},
      {kDialogClass, CreateDialogIndirectParam(0,
                                               [] {
                                                 static constexpr DialogTemplate t{
                                                     WS_CHILD, 0, 0, 0, 20, 10, {}, {}, {}};
                                                 return &t;
                                               }(),
                                               host, nullptr, 0)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(IsWindow(c.window)) << c.name;
    EXPECT_EQ(SendMessage(c.window, WM_GETFONT), 0) << c.name << ": the class's default font";
    SendMessage(c.window, WM_SETFONT, font, 1);
    EXPECT_EQ(static_cast<HFONT>(SendMessage(c.window, WM_GETFONT)), font) << c.name;
    SendMessage(c.window, WM_SETFONT, 0, 0);
    EXPECT_EQ(SendMessage(c.window, WM_GETFONT), 0) << c.name << ": back to the default";
  }
  // The text classes draw in it.
  for (const Case& c : {cases[0], cases[1], cases[2]}) {
    SendMessage(c.window, WM_SETFONT, font, 1);
    ShowWindow(c.window, SW_SHOW);
    const Canvas* list = ui.displayList(c.window);
    ASSERT_NE(list, nullptr) << c.name;
    bool drawn = false;
    for (const DrawOp& op : list->ops())
      if (op.kind == OpKind::Text && op.font.name == "DejaVu Serif") drawn = true;
    EXPECT_TRUE(drawn) << c.name;
  }
  for (const Case& c : cases)
    if (c.window != splitter.hWnd()) DestroyWindow(c.window);
  EXPECT_TRUE(DeleteObject(font)) << "a control does not own the font it is given";
}

TEST_F(DialogTest, TheSystemValuesAreTheLayersOwn) {
  LOGFONT lf;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0));
  EXPECT_EQ(fontSpecOf(lf), FontSpec{}) << "the font a form's controls have at first";
  EXPECT_EQ(fontSpecOf(lf), AmbientProperties{}.Font);
  EXPECT_FALSE(SystemParametersInfo(SPI_GETICONTITLELOGFONT, 0, nullptr, 0));
  EXPECT_FALSE(SystemParametersInfo(0x1234, 0, &lf, 0));
  RECT work;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work, (RECT{0, 0, 1024, 768}));
  const std::pair<int, COLORREF> colours[] = {
      {COLOR_BTNFACE, resolveColor(ui::kFaceColor)},
      {COLOR_WINDOW, RGB(255, 255, 255)},
      {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
      {COLOR_GRAYTEXT, resolveColor(ui::kGrayTextColor)},
      {COLOR_BTNHIGHLIGHT, resolveColor(ui::kHighlightColor)},
      {COLOR_BTNSHADOW, resolveColor(ui::kShadowColor)},
  };
  for (const auto& [index, colour] : colours) EXPECT_EQ(GetSysColor(index), colour) << index;
  const HWND desktop = GetDesktopWindow();
  ASSERT_TRUE(IsWindow(desktop));
  EXPECT_EQ(GetDesktopWindow(), desktop);
  RECT client;
  GetClientRect(desktop, &client);
  EXPECT_EQ(client, (RECT{0, 0, 1024, 768}));
  POINT origin{0, 0};
  ClientToScreen(desktop, &origin);
  EXPECT_EQ(origin, (POINT{0, 0}));
  EXPECT_FALSE(IsWindowVisible(desktop));
  for (HWND top : GetThreadWindows()) EXPECT_NE(top, desktop) << "no window of the thread's list";
  EXPECT_EQ(WindowFromPoint(POINT{1000, 700}), 0u);
  setScreenSize(800, 600);
  GetClientRect(GetDesktopWindow(), &client);
  EXPECT_EQ(client, (RECT{0, 0, 800, 600})) << "it follows the screen";
  setScreenSize(1024, 768);
  INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_COOL_CLASSES | ICC_TAB_CLASSES};
  EXPECT_TRUE(InitCommonControlsEx(&init));
  EXPECT_FALSE(InitCommonControlsEx(nullptr));
  WNDCLASS tab;
  EXPECT_TRUE(GetClassInfo(kTabControlClass, &tab));
  const HWND hidden = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD, 0, 0, 5, 5, host);
  EXPECT_FALSE(ShowWindow(hidden, SW_SHOWNA));
  EXPECT_TRUE(IsWindowVisible(hidden)) << "SW_SHOWNA shows";
}

TEST_F(DialogTest, GetDCDrawsIntoTheDisplayListUntilAFullPaintStartsItAfresh) {
  ui.displayList(host);  // painted white
  const HDC dc = GetDC(host);
  ASSERT_NE(dc, 0u);
  const HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SelectObject(dc, red);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 500, 300);
  MoveToEx(dc, 0, 300, nullptr);
  LineTo(dc, 500, 0);
  EXPECT_EQ(ReleaseDC(host, dc), 1);
  EXPECT_EQ(ReleaseDC(host, dc), 0) << "released";
  ui.pump();
  EXPECT_EQ(pixelOf(host, POINT{250, 150}), RGB(255, 0, 0)) << "the cross shows";
  EXPECT_EQ(pixelOf(host, POINT{100, 20}), RGB(255, 255, 255));
  InvalidateRect(host, nullptr);
  ui.pump();
  EXPECT_EQ(pixelOf(host, POINT{250, 150}), RGB(255, 255, 255)) << "a full paint replaces it";
  DeleteObject(red);
  const HDC screen = GetDC(0);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1024);
  EXPECT_EQ(ReleaseDC(0, screen), 1);
  EXPECT_EQ(ReleaseDC(host, CreateCompatibleDC(0)), 0) << "not one the window handed out";
}

TEST_F(DialogTest, AKeptContextFollowsItsWindowsSurfaceAndDrawsNothingOnceTheWindowIsGone) {
  const HWND w = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, host);
  ui.displayList(w);
  const HDC dc = GetDC(w);
  MoveWindow(w, 0, 0, 80, 60);
  InvalidateRect(w, nullptr);
  ui.pump();  // the paint makes a surface of the new size
  RECT all{0, 0, 80, 60};
  EXPECT_TRUE(FillRect(dc, all, GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(pixelOf(w, POINT{70, 50}), RGB(0, 0, 0)) << "drawn on the window's surface of now";
  DestroyWindow(w);
  EXPECT_FALSE(FillRect(dc, all, GetStockObject(BLACK_BRUSH))) << "no surface to draw on";
  EXPECT_EQ(ReleaseDC(w, dc), 1);
}

TEST_F(DialogTest, GetDCAfterAResizeGivesASurfaceOfTheNewSizeThatKeptContextsFollow) {
  // A window that draws only through contexts (no paint of its own in between): what a context
  // kept from before the resize draws must land on a surface of the window's size of now.
  struct Case {
    SIZE before;
  };
  for (const Case& c : {Case{{0, 0}}, Case{{10, 10}}, Case{{90, 70}}}) {
    const HWND w = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 0, 0, c.before.cx,
                                  c.before.cy, host);
    const HDC kept = GetDC(w);
    MoveWindow(w, 0, 0, 80, 60);
    const HDC now = GetDC(w);
    EXPECT_TRUE(FillRect(kept, RECT{0, 0, 80, 60}, GetStockObject(BLACK_BRUSH)));
    const Canvas* surface = windowSurface(w);
    ASSERT_TRUE(surface);
    EXPECT_EQ((SIZE{surface->width(), surface->height()}), (SIZE{80, 60})) << c.before.cx;
    ASSERT_FALSE(surface->ops().empty()) << c.before.cx;
    EXPECT_EQ(surface->ops().back().clip, (RECT{0, 0, 80, 60})) << c.before.cx;
    EXPECT_TRUE(GetUpdateRect(w, nullptr)) << "its own paint of the new size is still to come";
    ReleaseDC(w, now);
    ReleaseDC(w, kept);
    DestroyWindow(w);
  }
}

TEST_F(DialogTest, AWindowNeverPaintedGetsItsOwnPaintAfterGetDC) {
  const HWND w = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, host);
  const HDC dc = GetDC(w);
  ReleaseDC(w, dc);
  EXPECT_TRUE(GetUpdateRect(w, nullptr)) << "its paint is still to come";
  ui.pump();
  EXPECT_EQ(pixelOf(w, POINT{20, 20}), RGB(255, 255, 255));
  DestroyWindow(w);
}

}  // namespace
