// What the menu item and the edit item share of their interaction: the context menu, a control
// array of entries whose element 0 ("&Help") is a placeholder never shown, and the child timer
// "tmrHit" of the hover poll.
//
// Contract:
// - Add loads the element after the loaded ones (or captions the one already loaded at that
//   index) and answers it; Get answers an element or null; Remove unloads one element above 0;
//   RemoveAll unloads from the number of loaded elements less one down to 1. Every failure is
//   ignored (null where an element is answered).
// - Show does nothing while only the placeholder is loaded; otherwise it pops the menu up at the
//   cursor or, by keyboard, at a third of the width and two thirds of the height. A chosen entry
//   calls the handler with its index.
// - HitTimer::Start adds the timer (70 ms, enabled) to the host with the tick handler; Stop
//   disables and removes it, each step ignoring failure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ui/control_host.h"
#include "platform/ui/popup_menu.h"

namespace VXRControls {

class ContextMenu {
 public:
  explicit ContextMenu(std::function<void(int index)> chosen);
  ~ContextMenu();
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;

  plat::MenuEntry* Add(std::string_view caption);
  plat::MenuEntry* Get(std::int32_t index);
  void Remove(std::int32_t index);
  void RemoveAll();
  void Show(plat::HWND caller, bool byKeyboard, double width, double height);

 private:
  int count() const;
  std::unique_ptr<plat::MenuEntry> menu_;
};

class HitTimer {
 public:
  bool running() const { return running_; }
  void Start(plat::ControlHost& host, std::function<void()> tick);
  void Stop(plat::ControlHost& host);

 private:
  bool running_ = false;
};

}  // namespace VXRControls
