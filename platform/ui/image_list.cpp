// Image lists and icons: handles to images held by the thread's table.
#include <map>

#include "platform/ui/common_controls.h"
#include "platform/ui/resources.h"

namespace plat {
namespace {

struct ImageListData {
  int cx = 0, cy = 0;
  COLORREF back = CLR_NONE;
  std::vector<std::shared_ptr<const Pixmap>> images;
};

struct Tables {
  std::map<HIMAGELIST, ImageListData> lists;
  std::map<HICON, std::shared_ptr<const Pixmap>> icons;
  std::uint32_t next = 0x4C0001;
};
Tables& tables() {
  static thread_local Tables t;
  return t;
}

ImageListData* find(HIMAGELIST list) {
  auto it = tables().lists.find(list);
  return it == tables().lists.end() ? nullptr : &it->second;
}

// The image at the list's size (the first image fixes it when the list has none).
std::shared_ptr<const Pixmap> fitted(ImageListData& l, const Pixmap& image) {
  if (l.cx <= 0 || l.cy <= 0) {
    l.cx = image.width;
    l.cy = image.height;
  }
  if (image.width == l.cx && image.height == l.cy) return std::make_shared<Pixmap>(image);
  auto out = std::make_shared<Pixmap>();
  out->width = l.cx;
  out->height = l.cy;
  out->pixels.resize(static_cast<std::size_t>(l.cx) * static_cast<std::size_t>(l.cy));
  for (int y = 0; y < l.cy; ++y)
    for (int x = 0; x < l.cx; ++x)
      out->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(l.cx) +
                  static_cast<std::size_t>(x)] =
          image.width && image.height ? image.at(x * image.width / l.cx, y * image.height / l.cy)
                                      : 0;
  return out;
}

int put(ImageListData& l, int index, const Pixmap& image) {
  if (image.width <= 0 || image.height <= 0) return -1;
  if (index < -1 || index > static_cast<int>(l.images.size())) return -1;
  auto fit = fitted(l, image);
  if (index == -1 || index == static_cast<int>(l.images.size())) {
    l.images.push_back(std::move(fit));
    return static_cast<int>(l.images.size()) - 1;
  }
  l.images[static_cast<std::size_t>(index)] = std::move(fit);
  return index;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int) {
  if (cx < 0 || cy < 0) return 0;
  const HIMAGELIST h = tables().next++;
  ImageListData data;
  data.cx = cx;
  data.cy = cy;
  tables().lists[h] = std::move(data);
  return h;
}

bool ImageList_Destroy(HIMAGELIST list) { return tables().lists.erase(list) != 0; }

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
  ImageListData* l = find(list);
  const auto pixels = bitmapImage(image);
  if (!l || !pixels) return -1;
  Pixmap out = *pixels;
  if (const auto m = mask ? bitmapImage(mask) : nullptr) {
    for (int y = 0; y < out.height && y < m->height; ++y)
      for (int x = 0; x < out.width && x < m->width; ++x)
        if ((m->at(x, y) & 0xFFFFFF) != 0)  // white in the mask: see-through
          out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                     static_cast<std::size_t>(x)] &= 0x00FFFFFFu;
  }
  return put(*l, -1, out);
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) {
  ImageListData* l = find(list);
  const auto pixels = bitmapImage(image);
  if (!l || !pixels) return -1;
  Pixmap out = *pixels;
  ui::clearMaskColor(out, mask);
  return put(*l, -1, out);
}

int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
  ImageListData* l = find(list);
  auto it = tables().icons.find(icon);
  if (!l || it == tables().icons.end()) return -1;
  if (index >= static_cast<int>(l->images.size())) return -1;
  return put(*l, index, *it->second);
}

bool ImageList_Remove(HIMAGELIST list, int index) {
  ImageListData* l = find(list);
  if (!l) return false;
  if (index == -1) {
    l->images.clear();
    return true;
  }
  if (index < 0 || index >= static_cast<int>(l->images.size())) return false;
  l->images.erase(l->images.begin() + index);
  return true;
}

int ImageList_GetImageCount(HIMAGELIST list) {
  const ImageListData* l = find(list);
  return l ? static_cast<int>(l->images.size()) : 0;
}

bool ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  const ImageListData* l = find(list);
  if (!l) return false;
  if (cx) *cx = l->cx;
  if (cy) *cy = l->cy;
  return true;
}

COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color) {
  ImageListData* l = find(list);
  if (!l) return CLR_NONE;
  return std::exchange(l->back, color);
}

bool ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
  const auto image = ui::imageListImage(list, index);
  Canvas* c = canvasOf(dc);
  if (!image || !c) return false;
  const ImageListData* l = find(list);
  const RECT dest{x, y, x + image->width, y + image->height};
  if (!(style & ILD_TRANSPARENT) && l->back != CLR_NONE) c->fillRect(dest, l->back);
  c->drawImage(dest, image, RECT{0, 0, image->width, image->height});
  return true;
}

HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT) {
  const auto image = ui::imageListImage(list, index);
  return image ? CreateIconFromImage(*image) : 0;
}

HIMAGELIST ImageList_LoadImage(HINSTANCE instance, std::uint32_t bitmap, int cx, int grow,
                               COLORREF mask) {
  if (cx < 1) return 0;
  const HBITMAP loaded = LoadBitmap(instance, bitmap);
  const std::shared_ptr<const Pixmap> source = loaded ? bitmapImage(loaded) : nullptr;
  if (loaded) DeleteObject(loaded);
  if (!source || source->width < cx) return 0;
  const HIMAGELIST list = ImageList_Create(cx, source->height, ILC_COLOR32 | ILC_MASK, 0, grow);
  ui::addImageCells(list, *source, mask);
  return list;
}

HICON CreateIconFromImage(const Pixmap& image) {
  if (image.width <= 0 || image.height <= 0) return 0;
  const HICON h = tables().next++;
  tables().icons[h] = std::make_shared<Pixmap>(image);
  return h;
}

bool DestroyIcon(HICON icon) { return tables().icons.erase(icon) != 0; }

namespace ui {

std::shared_ptr<const Pixmap> imageListImage(HIMAGELIST list, int index) {
  const ImageListData* l = find(list);
  if (!l || index < 0 || index >= static_cast<int>(l->images.size())) return nullptr;
  return l->images[static_cast<std::size_t>(index)];
}

int imageListPut(HIMAGELIST list, int index, const Pixmap& image) {
  ImageListData* l = find(list);
  return l ? put(*l, index, image) : -1;
}

int addImageCells(HIMAGELIST list, const Pixmap& strip, COLORREF mask) {
  ImageListData* l = find(list);
  if (!l) return -1;
  const int cx = l->cx > 0 ? l->cx : strip.height;
  if (cx < 1) return 0;
  Pixmap cell{cx, strip.height, {}};
  cell.pixels.resize(static_cast<std::size_t>(cx) * static_cast<std::size_t>(strip.height));
  int added = 0;
  for (int left = 0; left + cx <= strip.width; left += cx) {
    for (int y = 0; y < cell.height; ++y)
      for (int x = 0; x < cx; ++x)
        cell.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(cx) +
                    static_cast<std::size_t>(x)] = strip.at(left + x, y);
    if (mask != CLR_NONE) clearMaskColor(cell, mask);
    if (put(*l, -1, cell) >= 0) ++added;
  }
  return added;
}

void clearMaskColor(Pixmap& image, COLORREF mask) {
  const std::uint32_t key = pixelOfColor(mask);
  for (std::uint32_t& p : image.pixels)
    if ((p & 0xFFFFFF) == key) p &= 0x00FFFFFFu;
}

}  // namespace ui
}  // namespace plat
