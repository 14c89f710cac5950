#include "platform/ui/intrinsic_face.h"

#include <cmath>

#include "platform/com/classes.h"
#include "platform/ui/form.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/user_control.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace ui_detail {
namespace {

// The scale a container window places its controls in: its form's, user control's, picture
// box's or frame's.
const ScaleSpace* scaleOfContainer(HWND container) {
  const WindowData* d = findWindowData(container);
  if (!d) return nullptr;
  if (d->form) return &d->form->scale();
  if (d->userControl) return &d->userControl->scale();
  if (auto* container = dynamic_cast<IControlContainer*>(d->face))  // a picture box, a frame
    return &container->ContainerScale();
  return nullptr;
}

}  // namespace

IntrinsicControl::IntrinsicControl(COLORREF foreColor, COLORREF backColor)
    : foreColor_(foreColor), backColor_(backColor) {}

IntrinsicControl::~IntrinsicControl() {
  if (fontObject_) fontObject_->unadvise(this);
  if (!hwnd_) return;
  if (WindowData* d = findWindowData(hwnd_); d && d->face == this) d->face = nullptr;
  RemoveWindowSubclass(hwnd_, &IntrinsicControl::faceSubclass, 1);
  const HWND h = hwnd_;
  hwnd_ = 0;
  DestroyWindow(h);
}

HWND IntrinsicControl::CreateControlWindow(HWND parent) {
  if (hwnd_) raiseError(5, "Control", "Invalid procedure call or argument");
  const HWND h = CreateWindowEx(windowExStyle(), windowClass(), "", WS_CHILD | windowStyle(), 0, 0,
                                100, 25, parent);
  if (!h) raiseError(7, "Control", "Out of memory");
  attachWindow(h);
  return h;
}

void IntrinsicControl::attachWindow(HWND h) {
  windowData(h)->face = this;
  hwnd_ = h;
  SetWindowSubclass(h, &IntrinsicControl::faceSubclass, 1, reinterpret_cast<DWORD_PTR>(this));
  if (site_) font_ = site_->Ambient().Font;
}

LRESULT IntrinsicControl::faceSubclass(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR refData) {
  auto* c = reinterpret_cast<IntrinsicControl*>(refData);
  if (msg == WM_NCDESTROY) {  // destroyed with its container: the face has no window now
    c->hwnd_ = 0;
    return DefSubclassProc(h, msg, wParam, lParam);
  }
  if (auto r = c->onMessage(msg, wParam, lParam)) return *r;
  return DefSubclassProc(h, msg, wParam, lParam);
}

void IntrinsicControl::InitProperties() {
  auto store = makePropertyBag();
  ControlPropertyBag empty(store.get());
  readProperties(empty);
  made();
}

void IntrinsicControl::ReadProperties(ControlPropertyBag& bag) {
  // The Font first, so that what the properties lay out uses it; put back when they fail.
  ComPtr<IFontObject> font = readFontProperties(bag);
  const ComPtr<IFontObject> before = fontObject_;
  const FontSpec beforeSpec = font_;
  setFontObject(std::move(font));
  try {
    readProperties(bag);
  } catch (...) {
    if (before)
      setFontObject(before);
    else
      setFont(beforeSpec);
    throw;
  }
  made();
}

void IntrinsicControl::WriteProperties(ControlPropertyBag& bag) {
  bag.writeFont("Font", fontObject(), ambientFont());
  writeProperties(bag);
}

ComPtr<IFontObject> IntrinsicControl::readFontProperties(ControlPropertyBag& bag) const {
  if (!bag.ReadProperty("Font", Variant::missing()).isMissing())
    return bag.readFont("Font", ambientFont());
  // A design table gives the font by its parts, over the ambient font.
  FontSpec f = ambientFont();
  f.name = bag.readString("FontName", f.name);
  f.sizePoints = bag.readDouble("FontSize", f.sizePoints);
  if (const bool bold = bag.readBoolean("FontBold", f.bold()); bold != f.bold())
    f.weight = bold ? 700 : 400;
  f.italic = bag.readBoolean("FontItalic", f.italic);
  f.underline = bag.readBoolean("FontUnderline", f.underline);
  if (f.name.empty() || !(f.sizePoints > 0 && f.sizePoints <= 2160)) invalidValue("Font");
  return makeFont(f);
}

FontSpec IntrinsicControl::ambientFont() const {
  return site_ ? site_->Ambient().Font : FontSpec{};
}

IFontObject* IntrinsicControl::fontObject() {
  if (!fontObject_) {
    fontObject_ = makeFont(font_);
    fontObject_->advise(this);
  }
  return fontObject_.get();
}

void IntrinsicControl::setFontObject(ComPtr<IFontObject> font) {
  if (!font || font == fontObject_) return;
  if (fontObject_) fontObject_->unadvise(this);
  fontObject_ = std::move(font);
  fontObject_->advise(this);
  setFont(fontObject_->spec());
}

void IntrinsicControl::FontChanged(std::string_view) {
  if (fontObject_) setFont(fontObject_->spec());
}

void IntrinsicControl::made() {
  ready_ = true;
  if (!hwnd_) return;
  if (WindowData* d = findWindowData(hwnd_)) {
    d->backColor = resolveColor(backColor_);
    if (d->control) {
      d->control->font = font_;
      d->control->foreColor = foreColor_;
    }
  }
  windowMade();
  repaint();
}

void IntrinsicControl::setFont(const FontSpec& font) {
  if (fontObject_ && fontObject_->spec() != font) {  // a font of its own now, not the object's
    fontObject_->unadvise(this);
    fontObject_ = nullptr;
  }
  if (font == font_) return;
  font_ = font;
  if (WindowData* d = findWindowData(hwnd_); d && d->control) d->control->font = font;
  repaint();
}

void IntrinsicControl::setForeColor(COLORREF color) {
  if (color == foreColor_) return;
  foreColor_ = color;
  if (WindowData* d = findWindowData(hwnd_); d && d->control) d->control->foreColor = color;
  repaint();
}

void IntrinsicControl::setBackColor(COLORREF color) {
  if (color == backColor_) return;
  backColor_ = color;
  if (hwnd_)
    setWindowBackColor(hwnd_, resolveColor(color));
  else
    repaint();
}

HRESULT IntrinsicControl::GetIDsOfNames(std::string_view name, DispId* id) {
  return table().idOfName(name, id);
}

HRESULT IntrinsicControl::Invoke(DispId id, std::uint16_t flags, std::vector<Variant>& args,
                                 Variant* result) {
  return table().invoke(static_cast<IntrinsicControl*>(this), id, flags, args, result);
}

void IntrinsicControl::raise(std::string_view name, std::span<Variant> args) {
  if (!site_) return;
  const ControlEvent* event = findEvent(Events(), name);
  if (event)
    site_->RaiseEvent(*event, args);
  else if (name == "GotFocus" || name == "LostFocus")  // the extender's events
    site_->RaiseEvent(ControlEvent{name, 0}, args);
}

void IntrinsicControl::invalidValue(std::string_view source) {
  raiseError(380, std::string(source), "Invalid property value");
}

void IntrinsicControl::faceMouse(Mouse kind, int button, int shift, int x, int y) {
  const ScaleSpace* scale = scaleOfContainer(containerWindow());
  const int mode = scale ? scale->scaleMode() : vbTwips;
  Variant args[] = {
      Variant(static_cast<std::int16_t>(button)), Variant(static_cast<std::int16_t>(shift)),
      Variant(static_cast<float>(scale ? scale->scaleX(x, vbPixels, mode) : x * kTwipsPerPixel)),
      Variant(static_cast<float>(scale ? scale->scaleY(y, vbPixels, mode) : y * kTwipsPerPixel))};
  raise(kind == Mouse::Down ? "MouseDown" : kind == Mouse::Move ? "MouseMove" : "MouseUp", args);
}

void IntrinsicControl::setStyleBits(DWORD bits, bool on) {
  const DWORD s = styleOf(hwnd_);
  const DWORD next = on ? (s | bits) : (s & ~bits);
  if (next == s) return;
  SetWindowLongPtr(hwnd_, GWL_STYLE, next);
  InvalidateRect(hwnd_, nullptr);
}

double IntrinsicControl::containerLength(int pixels, bool horizontal) const {
  const ScaleSpace* scale = scaleOfContainer(containerWindow());
  if (!scale) return pixels * kTwipsPerPixel;
  return horizontal ? scale->scaleX(pixels, vbPixels, scale->scaleMode())
                    : scale->scaleY(pixels, vbPixels, scale->scaleMode());
}

double IntrinsicControl::containerPosition(int pixels, bool horizontal) const {
  const ScaleSpace* scale = scaleOfContainer(containerWindow());
  if (!scale) return pixels * kTwipsPerPixel;
  return horizontal ? scale->fromPixelX(pixels) : scale->fromPixelY(pixels);
}

int IntrinsicControl::pixelsOfLength(double length, bool horizontal) const {
  const ScaleSpace* scale = scaleOfContainer(containerWindow());
  if (!scale) return static_cast<int>(std::lround(length / kTwipsPerPixel));
  return static_cast<int>(std::lround(horizontal
                                          ? scale->scaleX(length, scale->scaleMode(), vbPixels)
                                          : scale->scaleY(length, scale->scaleMode(), vbPixels)));
}

void IntrinsicControl::applyBorder() {
  applyBorderStyle(hwnd_, borderStyle_, appearance_);
  bordersChanged();
}

void IntrinsicControl::writeBorder(ControlPropertyBag& bag) const {
  bag.WriteProperty("BorderStyle", Variant(borderStyle_), Variant(std::int32_t{1}));
  bag.WriteProperty("Appearance", Variant(appearance_), Variant(std::int32_t{1}));
}

Variant IntrinsicControl::borderProperty(void* p, std::uint16_t kind, DispatchArgs& args,
                                         bool appearance) {
  IntrinsicControl& c = self<IntrinsicControl>(p);
  std::int32_t& field = appearance ? c.appearance_ : c.borderStyle_;
  if (kind != DISPATCH_PROPERTYPUT) return Variant(field);
  const std::int32_t v = args.putValue().toI4();
  if (v < 0 || v > 1) invalidValue(appearance ? "Appearance" : "BorderStyle");
  if (v == field) return Variant();
  field = v;
  c.applyBorder();
  return Variant();
}

void IntrinsicControl::faceClick() { raise("Click"); }
void IntrinsicControl::faceDblClick() { raise("DblClick"); }

void IntrinsicControl::faceKeyDown(int& keyCode, int shift) {
  Variant args[] = {Variant(static_cast<std::int16_t>(keyCode)),
                    Variant(static_cast<std::int16_t>(shift))};
  raise("KeyDown", args);
  keyCode = args[0].toI2();
}

void IntrinsicControl::faceKeyPress(int& keyAscii) {
  Variant args[] = {Variant(static_cast<std::int16_t>(keyAscii))};
  raise("KeyPress", args);
  keyAscii = args[0].toI2();
}

void IntrinsicControl::faceKeyUp(int& keyCode, int shift) {
  Variant args[] = {Variant(static_cast<std::int16_t>(keyCode)),
                    Variant(static_cast<std::int16_t>(shift))};
  raise("KeyUp", args);
  keyCode = args[0].toI2();
}

void IntrinsicControl::faceGotFocus() { raise("GotFocus"); }
void IntrinsicControl::faceLostFocus() { raise("LostFocus"); }

// Refresh paints the control at once: its window, or a windowless one's container.
DispatchMember IntrinsicControl::refreshMember() {
  return {"Refresh", -550, DISPATCH_METHOD, 0, 0, [](void* p, std::uint16_t, DispatchArgs&) {
            IntrinsicControl& c = self<IntrinsicControl>(p);
            c.repaint();
            const HWND painted = c.hwnd_ ? c.hwnd_ : c.containerWindow();
            if (IsWindow(painted)) UpdateWindow(painted);
            return Variant();
          }};
}

std::vector<DispatchMember> IntrinsicControl::withCommonMembers(
    std::span<const DispatchMember> own) {
  constexpr std::uint16_t get = DISPATCH_PROPERTYGET, getPut = get | DISPATCH_PROPERTYPUT;
  using C = IntrinsicControl;
  std::vector<DispatchMember> members = {
      refreshMember(),
      {"hWnd", -515, get, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         return Variant(static_cast<std::int32_t>(self<C>(p).hwnd_));
       }},
      {"ForeColor", -513, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         C& c = self<C>(p);
         if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int32_t>(c.foreColor_));
         c.setForeColor(static_cast<COLORREF>(a.putValue().toI4()));
         return Variant();
       }},
      {"BackColor", -501, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         C& c = self<C>(p);
         if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int32_t>(c.backColor_));
         c.setBackColor(static_cast<COLORREF>(a.putValue().toI4()));
         return Variant();
       }},
      {"Font", -512, getPut | DISPATCH_PROPERTYPUTREF, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         C& c = self<C>(p);
         if (k == DISPATCH_PROPERTYGET) return Variant(ComPtr<Unknown>(c.fontObject()));
         const Variant v = a.putValue();
         ComPtr<IFontObject> font = v.isObject() ? query<IFontObject>(v.objectPtr()) : nullptr;
         if (!font) invalidValue("Font");
         c.setFontObject(std::move(font));
         return Variant();
       }},
      // FontName, FontSize and FontBold change the Font object (and so every control sharing it).
      {"FontName", 0x7001, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         C& c = self<C>(p);
         if (k != DISPATCH_PROPERTYPUT) return Variant(c.font_.name);
         c.fontObject()->Name(a.putValue().toText());
         return Variant();
       }},
      {"FontSize", 0x7002, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         C& c = self<C>(p);
         if (k != DISPATCH_PROPERTYPUT) return Variant(c.font_.sizePoints);
         c.fontObject()->Size(a.putValue().toR8());
         return Variant();
       }},
      {"FontBold", 0x7003, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         C& c = self<C>(p);
         if (k != DISPATCH_PROPERTYPUT) return Variant(c.font_.bold());
         c.fontObject()->Bold(a.putValue().toBool());
         return Variant();
       }},
  };
  members.insert(members.end(), own.begin(), own.end());
  return members;
}

HWND WindowlessFace::CreateControlWindow(HWND parent) {
  container_ = parent;
  if (site_) setFont(site_->Ambient().Font);
  return 0;  // windowless: the container paints it
}

void WindowlessFace::mouse(WindowlessControl::Mouse kind, int button, int shift, POINT at) {
  using W = WindowlessControl::Mouse;
  using F = ControlFace::Mouse;
  switch (kind) {
    case W::Down: faceMouse(F::Down, button, shift, at.x, at.y); break;
    case W::Move: faceMouse(F::Move, button, shift, at.x, at.y); break;
    case W::Up: faceMouse(F::Up, button, shift, at.x, at.y); break;
    case W::Click: raise("Click"); break;
    case W::DblClick: raise("DblClick"); break;
  }
}

void WindowlessFace::repaint() {
  if (IsWindow(container_)) InvalidateRect(container_, nullptr);
}

const ScaleSpace& WindowlessFace::containerScaleSpace() const {
  static const ScaleSpace twips;
  const ScaleSpace* s = scaleOfContainer(container_);
  return s ? *s : twips;
}

void WindowlessFace::placeAt(const RECT& r) {
  const ComPtr<IDispatch> extender = site_ ? site_->Extender() : nullptr;
  if (!extender) return;
  const ScaleSpace& s = containerScaleSpace();
  const int mode = s.scaleMode();
  try {
    callByName(extender.get(), "Move",
               {Variant(s.fromPixelX(r.left)), Variant(s.fromPixelY(r.top)),
                Variant(s.scaleX(r.width(), vbPixels, mode)),
                Variant(s.scaleY(r.height(), vbPixels, mode))});
  } catch (const ComError& e) {
    // While the host is still adding the control (reading its properties) it has no place
    // to move yet: the one its design gives stands.
    if (e.number() != 91) throw;
  }
}

std::optional<RECT> WindowlessFace::currentPlace() const {
  const ComPtr<IDispatch> extender = site_ ? site_->Extender() : nullptr;
  if (!extender) return std::nullopt;
  const ScaleSpace& s = containerScaleSpace();
  const int mode = s.scaleMode();
  const auto read = [&](std::string_view name) { return getProperty(extender.get(), name).toR8(); };
  try {
    const int left = s.pixelX(read("Left")), top = s.pixelY(read("Top"));
    const auto width = static_cast<int>(std::lround(s.scaleX(read("Width"), mode, vbPixels)));
    const auto height = static_cast<int>(std::lround(s.scaleY(read("Height"), mode, vbPixels)));
    return RECT{left, top, left + width, top + height};
  } catch (const ComError& e) {
    if (e.number() != 91) throw;  // a control its host let go of has no place
    return std::nullopt;
  }
}

std::pair<std::string, std::size_t> captionParts(std::string_view caption) {
  std::string shown;
  std::size_t key = std::string::npos;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && key == std::string::npos) key = shown.size();
    }
    shown.push_back(caption[i]);
  }
  return {shown, key};
}

}  // namespace ui_detail

namespace ui {

void registerIntrinsicControls() {
  static const bool done = [] {
    constexpr auto apartment = ThreadingModel::Apartment;
    const ClassEntry entries[] = {
        {"TextBox",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E01}"),
         kTextBoxProgId,
         {},
         apartment,
         &ui_detail::createTextBox},
        {"HScrollBar",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E02}"),
         kHScrollBarProgId,
         {},
         apartment,
         &ui_detail::createHScrollBar},
        {"VScrollBar",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E03}"),
         kVScrollBarProgId,
         {},
         apartment,
         &ui_detail::createVScrollBar},
        {"Timer",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E04}"),
         kTimerProgId,
         {},
         apartment,
         &ui_detail::createTimer},
        {"CommandButton",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E05}"),
         kCommandButtonProgId,
         {},
         apartment,
         &ui_detail::createCommandButton},
        {"CheckBox",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E06}"),
         kCheckBoxProgId,
         {},
         apartment,
         &ui_detail::createCheckBox},
        {"OptionButton",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E07}"),
         kOptionButtonProgId,
         {},
         apartment,
         &ui_detail::createOptionButton},
        {"Frame",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E08}"),
         kFrameProgId,
         {},
         apartment,
         &ui_detail::createFrame},
        {"Label",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E09}"),
         kLabelProgId,
         {},
         apartment,
         &ui_detail::createLabel},
        {"PictureBox",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E0A}"),
         kPictureBoxProgId,
         {},
         apartment,
         &ui_detail::createPictureBox},
        {"Image",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E0B}"),
         kImageProgId,
         {},
         apartment,
         &ui_detail::createImage},
        {"Line",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E0C}"),
         kLineProgId,
         {},
         apartment,
         &ui_detail::createLine},
        {"Shape",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E0D}"),
         kShapeProgId,
         {},
         apartment,
         &ui_detail::createShape},
        {"ComboBox",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E0E}"),
         kComboBoxProgId,
         {},
         apartment,
         &ui_detail::createComboBox},
        {"ListBox",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E0F}"),
         kListBoxProgId,
         {},
         apartment,
         &ui_detail::createListBox},
        {"TabStrip",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E10}"),
         kTabStripProgId,
         {},
         apartment,
         &ui_detail::createTabStrip},
        {"ImageList",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E11}"),
         kImageListProgId,
         {},
         apartment,
         &ui_detail::createImageList},
        {"ProgressBar",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E12}"),
         kProgressBarProgId,
         {},
         apartment,
         &ui_detail::createProgressBar},
        {"RichTextBox",
         guid("{5B0C8E21-7A3D-4F61-9E52-1C7D3A9B6E13}"),
         kRichTextBoxProgId,
         {},
         apartment,
         &ui_detail::createRichTextBox},
    };
    addClasses(entries);
    return true;
  }();
  (void)done;
}

}  // namespace ui
}  // namespace plat
