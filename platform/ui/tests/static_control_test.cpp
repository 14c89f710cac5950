// The static class: its text alignments, the colours its parent gives, its bitmap and its
// notification.
#include <cstring>

#include "platform/ui/control_messages.h"
#include "platform/ui/tests/dialog_fixture.h"

namespace {

using namespace plat;
using dialog_fixture::DialogTest;

const DrawOp* firstOp(const Canvas* c, OpKind kind) {
  if (!c) return nullptr;
  for (const DrawOp& op : c->ops())
    if (op.kind == kind) return &op;
  return nullptr;
}

class StaticClassTest : public DialogTest {
 protected:
  StaticClassTest() { ui::registerStaticClass(); }
  HWND make(DWORD style, std::string_view text = "abc", RECT r = {10, 10, 130, 40}) {
    return CreateWindowEx(0, kStaticClass, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                          r.width(), r.height(), host, 7);
  }
};

TEST_F(StaticClassTest, TheThreeAlignmentsPlaceTheTextInTheDisplayList) {
  struct Case {
    DWORD style;
    std::int32_t x;
  };
  // "abc" is 18 pixels wide in a client area of 120.
  for (const Case& c : {Case{SS_LEFT, 0}, Case{SS_CENTER, 51}, Case{SS_RIGHT, 102}}) {
    const HWND s = make(c.style);
    const DrawOp* text = firstOp(ui.displayList(s), OpKind::Text);
    ASSERT_NE(text, nullptr) << c.style;
    EXPECT_EQ(text->text, "abc");
    EXPECT_EQ(text->points[0].x, c.x) << c.style;
    EXPECT_EQ(text->points[0].y, 0);
    EXPECT_EQ(text->color, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(GetWindowText(s), "abc");
    EXPECT_EQ(SendMessage(s, WM_GETTEXTLENGTH), 3);
    DestroyWindow(s);
  }
  const HWND vertical = make(SS_LEFT | SS_CENTERIMAGE);
  EXPECT_EQ(firstOp(ui.displayList(vertical), OpKind::Text)->points[0].y, (30 - 13) / 2)
      << "SS_CENTERIMAGE centres the line";
  EnableWindow(vertical, false);
  EXPECT_EQ(firstOp(ui.displayList(vertical), OpKind::Text)->color, GetSysColor(COLOR_GRAYTEXT));
  EXPECT_EQ(SendMessage(vertical, WM_GETDLGCODE), DLGC_STATIC);
}

LRESULT otherText(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (msg == WM_GETTEXT && wParam > 5) {
    std::memcpy(reinterpret_cast<char*>(lParam), "other", 6);
    return 5;
  }
  if (msg == WM_GETTEXTLENGTH) return 5;
  return DefSubclassProc(h, msg, wParam, lParam);
}

TEST_F(StaticClassTest, ItShowsTheTextItKeepsWhateverASubclassAnswers) {
  const HWND s = make(SS_LEFT, "abc");
  SetWindowSubclass(s, &otherText, 1, 0);
  EXPECT_EQ(GetWindowText(s), "other");
  InvalidateRect(s, nullptr);
  EXPECT_EQ(firstOp(ui.displayList(s), OpKind::Text)->text, "abc");
  const HWND empty = make(SS_LEFT, "");
  SetWindowSubclass(empty, &otherText, 1, 0);
  EXPECT_EQ(firstOp(ui.displayList(empty), OpKind::Text), nullptr) << "no text of its own";
}

TEST_F(StaticClassTest, TheParentsColoursAndBrushDecideThePaint) {
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  struct Case {
    const char* what;
    bool answers;
    bool transparent;
    COLORREF fill;  // CLR_INVALID: no fill
    COLORREF text;
  };
  const Case cases[] = {
      {"a parent that answers 0", false, false, GetSysColor(COLOR_BTNFACE),
       GetSysColor(COLOR_WINDOWTEXT)},
      {"a brush and a text colour", true, false, RGB(255, 0, 0), RGB(0, 0, 255)},
      {"transparent", true, true, CLR_INVALID, RGB(0, 0, 255)},
  };
  for (const Case& c : cases) {
    HWND asked = 0;
    dialog_fixture::hostAnswer() = [&](HWND, UINT msg, WPARAM wParam,
                                       LPARAM lParam) -> std::optional<LONG_PTR> {
      if (msg != WM_CTLCOLORSTATIC) return std::nullopt;
      asked = static_cast<HWND>(lParam);
      if (!c.answers) return 0;
      SetTextColor(static_cast<HDC>(wParam), RGB(0, 0, 255));
      if (c.transparent) SetBkMode(static_cast<HDC>(wParam), TRANSPARENT);
      return red;
    };
    const HWND s = make(SS_LEFT);
    const Canvas* list = ui.displayList(s);
    EXPECT_EQ(asked, s) << c.what;
    const DrawOp* fill = firstOp(list, OpKind::FillRect);
    if (c.fill == CLR_INVALID) {
      EXPECT_EQ(fill, nullptr) << c.what << ": the parent's paint stays beneath";
    } else {
      ASSERT_NE(fill, nullptr) << c.what;
      EXPECT_EQ(fill->color, c.fill) << c.what;
      EXPECT_EQ(fill->rect, (RECT{0, 0, 120, 30})) << c.what;
    }
    const DrawOp* text = firstOp(list, OpKind::Text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color, c.text) << c.what;
    EXPECT_EQ(text->bkMode, c.transparent ? TRANSPARENT : OPAQUE) << c.what;
    // The host's white shows through a transparent static only.
    RasterTarget image(500, 300);
    renderWindow(host, image);
    EXPECT_EQ(image.pixel(POINT{100, 35}), c.transparent ? RGB(255, 255, 255) : c.fill) << c.what;
    DestroyWindow(s);
  }
  dialog_fixture::hostAnswer() = nullptr;
  DeleteObject(red);
}

TEST_F(StaticClassTest, SetImageAnswersTheBitmapHeldBefore) {
  const HBITMAP one = LoadBitmap(dialog_fixture::kInstance, 231);
  const HBITMAP two = LoadBitmap(dialog_fixture::kInstance, 231);
  ASSERT_NE(one, 0u);
  const HWND s = make(SS_BITMAP | SS_CENTERIMAGE, "");
  EXPECT_EQ(SendMessage(s, STM_SETIMAGE, IMAGE_BITMAP, one), 0);
  EXPECT_EQ(static_cast<HBITMAP>(SendMessage(s, STM_SETIMAGE, IMAGE_BITMAP, two)), one);
  EXPECT_EQ(static_cast<HBITMAP>(SendMessage(s, STM_GETIMAGE, IMAGE_BITMAP)), two);
  EXPECT_EQ(SendMessage(s, STM_SETIMAGE, IMAGE_ICON, one), 0) << "another kind of image";
  EXPECT_EQ(static_cast<HBITMAP>(SendMessage(s, STM_GETIMAGE, IMAGE_BITMAP)), two);
  const HWND text = make(SS_LEFT);
  EXPECT_EQ(SendMessage(text, STM_SETIMAGE, IMAGE_BITMAP, one), 0) << "no SS_BITMAP";
  EXPECT_EQ(SendMessage(text, STM_GETIMAGE, IMAGE_BITMAP), 0);
  DestroyWindow(s);
  EXPECT_TRUE(DeleteObject(one)) << "the caller's to delete";
  EXPECT_TRUE(DeleteObject(two));
}

TEST_F(StaticClassTest, ABitmapStandsInTheMiddleOrAtTheTopLeftOfAWindowOfItsSize) {
  const HBITMAP swatch = LoadBitmap(dialog_fixture::kInstance, 231);  // 4 x 2
  const HWND centred = make(SS_BITMAP | SS_CENTERIMAGE | SS_REALSIZEIMAGE, "", {0, 0, 100, 60});
  SendMessage(centred, STM_SETIMAGE, IMAGE_BITMAP, swatch);
  const DrawOp* image = firstOp(ui.displayList(centred), OpKind::Image);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->rect, (RECT{48, 29, 52, 31}));
  EXPECT_EQ(rectIn(centred), (RECT{0, 0, 100, 60})) << "SS_CENTERIMAGE keeps the size";
  const HWND plain = make(SS_BITMAP, "", {5, 5, 105, 65});
  SendMessage(plain, STM_SETIMAGE, IMAGE_BITMAP, swatch);
  EXPECT_EQ(rectIn(plain), (RECT{5, 5, 9, 7})) << "the window takes the bitmap's size";
  EXPECT_EQ(firstOp(ui.displayList(plain), OpKind::Image)->rect, (RECT{0, 0, 4, 2}));
  DestroyWindow(centred);
  DestroyWindow(plain);
  DeleteObject(swatch);
}

TEST_F(StaticClassTest, OnlySSNotifyClicksNotifyTheParent) {
  for (const DWORD style : {DWORD{SS_NOTIFY}, DWORD{0}}) {
    std::vector<std::string> got;
    dialog_fixture::hostAnswer() = [&](HWND, UINT msg, WPARAM wParam,
                                       LPARAM) -> std::optional<LONG_PTR> {
      if (msg == WM_COMMAND)
        got.push_back("command " + std::to_string(HIWORD(wParam)) + " " +
                      std::to_string(LOWORD(wParam)));
      if (msg == WM_LBUTTONDOWN) got.push_back("host pressed");
      return std::nullopt;
    };
    const HWND s = make(style);
    ui.click(s, vbLeftButton, 5, 5);
    if (style == SS_NOTIFY)
      EXPECT_EQ(got, std::vector<std::string>{"command 0 7"}) << "STN_CLICKED";
    else
      EXPECT_EQ(got, std::vector<std::string>{"host pressed"}) << "transparent to the mouse";
    DestroyWindow(s);
  }
  dialog_fixture::hostAnswer() = nullptr;
}

}  // namespace
