#include "sdkmodules/trend/src/recordings.h"

#include <charconv>
#include <cmath>
#include <optional>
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

// The points "x y" joined by ";" of a Values text (not empty); a point without its y, or a
// number that does not read, fails.
void addPointsOf(plat::Unknown* chart, std::int32_t i, std::string_view text) {
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = text.find(';', at);
    const std::string_view point =
        text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    const std::size_t space = point.find(' ');
    if (space == std::string_view::npos)
      plat::raiseError(plat::rt::SubscriptOutOfRange, kFileSource, "A point without its y");
    std::string_view y = point.substr(space + 1);
    y = y.substr(0, y.find(' '));
    addPoint(chart, i, ReadTrendNumber(point.substr(0, space)), ReadTrendNumber(y));
    if (end == std::string_view::npos) return;
    at = end + 1;
  }
}

// The reading of a loaded document under the update lock, which it releases on every way out.
void readDocument(plat::Unknown* chart, const plat::XmlDocument& document,
                  std::array<std::int32_t, 6>& colours, std::array<bool, kFileCurves>& off) {
  chart::UpdateLockBracket lock(chart);
  std::int16_t version = 0;
  if (const plat::XmlNode trend = document.selectSingleNode("Trend"))
    if (const auto v = trend.getAttribute("version")) version = Variant(*v).toI2();
  if (version != 1) return;
  // A curve the file gives no block is off, as one whose block holds no points.
  off.fill(true);
  double min = 0, max = 0;
  const auto readRange = [&](std::string_view path, plat::DispId low, plat::DispId high) {
    if (const plat::XmlNode range = document.selectSingleNode(path)) {
      if (const auto v = range.getAttribute("min")) min = ReadTrendNumber(*v);
      if (const auto v = range.getAttribute("max")) max = ReadTrendNumber(*v);
    }
    chart::put(chart, low, Variant(min));
    chart::put(chart, high, Variant(max));
  };
  readRange("Trend/Ranges/DataRange", chart::XScDataRangeMin, chart::XScDataRangeMax);
  readRange("Trend/Ranges/ActualRange", chart::XScActualRangeMin, chart::XScActualRangeMax);
  std::int16_t id = 0;
  std::string label;
  std::int32_t colour = 0;
  for (const plat::XmlNode& curve : document.selectNodes("Trend/Curves/Curve")) {
    if (const auto v = curve.getAttribute("id")) id = Variant(*v).toI2();
    if (const auto v = curve.getAttribute("label")) label = *v;
    if (const auto v = curve.getAttribute("color")) colour = Variant(*v).toI4();
    if (id < 1 || id > kFileCurves)
      plat::raiseError(plat::rt::SubscriptOutOfRange, kFileSource,
                       "No curve " + std::to_string(id));
    const std::int32_t i = id - 1;
    colours[static_cast<std::size_t>(i)] = colour;
    chart::call(chart, chart::ClearCurve, {Variant(i)});
    chart::put(chart, chart::YScText, curveScale(chart, i), Variant(label));
    chart::put(chart, chart::CurveText, i, Variant(label));
    const plat::XmlNode values = curve.selectSingleNode("Values");
    if (!values)
      plat::raiseError(plat::rt::ObjectNotSet, kFileSource, "A curve without its values");
    const std::string text = values.text();
    const std::string_view points = trimmed(text);
    off[static_cast<std::size_t>(i)] = points.empty();
    if (!points.empty()) addPointsOf(chart, i, points);
    chart::put(chart, chart::CurveColor, i, Variant(colour));
    chart::put(chart, chart::YScForeColor, curveScale(chart, i), Variant(colour));
  }
}

// ---- reading the text recording -------------------------------------------------------------

class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  // The next line, up to CR LF or a lone CR; raises 62 at the end of the text.
  std::string_view next() {
    if (at_ >= text_.size()) plat::raiseError(62, kFileSource, "Input past end of file");
    const std::size_t cr = text_.find('\r', at_);
    const std::size_t end = cr == std::string_view::npos ? text_.size() : cr;
    const std::string_view line = text_.substr(at_, end - at_);
    at_ = end + 1;
    if (cr != std::string_view::npos && at_ < text_.size() && text_[at_] == '\n') ++at_;
    return line;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

void readRecordingBlock(plat::Unknown* chart, std::int32_t i, Lines& lines) {
  chart::call(chart, chart::ClearCurve, {Variant(i)});
  const std::string caption = plat::ansiToUtf8(lines.next());
  chart::put(chart, chart::YScText, curveScale(chart, i), Variant(caption));
  chart::put(chart, chart::CurveText, i, Variant(caption));
  constexpr plat::DispId kRanges[] = {chart::XScDataRangeMin, chart::XScDataRangeMax,
                                      chart::XScActualRangeMin, chart::XScActualRangeMax};
  for (plat::DispId member : kRanges) chart::put(chart, member, Variant(plat::Val(lines.next())));
  const std::string_view countLine = lines.next();
  const double count = std::nearbyint(plat::Val(countLine.substr(0, countLine.find('\t'))));
  if (!(count <= 2147483647.0)) plat::raiseError(plat::rt::Overflow, kFileSource);
  lines.next();
  for (double k = 1; k <= count; ++k) {
    const std::string_view line = lines.next();
    const std::size_t tab = line.find('\t');
    const double x = tab == std::string_view::npos ? 0 : plat::Val(line.substr(0, tab));
    std::optional<double> y;
    plat::ignoreErrors(
        [&] { y = plat::Val(tab == std::string_view::npos ? line : line.substr(tab + 1)); });
    if (y) addPoint(chart, i, x, *y);
  }
  lines.next();
  lines.next();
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

TrendLoad LoadTrendDocument(plat::Unknown* chart, const std::string& path,
                            std::array<std::int32_t, 6>& colours) {
  plat::XmlDocument document;
  if (!document.load(plat::resolvePath(path))) return TrendLoad::NotLoaded;
  EnableAllCurves(chart);
  std::array<bool, kFileCurves> off{};
  if (plat::ignoreErrors([&] { readDocument(chart, document, colours, off); }) != 0)
    return TrendLoad::Failed;
  for (std::int32_t i = 0; i < kFileCurves; ++i)
    if (off[static_cast<std::size_t>(i)]) switchOff(chart, i);
  return TrendLoad::Loaded;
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

bool LoadTextRecording(plat::Unknown* chart, std::string_view text) {
  EnableAllCurves(chart);
  Lines lines(text);
  return plat::ignoreErrors([&] {
           chart::UpdateLockBracket lock(chart);
           for (std::int32_t i = 0; i < kFileCurves; ++i) readRecordingBlock(chart, i, lines);
         }) == 0;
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
  const std::size_t point = name.find('.');
  if (point == std::string::npos) return {};
  return plat::UCase(plat::Trim(std::string_view(name).substr(point + 1)));
}

}  // namespace CRVHARTSDKTrend2
