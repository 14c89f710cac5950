#include "stdctrl/observe/src/bar_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/automation/format.h"
#include "platform/draw/font_object.h"
#include "platform/draw/scale_modes.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdctrl/observe/src/chart_members.h"
#include "stdctrl/observe/src/observe_pictures.h"
#include "stdctrl/observe/src/range_calc.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::Variant;

constexpr std::string_view kGraphAxis = "DScale", kImages = "ImageListIndicators",
                           kBarName = "ctrlBar", kSliderName = "ctrlSlider",
                           kLineTemp = "lnRangeTemp", kLineFull = "lnRangeFull";
constexpr std::string_view kMarkerNames[] = {"ImgTempMin", "ImgTempMax", "ImgFullMin",
                                             "ImgFullMax"};
constexpr std::string_view kLineNames[] = {kLineTemp, kLineFull};
constexpr std::int32_t kCyan = 0xFFFF00, kYellowLine = 0x00FFFF, kMarkerRed = 0x0000FF;
constexpr std::int64_t kRecentSeconds = 300;
constexpr std::int32_t kLeastWidth = 70;
constexpr double kLeastMarkedZoom = 0.8;
constexpr std::int32_t kTip = 6, kBeyondEdge = 12;

constexpr plat::DesignProperty kTempLineLook[] = {
    {"BorderColor", kCyan}, {"BorderWidth", 3}, {"Visible", false}};
constexpr plat::DesignProperty kFullLineLook[] = {
    {"BorderColor", kYellowLine}, {"BorderWidth", 3}, {"Visible", false}};
constexpr plat::DesignedControl kGraphDesign[] = {
    {kGraphAxis, chart::kScaleProgId, {}, 0, 450, 4500, 555},
    {kImages, plat::ui::kImageListProgId, {}, 0, 0, 0, 0},
    {kLineTemp, plat::ui::kLineProgId, {}, 0, 0, 0, 0, kTempLineLook},
    {kLineFull, plat::ui::kLineProgId, {}, 0, 0, 0, 0, kFullLineLook},
};

constexpr plat::EventArgument kSliderValueArg[] = {{"Value", plat::VT_R8, true}};
constexpr plat::ControlEvent kGraphEvents[] = {
    plat::describeEvent("SliderValueChange", 1, kSliderValueArg)};

double axisNumber(plat::Unknown* axis, plat::DispId id) { return chart::get(axis, id).toR8(); }

}  // namespace

ctrlBarGraph::ctrlBarGraph() { ScaleMode(plat::vbPixels); }

std::span<const plat::DesignedControl> ctrlBarGraph::designedControls() const {
  return kGraphDesign;
}

plat::EventTable ctrlBarGraph::Events() { return kGraphEvents; }

_ctrlBar* ctrlBarGraph::bar() { return plat::query<_ctrlBar>(Controls().Item(kBarName)).get(); }
_ctrlSlider* ctrlBarGraph::slider() {
  return plat::query<_ctrlSlider>(Controls().Item(kSliderName)).get();
}

void ctrlBarGraph::UserControl_InitProperties() {
  plat::ControlHost& c = Controls();
  // The marker pictures, in the image list in marker order.
  const Variant images = plat::getProperty(c.Item(kImages), "ListImages");
  for (int i = 1; i <= 4; ++i)
    plat::callByName(images.objectPtr(), "Add",
                     {Variant::missing(), Variant::missing(),
                      Variant::dispatch(plat::ComPtr<plat::Unknown>(markerPicture(i)))});
  c.setHandler(kGraphAxis, "ActualRangeChanged",
               [this](std::span<Variant>) { scaleRangeChanged(); });
  c.Add(kBarProgId, kBarName);
  c.Visible(kBarName, true);
  c.ZOrder(kBarName, 0);
  c.Add(kSliderProgId, kSliderName);
  c.setHandler(kSliderName, "ValueChanged", [this](std::span<Variant> a) {
    Variant args[] = {Variant(a[0].toR8())};
    RaiseEvent(kGraphEvents[0], args);
  });
  c.Visible(kSliderName, true);
  c.ZOrder(kSliderName, 0);
  for (int i = 0; i < 4; ++i) {
    c.Add(kIndicatorProgId, kMarkerNames[i]);
    c.Visible(kMarkerNames[i], false);
    c.ZOrder(kMarkerNames[i], 0);
    auto marker = plat::query<_ctrlIndicator>(c.Item(kMarkerNames[i]));
    const Variant item = plat::callByName(images.objectPtr(), "Item", {Variant(i + 1)});
    const Variant picture = plat::getProperty(item.objectPtr(), "Picture");
    marker->Picture(plat::query<plat::IPicture>(picture.objectPtr()).get());
    marker->MaskColor(kMarkerRed);
  }
  scaleRangeChanged();
  c.Visible(kSliderName, false);
  sliderVisible_ = false;
  samples_.clear();
}

std::int16_t ctrlBarGraph::BorderStyle() {
  return static_cast<std::int16_t>(plat::UserControl::BorderStyle());
}
void ctrlBarGraph::BorderStyle(std::int16_t style) { plat::UserControl::BorderStyle(style); }

// The power of ten nearest the midpoint on a logarithmic scale; for a negative midpoint the
// negated power nearest its magnitude.
void ctrlBarGraph::SetRange(double low, double high) {
  if (low > high) std::swap(low, high);
  if (low == high) return;
  const double e = std::floor(std::log10(high - low) - 4);
  double c = (low + high) / 2;
  if (c == 0) c = high;
  const double m = std::copysign(std::pow(10.0, std::floor(std::log10(std::fabs(c)) + 0.5)), c);
  const double reach = std::pow(10.0, e + 8);
  plat::Unknown* axis = scale();
  chart::put(axis, chart::kRangeMax, Variant(m + reach));
  chart::put(axis, chart::kRangeMin, Variant(m - reach));
  chart::put(axis, chart::kResolution, Variant(std::pow(10.0, e)));
  chart::put(axis, chart::kActualMax, Variant(high));
  chart::put(axis, chart::kActualMin, Variant(low));
  scaleRangeChanged();
}

void ctrlBarGraph::GetRange(double& low, double& high) {
  low = axisNumber(scale(), chart::kActualMin);
  high = axisNumber(scale(), chart::kActualMax);
}

double ctrlBarGraph::Value() { return bar()->Value(); }

void ctrlBarGraph::Value(double v) {
  if (notRead_) {
    notRead_ = false;
    bar()->LabelStyle(1);
  }
  bar()->Value(v);
  if (!modRangeCalc::IsNotANumber(v)) trackMinMax(v);
}

void ctrlBarGraph::NotRead(std::string_view text) {
  notRead_ = true;
  _ctrlBar* b = bar();
  b->Caption(text);
  b->LabelStyle(2);
  b->Value(std::numeric_limits<double>::quiet_NaN());  // no filled box for no number
}

void ctrlBarGraph::Label(std::string_view label) {
  label_ = std::string(label);
  updateCaption();
}

void ctrlBarGraph::Unit(std::string_view unit) {
  unit_ = std::string(unit);
  updateCaption();
}

void ctrlBarGraph::updateCaption() {
  const std::string caption = unit_.empty() ? label_ : label_ + " [" + unit_ + "]";
  chart::put(scale(), chart::kCaption, Variant(caption));
}

void ctrlBarGraph::SliderVisible(bool on) {
  sliderVisible_ = on;
  Controls().Visible(kSliderName, on);
  UserControl_Resize();
}

bool ctrlBarGraph::SliderEnabled() { return slider()->SliderEnabled(); }
void ctrlBarGraph::SliderEnabled(bool on) { slider()->SliderEnabled(on); }
void ctrlBarGraph::SetSliderValue(double& value) { slider()->SetValue(value); }
std::int32_t ctrlBarGraph::BarColor() { return bar()->BarColor(); }
void ctrlBarGraph::BarColor(std::int32_t color) { bar()->BarColor(color); }
double ctrlBarGraph::SliderValue() { return slider()->Value(); }
void ctrlBarGraph::SliderValue(double v) { slider()->Value(v); }
bool ctrlBarGraph::ScaleInteractive() { return chart::get(scale(), chart::kInteractive).toBool(); }
void ctrlBarGraph::ScaleInteractive(bool on) {
  chart::put(scale(), chart::kInteractive, Variant(on));
}

void ctrlBarGraph::IndicatorsVisible(bool on) {
  indicatorsVisible_ = on;
  haveMinMax_ = false;
  hideMarkers();
  UserControl_Resize();
}

void ctrlBarGraph::hideMarkers() {
  hidePair(1);
  hidePair(0);
}

void ctrlBarGraph::hidePair(int pair) {
  plat::ControlHost& c = Controls();
  for (int i : {2 * pair + 1, 2 * pair}) {
    if (markers_[i].shown) c.Visible(kMarkerNames[i], false);
    markers_[i].shown = false;
  }
  if (lines_[pair].shown) c.Visible(kLineNames[pair], false);
  lines_[pair].shown = false;
}

void ctrlBarGraph::showMarker(int marker, std::int32_t left, std::int32_t top,
                              const std::string& tip) {
  plat::ControlHost& c = Controls();
  MarkerShown& m = markers_[marker];
  const std::string_view name = kMarkerNames[marker];
  if (left != m.left || top != m.top) {
    c.Move(name, left, top, c.Width(name), c.Height(name));
    m.left = left;
    m.top = top;
  }
  if (!m.shown) c.Visible(name, true);
  m.shown = true;
  if (tip != m.tip) {
    plat::putProperty(c.Extender(name).get(), "ToolTipText", Variant(tip));
    m.tip = tip;
  }
}

void ctrlBarGraph::showMarkerLine(int line, std::int32_t from, std::int32_t to, std::int32_t y) {
  LineShown& l = lines_[line];
  plat::ControlHost& c = Controls();
  if (from != l.from || to != l.to || y != l.y) {
    plat::Unknown* stroke = c.Item(kLineNames[line]);
    plat::putProperty(stroke, "X1", Variant(double(from)));
    plat::putProperty(stroke, "Y1", Variant(double(y)));
    plat::putProperty(stroke, "X2", Variant(double(to)));
    plat::putProperty(stroke, "Y2", Variant(double(y)));
    l.from = from;
    l.to = to;
    l.y = y;
  }
  if (!l.shown) c.Visible(kLineNames[line], true);
  l.shown = true;
}

void ctrlBarGraph::scaleRangeChanged() {
  plat::Unknown* axis = scale();
  const double min = axisNumber(axis, chart::kActualMin), max = axisNumber(axis, chart::kActualMax);
  bar()->MaxValue(max);
  bar()->MinValue(min);
  slider()->SetActualRange(min, max);
  slider()->SetRange(axisNumber(axis, chart::kRangeMin), axisNumber(axis, chart::kRangeMax),
                     axisNumber(axis, chart::kResolution));
  updateIndicators();
}

void ctrlBarGraph::UserControl_Resize() {
  const double width = ScaleWidth(), height = ScaleHeight();
  const double outerWidth = Width() / 15.0, outerHeight = Height() / 15.0;
  if (width < kLeastWidth) {
    Size(static_cast<std::int32_t>((kLeastWidth + (outerWidth - width)) * 15), Height());
    return;
  }
  plat::ControlHost& c = Controls();
  zoom_ = width / 300;
  const std::int32_t barArea = roundToLong(55 * zoom_ + 0.5);
  std::int32_t sliderHeight = 0;
  if (sliderVisible_) {
    c.Move(kSliderName, 0, 0, width, c.Height(kSliderName));
    sliderHeight = roundToLong(c.Height(kSliderName));
  }
  std::int32_t band = 2;
  if (indicatorsVisible_)
    band = zoom_ < kLeastMarkedZoom
               ? 0
               : std::max(17 - static_cast<std::int32_t>(std::floor(6 * zoom_ + 0.5)), 6);
  band = std::max(band, 2);
  const std::int32_t needed = barArea + sliderHeight + band;
  if (height != needed) {
    Size(Width(), static_cast<std::int32_t>((needed + (outerHeight - height)) * 15));
    return;
  }
  const auto barHeight = static_cast<std::int32_t>(std::floor(17 * zoom_ + 0.5));
  const std::int32_t margin = sliderVisible_
                                  ? slider()->GetMargin()
                                  : static_cast<std::int32_t>(std::floor(20 * zoom_ + 0.5));
  const std::int32_t scaleTop = band + 2 + barHeight + sliderHeight;
  c.Move(kGraphAxis, 0, scaleTop, width, height - scaleTop);
  c.Move(kBarName, margin - 2, sliderHeight + band, width - 2 * (margin - 2), barHeight);
  plat::Unknown* axis = scale();
  chart::put(axis, chart::kMarginLeft, Variant(margin));
  chart::put(axis, chart::kMarginRight, Variant(margin));
  auto font = plat::query<plat::IFontObject>(chart::get(axis, chart::kFont).objectPtr());
  if (font) font->Size(8 * zoom_);
  chart::put(axis, chart::kTickSize,
             Variant(static_cast<std::int32_t>(std::floor(10 * zoom_ + 0.5))));
  updateIndicators();
}

void ctrlBarGraph::trackMinMax(double v) {
  if (!indicatorsVisible_) return;
  if (!haveMinMax_) {
    fullMin_ = fullMax_ = v;
    haveMinMax_ = true;
    samples_.clear();
  }
  const std::int64_t now = wholeSecondsNow();
  samples_.push_back({now, v});
  if (!(v >= fullMin_)) fullMin_ = v;
  if (v > fullMax_) fullMax_ = v;
  while (!samples_.empty() && now - samples_.front().first > kRecentSeconds) samples_.pop_front();
  if (!samples_.empty()) {
    tempMin_ = tempMax_ = samples_.front().second;
    for (const auto& [when, x] : samples_) {
      if (!(x >= tempMin_)) tempMin_ = x;
      if (x > tempMax_) tempMax_ = x;
    }
  }
  updateIndicators();
}

void ctrlBarGraph::updateIndicators() {
  if (!indicatorsVisible_ || !haveMinMax_) return;
  plat::ControlHost& c = Controls();
  const std::int32_t top = sliderVisible_ ? roundToLong(c.Height(kSliderName)) : 0;
  if (zoom_ < kLeastMarkedZoom) {
    hideMarkers();
    return;
  }
  placePair(0, tempMin_, tempMax_, top, 4);
  placePair(1, fullMin_, fullMax_, top, 1);
}

void ctrlBarGraph::placePair(int pair, double low, double high, std::int32_t top,
                             std::int32_t lineOffset) {
  plat::Unknown* axis = scale();
  const Variant window(static_cast<std::int32_t>(hWnd()));
  const double values[2] = {low, high};
  double places[2] = {0, 0};
  bool placed = true;
  for (int i = 0; i < 2; ++i) {  // both are always asked
    Variant x, y;
    placed = plat::invokeById(axis, chart::kValueToPoint, plat::DISPATCH_METHOD,
                              {window, Variant(values[i]), Variant::byRef(&x), Variant::byRef(&y)})
                 .toBool() &&
             placed;
    places[i] = x.toR8();
  }
  if (!placed) {
    hidePair(pair);
    return;
  }
  const double width = ScaleWidth();
  const double axisLeft = Controls().Left(kGraphAxis);
  const std::string format = bar()->CurrentFormat();
  std::int32_t lefts[2];
  for (int i = 0; i < 2; ++i) {
    lefts[i] = roundToLong(
        std::clamp(axisLeft + places[i] - kTip, -double{kBeyondEdge}, width + kBeyondEdge));
    showMarker(2 * pair + i, lefts[i], top, plat::Format(Variant(values[i]), format));
  }
  showMarkerLine(pair, lefts[0] + kTip, lefts[1] + kTip, top + lineOffset);
}

}  // namespace VXRHCRVH__000Ctrl
