#include "sdkmodules/trend/src/recordings.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/automation/codepage.h"
#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"
#include "platform/automation/text.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/xml/xml.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/trend_config.h"
#include "sdkmodules/trend/src/trend_tools.h"

namespace CRVHARTSDKTrend2 {
namespace {

using plat::Variant;

constexpr std::string_view kCrLf = "\r\n";
constexpr char kFileSource[] = "ctrlStdTrend";
constexpr int kFileCurves = 6;
// The x ranges of a recording, in its order: the data's extent, then the window shown.
constexpr plat::DispId kXRanges[] = {chart::XScDataRangeMin, chart::XScDataRangeMax,
                                     chart::XScActualRangeMin, chart::XScActualRangeMax};

const plat::Locale& numberLocale() {
  static const plat::Locale kInvariant = plat::Locale::english();
  return kInvariant;
}

void appendNumber(std::string& out, double value) {
  plat::detail::appendDoubleText(out, value, 15, numberLocale());
}

std::string hexColour(std::int32_t colour) {
  char digits[16];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(colour), 16).ptr;
  return plat::UCase(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

std::int32_t curveScale(plat::Unknown* chart, std::int32_t i) {
  return chart::get(chart, chart::CurveScale, {Variant(i)}).toI4();
}

// A curve switched off: on no scale and not drawn.
void switchOff(plat::Unknown* chart, std::int32_t i) {
  chart::put(chart, chart::CurveScale, i, Variant(0));
  chart::put(chart, chart::CurveVisible, i, Variant(false));
}

// The points of a curve that is on, "x y" joined by ";".
void appendPoints(plat::Unknown* chart, std::int32_t i, std::int32_t count, std::string& out) {
  for (std::int32_t k = 1; k <= count; ++k) {
    double x = 0, y = 0;
    std::int32_t status = 0;
    chart::call(chart, chart::GetCurveX, {Variant(i), Variant(k), Variant::byRef(&x), Variant(1)});
    chart::call(chart, chart::GetCurveY,
                {Variant(i), Variant(k), Variant::byRef(&y), Variant::byRef(&status),
                 Variant(false), Variant(1)});
    if (k > 1) out += ';';
    appendNumber(out, x);
    out += ' ';
    appendNumber(out, y);
  }
}

// One curve block of a curve that is on; the chart calls of its head fail the whole text, those
// of its values only the block (answered empty). A curve that is off (no variable assigned, no
// data loaded) has no block: its scale number 0 would give it the time axis's caption.
std::string curveBlock(plat::Unknown* chart, std::int32_t i) {
  const std::int32_t scale = curveScale(chart, i);
  if (scale == 0) return {};
  const std::int32_t colour = chart::get(chart, chart::CurveColor, {Variant(i)}).toI4();
  const std::string label = Tools::XmlEscape(chart::get(chart, chart::YScText, {Variant(scale)}));
  std::string block = "\t<!-- Color: HEX BGR 0x" + hexColour(colour) + " --> ";
  block += kCrLf;
  block += "\t<Curve id='" + std::to_string(i + 1) + "' label='" + label + "' color='" +
           std::to_string(colour) + "'>";
  block += kCrLf;
  bool read = false;
  plat::ignoreErrors([&] {
    // The chart counts -1 for a curve without points.
    const std::int32_t count =
        std::max(chart::get(chart, chart::CurveValueCount, {Variant(i)}).toI4(), 0);
    block += "\t<Values n='" + std::to_string(count) + "'>";
    block += kCrLf;
    block += "\t\t";
    appendPoints(chart, i, count, block);
    read = true;
  });
  if (!read) return {};
  block += kCrLf;
  block += "\t</Values>";
  block += kCrLf;
  block += "\t</Curve>";
  block += kCrLf;
  return block;
}

std::string rangeLine(std::string_view element, double min, double max) {
  std::string line = "\t<";
  line += element;
  line += " min='";
  appendNumber(line, min);
  line += "' max='";
  appendNumber(line, max);
  line += "'/>";
  line += kCrLf;
  return line;
}

// ---- reading the trend data file ------------------------------------------------------------

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

[[noreturn]] void noNumber(std::string_view text) {
  plat::raiseError(plat::rt::TypeMismatch, kFileSource,
                   "No number: " + std::string(text.substr(0, 40)));
}

void addPoint(plat::Unknown* chart, std::int32_t i, double x, double y) {
  chart::call(chart, chart::AddCurveX, {Variant(i), Variant(x), Variant(1)});
  chart::call(chart, chart::AddCurveY,
              {Variant(i), Variant(y), Variant(0), Variant(false), Variant(1)});
}

// The number as plat::Val reads it ("." its only decimal point), where one starts; none beyond a
// double.
std::optional<double> textNumber(std::string_view text) {
  if (!plat::ValFindsNumber(text)) return std::nullopt;
  std::optional<double> v;
  plat::ignoreErrors([&] { v = plat::Val(text); });
  return v;
}

bool blank(std::string_view bytes) {
  return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Whether the bytes begin as an XML document does: an XML declaration or an element, after a
// byte order mark and blanks.
bool looksLikeXml(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const std::size_t at = bytes.find_first_not_of(" \t\r\n");
  if (at == std::string_view::npos || bytes[at] != '<' || at + 1 >= bytes.size()) return false;
  const char c = bytes[at + 1];
  return c == '?' || c == '!' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

RecordingRead fault(RecordingFault f, std::string detail = {}) {
  RecordingRead r;
  r.fault = f;
  r.detail = std::move(detail);
  return r;
}

// The points "x y" joined by ";" of a Values text (not empty); false for a point without its
// y or a number that does not read.
bool pointsOf(std::string_view text, std::vector<std::pair<double, double>>& points) {
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = text.find(';', at);
    const std::string_view point =
        text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    const std::size_t space = point.find(' ');
    if (space == std::string_view::npos) return false;
    std::string_view y = point.substr(space + 1);
    y = y.substr(0, y.find(' '));
    if (plat::ignoreErrors([&] {
          points.emplace_back(ReadTrendNumber(point.substr(0, space)), ReadTrendNumber(y));
        }) != 0)
      return false;
    if (end == std::string_view::npos) return true;
    at = end + 1;
  }
}

// The curves and ranges of a loaded trend data document.
RecordingRead readDocument(const plat::XmlDocument& document) {
  std::int16_t version = 0;
  if (const plat::XmlNode trend = document.selectSingleNode("Trend"))
    if (const auto v = trend.getAttribute("version"))
      plat::ignoreErrors([&] { version = Variant(*v).toI2(); });
  if (version != 1) return fault(RecordingFault::NotRecording);
  RecordingRead read;
  Recording& r = read.recording;
  double min = 0, max = 0;
  const auto readRange = [&](std::string_view path, double* low, double* high) {
    if (const plat::XmlNode range = document.selectSingleNode(path)) {
      if (const auto v = range.getAttribute("min")) min = ReadTrendNumber(*v);
      if (const auto v = range.getAttribute("max")) max = ReadTrendNumber(*v);
    }
    *low = min;
    *high = max;
  };
  if (plat::ignoreErrors([&] {
        readRange("Trend/Ranges/DataRange", &r.ranges[0], &r.ranges[1]);
        readRange("Trend/Ranges/ActualRange", &r.ranges[2], &r.ranges[3]);
      }) != 0)
    return fault(RecordingFault::Damaged);
  // A missing attribute keeps the previous Curve's.
  std::string id = "0", label, colour = "0";
  for (const plat::XmlNode& curve : document.selectNodes("Trend/Curves/Curve")) {
    if (const auto v = curve.getAttribute("id")) id = *v;
    if (const auto v = curve.getAttribute("label")) label = *v;
    if (const auto v = curve.getAttribute("color")) colour = *v;
    RecordedCurve c;
    std::int16_t n = 0;
    if (plat::ignoreErrors([&] {
          n = Variant(id).toI2();
          c.colour = Variant(colour).toI4();
        }) != 0 ||
        n < 1 || n > kFileCurves)
      return fault(RecordingFault::Damaged);
    c.index = n - 1;
    c.label = label;
    const plat::XmlNode values = curve.selectSingleNode("Values");
    if (!values) return fault(RecordingFault::Damaged);
    // The count is not read (the points tell their number), but one no trend can hold is no
    // count of a recording.
    if (const auto count = values.getAttribute("n")) {
      std::optional<double> v;
      plat::ignoreErrors([&] { v = std::nearbyint(Variant(*count).toR8()); });
      if (v && (*v > 2147483647.0 || *v < -1)) return fault(RecordingFault::Count, *count);
    }
    const std::string text = values.text();
    const std::string_view points = trimmed(text);
    c.off = points.empty();
    if (!c.off && !pointsOf(points, c.points)) return fault(RecordingFault::Damaged);
    r.curves.push_back(std::move(c));
  }
  return read;
}

}  // namespace

std::string TrendNumberText(double value) {
  std::string s;
  appendNumber(s, value);
  return s;
}

double ReadTrendNumber(std::string_view text) {
  std::string s(trimmed(text));
  for (char& c : s)
    if (c == ',') c = '.';
  std::string_view digits(s);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || !(digits.front() == '-' || digits.front() == '.' ||
                          (digits.front() >= '0' && digits.front() <= '9')))
    noNumber(text);
  double value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
    noNumber(text);
  return value;
}

std::string TrendDataText(plat::Unknown* chart, const plat::Collection& channels, bool* complete) {
  std::string text = "<?xml version=\"1.0\"?>";
  text += kCrLf;
  text += "<Trend version=\"1\">";
  text += kCrLf;
  const bool whole =
      plat::ignoreErrors([&] {
        std::string ranges = "<Ranges>";
        ranges += kCrLf;
        ranges += rangeLine("DataRange", chart::get(chart, chart::XScDataRangeMin).toR8(),
                            chart::get(chart, chart::XScDataRangeMax).toR8());
        ranges += rangeLine("ActualRange", chart::get(chart, chart::XScActualRangeMin).toR8(),
                            chart::get(chart, chart::XScActualRangeMax).toR8());
        ranges += "</Ranges>";
        ranges += kCrLf;
        text += ranges;
        text += kCrLf;
        text += "<Curves>";
        text += kCrLf;
        const std::int32_t count = channels.Count();
        for (std::int32_t k = 1; k <= kFileCurves && k <= count; ++k) {
          const clsCurve* curve = curveOf(channels.Item(Variant(k)));
          if (!curve) continue;
          text += curveBlock(chart, Variant(curve->Id).toI4() - 1);
        }
        text += "</Curves>";
        text += kCrLf;
        text += "</Trend>";
        text += kCrLf;
      }) == 0;
  if (complete) *complete = whole;
  return text;
}

void EnableAllCurves(plat::Unknown* chart) {
  for (std::int32_t i = 0; i < kFileCurves; ++i) {
    chart::call(chart, chart::ClearCurve, {Variant(i)});
    chart::put(chart, chart::CurveScale, i, Variant(i + 1));
    chart::put(chart, chart::CurveVisible, i, Variant(true));
    chart::put(chart, chart::YScText, i + 1, Variant(std::string()));
    chart::put(chart, chart::CurveText, i, Variant("Curve " + std::to_string(i)));
  }
}

RecordingRead ReadTrendDocument(std::string_view bytes) {
  if (blank(bytes)) return fault(RecordingFault::Empty);
  plat::XmlDocument document;
  if (!document.loadXML(bytes))
    // A document that starts as one and does not end as one is cut short.
    return fault(looksLikeXml(bytes) ? RecordingFault::CutShort : RecordingFault::NotRecording);
  return readDocument(document);
}

void ShowTrendDocument(plat::Unknown* chart, const Recording& recording,
                       std::array<std::int32_t, 6>& colours) {
  EnableAllCurves(chart);
  // A curve the file gives no block is off, as one whose block holds no points.
  std::array<bool, kFileCurves> off;
  off.fill(true);
  {
    chart::UpdateLockBracket lock(chart);
    for (int k = 0; k < 4; ++k) chart::put(chart, kXRanges[k], Variant(recording.ranges[k]));
    for (const RecordedCurve& c : recording.curves) {
      const std::int32_t i = c.index;
      colours[static_cast<std::size_t>(i)] = c.colour;
      chart::call(chart, chart::ClearCurve, {Variant(i)});
      chart::put(chart, chart::YScText, curveScale(chart, i), Variant(c.label));
      chart::put(chart, chart::CurveText, i, Variant(c.label));
      off[static_cast<std::size_t>(i)] = c.off;
      for (const auto& point : c.points) addPoint(chart, i, point.first, point.second);
      chart::put(chart, chart::CurveColor, i, Variant(c.colour));
      chart::put(chart, chart::YScForeColor, curveScale(chart, i), Variant(c.colour));
    }
  }
  for (std::int32_t i = 0; i < kFileCurves; ++i)
    if (off[static_cast<std::size_t>(i)]) switchOff(chart, i);
}

void FitCurvesToData(plat::Unknown* chart) {
  for (std::int32_t i = 0; i < kFileCurves; ++i) {
    const std::int32_t scale = curveScale(chart, i);
    if (scale == 0 || !chart::get(chart, chart::YScActive, {Variant(scale)}).toBool()) continue;
    double first = 0, last = 0, low = 0, high = 0;
    chart::call(chart, chart::GetCurveDataRange,
                {Variant(i), Variant::byRef(&first), Variant::byRef(&last), Variant::byRef(&low),
                 Variant::byRef(&high)});
    const double margin = high == low ? 0.5 : (high - low) / 10;
    chart::put(chart, chart::YScActualRangeMin, scale, Variant(low - margin));
    chart::put(chart, chart::YScRangeMin, scale, Variant(low - margin));
    chart::put(chart, chart::YScActualRangeMax, scale, Variant(high + margin));
    chart::put(chart, chart::YScRangeMax, scale, Variant(high + margin));
  }
}

RecordingRead ReadTextRecording(std::string_view text) {
  if (blank(text)) return fault(RecordingFault::Empty);
  RecordingRead read;
  Recording& r = read.recording;
  plat::TextLines lines(text);
  std::string_view line;
  for (std::int32_t i = 0; i < kFileCurves; ++i) {
    // A text whose first block's head does not read is no recording; a later one is damaged.
    const RecordingFault broken = i == 0 ? RecordingFault::NotRecording : RecordingFault::Damaged;
    const RecordingFault ended = i == 0 ? RecordingFault::NotRecording : RecordingFault::CutShort;
    RecordedCurve c;
    c.index = i;
    if (!lines.next(line)) return fault(ended);
    c.label = plat::ansiToUtf8(line);
    // Each block gives the x ranges; the last block's stay.
    for (double& range : r.ranges) {
      if (!lines.next(line)) return fault(ended);
      const std::optional<double> v = textNumber(line);
      if (!v) return fault(broken);
      range = *v;
    }
    if (!lines.next(line)) return fault(ended);
    const std::string_view counted = line.substr(0, line.find('\t'));
    const std::optional<double> number = textNumber(counted);
    if (!number) return fault(broken);
    const double count = std::nearbyint(*number);
    if (!(count <= 2147483647.0))
      return fault(RecordingFault::Count, std::string(plat::Trim(counted)));
    if (!lines.next(line) || count > static_cast<double>(lines.left()))
      return fault(RecordingFault::CutShort);
    for (double k = 1; k <= count; ++k) {
      lines.next(line);
      // "x TAB y"; a line without a TAB is a y at x 0.
      const std::size_t tab = line.find('\t');
      const std::string_view y = tab == std::string_view::npos ? line : line.substr(tab + 1);
      const std::optional<double> x = tab == std::string_view::npos
                                          ? std::optional<double>(0)
                                          : textNumber(line.substr(0, tab));
      if (!x || !plat::ValFindsNumber(y)) return fault(RecordingFault::Damaged);
      // A y beyond the range of a double is a point left out.
      plat::ignoreErrors([&] { c.points.emplace_back(*x, plat::Val(y)); });
    }
    // The two lines after the points; the last block may end without them.
    for (int n = 0; n < 2; ++n)
      if (!lines.next(line) && i + 1 < kFileCurves) return fault(RecordingFault::CutShort);
    r.curves.push_back(std::move(c));
  }
  return read;
}

void ShowTextRecording(plat::Unknown* chart, const Recording& recording) {
  EnableAllCurves(chart);
  chart::UpdateLockBracket lock(chart);
  for (const RecordedCurve& c : recording.curves) {
    chart::call(chart, chart::ClearCurve, {Variant(c.index)});
    chart::put(chart, chart::YScText, curveScale(chart, c.index), Variant(c.label));
    chart::put(chart, chart::CurveText, c.index, Variant(c.label));
    for (int k = 0; k < 4; ++k) chart::put(chart, kXRanges[k], Variant(recording.ranges[k]));
    for (const auto& point : c.points) addPoint(chart, c.index, point.first, point.second);
  }
}

void DisableCurvesWithoutData(plat::Unknown* chart) {
  for (std::int32_t i = 0; i < kFileCurves; ++i) {
    const std::int32_t scale = curveScale(chart, i);
    const std::string caption =
        scale != 0 ? chart::get(chart, chart::YScText, {Variant(scale)}).toText() : std::string();
    bool off = caption.empty() || (caption.size() == 6 && caption.starts_with("Data ") &&
                                   caption[5] >= '0' && caption[5] <= '5');
    plat::ignoreErrors([&] {
      if (chart::get(chart, chart::CurveValueCount, {Variant(i)}).toI4() < 0) off = true;
    });
    if (off) switchOff(chart, i);
  }
}

std::string FileNameOfPath(std::string_view path) {
  std::size_t at = path.rfind('\\');
  if (at == std::string_view::npos) at = path.rfind('/');
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string FileExtension(std::string_view path) {
  const std::string name = FileNameOfPath(path);
  const std::size_t point = name.rfind('.');
  if (point == std::string::npos) return {};
  return plat::UCase(plat::Trim(std::string_view(name).substr(point + 1)));
}

RecordingKind RecordingKindOf(std::string_view path, std::string_view bytes) {
  const std::string extension = FileExtension(path);
  if (extension == "XML") return RecordingKind::TrendData;
  if (extension == "TXT") return RecordingKind::Text;
  return looksLikeXml(bytes) ? RecordingKind::TrendData : RecordingKind::Text;
}

}  // namespace CRVHARTSDKTrend2
