// Inside the window layer: what it keeps on each window record.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/colors.h"
#include "platform/draw/gdi.h"
#include "platform/win/win.h"

namespace plat {
class Form;
class UserControl;
class WindowlessControl;
struct IPreTranslateMessage;
}  // namespace plat

namespace plat::ui_detail {

// The state an intrinsic control's window procedure keeps (the scroll bar's range, the edit
// control's text), owned by the window record.
// Its font and text colour (an automation colour) are set by its form face; the window's
// background colour is the record's backColor.
struct ControlState {
  virtual ~ControlState() = default;
  FontSpec font;
  COLORREF foreColor = 0x80000012u;  // button text
  std::uint32_t fontHandle = 0;      // the font object WM_SETFONT gave (WM_GETFONT); 0: the default
};

// The form face of an intrinsic control (a text box, a button): the events the input half of
// its window procedure raises (inputMessage), with coordinates in the control's pixels.
struct ControlFace {
  virtual ~ControlFace() = default;
  enum class Mouse { Down, Move, Up };
  virtual void faceMouse(Mouse kind, int button, int shift, int x, int y) = 0;
  virtual void faceClick() = 0;
  virtual void faceDblClick() = 0;
  virtual void faceKeyDown(int& keyCode, int shift) = 0;
  virtual void faceKeyPress(int& keyAscii) = 0;
  virtual void faceKeyUp(int& keyCode, int shift) = 0;
  virtual void faceGotFocus() = 0;
  virtual void faceLostFocus() = 0;
};

// The layer number of the window layer's records (WindowExtension::layer).
inline constexpr std::uint32_t kWindowDataLayer = 0x504C5549;  // "PLUI"

struct WindowData : WindowExtension {
  WindowData() { layer = kWindowDataLayer; }
  ~WindowData() override;           // the window's contexts (window_dc.h) draw nothing after it
  std::unique_ptr<Canvas> surface;  // the display list of the last paint
  COLORREF backColor = GetSysColor(COLOR_BTNFACE);
  int paintDepth = 0;                  // BeginPaint calls not yet ended
  Form* form = nullptr;                // the form whose window this is
  UserControl* userControl = nullptr;  // the user control whose window this is
  struct Windowless {
    WindowlessControl* control;
    RECT place;
  };
  std::vector<Windowless> windowless;        // bottom first
  int tabIndex = -1;                         // the place in its container's tab order; -1 unknown
  std::unique_ptr<ControlState> control;     // an intrinsic control's state
  ControlFace* face = nullptr;               // the form face of the intrinsic control
  std::string toolTip;                       // the ToolTipText of the control
  std::unique_ptr<ControlState> scrollBars;  // the window's own scroll bars
  IPreTranslateMessage* translation = nullptr;  // its control's (pre_translate.h), not counted
  std::unique_ptr<ControlState> menuBar;        // the window's menu bar (menu_bar.cpp)
};

// The layer's record of a window, made on first use; null for a window that is not there or
// that carries another layer's extension.
WindowData* windowData(HWND h);
// Only when it is there already.
WindowData* findWindowData(HWND h);
// The layer's record an extension is (null for none or another layer's).
inline WindowData* asWindowData(WindowExtension* ext) {
  return ext && ext->layer == kWindowDataLayer ? static_cast<WindowData*>(ext) : nullptr;
}
// Visits the window and its ancestors while each is a child, nearest first, with the layer's
// record of each (null for none): visit(HWND, WindowData*) answers whether to go on. It reads
// only (visitChildChain, platform/win).
template <class Visit>
void forChildChain(HWND h, Visit&& visit) {
  visitChildChain(
      h,
      [](void* context, HWND w, WindowExtension* ext) {
        return (*static_cast<std::remove_reference_t<Visit>*>(context))(w, asWindowData(ext));
      },
      &visit);
}
// Tells the thread's paint observer (screen_image.h) that the window's area was painted: what
// EndPaint does, for a paint that takes its picture from elsewhere (a persistent image).
void announcePaint(HWND h, const RECT& area);

// The topmost windowless control of window h at a client point; null for none.
const WindowData::Windowless* windowlessAt(HWND h, int x, int y);

// The state of an intrinsic control of type T on its window, made on first use; null for a
// window that is not there or keeps another kind of state.
template <class T>
T* controlState(HWND h) {
  WindowData* d = windowData(h);
  if (!d) return nullptr;
  if (d->control) return dynamic_cast<T*>(d->control.get());
  d->control = std::make_unique<T>();
  return static_cast<T*>(d->control.get());
}

// The state when it is of exactly type T, a state type no other derives from: a comparison of
// types instead of a search of the hierarchy, for the states asked at every message.
template <class T>
T* exactState(ControlState* s) {
  return s && typeid(*s) == typeid(T) ? static_cast<T*>(s) : nullptr;
}

// Copies at most size - 1 bytes of a text, cut before a character that does not fit whole, and
// a closing zero into the buffer; answers the bytes copied (0 for no buffer or no room).
inline int copyToBuffer(std::string_view text, char* buffer, int size) {
  if (!buffer || size < 1) return 0;
  std::size_t n = text.size() < static_cast<std::size_t>(size) - 1
                      ? text.size()
                      : static_cast<std::size_t>(size) - 1;
  if (n < text.size())
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  for (std::size_t i = 0; i < n; ++i) buffer[i] = text[i];
  buffer[n] = 0;
  return static_cast<int>(n);
}

// The point of a client mouse message (x and y signed 16-bit in lParam).
inline POINT pointOf(LPARAM l) {
  return POINT{static_cast<std::int16_t>(l & 0xFFFF),
               static_cast<std::int16_t>((l >> 16) & 0xFFFF)};
}

// The input half of a form's, user control's or intrinsic control's window procedure: mouse,
// key, focus and hit-test messages raise the form face's events (input_events.cpp); nothing for
// the others. WM_KEYDOWN answers 1 when the form took the key (a dialog or access key: the
// control leaves it alone), WM_CHAR the character after the KeyPress handlers (0: swallowed).
std::optional<LRESULT> inputMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

// WM_SETFONT (wParam a font object, 0 for the class's default font; lParam: repaint) and
// WM_GETFONT of a window with a control state: its font and the handle it was given; nullopt for
// other messages and windows. inputMessage answers them so for every class that leaves them; a
// class that handles WM_SETFONT itself calls it too.
std::optional<LRESULT> fontMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
// A window's surface was replaced by another (null: it is gone): the contexts GetDC handed out
// on it follow (window_dc.h).
void surfaceReplaced(const Canvas* old, Canvas* now);

// inputMessage for a control's procedure that handles the message itself afterwards: 0 when
// the input half does nothing with it.
inline LRESULT controlInput(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto r = inputMessage(h, msg, wParam, lParam);
  return r ? *r : 0;
}
// What the edit and button classes do alike: WM_SIZE and WM_ENABLE repaint (WM_ENABLE goes on
// to the input half), WM_SETFOCUS and WM_KILLFOCUS go to the input half, repaint and tell the
// parent (WM_COMMAND with the code given); nullopt for other messages.
std::optional<LRESULT> controlWindowMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam,
                                            UINT setFocusCode, UINT killFocusCode);
// A window's border by the form face's BorderStyle (0 none, 1 fixed single) and Appearance
// (0 flat: one pixel, WS_BORDER; 1 3-D: the client edge); it repaints.
void applyBorderStyle(HWND h, int borderStyle, int appearance);
inline DWORD styleOf(HWND h) { return static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE)); }

// The display list of a window's menu bar (menu_bar.cpp), in the bar's coordinates; null for a
// window without one.
const Canvas* menuBarSurface(HWND h);

// The messages of the cursor leaving a window (by their platform numbers).
inline constexpr UINT WM_NCMOUSELEAVE = 0x02A2, WM_MOUSELEAVE = 0x02A3;
// Asks the router for one WM_MOUSELEAVE (nonClient: WM_NCMOUSELEAVE) to the window, posted at
// the first move without a capture that no longer lies on its client area (its non-client
// area).
void trackMouseLeave(HWND h, bool nonClient);
// The tooltip windows' side of the router (tooltip_window.cpp): the cursor moved to a screen
// point over window h with hit code `hit` (0: over none), a mouse button was pressed.
void toolTipWindowsMouseMove(HWND h, LRESULT hit, POINT screen);
void toolTipWindowsPress();
// A tooltip pop-up's size for a text wrapped at wrapWidth pixels (-1: only at "\n"), and its
// paint (tooltip.cpp): the tooltip colours, a one-pixel frame and the margin around the text.
SIZE toolTipSize(std::string_view text, int wrapWidth);
void paintToolTip(HWND h, std::string_view text, int wrapWidth);

// A window's own scroll bars (scroll_bar.cpp): their mouse and timer messages, the hit code
// of a client point over one (HTNOWHERE for none), and their drawing in client coordinates.
std::optional<LRESULT> ownScrollBarMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ownScrollBarHit(HWND h, POINT client);
void drawOwnScrollBars(HWND h, Canvas& canvas);
// The position a scroll code (WM_VSCROLL or WM_HSCROLL's low word) asks of bar (SB_CTL for the
// control h, else h's own bar): lines and pages of the sizes given, the thumb's track position,
// kept within 0..last; nothing for a code that moves nothing.
std::optional<int> scrolledPosition(HWND h, int bar, int code, int pos, int line, int page,
                                    int last);
// The first row a list of `count` rows, `page` of them shown, scrolls to from `top` for the
// wheel (three rows a notch, not kept in range) or its own vertical bar (WM_VSCROLL); nothing
// for other messages and codes that move nothing.
std::optional<int> scrolledRows(HWND h, UINT msg, WPARAM wParam, int top, int count, int page);
// Sets a bar (SB_CTL for the control h) over rows: count of them, page shown, the first at top.
void setRowScroll(HWND h, int bar, int count, int page, int top);
// A scroll arrow's button in r, its point towards the end (down or right) or the start, pressed
// when down.
void drawScrollArrow(Canvas& c, const RECT& r, bool vert, bool towardsEnd, bool enabled, bool down);

// WM_SHOWWINDOW's status when a window is shown or hidden because an ancestor was.
inline constexpr LPARAM SW_PARENTCLOSING = 1, SW_PARENTOPENING = 3;
// Tells the user controls below h (h itself left out) that whether they are on screen may have
// changed: WM_SHOWWINDOW with SW_PARENTOPENING or SW_PARENTCLOSING, so that a procedure that
// swallows it swallows their Show or Hide.
void tellDescendantsShown(HWND h);

}  // namespace plat::ui_detail
