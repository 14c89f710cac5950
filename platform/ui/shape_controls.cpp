// The image, line and shape of the form face: windowless controls their container paints.
#include <algorithm>
#include <cmath>

#include "platform/com/classes.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"

namespace plat::ui_detail {
namespace {

constexpr ControlEvent kImageEvents[] = {
    kClickEvent, kDblClickEvent, kMouseDownEvent, kMouseMoveEvent, kMouseUpEvent,
};

// BorderStyle of lines and shapes: 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot,
// 5 dash-dot-dot, 6 inside solid; as the pen's style.
constexpr int kPenOfBorderStyle[] = {PS_NULL,    PS_SOLID,      PS_DASH,       PS_DOT,
                                     PS_DASHDOT, PS_DASHDOTDOT, PS_INSIDEFRAME};

// A property kept as a number in a range (380 outside it), repainting after a change.
template <class C>
Variant ranged(void* p, std::uint16_t k, DispatchArgs& a, std::int32_t C::*field, int lo, int hi) {
  C& c = IntrinsicControl::self<C>(p);
  if (k != DISPATCH_PROPERTYPUT) return Variant(c.*field);
  const std::int32_t v = a.putValue().toI4();
  if (v < lo || v > hi) IntrinsicControl::invalidValue("Control");
  if (v == c.*field) return Variant();
  c.*field = v;
  c.changed();
  return Variant();
}

template <class C>
Variant colour(void* p, std::uint16_t k, DispatchArgs& a, COLORREF C::*field) {
  C& c = IntrinsicControl::self<C>(p);
  if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int32_t>(c.*field));
  const auto v = static_cast<COLORREF>(a.putValue().toI4());
  if (v == c.*field) return Variant();
  c.*field = v;
  c.changed();
  return Variant();
}

// ---- Image -----------------------------------------------------------------------------------

class ImageControl final : public WindowlessFace {
 public:
  ImageControl() : WindowlessFace(0, 0) {}
  EventTable Events() override { return kImageEvents; }
  void paint(Canvas& c) override {
    const RECT all{0, 0, c.width(), c.height()};
    if (const auto pixels = picture_ ? picturePixels(picture_.get()) : nullptr) {
      const RECT source{0, 0, pixels->width, pixels->height};
      renderPicture(picture_.get(), c, stretch_ ? all : source, source);
    }
    if (borderStyle_ == 1) c.frameRect(all, GetSysColor(COLOR_WINDOWFRAME));
  }
  void changed() {
    fitPicture();
    repaint();
  }

 private:
  friend struct ImageMembers;
  const DispatchTable& table() const override;
  // Without Stretch the control takes the picture's size (and its border's).
  void fitPicture() {
    if (stretch_ || !picture_) return;
    const auto pixels = picturePixels(picture_.get());
    const std::optional<RECT> now = currentPlace();
    if (!pixels || !now) return;
    const int border = borderStyle_ == 1 ? 2 : 0;
    placeAt(RECT{now->left, now->top, now->left + pixels->width + border,
                 now->top + pixels->height + border});
  }
  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t border = bag.readLong("BorderStyle", 0);
    if (border < 0 || border > 1) invalidValue("Image");
    ComPtr<IPicture> picture = bag.readPicture("Picture");
    borderStyle_ = border;
    stretch_ = bag.readBoolean("Stretch", false);
    picture_ = picture;
    changed();
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("BorderStyle", Variant(borderStyle_), Variant(std::int32_t{0}));
    bag.WriteProperty("Stretch", Variant(stretch_), Variant(false));
    bag.writePicture("Picture", picture_.get());
  }
  ComPtr<IPicture> picture_;
  bool stretch_ = false;
  std::int32_t borderStyle_ = 0;
};

struct ImageMembers {
  static ImageControl& self(void* p) { return IntrinsicControl::self<ImageControl>(p); }
};

const DispatchTable& ImageControl::table() const {
  constexpr std::uint16_t getPut = DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT;
  static const DispatchMember own[] = {
      {"Picture", 0, getPut | DISPATCH_PROPERTYPUTREF, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         ImageControl& i = ImageMembers::self(p);
         if (k == DISPATCH_PROPERTYGET) return Variant(ComPtr<Unknown>(i.picture_.get()));
         const Variant v = a.putValue();
         i.picture_ = v.isObject() ? query<IPicture>(v.objectPtr()) : nullptr;
         i.changed();
         return Variant();
       }},
      {"Stretch", 1, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         ImageControl& i = ImageMembers::self(p);
         if (k != DISPATCH_PROPERTYPUT) return Variant(i.stretch_);
         i.stretch_ = a.putValue().toBool();
         i.changed();
         return Variant();
       }},
      {"BorderStyle", 2, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return ranged(p, k, a, &ImageControl::borderStyle_, 0, 1);
       }},
  };
  static const DispatchTable t(withCommonMembers(own));
  return t;
}

// ---- Line ------------------------------------------------------------------------------------

class LineControl final : public WindowlessFace {
 public:
  LineControl() : WindowlessFace(0, 0) {}
  EventTable Events() override { return {}; }
  void paint(Canvas& c) override {
    if (borderStyle_ == 0) return;
    const ScaleSpace& s = containerScaleSpace();
    const POINT a{s.pixelX(x1_) - place_.left, s.pixelY(y1_) - place_.top};
    const POINT b{s.pixelX(x2_) - place_.left, s.pixelY(y2_) - place_.top};
    c.setPen(Pen{resolveColor(borderColor_), borderWidth_,
                 kPenOfBorderStyle[static_cast<std::size_t>(borderStyle_)]});
    c.setRop2(drawMode_);
    c.line(a, b);
  }
  // The control's place: the line's bounding box with room for the pen.
  void changed() {
    const ScaleSpace& s = containerScaleSpace();
    const int ax = s.pixelX(x1_), ay = s.pixelY(y1_), bx = s.pixelX(x2_), by = s.pixelY(y2_);
    const int room = borderWidth_ / 2 + 1;
    place_ = RECT{std::min(ax, bx) - room, std::min(ay, by) - room, std::max(ax, bx) + room + 1,
                  std::max(ay, by) + room + 1};
    placeAt(place_);
    repaint();
  }

 private:
  friend struct LineMembers;
  const DispatchTable& table() const override;
  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t width = bag.readLong("BorderWidth", 1);
    const std::int32_t style = bag.readLong("BorderStyle", 1);
    const std::int32_t mode = bag.readLong("DrawMode", R2_COPYPEN);
    if (width < 1 || width > 8192 || style < 0 || style > 6 || mode < 1 || mode > 16)
      invalidValue("Line");
    x1_ = bag.readDouble("X1", 0);
    y1_ = bag.readDouble("Y1", 0);
    x2_ = bag.readDouble("X2", 0);
    y2_ = bag.readDouble("Y2", 0);
    borderWidth_ = width;
    borderStyle_ = style;
    drawMode_ = mode;
    borderColor_ = bag.readColor("BorderColor", ui::kWindowTextColor);
    changed();
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("X1", Variant(x1_), Variant(0.0));
    bag.WriteProperty("Y1", Variant(y1_), Variant(0.0));
    bag.WriteProperty("X2", Variant(x2_), Variant(0.0));
    bag.WriteProperty("Y2", Variant(y2_), Variant(0.0));
    bag.WriteProperty("BorderWidth", Variant(borderWidth_), Variant(std::int32_t{1}));
    bag.WriteProperty("BorderStyle", Variant(borderStyle_), Variant(std::int32_t{1}));
    bag.WriteProperty("DrawMode", Variant(drawMode_), Variant(std::int32_t{R2_COPYPEN}));
    bag.WriteProperty("BorderColor", Variant(static_cast<std::int32_t>(borderColor_)),
                      Variant(static_cast<std::int32_t>(ui::kWindowTextColor)));
  }
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  std::int32_t borderWidth_ = 1, borderStyle_ = 1, drawMode_ = R2_COPYPEN;
  COLORREF borderColor_ = ui::kWindowTextColor;
  RECT place_{};
};

struct LineMembers {
  static Variant end(void* p, std::uint16_t k, DispatchArgs& a, double LineControl::*field) {
    LineControl& l = IntrinsicControl::self<LineControl>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(l.*field);
    const double v = a.putValue().toR8();
    if (v == l.*field) return Variant();
    l.*field = v;
    l.changed();
    return Variant();
  }
};

const DispatchTable& LineControl::table() const {
  constexpr std::uint16_t getPut = DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT;
  using L = LineControl;
  static const DispatchTable t{
      {"X1", 1, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return LineMembers::end(p, k, a, &L::x1_);
       }},
      {"Y1", 2, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return LineMembers::end(p, k, a, &L::y1_);
       }},
      {"X2", 3, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return LineMembers::end(p, k, a, &L::x2_);
       }},
      {"Y2", 4, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return LineMembers::end(p, k, a, &L::y2_);
       }},
      {"BorderWidth", 5, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return ranged(p, k, a, &L::borderWidth_, 1, 8192);
       }},
      {"BorderStyle", 6, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return ranged(p, k, a, &L::borderStyle_, 0, 6);
       }},
      {"DrawMode", 7, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return ranged(p, k, a, &L::drawMode_, 1, 16);
       }},
      {"BorderColor", 8, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return colour(p, k, a, &L::borderColor_); }},
      refreshMember(),
  };
  return t;
}

// ---- Shape -----------------------------------------------------------------------------------

// Shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
class ShapeControl final : public WindowlessFace {
 public:
  ShapeControl() : WindowlessFace(0, 0) {}
  EventTable Events() override { return {}; }
  void paint(Canvas& c) override {
    RECT r{0, 0, c.width(), c.height()};
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {  // the square centred in the control
      const int side = std::min(r.right, r.bottom);
      r = RECT{(r.right - side) / 2, (r.bottom - side) / 2, (r.right - side) / 2 + side,
               (r.bottom - side) / 2 + side};
    }
    const bool round = shape_ == 2 || shape_ == 3;
    if (backStyle_ == 1) {  // the back colour first, then the fill over it
      c.setPen(Pen{0, 1, PS_NULL});
      c.setBrush(Brush{resolveColor(backColor_), BS_SOLID});
      round ? c.ellipse(r) : c.rectangle(r);
    }
    c.setPen(Pen{resolveColor(borderColor_), borderWidth_,
                 kPenOfBorderStyle[static_cast<std::size_t>(borderStyle_)]});
    c.setBrush(fillStyle_ == 1   ? Brush{0, BS_NULL}
               : fillStyle_ == 0 ? Brush{resolveColor(fillColor_), BS_SOLID}
                                 : Brush{resolveColor(fillColor_), BS_HATCHED, fillStyle_ - 2});
    round ? c.ellipse(r) : c.rectangle(r);
  }
  void changed() { repaint(); }

 private:
  friend struct ShapeMembers;
  const DispatchTable& table() const override;
  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t shape = bag.readLong("Shape", 0);
    const std::int32_t backStyle = bag.readLong("BackStyle", 0);
    const std::int32_t fillStyle = bag.readLong("FillStyle", 1);
    const std::int32_t width = bag.readLong("BorderWidth", 1);
    const std::int32_t style = bag.readLong("BorderStyle", 1);
    if (shape < 0 || shape > 5 || backStyle < 0 || backStyle > 1 || fillStyle < 0 ||
        fillStyle > 7 || width < 1 || width > 8192 || style < 0 || style > 6)
      invalidValue("Shape");
    shape_ = shape, backStyle_ = backStyle, fillStyle_ = fillStyle;
    borderWidth_ = width, borderStyle_ = style;
    backColor_ = bag.readColor("BackColor", ui::kWindowColor);
    fillColor_ = bag.readColor("FillColor", 0);
    borderColor_ = bag.readColor("BorderColor", ui::kWindowTextColor);
    repaint();
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Shape", Variant(shape_), Variant(std::int32_t{0}));
    bag.WriteProperty("BackStyle", Variant(backStyle_), Variant(std::int32_t{0}));
    bag.WriteProperty("FillStyle", Variant(fillStyle_), Variant(std::int32_t{1}));
    bag.WriteProperty("BorderWidth", Variant(borderWidth_), Variant(std::int32_t{1}));
    bag.WriteProperty("BorderStyle", Variant(borderStyle_), Variant(std::int32_t{1}));
    bag.WriteProperty("BackColor", Variant(static_cast<std::int32_t>(backColor_)),
                      Variant(static_cast<std::int32_t>(ui::kWindowColor)));
    bag.WriteProperty("FillColor", Variant(static_cast<std::int32_t>(fillColor_)),
                      Variant(std::int32_t{0}));
    bag.WriteProperty("BorderColor", Variant(static_cast<std::int32_t>(borderColor_)),
                      Variant(static_cast<std::int32_t>(ui::kWindowTextColor)));
  }
  std::int32_t shape_ = 0, backStyle_ = 0, fillStyle_ = 1, borderWidth_ = 1, borderStyle_ = 1;
  COLORREF backColor_ = ui::kWindowColor, fillColor_ = 0, borderColor_ = ui::kWindowTextColor;
};

const DispatchTable& ShapeControl::table() const {
  constexpr std::uint16_t getPut = DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT;
  using S = ShapeControl;
  static const DispatchTable t{
      {"Shape", 1, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return ranged(p, k, a, &S::shape_, 0, 5); }},
      {"BackStyle", 2, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return ranged(p, k, a, &S::backStyle_, 0, 1);
       }},
      {"FillStyle", 3, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return ranged(p, k, a, &S::fillStyle_, 0, 7);
       }},
      {"BorderWidth", 4, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return ranged(p, k, a, &S::borderWidth_, 1, 8192);
       }},
      {"BorderStyle", 5, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return ranged(p, k, a, &S::borderStyle_, 0, 6);
       }},
      {"BackColor", 6, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return colour(p, k, a, &S::backColor_); }},
      {"FillColor", 7, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return colour(p, k, a, &S::fillColor_); }},
      {"BorderColor", 8, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return colour(p, k, a, &S::borderColor_); }},
  };
  return t;
}

}  // namespace

HRESULT createImage(const Iid& iid, void** out) { return createInstance<ImageControl>(iid, out); }
HRESULT createLine(const Iid& iid, void** out) { return createInstance<LineControl>(iid, out); }
HRESULT createShape(const Iid& iid, void** out) { return createInstance<ShapeControl>(iid, out); }

}  // namespace plat::ui_detail
