// The rich text box of the form face: a thin layer over the rich-edit class and its model. The
// Sel* members read and set the model's formatting; a value the selection mixes reads as Null.
#include "platform/richtext/rich_text.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"

namespace plat::ui_detail {
namespace {

constexpr ControlEvent kRichTextEvents[] = {
    describeEvent("Change", 1),
    describeEvent("SelChange", 2),
    kClickEvent,
    kDblClickEvent,
    kKeyDownEvent,
    kKeyPressEvent,
    kKeyUpEvent,
    kMouseDownEvent,
    kMouseMoveEvent,
    kMouseUpEvent,
};

template <class T>
Variant orNull(const std::optional<T>& v) {
  return v ? Variant(*v) : Variant::null();
}

class RichTextBox final : public IntrinsicControl {
 public:
  RichTextBox() : IntrinsicControl(ui::kWindowTextColor, ui::kWindowColor) {}
  EventTable Events() override { return kRichTextEvents; }

  RichText& model() const {
    RichText* m = ui::richEditModel(hwnd_);
    if (!m) raiseError(91, "RichTextBox", "Object variable or With block variable not set");
    return *m;
  }
  void changed(bool text) { ui::richEditModelChanged(hwnd_, text); }
  void setRightMargin(std::int32_t twips) {
    if (twips < 0) invalidValue("RightMargin");
    rightMargin_ = twips;
    SendMessage(hwnd_, EM_SETTARGETDEVICE, 0, twips);
  }
  void setScrollBars(std::int32_t v) {
    if (v < 0 || v > 3) invalidValue("ScrollBars");
    scrollBars_ = v;
    setStyleBits(WS_HSCROLL, (v & 1) != 0);
    setStyleBits(WS_VSCROLL, (v & 2) != 0);
    SendMessage(hwnd_, EM_SETTARGETDEVICE, 0, rightMargin_);  // the wrapping follows the bars
  }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kRichEditClass; }
  DWORD windowStyle() const override { return WS_TABSTOP | ES_MULTILINE; }
  DWORD windowExStyle() const override { return WS_EX_CLIENTEDGE; }

  std::optional<LRESULT> onMessage(UINT msg, WPARAM wParam, LPARAM) override {
    if (msg != OCM_COMMAND) return std::nullopt;
    if (HIWORD(wParam) == EN_CHANGE) raise("Change");
    if (HIWORD(wParam) == EN_SELCHANGE) raise("SelChange");
    return 0;
  }
  // A box read with its text keeps that text's formatting; an empty one starts in the font.
  void windowMade() override {
    applied_ = font();
    if (model().characters().empty()) ui::richEditSetFont(hwnd_, applied_);
  }
  // The control's font is the whole text's and the insertion point's.
  void repaint() override {
    if (hwnd_ && font() != applied_) applyFont();
    IntrinsicControl::repaint();
  }
  void applyFont() {
    applied_ = font();
    ui::richEditSetFont(hwnd_, applied_);
  }

  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t border = bag.readLong("BorderStyle", 1);
    const std::int32_t appearance = bag.readLong("Appearance", 1);
    const std::int32_t maxLength = bag.readLong("MaxLength", 0);
    const std::int32_t scrollBars = bag.readLong("ScrollBars", 0);
    const std::int32_t rightMargin = bag.readLong("RightMargin", 0);
    if (!validBorder(border, appearance) || maxLength < 0 || scrollBars < 0 || scrollBars > 3 ||
        rightMargin < 0)
      invalidValue("RichTextBox");
    setBackColor(bag.readColor("BackColor", ui::kWindowColor));
    setStyleBits(ES_MULTILINE, bag.readBoolean("MultiLine", true));
    setStyleBits(ES_NOHIDESEL, !bag.readBoolean("HideSelection", true));
    SendMessage(hwnd_, EM_SETREADONLY, bag.readBoolean("Locked", false));
    SendMessage(hwnd_, EM_LIMITTEXT, static_cast<WPARAM>(maxLength));
    setScrollBars(scrollBars);
    setRightMargin(rightMargin);
    borderStyle_ = border;
    appearance_ = appearance;
    applyBorder();
    const std::string rtf = bag.readString("TextRTF", "");
    if (!rtf.empty()) {
      model().TextRTF(rtf);
      changed(true);
    }
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("TextRTF", Variant(model().TextRTF()), Variant(""));
    bag.WriteProperty("MultiLine", Variant((styleOf(hwnd_) & ES_MULTILINE) != 0), Variant(true));
    bag.WriteProperty("HideSelection", Variant(!(styleOf(hwnd_) & ES_NOHIDESEL)), Variant(true));
    bag.WriteProperty("Locked", Variant((styleOf(hwnd_) & ES_READONLY) != 0), Variant(false));
    bag.WriteProperty("MaxLength", Variant(static_cast<std::int32_t>(maxLength())),
                      Variant(std::int32_t{0}));
    bag.WriteProperty("ScrollBars", Variant(scrollBars_), Variant(std::int32_t{0}));
    bag.WriteProperty("RightMargin", Variant(rightMargin_), Variant(std::int32_t{0}));
    writeBorder(bag);
    bag.WriteProperty("BackColor", Variant(static_cast<std::int32_t>(backColor())),
                      Variant(static_cast<std::int32_t>(ui::kWindowColor)));
  }
  std::size_t maxLength() const {
    const LRESULT n = SendMessage(hwnd_, EM_GETLIMITTEXT);
    return n >= 0x7FFFFFFE ? 0 : static_cast<std::size_t>(n);
  }

  friend struct RichMembers;
  std::int32_t scrollBars_ = 0;
  std::int32_t rightMargin_ = 0;
  FontSpec applied_;
};

struct RichMembers {
  using R = RichTextBox;
  static R& box(void* p) { return IntrinsicControl::self<R>(p); }

  static Variant text(void* p, std::uint16_t k, DispatchArgs& a) {
    R& r = box(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(r.model().Text());
    const std::string v = a.putValue().toText();
    if (v != r.model().Text()) SetWindowText(r.hwnd_, v);
    return Variant();
  }
  // TextRTF (sel false) or SelRTF (true): a text the model cannot read raises its error and
  // leaves the box as it was.
  static Variant rtf(void* p, std::uint16_t k, DispatchArgs& a, bool sel) {
    R& r = box(p);
    RichText& m = r.model();
    if (k != DISPATCH_PROPERTYPUT) return Variant(sel ? m.SelRTF() : m.TextRTF());
    const std::string v = a.putValue().toText();
    const std::string before = m.TextRTF();
    if (!sel && v == before) return Variant();
    if (sel)
      m.SelRTF(v);
    else
      m.TextRTF(v);
    r.changed(m.TextRTF() != before);
    return Variant();
  }
  static Variant selStart(void* p, std::uint16_t k, DispatchArgs& a) {
    R& r = box(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(r.model().SelStart());
    const std::int32_t v = a.putValue().toI4();
    if (v < 0) IntrinsicControl::invalidValue("SelStart");
    r.model().SelStart(v);
    r.changed(false);
    return Variant();
  }
  static Variant selLength(void* p, std::uint16_t k, DispatchArgs& a) {
    R& r = box(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(r.model().SelLength());
    const std::int32_t v = a.putValue().toI4();
    if (v < 0) IntrinsicControl::invalidValue("SelLength");
    r.model().SelLength(v);
    r.changed(false);
    return Variant();
  }
  static Variant selText(void* p, std::uint16_t k, DispatchArgs& a) {
    R& r = box(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(r.model().SelText());
    r.model().SelText(a.putValue().toText());
    r.changed(true);
    return Variant();
  }
  // A formatting member: read (Null where the selection mixes values) or set.
  template <class Get, class Set>
  static Variant format(void* p, std::uint16_t k, DispatchArgs& a, Get get, Set set) {
    R& r = box(p);
    if (k != DISPATCH_PROPERTYPUT) return orNull(get(r.model()));
    set(r.model(), a.putValue());
    r.changed(false);
    return Variant();
  }
  static Variant locked(void* p, std::uint16_t k, DispatchArgs& a) {
    R& r = box(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant((styleOf(r.hwnd_) & ES_READONLY) != 0);
    SendMessage(r.hwnd_, EM_SETREADONLY, a.putValue().toBool());
    return Variant();
  }
  static Variant maxLength(void* p, std::uint16_t k, DispatchArgs& a) {
    R& r = box(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(static_cast<std::int32_t>(r.maxLength()));
    const std::int32_t v = a.putValue().toI4();
    if (v < 0) IntrinsicControl::invalidValue("MaxLength");
    SendMessage(r.hwnd_, EM_LIMITTEXT, static_cast<WPARAM>(v));
    return Variant();
  }
};

std::int32_t twips(const Variant& v) { return v.toI4(); }
bool flag(const Variant& v) { return v.toBool(); }

const DispatchTable& RichTextBox::table() const {
  constexpr std::uint16_t get = DISPATCH_PROPERTYGET, getPut = get | DISPATCH_PROPERTYPUT;
  using M = RichMembers;
  using R = RichTextBox;
  using RT = RichText;
  static const DispatchMember own[] = {
      {"Text", 0, getPut, 0, 0, &M::text},
      {"TextRTF", 1, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::rtf(p, k, a, false); }},
      {"SelRTF", 2, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::rtf(p, k, a, true); }},
      {"SelStart", 3, getPut, 0, 0, &M::selStart},
      {"SelLength", 4, getPut, 0, 0, &M::selLength},
      {"SelText", 5, getPut, 0, 0, &M::selText},
      {"SelFontName", 6, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelFontName(); },
             [](RT& m, const Variant& v) { m.SelFontName(v.toText()); });
       }},
      {"SelFontSize", 7, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelFontSize(); },
             [](RT& m, const Variant& v) {
               const double size = v.toR8();
               if (!(size > 0 && size <= 1638)) IntrinsicControl::invalidValue("SelFontSize");
               m.SelFontSize(size);
             });
       }},
      {"SelBold", 8, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelBold(); },
             [](RT& m, const Variant& v) { m.SelBold(flag(v)); });
       }},
      {"SelItalic", 9, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelItalic(); },
             [](RT& m, const Variant& v) { m.SelItalic(flag(v)); });
       }},
      {"SelUnderline", 10, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelUnderline(); },
             [](RT& m, const Variant& v) { m.SelUnderline(flag(v)); });
       }},
      {"SelStrikeThru", 11, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelStrikeThru(); },
             [](RT& m, const Variant& v) { m.SelStrikeThru(flag(v)); });
       }},
      {"SelColor", 12, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a,
             [](const RT& m) -> std::optional<std::int32_t> {
               if (auto c = m.SelColor()) return static_cast<std::int32_t>(*c);
               return std::nullopt;
             },
             [](RT& m, const Variant& v) { m.SelColor(static_cast<std::uint32_t>(v.toI4())); });
       }},
      {"SelCharOffset", 13, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a,
             [](const RT& m) -> std::optional<std::int32_t> {
               if (auto o = m.SelCharOffset()) return static_cast<std::int32_t>(*o * 20);
               return std::nullopt;
             },
             [](RT& m, const Variant& v) { m.SelCharOffset(twips(v) / 20.0); });
       }},
      {"SelAlignment", 14, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a,
             [](const RT& m) -> std::optional<std::int32_t> {
               if (auto al = m.SelAlignment()) return *al;
               return std::nullopt;
             },
             [](RT& m, const Variant& v) {
               const std::int32_t al = v.toI4();
               if (al < 0 || al > 2) IntrinsicControl::invalidValue("SelAlignment");
               m.SelAlignment(al);
             });
       }},
      {"SelIndent", 15, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelIndent(); },
             [](RT& m, const Variant& v) { m.SelIndent(twips(v)); });
       }},
      {"SelHangingIndent", 16, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelHangingIndent(); },
             [](RT& m, const Variant& v) { m.SelHangingIndent(twips(v)); });
       }},
      {"SelRightIndent", 17, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelRightIndent(); },
             [](RT& m, const Variant& v) { m.SelRightIndent(twips(v)); });
       }},
      {"SelBullet", 18, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelBullet(); },
             [](RT& m, const Variant& v) { m.SelBullet(flag(v)); });
       }},
      {"SelTabCount", 19, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a, [](const RT& m) { return m.SelTabCount(); },
             [](RT& m, const Variant& v) {
               const std::int32_t n = v.toI4();
               if (n < 0 || n > 32) IntrinsicControl::invalidValue("SelTabCount");
               m.SelTabCount(n);
             });
       }},
      {"SelTabs", 20, getPut, 1, 1,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         R& r = M::box(p);
         const std::int32_t i = a.value(0).toI4();
         const auto count = r.model().SelTabCount();
         if (i < 0 || (count && i >= *count))
           raiseError(381, "RichTextBox", "Invalid property array index");
         if (k != DISPATCH_PROPERTYPUT) return orNull(r.model().SelTabs(i));
         r.model().SelTabs(i, twips(a.putValue()));
         r.changed(false);
         return Variant();
       }},
      {"Locked", 21, getPut, 0, 0, &M::locked},
      {"MultiLine", 22, get, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         return Variant((styleOf(M::box(p).hWnd()) & ES_MULTILINE) != 0);
       }},
      {"ScrollBars", 23, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         R& r = M::box(p);
         if (k != DISPATCH_PROPERTYPUT) return Variant(r.scrollBars_);
         r.setScrollBars(a.putValue().toI4());
         return Variant();
       }},
      {"BorderStyle", 24, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return borderProperty(p, k, a, false); }},
      {"Appearance", 25, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return borderProperty(p, k, a, true); }},
      {"HideSelection", 26, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         R& r = M::box(p);
         if (k != DISPATCH_PROPERTYPUT) return Variant(!(styleOf(r.hWnd()) & ES_NOHIDESEL));
         r.setStyleBits(ES_NOHIDESEL, !a.putValue().toBool());
         return Variant();
       }},
      {"RightMargin", 27, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         R& r = M::box(p);
         if (k != DISPATCH_PROPERTYPUT) return Variant(r.rightMargin_);
         r.setRightMargin(a.putValue().toI4());
         return Variant();
       }},
      {"MaxLength", 28, getPut, 0, 0, &M::maxLength},
      // The character set of the selection's runs: 204 shows single-byte Cyrillic text.
      {"SelCharset", 29, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::format(
             p, k, a,
             [](const RT& m) -> std::optional<std::int32_t> {
               if (auto c = m.SelCharset()) return std::int32_t{*c};
               return std::nullopt;
             },
             [](RT& m, const Variant& v) {
               const std::int32_t c = v.toI4();
               if (c < 0 || c > 255) IntrinsicControl::invalidValue("SelCharset");
               m.SelCharset(static_cast<std::uint8_t>(c));
             });
       }},
  };
  static const DispatchTable t(withCommonMembers(own));
  return t;
}

}  // namespace

HRESULT createRichTextBox(const Iid& iid, void** out) {
  ui::registerRichTextWindowClass();  // the control loads the rich-edit class itself
  return createInstance<RichTextBox>(iid, out);
}

}  // namespace plat::ui_detail
