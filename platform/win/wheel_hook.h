// The mouse wheel for windows that get none of their own: a module subclasses a page's window
// so that the wheel messages (WM_MOUSEWHEEL and the registered "MSWHEEL_ROLLMSG") become a
// scroll step of the page and every other message goes on to the procedure it replaced.
//
// Contract:
// - A WheelHooks is one module's table of hooked pages on one thread, keyed by window; the
//   module keeps one per thread and a window procedure of its own that calls windowProc.
// - hook registers "MSWHEEL_ROLLMSG" on its first call (even when it then hooks nothing) and
//   does nothing for a null window, a page whose PrevWndProc raises or is set already (the page
//   is hooked: the first hook stays) or a window the table holds; otherwise the window's
//   procedure becomes proc, the old one the page's PrevWndProc, and the table holds the page.
// - unhook takes the window's page out of the table and, with errors ignored, gives the page's
//   WheelWindow its PrevWndProc back and clears it; nothing for a window not in the table.
// - windowProc answers 0 for a window not in the table; the two wheel messages go to the
//   page's MouseWheel, every other message to its PrevWndProc (0 when that raises or is null).
//   A window destroyed while hooked leaves the table with its last message (WM_NCDESTROY), so
//   the table never keeps a page whose window is gone.
// - A table that goes (its thread ends) lets its pages go after it has emptied itself, so a
//   page that unhooks itself as it goes finds nothing to undo.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "platform/win/win.h"

namespace plat {

// A hooked page as the hook reaches it; each member may raise (a page that is gone, or that
// lacks what the module asks of it).
class WheelPage {
 public:
  virtual ~WheelPage() = default;
  virtual WNDPROC PrevWndProc() = 0;
  virtual void PrevWndProc(WNDPROC proc) = 0;
  virtual HWND WheelWindow() = 0;
  virtual LRESULT MouseWheel(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
};

class PLAT_API WheelHooks {
 public:
  WheelHooks() = default;
  ~WheelHooks();
  WheelHooks(const WheelHooks&) = delete;
  WheelHooks& operator=(const WheelHooks&) = delete;
  // The message number of "MSWHEEL_ROLLMSG"; 0 before the first hook.
  UINT rollMessage() const { return rollMessage_; }
  void hook(HWND window, std::shared_ptr<WheelPage> page, WNDPROC proc);
  void unhook(HWND window);
  LRESULT windowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  bool hooked(HWND window) const { return pages_.count(window) != 0; }
  std::size_t size() const { return pages_.size(); }

 private:
  bool registered_ = false;
  UINT rollMessage_ = 0;
  std::map<HWND, std::shared_ptr<WheelPage>> pages_;
};

}  // namespace plat
