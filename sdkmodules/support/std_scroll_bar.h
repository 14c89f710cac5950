// The standard scroll bars of one window under a module's control: cStdScrollBar subclasses
// the window, sets its own horizontal and vertical bars and turns their scroll messages into
// events.
//
// Contract:
// - SubClass(hwnd) does nothing for a handle that names no window or a window that already
//   carries the property "nvStdScroll"; otherwise it sets the property and replaces the window
//   procedure by MStdScrollBar::WindowProc, keeping the previous one. The property holds a
//   token of the thread's table of scroll objects, never an address: a message for a window
//   whose object is gone goes to the procedure the object replaced (or DefWindowProc when
//   none is known), never to freed memory.
// - HScroll / VScroll (let) show or hide the bar when the value changes; writing the value the
//   object has does nothing.
// - Every let of a range end, the page or the position puts the value into the object's one
//   scroll record, sets the mask to that part (range 1, page 2, position 4) plus 8
//   (SIF_DISABLENOSCROLL) while the bar's DisableNoScroll flag is on, calls SetScrollInfo with
//   redraw and keeps the position it answers. A range let sends both ends: HMin / VMin reads
//   the current maximum first, HMax / VMax the current minimum. The gets of the range, page and
//   position read the window's bar.
// - WM_HSCROLL / WM_VSCROLL: the low word's code moves the bar from what the window answers at
//   that moment (line: less or more the small change; page: less or more the page; top, bottom:
//   the minimum, the maximum; thumb position and track: the track position), the new position
//   is set as above and the bar's Change event (line, page, top, bottom) or Scroll event (thumb)
//   is raised with the position the window answered; the message answers 0. Other codes and
//   other messages go to the previous procedure.
// - The events go to the listener set with Events (none: nowhere); the listener must outlive
//   the object or be cleared.
// - When the object ends while its window exists: when its procedure is still the window's, the
//   previous procedure is put back and the property removed; when a later subclass sits on top,
//   the window keeps that subclass and the object's entry stays in the table, so what the later
//   subclass passes on reaches the previous procedure (the entry goes with the window).
// - Every call comes on the window's thread.
#pragma once

#include <cstdint>

#include "platform/ui/scroll_bar.h"
#include "platform/win/win.h"
#include "sdkmodules/support/support_api.h"

namespace SdkModuleSupport {

// One bar as a module's window sets it up: its range, its page and its step.
struct BarSettings {
  std::int32_t min = 0;
  std::int32_t max = 0;
  std::int32_t page = 0;
  std::int32_t smallChange = 1;
};

// The events of the two bars, each with the position the window answered.
class SDK_SUPPORT_API StdScrollBarEvents {
 public:
  virtual ~StdScrollBarEvents();
  virtual void HChange(std::int32_t nCurPos) = 0;
  virtual void HScroll(std::int32_t nCurPos) = 0;
  virtual void VChange(std::int32_t nCurPos) = 0;
  virtual void VScroll(std::int32_t nCurPos) = 0;
};

class SDK_SUPPORT_API cStdScrollBar {
 public:
  cStdScrollBar();
  ~cStdScrollBar();
  cStdScrollBar(const cStdScrollBar&) = delete;
  cStdScrollBar& operator=(const cStdScrollBar&) = delete;

  void SubClass(plat::HWND hwnd);
  void Events(StdScrollBarEvents* listener) { events_ = listener; }
  // The subclassed window; 0 while none.
  plat::HWND Window() const { return window_; }

  bool HScroll() const { return shown_[0]; }
  void HScroll(bool show) { showBar(0, show); }
  bool VScroll() const { return shown_[1]; }
  void VScroll(bool show) { showBar(1, show); }
  std::int32_t HMin() const { return readRange(0).nMin; }
  void HMin(std::int32_t v) { setRangeEnd(0, true, v); }
  std::int32_t HMax() const { return readRange(0).nMax; }
  void HMax(std::int32_t v) { setRangeEnd(0, false, v); }
  std::int32_t VMin() const { return readRange(1).nMin; }
  void VMin(std::int32_t v) { setRangeEnd(1, true, v); }
  std::int32_t VMax() const { return readRange(1).nMax; }
  void VMax(std::int32_t v) { setRangeEnd(1, false, v); }
  std::int32_t HPage() const { return static_cast<std::int32_t>(read(0, plat::SIF_PAGE).nPage); }
  void HPage(std::int32_t v) { setPart(0, plat::SIF_PAGE, v); }
  std::int32_t VPage() const { return static_cast<std::int32_t>(read(1, plat::SIF_PAGE).nPage); }
  void VPage(std::int32_t v) { setPart(1, plat::SIF_PAGE, v); }
  std::int32_t HPos() const { return read(0, plat::SIF_POS).nPos; }
  void HPos(std::int32_t v) { setPart(0, plat::SIF_POS, v); }
  std::int32_t VPos() const { return read(1, plat::SIF_POS).nPos; }
  void VPos(std::int32_t v) { setPart(1, plat::SIF_POS, v); }
  std::int32_t HSmallChange() const { return smallChange_[0]; }
  void HSmallChange(std::int32_t v) { smallChange_[0] = v; }
  std::int32_t VSmallChange() const { return smallChange_[1]; }
  void VSmallChange(std::int32_t v) { smallChange_[1] = v; }
  bool HDisableNoScroll() const { return disableNoScroll_[0]; }
  void HDisableNoScroll(bool v) { disableNoScroll_[0] = v; }
  bool VDisableNoScroll() const { return disableNoScroll_[1]; }
  void VDisableNoScroll(bool v) { disableNoScroll_[1] = v; }

  // Shows both bars, kept visible and grey while they cannot scroll, and sets each one's range,
  // page and step: the vertical bar first, each in the order of the single lets.
  void ShowBars(const BarSettings& vertical, const BarSettings& horizontal);

  // The object's window procedure, which MStdScrollBar::WindowProc hands the window's messages.
  plat::LRESULT WindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam);

 private:
  // Bar 0 is the horizontal one (SB_HORZ), bar 1 the vertical one (SB_VERT).
  static int barCode(int bar) { return bar == 0 ? plat::SB_HORZ : plat::SB_VERT; }
  void showBar(int bar, bool show);
  plat::SCROLLINFO read(int bar, plat::UINT mask) const;
  plat::SCROLLINFO readRange(int bar) const { return read(bar, plat::SIF_RANGE); }
  void setRangeEnd(int bar, bool minimum, std::int32_t value);
  void setPart(int bar, plat::UINT part, std::int32_t value);
  // Sends the scroll record with the mask given plus the bar's disable flag; keeps the answer.
  void send(int bar, plat::UINT part);
  void scrolled(int bar, int code);
  void unsubclass();

  plat::HWND window_ = 0;
  plat::WNDPROC previous_ = nullptr;
  std::int64_t token_ = 0;
  plat::SCROLLINFO record_{};
  std::int32_t position_[2] = {0, 0};
  bool shown_[2] = {false, false};
  std::int32_t smallChange_[2] = {1, 1};
  bool disableNoScroll_[2] = {false, false};
  StdScrollBarEvents* events_ = nullptr;
};

namespace MStdScrollBar {
// The procedure a subclassed window gets: finds the window's object by its property and hands it
// the message.
SDK_SUPPORT_API plat::LRESULT WindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                         plat::LPARAM lParam);
}  // namespace MStdScrollBar

}  // namespace SdkModuleSupport
