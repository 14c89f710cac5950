#include "stdctrl/trend/src/trend_data_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "platform/automation/codepage.h"
#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"
#include "platform/errors/errors.h"
#include "stdctrl/trend/src/trend_chart.h"

namespace VXRHCRVH__000Ctrl::trend {
namespace {

using plat::Variant;

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kRangeMembers = 4;
constexpr plat::DispId kRangeOrder[kRangeMembers] = {id::TimeDataMin, id::TimeDataMax, id::TimeMin,
                                                     id::TimeMax};

// One line of the stream: up to CR LF or a lone CR (a line feed alone belongs to the line);
// false at the end of the stream.
bool nextLine(std::istream& in, std::string& line) {
  line.clear();
  if (in.peek() == std::char_traits<char>::eof()) return false;
  std::getline(in, line, '\r');
  if (in.peek() == '\n') in.get();
  return true;
}

// A number as far as it reads, "," taken as the decimal point too; raises 6 beyond a double.
double numberIn(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = '.';
  return plat::Val(s);
}

// The count of a count line: the number before the first TAB as a 32-bit integer.
std::int32_t countIn(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return 0;
  const double r = std::nearbyint(numberIn(line.substr(0, tab)));
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) plat::raiseError(plat::rt::Overflow);
  return static_cast<std::int32_t>(r);
}

void readPoint(std::string_view line, int curve, TrendDataTarget& target) {
  const std::size_t tab = line.find('\t');
  const double time = tab == std::string_view::npos ? 0 : numberIn(line.substr(0, tab));
  double value = 0;
  try {
    value = numberIn(tab == std::string_view::npos ? line : line.substr(tab + 1));
  } catch (const plat::ComError&) {
    return;  // a value beyond the range of a double: the point is skipped
  }
  plat::ignoreErrors([&] { target.addPoint(curve, time, value); });
}

void readBlocks(std::istream& in, TrendDataTarget& target) {
  std::string line;
  auto need = [&] {
    if (!nextLine(in, line)) plat::raiseError(62, "", "Input past end of file");
  };
  for (int c = 0; c < kCurves; ++c) {
    need();
    target.beginCurve(c, plat::ansiToUtf8(line));
    for (int r = 0; r < kRangeMembers; ++r) {
      need();
      target.timeRange(r, numberIn(line));
    }
    need();
    const std::int32_t count = countIn(line);
    need();
    for (std::int32_t k = 0; k < count; ++k) {
      need();
      readPoint(line, c, target);
    }
    need();
    need();
  }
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

void readTrendData(std::istream& in, TrendDataTarget& target) {
  plat::ignoreErrors([&] { readBlocks(in, target); });
}

void SaveTrendData(plat::Unknown* chart, const std::string& fileName) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) return;
  const std::string text = trendDataText(chart);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool LoadTrendData(plat::Unknown* chart, const std::string& fileName,
                   const std::function<void()>& opened) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  opened();
  ChartDataTarget target(chart);
  readTrendData(in, target);
  return true;
}

void ShowRecording(plat::Unknown* chart) {
  ChartUpdateLock lock(chart);
  for (int c = 0; c < kCurves; ++c)
    put(chart, id::CurveScale, c,
        Variant(get(chart, id::CurvePointCount, {Variant(c)}).toI4() > 0 ? c + 1 : 0));
}

}  // namespace VXRHCRVH__000Ctrl::trend
