// The trend data file: the six curves of the trend chart as tab-separated text, written and read
// back by the trend page.
//
// Contract:
// - The text holds one block per curve c = 0 to 5: the title of the curve's value scale c + 1
//   in the ANSI code page (both readers of the file, the page's and the trend recorder's viewer,
//   take that code page); TimeDataMin, TimeDataMax, TimeMin and TimeMax, each a
//   number with a blank before it when not negative and a blank after it; the point count, a
//   TAB and CurveSampleCount(c); an empty line; one line "time TAB value" per point; two empty
//   lines. Every line ends with CR LF. Numbers are the general number text of the automation
//   runtime with 15 significant digits (exponent forms such as 1E-05 and 1.5E+20), always with
//   "." as the decimal point.
// - trendDataText answers the text of the chart; a failing chart call ends it there, and the
//   text holds the lines written before.
// - readTrendData reads such a text line by line (CR LF or a lone CR ends a line) into a
//   target: per block, the title clears the curve and names it and its scale c + 1 (the chart
//   as a target), the four ranges are set in
//   order, the count (the number before the first TAB, halves to even; 0 without a TAB) of
//   point lines are read. Numbers are read leniently: blanks, TABs and line feeds skipped, "."
//   or "," as the decimal point, as far as a number reads, 0 where none starts. The end of the
//   text, a number beyond the range of a double or a count beyond 32 bits in a title, range,
//   count or point time line, or a failing target call for a title or a range, ends the reading
//   with what was read kept; a point whose value is beyond the range of a double is skipped,
//   and a failing target call for a point is ignored. Nothing is reserved by a count read.
// - SaveTrendData writes the chart's text into the file (created, or emptied); a file that
//   cannot be opened writes nothing. LoadTrendData opens the file (false, nothing changed, when
//   it cannot), calls opened(), then reads it into the chart; errors end the load silently.
//   ShowRecording puts each curve that holds points on its scale c + 1 and the others off.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Ctrl::trend {

// What a trend data file is read into.
class TrendDataTarget {
 public:
  virtual ~TrendDataTarget() = default;
  virtual void beginCurve(int curve, std::string_view title) = 0;  // title in UTF-8
  virtual void timeRange(int which, double value) = 0;  // 0 data min, 1 data max, 2 min, 3 max
  virtual void addPoint(int curve, double time, double value) = 0;
};

// The chart's members as a target.
class ChartDataTarget final : public TrendDataTarget {
 public:
  explicit ChartDataTarget(plat::Unknown* chart) : chart_(chart) {}
  void beginCurve(int curve, std::string_view title) override;
  void timeRange(int which, double value) override;
  void addPoint(int curve, double time, double value) override;

 private:
  plat::Unknown* chart_;
};

std::string trendNumberText(double value);
std::string trendDataText(plat::Unknown* chart);
void readTrendData(std::istream& in, TrendDataTarget& target);

void SaveTrendData(plat::Unknown* chart, const std::string& fileName);
bool LoadTrendData(plat::Unknown* chart, const std::string& fileName,
                   const std::function<void()>& opened);
void ShowRecording(plat::Unknown* chart);

}  // namespace VXRHCRVH__000Ctrl::trend
