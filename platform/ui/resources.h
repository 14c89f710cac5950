// Library resources: each library registers one constant table of its resources under its
// instance number (AppObject::hInstance), and the window layer finds a resource by instance,
// kind and number: dialog templates, bitmaps and cursors.
//
// Contract:
// - A table is a constexpr array of ResourceEntry made with dialogResource, bitmapResource and
//   cursorResource; the data they name lives in static storage with the table. dialogResource
//   refuses at compile time a template that does not fit (dialog_template.h). Registering a
//   table under an instance replaces the one registered before; registerLibraryResources takes
//   the instance of the library that holds the address given.
// - findResource answers the data of the first entry of that kind and number; an unknown
//   instance, kind or number answers null, never a fault.
// - LoadBitmap and LoadImage (IMAGE_BITMAP) answer a new bitmap of the resource's pixels each
//   time (DeleteObject frees it); LoadImage with LR_LOADFROMFILE reads a BMP file instead, and
//   cx, cy other than 0 stretch the picture to that size. LoadCursor (platform/win) of an
//   instance answers the cursor resource: one handle per instance and number, kept for the
//   process (DestroyCursor leaves it). Anything they cannot find answers 0.
// - New kinds (menus, accelerator tables, toolbars, string tables) join ResourceKind with a
//   maker of their own entries and a typed look-up; the registry itself stays as it is.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/draw/gdi.h"
#include "platform/errors/errors.h"
#include "platform/ui/dialog_template.h"
#include "platform/win/picture.h"
#include "platform/win/pixel_table.h"
#include "platform/win/types.h"

namespace plat {

// By the platform's resource type numbers.
enum class ResourceKind : std::uint16_t { Cursor = 1, Bitmap = 2, Dialog = 5 };

// A cursor: its picture and the point of it that is the cursor's place.
struct CursorResource {
  PictureImage image;
  POINT hotSpot;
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

// The image of a pixel table (platform/win/pixel_table.h) in the standard palette.
template <int W, int H>
constexpr PictureImage pixelTableImage(const PixelArt<W, H>& art) {
  return PictureImage{W, H, 4, kStandardPalette, art.bytes, {}};
}

PLAT_API void registerResources(HINSTANCE instance, std::span<const ResourceEntry> table);
PLAT_API void unregisterResources(HINSTANCE instance);
// Registers under the instance of the library holding the address, and answers that instance.
PLAT_API HINSTANCE registerLibraryResources(const void* addressInLibrary,
                                            std::span<const ResourceEntry> table);

PLAT_API const void* findResource(HINSTANCE instance, ResourceKind kind, std::uint32_t number);
PLAT_API const DialogTemplate* findDialogResource(HINSTANCE instance, std::uint32_t number);
PLAT_API const PictureImage* findBitmapResource(HINSTANCE instance, std::uint32_t number);
PLAT_API const CursorResource* findCursorResource(HINSTANCE instance, std::uint32_t number);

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
