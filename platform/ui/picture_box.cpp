// The picture box of the form face: a window of the layer's picture-box class and a container of
// controls placed in its own scale, with the drawing methods of forms.
#include <optional>

#include "platform/com/classes.h"
#include "platform/draw/form_drawing.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"
#include "platform/ui/window_paint.h"

namespace plat::ui_detail {
namespace {

constexpr std::string_view kPictureBoxClass = "PlatUiPictureBox";

constexpr ControlEvent kPictureBoxEvents[] = {
    kClickEvent,
    kDblClickEvent,
    kKeyDownEvent,
    kKeyPressEvent,
    kKeyUpEvent,
    kMouseDownEvent,
    kMouseMoveEvent,
    kMouseUpEvent,
    describeEvent("Resize", 1),
    describeEvent("Paint", 2),
};

// The class's procedure: its face (the picture box) does the paint; the rest is input and the
// reflection of its controls' notifications.
LRESULT pictureBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      if (auto r = reflectNotification(h, msg, wParam, lParam)) return *r;
      if (auto r = inputMessage(h, msg, wParam, lParam)) return *r;
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

class PictureBox final : public IntrinsicControl, public IControlContainer {
 public:
  PictureBox() : IntrinsicControl(ui::kButtonTextColor, ui::kFaceColor) {}
  ~PictureBox() override {
    if (dc_) DeleteDC(dc_);
  }
  EventTable Events() override { return kPictureBoxEvents; }
  HRESULT QueryInterface(const Iid& iid, void** out) override {
    if (out && iid == IControlContainer::iid) {
      *out = static_cast<IControlContainer*>(this);
      AddRef();
      return S_OK;
    }
    return IntrinsicControl::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return IntrinsicControl::AddRef(); }
  std::uint32_t Release() override { return IntrinsicControl::Release(); }
  const ScaleSpace& ContainerScale() override { return scale_; }

  // Mouse coordinates are in the box's own scale, its origin included.
  void faceMouse(Mouse kind, int button, int shift, int x, int y) override {
    Variant args[] = {Variant(static_cast<std::int16_t>(button)),
                      Variant(static_cast<std::int16_t>(shift)),
                      Variant(static_cast<float>(scale_.fromPixelX(x))),
                      Variant(static_cast<float>(scale_.fromPixelY(y)))};
    raise(kind == Mouse::Down ? "MouseDown" : kind == Mouse::Move ? "MouseMove" : "MouseUp", args);
  }

  // Where the drawing methods draw: the persistent image with AutoRedraw, the paint's canvas
  // during Paint, the window's last paint otherwise.
  FormDrawing& drawing() {
    Canvas* target = painting_;
    WindowData* d = windowData(hwnd_);
    if (!target && d) {
      if (!d->surface) {
        RECT c;
        GetClientRect(hwnd_, &c);
        d->surface = std::make_unique<Canvas>(c.width(), c.height());
        d->surface->fillRect(c, resolveColor(backColor()));
      }
      target = d->surface.get();
    }
    if (!target) raiseError(91, "PictureBox", "Object variable or With block variable not set");
    if (!drawing_ || drawingOn_ != target) {
      drawing_ = std::make_unique<FormDrawing>(*target);
      drawingOn_ = target;
    }
    drawing_->ScaleMode = scale_.scaleMode() == vbPixels ? vbPixels : vbTwips;
    drawing_->ForeColor = foreColor();
    drawing_->BackColor = backColor();
    return *drawing_;
  }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kPictureBoxClass; }
  DWORD windowStyle() const override { return WS_TABSTOP | WS_CLIPCHILDREN; }

  std::optional<LRESULT> onMessage(UINT msg, WPARAM, LPARAM) override {
    switch (msg) {
      case WM_SIZE: {
        RECT c;
        GetClientRect(hwnd_, &c);
        scale_.resize(c.width(), c.height());
        if (ready_) raise("Resize");
        return std::nullopt;
      }
      case WM_PAINT: paint(); return 0;
      default: return std::nullopt;
    }
  }

  void paint() {
    const WindowData* d = autoRedraw_ ? findWindowData(hwnd_) : nullptr;
    RECT c;
    GetClientRect(hwnd_, &c);
    if (d && d->surface && d->surface->width() == c.width() && d->surface->height() == c.height()) {
      RECT area{};
      GetUpdateRect(hwnd_, &area);
      ValidateRect(hwnd_, nullptr);  // the persistent image is the paint
      announcePaint(hwnd_, area);
      return;
    }
    PAINTSTRUCT ps;
    Canvas* canvas = BeginPaint(hwnd_, &ps);
    if (!canvas) return;
    if (picture_) {
      const auto pixels = picturePixels(picture_.get());
      if (pixels)
        renderPicture(picture_.get(), *canvas, RECT{0, 0, pixels->width, pixels->height},
                      RECT{0, 0, pixels->width, pixels->height});
    }
    if (!autoRedraw_) {
      painting_ = canvas;
      try {
        raise("Paint");
      } catch (...) {
        painting_ = nullptr;
        EndPaint(hwnd_, ps);
        throw;
      }
      painting_ = nullptr;
    }
    EndPaint(hwnd_, ps);
  }

  void bordersChanged() override {
    RECT c;
    GetClientRect(hwnd_, &c);
    scale_.resize(c.width(), c.height());
  }
  void autoSize() {
    if (!autoSize_ || !picture_) return;
    const auto pixels = picturePixels(picture_.get());
    if (!pixels) return;
    RECT r;
    GetWindowRectInParent(hwnd_, &r);
    const int border = windowBorderWidth(hwnd_);
    MoveWindow(hwnd_, r.left, r.top, pixels->width + 2 * border, pixels->height + 2 * border);
  }
  void setAutoRedraw(bool on) {
    if (on == autoRedraw_) return;
    autoRedraw_ = on;
    drawing_.reset();
    if (on) {
      UpdateWindow(hwnd_);  // the image starts as the window's paint
    } else {
      InvalidateRect(hwnd_, nullptr);
    }
  }

  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t border = bag.readLong("BorderStyle", 1);
    const std::int32_t appearance = bag.readLong("Appearance", 1);
    const std::int32_t mode = bag.readLong("ScaleMode", vbTwips);
    if (!validBorder(border, appearance) || mode < 0 || mode > 8) invalidValue("PictureBox");
    ComPtr<IPicture> picture = bag.readPicture("Picture");
    setBackColor(bag.readColor("BackColor", ui::kFaceColor));
    setForeColor(bag.readColor("ForeColor", ui::kButtonTextColor));
    borderStyle_ = border;
    appearance_ = appearance;
    applyBorder();
    if (mode != vbUser) scale_.setScaleMode(mode);
    autoSize_ = bag.readBoolean("AutoSize", false);
    picture_ = picture;
    autoSize();
    setAutoRedraw(bag.readBoolean("AutoRedraw", false));
    ready_ = true;
  }
  void writeProperties(ControlPropertyBag& bag) override {
    writeBorder(bag);
    bag.WriteProperty("ScaleMode", Variant(static_cast<std::int32_t>(scale_.scaleMode())),
                      Variant(std::int32_t{vbTwips}));
    bag.WriteProperty("AutoSize", Variant(autoSize_), Variant(false));
    bag.WriteProperty("AutoRedraw", Variant(autoRedraw_), Variant(false));
    bag.WriteProperty("BackColor", Variant(static_cast<std::int32_t>(backColor())),
                      Variant(static_cast<std::int32_t>(ui::kFaceColor)));
    bag.WriteProperty("ForeColor", Variant(static_cast<std::int32_t>(foreColor())),
                      Variant(static_cast<std::int32_t>(ui::kButtonTextColor)));
    bag.writePicture("Picture", picture_.get());
  }

  friend struct PictureBoxMembers;
  ScaleSpace scale_;
  bool autoSize_ = false, autoRedraw_ = false, ready_ = false;
  ComPtr<IPicture> picture_;
  Canvas* painting_ = nullptr;
  std::unique_ptr<FormDrawing> drawing_;
  Canvas* drawingOn_ = nullptr;
  HDC dc_ = 0;
};

struct PictureBoxMembers {
  using P = PictureBox;
  static P& self(void* p) { return IntrinsicControl::self<P>(p); }
  // ScaleLeft (0), ScaleTop (1), ScaleWidth (2), ScaleHeight (3): changing one moves no
  // control and repaints nothing; what is drawn next uses it.
  static Variant scalePart(void* p, std::uint16_t k, DispatchArgs& a, int which) {
    ScaleSpace& s = self(p).scale_;
    if (k != DISPATCH_PROPERTYPUT) {
      const double v[] = {s.scaleLeft(), s.scaleTop(), s.scaleWidth(), s.scaleHeight()};
      return Variant(v[which]);
    }
    const double v = a.putValue().toR8();
    switch (which) {
      case 0: s.setScaleLeft(v); break;
      case 1: s.setScaleTop(v); break;
      case 2: s.setScaleWidth(v); break;
      default: s.setScaleHeight(v); break;
    }
    return Variant();
  }
  static Variant scaleMode(void* p, std::uint16_t k, DispatchArgs& a) {
    ScaleSpace& s = self(p).scale_;
    if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int16_t>(s.scaleMode()));
    s.setScaleMode(a.putValue().toI4());
    return Variant();
  }
  static Variant picture(void* p, std::uint16_t k, DispatchArgs& a) {
    P& b = self(p);
    if (k == DISPATCH_PROPERTYGET) return Variant(ComPtr<Unknown>(b.picture_.get()));
    const Variant v = a.putValue();
    b.picture_ = v.isObject() ? query<IPicture>(v.objectPtr()) : nullptr;
    b.autoSize();
    InvalidateRect(b.hwnd_, nullptr);
    return Variant();
  }
  static Variant flag(void* p, std::uint16_t k, DispatchArgs& a, bool redraw) {
    P& b = self(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(redraw ? b.autoRedraw_ : b.autoSize_);
    const bool on = a.putValue().toBool();
    if (redraw) {
      b.setAutoRedraw(on);
    } else {
      b.autoSize_ = on;
      b.autoSize();
    }
    return Variant();
  }
  static double arg(DispatchArgs& a, std::size_t i, double fallback = 0) {
    return a.value(i, Variant(fallback)).toR8();
  }
  static std::optional<std::uint32_t> color(DispatchArgs& a, std::size_t i) {
    if (!a.has(i)) return std::nullopt;
    return static_cast<std::uint32_t>(a.value(i).toI4());
  }
};

const DispatchTable& PictureBox::table() const {
  constexpr std::uint16_t get = DISPATCH_PROPERTYGET, getPut = get | DISPATCH_PROPERTYPUT;
  constexpr std::uint16_t getPutRef = getPut | DISPATCH_PROPERTYPUTREF;
  using M = PictureBoxMembers;
  static const DispatchMember own[] = {
      {"ScaleLeft", 1, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::scalePart(p, k, a, 0); }},
      {"ScaleTop", 2, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::scalePart(p, k, a, 1); }},
      {"ScaleWidth", 3, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::scalePart(p, k, a, 2); }},
      {"ScaleHeight", 4, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::scalePart(p, k, a, 3); }},
      {"ScaleMode", 5, getPut, 0, 0, &M::scaleMode},
      {"BorderStyle", 6, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return borderProperty(p, k, a, false); }},
      {"Appearance", 7, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return borderProperty(p, k, a, true); }},
      {"Picture", 8, getPutRef, 0, 0, &M::picture},
      {"AutoRedraw", 9, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::flag(p, k, a, true); }},
      {"AutoSize", 10, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::flag(p, k, a, false); }},
      {"Cls", 11, DISPATCH_METHOD, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         M::self(p).drawing().Cls();
         return Variant();
       }},
      {"Line", 12, DISPATCH_METHOD, 4, 5,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         M::self(p).drawing().Line(M::arg(a, 0), M::arg(a, 1), M::arg(a, 2), M::arg(a, 3),
                                   M::color(a, 4));
         return Variant();
       }},
      {"PSet", 13, DISPATCH_METHOD, 2, 3,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         M::self(p).drawing().PSet(M::arg(a, 0), M::arg(a, 1), M::color(a, 2));
         return Variant();
       }},
      {"Circle", 14, DISPATCH_METHOD, 3, 4,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         M::self(p).drawing().Circle(M::arg(a, 0), M::arg(a, 1), M::arg(a, 2), M::color(a, 3));
         return Variant();
       }},
      {"Print", 15, DISPATCH_METHOD, 0, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         M::self(p).drawing().Print(a.value(0, Variant("")).toText());
         return Variant();
       }},
      {"TextWidth", 16, DISPATCH_METHOD | get, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         return Variant(M::self(p).drawing().TextWidth(a.value(0).toText()));
       }},
      {"TextHeight", 17, DISPATCH_METHOD | get, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         return Variant(M::self(p).drawing().TextHeight(a.value(0).toText()));
       }},
      {"Image", 18, get, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         return Variant(ComPtr<Unknown>(M::self(p).drawing().Image().get()));
       }},
      {"hDC", 19, get, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         // The canvas the drawing methods draw on now (a paint gives the window a new one).
         PictureBox& b = M::self(p);
         b.drawing();
         Canvas* canvas = b.drawingOn_;
         // One context for the box's life, pointed at whichever canvas it draws on now.
         if (!b.dc_)
           b.dc_ = createDC(*canvas, DcKind::Window);
         else if (canvasOf(b.dc_) != canvas)
           retargetDC(b.dc_, canvas);
         return Variant(static_cast<std::int32_t>(b.dc_));
       }},
  };
  static const DispatchTable t(withCommonMembers(own));
  return t;
}

}  // namespace

HRESULT createPictureBox(const Iid& iid, void** out) {
  static const ATOM atom = RegisterClass({kPictureBoxClass, &pictureBoxProc, CS_DBLCLKS});
  if (!atom) return E_FAIL;
  return boundary([&] {
    ComPtr<PictureBox> b = makeObject<PictureBox>();
    return static_cast<IHostedControl*>(b.get())->QueryInterface(iid, out);
  });
}

}  // namespace plat::ui_detail
