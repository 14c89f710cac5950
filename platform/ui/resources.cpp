// The process's resource tables by library instance, and the bitmaps and cursors made from them.
#include "platform/ui/resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/ui/app_object.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/internal.h"
#include "platform/win/win.h"

namespace plat {
namespace {

// Loaded cursor handles start here, above the system cursor ids.
constexpr HCURSOR kFirstLoadedCursor = 0x00200000;

struct LoadedCursor {
  HINSTANCE instance;
  std::uint32_t number;
  const CursorResource* resource;
};

struct Registry {
  std::mutex mutex;
  std::unordered_map<HINSTANCE, std::span<const ResourceEntry>> tables;
  // The instance each library table was given, by the table's first entry.
  std::unordered_map<const ResourceEntry*, HINSTANCE> libraryTables;
  std::vector<LoadedCursor> cursors;  // handle kFirstLoadedCursor + index
};

Registry& registry() {
  static auto* r = new Registry;  // libraries register from their load on any thread
  return *r;
}

HCURSOR loadCursorResource(HINSTANCE instance, HCURSOR number) {
  const CursorResource* resource = findCursorResource(instance, number);
  if (!resource) return 0;
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  for (std::size_t i = 0; i < r.cursors.size(); ++i)
    if (r.cursors[i].instance == instance && r.cursors[i].number == number) {
      r.cursors[i].resource = resource;  // a table registered again may name another picture
      return kFirstLoadedCursor + static_cast<HCURSOR>(i);
    }
  r.cursors.push_back({instance, number, resource});
  return kFirstLoadedCursor + static_cast<HCURSOR>(r.cursors.size() - 1);
}

[[maybe_unused]] const bool kCursorLoaderInstalled = (setCursorLoader(&loadCursorResource), true);

// The colour of pixel (x, y) of a packed image, 0x00RRGGBB.
std::uint32_t pixelOf(const PictureImage& image, std::int32_t x, std::int32_t y) {
  const std::size_t row = pictureRowBytes(image.width, image.bitsPerPixel);
  const std::size_t bit =
      static_cast<std::size_t>(x) * static_cast<std::size_t>(image.bitsPerPixel);
  const std::uint8_t byte = image.pixels[static_cast<std::size_t>(y) * row + bit / 8];
  const int shift = 8 - static_cast<int>(bit % 8) - image.bitsPerPixel;
  const unsigned index = (byte >> shift) & ((1u << image.bitsPerPixel) - 1);
  return index < image.palette.size() ? image.palette[index] & 0x00FFFFFFu : 0;
}

// A bitmap of width x height whose pixel (x, y) is at(sx, sy) of the source stretched to it.
template <class At>
HBITMAP makeBitmap(std::int32_t width, std::int32_t height, std::int32_t sourceWidth,
                   std::int32_t sourceHeight, At at) {
  std::uint32_t* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(width, height, &bits);
  if (!bitmap || !bits) return 0;
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x)
      bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x)] =
          at(static_cast<std::int32_t>(static_cast<std::int64_t>(x) * sourceWidth / width),
             static_cast<std::int32_t>(static_cast<std::int64_t>(y) * sourceHeight / height));
  return bitmap;
}

// The size asked for: 0 keeps the picture's own.
std::int32_t sizeOr(int asked, std::int32_t own) { return asked > 0 ? asked : own; }

}  // namespace

void registerResources(HINSTANCE instance, std::span<const ResourceEntry> table) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.tables[instance] = table;
}

void unregisterResources(HINSTANCE instance) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.tables.erase(instance);
  std::erase_if(r.libraryTables, [&](const auto& entry) { return entry.second == instance; });
}

HINSTANCE registerLibraryResources(const void* addressInLibrary,
                                   std::span<const ResourceEntry> table) {
  auto instance = static_cast<HINSTANCE>(AppObject(addressInLibrary, {}).hInstance());
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (const auto known = r.libraryTables.find(table.data()); known != r.libraryTables.end()) {
    instance = known->second;
  } else {
    // Libraries whose objects are linked into one file share its instance: each table after
    // the first takes the next free number, so that no library's table replaces another's.
    while (instance == 0 || r.tables.contains(instance))
      instance = (instance * 16777619u + 1) & 0x7FFFFFFFu;
    r.libraryTables.emplace(table.data(), instance);
  }
  r.tables[instance] = table;
  return instance;
}

const void* findResource(HINSTANCE instance, ResourceKind kind, std::uint32_t number) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto it = r.tables.find(instance);
  if (it == r.tables.end()) return nullptr;
  for (const ResourceEntry& e : it->second)
    if (e.kind == kind && e.number == number) return e.data;
  return nullptr;
}

const DialogTemplate* findDialogResource(HINSTANCE instance, std::uint32_t number) {
  return static_cast<const DialogTemplate*>(findResource(instance, ResourceKind::Dialog, number));
}

const PictureImage* findBitmapResource(HINSTANCE instance, std::uint32_t number) {
  return static_cast<const PictureImage*>(findResource(instance, ResourceKind::Bitmap, number));
}

const CursorResource* findCursorResource(HINSTANCE instance, std::uint32_t number) {
  return static_cast<const CursorResource*>(findResource(instance, ResourceKind::Cursor, number));
}

const MenuTemplate* findMenuResource(HINSTANCE instance, std::uint32_t number) {
  return static_cast<const MenuTemplate*>(findResource(instance, ResourceKind::Menu, number));
}

const AcceleratorTable* findAcceleratorResource(HINSTANCE instance, std::uint32_t number) {
  return static_cast<const AcceleratorTable*>(
      findResource(instance, ResourceKind::Accelerator, number));
}

const ToolbarTemplate* findToolbarResource(HINSTANCE instance, std::uint32_t number) {
  return static_cast<const ToolbarTemplate*>(findResource(instance, ResourceKind::Toolbar, number));
}

std::optional<std::string_view> findStringResource(HINSTANCE instance, std::uint32_t number) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto it = r.tables.find(instance);
  if (it == r.tables.end()) return std::nullopt;
  for (const ResourceEntry& e : it->second) {
    if (e.kind != ResourceKind::String) continue;
    for (const StringEntry& s : static_cast<const StringTable*>(e.data)->entries)
      if (s.number == number) return s.text.substr(0, s.text.find('\0'));
  }
  return std::nullopt;
}

int LoadString(HINSTANCE instance, std::uint32_t number, char* buffer, int size) {
  const std::optional<std::string_view> text = findStringResource(instance, number);
  return ui_detail::copyToBuffer(text ? *text : std::string_view(), buffer, size);
}

HBITMAP LoadBitmap(HINSTANCE instance, std::uint32_t number) {
  return static_cast<HBITMAP>(LoadImage(instance, number, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

HANDLE LoadImage(HINSTANCE instance, std::uint32_t number, UINT type, int cx, int cy, UINT) {
  if (type == IMAGE_CURSOR) return LoadCursor(instance, number);
  if (type != IMAGE_BITMAP) return 0;
  const PictureImage* image = findBitmapResource(instance, number);
  if (!image || !pictureImageFits(*image)) return 0;
  return makeBitmap(sizeOr(cx, image->width), sizeOr(cy, image->height), image->width,
                    image->height,
                    [image](std::int32_t x, std::int32_t y) { return pixelOf(*image, x, y); });
}

HANDLE LoadImage(HINSTANCE, std::string_view fileName, UINT type, int cx, int cy, UINT flags) {
  if ((type != IMAGE_BITMAP && type != IMAGE_ICON) || !(flags & LR_LOADFROMFILE) ||
      fileName.empty())
    return 0;
  std::ifstream in{std::string(fileName), std::ios::binary};
  if (!in) return 0;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  if (type == IMAGE_ICON) {
    // The entry of the width asked for (else the first); 0 takes the first at its own size.
    const PictureRead icon =
        readIco(bytes, cx > 0 ? std::optional<std::int32_t>(cx) : std::nullopt);
    return icon.ok() ? CreateIconFromImage(icon.image) : 0;
  }
  const PictureRead read = readBmp(bytes);
  if (!read.ok()) return 0;
  const Pixmap& p = read.image;
  return makeBitmap(sizeOr(cx, p.width), sizeOr(cy, p.height), p.width, p.height,
                    [&p](std::int32_t x, std::int32_t y) { return p.at(x, y) & 0x00FFFFFFu; });
}

const CursorResource* cursorResourceOf(HCURSOR cursor) {
  if (cursor < kFirstLoadedCursor) return nullptr;
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const std::size_t i = cursor - kFirstLoadedCursor;
  return i < r.cursors.size() ? r.cursors[i].resource : nullptr;
}

bool DestroyCursor(HCURSOR cursor) {
  constexpr HCURSOR kFirstSystemCursor = 32512, kLastSystemCursor = 32651;
  return (cursor >= kFirstSystemCursor && cursor <= kLastSystemCursor) ||
         cursorResourceOf(cursor) != nullptr;
}

}  // namespace plat
