// The canvas: the drawing state, the recorded list and text layout.
#include "platform/draw/canvas.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace plat {

Canvas::Canvas(std::int32_t width, std::int32_t height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {}

void Canvas::dropOpsWithin(const RECT& area) {
  std::erase_if(ops_, [&](const DrawOp& op) {
    const RECT& c = op.clip;
    return isEmptyRect(c) || (c.left >= area.left && c.top >= area.top && c.right <= area.right &&
                              c.bottom <= area.bottom);
  });
}

namespace {

bool contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

RECT inflated(RECT r, std::int32_t by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

RECT boundsOf(std::span<const POINT> points) {
  RECT r{points.front().x, points.front().y, points.front().x + 1, points.front().y + 1};
  for (const POINT& p : points)
    r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x + 1),
         std::max(r.bottom, p.y + 1)};
  return r;
}

// Where an operation may put pixels, before its clip.
RECT paintedArea(const DrawOp& op) {
  const std::int32_t pen = std::max(op.pen.width, 1);
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Polyline: return op.points.empty() ? RECT{} : inflated(boundsOf(op.points), pen);
    case OpKind::Rectangle:
    case OpKind::Ellipse: return inflated(op.rect, pen);
    case OpKind::Pixel:
      return op.points.empty()
                 ? RECT{}
                 : RECT{op.points[0].x, op.points[0].y, op.points[0].x + 1, op.points[0].y + 1};
    case OpKind::Text: {
      if (op.points.empty()) return {};
      Canvas measure(1, 1);
      measure.setFont(op.font);
      const TextSize size = measure.textExtent(op.text);
      return {op.points[0].x, op.points[0].y, op.points[0].x + size.cx, op.points[0].y + size.cy};
    }
    case OpKind::FillRect:
    case OpKind::FrameRect:
    case OpKind::Image:
    case OpKind::FocusRect: return op.rect;
  }
  return {};
}

// Where an operation paints every pixel over, before its clip (empty: nowhere).
RECT coveredArea(const DrawOp& op, const RECT& painted) {
  switch (op.kind) {
    case OpKind::FillRect: return op.rect;
    case OpKind::Rectangle:
      return op.brush.style == BS_SOLID && op.rop2 == R2_COPYPEN ? op.rect : RECT{};
    case OpKind::Text: return op.bkMode == OPAQUE ? painted : RECT{};
    case OpKind::Image: {
      if (op.rop3 != SRCCOPY || !op.image) return {};
      for (std::uint32_t pixel : op.image->pixels)
        if ((pixel >> 24) != 0xFF) return {};
      return op.rect;
    }
    default: return {};
  }
}

}  // namespace

void Canvas::dropOpsPaintedOver() {
  std::vector<RECT> covers;
  std::vector<DrawOp> kept;
  for (auto op = ops_.rbegin(); op != ops_.rend(); ++op) {
    const RECT painted = paintedArea(*op);
    const RECT shown = intersectRect(painted, op->clip);
    if (isEmptyRect(shown) || std::any_of(covers.begin(), covers.end(),
                                          [&](const RECT& c) { return contains(c, shown); }))
      continue;
    const RECT covered = intersectRect(coveredArea(*op, painted), op->clip);
    if (!isEmptyRect(covered)) covers.push_back(covered);
    kept.push_back(std::move(*op));
  }
  ops_.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

void Canvas::attach(CanvasTarget* target) {
  if (target && std::find(targets_.begin(), targets_.end(), target) == targets_.end())
    targets_.push_back(target);
}
void Canvas::detach(CanvasTarget* target) {
  targets_.erase(std::remove(targets_.begin(), targets_.end(), target), targets_.end());
}
void Canvas::replay(CanvasTarget& target) const {
  for (const DrawOp& op : ops_) target.execute(op);
}

int Canvas::setRop2(int rop2) { return std::exchange(rop2_, rop2); }
COLORREF Canvas::setTextColor(COLORREF c) { return std::exchange(textColor_, c); }
COLORREF Canvas::setBkColor(COLORREF c) { return std::exchange(bkColor_, c); }
int Canvas::setBkMode(int mode) { return std::exchange(bkMode_, mode); }
POINT Canvas::moveTo(POINT p) { return std::exchange(position_, p); }

void Canvas::pushClip(const RECT& r) { clips_.push_back(intersectRect(clip(), r)); }
void Canvas::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}
RECT Canvas::clip() const { return clips_.empty() ? RECT{0, 0, width_, height_} : clips_.back(); }

DrawOp Canvas::begin(OpKind kind) const {
  DrawOp op;
  op.kind = kind;
  op.clip = clip();
  op.pen = pen_;
  op.brush = brush_;
  op.rop2 = rop2_;
  op.bkColor = bkColor_;
  op.bkMode = bkMode_;
  return op;
}

void Canvas::record(DrawOp op) {
  for (CanvasTarget* t : targets_) t->execute(op);
  if (recording_) ops_.push_back(std::move(op));
}

void Canvas::lineTo(POINT p) {
  line(position_, p);
  position_ = p;
}

void Canvas::line(POINT from, POINT to) {
  DrawOp op = begin(OpKind::Line);
  op.points = {from, to};
  op.color = pen_.color;
  record(std::move(op));
}

void Canvas::polyline(std::span<const POINT> points) {
  if (points.size() < 2) return;
  DrawOp op = begin(OpKind::Polyline);
  op.points.assign(points.begin(), points.end());
  op.color = pen_.color;
  record(std::move(op));
}

void Canvas::rectangle(const RECT& r) {
  DrawOp op = begin(OpKind::Rectangle);
  op.rect = r;
  op.color = pen_.color;
  record(std::move(op));
}

void Canvas::ellipse(const RECT& r) {
  DrawOp op = begin(OpKind::Ellipse);
  op.rect = r;
  op.color = pen_.color;
  record(std::move(op));
}

void Canvas::fillRect(const RECT& r, COLORREF color) {
  DrawOp op = begin(OpKind::FillRect);
  op.rect = r;
  op.color = color;
  op.rop2 = R2_COPYPEN;
  record(std::move(op));
}

void Canvas::frameRect(const RECT& r, COLORREF color) {
  DrawOp op = begin(OpKind::FrameRect);
  op.rect = r;
  op.color = color;
  op.rop2 = R2_COPYPEN;
  record(std::move(op));
}

void Canvas::setPixel(POINT p, COLORREF color) {
  DrawOp op = begin(OpKind::Pixel);
  op.points = {p};
  op.color = color;
  op.rop2 = R2_COPYPEN;
  record(std::move(op));
}

COLORREF Canvas::getPixel(POINT p) const {
  if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return CLR_INVALID;
  for (const CanvasTarget* t : targets_) {
    const COLORREF c = t->pixel(p);
    if (c != CLR_INVALID) return c;
  }
  return CLR_INVALID;
}

void Canvas::textOut(POINT p, std::string_view text) {
  DrawOp op = begin(OpKind::Text);
  op.points = {p};
  op.color = textColor_;
  op.font = font_;
  op.text = displayText(text, font_.charset);
  record(std::move(op));
}

void Canvas::drawImage(const RECT& dest, std::shared_ptr<const Pixmap> image, const RECT& source,
                       std::uint32_t rop3) {
  if (!image) return;
  DrawOp op = begin(OpKind::Image);
  op.rect = dest;
  op.source = source;
  op.rop3 = rop3;
  op.image = std::move(image);
  record(std::move(op));
}

void Canvas::focusRect(const RECT& r) {
  DrawOp op = begin(OpKind::FocusRect);
  op.rect = r;
  op.rop2 = R2_NOT;
  record(std::move(op));
}

void Canvas::edge(const RECT& r, bool raised) {
  const COLORREF outerLight = raised ? GetSysColor(COLOR_3DLIGHT) : GetSysColor(COLOR_BTNSHADOW);
  const COLORREF outerDark =
      raised ? GetSysColor(COLOR_3DDKSHADOW) : GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF innerLight =
      raised ? GetSysColor(COLOR_BTNHIGHLIGHT) : GetSysColor(COLOR_3DDKSHADOW);
  const COLORREF innerDark = raised ? GetSysColor(COLOR_BTNSHADOW) : GetSysColor(COLOR_3DLIGHT);
  // Each ring: top and left in the light colour, bottom and right in the dark one.
  auto ring = [&](const RECT& q, COLORREF light, COLORREF dark) {
    if (isEmptyRect(q)) return;
    fillRect({q.left, q.top, q.right - 1, q.top + 1}, light);
    fillRect({q.left, q.top + 1, q.left + 1, q.bottom - 1}, light);
    fillRect({q.left, q.bottom - 1, q.right, q.bottom}, dark);
    fillRect({q.right - 1, q.top, q.right, q.bottom - 1}, dark);
  };
  ring(r, outerLight, outerDark);
  ring({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, innerLight, innerDark);
}

TextSize Canvas::textExtent(std::string_view text) const {
  return currentTextMetric().extent(font_, text);
}

std::string withoutPrefixes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

namespace {

// The byte length of the first n characters.
std::size_t bytesOfCharacters(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < text.size(); ++i) nextCharacter(text, pos);
  return pos;
}

class TextLayout {
 public:
  TextLayout(TextMetric& metric, const FontSpec& font, std::int32_t width, std::uint32_t flags)
      : metric_(metric), font_(font), width_(width), flags_(flags) {}

  std::int32_t widthOf(std::string_view s) {
    return metric_.lineWidth(font_, displayText(s, font_.charset));
  }

  // The lines of a paragraph broken at spaces to fit the width (and, for edit-control
  // wrapping, inside a word too long for a line).
  void wrap(std::string_view paragraph, std::vector<std::string>& lines) {
    if (!(flags_ & DT_WORDBREAK) || (flags_ & DT_SINGLELINE)) {
      lines.emplace_back(paragraph);
      return;
    }
    std::size_t start = 0;
    while (true) {
      std::string_view rest = paragraph.substr(start);
      if (rest.empty() || widthOf(rest) <= width_) {
        lines.emplace_back(rest);
        return;
      }
      // The longest run of whole words that fits.
      std::size_t cut = std::string_view::npos;
      for (std::size_t sp = rest.find(' '); sp != std::string_view::npos;
           sp = rest.find(' ', sp + 1)) {
        if (widthOf(rest.substr(0, sp)) > width_) break;
        cut = sp;
      }
      if (cut != std::string_view::npos && cut > 0) {
        lines.emplace_back(rest.substr(0, cut));
        start += cut;
        while (start < paragraph.size() && paragraph[start] == ' ') ++start;
        continue;
      }
      const std::size_t firstSpace = rest.find(' ');
      if (flags_ & DT_EDITCONTROL) {
        // Break inside the word: as many characters as fit, at least one.
        std::size_t n = 1;
        const std::size_t chars = characterCount(rest);
        while (n < chars && widthOf(rest.substr(0, bytesOfCharacters(rest, n + 1))) <= width_) ++n;
        const std::size_t bytes = bytesOfCharacters(rest, n);
        lines.emplace_back(rest.substr(0, bytes));
        start += bytes;
        continue;
      }
      // A word longer than the line stands alone on its line.
      if (firstSpace == std::string_view::npos) {
        lines.emplace_back(rest);
        return;
      }
      lines.emplace_back(rest.substr(0, firstSpace));
      start += firstSpace;
      while (start < paragraph.size() && paragraph[start] == ' ') ++start;
      if (start >= paragraph.size()) return;
    }
  }

  // The line shortened with "..." to fit the width.
  std::string ellipsis(const std::string& line) {
    if (widthOf(line) <= width_) return line;
    const std::size_t chars = characterCount(line);
    for (std::size_t n = chars; n-- > 0;) {
      std::string s = line.substr(0, bytesOfCharacters(line, n)) + "...";
      if (widthOf(s) <= width_ || n == 0) return s;
    }
    return "...";
  }

 private:
  TextMetric& metric_;
  const FontSpec& font_;
  std::int32_t width_;
  std::uint32_t flags_;
};

}  // namespace

std::int32_t Canvas::drawText(std::string_view text, RECT& r, std::uint32_t flags,
                              std::string* modified) {
  TextMetric& metric = currentTextMetric();
  const std::string shownText = (flags & DT_NOPREFIX) ? std::string(text) : withoutPrefixes(text);
  TextLayout layout(metric, font_, r.width(), flags);
  std::vector<std::string> lines;
  if (flags & DT_SINGLELINE) {
    std::string one;
    for (char c : shownText) one += (c == '\r' || c == '\n') ? ' ' : c;
    lines.push_back(std::move(one));
  } else {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= shownText.size(); ++i) {
      if (i == shownText.size() || shownText[i] == '\n' || shownText[i] == '\r') {
        layout.wrap(std::string_view(shownText).substr(start, i - start), lines);
        if (i < shownText.size() && shownText[i] == '\r' && i + 1 < shownText.size() &&
            shownText[i + 1] == '\n')
          ++i;
        start = i + 1;
      }
    }
  }
  if (flags & DT_END_ELLIPSIS)
    for (std::string& l : lines) l = layout.ellipsis(l);
  if (modified && (flags & DT_MODIFYSTRING)) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\r\n" : "") + lines[i];
    *modified = joined;
  }
  const std::int32_t lineHeight = metric.lineHeight(font_);
  const std::int32_t height = lineHeight * static_cast<std::int32_t>(lines.size());
  if (flags & DT_CALCRECT) {
    std::int32_t widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, layout.widthOf(l));
    r.right = r.left + widest;
    r.bottom = r.top + height;
    return height;
  }
  std::int32_t y = r.top;
  if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
    y = r.top + (r.height() - lineHeight) / 2;
  else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM))
    y = r.bottom - lineHeight;
  const bool clipped = !(flags & DT_NOCLIP);
  if (clipped) pushClip(r);
  for (const std::string& l : lines) {
    const std::int32_t w = layout.widthOf(l);
    std::int32_t x = r.left;
    if (flags & DT_CENTER)
      x = r.left + (r.width() - w) / 2;
    else if (flags & DT_RIGHT)
      x = r.right - w;
    if (!l.empty()) textOut({x, y}, l);
    y += lineHeight;
  }
  if (clipped) popClip();
  return height;
}

}  // namespace plat
