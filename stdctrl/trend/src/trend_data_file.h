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
// - readTrendData reads such a text (CR LF or a lone CR ends a line) and, only when the whole
//   of it is a recording, calls accepted() and gives it to a target: per block, the title
//   clears the curve and names it and its scale c + 1 (the chart as a target), the four ranges
//   in order, the points; a failing target call for a title or a range ends it there, one for a
//   point is passed by. Numbers are read leniently (blanks, TABs and line feeds skipped, "." or
//   "," as the decimal point, as far as a number reads), but a number must start where the
//   layout has one. What is wrong with a text that is refused: Empty (nothing but blanks);
//   NotRecording (the head of its first block does not read: a line short, or no number
//   where one belongs); Damaged (a later block has no number where one belongs, or a time beyond a
//   double); CutShort (it ends before its sixth block's points, or a count promises more lines
//   than follow); Count (a count beyond 32 bits; detail: the count as the file writes it). The
//   count is the number before the first TAB of its line, halves to even, 0 without a TAB, and
//   a negative one counts no point (-1 is the chart's count of a curve without points); a line
//   without a TAB is a value at time 0; a point whose value is beyond a double is left out; the
//   last block may end without its two empty lines; nothing is reserved by a count read.
// - SaveTrendData writes the chart's text into the file in one step and answers "", or the
//   system's reason why the file cannot be written, nothing changed. LoadTrendData reads the
//   file (Unreadable, detail the system's reason, when it cannot) into the chart as
//   readTrendData reads it. ShowRecording puts each curve that holds points on its scale c + 1
//   and the others off.
#pragma once

#include <functional>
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

enum class TrendDataFault { None, Unreadable, Empty, NotRecording, Damaged, CutShort, Count };
struct TrendDataRead {
  TrendDataFault fault = TrendDataFault::None;
  std::string detail;
};

std::string trendNumberText(double value);
std::string trendDataText(plat::Unknown* chart);
TrendDataRead readTrendData(std::string_view text, TrendDataTarget& target,
                            const std::function<void()>& accepted = {});

std::string SaveTrendData(plat::Unknown* chart, const std::string& fileName);
TrendDataRead LoadTrendData(plat::Unknown* chart, const std::string& fileName,
                            const std::function<void()>& accepted = {});
void ShowRecording(plat::Unknown* chart);

}  // namespace VXRHCRVH__000Ctrl::trend
