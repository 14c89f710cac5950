// The text box of the form face: a thin layer over the edit class.
#include <string>

#include "platform/ui/control_metrics.h"
#include "platform/ui/edit_control.h"
#include "platform/ui/edit_core.h"
#include "platform/ui/intrinsic_face.h"

namespace plat::ui_detail {
namespace {

constexpr ControlEvent kTextBoxEvents[] = {
    describeEvent("Change", 1),
    kClickEvent,
    kDblClickEvent,
    kKeyDownEvent,
    kKeyPressEvent,
    kKeyUpEvent,
    kMouseDownEvent,
    kMouseMoveEvent,
    kMouseUpEvent,
};

class TextBox final : public IntrinsicControl {
 public:
  TextBox() : IntrinsicControl(ui::kWindowTextColor, ui::kWindowColor) {}
  EventTable Events() override { return kTextBoxEvents; }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kEditClass; }
  DWORD windowStyle() const override { return WS_TABSTOP | ES_AUTOHSCROLL; }
  DWORD windowExStyle() const override { return WS_EX_CLIENTEDGE; }

  std::optional<LRESULT> onMessage(UINT msg, WPARAM wParam, LPARAM) override {
    if (msg == OCM_COMMAND && HIWORD(wParam) == EN_CHANGE) raise("Change");
    return std::nullopt;
  }

  DWORD style() const { return static_cast<DWORD>(GetWindowLongPtr(hwnd_, GWL_STYLE)); }
  std::uint32_t selStart() const {
    std::uint32_t a = 0, b = 0;
    SendMessage(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    return a;
  }
  std::uint32_t selLength() const {
    std::uint32_t a = 0, b = 0;
    SendMessage(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    return b - a;
  }

  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t maxLength = bag.readLong("MaxLength", 0);
    const std::int32_t alignment = bag.readLong("Alignment", 0);
    const std::int32_t border = bag.readLong("BorderStyle", 1);
    const std::int32_t appearance = bag.readLong("Appearance", 1);
    const std::int32_t scrollBars = bag.readLong("ScrollBars", 0);
    if (maxLength < 0 || alignment < 0 || alignment > 2 || !validBorder(border, appearance) ||
        scrollBars < 0 || scrollBars > 3)
      invalidValue("TextBox");
    setBackColor(bag.readColor("BackColor", ui::kWindowColor));
    setForeColor(bag.readColor("ForeColor", ui::kWindowTextColor));
    const bool multiLine = bag.readBoolean("MultiLine", false);
    setStyleBits(ES_MULTILINE, multiLine);
    // ScrollBars (1 horizontal, 2 vertical, 3 both) give a multi-line box its own bars; a
    // horizontal one stops the wrapping. A single-line box keeps the setting and shows none.
    scrollBars_ = scrollBars;
    setStyleBits(WS_HSCROLL, multiLine && (scrollBars & 1));
    setStyleBits(WS_VSCROLL, multiLine && (scrollBars & 2));
    setStyleBits(ES_NOHIDESEL, !bag.readBoolean("HideSelection", true));
    SendMessage(hwnd_, EM_LIMITTEXT, static_cast<WPARAM>(maxLength));
    SendMessage(hwnd_, EM_SETREADONLY, bag.readBoolean("Locked", false) ? 1 : 0);
    // The first character, however many bytes it takes, as the PasswordChar property puts it.
    const std::u32string password = ui::toUtf32(bag.readString("PasswordChar", ""));
    if (!password.empty()) SendMessage(hwnd_, EM_SETPASSWORDCHAR, static_cast<WPARAM>(password[0]));
    setAlignment(alignment);
    borderStyle_ = border;
    appearance_ = appearance;
    applyBorder();
    SetWindowText(hwnd_, bag.readString("Text", ""));
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Text", Variant(GetWindowText(hwnd_)), Variant(""));
    bag.WriteProperty("MultiLine", Variant((style() & ES_MULTILINE) != 0), Variant(false));
    bag.WriteProperty("ScrollBars", Variant(scrollBars_), Variant(std::int32_t{0}));
    bag.WriteProperty("MaxLength", Variant(static_cast<std::int32_t>(maxLength())),
                      Variant(std::int32_t{0}));
    bag.WriteProperty("Locked", Variant((style() & ES_READONLY) != 0), Variant(false));
    bag.WriteProperty("PasswordChar", Variant(passwordChar()), Variant(""));
    bag.WriteProperty("Alignment", Variant(alignment()), Variant(std::int32_t{0}));
    writeBorder(bag);
    bag.WriteProperty("HideSelection", Variant(!(style() & ES_NOHIDESEL)), Variant(true));
    bag.WriteProperty("BackColor", Variant(static_cast<std::int32_t>(backColor())),
                      Variant(static_cast<std::int32_t>(ui::kWindowColor)));
    bag.WriteProperty("ForeColor", Variant(static_cast<std::int32_t>(foreColor())),
                      Variant(static_cast<std::int32_t>(ui::kWindowTextColor)));
  }

  std::size_t maxLength() const {
    const LRESULT n = SendMessage(hwnd_, EM_GETLIMITTEXT);
    return n >= 0x7FFFFFFE ? 0 : static_cast<std::size_t>(n);
  }
  std::string passwordChar() const {
    const auto c = static_cast<char32_t>(SendMessage(hwnd_, EM_GETPASSWORDCHAR));
    return c ? ui::toUtf8(std::u32string(1, c)) : std::string();
  }
  std::int32_t alignment() const {
    const DWORD s = style();
    return (s & ES_RIGHT) ? 1 : (s & ES_CENTER) ? 2 : 0;
  }
  void setAlignment(std::int32_t a) {
    if (a < 0 || a > 2) invalidValue("Alignment");
    setStyleBits(ES_CENTER | ES_RIGHT, false);
    if (a == 1) setStyleBits(ES_RIGHT, true);
    if (a == 2) setStyleBits(ES_CENTER, true);
  }

  friend struct TextBoxMembers;
  std::int32_t scrollBars_ = 0;
};

struct TextBoxMembers {
  using T = TextBox;
  static Variant text(void* p, std::uint16_t k, DispatchArgs& a) {
    T& t = IntrinsicControl::self<T>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(GetWindowText(t.hwnd_));
    SetWindowText(t.hwnd_, a.putValue().toText());
    return Variant();
  }
  static Variant selStart(void* p, std::uint16_t k, DispatchArgs& a) {
    T& t = IntrinsicControl::self<T>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int32_t>(t.selStart()));
    const std::int32_t v = a.putValue().toI4();
    if (v < 0) IntrinsicControl::invalidValue("SelStart");
    SendMessage(t.hwnd_, EM_SETSEL, static_cast<WPARAM>(v), v);
    return Variant();
  }
  static Variant selLength(void* p, std::uint16_t k, DispatchArgs& a) {
    T& t = IntrinsicControl::self<T>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int32_t>(t.selLength()));
    const std::int32_t v = a.putValue().toI4();
    if (v < 0) IntrinsicControl::invalidValue("SelLength");
    const std::uint32_t start = t.selStart();
    SendMessage(t.hwnd_, EM_SETSEL, start, static_cast<LPARAM>(start) + v);
    return Variant();
  }
  static Variant selText(void* p, std::uint16_t k, DispatchArgs& a) {
    T& t = IntrinsicControl::self<T>(p);
    if (k != DISPATCH_PROPERTYPUT) {
      const std::u32string all = ui::toUtf32(GetWindowText(t.hwnd_));
      return Variant(ui::toUtf8(std::u32string_view(all).substr(t.selStart(), t.selLength())));
    }
    const std::string with = a.putValue().toText();
    SendMessage(t.hwnd_, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(with.c_str()));
    return Variant();
  }
  static Variant maxLength(void* p, std::uint16_t k, DispatchArgs& a) {
    T& t = IntrinsicControl::self<T>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int32_t>(t.maxLength()));
    const std::int32_t v = a.putValue().toI4();
    if (v < 0) IntrinsicControl::invalidValue("MaxLength");
    SendMessage(t.hwnd_, EM_LIMITTEXT, static_cast<WPARAM>(v));
    return Variant();
  }
  static Variant locked(void* p, std::uint16_t k, DispatchArgs& a) {
    T& t = IntrinsicControl::self<T>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant((t.style() & ES_READONLY) != 0);
    SendMessage(t.hwnd_, EM_SETREADONLY, a.putValue().toBool() ? 1 : 0);
    return Variant();
  }
  static Variant password(void* p, std::uint16_t k, DispatchArgs& a) {
    T& t = IntrinsicControl::self<T>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(t.passwordChar());
    const std::u32string c = ui::toUtf32(a.putValue().toText());
    if (c.empty() && t.passwordChar().empty()) return Variant();
    SendMessage(t.hwnd_, EM_SETPASSWORDCHAR, c.empty() ? 0 : static_cast<WPARAM>(c[0]));
    return Variant();
  }
  static Variant multiLine(void* p, std::uint16_t, DispatchArgs&) {
    return Variant((IntrinsicControl::self<T>(p).style() & ES_MULTILINE) != 0);
  }
  static Variant scrollBars(void* p, std::uint16_t, DispatchArgs&) {
    return Variant(IntrinsicControl::self<T>(p).scrollBars_);
  }
  static Variant alignment(void* p, std::uint16_t k, DispatchArgs& a) {
    T& t = IntrinsicControl::self<T>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(t.alignment());
    t.setAlignment(a.putValue().toI4());
    return Variant();
  }
  static Variant hideSelection(void* p, std::uint16_t k, DispatchArgs& a) {
    T& t = IntrinsicControl::self<T>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(!(t.style() & ES_NOHIDESEL));
    t.setStyleBits(ES_NOHIDESEL, !a.putValue().toBool());
    return Variant();
  }
};

const DispatchTable& TextBox::table() const {
  constexpr std::uint16_t get = DISPATCH_PROPERTYGET, getPut = get | DISPATCH_PROPERTYPUT;
  using M = TextBoxMembers;
  static const DispatchMember own[] = {
      {"Text", 0, getPut, 0, 0, &M::text},
      {"SelStart", 1, getPut, 0, 0, &M::selStart},
      {"SelLength", 2, getPut, 0, 0, &M::selLength},
      {"SelText", 3, getPut, 0, 0, &M::selText},
      {"MaxLength", 4, getPut, 0, 0, &M::maxLength},
      {"Locked", 5, getPut, 0, 0, &M::locked},
      {"PasswordChar", 6, getPut, 0, 0, &M::password},
      {"MultiLine", 7, get, 0, 0, &M::multiLine},
      {"ScrollBars", 8, get, 0, 0, &M::scrollBars},
      {"Alignment", 9, getPut, 0, 0, &M::alignment},
      {"BorderStyle", 10, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return borderProperty(p, k, a, false); }},
      {"Appearance", 11, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return borderProperty(p, k, a, true); }},
      {"HideSelection", 12, getPut, 0, 0, &M::hideSelection},
  };
  static const DispatchTable t(withCommonMembers(own));
  return t;
}

}  // namespace

HRESULT createTextBox(const Iid& iid, void** out) {
  ui::registerEditClass();
  return createInstance<TextBox>(iid, out);
}

}  // namespace plat::ui_detail
