// The live display: an X11 back end (xcb, xkbcommon, cairo's xcb surface) that shows the
// window layer's top-level windows and feeds them real input through the layer's one input
// router, as the test harness does. Only a program that shows windows links it (dtmframe and
// its tests); every other part of the system stays headless.
//
// Contract:
// - Connecting to the display named (empty: DISPLAY) fails with DisplayError and the
//   connection's error in words. The connection's descriptor becomes a wait source of the
//   thread (platform/win/wait_source.h), so the message loop wakes for X events; that needs
//   the system clock. Screen.Width and Height come from the screen; 15 twips a pixel stay.
// - update() (the back end calls it on a timer of the thread every 30 ms, so every loop keeps
//   the screen up to date, modal ones included; a loop may call it too) makes one X window per
//   visible top-level window of the thread at the window's place and size: forms and dialogs as
//   managed windows titled with the caption (fixed-size forms and every dialog give the window
//   manager equal minimum and maximum sizes), every other one (pop-up menus, drop-down lists,
//   tooltips) override-redirect. Windows
//   the layer hid or destroyed go; a changed caption or size follows. What the layer painted since
//   the last update (the paint observer of platform/ui/screen_image.h) is rendered into the
//   window's image and copied to the X window, and so is what an Expose asks for (rendered
//   afresh, not taken from the image); update
//   answers whether anything was copied. The cursor follows the layer's (arrow, I-beam,
//   hourglass, hand from the core cursor font) and each new bell of the layer rings.
// - X events go through the event translation (event_translation.h) to the router, and what
//   the router posted for one event is dispatched before the next is translated; the close
//   box's WM_DELETE_WINDOW posts WM_CLOSE to the form; focus in activates the form; a size
//   change of a sizable form resizes it; a window moved on the screen (by the user, a window
//   manager) moves the layer's window to the same place; a press in a window without the input
//   focus takes it.
//   A form a modal loop disabled neither takes the focus nor becomes active; the X input focus
//   follows the layer's active form (without one, the dialog that holds the focus), so a message
//   box or dialog the program shows takes the keys at once, with or without a window manager.
// - An X error of a single request is counted (errors()) and never ends the program. A lost
//   connection is a state (connected() false): the back end stops using it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat::display {

class PLAT_API DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ~DisplayError() override;
};

class PLAT_API Display {
 public:
  explicit Display(std::string_view name = {});
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  bool connected() const;
  bool update();
  // Whether anything was copied to the screen since the last call (by any update, the
  // refresh timer's included).
  bool screenChanged();
  // Reads what the server holds of this thread's events now and hands them on.
  void pump();
  // The X window that shows a layer window; 0 for none.
  std::uint32_t windowOf(HWND h) const;
  // The pixels of the X window of a layer window in the client rectangle r, 0x00RRGGBB rows
  // top-down; empty when there is none or the server does not answer.
  std::vector<std::uint32_t> readPixels(HWND h, const RECT& r);
  // Sends the close message a window manager sends (WM_DELETE_WINDOW) to the window's X window.
  void sendClose(HWND h);
  std::size_t errors() const;
  // Counts the loads of the keyboard's layout: one at the start, one for each change of the
  // keyboard map the server announced.
  std::size_t keymapLoads() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
  Display* previousDisplay_ = nullptr;
  UINT_PTR refreshTimer_ = 0;
};

}  // namespace plat::display
