// The horizontal and vertical scroll bars of the form face: a thin layer over the scroll-bar
// class. The bar tells its container what the user did (WM_HSCROLL, WM_VSCROLL); the container
// reflects it back, and the face moves Value and raises Change or Scroll.
#include <algorithm>

#include "platform/com/classes.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"
#include "platform/ui/scroll_bar.h"

namespace plat::ui_detail {
namespace {

constexpr ControlEvent kScrollBarEvents[] = {
    describeEvent("Change", 1),
    describeEvent("Scroll", 2),
    kKeyDownEvent,
    kKeyPressEvent,
    kKeyUpEvent,
};

class ScrollBarControl final : public IntrinsicControl {
 public:
  explicit ScrollBarControl(bool vertical)
      : IntrinsicControl(ui::kButtonTextColor, ui::kFaceColor), vertical_(vertical) {}
  EventTable Events() override { return kScrollBarEvents; }

  std::int32_t value() const { return value_; }
  // Sets Value (raising Change when it changed); Scroll instead while the thumb is dragged.
  void setValue(std::int64_t v, bool scroll = false) {
    const auto clamped = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::min(min_, max_), std::max(min_, max_)));
    if (clamped == value_) return;
    value_ = clamped;
    SetScrollPos(hwnd_, SB_CTL, value_);
    raise(scroll ? "Scroll" : "Change");
  }
  void setRange(std::int32_t min, std::int32_t max) {
    if (min == min_ && max == max_) return;
    min_ = min, max_ = max;
    SetScrollRange(hwnd_, SB_CTL, min_, max_);
    setValue(value_);  // moved in to the nearest end
  }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kScrollBarClass; }
  DWORD windowStyle() const override { return WS_TABSTOP | (vertical_ ? SBS_VERT : SBS_HORZ); }

  std::optional<LRESULT> onMessage(UINT msg, WPARAM wParam, LPARAM) override {
    if (msg != (vertical_ ? OCM_VSCROLL : OCM_HSCROLL)) return std::nullopt;
    const std::int64_t dir = max_ >= min_ ? 1 : -1;
    switch (static_cast<int>(LOWORD(wParam))) {
      case SB_LINEUP: setValue(value_ - dir * smallChange_); break;
      case SB_LINEDOWN: setValue(value_ + dir * smallChange_); break;
      case SB_PAGEUP: setValue(value_ - dir * largeChange_); break;
      case SB_PAGEDOWN: setValue(value_ + dir * largeChange_); break;
      case SB_TOP: setValue(min_); break;
      case SB_BOTTOM: setValue(max_); break;
      case SB_THUMBTRACK: {
        if (!dragging_) dragging_ = true, dragStart_ = value_;
        SCROLLINFO si{SIF_TRACKPOS};
        GetScrollInfo(hwnd_, SB_CTL, &si);
        setValue(si.nTrackPos, true);
        break;
      }
      case SB_THUMBPOSITION: {
        SCROLLINFO si{SIF_TRACKPOS};
        GetScrollInfo(hwnd_, SB_CTL, &si);
        const std::int32_t before = dragging_ ? dragStart_ : value_;
        dragging_ = false;
        value_ = before;  // the drag's moves were Scroll; its end is one Change
        const std::int32_t to = si.nTrackPos;
        if (to != value_)
          setValue(to);
        else
          SetScrollPos(hwnd_, SB_CTL, value_);
        break;
      }
      default: break;
    }
    return 0;
  }

  void windowMade() override {
    SCROLLINFO si{SIF_RANGE | SIF_POS, min_, max_, 0, value_};
    SetScrollInfo(hwnd_, SB_CTL, &si);
  }
  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t small = bag.readLong("SmallChange", 1);
    const std::int32_t large = bag.readLong("LargeChange", 1);
    if (small < 0 || large < 0) invalidValue("ScrollBar");
    min_ = bag.readLong("Min", 0);
    max_ = bag.readLong("Max", 32767);
    value_ = std::clamp(bag.readLong("Value", 0), std::min(min_, max_), std::max(min_, max_));
    smallChange_ = small;
    largeChange_ = large;
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Min", Variant(min_), Variant(std::int32_t{0}));
    bag.WriteProperty("Max", Variant(max_), Variant(std::int32_t{32767}));
    bag.WriteProperty("Value", Variant(value_), Variant(std::int32_t{0}));
    bag.WriteProperty("SmallChange", Variant(smallChange_), Variant(std::int32_t{1}));
    bag.WriteProperty("LargeChange", Variant(largeChange_), Variant(std::int32_t{1}));
  }

  friend struct ScrollBarMembers;
  bool vertical_;
  std::int32_t min_ = 0, max_ = 32767, value_ = 0;
  std::int32_t smallChange_ = 1, largeChange_ = 1;
  bool dragging_ = false;
  std::int32_t dragStart_ = 0;
};

struct ScrollBarMembers {
  using S = ScrollBarControl;
  static Variant value(void* p, std::uint16_t k, DispatchArgs& a) {
    S& s = IntrinsicControl::self<S>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(s.value_);
    const std::int32_t v = a.putValue().toI4();
    if (v < std::min(s.min_, s.max_) || v > std::max(s.min_, s.max_))
      IntrinsicControl::invalidValue("Value");
    s.setValue(v);
    return Variant();
  }
  static Variant end(void* p, std::uint16_t k, DispatchArgs& a, bool isMax) {
    S& s = IntrinsicControl::self<S>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(isMax ? s.max_ : s.min_);
    const std::int32_t v = a.putValue().toI4();
    if (isMax)
      s.setRange(s.min_, v);
    else
      s.setRange(v, s.max_);
    return Variant();
  }
  static Variant change(void* p, std::uint16_t k, DispatchArgs& a, std::int32_t S::*field) {
    S& s = IntrinsicControl::self<S>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(s.*field);
    const std::int32_t v = a.putValue().toI4();
    if (v < 0) IntrinsicControl::invalidValue("ScrollBar");
    s.*field = v;
    return Variant();
  }
};

const DispatchTable& ScrollBarControl::table() const {
  constexpr std::uint16_t getPut = DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT;
  using M = ScrollBarMembers;
  static const DispatchMember own[] = {
      {"Value", 0, getPut, 0, 0, &M::value},
      {"Min", 1, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::end(p, k, a, false); }},
      {"Max", 2, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::end(p, k, a, true); }},
      {"SmallChange", 3, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::change(p, k, a, &ScrollBarControl::smallChange_);
       }},
      {"LargeChange", 4, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::change(p, k, a, &ScrollBarControl::largeChange_);
       }},
  };
  static const DispatchTable t(withCommonMembers(own));
  return t;
}

}  // namespace

HRESULT createHScrollBar(const Iid& iid, void** out) {
  ui::registerScrollBarClass();
  return boundary([&] {
    ComPtr<ScrollBarControl> bar = makeObject<ScrollBarControl>(false);
    return bar->QueryInterface(iid, out);
  });
}

HRESULT createVScrollBar(const Iid& iid, void** out) {
  ui::registerScrollBarClass();
  return boundary([&] {
    ComPtr<ScrollBarControl> bar = makeObject<ScrollBarControl>(true);
    return bar->QueryInterface(iid, out);
  });
}

}  // namespace plat::ui_detail
