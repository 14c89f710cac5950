// The canvas every drawing lands on. It records each drawing call as one operation of its
// display list (coordinates in pixels, colours resolved, the pen, brush, raster operation,
// clip, font and text, image) and hands each operation, as it is recorded, to the targets
// attached to it (a raster image, a PDF page); a list can be replayed onto another target, or
// written as an enhanced metafile.
//
// Contract:
// - Coordinates are whole pixels. Filled rectangles cover left/top inclusive to right/bottom
//   exclusive; a one-pixel line leaves out its end point, so four lineTo calls close a frame
//   exactly. Rectangle and ellipse outlines lie inside their rectangle.
// - The clip of an operation is the intersection of the canvas's bounds and every clip pushed
//   and not yet popped; an operation wholly outside it is still recorded (with an empty clip)
//   and paints nothing.
// - Raster operations: R2_* for pens and brushes, the three-operand codes (SRCCOPY, SRCAND,
//   SRCPAINT, SRCINVERT) for images. A focus rectangle is an XOR of a dotted frame: drawn twice
//   it disappears.
// - Text is drawn and measured by the thread's TextMetric after displayText (text_metric.h);
//   an operation keeps the text as it is shown.
// - drawText lays text out in a rectangle with the DT_* flags listed below, through textOut.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/colors.h"
#include "platform/draw/text_metric.h"
#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

// Pen raster operations (binary), by their platform numbers.
inline constexpr int R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_MASKPEN = 9, R2_NOTXORPEN = 10,
                     R2_NOP = 11, R2_COPYPEN = 13, R2_MERGEPEN = 15, R2_WHITE = 16;
// Image raster operations (ternary).
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6,
                               SRCINVERT = 0x00660046, BLACKNESS = 0x00000042,
                               WHITENESS = 0x00FF0062;
inline constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4,
                     PS_NULL = 5, PS_INSIDEFRAME = 6;
inline constexpr int BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2;
inline constexpr int TRANSPARENT = 1, OPAQUE = 2;
inline constexpr std::uint32_t DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                               DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20,
                               DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
                               DT_NOPREFIX = 0x800, DT_EDITCONTROL = 0x2000,
                               DT_END_ELLIPSIS = 0x8000, DT_MODIFYSTRING = 0x10000;

struct Pen {
  COLORREF color = 0;
  std::int32_t width = 1;
  int style = PS_SOLID;
  bool operator==(const Pen&) const = default;
};

struct Brush {
  COLORREF color = 0xFFFFFF;
  int style = BS_SOLID;
  int hatch = 0;
  bool operator==(const Brush&) const = default;
};

// An image in memory: 0xAARRGGBB per pixel, not premultiplied, rows top-down; alpha 0 is
// transparent (an icon's mask), 255 opaque.
struct Pixmap {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(std::int32_t x, std::int32_t y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  bool operator==(const Pixmap&) const = default;
};

enum class OpKind : std::uint8_t {
  Line,       // points[0] to points[1], end point left out
  Polyline,   // points, each segment as a line
  Rectangle,  // rect: outline with pen, inside with brush
  Ellipse,    // rect: the bounding box
  FillRect,   // rect with color
  FrameRect,  // one-pixel frame of rect in color
  Pixel,      // points[0] in color
  Text,       // text at points[0] (top left of the cell) with font and color
  Image,      // image's source rect stretched onto rect with rop3
  FocusRect,  // dotted XOR frame of rect
};

struct DrawOp {
  OpKind kind = OpKind::Line;
  std::vector<POINT> points;
  RECT rect;
  RECT source;
  RECT clip;
  Pen pen;
  Brush brush;
  int rop2 = R2_COPYPEN;
  std::uint32_t rop3 = SRCCOPY;
  COLORREF color = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  FontSpec font;
  std::string text;
  std::shared_ptr<const Pixmap> image;
};

// What executes operations: a raster image, a PDF page.
class PLAT_API CanvasTarget {
 public:
  virtual ~CanvasTarget() = default;
  virtual void execute(const DrawOp& op) = 0;
  // The colour at a point, where the target keeps pixels; CLR_INVALID elsewhere.
  virtual COLORREF pixel(POINT) const { return 0xFFFFFFFF; }
};

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

class PLAT_API Canvas {
 public:
  Canvas(std::int32_t width, std::int32_t height);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  const std::vector<DrawOp>& ops() const { return ops_; }
  void clearOps() { ops_.clear(); }
  // Drops the operations whose clip lies wholly inside area (an empty clip too): a paint that
  // covers the area paints over them, so the list does not grow with every paint of a part.
  void dropOpsWithin(const RECT& area);
  // Drops what the picture of the list does not show: each operation that draws nothing inside
  // its clip, and each one that a later opaque operation paints over wholly (a filled rectangle,
  // a rectangle with a solid brush, an image without transparent pixels copied as it is, text on
  // an opaque background; each within its clip). What remains draws the same picture.
  void dropOpsPaintedOver();
  // Whether operations are kept in the list (a memory bitmap paints without keeping them).
  void setRecording(bool on) { recording_ = on; }
  // Targets execute each operation as it is recorded; the canvas does not own them.
  void attach(CanvasTarget* target);
  void detach(CanvasTarget* target);
  void replay(CanvasTarget& target) const;

  // The drawing state.
  void setPen(const Pen& pen) { pen_ = pen; }
  const Pen& pen() const { return pen_; }
  void setBrush(const Brush& brush) { brush_ = brush; }
  const Brush& brush() const { return brush_; }
  void setFont(const FontSpec& font) { font_ = font; }
  const FontSpec& font() const { return font_; }
  int setRop2(int rop2);
  int rop2() const { return rop2_; }
  COLORREF setTextColor(COLORREF c);
  COLORREF textColor() const { return textColor_; }
  COLORREF setBkColor(COLORREF c);
  COLORREF bkColor() const { return bkColor_; }
  int setBkMode(int mode);
  int bkMode() const { return bkMode_; }
  POINT moveTo(POINT p);
  POINT position() const { return position_; }

  // Clipping: each push intersects with the clip in force.
  void pushClip(const RECT& r);
  void popClip();
  RECT clip() const;

  // The drawing calls.
  void lineTo(POINT p);
  void line(POINT from, POINT to);
  void polyline(std::span<const POINT> points);
  void rectangle(const RECT& r);
  void ellipse(const RECT& r);
  void fillRect(const RECT& r, COLORREF color);
  void frameRect(const RECT& r, COLORREF color);
  void setPixel(POINT p, COLORREF color);
  COLORREF getPixel(POINT p) const;
  void textOut(POINT p, std::string_view text);
  void drawImage(const RECT& dest, std::shared_ptr<const Pixmap> image, const RECT& source,
                 std::uint32_t rop3 = SRCCOPY);
  // The dotted frame of r (its pixels left to right - 1, top to bottom - 1), every pixel whose
  // x + y is even inverted.
  void focusRect(const RECT& r);
  // Raised (true) or sunken edge of a rectangle in the button colours, two pixels wide.
  void edge(const RECT& r, bool raised);
  // Text laid out in r with DT_* flags; answers the height of the text. DT_CALCRECT sets r's
  // right and bottom to the text's extent and draws nothing; DT_MODIFYSTRING writes the text as
  // shown (with an ellipsis) into modified when given.
  std::int32_t drawText(std::string_view text, RECT& r, std::uint32_t flags,
                        std::string* modified = nullptr);
  TextSize textExtent(std::string_view text) const;

 private:
  DrawOp begin(OpKind kind) const;
  void record(DrawOp op);

  std::int32_t width_;
  std::int32_t height_;
  std::vector<DrawOp> ops_;
  std::vector<CanvasTarget*> targets_;
  std::vector<RECT> clips_;
  bool recording_ = true;
  Pen pen_;
  Brush brush_;
  FontSpec font_;
  int rop2_ = R2_COPYPEN;
  COLORREF textColor_ = 0;
  COLORREF bkColor_ = 0xFFFFFF;
  int bkMode_ = OPAQUE;
  POINT position_;
};

// A text as drawText shows it without DT_NOPREFIX: each "&" prefix mark dropped, "&&" one "&".
PLAT_API std::string withoutPrefixes(std::string_view text);

// Intersection of two rectangles (empty: right <= left or bottom <= top).
constexpr RECT intersectRect(const RECT& a, const RECT& b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
         a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}
constexpr bool isEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// a * b / c rounded half away from zero, -1 when c is 0 (the platform's MulDiv).
constexpr std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) return -1;
  const std::int64_t p = static_cast<std::int64_t>(a) * b;
  const bool negative = (p < 0) != (c < 0);
  const std::int64_t ap = p < 0 ? -p : p;
  const std::int64_t ac = c < 0 ? -static_cast<std::int64_t>(c) : c;
  const std::int64_t q = (ap + ac / 2) / ac;
  return static_cast<std::int32_t>(negative ? -q : q);
}
static_assert(MulDiv(8, 96, 72) == 11 && MulDiv(-8, 96, 72) == -11 && MulDiv(1, 1, 0) == -1);

}  // namespace plat
