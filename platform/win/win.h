// The apartment: one message queue per thread, with the windows, timers, focus, key and
// cursor state of that thread. Windows are records behind 32-bit handles; a message sent to a
// window runs its procedure through its subclass chain on the calling thread.
//
// Waiting calls (GetMessage, WaitMessage, pumpMessagesFor) take their time from currentClock():
// on a manual clock a wait jumps to the next due timer, and a wait that could never end
// (nothing queued, no timer) throws WaitStall at once.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

// A wait on a manual clock that nothing could ever end.
class PLAT_API WaitStall : public std::logic_error {
 public:
  using std::logic_error::logic_error;
  ~WaitStall() override;
};

// The identifier of the calling thread (as PostThreadMessage takes it).
PLAT_API DWORD GetCurrentThreadId();

// ---- Registered messages --------------------------------------------------------------------

// The same name (compared without regard to case) gives the same number in the whole process,
// from 0xC000 up; an empty name, or a full table, gives 0.
PLAT_API UINT RegisterWindowMessage(std::string_view name);

// ---- Window classes and windows -------------------------------------------------------------

struct WNDCLASS {
  std::string_view className;
  WNDPROC wndProc = nullptr;
  UINT style = 0;
  // Bytes of fields every window of the class carries, read and written by GetWindowLongPtr
  // and SetWindowLongPtr at offsets 0, 8, 16 ... (0 at first); a dialog's DWLP_ fields.
  int windowExtra = 0;
};

// Class names are compared without regard to case and live as long as the process. Registering
// a name again fails (answers 0) unless it is the same procedure, which answers the same atom.
PLAT_API ATOM RegisterClass(const WNDCLASS& wc);
PLAT_API bool GetClassInfo(std::string_view className, WNDCLASS* out);

// Creates a window of a registered class on the calling thread. The procedure gets WM_NCCREATE
// and WM_CREATE (lParam: a CREATESTRUCT* carrying createParam); -1 from WM_CREATE or 0 from
// WM_NCCREATE (DefWindowProc answers 1) destroys it again and answers 0. A child (WS_CHILD)
// needs a parent of the same thread; a top-level window may name an owner instead. x, y are
// relative to the parent.
PLAT_API HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view title,
                             DWORD style, int x, int y, int width, int height, HWND parent,
                             UINT_PTR id = 0, LPARAM createParam = 0);
// WM_DESTROY goes to the window and then to its descendants, WM_NCDESTROY to the descendants
// first; their timers stop, their subclasses go, their handles become invalid. Messages still
// queued for them are dropped when they come up.
PLAT_API bool DestroyWindow(HWND h);
// WM_PARENTNOTIFY: a child tells its parent chain of its creation (just before CreateWindowEx
// answers), of its destruction (before DestroyWindow does anything else) and of a mouse press
// (from the input router, before the press reaches the child). wParam: the event (WM_CREATE,
// WM_DESTROY, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, also for a double click) in the
// low word and, for creation and destruction, the child's identifier in the high word; lParam:
// the child's handle, or for a press the point in the receiving window's client area (x, y
// signed 16-bit). It climbs while the window it comes from is a child without
// WS_EX_NOPARENTNOTIFY: a window with that style tells its parent nothing, its own and its
// descendants' notifications end at it. Set later with SetWindowLongPtr, the style counts at
// once. A window being destroyed is told nothing.
PLAT_API void notifyParentOfPress(HWND child, UINT buttonDown, POINT screen);
PLAT_API bool IsWindow(HWND h);

// Calls the window procedure through the subclass chain, on the calling thread, at once. A
// window of another thread gets the message queued for its thread, which runs the procedure
// at its next retrieval or wait (GetMessage, PeekMessage, WaitMessage, DoEvents, the pumps),
// before its posted messages; the sender waits for the answer without serving its own queue,
// and what the procedure raised is raised in the sender. A send whose thread ends before it
// handled it raises an error; an invalid window (one whose thread has ended too) answers 0.
PLAT_API LRESULT SendMessage(HWND h, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
PLAT_API LRESULT CallWindowProc(WNDPROC proc, HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
// The default procedure: WM_CLOSE destroys, WM_SETTEXT/WM_GETTEXT/WM_GETTEXTLENGTH keep the
// window text (WM_GETTEXT: wParam the buffer size, lParam a char buffer), WM_SETREDRAW holds
// painting back or lets it go, WM_PAINT validates, WM_MOUSEWHEEL goes on to the parent (0 for a
// top-level window), WM_NCHITTEST answers HTCLIENT inside the window rectangle and HTNOWHERE
// outside. WM_MOUSEACTIVATE of a child asks its parent first and answers the parent's nonzero
// answer, else MA_ACTIVATE. A right-button release (WM_RBUTTONUP) becomes WM_CONTEXTMENU to the
// same window (wParam the window, lParam the screen point), and so do Shift+F10 and the menu
// key (WM_KEYDOWN, WM_SYSKEYDOWN) with the point -1, -1; a child passes WM_CONTEXTMENU on to its
// parent. A point on the window's menu bar strip (windowMenuBarHeight) hits HTMENU, and the
// non-client moves, presses and double clicks there, and the cursor leaving the non-client area
// of a window with a bar (WM_NCMOUSELEAVE), go to the window layer's menu bar
// (setMenuBarInput). Everything else answers 0.
PLAT_API LRESULT DefWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
// What the window layer does with the mouse on a menu bar; answers the one installed before.
using MenuBarInput = void (*)(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
PLAT_API MenuBarInput setMenuBarInput(MenuBarInput input);

// Subclass chain: the newest subclass is called first; DefSubclassProc passes the message on to
// the next older one and, after the last, to the window procedure. The same (proc, id) again
// only updates its reference data.
PLAT_API bool SetWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData);
PLAT_API bool RemoveWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id);
PLAT_API bool GetWindowSubclass(HWND h, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR* refData);
PLAT_API LRESULT DefSubclassProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

// Window fields: GWLP_WNDPROC (replacing it answers the previous procedure), GWLP_USERDATA,
// GWLP_ID, GWL_STYLE, GWL_EXSTYLE, and the class's extra fields at offsets 0, 8, 16 ... below
// its windowExtra. An unknown field or an invalid window answers 0.
PLAT_API LONG_PTR GetWindowLongPtr(HWND h, int index);
PLAT_API LONG_PTR SetWindowLongPtr(HWND h, int index, LONG_PTR value);
PLAT_API WNDPROC SetWindowProc(HWND h, WNDPROC proc);
PLAT_API WNDPROC GetWindowProc(HWND h);

// The window's context help identifier (0 at first; 0 for an invalid window).
PLAT_API bool SetWindowContextHelpId(HWND h, DWORD id);
PLAT_API DWORD GetWindowContextHelpId(HWND h);

// Properties by name (compared without regard to case). GetProp of a missing name answers 0;
// RemoveProp answers the value it removed.
PLAT_API bool SetProp(HWND h, std::string_view name, LONG_PTR value);
PLAT_API LONG_PTR GetProp(HWND h, std::string_view name);
PLAT_API LONG_PTR RemoveProp(HWND h, std::string_view name);
PLAT_API std::vector<std::pair<std::string, LONG_PTR>> EnumProps(HWND h);

// Tree: parent, owner and the order of children (first = top of the order).
PLAT_API HWND GetParent(HWND h);
PLAT_API HWND SetParent(HWND h, HWND newParent);
PLAT_API HWND GetWindow(HWND h, UINT relation);
PLAT_API bool IsChild(HWND parent, HWND h);  // any descendant
PLAT_API std::vector<HWND> GetChildren(HWND h);
// The top-level windows of the calling thread, bottom first: in creation order until
// SetWindowPos orders them.
PLAT_API std::vector<HWND> GetThreadWindows();
// The thread's desktop window: hidden, at the screen's origin, of the size given (the window
// layer keeps it at the screen's size), and left out of the thread's windows (GetThreadWindows,
// WindowFromPoint, the order of SetWindowPos).
PLAT_API HWND threadDesktopWindow(int width, int height);
// The next child of `parent` after `after` (0: from the first) whose class and title match
// (an empty text matches any); parent 0 searches the thread's top-level windows.
PLAT_API HWND FindWindowEx(HWND parent, HWND after, std::string_view className,
                           std::string_view title = {});
PLAT_API std::string GetClassName(HWND h);
PLAT_API DWORD GetWindowThreadId(HWND h);

// Text, geometry, visibility, enabling and focus.
PLAT_API bool SetWindowText(HWND h, std::string_view text);
PLAT_API std::string GetWindowText(HWND h);
// The rectangle relative to the parent's client area (the screen for top-level windows).
PLAT_API bool GetWindowRectInParent(HWND h, RECT* r);
// The rectangle in screen coordinates.
PLAT_API bool GetWindowRect(HWND h, RECT* r);
// The client rectangle: (0, 0, width, height) of the window less its border on every side:
// none, one pixel (WS_BORDER) or two (WS_EX_CLIENTEDGE), and less its own scroll bars
// (the styles 0x00200000 on the right and 0x00100000 at the bottom, 16 pixels each; the window
// layer names and draws them).
PLAT_API bool GetClientRect(HWND h, RECT* r);
// The border's width in pixels on each side.
PLAT_API int windowBorderWidth(HWND h);
// The menu bar's strip: that many pixels at the top of the window inside its border, above its
// client area (0: none). The window layer sets it for a window that shows a menu bar; a change
// that changes the client size sends WM_SIZE (lParam: the client width and height).
PLAT_API int windowMenuBarHeight(HWND h);
PLAT_API bool setWindowMenuBarHeight(HWND h, int height);
// Moves and sizes the window (relative to its parent); sends WM_MOVE and WM_SIZE on change.
// A visible child that moves or changes its size invalidates the parent where it was and where
// it is now; so do a visible child that is shown, hidden, destroyed, given another parent or
// place in its siblings' order, or a change of its visibility or frame styles (WS_VISIBLE,
// WS_BORDER, its own scroll bars, WS_EX_CLIENTEDGE).
PLAT_API bool MoveWindow(HWND h, int x, int y, int width, int height);
// Moves, sizes and orders the window among its siblings (HWND_TOP, HWND_BOTTOM, or after a
// sibling; a top-level window among the thread's top-level windows); HWND_TOPMOST and
// HWND_NOTOPMOST set and clear WS_EX_TOPMOST of a top-level window. SWP_SHOWWINDOW and
// SWP_HIDEWINDOW show and hide it. A sibling that is not one answers false with nothing changed.
PLAT_API bool SetWindowPos(HWND h, HWND insertAfter, int x, int y, int width, int height,
                           UINT flags);
// Point conversions between a window's client area and the screen; MapWindowPoints converts
// from one window's client area to another's (0: the screen).
PLAT_API bool ClientToScreen(HWND h, POINT* p);
PLAT_API bool ScreenToClient(HWND h, POINT* p);
PLAT_API bool MapWindowPoints(HWND from, HWND to, POINT* points, unsigned count);
// The deepest visible window at a screen point: of the thread's visible top-level windows the
// topmost ones first, then the latest created; among children the top of the order.
PLAT_API HWND WindowFromPoint(POINT screen);
// The visible child at a point of the parent's client area (top of the order first), the
// parent itself when no child is there, 0 outside the parent.
PLAT_API HWND ChildWindowFromPoint(HWND parent, POINT client);
// Answers whether the window was visible before; sends WM_SHOWWINDOW on change.
PLAT_API bool ShowWindow(HWND h, int cmd);
// Visible itself and every ancestor visible.
PLAT_API bool IsWindowVisible(HWND h);
// Sends WM_ENABLE on change; answers whether the window was disabled before.
PLAT_API bool EnableWindow(HWND h, bool enable);
PLAT_API bool IsWindowEnabled(HWND h);
// WM_KILLFOCUS to the old window, WM_SETFOCUS to the new; answers the previous focus.
PLAT_API HWND SetFocus(HWND h);
PLAT_API HWND GetFocus();

// The paint cycle. A window gathers an update area (one rectangle, client coordinates, the
// union of what was invalidated); while it has one, is visible and its redraw is on, the queue
// produces one WM_PAINT for it after the posted messages and the quit request and before the
// timers, however often it was invalidated. Dispatching WM_PAINT validates the window when its
// procedure did not, so a procedure that ignores the message does not get it forever; a loop
// that takes a WM_PAINT out of the queue without dispatching it gets no other for that window
// until it is invalidated again.
// WM_SETREDRAW false (through DefWindowProc) holds the window's WM_PAINT back until true.
// A null rectangle means the whole client area.
PLAT_API bool InvalidateRect(HWND h, const RECT* r);
// Validating a rectangle that covers the update area empties it; a smaller one leaves the whole
// update area (rectangles are not split).
PLAT_API bool ValidateRect(HWND h, const RECT* r);
// Answers whether the window has an update area, and writes it.
PLAT_API bool GetUpdateRect(HWND h, RECT* r);
// Sends WM_PAINT at once when the window has an update area and may be redrawn.
PLAT_API bool UpdateWindow(HWND h);

// Room for the layers built on the window records (the GUI model): one object per window,
// owned by the record and deleted with it. Its layer number (the layer's own; 0 none) lets the
// layer recognise its records without a dynamic cast.
class PLAT_API WindowExtension {
 public:
  virtual ~WindowExtension();
  std::uint32_t layer = 0;
};
PLAT_API WindowExtension* GetWindowExtension(HWND h);
PLAT_API bool SetWindowExtension(HWND h, std::unique_ptr<WindowExtension> ext);
// Visits the window and its ancestors while each is a child (WS_CHILD): the window, its
// parent, ... up to and with the first that is no child, nearest first, each with its
// extension, in one walk of the thread's records; a visit answering false ends the walk. The
// visitor reads only: it may not create, destroy, move or restyle windows.
using WindowChainVisitor = bool (*)(void* context, HWND h, WindowExtension* ext);
PLAT_API void visitChildChain(HWND h, WindowChainVisitor visit, void* context);

// ---- Posting and the queue ------------------------------------------------------------------

// Queues a message for a window (of any thread) or, with window 0, for the calling thread.
PLAT_API bool PostMessage(HWND h, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
PLAT_API bool PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Asks the loop to end: GetMessage answers WM_QUIT once, after the posted messages.
PLAT_API void PostQuitMessage(int exitCode);

// Filters: window 0 takes every message of the thread, window (HWND)-1 only those without a
// window, any other window that window's and its descendants' messages. A range of 0, 0 takes
// every number; WM_QUIT passes every range. Posted messages come first, in order, then a quit
// request, then due timers (WM_TIMER, earliest first).
// GetMessage answers 1 for a message, 0 for WM_QUIT and -1 for an invalid window filter; it
// waits (see above) while nothing matches.
PLAT_API int GetMessage(MSG* msg, HWND h = 0, UINT first = 0, UINT last = 0);
PLAT_API bool PeekMessage(MSG* msg, HWND h = 0, UINT first = 0, UINT last = 0,
                          UINT flags = PM_NOREMOVE);
// Waits until a message of any kind is there.
PLAT_API void WaitMessage();
// Posts WM_CHAR / WM_SYSCHAR for a key-down message that makes a character.
PLAT_API bool TranslateMessage(const MSG& msg);
// Runs the window procedure for the message (a timer procedure for its WM_TIMER); messages
// without a window, or for a window that is gone, answer 0. An automation error (ComError)
// that escapes the procedure goes to the thread's error report and the message answers 0: the
// loop that dispatched it goes on (platform/win/error_report.h). Other exceptions pass, and a
// procedure called by SendMessage passes its errors to the sender.
PLAT_API LRESULT DispatchMessage(const MSG& msg);
// Treats what is pending now once (posted messages and due timers; what they post waits for
// the next round) and answers how many were dispatched. A quit request stays pending.
PLAT_API int DoEvents();
// The ordinary loop: GetMessage, TranslateMessage, DispatchMessage until WM_QUIT; answers its
// exit code.
PLAT_API int RunMessageLoop();
// The pre-translation of the loops: each loop (RunMessageLoop, DoEvents, pumpMessagesFor, and
// the window layer's modal and pop-up menu loops) hands every message it took to
// preTranslateMessage before it translates and dispatches it, and drops a message that answers
// true. The window layer installs the translation once (its controls' pre-translation and the
// dialog manager); without one every message answers false. An automation error that escapes
// the translation goes to the thread's error report and the message is dispatched as usual.
using MessagePreTranslation = bool (*)(const MSG& msg);
PLAT_API MessagePreTranslation setMessagePreTranslation(MessagePreTranslation translation);
PLAT_API bool preTranslateMessage(const MSG& msg);
// Lets `ms` milliseconds of clock time pass while serving messages and timers as they come
// due; answers false when a quit request ended it early (the request stays pending).
PLAT_API bool pumpMessagesFor(std::uint32_t ms);
// Number of messages waiting in the calling thread's queue (timers not counted).
PLAT_API std::size_t queuedMessageCount();
// Puts messages a loop took from the calling thread's queue back in front of every message
// waiting there, in their order and as they were (time and point kept; those of windows gone are
// dropped): they come before what was posted after them.
PLAT_API void requeueAhead(const std::vector<MSG>& messages);
// A polling loop's pause: waits at most `ms` for a posted message (from this thread or another)
// or a due timer of the thread, and answers whether one is there; a message already waiting
// ends it at once. A quit request does not count, nor what a filtering loop held back and put
// back (pumpFiltered): a loop that holds input waits for the next message as it waited before.
// On a manual clock it lets the whole `ms` pass, as Sleep does, so a test's time line does not
// depend on what is queued.
PLAT_API bool waitForMessages(std::uint32_t ms);

// ---- Timers and time ------------------------------------------------------------------------

// Window timer: a used (window, id) is restarted with the new period (the old one is gone);
// answers id, or 0 for an invalid window. A thread timer (window 0) with id 0 gets a new id.
// Periods are kept within USER_TIMER_MINIMUM..USER_TIMER_MAXIMUM. Ticks do not pile up: a timer
// overdue by several periods fires once.
PLAT_API UINT_PTR SetTimer(HWND h, UINT_PTR id, UINT elapseMs, TIMERPROC proc = nullptr);
PLAT_API bool KillTimer(HWND h, UINT_PTR id);
// Pauses the thread; on a manual clock it advances the clock by ms.
PLAT_API void Sleep(DWORD ms);
// The clock's ticks, low 32 bits: wraps after 49.7 days.
PLAT_API DWORD GetTickCount();
PLAT_API std::uint64_t GetTickCount64();

// ---- Keyboard and cursor state (per thread; tests set it) ------------------------------------

// Bit 15 set while the key is down, bit 0 while it is toggled on.
PLAT_API std::int16_t GetKeyState(int vk);
PLAT_API std::int16_t GetAsyncKeyState(int vk);
PLAT_API void setKeyState(int vk, bool down, bool toggled = false);
// The key code and shift state (high byte: 1 Shift, 2 Ctrl, 4 Alt) that type a character on
// the US keyboard; -1 for none.
PLAT_API std::int16_t VkKeyScan(char c);
PLAT_API bool GetCursorPos(POINT* p);
PLAT_API bool SetCursorPos(int x, int y);
// Module 0: the system cursor id itself. Another module: the cursor resource of that library
// instance, through the loader the window layer installs (platform/ui/resources.h); 0 for a
// cursor it does not have.
PLAT_API HCURSOR LoadCursor(HINSTANCE module, HCURSOR id);
using CursorLoader = HCURSOR (*)(HINSTANCE module, HCURSOR id);
PLAT_API CursorLoader setCursorLoader(CursorLoader loader);
// Answers the previous cursor.
PLAT_API HCURSOR SetCursor(HCURSOR c);
PLAT_API HCURSOR GetCursor();

}  // namespace plat
