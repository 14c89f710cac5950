// Library resources: each library registers one constant table of its resources under its
// instance number (AppObject::hInstance), and the window layer finds a resource by instance,
// kind and number: dialog templates, bitmaps, cursors, menus, accelerator tables, toolbars and
// string tables.
//
// Contract:
// - A table is a constexpr array of ResourceEntry made with dialogResource, bitmapResource,
//   cursorResource, menuResource, acceleratorResource, toolbarResource and stringTableResource;
//   the data they name lives in static storage with the table. dialogResource refuses at
//   compile time a template that does not fit (dialog_template.h), menuResource a menu that
//   does not (menuTemplateFits). Registering a table under an instance replaces the one
//   registered before; registerLibraryResources takes the instance of the library that holds
//   the address given, and for a further table of that library file (libraries linked into
//   one program) a free instance of the table's own, the same each time the table comes again.
// - A menu is a tree of items (text, command, MF_ flags of window_menu.h, and the items of a
//   pop-up: an item with any is a pop-up); LoadMenu (window_menu.h) makes a new menu of it each
//   call. An accelerator table is a list of ACCEL entries (LoadAccelerators). A toolbar names
//   its image size, the bitmap resource its images are cut from and its buttons' commands in
//   order (0 for a separator). A string table is a list of (number, text); a library may have
//   several, a number is looked for in all of them, the first table first. LoadString copies
//   at most size - 1 bytes of the text, cut before a character that does not fit whole, and a
//   closing zero, and answers the bytes copied: 0 for an unknown number, instance or buffer.
// - findResource answers the data of the first entry of that kind and number; an unknown
//   instance, kind or number answers null, never a fault.
// - LoadBitmap and LoadImage (IMAGE_BITMAP) answer a new bitmap of the resource's pixels each
//   time (DeleteObject frees it); LoadImage with LR_LOADFROMFILE reads a BMP file instead, and
//   cx, cy other than 0 stretch the picture to that size. IMAGE_ICON with LR_LOADFROMFILE
//   reads an ICO file: the entry cx wide, else the first, at its own size, as an icon
//   (common_controls.h: DestroyIcon frees it). LoadCursor (platform/win) of an
//   instance answers the cursor resource: one handle per instance and number, kept for the
//   process (DestroyCursor leaves it). Anything they cannot find answers 0.
// - A new kind joins ResourceKind with a maker of its own entries and a typed look-up; the
//   registry itself stays as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/draw/gdi.h"
#include "platform/errors/errors.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/window_menu.h"
#include "platform/win/picture.h"
#include "platform/win/pixel_table.h"
#include "platform/win/types.h"

namespace plat {

// By the platform's resource type numbers.
enum class ResourceKind : std::uint16_t {
  Cursor = 1,
  Bitmap = 2,
  Menu = 4,
  Dialog = 5,
  String = 6,
  Accelerator = 9,
  Toolbar = 241
};

// A cursor: its picture and the point of it that is the cursor's place.
struct CursorResource {
  PictureImage image;
  POINT hotSpot;
};

struct MenuTemplateItem {
  std::string_view text;
  std::uint32_t command = 0;
  UINT flags = MF_STRING;
  std::span<const MenuTemplateItem> popup = {};  // a pop-up's items
};
struct MenuTemplate {
  std::span<const MenuTemplateItem> items;
};
inline constexpr int kMaxMenuDepth = 8;
// Every separator without text and sub-menu, owner-drawn items left to code (a template has
// no values for them), pop-ups nested at most kMaxMenuDepth deep.
constexpr bool menuItemsFit(std::span<const MenuTemplateItem> items, int depth) {
  if (depth > kMaxMenuDepth) return false;
  for (const MenuTemplateItem& item : items) {
    if ((item.flags & MF_OWNERDRAW) || ((item.flags & MF_POPUP) && item.command)) return false;
    if ((item.flags & MF_SEPARATOR) && (!item.text.empty() || !item.popup.empty())) return false;
    if (!item.popup.empty() && !menuItemsFit(item.popup, depth + 1)) return false;
  }
  return true;
}
constexpr bool menuTemplateFits(const MenuTemplate& menu) { return menuItemsFit(menu.items, 1); }

struct AcceleratorTable {
  std::span<const ACCEL> entries;
};

struct ToolbarTemplate {
  std::int16_t imageWidth = 16;
  std::int16_t imageHeight = 16;
  std::uint32_t bitmap = 0;                 // the bitmap resource of its images
  std::span<const std::uint16_t> commands;  // 0: a separator
};

struct StringEntry {
  std::uint32_t number = 0;
  std::string_view text;
};
struct StringTable {
  std::span<const StringEntry> entries;
};

struct ResourceEntry {
  ResourceKind kind = ResourceKind::Bitmap;
  std::uint32_t number = 0;
  const void* data = nullptr;
};

consteval ResourceEntry dialogResource(std::uint32_t number, const DialogTemplate& dialog) {
  if (!dialogTemplateFits(dialog)) throw "the dialog template does not fit its table";
  return ResourceEntry{ResourceKind::Dialog, number, &dialog};
}
constexpr ResourceEntry bitmapResource(std::uint32_t number, const PictureImage& image) {
  return ResourceEntry{ResourceKind::Bitmap, number, &image};
}
constexpr ResourceEntry cursorResource(std::uint32_t number, const CursorResource& cursor) {
  return ResourceEntry{ResourceKind::Cursor, number, &cursor};
}
consteval ResourceEntry menuResource(std::uint32_t number, const MenuTemplate& menu) {
  if (!menuTemplateFits(menu)) throw "the menu does not fit its table";
  return ResourceEntry{ResourceKind::Menu, number, &menu};
}
constexpr ResourceEntry acceleratorResource(std::uint32_t number, const AcceleratorTable& table) {
  return ResourceEntry{ResourceKind::Accelerator, number, &table};
}
constexpr ResourceEntry toolbarResource(std::uint32_t number, const ToolbarTemplate& toolbar) {
  return ResourceEntry{ResourceKind::Toolbar, number, &toolbar};
}
// Its entry's number is that of its first string (or 0).
constexpr ResourceEntry stringTableResource(const StringTable& table) {
  return ResourceEntry{ResourceKind::String, table.entries.empty() ? 0 : table.entries[0].number,
                       &table};
}

// The image of a pixel table (platform/win/pixel_table.h) in the standard palette.
template <int W, int H>
constexpr PictureImage pixelTableImage(const PixelArt<W, H>& art) {
  return PictureImage{W, H, 4, kStandardPalette, art.bytes, {}};
}

PLAT_API void registerResources(HINSTANCE instance, std::span<const ResourceEntry> table);
PLAT_API void unregisterResources(HINSTANCE instance);
// Registers under the instance of the library holding the address (or the table's own, see
// above), and answers that instance.
PLAT_API HINSTANCE registerLibraryResources(const void* addressInLibrary,
                                            std::span<const ResourceEntry> table);

PLAT_API const void* findResource(HINSTANCE instance, ResourceKind kind, std::uint32_t number);
PLAT_API const DialogTemplate* findDialogResource(HINSTANCE instance, std::uint32_t number);
PLAT_API const PictureImage* findBitmapResource(HINSTANCE instance, std::uint32_t number);
PLAT_API const CursorResource* findCursorResource(HINSTANCE instance, std::uint32_t number);
PLAT_API const MenuTemplate* findMenuResource(HINSTANCE instance, std::uint32_t number);
PLAT_API const AcceleratorTable* findAcceleratorResource(HINSTANCE instance, std::uint32_t number);
PLAT_API const ToolbarTemplate* findToolbarResource(HINSTANCE instance, std::uint32_t number);
// The text of a string number in the instance's string tables; nullopt for none.
PLAT_API std::optional<std::string_view> findStringResource(HINSTANCE instance,
                                                            std::uint32_t number);
PLAT_API int LoadString(HINSTANCE instance, std::uint32_t number, char* buffer, int size);

// LoadImage's kinds and flags.
inline constexpr UINT IMAGE_BITMAP = 0, IMAGE_ICON = 1, IMAGE_CURSOR = 2;
inline constexpr UINT LR_DEFAULTCOLOR = 0x0, LR_LOADFROMFILE = 0x10, LR_CREATEDIBSECTION = 0x2000,
                      LR_DEFAULTSIZE = 0x40, LR_SHARED = 0x8000;

PLAT_API HBITMAP LoadBitmap(HINSTANCE instance, std::uint32_t number);
PLAT_API HANDLE LoadImage(HINSTANCE instance, std::uint32_t number, UINT type, int cx, int cy,
                          UINT flags);
PLAT_API HANDLE LoadImage(HINSTANCE instance, std::string_view fileName, UINT type, int cx, int cy,
                          UINT flags);
// The cursor resource behind a loaded cursor handle; null for a system cursor or another value.
PLAT_API const CursorResource* cursorResourceOf(HCURSOR cursor);
// Answers whether the handle is a cursor; a loaded cursor stays for the process.
PLAT_API bool DestroyCursor(HCURSOR cursor);

}  // namespace plat
