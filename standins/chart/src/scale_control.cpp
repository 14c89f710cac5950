#include "standins/chart/src/scale_control.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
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
    const double v[] = {s.rangeMin(),  s.rangeMax(), s.resolution(), s.actualMin(),
                        s.actualMax(), s.dataMin(),  s.dataMax()};
    return plat::Variant(v[Which]);
  }
  s.setNumber(Which, a.putValue().toR8());
  return {};
}

template <bool LowEnd>
plat::Variant marginMember(void* p, std::uint16_t kind, plat::DispatchArgs& a) {
  if (kind == kScaleGet) return plat::Variant(static_cast<std::int32_t>(scaleOf(p).margin(LowEnd)));
  scaleOf(p).margin(LowEnd, pixelsOf(a.putValue()));
  return {};
}

template <bool (ScaleSelf::*Get)() const, void (ScaleSelf::*Set)(bool)>
plat::Variant switchMember(void* p, std::uint16_t kind, plat::DispatchArgs& a) {
  if (kind == kScaleGet) return plat::Variant((scaleOf(p).*Get)());
  (scaleOf(p).*Set)(a.putValue().toBool());
  return {};
}

}  // namespace

const plat::DispatchTable& ScaleControl::dispatchTable() {
  static const plat::DispatchTable table{
      chartMember(scale_id::LockUpdate, kScaleGet | kScalePut, 0, 0,
                  &switchMember<&ScaleSelf::updateLock, &ScaleSelf::updateLock>),
      chartMember(scale_id::Caption, kScaleGet | kScalePut, 0, 0,
                  [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
                    if (k == kScaleGet) return plat::Variant(scaleOf(p).caption);
                    scaleOf(p).caption = a.putValue().toText();
                    scaleOf(p).redraw();
                    return plat::Variant();
                  }),
      chartMember(scale_id::Font, kScaleGet | kScalePut | kScalePutRef, 0, 0, &fontMember),
      chartMember(scale_id::TickSize, kScaleGet | kScalePut, 0, 0,
                  [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
                    if (k == kScaleGet)
                      return plat::Variant(static_cast<std::int32_t>(scaleOf(p).tickSize()));
                    scaleOf(p).tickSize(pixelsOf(a.putValue()));
                    return plat::Variant();
                  }),
      chartMember(scale_id::MarginRight, kScaleGet | kScalePut, 0, 0, &marginMember<true>),
      chartMember(scale_id::MarginLeft, kScaleGet | kScalePut, 0, 0, &marginMember<false>),
      chartMember(scale_id::RangeMin, kScaleGet | kScalePut, 0, 0, &numberMember<0>),
      chartMember(scale_id::RangeMax, kScaleGet | kScalePut, 0, 0, &numberMember<1>),
      chartMember(scale_id::Resolution, kScaleGet | kScalePut, 0, 0, &numberMember<2>),
      chartMember(scale_id::ActualMin, kScaleGet | kScalePut, 0, 0, &numberMember<3>),
      chartMember(scale_id::ActualMax, kScaleGet | kScalePut, 0, 0, &numberMember<4>),
      chartMember(scale_id::DataRangeMin, kScaleGet | kScalePut, 0, 0, &numberMember<5>),
      chartMember(scale_id::DataRangeMax, kScaleGet | kScalePut, 0, 0, &numberMember<6>),
      chartMember(scale_id::DataRangeEnabled, kScaleGet | kScalePut, 0, 0,
                  &switchMember<&ScaleSelf::dataRangeEnabled, &ScaleSelf::dataRangeEnabled>),
      chartMember(scale_id::Mirrored, kScaleGet | kScalePut, 0, 0,
                  &switchMember<&ScaleSelf::mirrored, &ScaleSelf::mirrored>),
      chartMember(scale_id::Interactive, kScaleGet | kScalePut, 0, 0,
                  [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
                    if (k == kScaleGet) return plat::Variant(scaleOf(p).interactive);
                    scaleOf(p).interactive = a.putValue().toBool();
                    return plat::Variant();
                  }),
      chartMember(scale_id::ScaleImage, kScaleGet, 0, 0,
                  [](void* p, std::uint16_t, plat::DispatchArgs&) {
                    return plat::Variant::dispatch(
                        plat::ComPtr<plat::Unknown>(scaleOf(p).picture()));
                  }),
      chartMember(scale_id::ValueToPoint, kScaleCall, 4, 4,
                  [](void* p, std::uint16_t, plat::DispatchArgs& a) {
                    double x = 0, y = 0;
                    const auto asker = static_cast<plat::HWND>(a.value(0).toI4());
                    if (!scaleOf(p).valueToPoint(asker, a.value(1).toR8(), x, y))
                      return plat::Variant(false);
                    a.setRef(2, plat::Variant(x));
                    a.setRef(3, plat::Variant(y));
                    return plat::Variant(true);
                  }),
      chartMember(scale_id::DrawScaleTo, kScaleCall, 5, 5,
                  [](void* p, std::uint16_t, plat::DispatchArgs& a) {
                    scaleOf(p).drawToDC(static_cast<plat::HDC>(a.value(0).toI4()),
                                        a.value(1).toI4(), a.value(2).toI4(), a.value(3).toI4(),
                                        a.value(4).toI4());
                    return plat::Variant();
                  }),
  };
  return table;
}

ScaleControl::ScaleControl() {
  ScaleMode(plat::vbPixels);
  plat::FontSpec spec;
  spec.name = "Arial";
  spec.sizePoints = 8;
  font(plat::makeFont(spec));
}

plat::EventTable ScaleControl::Events() { return kScaleEvents; }

plat::HWND ScaleControl::CreateControlWindow(plat::HWND parent) {
  const plat::HWND h = UserControl::CreateControlWindow(parent);
  if (h)
    plat::SetWindowSubclass(h, &ScaleControl::wheelProc, kWheelSubclass,
                            reinterpret_cast<plat::DWORD_PTR>(this));
  return h;
}

void ScaleControl::tickSize(int pixels) {
  tickSize_ = pixels;
  redraw();
}

void ScaleControl::margin(bool lowEnd, int pixels) {
  (lowEnd ? marginLow_ : marginHigh_) = pixels;
  redraw();
}

void ScaleControl::setNumber(int which, double value) {
  if (!std::isfinite(value) || (which == 2 && !(value > 0))) invalidScaleValue();
  double* fields[] = {&rangeMin_,  &rangeMax_, &resolution_, &actualMin_,
                      &actualMax_, &dataMin_,  &dataMax_};
  *fields[which] = value;
  keepInsideLimits();
  redraw();
}

void ScaleControl::dataRangeEnabled(bool on) {
  dataEnabled_ = on;
  redraw();
}

void ScaleControl::mirrored(bool on) {
  mirrored_ = on;
  redraw();
}

void ScaleControl::updateLock(bool on) {
  updateLock_ = on;
  redraw();
}

void ScaleControl::keepInsideLimits() {
  const double lo = std::min(rangeMin_, rangeMax_), hi = std::max(rangeMin_, rangeMax_);
  actualMin_ = std::clamp(actualMin_, lo, hi);
  actualMax_ = std::clamp(actualMax_, lo, hi);
}

void ScaleControl::redraw() {
  if (!updateLock_ && hWnd()) plat::InvalidateRect(hWnd(), nullptr);
}

// Taller than wide: vertical, the low end at the bottom; else horizontal, the low end left.
// Mirrored swaps the ends; each end keeps the room of its margin.
ScaleControl::Axis ScaleControl::axisIn(const plat::RECT& area) const {
  Axis a;
  a.vertical = area.height() > area.width();
  if (a.vertical) {
    a.low = mirrored_ ? area.top + marginLow_ : area.bottom - marginLow_;
    a.high = mirrored_ ? area.bottom - marginHigh_ : area.top + marginHigh_;
  } else {
    a.low = mirrored_ ? area.right - marginLow_ : area.left + marginLow_;
    a.high = mirrored_ ? area.left + marginHigh_ : area.right - marginHigh_;
  }
  return a;
}

ScaleControl::Axis ScaleControl::axis() const {
  return axisIn(
      {0, 0, static_cast<std::int32_t>(ScaleWidth()), static_cast<std::int32_t>(ScaleHeight())});
}

bool ScaleControl::valueToPoint(plat::HWND asker, double value, double& x, double& y) const {
  if (!hWnd() || !plat::IsWindow(asker)) return false;
  const Axis a = axis();
  const auto place = placeOnAxis(value, actualMin_, actualMax_, a.low, a.high);
  if (!place) return false;
  plat::POINT origin{0, 0};
  if (!plat::MapWindowPoints(hWnd(), asker, &origin, 1)) return false;
  if (a.vertical) {
    x = origin.x + ScaleWidth() - 1;
    y = origin.y + *place;
  } else {
    x = origin.x + *place;
    y = origin.y;
  }
  return true;
}

namespace {

std::int32_t pixelOf(double place) { return static_cast<std::int32_t>(std::lround(place)); }

}  // namespace

// The labels fit the control: beneath ticks shortened to kShortestTick where the height asks
// for it, in a smaller font than the scale's where even that is too low, and a tick step whose
// labels keep a digit's width apart. A vertical axis has its labels left of its ticks.
void ScaleControl::paintScale(plat::Canvas& canvas, const plat::RECT& area) const {
  if (area.width() <= 0 || area.height() <= 0) return;
  plat::FontSpec face = font()->spec();
  canvas.setFont(face);
  canvas.setBkMode(plat::TRANSPARENT);
  const plat::COLORREF ink = plat::resolveColor(ForeColor());
  canvas.setPen(plat::Pen{ink, 1, plat::PS_SOLID});
  canvas.setTextColor(ink);
  const Axis a = axisIn(area);
  const double lo = std::min(a.low, a.high), hi = std::max(a.low, a.high);
  const auto shown = [&](double v) {
    return !dataEnabled_ || (v >= std::min(dataMin_, dataMax_) - 1e-9 * std::fabs(v) &&
                             v <= std::max(dataMin_, dataMax_) + 1e-9 * std::fabs(v));
  };
  if (a.vertical) {
    const std::int32_t x = area.right - 1;
    canvas.line({x, pixelOf(lo)}, {x, pixelOf(hi) + 1});
    const std::int32_t lineHeight = canvas.textExtent("0").cy;
    const double step = tickStep(actualMin_, actualMax_, hi - lo, 2.0 * lineHeight);
    const LabelFormat format = labelFormatOf(actualMin_, actualMax_, step);
    const double half = std::fabs(actualMax_ / 2 - actualMin_ / 2);
    const double pixelsPerUnit = half > 0 ? (hi - lo) / half / 2 : 0;
    for (const AxisTick& t :
         valueAxisTicks(actualMin_, actualMax_, step, format, pixelsPerUnit, lineHeight)) {
      const auto place = placeOnAxis(t.value, actualMin_, actualMax_, a.low, a.high);
      if (!place || !shown(t.value)) continue;
      const std::int32_t y = pixelOf(*place);
      canvas.line({x - tickSize_, y}, {x + 1, y});
      if (!t.labelled) continue;
      const std::string label = tickLabel(t.value, format);
      canvas.textOut({x - tickSize_ - 2 - canvas.textExtent(label).cx, y - lineHeight / 2}, label);
    }
    // The caption stands above the axis in the control's width: a longer one is drawn in a
    // smaller font (kLeastPoints at least), as the labels of a low horizontal axis are.
    if (!caption.empty()) {
      const std::int32_t wide = canvas.textExtent(caption).cx;
      if (wide > area.width()) {
        face.sizePoints = std::max(kLeastPoints, face.sizePoints * area.width() / wide);
        canvas.setFont(face);
        while (canvas.textExtent(caption).cx > area.width() && face.sizePoints > kLeastPoints) {
          face.sizePoints = std::max(kLeastPoints, face.sizePoints - 0.25);
          canvas.setFont(face);
        }
      }
      canvas.textOut({area.left, area.top}, caption);
    }
    return;
  }
  const std::int32_t top = area.top;
  canvas.line({pixelOf(lo), top}, {pixelOf(hi) + 1, top});
  const auto height = static_cast<std::int32_t>(area.height());
  std::int32_t tick = tickSize_;
  std::int32_t lineHeight = canvas.textExtent("0").cy;
  if (tick + 1 + lineHeight > height) {
    tick = std::min(tick, std::max(kShortestTick, height - 1 - lineHeight));
    if (tick + 1 + lineHeight > height && lineHeight > 0 && face.sizePoints > kLeastPoints) {
      face.sizePoints = std::max(kLeastPoints, face.sizePoints * (height - 1 - tick) / lineHeight);
      canvas.setFont(face);
      lineHeight = canvas.textExtent("0").cy;
    }
  }
  const bool labelled = tick + 1 + lineHeight <= height;
  const double step =
      labelled ? labelStep(actualMin_, actualMax_, hi - lo, kLabelSpacing, resolution_,
                           canvas.textExtent("0").cx,
                           [&](const std::string& label) { return canvas.textExtent(label).cx; })
               : tickStep(actualMin_, actualMax_, hi - lo, kLabelSpacing);
  const LabelFormat format = labelFormatOf(actualMin_, actualMax_, step);
  for (double v : ticksOf(actualMin_, actualMax_, step)) {
    const auto place = placeOnAxis(v, actualMin_, actualMax_, a.low, a.high);
    if (!place || !shown(v)) continue;
    const std::int32_t x = pixelOf(*place);
    canvas.line({x, top}, {x, top + tick + 1});
    if (!labelled) continue;
    const std::string label = tickLabel(v, format);
    canvas.textOut({x - canvas.textExtent(label).cx / 2, top + tick + 1}, label);
  }
  if (!caption.empty() && labelled)
    canvas.textOut({area.left + (area.width() - canvas.textExtent(caption).cx) / 2,
                    top + tick + 2 + lineHeight},
                   caption);
}

void ScaleControl::UserControl_ReadProperties(plat::ControlPropertyBag& bag) {
  BackColor(bag.readColor("BackColor", plat::GetSysColor(plat::COLOR_BTNFACE)));
}

void ScaleControl::UserControl_WriteProperties(plat::ControlPropertyBag& bag) {
  bag.WriteProperty(
      "BackColor", plat::Variant(static_cast<std::int32_t>(BackColor())),
      plat::Variant(static_cast<std::int32_t>(plat::GetSysColor(plat::COLOR_BTNFACE))));
}

void ScaleControl::UserControl_Paint(plat::Canvas& canvas) {
  paintScale(canvas, {0, 0, static_cast<std::int32_t>(ScaleWidth()),
                      static_cast<std::int32_t>(ScaleHeight())});
}

plat::ComPtr<plat::IPicture> ScaleControl::picture() {
  const std::int32_t width = std::max(static_cast<std::int32_t>(ScaleWidth()), 1);
  const std::int32_t height = std::max(static_cast<std::int32_t>(ScaleHeight()), 1);
  plat::Canvas canvas(width, height);
  canvas.setRecording(false);
  plat::RasterTarget image(width, height, plat::resolveColor(BackColor()));
  canvas.attach(&image);
  paintScale(canvas, {0, 0, width, height});
  canvas.detach(&image);
  return plat::makeImagePicture(plat::PictureType::Bitmap, image.snapshot());
}

void ScaleControl::drawToDC(plat::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                            std::int32_t height) {
  plat::Canvas* canvas = plat::canvasOf(dc);
  if (!canvas) plat::raiseError(plat::rt::InvalidCall, "Scale", "Invalid device context");
  paintScale(*canvas, {x, y, x + std::max(width, 0), y + std::max(height, 0)});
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

void ScaleControl::UserControl_MouseDown(int button, int, float x, float y) {
  if (!interactive || button != plat::vbLeftButton) return;
  plat::SetFocus(hWnd());
  dragging_ = true;
  dragAt_ = axis().along(x, y);
  dragMin_ = actualMin_;
  dragMax_ = actualMax_;
}

void ScaleControl::UserControl_MouseMove(int button, int, float x, float y) {
  if (!dragging_ || !(button & plat::vbLeftButton)) return;
  const Axis a = axis();
  const double length = a.high - a.low;
  if (length == 0) return;
  const double shift = -(a.along(x, y) - dragAt_) * (dragMax_ - dragMin_) / length;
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
  const Axis a = axis();
  const double length = a.high - a.low;
  if (delta == 0 || length == 0) return;
  plat::ScreenToClient(hWnd(), &screen);
  const double at = std::clamp<double>(a.along(screen.x, screen.y), std::min(a.low, a.high),
                                       std::max(a.low, a.high));
  const double pivot = actualMin_ + (actualMax_ - actualMin_) * (at - a.low) / length;
  const double factor = std::pow(2.0, -static_cast<double>(delta) / plat::WHEEL_DELTA);
  showRange(pivot - (pivot - actualMin_) * factor, pivot + (actualMax_ - pivot) * factor);
}

}  // namespace CURVIXLib
