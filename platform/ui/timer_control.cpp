// The timer of the form face: no window in its container (the host keeps it as a control that
// shows nothing), a hidden window of its own for the window timer it runs on.
#include "platform/com/classes.h"
#include "platform/ui/intrinsic_face.h"

namespace plat::ui_detail {
namespace {

constexpr std::string_view kTimerWindowClass = "PlatUiTimer";
constexpr UINT_PTR kTimerId = 1;
constexpr ControlEvent kTimerEvents[] = {describeEvent("Timer", 1)};

LRESULT timerWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(h, msg, wParam, lParam);
}

class TimerControl final : public IntrinsicControl {
 public:
  TimerControl() : IntrinsicControl(0, 0) {}
  EventTable Events() override { return kTimerEvents; }

  HWND CreateControlWindow(HWND) override {
    static const ATOM atom = RegisterClass({kTimerWindowClass, &timerWindowProc, 0});
    if (!atom) raiseError(7, "Timer", "Out of memory");
    const HWND h = CreateWindowEx(0, kTimerWindowClass, "", WS_POPUP, 0, 0, 0, 0, 0);
    if (!h) raiseError(7, "Timer", "Out of memory");
    attachWindow(h);
    return 0;  // nothing to place in the container
  }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kTimerWindowClass; }
  DWORD windowStyle() const override { return 0; }

  std::optional<LRESULT> onMessage(UINT msg, WPARAM wParam, LPARAM) override {
    if (msg != WM_TIMER || wParam != kTimerId) return std::nullopt;
    raise("Timer");
    return 0;
  }
  // Starts the count afresh (or stops it).
  void restart() {
    if (!hwnd_) return;
    KillTimer(hwnd_, kTimerId);
    if (enabled_ && interval_ > 0) SetTimer(hwnd_, kTimerId, static_cast<UINT>(interval_));
  }
  void windowMade() override { restart(); }
  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t interval = bag.readLong("Interval", 0);
    if (interval < 0) invalidValue("Interval");
    interval_ = interval;
    enabled_ = bag.readBoolean("Enabled", true);
  }
  void writeProperties(ControlPropertyBag& bag) override {
    bag.WriteProperty("Interval", Variant(interval_), Variant(std::int32_t{0}));
    bag.WriteProperty("Enabled", Variant(enabled_), Variant(true));
  }

  friend struct TimerMembers;
  std::int32_t interval_ = 0;
  bool enabled_ = true;
};

struct TimerMembers {
  static Variant interval(void* p, std::uint16_t k, DispatchArgs& a) {
    auto& t = IntrinsicControl::self<TimerControl>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(t.interval_);
    const std::int32_t v = a.putValue().toI4();
    if (v < 0) IntrinsicControl::invalidValue("Interval");
    if (v == t.interval_) return Variant();
    t.interval_ = v;
    t.restart();
    return Variant();
  }
  static Variant enabled(void* p, std::uint16_t k, DispatchArgs& a) {
    auto& t = IntrinsicControl::self<TimerControl>(p);
    if (k != DISPATCH_PROPERTYPUT) return Variant(t.enabled_);
    const bool on = a.putValue().toBool();
    if (on == t.enabled_) return Variant();
    t.enabled_ = on;
    t.restart();
    return Variant();
  }
};

const DispatchTable& TimerControl::table() const {
  constexpr std::uint16_t getPut = DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT;
  static const DispatchTable t{
      {"Interval", 1, getPut, 0, 0, &TimerMembers::interval},
      {"Enabled", 2, getPut, 0, 0, &TimerMembers::enabled},
  };
  return t;
}

}  // namespace

HRESULT createTimer(const Iid& iid, void** out) { return createInstance<TimerControl>(iid, out); }

}  // namespace plat::ui_detail
