// Executing operations on a 32-bit image: one-pixel shapes by hand, wider lines and ellipses
// through a cairo coverage mask without anti-aliasing, every raster operation per pixel.
#include "platform/draw/raster_target.h"

#include <cairo.h>

#include "platform/draw/pango_metric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat {

namespace {

// The pen's raster operation on one pixel (both 0x00RRGGBB).
std::uint32_t combine(int rop2, std::uint32_t dst, std::uint32_t pen) {
  switch (rop2) {
    case R2_BLACK: return 0;
    case 2: return ~(dst | pen) & 0xFFFFFF;  // not merge pen
    case 3: return dst & ~pen & 0xFFFFFF;    // mask not pen
    case 4: return ~pen & 0xFFFFFF;          // not copy pen
    case 5: return ~dst & pen & 0xFFFFFF;    // mask pen not
    case R2_NOT: return ~dst & 0xFFFFFF;
    case R2_XORPEN: return dst ^ pen;
    case 8: return ~(dst & pen) & 0xFFFFFF;  // not mask pen
    case R2_MASKPEN: return dst & pen;
    case R2_NOTXORPEN: return ~(dst ^ pen) & 0xFFFFFF;
    case R2_NOP: return dst;
    case 12: return dst | (~pen & 0xFFFFFF);  // merge not pen
    case 14: return (~dst & 0xFFFFFF) | pen;  // merge pen not
    case R2_MERGEPEN: return dst | pen;
    case R2_WHITE: return 0xFFFFFF;
    default: return pen;
  }
}

// The loops over every pixel of a row or an image. Built for the fuzzers, every compare of the
// code is traced, the sanitizers' check of each pixel's alignment and address among them: a
// whole image would cost several traced compares a pixel, more than the drawing itself, and
// tell a fuzzer nothing. These loops carry no such probes (kept out of line, so that no caller
// takes them in); the sanitizers still check every access.
#if defined(__clang__)
#define PIXEL_LOOP [[gnu::noinline]] __attribute__((no_sanitize("coverage")))
#else
#define PIXEL_LOOP
#endif

// n pixels from first set to value.
PIXEL_LOOP void fillPixels(std::uint32_t* first, std::size_t n, std::uint32_t value) {
  for (std::uint32_t* const end = first + n; first != end; ++first) *first = value;
}

// n pixels of an image onto dst by a blit's raster operation; with SRCCOPY (and any operation
// not named) a pixel of alpha 128 or more (its top bit set) replaces the destination's.
PIXEL_LOOP void blitPixels(std::uint32_t* dst, const std::uint32_t* src, std::size_t n,
                           std::uint32_t rop3) {
  std::uint32_t* const end = dst + n;
  switch (rop3) {
    case SRCAND:
      for (; dst != end; ++dst, ++src) *dst &= *src & 0xFFFFFF;
      break;
    case SRCPAINT:
      for (; dst != end; ++dst, ++src) *dst |= *src & 0xFFFFFF;
      break;
    case SRCINVERT:
      for (; dst != end; ++dst, ++src) *dst ^= *src & 0xFFFFFF;
      break;
    case BLACKNESS:
      for (; dst != end; ++dst) *dst = 0;
      break;
    case WHITENESS:
      for (; dst != end; ++dst) *dst = 0xFFFFFF;
      break;
    default:
      for (; dst != end; ++dst, ++src) {
        const std::uint32_t opaque = 0u - (*src >> 31);
        *dst = (*src & 0xFFFFFF & opaque) | (*dst & ~opaque);
      }
  }
}

// n pixels made opaque (alpha 255).
PIXEL_LOOP void makeOpaque(std::uint32_t* first, std::size_t n) {
  for (std::uint32_t* const end = first + n; first != end; ++first) *first |= 0xFF000000u;
}

// An image of width x height pixels of one value, made a row at a time (each row a block copy).
std::vector<std::uint32_t> imageOf(std::int32_t width, std::int32_t height, std::uint32_t value) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
  fillPixels(row.data(), row.size(), value);
  for (std::int32_t y = 0; y < height; ++y) pixels.insert(pixels.end(), row.begin(), row.end());
  return pixels;
}

// The on/off lengths of the styled one-pixel pens.
std::vector<int> dashesOf(int style) {
  switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

class Painter {
 public:
  Painter(std::vector<std::uint32_t>& pixels, std::int32_t width, std::int32_t height,
          const RECT& clip)
      : pixels_(pixels), width_(width), clip_(intersectRect(clip, {0, 0, width, height})) {}

  bool inside(std::int32_t x, std::int32_t y) const {
    return x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom;
  }
  std::uint32_t& at(std::int32_t x, std::int32_t y) {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  void plot(std::int32_t x, std::int32_t y, int rop2, std::uint32_t color) {
    if (inside(x, y)) at(x, y) = combine(rop2, at(x, y), color);
  }
  void fill(const RECT& r, int rop2, std::uint32_t color) {
    const RECT q = intersectRect(r, clip_);
    if (q.right <= q.left) return;
    const auto n = static_cast<std::size_t>(q.right - q.left);
    for (std::int32_t y = q.top; y < q.bottom; ++y) {
      std::uint32_t* row = &at(q.left, y);
      if (rop2 == R2_COPYPEN) {  // most fills: the pen as it is, a row at a time
        fillPixels(row, n, color);
        continue;
      }
      for (std::size_t i = 0; i < n; ++i) row[i] = combine(rop2, row[i], color);
    }
  }
  void frame(const RECT& r, int rop2, std::uint32_t color) {
    if (isEmptyRect(r)) return;
    fill({r.left, r.top, r.right, r.top + 1}, rop2, color);
    if (r.bottom - 1 > r.top) fill({r.left, r.bottom - 1, r.right, r.bottom}, rop2, color);
    fill({r.left, r.top + 1, r.left + 1, r.bottom - 1}, rop2, color);
    if (r.right - 1 > r.left) fill({r.right - 1, r.top + 1, r.right, r.bottom - 1}, rop2, color);
  }
  // A one-pixel line from a to b, b left out, in the pen's style.
  void thinLine(POINT a, POINT b, int style, int rop2, std::uint32_t color) {
    const std::vector<int> dashes = dashesOf(style);
    std::size_t dash = 0;
    int left = dashes.empty() ? 0 : dashes[0];
    const std::int32_t dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const std::int32_t sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    std::int32_t err = dx + dy, x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
      if (dashes.empty() || dash % 2 == 0) plot(x, y, rop2, color);
      if (!dashes.empty() && --left == 0) {
        dash = (dash + 1) % dashes.size();
        left = dashes[dash];
      }
      const std::int32_t e2 = 2 * err;
      if (e2 >= dy) err += dy, x += sx;
      if (e2 <= dx) err += dx, y += sy;
    }
  }
  // Paints the pixels a cairo path covers (centre sampling, no anti-aliasing).
  // Only the pixels inside bounds (the shape's extent) and the clip are looked at.
  template <class Path>
  void cover(const RECT& bounds, int rop2, std::uint32_t color, Path path) {
    const RECT area = intersectRect(clip_, bounds);
    if (isEmptyRect(area)) return;
    const int w = area.width(), h = area.height();
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, -area.left, -area.top);
    path(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (data[y * stride + x] >= 128) {
          std::uint32_t& p = at(area.left + x, area.top + y);
          p = combine(rop2, p, color);
        }
    cairo_surface_destroy(mask);
  }

  const RECT& clip() const { return clip_; }

 private:
  std::vector<std::uint32_t>& pixels_;
  std::int32_t width_;
  RECT clip_;
};

RECT ordered(const RECT& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

void strokeSegments(cairo_t* cr, const std::vector<POINT>& points, std::int32_t width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
  for (std::size_t i = 1; i < points.size(); ++i)
    cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
  cairo_stroke(cr);
}

void drawLines(Painter& p, const DrawOp& op) {
  if (op.pen.style == PS_NULL || op.points.size() < 2) return;
  const std::uint32_t color = pixelOf(op.pen.color);
  if (op.pen.width <= 1) {
    for (std::size_t i = 1; i < op.points.size(); ++i)
      p.thinLine(op.points[i - 1], op.points[i], op.pen.style, op.rop2, color);
    return;
  }
  RECT bounds{op.points[0].x, op.points[0].y, op.points[0].x, op.points[0].y};
  for (POINT q : op.points) {
    bounds.left = std::min(bounds.left, q.x);
    bounds.top = std::min(bounds.top, q.y);
    bounds.right = std::max(bounds.right, q.x);
    bounds.bottom = std::max(bounds.bottom, q.y);
  }
  const std::int32_t reach = op.pen.width / 2 + 2;
  bounds = {bounds.left - reach, bounds.top - reach, bounds.right + reach + 1,
            bounds.bottom + reach + 1};
  p.cover(bounds, op.rop2, color,
          [&](cairo_t* cr) { strokeSegments(cr, op.points, op.pen.width); });
}

void drawRectangle(Painter& p, const DrawOp& op) {
  const RECT& r = op.rect;
  const bool pen = op.pen.style != PS_NULL;
  const std::int32_t w = pen ? std::max(op.pen.width, 1) : 0;
  if (op.brush.style != BS_NULL) {
    // Without a pen the filled area is one pixel smaller to the right and bottom.
    const RECT inner = pen ? RECT{r.left + w, r.top + w, r.right - w, r.bottom - w}
                           : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
    p.fill(inner, op.rop2, pixelOf(op.brush.color));
  }
  if (!pen) return;
  const std::uint32_t color = pixelOf(op.pen.color);
  for (std::int32_t i = 0; i < w; ++i)
    p.frame({r.left + i, r.top + i, r.right - i, r.bottom - i}, op.rop2, color);
}

void ellipsePath(cairo_t* cr, const RECT& r, double inset) {
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double rx = (r.right - r.left) / 2.0 - inset, ry = (r.bottom - r.top) / 2.0 - inset;
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void drawEllipse(Painter& p, const DrawOp& op) {
  const bool pen = op.pen.style != PS_NULL;
  const double w = pen ? std::max(op.pen.width, 1) : 0;
  if (op.brush.style != BS_NULL)
    p.cover(ordered(op.rect), op.rop2, pixelOf(op.brush.color), [&](cairo_t* cr) {
      ellipsePath(cr, op.rect, w);
      cairo_fill(cr);
    });
  if (pen)
    p.cover(ordered(op.rect), op.rop2, pixelOf(op.pen.color), [&](cairo_t* cr) {
      ellipsePath(cr, op.rect, 0);
      ellipsePath(cr, op.rect, w);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_fill(cr);
    });
}

void drawText(Painter& p, const DrawOp& op) {
  TextMetric& metric = currentTextMetric();
  const POINT at = op.points.at(0);
  const std::int32_t height = metric.lineHeight(op.font);
  const std::int32_t width = metric.lineWidth(op.font, op.text);
  if (op.bkMode == OPAQUE)
    p.fill({at.x, at.y, at.x + width, at.y + height}, R2_COPYPEN, pixelOf(op.bkColor));
  const std::uint32_t color = pixelOf(op.color);
  std::int32_t x = at.x;
  auto* fixed = dynamic_cast<FixedTextMetric*>(&metric);
  const std::int32_t fixedAdvance = fixed ? fixed->advance(op.font) : 0;
  for (std::size_t pos = 0; pos < op.text.size();) {
    const std::size_t start = pos;
    const char32_t c = nextCharacter(op.text, pos);
    const std::int32_t advance =
        fixed ? fixedAdvance
              : metric.lineWidth(op.font, std::string_view(op.text).substr(start, pos - start));
    if (c != U' ' && c != U'\t')
      p.frame({x, at.y, x + advance - 1, at.y + height}, R2_COPYPEN, color);
    x += advance;
  }
  const std::int32_t ascent = metric.ascent(op.font);
  if (op.font.underline)
    p.fill({at.x, at.y + ascent + 1, at.x + width, at.y + ascent + 2}, R2_COPYPEN, color);
  if (op.font.strikeOut)
    p.fill({at.x, at.y + ascent / 2 + 1, at.x + width, at.y + ascent / 2 + 2}, R2_COPYPEN, color);
}

// An image at its own size (the destination as wide and high as the source, neither mirrored):
// each row's part inside the clip, the source rectangle and the image at once, pixel for pixel
// as the stretching loop would copy it. False when the image is stretched or mirrored.
bool drawUnscaledImage(Painter& p, const DrawOp& op) {
  const Pixmap& img = *op.image;
  const RECT& d = op.rect;
  const RECT& s = op.source;
  if (d.width() <= 0 || d.height() <= 0 || d.width() != s.width() || d.height() != s.height() ||
      img.width <= 0 || img.height <= 0 ||
      img.pixels.size() <
          static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height))
    return false;
  // The destination's pixel (x, y) shows the image's (x - dx, y - dy).
  const std::int64_t dx = std::int64_t{d.left} - s.left, dy = std::int64_t{d.top} - s.top;
  const RECT& c = p.clip();
  const std::int64_t left = std::max({std::int64_t{c.left}, std::int64_t{d.left}, dx});
  const std::int64_t right =
      std::min({std::int64_t{c.right}, std::int64_t{d.right}, dx + img.width});
  const std::int64_t top = std::max({std::int64_t{c.top}, std::int64_t{d.top}, dy});
  const std::int64_t bottom =
      std::min({std::int64_t{c.bottom}, std::int64_t{d.bottom}, dy + img.height});
  if (left >= right || top >= bottom) return true;
  const auto n = static_cast<std::size_t>(right - left);
  for (std::int64_t y = top; y < bottom; ++y) {
    const std::uint32_t* src =
        img.pixels.data() + static_cast<std::size_t>(y - dy) * static_cast<std::size_t>(img.width) +
        static_cast<std::size_t>(left - dx);
    std::uint32_t* dst = &p.at(static_cast<std::int32_t>(left), static_cast<std::int32_t>(y));
    blitPixels(dst, src, n, op.rop3);
  }
  return true;
}

void drawImage(Painter& p, const DrawOp& op) {
  const Pixmap& img = *op.image;
  const RECT& d = op.rect;
  const RECT& s = op.source;
  if (d.width() == 0 || d.height() == 0 || s.width() == 0 || s.height() == 0) return;
  if (drawUnscaledImage(p, op)) return;
  const RECT area = intersectRect({std::min(d.left, d.right), std::min(d.top, d.bottom),
                                   std::max(d.left, d.right), std::max(d.top, d.bottom)},
                                  p.clip());
  for (std::int32_t y = area.top; y < area.bottom; ++y) {
    const std::int64_t sy =
        s.top + (static_cast<std::int64_t>(y - d.top) * s.height()) / d.height();
    if (sy < 0 || sy >= img.height) continue;
    for (std::int32_t x = area.left; x < area.right; ++x) {
      const std::int64_t sx =
          s.left + (static_cast<std::int64_t>(x - d.left) * s.width()) / d.width();
      if (sx < 0 || sx >= img.width) continue;
      const std::uint32_t src =
          img.at(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy));
      std::uint32_t& dst = p.at(x, y);
      const std::uint32_t rgb = src & 0xFFFFFF;
      switch (op.rop3) {
        case SRCAND: dst &= rgb; break;
        case SRCPAINT: dst |= rgb; break;
        case SRCINVERT: dst ^= rgb; break;
        case BLACKNESS: dst = 0; break;
        case WHITENESS: dst = 0xFFFFFF; break;
        default:
          if ((src >> 24) >= 128) dst = rgb;
      }
    }
  }
}

void drawFocus(Painter& p, const DrawOp& op) {
  const RECT& r = op.rect;
  if (isEmptyRect(r)) return;
  auto dot = [&](std::int32_t x, std::int32_t y) {
    if (((x + y) & 1) == 0) p.plot(x, y, R2_NOT, 0);
  };
  for (std::int32_t x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  for (std::int32_t y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
}

}  // namespace

RasterTarget::RasterTarget(std::int32_t width, std::int32_t height, COLORREF background)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(imageOf(width_, height_, pixelOf(background))) {}

RasterTarget::~RasterTarget() = default;

void RasterTarget::clear(COLORREF color) {
  fillPixels(pixels_.data(), pixels_.size(), pixelOf(color));
}

COLORREF RasterTarget::pixel(POINT p) const {
  if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return CLR_INVALID;
  return colorOfPixel(pixels_[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(p.x)]);
}

Pixmap RasterTarget::snapshot() const {
  Pixmap m{width_, height_, pixels_};
  makeOpaque(m.pixels.data(), m.pixels.size());
  return m;
}

void RasterTarget::execute(const DrawOp& op) {
  Painter p(pixels_, width_, height_, op.clip);
  if (isEmptyRect(p.clip())) return;
  if (op.kind == OpKind::Text) {
    if (auto* pango = dynamic_cast<PangoTextMetric*>(&currentTextMetric())) {
      // Laid-out text: the background as with every metric, the glyphs through pango.
      const POINT at = op.points.at(0);
      const std::int32_t height = pango->lineHeight(op.font);
      const std::int32_t width = pango->lineWidth(op.font, op.text);
      if (op.bkMode == OPAQUE)
        p.fill({at.x, at.y, at.x + width, at.y + height}, R2_COPYPEN, pixelOf(op.bkColor));
      cairo_surface_t* surface =
          cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                              CAIRO_FORMAT_RGB24, width_, height_, width_ * 4);
      cairo_t* cr = cairo_create(surface);
      const RECT& c = p.clip();
      cairo_rectangle(cr, c.left, c.top, c.width(), c.height());
      cairo_clip(cr);
      cairo_set_source_rgb(cr, GetRValue(op.color) / 255.0, GetGValue(op.color) / 255.0,
                           GetBValue(op.color) / 255.0);
      pango->draw(cr, op.font, op.text, at.x, at.y);
      cairo_destroy(cr);
      cairo_surface_finish(surface);
      cairo_surface_destroy(surface);
      const std::int32_t ascent = pango->ascent(op.font);
      const std::uint32_t color = pixelOf(op.color);
      if (op.font.underline)
        p.fill({at.x, at.y + ascent + 1, at.x + width, at.y + ascent + 2}, R2_COPYPEN, color);
      if (op.font.strikeOut)
        p.fill({at.x, at.y + ascent / 2 + 1, at.x + width, at.y + ascent / 2 + 2}, R2_COPYPEN,
               color);
      return;
    }
  }
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Polyline: drawLines(p, op); break;
    case OpKind::Rectangle: drawRectangle(p, op); break;
    case OpKind::Ellipse: drawEllipse(p, op); break;
    case OpKind::FillRect: p.fill(op.rect, op.rop2, pixelOf(op.color)); break;
    case OpKind::FrameRect: p.frame(op.rect, op.rop2, pixelOf(op.color)); break;
    case OpKind::Pixel:
      p.plot(op.points.at(0).x, op.points.at(0).y, op.rop2, pixelOf(op.color));
      break;
    case OpKind::Text: drawText(p, op); break;
    case OpKind::Image: drawImage(p, op); break;
    case OpKind::FocusRect: drawFocus(p, op); break;
  }
}

}  // namespace plat
