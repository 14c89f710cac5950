// Window menus and accelerator tables: handles of the thread's table, their items, and the
// menus and tables made from a library's resources.
#include <algorithm>
#include <atomic>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/internal.h"
#include "platform/ui/menu_items.h"
#include "platform/ui/resources.h"
#include "platform/win/win.h"

namespace plat {
namespace {

using ui_detail::MenuItem;

struct MenuObject {
  HMENU handle = 0;
  bool popup = false;
  std::vector<MenuItem> items;
};

// Whether the thread's table is there: a window's bar destroyed as the thread ends finds it gone.
thread_local bool tableAlive = false;

struct MenuTable {
  std::unordered_map<HMENU, MenuObject> menus;
  std::unordered_map<HACCEL, std::vector<ACCEL>> accelerators;
  MenuTable() { tableAlive = true; }
  ~MenuTable() { tableAlive = false; }
};
MenuTable& table() {
  static thread_local MenuTable t;
  return t;
}

// Handles are never used twice in the process, so that one of another thread names nothing here.
std::uint32_t newHandle() {
  static std::atomic<std::uint32_t> next{0x00310001};
  return next.fetch_add(1);
}

MenuObject* find(HMENU menu) {
  if (!menu) return nullptr;
  auto& menus = table().menus;
  const auto it = menus.find(menu);
  return it == menus.end() ? nullptr : &it->second;
}

// The item named by position or command (searched in the sub-menus too): its menu and index.
struct Found {
  MenuObject* menu = nullptr;
  std::size_t index = 0;
  explicit operator bool() const { return menu != nullptr; }
  MenuItem& item() const { return menu->items[index]; }
};

Found findByCommand(MenuObject& m, UINT command, int depth = 0) {
  if (depth > kMaxMenuDepth * 4) return {};  // a menu that holds itself ends the search
  for (std::size_t i = 0; i < m.items.size(); ++i) {
    const MenuItem& item = m.items[i];
    if (!item.popup() && item.id == command) return Found{&m, i};
    if (item.popup())
      if (MenuObject* sub = find(item.sub))
        if (Found f = findByCommand(*sub, command, depth + 1)) return f;
  }
  return {};
}

Found findItem(HMENU menu, UINT item, UINT flags) {
  MenuObject* m = find(menu);
  if (!m) return {};
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return {};
    return Found{m, item};
  }
  return findByCommand(*m, item);
}

bool holds(HMENU menu, HMENU wanted, int depth = 0) {
  if (menu == wanted) return true;
  const MenuObject* m = find(menu);
  if (!m || depth > kMaxMenuDepth * 4) return false;
  return std::any_of(m->items.begin(), m->items.end(), [&](const MenuItem& i) {
    return i.popup() && holds(i.sub, wanted, depth + 1);
  });
}

constexpr UINT kItemFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_OWNERDRAW | MF_SEPARATOR;

// The item the flags describe, or nullopt when they name a sub-menu that cannot be taken (none,
// or one that holds the menu it would join).
std::optional<MenuItem> makeItem(HMENU into, UINT flags, UINT_PTR idOrPopup, std::string_view text,
                                 std::uint64_t data) {
  MenuItem item;
  item.flags = flags & kItemFlags;
  if (item.popup()) {
    item.sub = static_cast<HMENU>(idOrPopup);
    if (!find(item.sub) || holds(item.sub, into)) return std::nullopt;
  } else {
    item.id = static_cast<UINT>(idOrPopup);
  }
  if (item.separator()) {
    item.flags &= ~(MF_POPUP | MF_OWNERDRAW);
    item.sub = 0;
  } else if (item.ownerDrawn()) {
    item.data = data;
  } else {
    item.text = std::string(text.substr(0, text.find('\0')));
  }
  return item;
}

bool insertItem(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, std::string_view text,
                std::uint64_t data) {
  MenuObject* m = find(menu);
  if (!m) return false;
  MenuObject* target = m;
  std::size_t at = m->items.size();
  if (!(flags & MF_BYPOSITION)) {
    const Found f = findByCommand(*m, position);
    if (!f) return false;
    target = f.menu;
    at = f.index;
  } else if (position < m->items.size()) {
    at = position;
  }
  std::optional<MenuItem> item = makeItem(target->handle, flags, idOrPopup, text, data);
  if (!item) return false;
  target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(*item));
  return true;
}

bool modifyItem(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, std::string_view text,
                std::uint64_t data) {
  const Found f = findItem(menu, position, flags);
  if (!f) return false;
  std::optional<MenuItem> item = makeItem(f.menu->handle, flags, idOrPopup, text, data);
  if (!item) return false;
  const HMENU old = f.item().popup() ? f.item().sub : 0;
  f.item() = std::move(*item);
  if (old && old != f.item().sub) DestroyMenu(old);  // the item's old sub-menu goes with it
  return true;
}

bool takeItem(HMENU menu, UINT position, UINT flags, bool destroySub) {
  const Found f = findItem(menu, position, flags);
  if (!f) return false;
  const HMENU sub = f.item().popup() ? f.item().sub : 0;
  f.menu->items.erase(f.menu->items.begin() + static_cast<std::ptrdiff_t>(f.index));
  if (destroySub && sub) DestroyMenu(sub);
  return true;
}

HMENU newMenu(bool popup) {
  const HMENU h = newHandle();
  table().menus[h] = MenuObject{h, popup, {}};
  return h;
}

void appendTemplate(HMENU menu, std::span<const MenuTemplateItem> items) {
  for (const MenuTemplateItem& t : items) {
    if ((t.flags & MF_POPUP) || !t.popup.empty()) {
      const HMENU sub = newMenu(true);
      appendTemplate(sub, t.popup);
      AppendMenu(menu, (t.flags | MF_POPUP) & ~MF_BYPOSITION, sub, t.text);
    } else {
      AppendMenu(menu, t.flags & ~MF_BYPOSITION, t.command, t.text);
    }
  }
}

}  // namespace

namespace ui_detail {

const std::vector<MenuItem>* menuItems(HMENU menu) {
  const MenuObject* m = find(menu);
  return m ? &m->items : nullptr;
}

bool menusAlive() { return tableAlive; }

}  // namespace ui_detail

HMENU CreateMenu() { return newMenu(false); }
HMENU CreatePopupMenu() { return newMenu(true); }

bool DestroyMenu(HMENU menu) {
  if (!tableAlive) return false;
  auto& menus = table().menus;
  const auto it = menus.find(menu);
  if (!menu || it == menus.end()) return false;
  std::vector<MenuItem> items = std::move(it->second.items);
  menus.erase(it);
  for (const MenuItem& i : items)
    if (i.popup()) DestroyMenu(i.sub);
  return true;
}

bool IsMenu(HMENU menu) { return find(menu) != nullptr; }

bool AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, std::string_view text) {
  return insertItem(menu, 0xFFFFFFFFu, flags | MF_BYPOSITION, idOrPopup, text, 0);
}
bool AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, std::uint64_t itemData) {
  return insertItem(menu, 0xFFFFFFFFu, flags | MF_BYPOSITION, idOrPopup, {}, itemData);
}
bool InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, std::string_view text) {
  return insertItem(menu, position, flags, idOrPopup, text, 0);
}
bool InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, std::uint64_t itemData) {
  return insertItem(menu, position, flags, idOrPopup, {}, itemData);
}
bool ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, std::string_view text) {
  return modifyItem(menu, position, flags, idOrPopup, text, 0);
}
bool ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, std::uint64_t itemData) {
  return modifyItem(menu, position, flags, idOrPopup, {}, itemData);
}
bool RemoveMenu(HMENU menu, UINT position, UINT flags) {
  return takeItem(menu, position, flags, false);
}
bool DeleteMenu(HMENU menu, UINT position, UINT flags) {
  return takeItem(menu, position, flags, true);
}

int GetMenuItemCount(HMENU menu) {
  const MenuObject* m = find(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

HMENU GetSubMenu(HMENU menu, int position) {
  const Found f =
      position < 0 ? Found{} : findItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
  return f && f.item().popup() ? f.item().sub : 0;
}

UINT GetMenuItemID(HMENU menu, int position) {
  const Found f =
      position < 0 ? Found{} : findItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
  return f && !f.item().popup() ? f.item().id : 0xFFFFFFFFu;
}

int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
  const Found f = findItem(menu, item, flags);
  if (!f) return 0;
  const std::string& text = f.item().text;
  if (!buffer) return static_cast<int>(text.size());
  return ui_detail::copyToBuffer(text, buffer, size);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  const Found f = findItem(menu, item, flags);
  if (!f) return 0xFFFFFFFFu;
  const MenuItem& i = f.item();
  if (!i.popup()) return i.flags;
  const int count = GetMenuItemCount(i.sub);
  return (static_cast<UINT>(std::max(count, 0)) << 8) | (i.flags & 0xFF);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  const Found f = findItem(menu, item, check);
  if (!f) return 0xFFFFFFFFu;
  const DWORD before = f.item().flags & MF_CHECKED;
  f.item().flags = (f.item().flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return before;
}

int EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  const Found f = findItem(menu, item, enable);
  if (!f) return -1;
  const int before = static_cast<int>(f.item().flags & (MF_GRAYED | MF_DISABLED));
  f.item().flags =
      (f.item().flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return before;
}

HMENU LoadMenu(HINSTANCE instance, std::uint32_t number) {
  const MenuTemplate* t = findMenuResource(instance, number);
  if (!t) return 0;
  const HMENU menu = CreateMenu();
  appendTemplate(menu, t->items);
  return menu;
}

// ---- Accelerators ---------------------------------------------------------------------------

HACCEL CreateAcceleratorTable(std::span<const ACCEL> entries) {
  if (entries.empty()) return 0;
  const HACCEL h = newHandle();
  table().accelerators[h] = std::vector<ACCEL>(entries.begin(), entries.end());
  return h;
}

HACCEL LoadAccelerators(HINSTANCE instance, std::uint32_t number) {
  const AcceleratorTable* t = findAcceleratorResource(instance, number);
  return t ? CreateAcceleratorTable(t->entries) : 0;
}

bool DestroyAcceleratorTable(HACCEL h) { return h && table().accelerators.erase(h) != 0; }

int TranslateAccelerator(HWND window, HACCEL h, const MSG* msg) {
  if (!msg || !IsWindow(window) || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
    return 0;
  const auto it = table().accelerators.find(h);
  if (!h || it == table().accelerators.end()) return 0;
  const auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
  const std::uint8_t shift = (down(VK_SHIFT) ? FSHIFT : 0) | (down(VK_CONTROL) ? FCONTROL : 0) |
                             (down(VK_MENU) ? FALT : 0);
  for (const ACCEL& a : it->second) {
    if (!(a.fVirt & FVIRTKEY) || a.key != (msg->wParam & 0xFFFF)) continue;
    if ((a.fVirt & (FSHIFT | FCONTROL | FALT)) != shift) continue;
    SendMessage(window, WM_COMMAND, (static_cast<WPARAM>(1) << 16) | a.cmd, 0);
    return 1;
  }
  return 0;
}

}  // namespace plat
