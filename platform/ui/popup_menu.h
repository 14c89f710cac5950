// Menus of forms and user controls and the pop-up menu: entries with Caption ("&" marks the
// access key, "-" is a separator), Visible, Enabled, Checked, Tag and sub-menus; control arrays
// of entries loaded and unloaded by index at run time.
//
// Contract:
// - A control array is the entries of one name; Load(name, index) adds an element after the
//   ones of lower index, with the caption and Click handler of the array's first element (one
//   handler, given the index). Loading an index already loaded raises 360, reading or
//   unloading one that does not exist 340, unloading an element created with the design 362;
//   each with nothing changed.
// - popupMenu shows the menu's visible entries as a topmost pop-up window at the point (moved
//   to stay on the screen), with the mouse captured and the keys routed to it, and runs a
//   nested loop until an entry is chosen or the menu is dismissed (Esc, a press outside, the
//   active form changing). The chosen entry's Click runs after the menu has
//   closed, before popupMenu returns. A menu without a visible entry shows nothing and returns
//   at once.
// - Keys in the menu: Up and Down move over the enabled entries (separators and disabled
//   entries skipped, wrapping), Right opens the sub-menu of the highlighted entry and Left
//   closes a sub-menu, Enter chooses, a character chooses the first entry with that access key.
//   A press on an enabled entry chooses it (an entry with a sub-menu opens it).
// - The window paints with the canvas, so it renders like every other window.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/ui/scale.h"
#include "platform/win/win.h"

namespace plat {

class PLAT_API MenuEntry {
 public:
  MenuEntry() = default;
  MenuEntry(std::string name, std::string caption, int index = -1);
  MenuEntry(const MenuEntry&) = delete;
  MenuEntry& operator=(const MenuEntry&) = delete;

  std::string Name;
  std::string Caption;
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
  std::string Tag;
  int Index = -1;  // -1: not in a control array
  std::function<void(int index)> Click;

  // The sub-menu's entries, in order.
  const std::vector<std::unique_ptr<MenuEntry>>& entries() const { return entries_; }
  // An entry of the design (never unloaded).
  MenuEntry& add(std::string name, std::string caption, int index = -1);
  MenuEntry& Load(std::string_view name, int index);
  void Unload(std::string_view name, int index);
  MenuEntry& item(std::string_view name, int index);
  // The number of loaded elements of an array.
  int count(std::string_view name) const;
  bool isSeparator() const { return Caption == "-"; }
  bool hasVisibleEntry() const;

 private:
  std::vector<std::unique_ptr<MenuEntry>> entries_;
  bool designed_ = false;
};

namespace ui {

// Shows the menu at a point of the caller's client area in pixels (the cursor when none).
PLAT_API void popupMenu(MenuEntry& menu, HWND caller, std::optional<POINT> clientPixels = {});
// The same at a point in the caller's scale units.
PLAT_API void popupMenu(MenuEntry& menu, HWND caller, const ScaleSpace& scale, double x, double y);
// The open pop-up menu's window (the innermost sub-menu's); 0 when none is open.
PLAT_API HWND popupMenuWindow();
// The rectangle of an entry in a pop-up menu window (client pixels), found by its caption
// without the "&" or by its place among the shown entries; empty when there is none.
PLAT_API RECT popupMenuEntryRect(HWND menuWindow, std::string_view caption);
PLAT_API RECT popupMenuEntryRect(HWND menuWindow, int shownPosition);
// Runs once at the start of each pop-up menu's loop, inside it (the test harness answers it).
using MenuLoopHook = std::function<void(HWND menuWindow)>;
PLAT_API MenuLoopHook setMenuLoopHook(MenuLoopHook hook);

}  // namespace ui
}  // namespace plat
