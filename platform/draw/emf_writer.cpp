// The EMF records written from the operation list.
#include "platform/draw/emf_writer.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/automation/codepage.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/fileio/fileio.h"

namespace plat {

namespace {

enum : std::uint32_t {
  EMR_HEADER = 1,
  EMR_POLYLINE = 4,
  EMR_EOF = 14,
  EMR_SETPIXELV = 15,
  EMR_SETBKMODE = 18,
  EMR_SETROP2 = 20,
  EMR_SETTEXTCOLOR = 24,
  EMR_SETBKCOLOR = 25,
  EMR_MOVETOEX = 27,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40,
  EMR_ELLIPSE = 42,
  EMR_RECTANGLE = 43,
  EMR_LINETO = 54,
  EMR_EXTSELECTCLIPRGN = 75,
  EMR_STRETCHDIBITS = 81,
  EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_EXTTEXTOUTW = 84,
};
constexpr std::uint32_t kStockNullBrush = 0x80000000u | 5, kStockNullPen = 0x80000000u | 8;

class RecordWriter {
 public:
  std::vector<std::uint8_t> out;
  std::uint32_t records = 0;

  std::size_t begin(std::uint32_t type) {
    const std::size_t at = out.size();
    u32(type);
    u32(0);
    return at;
  }
  void end(std::size_t at) {
    while (out.size() % 4) out.push_back(0);
    const auto size = static_cast<std::uint32_t>(out.size() - at);
    std::memcpy(out.data() + at + 4, &size, 4);
    ++records;
  }
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void u16(std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void rect(const RECT& r) {
    i32(r.left);
    i32(r.top);
    i32(r.right);
    i32(r.bottom);
  }
  void set32(std::size_t at, std::uint32_t v) { std::memcpy(out.data() + at, &v, 4); }
  void simple(std::uint32_t type, std::initializer_list<std::uint32_t> values) {
    const std::size_t at = begin(type);
    for (std::uint32_t v : values) u32(v);
    end(at);
  }
};

class EmfBuilder {
 public:
  explicit EmfBuilder(const Canvas& canvas) : canvas_(canvas) {}

  std::vector<std::uint8_t> build(const RECT& frame) {
    const std::size_t header = w_.begin(EMR_HEADER);
    w_.rect({0, 0, canvas_.width() - 1, canvas_.height() - 1});
    w_.rect(frame);
    w_.u32(0x464D4520);  // " EMF"
    w_.u32(0x10000);
    const std::size_t counts = w_.out.size();
    w_.u32(0);  // bytes
    w_.u32(0);  // records
    w_.u32(0);  // handles, reserved
    w_.u32(0);  // description
    w_.u32(0);
    w_.u32(0);  // palette entries
    w_.i32(kEmfDevicePixelsX);
    w_.i32(kEmfDevicePixelsY);
    w_.i32(kEmfDeviceMillimetresX);
    w_.i32(kEmfDeviceMillimetresY);
    w_.u32(0);  // pixel format
    w_.u32(0);
    w_.u32(0);  // OpenGL
    w_.i32(kEmfDeviceMillimetresX * 1000);
    w_.i32(kEmfDeviceMillimetresY * 1000);
    w_.end(header);

    for (const DrawOp& op : canvas_.ops()) write(op);
    for (std::size_t slot = 1; slot < slots_.size(); ++slot)
      if (slots_[slot]) w_.simple(EMR_DELETEOBJECT, {static_cast<std::uint32_t>(slot)});
    w_.simple(EMR_EOF, {0, 16, 20});

    w_.set32(counts, static_cast<std::uint32_t>(w_.out.size()));
    w_.set32(counts + 4, w_.records);
    w_.set32(counts + 8, static_cast<std::uint32_t>(std::max<std::size_t>(slots_.size(), 1)));
    return std::move(w_.out);
  }

 private:
  enum Kind { PenSlot, BrushSlot, FontSlot };
  struct Selected {
    std::uint32_t handle = 0;  // slot or stock object
    Pen pen;
    Brush brush;
    FontSpec font;
  };

  std::uint32_t freeSlot() {
    for (std::size_t i = 1; i < slots_.size(); ++i)
      if (!slots_[i]) {
        slots_[i] = true;
        return static_cast<std::uint32_t>(i);
      }
    if (slots_.empty()) slots_.push_back(false);
    slots_.push_back(true);
    return static_cast<std::uint32_t>(slots_.size() - 1);
  }

  // Selects a handle, deleting the object of the same kind it replaces.
  void select(Kind kind, std::uint32_t handle) {
    w_.simple(EMR_SELECTOBJECT, {handle});
    const std::uint32_t old = selected_[kind].handle;
    if (old && !(old & 0x80000000u)) {
      w_.simple(EMR_DELETEOBJECT, {old});
      slots_[old] = false;
    }
    selected_[kind].handle = handle;
  }

  void usePen(const Pen& pen) {
    Selected& s = selected_[PenSlot];
    if (pen.style == PS_NULL) {
      if (s.handle != kStockNullPen) select(PenSlot, kStockNullPen);
      return;
    }
    if (s.handle && !(s.handle & 0x80000000u) && s.pen == pen) return;
    const std::uint32_t slot = freeSlot();
    const std::size_t at = w_.begin(EMR_CREATEPEN);
    w_.u32(slot);
    w_.u32(static_cast<std::uint32_t>(pen.style));
    w_.i32(pen.width);
    w_.i32(0);
    w_.u32(pen.color);
    w_.end(at);
    select(PenSlot, slot);
    s.pen = pen;
  }

  void useBrush(const Brush& brush) {
    Selected& s = selected_[BrushSlot];
    if (brush.style == BS_NULL) {
      if (s.handle != kStockNullBrush) select(BrushSlot, kStockNullBrush);
      return;
    }
    if (s.handle && !(s.handle & 0x80000000u) && s.brush == brush) return;
    const std::uint32_t slot = freeSlot();
    const std::size_t at = w_.begin(EMR_CREATEBRUSHINDIRECT);
    w_.u32(slot);
    w_.u32(static_cast<std::uint32_t>(brush.style));
    w_.u32(brush.color);
    w_.u32(static_cast<std::uint32_t>(brush.hatch));
    w_.end(at);
    select(BrushSlot, slot);
    s.brush = brush;
  }

  void useFont(const FontSpec& font) {
    Selected& s = selected_[FontSlot];
    if (s.handle && s.font == font) return;
    const std::uint32_t slot = freeSlot();
    const std::size_t at = w_.begin(EMR_EXTCREATEFONTINDIRECTW);
    w_.u32(slot);
    w_.i32(-MulDiv(static_cast<std::int32_t>(font.sizePoints * 100 + 0.5), 96, 7200));
    w_.i32(0);  // width
    w_.i32(0);  // escapement
    w_.i32(0);  // orientation
    w_.i32(font.weight);
    w_.out.push_back(font.italic ? 1 : 0);
    w_.out.push_back(font.underline ? 1 : 0);
    w_.out.push_back(font.strikeOut ? 1 : 0);
    w_.out.push_back(font.charset);
    w_.u32(0);  // precisions, quality, pitch and family
    std::u16string face = utf8ToUtf16(font.name);
    face.resize(31);
    face.push_back(0);
    for (char16_t c : face) w_.u16(static_cast<std::uint16_t>(c));
    w_.end(at);
    select(FontSlot, slot);
    s.font = font;
  }

  template <class T>
  void setWhenChanged(std::optional<T>& current, T value, std::uint32_t type) {
    if (current == value) return;
    current = value;
    w_.simple(type, {static_cast<std::uint32_t>(value)});
  }

  void useState(const DrawOp& op, int rop2) {
    setWhenChanged(rop2_, rop2, EMR_SETROP2);
    if (clip_ != op.clip) {
      clip_ = op.clip;
      const std::size_t at = w_.begin(EMR_EXTSELECTCLIPRGN);
      w_.u32(48);  // region data bytes
      w_.u32(5);   // RGN_COPY
      w_.u32(32);  // region header: size, type, count, bytes of rectangles, bounds
      w_.u32(1);
      w_.u32(1);
      w_.u32(16);
      w_.rect(op.clip);
      w_.rect(op.clip);
      w_.end(at);
    }
  }

  void box(std::uint32_t type, const RECT& r) {
    const std::size_t at = w_.begin(type);
    w_.rect(r);
    w_.end(at);
  }

  void write(const DrawOp& op) {
    switch (op.kind) {
      case OpKind::Line:
      case OpKind::Polyline: {
        useState(op, op.rop2);
        usePen(op.pen);
        if (op.points.size() == 2) {
          const std::size_t m = w_.begin(EMR_MOVETOEX);
          w_.i32(op.points[0].x);
          w_.i32(op.points[0].y);
          w_.end(m);
          const std::size_t l = w_.begin(EMR_LINETO);
          w_.i32(op.points[1].x);
          w_.i32(op.points[1].y);
          w_.end(l);
          return;
        }
        RECT bounds{op.points[0].x, op.points[0].y, op.points[0].x, op.points[0].y};
        for (POINT p : op.points) {
          bounds.left = std::min(bounds.left, p.x);
          bounds.top = std::min(bounds.top, p.y);
          bounds.right = std::max(bounds.right, p.x);
          bounds.bottom = std::max(bounds.bottom, p.y);
        }
        const std::size_t at = w_.begin(EMR_POLYLINE);
        w_.rect(bounds);
        w_.u32(static_cast<std::uint32_t>(op.points.size()));
        for (POINT p : op.points) {
          w_.i32(p.x);
          w_.i32(p.y);
        }
        w_.end(at);
        return;
      }
      case OpKind::Rectangle:
      case OpKind::Ellipse:
        useState(op, op.rop2);
        usePen(op.pen);
        useBrush(op.brush);
        box(op.kind == OpKind::Rectangle ? EMR_RECTANGLE : EMR_ELLIPSE,
            {op.rect.left, op.rect.top, op.rect.right - 1, op.rect.bottom - 1});
        return;
      case OpKind::FillRect:
        useState(op, R2_COPYPEN);
        usePen({0, 1, PS_NULL});
        useBrush({op.color, BS_SOLID, 0});
        // Without a pen a rectangle fills up to its inclusive corner less one.
        box(EMR_RECTANGLE, op.rect);
        return;
      case OpKind::FrameRect:
        useState(op, R2_COPYPEN);
        usePen({op.color, 1, PS_SOLID});
        useBrush({0, BS_NULL, 0});
        box(EMR_RECTANGLE, {op.rect.left, op.rect.top, op.rect.right - 1, op.rect.bottom - 1});
        return;
      case OpKind::FocusRect:
        useState(op, R2_NOT);
        usePen({0, 1, PS_DOT});
        useBrush({0, BS_NULL, 0});
        box(EMR_RECTANGLE, {op.rect.left, op.rect.top, op.rect.right - 1, op.rect.bottom - 1});
        return;
      case OpKind::Pixel: {
        useState(op, op.rop2);
        const std::size_t at = w_.begin(EMR_SETPIXELV);
        w_.i32(op.points[0].x);
        w_.i32(op.points[0].y);
        w_.u32(op.color);
        w_.end(at);
        return;
      }
      case OpKind::Text: writeText(op); return;
      case OpKind::Image: writeImage(op); return;
    }
  }

  void writeText(const DrawOp& op) {
    useState(op, op.rop2);
    useFont(op.font);
    setWhenChanged(textColor_, op.color, EMR_SETTEXTCOLOR);
    setWhenChanged(bkColor_, op.bkColor, EMR_SETBKCOLOR);
    setWhenChanged(bkMode_, static_cast<std::uint32_t>(op.bkMode), EMR_SETBKMODE);
    const std::u16string text = utf8ToUtf16(op.text);
    TextMetric& metric = currentTextMetric();
    const TextSize size = metric.extent(op.font, op.text);
    const POINT p = op.points[0];
    const RECT bounds{p.x, p.y, p.x + size.cx - 1, p.y + size.cy - 1};
    const std::size_t at = w_.begin(EMR_EXTTEXTOUTW);
    w_.rect(bounds);
    w_.u32(1);  // compatible graphics mode
    w_.u32(0);  // scales (0.0f)
    w_.u32(0);
    w_.i32(p.x);
    w_.i32(p.y);
    w_.u32(static_cast<std::uint32_t>(text.size()));
    const std::size_t offString = w_.out.size();
    w_.u32(0);
    w_.u32(op.bkMode == OPAQUE ? 2u : 0u);  // ETO_OPAQUE
    w_.rect(bounds);
    const std::size_t offDx = w_.out.size();
    w_.u32(0);
    w_.set32(offString, static_cast<std::uint32_t>(w_.out.size() - at));
    for (char16_t c : text) w_.u16(static_cast<std::uint16_t>(c));
    while (w_.out.size() % 4) w_.out.push_back(0);
    w_.set32(offDx, static_cast<std::uint32_t>(w_.out.size() - at));
    // One advance per UTF-16 unit: a character's whole advance on its first unit.
    for (std::size_t pos = 0; pos < op.text.size();) {
      const std::size_t start = pos;
      const char32_t c = nextCharacter(op.text, pos);
      w_.i32(metric.lineWidth(op.font, std::string_view(op.text).substr(start, pos - start)));
      if (c >= 0x10000) w_.i32(0);
    }
    w_.end(at);
  }

  void writeImage(const DrawOp& op) {
    useState(op, R2_COPYPEN);
    const Pixmap& img = *op.image;
    const RECT s = intersectRect(op.source, {0, 0, img.width, img.height});
    const std::int32_t w = s.width(), h = s.height();
    if (w <= 0 || h <= 0) return;
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    const std::size_t bits = stride * static_cast<std::size_t>(h);
    const RECT& d = op.rect;
    const std::size_t at = w_.begin(EMR_STRETCHDIBITS);
    w_.rect({std::min(d.left, d.right), std::min(d.top, d.bottom), std::max(d.left, d.right) - 1,
             std::max(d.top, d.bottom) - 1});
    w_.i32(d.left);
    w_.i32(d.top);
    w_.i32(0);
    w_.i32(0);
    w_.i32(w);
    w_.i32(h);
    w_.u32(80);  // bitmap header offset and size
    w_.u32(40);
    w_.u32(120);  // bits offset and size
    w_.u32(static_cast<std::uint32_t>(bits));
    w_.u32(0);  // DIB_RGB_COLORS
    w_.u32(op.rop3);
    w_.i32(d.width());
    w_.i32(d.height());
    w_.u32(40);
    w_.i32(w);
    w_.i32(h);
    w_.u16(1);
    w_.u16(24);
    w_.u32(0);
    w_.u32(static_cast<std::uint32_t>(bits));
    w_.i32(3780);
    w_.i32(3780);
    w_.u32(0);
    w_.u32(0);
    const std::size_t base = w_.out.size();
    w_.out.resize(base + bits, 0);
    for (std::int32_t y = 0; y < h; ++y) {
      std::uint8_t* row = w_.out.data() + base + stride * static_cast<std::size_t>(h - 1 - y);
      for (std::int32_t x = 0; x < w; ++x) {
        const std::uint32_t px = img.at(s.left + x, s.top + y);
        row[3 * x] = static_cast<std::uint8_t>(px);
        row[3 * x + 1] = static_cast<std::uint8_t>(px >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(px >> 16);
      }
    }
    w_.end(at);
  }

  const Canvas& canvas_;
  RecordWriter w_;
  std::vector<bool> slots_;
  Selected selected_[3];
  std::optional<int> rop2_;
  std::optional<COLORREF> textColor_;
  std::optional<COLORREF> bkColor_;
  std::optional<std::uint32_t> bkMode_;
  std::optional<RECT> clip_;
};

}  // namespace

std::vector<std::uint8_t> writeEmf(const Canvas& canvas, const RECT& frame) {
  return EmfBuilder(canvas).build(frame);
}

void saveEmf(const Canvas& canvas, const RECT& frame, const std::string& path) {
  const std::vector<std::uint8_t> bytes = writeEmf(canvas, frame);
  if (replaceFileContents(
          path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) != 0)
    raiseError(75, "Picture", "Path/File access error");
}

std::vector<std::uint8_t> pictureEmf(IPicture* picture, std::int32_t width, std::int32_t height) {
  const std::int32_t w = std::max(width, 1), h = std::max(height, 1);
  const HDC source = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateCompatibleBitmap(source, w, h);
  const HGDIOBJ previous = SelectObject(source, bitmap);
  Canvas drawing(w, h);
  const HDC dc = createDC(drawing, DcKind::Metafile);
  const auto release = [&] {
    DeleteDC(dc);
    SelectObject(source, previous);
    DeleteObject(bitmap);
    DeleteDC(source);
  };
  try {
    if (Canvas* canvas = canvasOf(source))
      renderPicture(picture, *canvas, {0, 0, width, height}, {0, 0, width, height});
    StretchBlt(dc, 0, 0, width - 1, height - 1, source, 0, 0, width - 1, height - 1, SRCCOPY);
  } catch (...) {
    release();
    throw;
  }
  release();
  return writeEmf(drawing, emfFrameOf(width, height));
}

}  // namespace plat
