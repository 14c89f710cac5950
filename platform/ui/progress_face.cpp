// The progress bar of the form face: a thin layer over the progress class. Min, Max and Value
// are Singles; the bar's positions are them rounded.
#include <cmath>

#include "platform/ui/common_controls.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"

namespace plat::ui_detail {
namespace {

constexpr ControlEvent kProgressEvents[] = {
    kClickEvent,
    kMouseDownEvent,
    kMouseMoveEvent,
    kMouseUpEvent,
};

class ProgressFace final : public IntrinsicControl {
 public:
  ProgressFace() : IntrinsicControl(ui::kSelectionColor, ui::kFaceColor) {}
  EventTable Events() override { return kProgressEvents; }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kProgressClass; }
  DWORD windowStyle() const override { return 0; }
  DWORD windowExStyle() const override { return WS_EX_CLIENTEDGE; }

  // The bar's positions are 32-bit.
  static bool inRange(double v) { return v >= -2147483520.0 && v <= 2147483520.0; }
  static WPARAM position(float v) {
    return static_cast<WPARAM>(
        static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v))));
  }
  void apply() {
    SendMessage(hwnd_, PBM_SETRANGE32, position(min_), static_cast<LPARAM>(std::lround(max_)));
    SendMessage(hwnd_, PBM_SETPOS, position(value_));
  }
  void readProperties(ControlPropertyBag& bag) override {
    const double min = bag.readDouble("Min", 0), max = bag.readDouble("Max", 100);
    const std::int32_t scrolling = bag.readLong("Scrolling", 0);
    const std::int32_t orientation = bag.readLong("Orientation", 0);
    if (!inRange(min) || !inRange(max) || scrolling < 0 || scrolling > 1 || orientation < 0 ||
        orientation > 1)
      invalidValue("ProgressBar");
    // The range is kept as Singles: it must hold a value as those, as a Min or Max put does, or
    // the bar would save a range it refuses to read.
    const auto singleMin = static_cast<float>(min), singleMax = static_cast<float>(max);
    if (!(singleMin < singleMax)) invalidValue("ProgressBar");
    min_ = singleMin;
    max_ = singleMax;
    value_ = min_;
    setStyleBits(PBS_SMOOTH, scrolling == 1);
    setStyleBits(PBS_VERTICAL, orientation == 1);
    apply();
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Min", Variant(static_cast<double>(min_)), Variant(0.0));
    bag.WriteProperty("Max", Variant(static_cast<double>(max_)), Variant(100.0));
    bag.WriteProperty("Scrolling", Variant(std::int32_t{(styleOf(hwnd_) & PBS_SMOOTH) ? 1 : 0}),
                      Variant(std::int32_t{0}));
    bag.WriteProperty("Orientation", Variant(std::int32_t{(styleOf(hwnd_) & PBS_VERTICAL) ? 1 : 0}),
                      Variant(std::int32_t{0}));
  }

  friend struct ProgressMembers;
  float min_ = 0, max_ = 100, value_ = 0;
};

struct ProgressMembers {
  using F = ProgressFace;
  // Min (which 0), Max (1) or Value (2): a range that would hold no value, or a value outside
  // it, raises 380 and changes nothing.
  static Variant number(void* p, std::uint16_t k, DispatchArgs& a, int which) {
    F& f = IntrinsicControl::self<F>(p);
    float* fields[] = {&f.min_, &f.max_, &f.value_};
    if (k != DISPATCH_PROPERTYPUT) return Variant(*fields[which]);
    const double given = a.putValue().toR8();
    if (!F::inRange(given))
      IntrinsicControl::invalidValue(which == 0 ? "Min" : which == 1 ? "Max" : "Value");
    const auto v = static_cast<float>(given);
    if (v == *fields[which]) return Variant();
    const float min = which == 0 ? v : f.min_, max = which == 1 ? v : f.max_;
    const float value = which == 2 ? v : std::clamp(f.value_, min, max);
    if (!(min < max) || value < min || value > max)
      IntrinsicControl::invalidValue(which == 0 ? "Min" : which == 1 ? "Max" : "Value");
    f.min_ = min, f.max_ = max, f.value_ = value;
    f.apply();
    return Variant();
  }
  static Variant styleBit(void* p, std::uint16_t k, DispatchArgs& a, DWORD bit,
                          std::string_view name) {
    F& f = IntrinsicControl::self<F>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(std::int32_t{(styleOf(f.hwnd_) & bit) ? 1 : 0});
    const std::int32_t v = a.putValue().toI4();
    if (v < 0 || v > 1) IntrinsicControl::invalidValue(name);
    f.setStyleBits(bit, v == 1);
    return Variant();
  }
};

const DispatchTable& ProgressFace::table() const {
  constexpr std::uint16_t getPut = DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT;
  using M = ProgressMembers;
  static const DispatchMember own[] = {
      {"Value", 0, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::number(p, k, a, 2); }},
      {"Min", 1, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::number(p, k, a, 0); }},
      {"Max", 2, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::number(p, k, a, 1); }},
      {"Scrolling", 3, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::styleBit(p, k, a, PBS_SMOOTH, "Scrolling");
       }},
      {"Orientation", 4, getPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         return M::styleBit(p, k, a, PBS_VERTICAL, "Orientation");
       }},
  };
  static const DispatchTable t(withCommonMembers(own));
  return t;
}

}  // namespace

HRESULT createProgressBar(const Iid& iid, void** out) {
  ui::registerProgressClass();
  return createInstance<ProgressFace>(iid, out);
}

}  // namespace plat::ui_detail
