#include "stdctrl/trend/src/trend_data_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/automation/codepage.h"
#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"
#include "platform/automation/text.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "stdctrl/trend/src/trend_chart.h"

namespace VXRHCRVH__000Ctrl::trend {
namespace {

using plat::Variant;

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kRangeMembers = 4;
constexpr plat::DispId kRangeOrder[kRangeMembers] = {id::TimeDataMin, id::TimeDataMax, id::TimeMin,
                                                     id::TimeMax};

// The text with "," read as the decimal point too.
std::string withPoint(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

// Whether a number starts the text, as the lenient reading takes it (blanks, TABs and line
// feeds skipped, "." or "," its decimal point).
bool numberStarts(std::string_view text) { return plat::ValFindsNumber(withPoint(text)); }

// A number as far as it reads; raises 6 beyond a double.
double numberIn(std::string_view text) { return plat::Val(withPoint(text)); }

// A number the file must hold where it stands: none where no number starts or it is beyond a
// double.
std::optional<double> fieldIn(std::string_view text) {
  if (!numberStarts(text)) return std::nullopt;
  std::optional<double> v;
  plat::ignoreErrors([&] { v = numberIn(text); });
  return v;
}

struct CurveBlock {
  std::string title;
  double ranges[kRangeMembers] = {};
  std::vector<std::pair<double, double>> points;
};

// The six blocks of a text, or what is wrong with it.
TrendDataRead parseBlocks(std::string_view text, std::array<CurveBlock, kCurves>& blocks) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return {TrendDataFault::Empty, {}};
  plat::TextLines lines(text);
  std::string_view line;
  for (int c = 0; c < kCurves; ++c) {
    // A text whose first block does not read is no recording; a later one is damaged.
    const TrendDataFault broken = c == 0 ? TrendDataFault::NotRecording : TrendDataFault::Damaged;
    const TrendDataFault ended = c == 0 ? TrendDataFault::NotRecording : TrendDataFault::CutShort;
    CurveBlock& block = blocks[static_cast<std::size_t>(c)];
    if (!lines.next(line)) return {ended, {}};
    block.title = plat::ansiToUtf8(line);
    for (double& range : block.ranges) {
      if (!lines.next(line)) return {ended, {}};
      const std::optional<double> v = fieldIn(line);
      if (!v) return {broken, {}};
      range = *v;
    }
    if (!lines.next(line)) return {ended, {}};
    // The count: the number before the first TAB, halves to even; none without a TAB.
    double count = 0;
    if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
      const std::string_view counted = line.substr(0, tab);
      if (!numberStarts(counted)) return {broken, {}};
      std::optional<double> v;
      plat::ignoreErrors([&] { v = std::nearbyint(numberIn(counted)); });
      if (!v || *v > 2147483647.0) return {TrendDataFault::Count, std::string(plat::Trim(counted))};
      // A curve without points may count -1, as the chart counts it.
      count = std::max(*v, 0.0);
    }
    if (!lines.next(line)) return {TrendDataFault::CutShort, {}};
    if (count > static_cast<double>(lines.left())) return {TrendDataFault::CutShort, {}};
    for (double k = 0; k < count; ++k) {
      if (!lines.next(line)) return {TrendDataFault::CutShort, {}};
      // "time TAB value"; a line without a TAB is a value at time 0.
      const std::size_t tab = line.find('\t');
      const std::string_view valueText =
          tab == std::string_view::npos ? line : line.substr(tab + 1);
      std::optional<double> time = 0.0;
      if (tab != std::string_view::npos) time = fieldIn(line.substr(0, tab));
      if (!time || !numberStarts(valueText)) return {TrendDataFault::Damaged, {}};
      // A value beyond the range of a double is a point left out.
      plat::ignoreErrors([&] { block.points.emplace_back(*time, numberIn(valueText)); });
    }
    // The two lines after the points; the last block may end without them.
    for (int n = 0; n < 2; ++n)
      if (!lines.next(line) && c + 1 < kCurves) return {TrendDataFault::CutShort, {}};
  }
  return {};
}

std::string rangeText(double v) { return (v >= 0 ? " " : "") + trendNumberText(v) + " "; }

}  // namespace

void ChartDataTarget::beginCurve(int curve, std::string_view title) {
  call(chart_, id::ClearCurve, {Variant(curve)});
  // The curve's scale is c + 1; the block's title names the curve in the legend too.
  setTitleOfScale(chart_, curve + 1, title);
  put(chart_, id::CurveLabel, curve, Variant(std::string(title)));
}

void ChartDataTarget::timeRange(int which, double value) {
  put(chart_, kRangeOrder[which], Variant(value));
}

void ChartDataTarget::addPoint(int curve, double time, double value) {
  call(chart_, id::AddPointTime, {Variant(curve), Variant(time), Variant(1)});
  call(chart_, id::AddPointValue,
       {Variant(curve), Variant(value), Variant(0), Variant(false), Variant(1)});
}

std::string trendNumberText(double value) {
  static const plat::Locale kInvariant = plat::Locale::english();
  return plat::detail::doubleText(value, 15, kInvariant);
}

std::string trendDataText(plat::Unknown* chart) {
  std::string text;
  plat::ignoreErrors([&] {
    for (int c = 0; c < kCurves; ++c) {
      // The chart answers -1 for a curve without points; the file counts 0 for it.
      const std::int32_t count =
          std::max(get(chart, id::CurvePointCount, {Variant(c)}).toI4(), std::int32_t{0});
      const std::int32_t last = get(chart, id::CurveSampleCount, {Variant(c)}).toI4();
      // The title of the curve's own scale, c + 1, in the ANSI code page both readers of the
      // file take (this page's and the trend recorder's viewer): Windows-1252 here, where "°C"
      // is the byte 0xB0 and a character the code page lacks becomes "?".
      std::string block = plat::utf8ToAnsi(titleOfScale(chart, c + 1));
      block += kLineEnd;
      for (plat::DispId member : kRangeOrder) {
        block += rangeText(get(chart, member).toR8());
        block += kLineEnd;
      }
      block += std::to_string(count) + "\t" + std::to_string(last);
      block += kLineEnd;
      block += kLineEnd;
      text += block;
      for (std::int32_t k = 1; k <= count; ++k) {
        double time = 0, value = 0;
        std::int32_t status = 0;
        call(chart, id::GetPointTime, {Variant(c), Variant(k), Variant::byRef(&time), Variant(1)});
        call(chart, id::GetPointValue,
             {Variant(c), Variant(k), Variant::byRef(&value), Variant::byRef(&status),
              Variant(false), Variant(1)});
        text += trendNumberText(time) + "\t" + trendNumberText(value);
        text += kLineEnd;
      }
      text += kLineEnd;
      text += kLineEnd;
    }
  });
  return text;
}

TrendDataRead readTrendData(std::string_view text, TrendDataTarget& target,
                            const std::function<void()>& accepted) {
  std::array<CurveBlock, kCurves> blocks;
  const TrendDataRead read = parseBlocks(text, blocks);
  if (read.fault != TrendDataFault::None) return read;
  if (accepted) accepted();
  // A failing call for a title or a range ends the reading there; one for a point is passed by.
  plat::ignoreErrors([&] {
    for (int c = 0; c < kCurves; ++c) {
      const CurveBlock& block = blocks[static_cast<std::size_t>(c)];
      target.beginCurve(c, block.title);
      for (int r = 0; r < kRangeMembers; ++r) target.timeRange(r, block.ranges[r]);
      for (const std::pair<double, double>& point : block.points)
        plat::ignoreErrors([&] { target.addPoint(c, point.first, point.second); });
    }
  });
  return read;
}

std::string SaveTrendData(plat::Unknown* chart, const std::string& fileName) {
  return plat::writeFileOrReason(fileName, trendDataText(chart));
}

TrendDataRead LoadTrendData(plat::Unknown* chart, const std::string& fileName,
                            const std::function<void()>& shown) {
  std::string text;
  if (std::string reason = plat::readFileOrReason(fileName, text); !reason.empty())
    return {TrendDataFault::Unreadable, std::move(reason)};
  ChartDataTarget target(chart);
  return readTrendData(text, target, shown);
}

void ShowRecording(plat::Unknown* chart) {
  ChartUpdateLock lock(chart);
  for (int c = 0; c < kCurves; ++c)
    put(chart, id::CurveScale, c,
        Variant(get(chart, id::CurvePointCount, {Variant(c)}).toI4() > 0 ? c + 1 : 0));
}

}  // namespace VXRHCRVH__000Ctrl::trend
