// PDF pages through cairo.
#include "platform/draw/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/ascii.h"
#include "platform/draw/pango_metric.h"

namespace plat {

namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;

void setColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void setPen(cairo_t* cr, const Pen& pen) {
  setColor(cr, pen.color);
  cairo_set_line_width(cr, std::max(pen.width, 1));
  static constexpr double dash[] = {18, 6}, dot[] = {3, 3}, dashDot[] = {9, 6, 3, 6},
                          dashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (pen.style) {
    case PS_DASH: cairo_set_dash(cr, dash, 2, 0); break;
    case PS_DOT: cairo_set_dash(cr, dot, 2, 0); break;
    case PS_DASHDOT: cairo_set_dash(cr, dashDot, 4, 0); break;
    case PS_DASHDOTDOT: cairo_set_dash(cr, dashDotDot, 6, 0); break;
    default: cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void ellipsePath(cairo_t* cr, const RECT& r) {
  cairo_save(cr);
  cairo_translate(cr, (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
  cairo_scale(cr, std::max(r.width() / 2.0, 0.01), std::max(r.height() / 2.0, 0.01));
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void drawImage(cairo_t* cr, const DrawOp& op) {
  const Pixmap& img = *op.image;
  const RECT s = intersectRect(op.source, {0, 0, img.width, img.height});
  if (isEmptyRect(s) || op.rect.width() == 0 || op.rect.height() == 0) return;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.width(), s.height());
  cairo_surface_flush(surface);
  auto* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (std::int32_t y = 0; y < s.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (std::int32_t x = 0; x < s.width(); ++x) {
      const std::uint32_t p = img.at(s.left + x, s.top + y);
      // Premultiplied: a hidden pixel is clear, any other opaque.
      row[x] = (p >> 24) >= 128 ? (0xFF000000u | (p & 0xFFFFFF)) : 0;
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_save(cr);
  cairo_translate(cr, op.rect.left, op.rect.top);
  cairo_scale(cr, static_cast<double>(op.rect.width()) / s.width(),
              static_cast<double>(op.rect.height()) / s.height());
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

void drawText(cairo_t* cr, const DrawOp& op, PangoTextMetric& glyphs) {
  TextMetric& metric = currentTextMetric();
  const POINT p = op.points.at(0);
  const TextSize size = metric.extent(op.font, op.text);
  if (op.bkMode == OPAQUE) {
    setColor(cr, op.bkColor);
    cairo_rectangle(cr, p.x, p.y, size.cx, size.cy);
    cairo_fill(cr);
  }
  // The glyphs are laid out by pango on the DejaVu faces; the place is the metric's.
  setColor(cr, op.color);
  glyphs.draw(cr, op.font, op.text, p.x, p.y);
}

void execute(cairo_t* cr, const DrawOp& op, PangoTextMetric& glyphs) {
  if (isEmptyRect(op.clip)) return;
  cairo_save(cr);
  cairo_rectangle(cr, op.clip.left, op.clip.top, op.clip.width(), op.clip.height());
  cairo_clip(cr);
  const RECT& r = op.rect;
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Polyline:
      if (op.pen.style == PS_NULL) break;
      setPen(cr, op.pen);
      cairo_move_to(cr, op.points[0].x + 0.5, op.points[0].y + 0.5);
      for (std::size_t i = 1; i < op.points.size(); ++i)
        cairo_line_to(cr, op.points[i].x + 0.5, op.points[i].y + 0.5);
      cairo_stroke(cr);
      break;
    case OpKind::Rectangle:
    case OpKind::Ellipse:
      if (op.kind == OpKind::Rectangle)
        cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.width() - 1, r.height() - 1);
      else
        ellipsePath(cr, r);
      if (op.brush.style != BS_NULL) {
        setColor(cr, op.brush.color);
        cairo_fill_preserve(cr);
      }
      if (op.pen.style != PS_NULL) {
        setPen(cr, op.pen);
        cairo_stroke(cr);
      }
      cairo_new_path(cr);
      break;
    case OpKind::FillRect:
      setColor(cr, op.color);
      cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
      cairo_fill(cr);
      break;
    case OpKind::FrameRect:
    case OpKind::FocusRect:
      setPen(cr, {op.kind == OpKind::FrameRect ? op.color : 0, 1,
                  op.kind == OpKind::FrameRect ? PS_SOLID : PS_DOT});
      cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.width() - 1, r.height() - 1);
      cairo_stroke(cr);
      break;
    case OpKind::Pixel:
      setColor(cr, op.color);
      cairo_rectangle(cr, op.points[0].x, op.points[0].y, 1, 1);
      cairo_fill(cr);
      break;
    case OpKind::Text: drawText(cr, op, glyphs); break;
    case OpKind::Image: drawImage(cr, op); break;
  }
  cairo_restore(cr);
}

}  // namespace

const char* dejaVuFamilyFor(std::string_view faceName) {
  static constexpr std::array<std::string_view, 8> kFixed = {
      "Courier",  "Courier New", "Lucida Console", "Consolas",
      "Fixedsys", "Terminal",    "FixedSys",       "Monospace"};
  for (std::string_view f : kFixed)
    if (equalsNoCaseAscii(f, faceName)) return "DejaVu Sans Mono";
  return "DejaVu Sans";
}

struct PdfDocument::State {
  cairo_surface_t* surface = nullptr;
  PangoTextMetric glyphs;  // its own layouts on the process font map
  bool pages = false;
};

PdfDocument::PdfDocument(const std::string& path) : state_(std::make_unique<State>()) {
  state_->surface = cairo_pdf_surface_create(path.c_str(), 595.28, 841.89);
}

PdfDocument::~PdfDocument() {
  if (state_->surface) cairo_surface_destroy(state_->surface);
}

void PdfDocument::addPage(const Canvas& page) {
  cairo_surface_t* s = state_->surface;
  cairo_pdf_surface_set_size(s, page.width() * kPointsPerPixel, page.height() * kPointsPerPixel);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, kPointsPerPixel, kPointsPerPixel);
  for (const DrawOp& op : page.ops()) execute(cr, op, state_->glyphs);
  cairo_show_page(cr);
  cairo_destroy(cr);
  state_->pages = true;
}

bool PdfDocument::finish() {
  cairo_surface_t* s = state_->surface;
  cairo_surface_finish(s);
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  state_->surface = nullptr;
  return ok;
}

}  // namespace plat
