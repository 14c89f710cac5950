#include "standins/chart/src/scale_control.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/scale_modes.h"
#include "platform/ui/input_router.h"
#include "standins/chart/src/axis.h"

namespace CURVIXLib {
namespace {

constexpr plat::ControlEvent kScaleEvents[] = {
    plat::describeEvent("ActualRangeChanged", scale_id::ActualRangeChangedEvent),
};
constexpr double kLabelSpacing = 40;
constexpr std::int32_t kShortestTick = 3;
constexpr double kLeastPoints = 5;
constexpr plat::UINT_PTR kWheelSubclass = 0x5C41E;

using ScaleSelf = ScaleControl;
constexpr std::uint16_t kScaleGet = plat::DISPATCH_PROPERTYGET,
                        kScalePut = plat::DISPATCH_PROPERTYPUT,
                        kScalePutRef = plat::DISPATCH_PROPERTYPUTREF,
                        kScaleCall = plat::DISPATCH_METHOD;

ScaleSelf& scaleOf(void* p) { return *static_cast<ScaleSelf*>(p); }

[[noreturn]] void invalidScaleValue() { plat::raiseError(380, "Scale", "Invalid property value"); }

int pixelsOf(const plat::Variant& v) {
  const std::int32_t n = v.toI4();
  if (n < 0) invalidScaleValue();
  return n;
}

template <int Which>
plat::Variant numberMember(void* p, std::uint16_t kind, plat::DispatchArgs& a) {
  ScaleSelf& s = scaleOf(p);
  if (kind == kScaleGet) {
    const double v[] = {s.rangeMin(), s.rangeMax(), s.resolution(), s.actualMin(), s.actualMax()};
    return plat::Variant(v[Which]);
  }
  s.setNumber(Which, a.putValue().toR8());
  return {};
}

template <bool Left>
plat::Variant marginMember(void* p, std::uint16_t kind, plat::DispatchArgs& a) {
  if (kind == kScaleGet) return plat::Variant(static_cast<std::int32_t>(scaleOf(p).margin(Left)));
  scaleOf(p).margin(Left, pixelsOf(a.putValue()));
  return {};
}

}  // namespace

const plat::DispatchTable& ScaleControl::dispatchTable() {
  static const plat::DispatchTable table{
      {"Caption", scale_id::Caption, kScaleGet | kScalePut, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         if (k == kScaleGet) return plat::Variant(scaleOf(p).caption);
         scaleOf(p).caption = a.putValue().toText();
         scaleOf(p).redraw();
         return plat::Variant();
       }},
      {"Font", scale_id::Font, kScaleGet | kScalePut | kScalePutRef, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         if (k == kScaleGet)
           return plat::Variant::dispatch(plat::ComPtr<plat::Unknown>(scaleOf(p).font()));
         auto f = plat::query<plat::IFontObject>(a.putValue().object().get());
         if (!f) plat::raiseError(plat::rt::ObjectRequired, "Scale", "Object required");
         scaleOf(p).font(f);
         return plat::Variant();
       }},
      {"TickSize", scale_id::TickSize, kScaleGet | kScalePut, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         if (k == kScaleGet) return plat::Variant(static_cast<std::int32_t>(scaleOf(p).tickSize()));
         scaleOf(p).tickSize(pixelsOf(a.putValue()));
         return plat::Variant();
       }},
      {"MarginRight", scale_id::MarginRight, kScaleGet | kScalePut, 0, 0, &marginMember<false>},
      {"MarginLeft", scale_id::MarginLeft, kScaleGet | kScalePut, 0, 0, &marginMember<true>},
      {"RangeMin", scale_id::RangeMin, kScaleGet | kScalePut, 0, 0, &numberMember<0>},
      {"RangeMax", scale_id::RangeMax, kScaleGet | kScalePut, 0, 0, &numberMember<1>},
      {"Resolution", scale_id::Resolution, kScaleGet | kScalePut, 0, 0, &numberMember<2>},
      {"ActualMin", scale_id::ActualMin, kScaleGet | kScalePut, 0, 0, &numberMember<3>},
      {"ActualMax", scale_id::ActualMax, kScaleGet | kScalePut, 0, 0, &numberMember<4>},
      {"Interactive", scale_id::Interactive, kScaleGet | kScalePut, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         if (k == kScaleGet) return plat::Variant(scaleOf(p).interactive);
         scaleOf(p).interactive = a.putValue().toBool();
         return plat::Variant();
       }},
      {"ValueToPoint", scale_id::ValueToPoint, kScaleCall, 4, 4,
       [](void* p, std::uint16_t, plat::DispatchArgs& a) {
         double x = 0, y = 0;
         const auto asker = static_cast<plat::HWND>(a.value(0).toI4());
         if (!scaleOf(p).valueToPoint(asker, a.value(1).toR8(), x, y)) return plat::Variant(false);
         a.setRef(2, plat::Variant(x));
         a.setRef(3, plat::Variant(y));
         return plat::Variant(true);
       }},
  };
  return table;
}

ScaleControl::ScaleControl() {
  ScaleMode(plat::vbPixels);
  plat::FontSpec spec;
  spec.name = "Arial";
  spec.sizePoints = 8;
  font_ = plat::makeFont(spec);
  font_->advise(this);
}

ScaleControl::~ScaleControl() { font_->unadvise(this); }

plat::EventTable ScaleControl::Events() { return kScaleEvents; }

plat::HWND ScaleControl::CreateControlWindow(plat::HWND parent) {
  const plat::HWND h = UserControl::CreateControlWindow(parent);
  if (h)
    plat::SetWindowSubclass(h, &ScaleControl::wheelProc, kWheelSubclass,
                            reinterpret_cast<plat::DWORD_PTR>(this));
  return h;
}

void ScaleControl::font(plat::ComPtr<plat::IFontObject> f) {
  font_->unadvise(this);
  font_ = std::move(f);
  font_->advise(this);
  redraw();
}

void ScaleControl::tickSize(int pixels) {
  tickSize_ = pixels;
  redraw();
}

void ScaleControl::margin(bool left, int pixels) {
  (left ? marginLeft_ : marginRight_) = pixels;
  redraw();
}

void ScaleControl::setNumber(int which, double value) {
  if (!std::isfinite(value) || (which == 2 && !(value > 0))) invalidScaleValue();
  double* fields[] = {&rangeMin_, &rangeMax_, &resolution_, &actualMin_, &actualMax_};
  *fields[which] = value;
  keepInsideLimits();
  redraw();
}

void ScaleControl::keepInsideLimits() {
  const double lo = std::min(rangeMin_, rangeMax_), hi = std::max(rangeMin_, rangeMax_);
  actualMin_ = std::clamp(actualMin_, lo, hi);
  actualMax_ = std::clamp(actualMax_, lo, hi);
}

void ScaleControl::redraw() {
  if (hWnd()) plat::InvalidateRect(hWnd(), nullptr);
}

double ScaleControl::axisTo() const { return ScaleWidth() - marginRight_; }

bool ScaleControl::valueToPoint(plat::HWND asker, double value, double& x, double& y) const {
  if (!hWnd() || !plat::IsWindow(asker)) return false;
  const auto place = placeOnAxis(value, actualMin_, actualMax_, axisFrom(), axisTo());
  if (!place) return false;
  plat::POINT origin{0, 0};
  if (!plat::MapWindowPoints(hWnd(), asker, &origin, 1)) return false;
  x = origin.x + *place;
  y = origin.y;
  return true;
}

// The labels fit the control: beneath ticks shortened to kShortestTick where the height asks
// for it, in a smaller font than the scale's where even that is too low, and a tick step whose
// labels keep a digit's width apart.
void ScaleControl::UserControl_Paint(plat::Canvas& canvas) {
  plat::FontSpec font = font_->spec();
  canvas.setFont(font);
  canvas.setBkMode(plat::TRANSPARENT);
  const plat::COLORREF ink = plat::resolveColor(ForeColor());
  canvas.setPen(plat::Pen{ink, 1, plat::PS_SOLID});
  const auto from = static_cast<std::int32_t>(axisFrom());
  const auto to = static_cast<std::int32_t>(axisTo());
  canvas.line({from, 0}, {to + 1, 0});
  const auto height = static_cast<std::int32_t>(ScaleHeight());
  std::int32_t tick = tickSize_;
  std::int32_t lineHeight = canvas.textExtent("0").cy;
  if (tick + 1 + lineHeight > height) {
    tick = std::min(tick, std::max(kShortestTick, height - 1 - lineHeight));
    if (tick + 1 + lineHeight > height && lineHeight > 0 && font.sizePoints > kLeastPoints) {
      font.sizePoints = std::max(kLeastPoints, font.sizePoints * (height - 1 - tick) / lineHeight);
      canvas.setFont(font);
      lineHeight = canvas.textExtent("0").cy;
    }
  }
  const bool labelled = tick + 1 + lineHeight <= height;
  const double step =
      labelled ? labelStep(actualMin_, actualMax_, to - from, kLabelSpacing, resolution_,
                           canvas.textExtent("0").cx,
                           [&](const std::string& label) { return canvas.textExtent(label).cx; })
               : tickStep(actualMin_, actualMax_, to - from, kLabelSpacing);
  const int decimals = decimalsOf(step);
  for (double v : ticksOf(actualMin_, actualMax_, step)) {
    const auto place = placeOnAxis(v, actualMin_, actualMax_, from, to);
    if (!place) continue;
    const auto x = static_cast<std::int32_t>(std::lround(*place));
    canvas.line({x, 0}, {x, tick + 1});
    if (!labelled) continue;
    const std::string label = tickLabel(v, decimals);
    canvas.textOut({x - canvas.textExtent(label).cx / 2, tick + 1}, label);
  }
  if (!caption.empty() && labelled) {
    const auto width = static_cast<std::int32_t>(ScaleWidth());
    canvas.textOut({(width - canvas.textExtent(caption).cx) / 2, tick + 2 + lineHeight}, caption);
  }
}

void ScaleControl::showRange(double lo, double hi) {
  const double limitLo = std::min(rangeMin_, rangeMax_), limitHi = std::max(rangeMin_, rangeMax_);
  double width = std::max(hi - lo, resolution_);
  width = std::min(width, limitHi - limitLo);
  lo = std::clamp(lo, limitLo, limitHi - width);
  hi = lo + width;
  if (lo == actualMin_ && hi == actualMax_) return;
  actualMin_ = lo;
  actualMax_ = hi;
  redraw();
  RaiseEvent(kScaleEvents[0], {});
}

void ScaleControl::UserControl_MouseDown(int button, int, float x, float) {
  if (!interactive || button != plat::vbLeftButton) return;
  plat::SetFocus(hWnd());
  dragging_ = true;
  dragX_ = x;
  dragMin_ = actualMin_;
  dragMax_ = actualMax_;
}

void ScaleControl::UserControl_MouseMove(int button, int, float x, float) {
  if (!dragging_ || !(button & plat::vbLeftButton)) return;
  const double length = axisTo() - axisFrom();
  if (!(length > 0)) return;
  const double shift = -(x - dragX_) * (dragMax_ - dragMin_) / length;
  showRange(dragMin_ + shift, dragMax_ + shift);
}

void ScaleControl::UserControl_MouseUp(int, int, float, float) { dragging_ = false; }

plat::LRESULT ScaleControl::wheelProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                      plat::LPARAM lParam, plat::UINT_PTR, plat::DWORD_PTR ref) {
  auto* control = reinterpret_cast<ScaleControl*>(ref);
  if (msg != plat::WM_MOUSEWHEEL || !control->interactive)
    return plat::DefSubclassProc(h, msg, wParam, lParam);
  const auto delta = static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
  const plat::POINT screen{static_cast<std::int16_t>(lParam & 0xFFFF),
                           static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
  control->wheel(delta, screen);
  return 0;
}

// Each notch halves (forwards) or doubles (backwards) the shown range around the value under
// the pointer, which keeps its place.
void ScaleControl::wheel(int delta, plat::POINT screen) {
  const double length = axisTo() - axisFrom();
  if (delta == 0 || !(length > 0)) return;
  plat::ScreenToClient(hWnd(), &screen);
  const double at = std::clamp<double>(screen.x, axisFrom(), axisTo());
  const double pivot = actualMin_ + (actualMax_ - actualMin_) * (at - axisFrom()) / length;
  const double factor = std::pow(2.0, -static_cast<double>(delta) / plat::WHEEL_DELTA);
  showRange(pivot - (pivot - actualMin_) * factor, pivot + (actualMax_ - pivot) * factor);
}

}  // namespace CURVIXLib
