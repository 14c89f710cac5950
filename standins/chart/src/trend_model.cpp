#include "standins/chart/src/trend_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/automation/oledate.h"
#include "standins/chart/src/axis.h"

namespace CURVIXLib {
namespace {

constexpr plat::COLORREF kPalette[kCurveCount] = {
    0x0000FF, 0x008000, 0xFF0000, 0x008080, 0x800080, 0x808000,
    0x000080, 0x00FF00, 0x800000, 0x00FFFF, 0xFF00FF, 0x808080,
};
constexpr double kSecondsPerDay = 86400;
constexpr double kDayOf1970 = 25569;  // 1970-01-01 as a date number of the automation runtime
constexpr double kFarTime = 1e13;     // seconds: far beyond the dates the runtime knows
// The steps of the time axis, in seconds.
constexpr double kTimeSteps[] = {1,     2,     5,      10,     15,      30,      60,      120,
                                 300,   600,   900,    1800,   3600,    7200,    10800,   21600,
                                 43200, 86400, 172800, 604800, 1209600, 2592000, 7776000, 31536000};
constexpr std::int32_t kMargin = 6, kTick = 4, kLegendSwatch = 14, kTitleGap = 12, kBandGap = 6,
                       kLegendGap = 12;
constexpr plat::COLORREF kGridColor = 0xC0C0C0;
constexpr double kFarOut = 1e5;  // pixel places are kept within this, far beyond any target

std::int32_t pixel(double place) {
  return static_cast<std::int32_t>(std::lround(std::clamp(place, -kFarOut, kFarOut)));
}

bool drawable(const TrendPoint& p) {
  return p.status != kBreakStatus && std::isfinite(p.value) && std::isfinite(p.time);
}

void widen(TrendModel::Extent& e, double time, double value) {
  if (!e.any) {
    e = {time, time, value, value, true};
    return;
  }
  e.timeMin = std::min(e.timeMin, time);
  e.timeMax = std::max(e.timeMax, time);
  e.valueMin = std::min(e.valueMin, value);
  e.valueMax = std::max(e.valueMax, value);
}

double timeStep(double spanSeconds, double pixels, double minSpacing) {
  if (!(spanSeconds > 0) || !(pixels >= 1)) return 0;
  const double wanted = spanSeconds * minSpacing / pixels;
  for (double s : kTimeSteps)
    if (s >= wanted) return s;
  return 0;
}

void drawMarker(plat::Canvas& canvas, plat::POINT p, std::int32_t style) {
  const plat::RECT box{p.x - 2, p.y - 2, p.x + 3, p.y + 3};
  switch (style % 3) {
    case 0: canvas.rectangle(box); break;
    case 1: canvas.ellipse(box); break;
    default:
      canvas.line({box.left, box.top}, {box.right, box.bottom});
      canvas.line({box.left, box.bottom - 1}, {box.right, box.top - 1});
  }
}

void drawCurve(const TrendModel& model, const TrendCurve& curve, int scaleNumber,
               plat::Canvas& canvas, const plat::RECT& plot) {
  const ValueScale& scale = model.scales[scaleNumber - 1];
  if (model.timeMax == model.timeMin || scale.max == scale.min) return;
  const double xPerSecond = (plot.right - 1 - plot.left) / (model.timeMax - model.timeMin);
  const double yPerValue = (plot.top - (plot.bottom - 1)) / (scale.max - scale.min);
  canvas.setPen(plat::Pen{plat::resolveColor(curve.color), 1, plat::PS_SOLID});
  canvas.setBrush(plat::Brush{plat::resolveColor(curve.color), plat::BS_SOLID, 0});
  std::vector<plat::POINT> run;
  run.reserve(curve.points.size());
  auto flush = [&] {
    // A point alone (the first sample, one between breaks) is a dot of three pixels a side.
    if (run.size() == 1)
      canvas.fillRect({run[0].x - 1, run[0].y - 1, run[0].x + 2, run[0].y + 2},
                      plat::resolveColor(curve.color));
    if (run.size() > 1) canvas.polyline(run);
    run.clear();
  };
  for (const TrendPoint& p : curve.points) {
    if (!drawable(p)) {
      flush();
      continue;
    }
    const plat::POINT at{pixel(plot.left + (p.time - model.timeMin) * xPerSecond),
                         pixel(plot.bottom - 1 + (p.value - scale.min) * yPerValue)};
    if (run.empty() || run.back().x != at.x || run.back().y != at.y) run.push_back(at);
    if (curve.style >= 0) drawMarker(canvas, at, curve.style);
  }
  flush();
}

// A tick of the x axis at x, with its label (none for an empty one; left out where it would pass
// the chart's edge, the tick staying) and, when the grid is on, its grid line.
void drawXTick(const TrendModel& model, plat::Canvas& canvas, const plat::RECT& area,
               const plat::RECT& plot, std::int32_t x, const std::string& label) {
  canvas.line({x, plot.bottom}, {x, plot.bottom + kTick + 1});
  const std::int32_t labelLeft = x - canvas.textExtent(label).cx / 2;
  if (!label.empty() && labelLeft >= area.left &&
      labelLeft + canvas.textExtent(label).cx <= area.right)
    canvas.textOut({labelLeft, plot.bottom + kTick + 2}, label);
  if (model.options[0]) {
    canvas.setPen(plat::Pen{kGridColor, 1, plat::PS_DOT});
    canvas.line({x, plot.top}, {x, plot.bottom});
    canvas.setPen(plat::Pen{0, 1, plat::PS_SOLID});
  }
}

// The x ticks of the position style: numbers on a {1, 2, 5} x 10^k step, spaced by the ends'
// labels as whole numbers (or, on an axis of exponent labels, as the shortest of those). The
// band left of the plot is the value axis's, where a host lays its own scale: a label stays
// right of the plot's left edge (the first one starts there rather than centred on its tick)
// and inside the chart's right edge, and one that would then come closer than kLabelGap to the
// label before it is left out (its tick stays).
void paintPositionTicks(const TrendModel& model, plat::Canvas& canvas, const plat::RECT& area,
                        const plat::RECT& plot) {
  constexpr std::int32_t kLabelGap = 4;
  const double lo = model.timeMin, hi = model.timeMax;
  const LabelFormat coarse = labelFormatOf(lo, hi, std::max(std::fabs(lo), std::fabs(hi)));
  const LabelFormat ends = coarse.scientific ? coarse : labelFormatOf(lo, hi, 1);
  const double widest = std::max(canvas.textExtent(tickLabel(lo, ends)).cx,
                                 canvas.textExtent(tickLabel(hi, ends)).cx);
  const double step = tickStep(lo, hi, plot.right - 1 - plot.left, widest + 12.0);
  const LabelFormat format = labelFormatOf(lo, hi, step);
  std::optional<std::int32_t> lastRight;
  for (double v : ticksOf(lo, hi, step)) {
    const auto place = placeOnAxis(v, lo, hi, plot.left, plot.right - 1);
    if (!place) continue;
    const std::int32_t x = pixel(*place);
    drawXTick(model, canvas, area, plot, x, {});
    const std::string label = tickLabel(v, format);
    const std::int32_t width = canvas.textExtent(label).cx;
    const std::int32_t left =
        std::min(std::max(x - width / 2, static_cast<std::int32_t>(plot.left)), area.right - width);
    if (left < plot.left || (lastRight && left < *lastRight + kLabelGap)) continue;
    canvas.textOut({left, plot.bottom + kTick + 2}, label);
    lastRight = left + width;
  }
}

// The ticks of an upright value axis over a plot of that height, in the format of its labels.
struct ValueTicks {
  LabelFormat format;
  std::vector<AxisTick> ticks;
};
ValueTicks valueTicksOf(const ValueScale& scale, std::int32_t plotHeight, std::int32_t lineHeight) {
  const double length = plotHeight - 1;
  const double step = tickStep(scale.min, scale.max, length, lineHeight * 2.0);
  ValueTicks t;
  t.format = labelFormatOf(scale.min, scale.max, step);
  const double half = std::fabs(scale.max / 2 - scale.min / 2);
  const double pixelsPerUnit = half > 0 ? length / half / 2 : 0;
  t.ticks = valueAxisTicks(scale.min, scale.max, step, t.format, pixelsPerUnit, lineHeight);
  return t;
}

// The width of a value axis band: kAxisBand, or what its widest label, its tick and a gap to
// the next band take.
std::int32_t axisBandWidth(const ValueScale& scale, const plat::Canvas& canvas,
                           std::int32_t plotHeight, std::int32_t lineHeight) {
  std::int32_t widest = 0;
  const ValueTicks t = valueTicksOf(scale, plotHeight, lineHeight);
  for (const AxisTick& tick : t.ticks)
    if (tick.labelled)
      widest = std::max(widest, canvas.textExtent(tickLabel(tick.value, t.format)).cx);
  return std::max(kAxisBand, widest + kTick + 2 + kBandGap);
}

// The text cut short, a character at a time, with an ellipsis until it takes at most width
// pixels; the ellipsis alone where nothing else fits.
std::string fittedText(const plat::Canvas& canvas, const std::string& text, std::int32_t width) {
  if (canvas.textExtent(text).cx <= width) return text;
  static constexpr std::string_view kEllipsis = "\u2026";
  std::string cut = text;
  while (!cut.empty()) {
    // Drop one character, with its continuation bytes.
    do cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80);
    if (canvas.textExtent(cut + std::string(kEllipsis)).cx <= width) break;
  }
  return cut + std::string(kEllipsis);
}

}  // namespace

TrendModel::TrendModel() {
  for (int c = 0; c < kCurveCount; ++c) curves[c].color = kPalette[c];
  for (int k = 0; k < kScaleCount; ++k) scales[k].color = kPalette[k];
}

void TrendModel::append(int curve, double time, double value, std::int32_t status) {
  curves[curve].points.push_back({time, value, status});
  if (!haveTimeData) {
    timeDataMin = timeDataMax = time;
    haveTimeData = true;
  } else {
    timeDataMin = std::min(timeDataMin, time);
    timeDataMax = std::max(timeDataMax, time);
  }
}

void TrendModel::place(int curve, double time) {
  append(curve, time, 0, 0);
  fedLive = false;
}

bool TrendModel::followTo(double time) {
  if (positionStyle || !fedLive) return false;  // positions and recordings stay where they are
  const bool following = !haveTimeData || timeDataMax <= timeMax;
  if (!following || !(time > timeMax)) return false;
  const double on = time - timeMax;
  timeMin += on;
  timeMax += on;
  return true;
}

void TrendModel::appendLive(int curve, double time) {
  TrendCurve& c = curves[curve];
  fedLive = true;
  followTo(time);
  append(curve, time, c.newValue, c.pendingStatus.value_or(0));
  c.pendingStatus.reset();
  ++c.samples;
}

std::int32_t TrendModel::statusToShow(int curve) const {
  const TrendCurve& c = curves[curve];
  if (c.pendingStatus) return *c.pendingStatus;
  return c.points.empty() ? 0 : c.points.back().status;
}

void TrendModel::clear(int curve) {
  curves[curve].points.clear();
  curves[curve].samples = 0;
  curves[curve].pendingStatus.reset();
  if (std::all_of(curves.begin(), curves.end(),
                  [](const TrendCurve& c) { return c.points.empty(); }))
    haveTimeData = false;
}

TrendModel::Extent TrendModel::extentOf(int curve) const {
  Extent e;
  for (const TrendPoint& p : curves[curve].points)
    if (drawable(p)) widen(e, p.time, p.value);
  return e;
}

int TrendModel::scaleOfDrawn(int curve) const {
  const TrendCurve& c = curves[curve];
  if (c.visible == false) return 0;
  if (c.scale >= 1 && c.scale <= kScaleCount) return c.scale;
  return c.visible == true && curve + 1 <= kScaleCount ? curve + 1 : 0;
}

TrendModel::Extent TrendModel::valuesOfScale(int k) const {
  Extent e;
  for (int c = 0; c < kCurveCount; ++c) {
    if (scaleOfDrawn(c) != k) continue;
    const Extent one = extentOf(c);
    if (one.any) {
      widen(e, one.timeMin, one.valueMin);
      widen(e, one.timeMax, one.valueMax);
    }
  }
  return e;
}

std::vector<int> TrendModel::drawnScales() const {
  std::vector<int> out;
  for (int k = 1; k <= kScaleCount; ++k)
    for (int c = 0; c < kCurveCount; ++c)
      if (scaleOfDrawn(c) == k) {
        out.push_back(k);
        break;
      }
  return out;
}

// "TS1" then fields separated by ';': the four options, the border, the time range, per scale
// its limits and shown range, per curve its style. Numbers as %.17g: they read back exactly.
std::string TrendModel::encodeState() const {
  std::string s = "TS1";
  char buf[64];
  auto add = [&](double v) {
    std::snprintf(buf, sizeof buf, ";%.17g", v);
    s += buf;
  };
  for (bool on : options) add(on ? 1 : 0);
  add(borderStyle);
  add(timeMin);
  add(timeMax);
  for (const ValueScale& k : scales) {
    add(k.rangeMin);
    add(k.rangeMax);
    add(k.min);
    add(k.max);
  }
  for (const TrendCurve& c : curves) add(c.style);
  return s;
}

bool TrendModel::decodeState(std::string_view text) {
  constexpr std::size_t kFields = 4 + 1 + 2 + 4 * kScaleCount + kCurveCount;
  if (text.substr(0, 3) != "TS1") return false;
  std::vector<double> v;
  std::size_t at = 3;
  while (at < text.size()) {
    if (text[at] != ';' || v.size() == kFields) return false;
    const std::size_t end = std::min(text.find(';', at + 1), text.size());
    const std::string field(text.substr(at + 1, end - at - 1));
    char* stop = nullptr;
    const double d = std::strtod(field.c_str(), &stop);
    if (field.empty() || *stop != '\0' || !std::isfinite(d)) return false;
    v.push_back(d);
    at = end;
  }
  if (v.size() != kFields) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (v[i] != 0 && v[i] != 1) return false;
  if (v[4] != 0 && v[4] != 1) return false;
  for (std::size_t i = 0; i < kCurveCount; ++i)
    if (v[31 + i] != std::trunc(v[31 + i]) || std::fabs(v[31 + i]) > 1e6) return false;
  for (std::size_t i = 0; i < 4; ++i) options[i] = v[i] != 0;
  borderStyle = static_cast<std::int32_t>(v[4]);
  timeMin = v[5];
  timeMax = v[6];
  for (int k = 0; k < kScaleCount; ++k) {
    scales[k].rangeMin = v[7 + 4 * k];
    scales[k].rangeMax = v[8 + 4 * k];
    scales[k].min = v[9 + 4 * k];
    scales[k].max = v[10 + 4 * k];
  }
  for (int c = 0; c < kCurveCount; ++c) curves[c].style = static_cast<std::int32_t>(v[31 + c]);
  return true;
}

double chartTimeOf(double dateNumber) { return (dateNumber - kDayOf1970) * kSecondsPerDay; }

namespace {
// The date and time of day of a chart time, to the nearest second.
std::optional<plat::DateParts> partsOf(double chartTime) {
  if (!std::isfinite(chartTime) || std::fabs(chartTime) > kFarTime) return std::nullopt;
  const double second = std::round(chartTime);
  const double day = std::floor(second / kSecondsPerDay);
  auto parts = plat::dateToParts(kDayOf1970 + day);
  if (!parts) return std::nullopt;
  const auto ofDay = static_cast<int>(second - day * kSecondsPerDay);
  parts->hour = ofDay / 3600;
  parts->minute = ofDay / 60 % 60;
  parts->second = ofDay % 60;
  return parts;
}
}  // namespace

std::string dateTextIn(double chartTime, std::int32_t languageId) {
  const auto parts = partsOf(chartTime);
  if (!parts) return {};
  char buf[32];
  switch (languageId) {
    case 7:   // German
    case 25:  // Russian
      std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", parts->day, parts->month, parts->year);
      break;
    case 10:  // Spanish
    case 12:  // French
    case 16:  // Italian
      std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", parts->day, parts->month, parts->year);
      break;
    default:
      std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", parts->month, parts->day, parts->year);
  }
  return buf;
}

std::string dateTextAs(double chartTime, std::string_view format) {
  const auto parts = partsOf(chartTime);
  if (!parts) return {};
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 >= format.size()) {
      out += format[i];
      continue;
    }
    bool bare = false;
    char code = format[++i];
    if (code == '#' && i + 1 < format.size()) {
      bare = true;
      code = format[++i];
    }
    int value = -1;
    switch (code) {
      case 'd': value = parts->day; break;
      case 'm': value = parts->month; break;
      case 'y': value = parts->year % 100; break;
      case 'Y': value = parts->year; break;
      case 'H': value = parts->hour; break;
      case 'M': value = parts->minute; break;
      case 'S': value = parts->second; break;
      case '%': out += '%'; continue;
      default:
        out += '%';
        out += code;
        continue;
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, bare || code == 'Y' ? "%d" : "%02d", value);
    out += digits;
  }
  return out;
}

std::string timeOfDayText(double chartTime) {
  const auto parts = partsOf(chartTime);
  if (!parts) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", parts->hour, parts->minute, parts->second);
  return buf;
}

const std::string& TrendModel::legendName(int curve) const {
  const TrendCurve& c = curves[static_cast<std::size_t>(curve)];
  const int k = scaleOfDrawn(curve);
  return c.label.empty() && k > 0 ? scales[static_cast<std::size_t>(k - 1)].title : c.label;
}

TrendLayout layoutTrend(const TrendModel& model, const plat::Canvas& canvas, plat::RECT area) {
  TrendLayout l;
  l.lineHeight = canvas.textExtent("0").cy;
  const std::int32_t lh = l.lineHeight;
  plat::RECT inner = area;
  if (model.borderStyle != 0)
    inner = {area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
  std::int32_t top = inner.top + kMargin;
  if (model.positionStyle) {
    // One value axis band of scale 1; no legend, titles or time title. A line above the plot
    // and the x axis band beneath it leave room for the axes a host lays over the chart.
    top += lh + 2;
    const std::int32_t band = std::max<std::int32_t>(0, model.positionAxisBand);
    const std::int32_t left = inner.left + kMargin + band;
    const std::int32_t bottom = inner.bottom - kPositionXAxisBand;
    l.plot = {left, top, std::max(left + 1, inner.right - kMargin), std::max(top + 1, bottom)};
    l.axisBands.push_back({1, plat::RECT{left - band, top, left, bottom}});
    return l;
  }
  if (model.options[1]) {
    // The entries in lines: one that would pass the right edge opens the next line.
    const std::int32_t from = inner.left + kMargin, to = inner.right - kMargin;
    const std::int32_t room = std::max<std::int32_t>(0, to - from - kLegendSwatch - 4);
    std::int32_t x = from, lines = 1;
    for (int c = 0; c < kCurveCount; ++c) {
      if (model.scaleOfDrawn(c) == 0) continue;
      std::string name = fittedText(canvas, model.legendName(c), room);
      const std::int32_t width = kLegendSwatch + 4 + canvas.textExtent(name).cx;
      if (x > from && x + width > to) {
        x = from;
        ++lines;
      }
      const std::int32_t y = top + (lines - 1) * (lh + 2);
      l.legend.push_back({c, plat::RECT{x, y, x + width, y + lh}, std::move(name)});
      x += width + kLegendGap;
    }
    top += lines * (lh + 2) + 2;
  }
  // The titles of the value scales, the farthest axis's first: a title that would pass the
  // right edge opens the next line.
  const std::vector<int> drawn = model.drawnScales();
  {
    const std::int32_t from = inner.left + kMargin;
    std::int32_t x = from, lines = 1;
    for (auto k = drawn.rbegin(); k != drawn.rend(); ++k) {
      const std::int32_t w = canvas.textExtent(model.scales[*k - 1].title).cx;
      if (x > from && x + w > inner.right - kMargin) {
        x = from;
        ++lines;
      }
      l.titles.push_back({*k, plat::POINT{x, top + (lines - 1) * (lh + 2)}});
      x += w + kTitleGap;
    }
    top += lines * (lh + 2);
  }
  std::int32_t bottom = inner.bottom - kMargin - (kTick + 2 + lh);
  if (model.options[2]) bottom -= lh + 2;
  bottom = std::max(top + 1, bottom);
  std::vector<std::int32_t> widths;
  std::int32_t left = inner.left + kMargin;
  for (int k : drawn) {
    widths.push_back(axisBandWidth(model.scales[k - 1], canvas, bottom - top, lh));
    left += widths.back();
  }
  l.plot = {left, top, std::max(left + 1, inner.right - kMargin), bottom};
  std::int32_t right = left;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    l.axisBands.push_back({drawn[i], plat::RECT{right - widths[i], top, right, bottom}});
    right -= widths[i];
  }
  return l;
}

void paintTrend(const TrendModel& model, plat::Canvas& canvas, plat::RECT area) {
  if (isEmptyRect(area)) return;
  canvas.pushClip(area);
  const TrendLayout l = layoutTrend(model, canvas, area);
  const plat::RECT& plot = l.plot;
  canvas.setBkMode(plat::TRANSPARENT);
  if (model.borderStyle != 0) canvas.frameRect(area, 0);
  for (const LegendEntry& entry : l.legend) {
    const TrendCurve& curve = model.curves[entry.curve];
    const std::int32_t y = entry.place.top + l.lineHeight / 2;
    canvas.setPen(plat::Pen{plat::resolveColor(curve.color), 1, plat::PS_SOLID});
    canvas.line({entry.place.left, y}, {entry.place.left + kLegendSwatch, y});
    canvas.setTextColor(plat::resolveColor(curve.color));
    canvas.textOut({entry.place.left + kLegendSwatch + 4, entry.place.top}, entry.name);
  }
  for (const auto& [k, at] : l.titles) {
    canvas.setTextColor(plat::resolveColor(model.scales[k - 1].color));
    canvas.textOut(at, model.scales[k - 1].title);
  }
  // Value axes, nearest the plot first.
  for (const auto& [k, band] : l.axisBands) {
    const ValueScale& scale = model.scales[k - 1];
    const std::int32_t x = band.right - 1;
    canvas.setPen(plat::Pen{plat::resolveColor(scale.color), 1, plat::PS_SOLID});
    canvas.setTextColor(plat::resolveColor(scale.color));
    canvas.line({x, plot.top}, {x, plot.bottom});
    const ValueTicks ticks = valueTicksOf(scale, plot.bottom - plot.top, l.lineHeight);
    const LabelFormat& format = ticks.format;
    for (const AxisTick& t : ticks.ticks) {
      const auto place = placeOnAxis(t.value, scale.min, scale.max, plot.bottom - 1, plot.top);
      if (!place) continue;
      const std::int32_t y = pixel(*place);
      canvas.line({x - kTick, y}, {x, y});
      if (t.labelled) {
        const std::string label = tickLabel(t.value, format);
        canvas.textOut({x - kTick - 2 - canvas.textExtent(label).cx, y - l.lineHeight / 2}, label);
      }
      if (model.options[0] && !t.end && k == l.axisBands.front().first) {
        canvas.setPen(plat::Pen{kGridColor, 1, plat::PS_DOT});
        canvas.line({plot.left, y}, {plot.right, y});
        canvas.setPen(plat::Pen{plat::resolveColor(scale.color), 1, plat::PS_SOLID});
      }
    }
  }
  // The time axis.
  canvas.setPen(plat::Pen{0, 1, plat::PS_SOLID});
  canvas.setTextColor(0);
  canvas.line({plot.left, plot.bottom}, {plot.right, plot.bottom});
  const double minSpacing = canvas.textExtent("00:00:00").cx + 12.0;
  const double step = model.positionStyle ? 0
                                          : timeStep(model.timeMax - model.timeMin,
                                                     plot.right - 1 - plot.left, minSpacing);
  if (model.positionStyle) paintPositionTicks(model, canvas, area, plot);
  if (step > 0) {
    const double first = std::ceil(model.timeMin / step - 1e-6) * step;
    for (double s = first; s <= model.timeMax + 1e-6; s += step) {
      const auto place = placeOnAxis(s, model.timeMin, model.timeMax, plot.left, plot.right - 1);
      if (!place) break;
      drawXTick(model, canvas, area, plot, pixel(*place), timeOfDayText(s));
    }
  }
  if (model.options[2] && !model.positionStyle) {
    std::string title = model.timeTitle;
    const std::string date = model.dateFormat.empty() ? dateTextIn(model.timeMin, model.languageId)
                                                      : dateTextAs(model.timeMin, model.dateFormat);
    if (!date.empty()) title += " (" + date + ")";
    canvas.textOut({(plot.left + plot.right - canvas.textExtent(title).cx) / 2,
                    plot.bottom + kTick + 4 + l.lineHeight},
                   title);
  }
  if (model.options[3]) canvas.frameRect({plot.left, plot.top, plot.right, plot.bottom + 1}, 0);
  // The dot of a point at an end of the plot is drawn whole.
  canvas.pushClip({plot.left - 1, plot.top - 1, plot.right + 2, plot.bottom + 2});
  for (int c = 0; c < kCurveCount; ++c)
    if (const int k = model.scaleOfDrawn(c)) drawCurve(model, model.curves[c], k, canvas, plot);
  canvas.popClip();
  canvas.popClip();
}

}  // namespace CURVIXLib
