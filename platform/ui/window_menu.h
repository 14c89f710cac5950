// Window menus: menus as handles of the thread, a window's menu bar with owner-drawn items and
// its pop-ups, and accelerator tables.
//
// Contract:
// - Menu handles are 32-bit numbers of the calling thread, never 0 and never used twice in the
//   process. A handle that was destroyed, or one of another thread, is no menu here: every
//   call with it answers false, 0 or -1 and changes nothing. DestroyMenu destroys the
//   sub-menus with their menu; RemoveMenu takes an item off and keeps its sub-menu (the
//   caller's again), DeleteMenu destroys it.
// - Items: a text (MF_STRING; "&" marks the access key, "&&" is a plain "&", a text ends at
//   its first zero character), a separator (MF_SEPARATOR), or an owner-drawn item
//   (MF_OWNERDRAW) that carries a 64-bit value instead of a text; MF_POPUP makes the item's
//   identifier the handle of its sub-menu, which the menu then owns. MF_GRAYED, MF_DISABLED and
//   MF_CHECKED are the item's state. A position (MF_BYPOSITION) outside the menu, or a command
//   (MF_BYCOMMAND, searched in the sub-menus too) no item has, answers false or -1 and changes
//   nothing; InsertMenu before the position of the count appends.
// - A menu bar: SetMenu gives a window without WS_CHILD a bar (a window that keeps its parent
//   after WS_CHILD was cleared keeps its place among its siblings and shows its bar at the
//   top of its window); the window's client area lies below it (windowMenuBarHeight,
//   platform/win). The bar is one row of the top-level items, left to right: a text item is
//   its text's width plus kMenuBarItemPadding, an owner-drawn one as wide as WM_MEASUREITEM
//   answered; its height is the larger of the line height plus kMenuBarExtraHeight and the
//   tallest owner-drawn item's measured height. SetMenu and DrawMenuBar lay the bar out (each
//   owner-drawn item measured anew) and draw it; the old bar stays the caller's; a window's
//   bar is destroyed with the window.
// - Owner drawing: WM_DRAWITEM with a DRAWITEMSTRUCT (ODT_MENU; the item's command, or for a
//   pop-up item its sub-menu's handle; the item's value; the state ODS_SELECTED while its
//   pop-up is open, ODS_HOTLIGHT while the cursor is on it, ODS_GRAYED, ODS_DISABLED,
//   ODS_CHECKED; the context on the bar's surface and the item's rectangle in it). The bar's
//   items are drawn again whenever one's state changes. Owner-drawn items of a pop-up are
//   measured before the pop-up opens and drawn with the same record on the pop-up's surface.
// - A press on a bar item opens its pop-up below it in the layer's pop-up menu loop
//   (popup_menu.h: the keys, clicks and Esc as there; Left and Right at the bar's pop-up open
//   the neighbouring item's). A chosen item sends WM_COMMAND (its command, 0) to the window
//   after the loop has ended; grayed and disabled items and separators cannot be chosen; a bar
//   item without a pop-up is chosen by the press itself when enabled. While the loop would
//   wait with nothing queued, the window gets WM_ENTERIDLE (MSGF_MENU, the pop-up's window)
//   once per spell of waiting.
// - Accelerators: TranslateAccelerator(window, table, message) takes a key-down or
//   system-key-down message whose key matches an entry (FVIRTKEY: the virtual key, with Shift,
//   Ctrl and Alt down exactly as FSHIFT, FCONTROL and FALT say) and sends the window WM_COMMAND
//   (the entry's command, 1 in the high word); it answers whether it did. Entries without
//   FVIRTKEY match nothing. Tables are handles of the thread as menus are.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/draw/gdi.h"
#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

using HMENU = std::uint32_t;
using HACCEL = std::uint32_t;

// Item flags (AppendMenu, InsertMenu, ModifyMenu, GetMenuState) and how an item is named.
inline constexpr UINT MF_STRING = 0x0, MF_ENABLED = 0x0, MF_UNCHECKED = 0x0, MF_BYCOMMAND = 0x0,
                      MF_GRAYED = 0x1, MF_DISABLED = 0x2, MF_CHECKED = 0x8, MF_POPUP = 0x10,
                      MF_OWNERDRAW = 0x100, MF_BYPOSITION = 0x400, MF_SEPARATOR = 0x800;

// Owner drawing.
inline constexpr UINT ODT_MENU = 1;
inline constexpr UINT ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2;
inline constexpr UINT ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8,
                      ODS_HOTLIGHT = 0x40;
struct MEASUREITEMSTRUCT {
  UINT CtlType = ODT_MENU;
  UINT CtlID = 0;
  UINT itemID = 0;  // the command, or a pop-up item's sub-menu handle
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  std::uint64_t itemData = 0;
};
struct DRAWITEMSTRUCT {
  UINT CtlType = ODT_MENU;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = ODA_DRAWENTIRE;
  UINT itemState = 0;
  HMENU hwndItem = 0;  // the menu that holds the item
  HDC hDC = 0;
  RECT rcItem;
  std::uint64_t itemData = 0;
};

// WM_ENTERIDLE's wParam for a menu.
inline constexpr WPARAM MSGF_MENU = 2;

// GetMenuBarInfo.
inline constexpr LONG_PTR OBJID_MENU = -3;
struct MENUBARINFO {
  DWORD cbSize = sizeof(MENUBARINFO);
  RECT rcBar;  // screen pixels
  HMENU hMenu = 0;
  HWND hwndMenu = 0;
  bool fBarFocused = false;
  bool fFocused = false;
};

// Accelerator entries.
inline constexpr std::uint8_t FVIRTKEY = 0x01, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10;
struct ACCEL {
  std::uint8_t fVirt = 0;
  std::uint16_t key = 0;
  std::uint16_t cmd = 0;
};

// The bar's layout (see above), under the deterministic metric: 13-pixel lines give 19.
inline constexpr int kMenuBarExtraHeight = 6;
inline constexpr int kMenuBarItemPadding = 12;
constexpr int menuBarHeight(int lineHeight, int tallestOwnerDrawn) {
  return lineHeight + kMenuBarExtraHeight > tallestOwnerDrawn ? lineHeight + kMenuBarExtraHeight
                                                              : tallestOwnerDrawn;
}
static_assert(menuBarHeight(13, 0) == 19 && menuBarHeight(13, 24) == 24);

PLAT_API HMENU CreateMenu();
PLAT_API HMENU CreatePopupMenu();
PLAT_API bool DestroyMenu(HMENU menu);
PLAT_API bool IsMenu(HMENU menu);
// The item's text, or (MF_OWNERDRAW) no text and the value of the second form.
PLAT_API bool AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, std::string_view text = {});
PLAT_API bool AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, std::uint64_t itemData);
PLAT_API bool InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup,
                         std::string_view text = {});
PLAT_API bool InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup,
                         std::uint64_t itemData);
PLAT_API bool ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup,
                         std::string_view text = {});
PLAT_API bool ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup,
                         std::uint64_t itemData);
PLAT_API bool RemoveMenu(HMENU menu, UINT position, UINT flags);
PLAT_API bool DeleteMenu(HMENU menu, UINT position, UINT flags);
PLAT_API int GetMenuItemCount(HMENU menu);
// The sub-menu at a position (0 for none).
PLAT_API HMENU GetSubMenu(HMENU menu, int position);
// The command at a position: -1 for a pop-up item or none there (0xFFFFFFFF).
PLAT_API UINT GetMenuItemID(HMENU menu, int position);
// Copies at most size - 1 bytes of the item's text and a closing zero; answers the bytes
// copied (the text's length with a null buffer), 0 for no item.
PLAT_API int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags);
// The item's flags (MF_GRAYED, MF_CHECKED, MF_SEPARATOR ...); for a pop-up item its low byte
// and the count of the sub-menu's items above it ((count << 8) | flags); -1 for none.
PLAT_API UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Answer the state before (MF_CHECKED / MF_UNCHECKED; MF_ENABLED, MF_GRAYED, MF_DISABLED), -1
// for no item.
PLAT_API DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
PLAT_API int EnableMenuItem(HMENU menu, UINT item, UINT enable);
// A new menu each call, built from the instance's menu resource (the caller destroys it); 0
// for a number or instance that has none.
PLAT_API HMENU LoadMenu(HINSTANCE instance, std::uint32_t number);

// The bar. SetMenu refuses (false) a child window, an invalid window or a handle that is no
// menu of the thread; menu 0 takes the bar away.
PLAT_API bool SetMenu(HWND window, HMENU menu);
PLAT_API HMENU GetMenu(HWND window);
PLAT_API bool DrawMenuBar(HWND window);
// item 0: the whole bar; 1 to the count: that item. False without a bar, for another object
// or an item that is not there.
PLAT_API bool GetMenuBarInfo(HWND window, LONG_PTR object, std::int32_t item, MENUBARINFO* info);

// Accelerator tables.
PLAT_API HACCEL CreateAcceleratorTable(std::span<const ACCEL> entries);
PLAT_API HACCEL LoadAccelerators(HINSTANCE instance, std::uint32_t number);
PLAT_API bool DestroyAcceleratorTable(HACCEL table);
PLAT_API int TranslateAccelerator(HWND window, HACCEL table, const MSG* msg);

}  // namespace plat
