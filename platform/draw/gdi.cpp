// Device contexts and drawing objects in one handle table.
#include "platform/draw/gdi.h"
#include "platform/draw/gdi_objects.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <variant>

#include "platform/draw/raster_target.h"

namespace plat {

namespace {

struct Bitmap {
  Bitmap(std::int32_t w, std::int32_t h) : canvas(w, h), raster(w, h, 0) {
    canvas.setRecording(false);
    canvas.attach(&raster);
  }
  Canvas canvas;
  RasterTarget raster;
};

struct GdiPen {
  Pen pen;
};
struct GdiBrush {
  Brush brush;
};
struct GdiFont {
  FontSpec font;
};
struct GdiBitmap {
  std::shared_ptr<Bitmap> bitmap;
};

struct Object {
  std::variant<GdiPen, GdiBrush, GdiFont, GdiBitmap> value;
  bool stock = false;
  int selections = 0;
};

struct Dc {
  Canvas* canvas = nullptr;
  DcKind kind = DcKind::Window;
  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  HBITMAP bitmap = 0;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  POINT position;
};

constexpr HGDIOBJ kStockBase = 0x8000;

class Table {
 public:
  Table() {
    auto stock = [&](int index, decltype(Object::value) v) {
      objects_.emplace(kStockBase + static_cast<HGDIOBJ>(index), Object{std::move(v), true, 0});
    };
    stock(WHITE_BRUSH, GdiBrush{{RGB(255, 255, 255), BS_SOLID, 0}});
    stock(LTGRAY_BRUSH, GdiBrush{{RGB(192, 192, 192), BS_SOLID, 0}});
    stock(GRAY_BRUSH, GdiBrush{{RGB(128, 128, 128), BS_SOLID, 0}});
    stock(DKGRAY_BRUSH, GdiBrush{{RGB(64, 64, 64), BS_SOLID, 0}});
    stock(BLACK_BRUSH, GdiBrush{{RGB(0, 0, 0), BS_SOLID, 0}});
    stock(NULL_BRUSH, GdiBrush{{0, BS_NULL, 0}});
    stock(WHITE_PEN, GdiPen{{RGB(255, 255, 255), 1, PS_SOLID}});
    stock(BLACK_PEN, GdiPen{{RGB(0, 0, 0), 1, PS_SOLID}});
    stock(NULL_PEN, GdiPen{{0, 1, PS_NULL}});
    FontSpec system;
    system.name = "System";
    system.sizePoints = 10;
    system.weight = FW_BOLD;
    stock(SYSTEM_FONT, GdiFont{system});
    stock(DEFAULT_GUI_FONT, GdiFont{FontSpec{}});
  }

  std::mutex mutex;

  HGDIOBJ add(Object o) {
    const HGDIOBJ h = next();
    objects_.emplace(h, std::move(o));
    return h;
  }
  HDC addDc(Dc dc) {
    const HDC h = next();
    dc.pen = kStockBase + BLACK_PEN;
    dc.brush = kStockBase + WHITE_BRUSH;
    dc.font = kStockBase + SYSTEM_FONT;
    for (HGDIOBJ o : {dc.pen, dc.brush, dc.font}) ++objects_.at(o).selections;
    if (dc.bitmap) ++objects_.at(dc.bitmap).selections;
    dcs_.emplace(h, dc);
    return h;
  }
  Object* object(HGDIOBJ h) {
    auto it = objects_.find(h);
    return it == objects_.end() ? nullptr : &it->second;
  }
  Dc* dc(HDC h) {
    auto it = dcs_.find(h);
    return it == dcs_.end() ? nullptr : &it->second;
  }
  bool removeDc(HDC h) {
    Dc* d = dc(h);
    if (!d) return false;
    for (HGDIOBJ o : {d->pen, d->brush, d->font, d->bitmap})
      if (Object* obj = object(o)) --obj->selections;
    const HBITMAP own = d->kind == DcKind::Memory ? d->bitmap : 0;
    dcs_.erase(h);
    // The 1 x 1 bitmap a memory context started with goes with it.
    if (own && ownBitmaps_.erase(own)) objects_.erase(own);
    return true;
  }
  bool removeObject(HGDIOBJ h) {
    Object* o = object(h);
    if (!o || o->stock || o->selections > 0) return false;
    objects_.erase(h);
    return true;
  }
  void markOwnBitmap(HBITMAP h) { ownBitmaps_.emplace(h, true); }
  std::size_t madeObjects() const {
    std::size_t n = 0;
    for (const auto& [h, o] : objects_)
      if (!o.stock && !ownBitmaps_.count(h)) ++n;
    return n;
  }
  void forgetOwnBitmap(HBITMAP h) { ownBitmaps_.erase(h); }

 private:
  HGDIOBJ next() {
    do {
      next_ = next_ >= 0x7FFFFFF0u ? 0x10000u : next_ + 1;
    } while (objects_.count(next_) || dcs_.count(next_));
    return next_;
  }
  std::uint32_t next_ = 0x10000;
  std::unordered_map<HGDIOBJ, Object> objects_;
  std::unordered_map<HDC, Dc> dcs_;
  std::unordered_map<HBITMAP, bool> ownBitmaps_;
};

Table& table() {
  static Table t;
  return t;
}

template <class T>
T* as(Table& t, HGDIOBJ h) {
  Object* o = t.object(h);
  return o ? std::get_if<T>(&o->value) : nullptr;
}

// The context's canvas with the context's state set on it.
Canvas* prepare(Table& t, Dc& dc) {
  Canvas* c = dc.canvas;
  if (!c) return nullptr;
  if (auto* p = as<GdiPen>(t, dc.pen)) c->setPen(p->pen);
  if (auto* b = as<GdiBrush>(t, dc.brush)) c->setBrush(b->brush);
  if (auto* f = as<GdiFont>(t, dc.font)) c->setFont(f->font);
  c->setRop2(dc.rop2);
  c->setTextColor(dc.textColor);
  c->setBkColor(dc.bkColor);
  c->setBkMode(dc.bkMode);
  c->moveTo(dc.position);
  return c;
}

// Runs f(dc, canvas) under the table's lock; false when the handle names no context.
template <class F>
bool withDc(HDC h, F f) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  Dc* dc = t.dc(h);
  if (!dc) return false;
  Canvas* c = prepare(t, *dc);
  if (!c) return false;
  f(*dc, *c);
  return true;
}

std::shared_ptr<Pixmap> sourcePixels(Table& t, Dc& src, const RECT& r) {
  auto image = std::make_shared<Pixmap>();
  image->width = std::max(r.width(), 0);
  image->height = std::max(r.height(), 0);
  image->pixels.assign(
      static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height),
      0xFF000000u);
  Bitmap* bitmap = nullptr;
  if (auto* b = as<GdiBitmap>(t, src.bitmap)) bitmap = b->bitmap.get();
  for (std::int32_t y = 0; y < image->height; ++y)
    for (std::int32_t x = 0; x < image->width; ++x) {
      const POINT p{r.left + x, r.top + y};
      const COLORREF c = bitmap ? bitmap->raster.pixel(p) : src.canvas->getPixel(p);
      if (c != CLR_INVALID)
        image->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width) +
                      static_cast<std::size_t>(x)] = 0xFF000000u | pixelOf(c);
    }
  return image;
}

}  // namespace

FontSpec fontSpecOf(const LOGFONT& font) {
  FontSpec f;
  if (!font.faceName.empty()) f.name = font.faceName;
  f.sizePoints = pointsFromFontHeight(font.height);
  f.weight = font.weight == 0 ? FW_NORMAL : font.weight;
  f.italic = font.italic;
  f.underline = font.underline;
  f.strikeOut = font.strikeOut;
  f.charset = font.charset;
  return f;
}

std::size_t gdiObjectCount() {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.madeObjects();
}

HDC createDC(Canvas& canvas, DcKind kind) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  Dc dc;
  dc.canvas = &canvas;
  dc.kind = kind;
  return t.addDc(dc);
}

Canvas* canvasOf(HDC h) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  Dc* dc = t.dc(h);
  return dc ? dc->canvas : nullptr;
}

DcKind kindOf(HDC h) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  Dc* dc = t.dc(h);
  return dc ? dc->kind : DcKind::Window;
}

bool DeleteDC(HDC h) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.removeDc(h);
}

bool retargetDC(HDC h, Canvas* canvas) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  Dc* dc = t.dc(h);
  if (!dc || dc->kind != DcKind::Window) return false;
  dc->canvas = canvas;
  return true;
}

HDC CreateCompatibleDC(HDC) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto bitmap = std::make_shared<Bitmap>(1, 1);
  Canvas* canvas = &bitmap->canvas;
  const HBITMAP b = t.add(Object{GdiBitmap{std::move(bitmap)}, false, 0});
  t.markOwnBitmap(b);
  Dc dc;
  dc.canvas = canvas;
  dc.kind = DcKind::Memory;
  dc.bitmap = b;
  return t.addDc(dc);
}

HBITMAP CreateCompatibleBitmap(HDC, std::int32_t width, std::int32_t height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return 0;
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.add(Object{GdiBitmap{std::make_shared<Bitmap>(width, height)}, false, 0});
}

HBITMAP CreateDIBSection(std::int32_t width, std::int32_t height, std::uint32_t** bits) {
  const HBITMAP h = CreateCompatibleBitmap(0, width, height);
  if (bits) {
    *bits = nullptr;
    if (h) {
      Table& t = table();
      std::lock_guard lock(t.mutex);
      *bits = as<GdiBitmap>(t, h)->bitmap->raster.pixels().data();
    }
  }
  return h;
}

std::shared_ptr<const Pixmap> bitmapImage(HBITMAP h) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto* b = as<GdiBitmap>(t, h);
  if (!b) return nullptr;
  return std::make_shared<const Pixmap>(b->bitmap->raster.snapshot());
}

SIZE bitmapSize(HBITMAP h) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto* b = as<GdiBitmap>(t, h);
  if (!b) return {};
  return {b->bitmap->raster.width(), b->bitmap->raster.height()};
}

HPEN CreatePen(int style, std::int32_t width, COLORREF color) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.add(Object{GdiPen{{resolveColor(color), std::max(width, 1), style}}, false, 0});
}

HBRUSH CreateSolidBrush(COLORREF color) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.add(Object{GdiBrush{{resolveColor(color), BS_SOLID, 0}}, false, 0});
}

HFONT CreateFontIndirect(const LOGFONT& font) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.add(Object{GdiFont{fontSpecOf(font)}, false, 0});
}

std::optional<FontSpec> fontSpecOfObject(HFONT font) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  const Object* o = t.object(font);
  const auto* f = o ? std::get_if<GdiFont>(&o->value) : nullptr;
  if (!f) return std::nullopt;
  return f->font;
}

HGDIOBJ GetStockObject(int index) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  const HGDIOBJ h = kStockBase + static_cast<HGDIOBJ>(index);
  return index >= 0 && t.object(h) ? h : 0;
}

HGDIOBJ SelectObject(HDC h, HGDIOBJ object) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  Dc* dc = t.dc(h);
  Object* o = t.object(object);
  if (!dc || !o) return 0;
  HGDIOBJ* slot = nullptr;
  if (std::holds_alternative<GdiPen>(o->value)) slot = &dc->pen;
  if (std::holds_alternative<GdiBrush>(o->value)) slot = &dc->brush;
  if (std::holds_alternative<GdiFont>(o->value)) slot = &dc->font;
  if (auto* b = std::get_if<GdiBitmap>(&o->value)) {
    // Only a memory context takes a bitmap, and a bitmap is in one context at a time.
    if (dc->kind != DcKind::Memory || (o->selections > 0 && dc->bitmap != object)) return 0;
    dc->canvas = &b->bitmap->canvas;
    slot = &dc->bitmap;
  }
  const HGDIOBJ previous = *slot;
  if (Object* p = t.object(previous)) --p->selections;
  ++o->selections;
  *slot = object;
  return previous;
}

bool DeleteObject(HGDIOBJ object) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  if (!t.removeObject(object)) return false;
  t.forgetOwnBitmap(object);
  return true;
}

COLORREF SetTextColor(HDC h, COLORREF color) {
  COLORREF previous = CLR_INVALID;
  withDc(h, [&](Dc& dc, Canvas&) { previous = std::exchange(dc.textColor, resolveColor(color)); });
  return previous;
}

COLORREF SetBkColor(HDC h, COLORREF color) {
  COLORREF previous = CLR_INVALID;
  withDc(h, [&](Dc& dc, Canvas&) { previous = std::exchange(dc.bkColor, resolveColor(color)); });
  return previous;
}

int SetBkMode(HDC h, int mode) {
  int previous = 0;
  withDc(h, [&](Dc& dc, Canvas&) { previous = std::exchange(dc.bkMode, mode); });
  return previous;
}

namespace {
// A field of a context; the fallback for a handle that names none.
template <class T>
T contextField(HDC h, T Dc::*field, T fallback) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  const Dc* dc = t.dc(h);
  return dc ? dc->*field : fallback;
}
}  // namespace

COLORREF GetTextColor(HDC h) { return contextField(h, &Dc::textColor, CLR_INVALID); }
COLORREF GetBkColor(HDC h) { return contextField(h, &Dc::bkColor, CLR_INVALID); }
int GetBkMode(HDC h) { return contextField(h, &Dc::bkMode, 0); }

int SetROP2(HDC h, int rop2) {
  int previous = 0;
  withDc(h, [&](Dc& dc, Canvas&) { previous = std::exchange(dc.rop2, rop2); });
  return previous;
}

bool MoveToEx(HDC h, std::int32_t x, std::int32_t y, POINT* previous) {
  return withDc(h, [&](Dc& dc, Canvas&) {
    if (previous) *previous = dc.position;
    dc.position = {x, y};
  });
}

bool LineTo(HDC h, std::int32_t x, std::int32_t y) {
  return withDc(h, [&](Dc& dc, Canvas& c) {
    c.lineTo({x, y});
    dc.position = {x, y};
  });
}

bool Polyline(HDC h, const POINT* points, int count) {
  if (!points || count < 2) return false;
  return withDc(h, [&](Dc&, Canvas& c) {
    c.polyline(std::span<const POINT>(points, static_cast<std::size_t>(count)));
  });
}

bool Rectangle(HDC h, std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) {
  return withDc(h, [&](Dc&, Canvas& c) { c.rectangle({left, top, right, bottom}); });
}

bool Ellipse(HDC h, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return withDc(h, [&](Dc&, Canvas& c) { c.ellipse({left, top, right, bottom}); });
}

namespace {

// The colour of a brush handle or a system colour index + 1; false when it names neither.
bool brushColor(Table& t, HBRUSH brush, COLORREF& color) {
  if (brush >= 1 && brush <= kSystemColors.size()) {
    color = GetSysColor(static_cast<int>(brush) - 1);
    return true;
  }
  auto* b = as<GdiBrush>(t, brush);
  if (!b || b->brush.style == BS_NULL) return false;
  color = b->brush.color;
  return true;
}

}  // namespace

bool FillRect(HDC h, const RECT& r, HBRUSH brush) {
  bool done = false;
  withDc(h, [&](Dc&, Canvas& c) {
    COLORREF color;
    if ((done = brushColor(table(), brush, color))) c.fillRect(r, color);
  });
  return done;
}

bool FrameRect(HDC h, const RECT& r, HBRUSH brush) {
  bool done = false;
  withDc(h, [&](Dc&, Canvas& c) {
    COLORREF color;
    if ((done = brushColor(table(), brush, color))) c.frameRect(r, color);
  });
  return done;
}

bool DrawFocusRect(HDC h, const RECT& r) {
  return withDc(h, [&](Dc&, Canvas& c) { c.focusRect(r); });
}

bool DrawEdge(HDC h, RECT& r, unsigned edge, unsigned) {
  return withDc(h, [&](Dc&, Canvas& c) { c.edge(r, edge == EDGE_RAISED); });
}

COLORREF SetPixel(HDC h, std::int32_t x, std::int32_t y, COLORREF color) {
  COLORREF result = CLR_INVALID;
  withDc(h, [&](Dc&, Canvas& c) {
    c.setPixel({x, y}, resolveColor(color));
    result = resolveColor(color);
  });
  return result;
}

COLORREF GetPixel(HDC h, std::int32_t x, std::int32_t y) {
  COLORREF result = CLR_INVALID;
  withDc(h, [&](Dc&, Canvas& c) { result = c.getPixel({x, y}); });
  return result;
}

bool TextOut(HDC h, std::int32_t x, std::int32_t y, std::string_view text) {
  return withDc(h, [&](Dc&, Canvas& c) { c.textOut({x, y}, text); });
}

int DrawText(HDC h, std::string_view text, RECT& r, std::uint32_t flags, std::string* modified) {
  int height = 0;
  withDc(h, [&](Dc&, Canvas& c) { height = c.drawText(text, r, flags, modified); });
  return height;
}

bool GetTextExtentPoint32(HDC h, std::string_view text, SIZE* size) {
  if (!size) return false;
  return withDc(h, [&](Dc&, Canvas& c) {
    const TextSize s = c.textExtent(text);
    *size = {s.cx, s.cy};
  });
}

bool StretchBlt(HDC dst, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                HDC src, std::int32_t srcX, std::int32_t srcY, std::int32_t srcWidth,
                std::int32_t srcHeight, std::uint32_t rop) {
  Table& t = table();
  std::unique_lock lock(t.mutex);
  Dc* s = t.dc(src);
  Dc* d = t.dc(dst);
  if (!s || !d || !s->canvas || !d->canvas) return false;
  if (srcWidth <= 0 || srcHeight <= 0 || srcWidth > 16384 || srcHeight > 16384) return false;
  auto image = sourcePixels(t, *s, {srcX, srcY, srcX + srcWidth, srcY + srcHeight});
  Canvas* c = prepare(t, *d);
  c->drawImage({x, y, x + width, y + height}, std::move(image), {0, 0, srcWidth, srcHeight}, rop);
  return true;
}

bool BitBlt(HDC dst, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
            HDC src, std::int32_t srcX, std::int32_t srcY, std::uint32_t rop) {
  return StretchBlt(dst, x, y, width, height, src, srcX, srcY, width, height, rop);
}

int GetDeviceCaps(HDC h, int index) {
  int result = 0;
  withDc(h, [&](Dc&, Canvas& c) {
    switch (index) {
      case LOGPIXELSX:
      case LOGPIXELSY: result = 96; break;
      case HORZRES: result = c.width(); break;
      case VERTRES: result = c.height(); break;
      case HORZSIZE: result = MulDiv(c.width(), 254, 960); break;
      case VERTSIZE: result = MulDiv(c.height(), 254, 960); break;
      case BITSPIXEL: result = 32; break;
      default: break;
    }
  });
  return result;
}

}  // namespace plat
