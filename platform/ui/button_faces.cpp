// The command button, check box, option button and frame of the form face: thin layers over the
// button class. Click comes from BN_CLICKED (reflected by the container), never from the
// router's own click, so that a key, an access key or a message clicks as the mouse does.
#include "platform/com/classes.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/button_control.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"

namespace plat::ui_detail {
namespace {

constexpr ControlEvent kButtonEvents[] = {
    kClickEvent,     kKeyDownEvent,   kKeyPressEvent, kKeyUpEvent,
    kMouseDownEvent, kMouseMoveEvent, kMouseUpEvent,
};
constexpr ControlEvent kFrameEvents[] = {
    kClickEvent, kDblClickEvent, kMouseDownEvent, kMouseMoveEvent, kMouseUpEvent,
};

enum class Kind { Command, Check, Option, Frame };

class ButtonFace : public IntrinsicControl {
 public:
  explicit ButtonFace(Kind kind)
      : IntrinsicControl(ui::kButtonTextColor, ui::kFaceColor), kind_(kind) {}
  EventTable Events() override {
    return kind_ == Kind::Frame ? EventTable(kFrameEvents) : EventTable(kButtonEvents);
  }
  void faceClick() override {
    if (kind_ == Kind::Frame) raise("Click");
  }

  WPARAM check() const { return static_cast<WPARAM>(SendMessage(hwnd_, BM_GETCHECK)); }
  // Value by code: the check, and Click when it changed (for an option button: became set).
  void setCheck(WPARAM v) {
    if (v == check()) return;
    SendMessage(hwnd_, BM_SETCHECK, v);
    if (kind_ == Kind::Option && v == BST_CHECKED) {
      for (HWND other : GetChildren(GetParent(hwnd_)))
        if (other != hwnd_ &&
            (GetWindowLongPtr(other, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
          SendMessage(other, BM_SETCHECK, BST_UNCHECKED);
    }
    if (kind_ == Kind::Check || v == BST_CHECKED) raise("Click");
  }

 protected:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kButtonClass; }
  DWORD windowStyle() const override {
    switch (kind_) {
      case Kind::Command: return WS_TABSTOP | BS_PUSHBUTTON;
      case Kind::Check: return WS_TABSTOP | BS_AUTOCHECKBOX;
      case Kind::Option: return WS_TABSTOP | BS_AUTORADIOBUTTON;
      case Kind::Frame: return BS_GROUPBOX;
    }
    return 0;
  }

  std::optional<LRESULT> onMessage(UINT msg, WPARAM wParam, LPARAM) override {
    if (msg == BM_SETCHECK) checked_ = wParam == BST_CHECKED;  // for the option buttons
    if (msg == OCM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
      if (kind_ == Kind::Option) {
        const bool was = checked_;
        checked_ = check() == BST_CHECKED;
        if (!was && checked_) raise("Click");
      } else {
        raise("Click");
      }
    }
    return std::nullopt;
  }

  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t style = bag.readLong("Style", 0);
    if (style < 0 || style > 1) invalidValue("Style");
    const std::int32_t border = bag.readLong("BorderStyle", 1);
    const std::int32_t appearance = bag.readLong("Appearance", 1);
    if (kind_ == Kind::Frame && !validBorder(border, appearance)) invalidValue("Frame");
    std::int32_t value = 0;
    if (kind_ == Kind::Check) {
      value = bag.readLong("Value", 0);
      if (value < 0 || value > 2) invalidValue("Value");
    } else if (kind_ == Kind::Option) {
      value = bag.readBoolean("Value", false) ? 1 : 0;
    }
    setBackColor(bag.readColor("BackColor", ui::kFaceColor));
    setForeColor(bag.readColor("ForeColor", ui::kButtonTextColor));
    ComPtr<IPicture> pictures[3];
    for (std::size_t i = 0; i < 3; ++i) pictures[i] = bag.readPicture(kPictureNames[i]);
    style_ = style;
    if (style_ == 1)  // graphical: a check box or option button is drawn as a button
      SetWindowLongPtr(hwnd_, GWL_STYLE,
                       GetWindowLongPtr(hwnd_, GWL_STYLE) | BS_BITMAP |
                           (kind_ == Kind::Command ? 0 : BS_PUSHLIKE));
    for (std::size_t i = 0; i < 3; ++i) pictures_[i] = pictures[i];
    maskColor_ = bag.readColor("MaskColor", 0xC0C0C0);
    useMaskColor_ = bag.readBoolean("UseMaskColor", false);
    applyPictures();
    if (kind_ == Kind::Frame) {
      borderStyle_ = border;
      appearance_ = appearance;
      applyBorder();
    }
    SetWindowText(hwnd_, bag.readString("Caption", ""));
    SendMessage(hwnd_, BM_SETCHECK, static_cast<WPARAM>(value));
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Caption", Variant(GetWindowText(hwnd_)), Variant(""));
    bag.WriteProperty("Style", Variant(style_), Variant(std::int32_t{0}));
    if (kind_ == Kind::Check)
      bag.WriteProperty("Value", Variant(static_cast<std::int32_t>(check())),
                        Variant(std::int32_t{0}));
    if (kind_ == Kind::Option)
      bag.WriteProperty("Value", Variant(check() == BST_CHECKED), Variant(false));
    bag.WriteProperty("BackColor", Variant(static_cast<std::int32_t>(backColor())),
                      Variant(static_cast<std::int32_t>(ui::kFaceColor)));
    bag.WriteProperty("ForeColor", Variant(static_cast<std::int32_t>(foreColor())),
                      Variant(static_cast<std::int32_t>(ui::kButtonTextColor)));
    for (std::size_t i = 0; i < 3; ++i) bag.writePicture(kPictureNames[i], pictures_[i].get());
    bag.WriteProperty("MaskColor", Variant(static_cast<std::int32_t>(maskColor_)),
                      Variant(std::int32_t{0xC0C0C0}));
    bag.WriteProperty("UseMaskColor", Variant(useMaskColor_), Variant(false));
    if (kind_ == Kind::Frame) writeBorder(bag);
  }
  // A frame's BorderStyle (0: neither edge nor caption) and Appearance (0: a flat edge).
  void applyBorder() override {
    if (kind_ != Kind::Frame) return;
    const auto style = static_cast<DWORD>(GetWindowLongPtr(hwnd_, GWL_STYLE));
    const DWORD flat = appearance_ == 0 ? (style | BS_FLAT) : (style & ~BS_FLAT);
    if (flat != style) {
      SetWindowLongPtr(hwnd_, GWL_STYLE, flat);
      InvalidateRect(hwnd_, nullptr);
    }
    ui::setGroupBoxBorder(hwnd_, borderStyle_ == 1);
  }

  // The pictures go to the window as pixels.
  void applyPictures() {
    ui::ButtonPictures p;
    std::shared_ptr<const Pixmap>* slots[] = {&p.normal, &p.down, &p.disabled};
    for (std::size_t i = 0; i < 3; ++i)
      if (pictures_[i]) *slots[i] = picturePixels(pictures_[i].get());
    if (useMaskColor_) p.maskColor = maskColor_;
    ui::setButtonPictures(hwnd_, std::move(p));
  }

  static constexpr const char* kPictureNames[] = {"Picture", "DownPicture", "DisabledPicture"};
  ComPtr<IPicture> pictures_[3];
  COLORREF maskColor_ = 0xC0C0C0;
  bool useMaskColor_ = false;

  friend struct ButtonMembers;
  Kind kind_;
  std::int32_t style_ = 0;
  bool checked_ = false;
};

// A frame holds controls: its client area places them in twips.
class FrameFace final : public ButtonFace, public IControlContainer {
 public:
  FrameFace() : ButtonFace(Kind::Frame) {}
  HRESULT QueryInterface(const Iid& iid, void** out) override {
    if (out && iid == IControlContainer::iid) {
      *out = static_cast<IControlContainer*>(this);
      AddRef();
      return S_OK;
    }
    return ButtonFace::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return ButtonFace::AddRef(); }
  std::uint32_t Release() override { return ButtonFace::Release(); }
  const ScaleSpace& ContainerScale() override {
    RECT c{};
    if (hwnd_) GetClientRect(hwnd_, &c);
    scale_.resize(c.width(), c.height());
    return scale_;
  }

 private:
  ScaleSpace scale_;
  const DispatchTable& table() const override;
};

struct ButtonMembers {
  using B = ButtonFace;
  static Variant caption(void* p, std::uint16_t k, DispatchArgs& a) {
    B& b = IntrinsicControl::self<B>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(GetWindowText(b.hwnd_));
    const std::string text = a.putValue().toText();
    if (text != GetWindowText(b.hwnd_)) SetWindowText(b.hwnd_, text);
    return Variant();
  }
  static Variant value(void* p, std::uint16_t k, DispatchArgs& a) {
    B& b = IntrinsicControl::self<B>(p);
    switch (b.kind_) {
      case Kind::Command:
        if (k != DISPATCH_PROPERTYPUT) return Variant(false);
        if (a.putValue().toBool()) SendMessage(b.hwnd_, BM_CLICK);
        return Variant();
      case Kind::Check: {
        if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int16_t>(b.check()));
        const std::int32_t v = a.putValue().toI4();
        if (v < 0 || v > 2) IntrinsicControl::invalidValue("Value");
        b.setCheck(static_cast<WPARAM>(v));
        return Variant();
      }
      default:
        if (k != DISPATCH_PROPERTYPUT) return Variant(b.check() == BST_CHECKED);
        b.setCheck(a.putValue().toBool() ? BST_CHECKED : BST_UNCHECKED);
        return Variant();
    }
  }
  static Variant style(void* p, std::uint16_t, DispatchArgs&) {
    return Variant(IntrinsicControl::self<B>(p).style_);
  }
  static Variant picture(void* p, std::uint16_t k, DispatchArgs& a, std::size_t which) {
    B& b = IntrinsicControl::self<B>(p);
    if (k == DISPATCH_PROPERTYGET) return Variant(ComPtr<Unknown>(b.pictures_[which].get()));
    const Variant v = a.putValue();
    b.pictures_[which] = v.isObject() ? query<IPicture>(v.objectPtr()) : nullptr;
    b.applyPictures();
    return Variant();
  }
  static Variant maskColor(void* p, std::uint16_t k, DispatchArgs& a) {
    B& b = IntrinsicControl::self<B>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int32_t>(b.maskColor_));
    b.maskColor_ = static_cast<COLORREF>(a.putValue().toI4());
    b.applyPictures();
    return Variant();
  }
  static Variant useMaskColor(void* p, std::uint16_t k, DispatchArgs& a) {
    B& b = IntrinsicControl::self<B>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(b.useMaskColor_);
    b.useMaskColor_ = a.putValue().toBool();
    b.applyPictures();
    return Variant();
  }
};

constexpr std::uint16_t kGet = DISPATCH_PROPERTYGET, kGetPut = kGet | DISPATCH_PROPERTYPUT;

const DispatchMember kButtonMembers[] = {
    {"Caption", -518, kGetPut, 0, 0, &ButtonMembers::caption},
    {"Value", 0, kGetPut, 0, 0, &ButtonMembers::value},
    {"Style", 1, kGet, 0, 0, &ButtonMembers::style},
    {"Picture", 2, kGetPut | DISPATCH_PROPERTYPUTREF, 0, 0,
     [](void* p, std::uint16_t k, DispatchArgs& a) { return ButtonMembers::picture(p, k, a, 0); }},
    {"DownPicture", 3, kGetPut | DISPATCH_PROPERTYPUTREF, 0, 0,
     [](void* p, std::uint16_t k, DispatchArgs& a) { return ButtonMembers::picture(p, k, a, 1); }},
    {"DisabledPicture", 4, kGetPut | DISPATCH_PROPERTYPUTREF, 0, 0,
     [](void* p, std::uint16_t k, DispatchArgs& a) { return ButtonMembers::picture(p, k, a, 2); }},
    {"MaskColor", 5, kGetPut, 0, 0, &ButtonMembers::maskColor},
    {"UseMaskColor", 6, kGetPut, 0, 0, &ButtonMembers::useMaskColor},
};

const DispatchTable& ButtonFace::table() const {
  static const DispatchTable t(withCommonMembers(kButtonMembers));
  return t;
}

const DispatchTable& FrameFace::table() const {
  static const DispatchTable t([] {
    std::vector<DispatchMember> own(std::begin(kButtonMembers), std::end(kButtonMembers));
    own.push_back({"BorderStyle", 7, kGetPut, 0, 0, [](void* p, std::uint16_t k, DispatchArgs& a) {
                     return borderProperty(p, k, a, false);
                   }});
    own.push_back({"Appearance", 8, kGetPut, 0, 0, [](void* p, std::uint16_t k, DispatchArgs& a) {
                     return borderProperty(p, k, a, true);
                   }});
    return withCommonMembers(own);
  }());
  return t;
}

template <Kind K>
HRESULT createButton(const Iid& iid, void** out) {
  ui::registerButtonClass();
  return boundary([&] {
    if constexpr (K == Kind::Frame) {
      ComPtr<FrameFace> f = makeObject<FrameFace>();
      return static_cast<IHostedControl*>(f.get())->QueryInterface(iid, out);
    } else {
      ComPtr<ButtonFace> b = makeObject<ButtonFace>(K);
      return static_cast<IHostedControl*>(b.get())->QueryInterface(iid, out);
    }
  });
}

}  // namespace

HRESULT createCommandButton(const Iid& iid, void** out) {
  return createButton<Kind::Command>(iid, out);
}
HRESULT createCheckBox(const Iid& iid, void** out) { return createButton<Kind::Check>(iid, out); }
HRESULT createOptionButton(const Iid& iid, void** out) {
  return createButton<Kind::Option>(iid, out);
}
HRESULT createFrame(const Iid& iid, void** out) { return createButton<Kind::Frame>(iid, out); }

}  // namespace plat::ui_detail
