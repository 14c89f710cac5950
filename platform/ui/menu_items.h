// Inside the window layer: the items of the thread's window menus (window_menu.h), for the bar
// and its pop-ups.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/window_menu.h"

namespace plat::ui_detail {

struct MenuItem {
  UINT flags = MF_STRING;  // type and state: MF_POPUP, MF_SEPARATOR, MF_OWNERDRAW, MF_GRAYED ...
  UINT id = 0;             // the command (0 for a pop-up item)
  HMENU sub = 0;           // a pop-up item's sub-menu
  std::string text;
  std::uint64_t data = 0;  // an owner-drawn item's value

  bool popup() const { return (flags & MF_POPUP) != 0; }
  bool separator() const { return (flags & MF_SEPARATOR) != 0; }
  bool ownerDrawn() const { return (flags & MF_OWNERDRAW) != 0; }
  bool enabled() const { return !(flags & (MF_GRAYED | MF_DISABLED)); }
  // The identifier the owner-drawing records carry: the command, or the sub-menu's handle.
  UINT drawId() const { return popup() ? sub : id; }
  // The state bits of the drawing records that the item's flags give.
  UINT drawState() const {
    return ((flags & MF_GRAYED) ? ODS_GRAYED : 0) | ((flags & MF_DISABLED) ? ODS_DISABLED : 0) |
           ((flags & MF_CHECKED) ? ODS_CHECKED : 0);
  }
};

// The items of a menu of the calling thread, null for a handle that is no menu here.
const std::vector<MenuItem>* menuItems(HMENU menu);
// Whether the thread's menus are still there (false once the thread is ending).
bool menusAlive();

// The pop-up menu loop (popup_menu.cpp) as a window's bar runs it: owner-drawn entries
// measured as their pop-up opens and drawn in their row, WM_ENTERIDLE to a window while the loop
// would wait, and Left and Right that leave for the neighbouring bar item.
class PopupOwnerDraw {
 public:
  virtual ~PopupOwnerDraw() = default;
  virtual bool ownerDrawn(const MenuEntry& entry) const = 0;
  virtual SIZE measure(const MenuEntry& entry) = 0;
  virtual void draw(const MenuEntry& entry, Canvas& canvas, const RECT& row, bool highlighted) = 0;
};
struct PopupOptions {
  HWND idleWindow = 0;  // gets WM_ENTERIDLE (MSGF_MENU, the pop-up's window)
  bool barArrows = false;
  PopupOwnerDraw* ownerDraw = nullptr;
};
struct PopupResult {
  MenuEntry* chosen = nullptr;
  int move = 0;  // -1 or 1: the neighbouring bar item's pop-up was asked for
};
PopupResult runPopupMenu(MenuEntry& menu, POINT screen, const PopupOptions& options);

}  // namespace plat::ui_detail
