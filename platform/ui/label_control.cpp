// The label of the form face: a windowless control its container paints (window_paint.h). It
// never takes the focus.
#include <algorithm>
#include <optional>

#include "platform/com/classes.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"
#include "platform/ui/window_paint.h"

namespace plat::ui_detail {
namespace {

constexpr ControlEvent kLabelEvents[] = {
    kClickEvent, kDblClickEvent, kMouseDownEvent, kMouseMoveEvent, kMouseUpEvent,
};

class Label final : public WindowlessFace {
 public:
  Label() : WindowlessFace(ui::kButtonTextColor, ui::kFaceColor) {}
  EventTable Events() override { return kLabelEvents; }

  void paint(Canvas& c) override {
    const RECT all{0, 0, c.width(), c.height()};
    if (backStyle_ == 1) c.fillRect(all, resolveColor(backColor()));
    RECT text = all;
    if (borderStyle_ == 1) {
      c.frameRect(all, GetSysColor(COLOR_WINDOWFRAME));
      text = RECT{1, 1, all.right - 1, all.bottom - 1};
    }
    c.setFont(font());
    c.setBkMode(TRANSPARENT);
    const std::uint32_t flags = textFlags();
    if (!enabled_) {
      RECT emboss{text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
      c.setTextColor(resolveColor(ui::kHighlightColor));
      c.drawText(caption_, emboss, flags);
      c.setTextColor(resolveColor(ui::kShadowColor));
    } else {
      c.setTextColor(resolveColor(foreColor()));
    }
    c.drawText(caption_, text, flags);
  }
  char accessKey() const override {
    if (!useMnemonic_ || !enabled_) return 0;
    const auto [text, at] = captionParts(caption_);
    if (at == std::string::npos) return 0;
    const char k = text[at];
    return k >= 'A' && k <= 'Z' ? static_cast<char>(k + 32) : k;
  }

 protected:
  // A change shows: an AutoSize label first takes the size of its caption.
  void repaint() override {
    fitCaption();
    WindowlessFace::repaint();
  }

 private:
  const DispatchTable& table() const override;
  std::uint32_t textFlags() const {
    // The caption wraps at the label's width, but for an AutoSize label without WordWrap.
    std::uint32_t flags = (autoSize_ && !wordWrap_) ? 0 : DT_WORDBREAK;
    if (alignment_ == 1) flags |= DT_RIGHT;
    if (alignment_ == 2) flags |= DT_CENTER;
    if (!useMnemonic_) flags |= DT_NOPREFIX;
    return flags;
  }
  // AutoSize: the label's size follows its caption: without WordWrap its widest line and its
  // lines; with WordWrap its width stays and its height takes the wrapped lines. The top left
  // corner stays.
  void fitCaption() {
    if (!autoSize_) return;
    const std::optional<RECT> now = currentPlace();
    if (!now) return;
    const int border = borderStyle_ == 1 ? 1 : 0;
    Canvas measure(1, 1);
    measure.setFont(font());
    RECT text{0, 0, wordWrap_ ? std::max(0, now->width() - 2 * border) : 0, 0};
    const std::string_view caption = caption_.empty() ? std::string_view(" ") : caption_;
    measure.drawText(caption, text, textFlags() | DT_CALCRECT);
    const int width = wordWrap_ ? now->width() : (caption_.empty() ? 0 : text.width()) + 2 * border;
    const RECT fitted{now->left, now->top, now->left + width,
                      now->top + text.height() + 2 * border};
    if (fitted != *now) placeAt(fitted);
  }
  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t alignment = bag.readLong("Alignment", 0);
    const std::int32_t backStyle = bag.readLong("BackStyle", 1);
    const std::int32_t border = bag.readLong("BorderStyle", 0);
    if (alignment < 0 || alignment > 2 || backStyle < 0 || backStyle > 1 || border < 0 ||
        border > 1)
      invalidValue("Label");
    caption_ = bag.readString("Caption", "");
    alignment_ = alignment;
    backStyle_ = backStyle;
    borderStyle_ = border;
    autoSize_ = bag.readBoolean("AutoSize", false);
    wordWrap_ = bag.readBoolean("WordWrap", false);
    useMnemonic_ = bag.readBoolean("UseMnemonic", true);
    setBackColor(bag.readColor("BackColor", ui::kFaceColor));
    setForeColor(bag.readColor("ForeColor", ui::kButtonTextColor));
    repaint();
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Caption", Variant(caption_), Variant(""));
    bag.WriteProperty("Alignment", Variant(alignment_), Variant(std::int32_t{0}));
    bag.WriteProperty("BackStyle", Variant(backStyle_), Variant(std::int32_t{1}));
    bag.WriteProperty("BorderStyle", Variant(borderStyle_), Variant(std::int32_t{0}));
    bag.WriteProperty("AutoSize", Variant(autoSize_), Variant(false));
    bag.WriteProperty("WordWrap", Variant(wordWrap_), Variant(false));
    bag.WriteProperty("UseMnemonic", Variant(useMnemonic_), Variant(true));
    bag.WriteProperty("BackColor", Variant(static_cast<std::int32_t>(backColor())),
                      Variant(static_cast<std::int32_t>(ui::kFaceColor)));
    bag.WriteProperty("ForeColor", Variant(static_cast<std::int32_t>(foreColor())),
                      Variant(static_cast<std::int32_t>(ui::kButtonTextColor)));
  }

  friend struct LabelMembers;
  std::string caption_;
  std::int32_t alignment_ = 0, backStyle_ = 1, borderStyle_ = 0;
  bool autoSize_ = false, wordWrap_ = false, useMnemonic_ = true, enabled_ = true;
};

struct LabelMembers {
  // A property of the label kept as a field: a range for numbers (380 outside), a repaint
  // after a change.
  template <class V>
  static Variant field(void* p, std::uint16_t k, DispatchArgs& a, V Label::*f, int lo = 0,
                       int hi = 0) {
    Label& l = IntrinsicControl::self<Label>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(l.*f);
    V v{};
    if constexpr (std::is_same_v<V, std::string>) {
      v = a.putValue().toText();
    } else if constexpr (std::is_same_v<V, bool>) {
      v = a.putValue().toBool();
    } else {
      v = a.putValue().toI4();
      if (v < lo || v > hi) IntrinsicControl::invalidValue("Label");
    }
    if (v == l.*f) return Variant();
    l.*f = v;
    l.repaint();
    return Variant();
  }
};

const DispatchTable& Label::table() const {
  constexpr std::uint16_t getPut = DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT;
  using M = LabelMembers;
  static const DispatchMember own[] = {
      {"Caption", -518, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::field(p, k, a, &Label::caption_);
       }},
      {"Alignment", 1, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::field(p, k, a, &Label::alignment_, 0, 2);
       }},
      {"BackStyle", 2, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::field(p, k, a, &Label::backStyle_, 0, 1);
       }},
      {"BorderStyle", 3, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::field(p, k, a, &Label::borderStyle_, 0, 1);
       }},
      {"AutoSize", 4, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::field(p, k, a, &Label::autoSize_);
       }},
      {"WordWrap", 5, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::field(p, k, a, &Label::wordWrap_);
       }},
      {"UseMnemonic", 6, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::field(p, k, a, &Label::useMnemonic_);
       }},
      {"Enabled", -514, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::field(p, k, a, &Label::enabled_);
       }},
  };
  static const DispatchTable t(withCommonMembers(own));
  return t;
}

}  // namespace

HRESULT createLabel(const Iid& iid, void** out) { return createInstance<Label>(iid, out); }

}  // namespace plat::ui_detail
