// The data and display state of a trend chart, and how it is drawn: curves of points over a
// time axis, each against one of six value scales.
//
// Contract:
// - Curves 0 to 11, scales 1 to 6. A curve is drawn against its scale; a curve whose scale is
//   0 is drawn only once it was made visible (against scale c + 1, where there is one); one
//   made invisible is not drawn (scaleOfDrawn). Times are seconds since 1970-01-01 00:00:00,
//   no time zone (chartTimeOf converts the automation runtime's date numbers), or positions in
//   the position style.
// - The position style (positionStyle, from the first setting of the x limits or the x data
//   range switch on): the x range stays where it is set (no following); no legend, no scale
//   titles, no time title or time labels; one value axis band of positionAxisBand pixels
//   (kPositionAxisBand unless the chart's window was designed with another width) left of the
//   plot, drawn in scale 1's colour; the x ticks are numbers (axis.h), in a band of
//   kPositionXAxisBand pixels beneath the plot, each label right of the plot's left edge (the
//   value band is where a host lays its own scale: a first label that would pass into it starts
//   at the edge) and inside the chart, one that would then crowd the one before it left out;
//   and a line's height is left free above it (room for the axes and captions a host lays over
//   the chart).
// - A point of status -1 is a break: the curve's polyline ends before it and starts afresh
//   after it, and the point itself is not drawn; so is a point whose value is not finite.
// - appendLive adds a point with the status set since the last appended point (else 0) and
//   forgets that pending status. statusToShow answers the pending status, else the status of
//   the curve's last point, else 0.
// - The shown time range follows the present while the chart is fed live (it has had no point,
//   or its latest point came live): while it shows the latest time of the data (or there is
//   none yet), a live point or the present past its end (followTo) moves the range on by as
//   much, its width kept; a range that ends before the latest time (the user looks back) stays
//   where it is. A point placed by the caller at a time of its own (a recording read back) stops
//   the following until the next live point: a recording stays where the caller shows it. A new
//   chart shows the kShownSpan that ends at the clock's present.
// - The time data range is the extent of the points added since the chart last held none (a
//   clear that leaves no curve with points starts it afresh), or what the caller put since.
// - The layout is deterministic (layoutTrend): an optional one-pixel border, the legend band
//   (option 18: each drawn curve by its label, or by its scale's title when it has none, in as
//   many lines as the entries need within the chart; a name wider than a whole line is cut short
//   with an ellipsis), the titles of the drawn value scales in their colours, left to right as
//   their axes stand, as many lines as they need (never one over another), one axis band per
//   drawn scale left of the plot (kAxisBand pixels, wider where its widest tick label needs it,
//   so that no label reaches the next band), the time axis with its labels beneath it and the
//   time title (option 19); option 22 frames the plot and option 17 draws the grid. Time labels are
//   "hh:mm:ss"; the time title carries the date of the shown start in the form of the language (7
//   German and 25 Russian "dd.mm.yyyy", 12 French, 16 Italian and 10 Spanish "dd/mm/yyyy", any
//   other English "mm/dd/yyyy").
// - A point's place: x from TimeMin (plot left) to TimeMax (plot right), y from the scale's
//   min (plot bottom) to its max (plot top), rounded to the nearest pixel; the plot clips. A
//   run of points is a polyline, a point alone a dot three pixels a side.
// - encodeState / decodeState: the display options, the border, the time range, each scale's
//   limits and shown range and each curve's style as one text; decodeState answers false for
//   a text it cannot read, leaving the model unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/canvas.h"

namespace CURVIXLib {

inline constexpr int kCurveCount = 12, kScaleCount = 6;
inline constexpr int kBreakStatus = -1;
inline constexpr std::int32_t kAxisBand = 50;
inline constexpr std::int32_t kPositionAxisBand = 100;
inline constexpr std::int32_t kPositionXAxisBand = 50;
inline constexpr double kShownSpan = 120;  // two minutes, in seconds

struct TrendPoint {
  double time = 0;
  double value = 0;
  std::int32_t status = 0;
};

struct TrendCurve {
  std::string label;
  plat::COLORREF color = 0;
  std::int32_t scale = 0;
  std::int32_t style = -1;
  std::int32_t option2 = 0;
  // Set by CurveVisible: true draws a curve of scale 0 against scale c + 1, false hides it.
  std::optional<bool> visible;
  std::vector<TrendPoint> points;
  std::int32_t samples = 0;  // points appended live since the last clear
  double newValue = 0;
  std::optional<std::int32_t> pendingStatus;
};

struct ValueScale {
  std::string title;
  plat::COLORREF color = 0;
  double rangeMin = -1e6, rangeMax = 1e6;
  double min = 0, max = 100;
  // The data range a caller gave, answered instead of the drawn values' extent while enabled.
  double dataMin = 0, dataMax = 0;
  bool dataEnabled = false;
};

struct TrendModel {
  TrendModel();

  std::array<TrendCurve, kCurveCount> curves;
  std::array<ValueScale, kScaleCount> scales;  // scale k at index k - 1
  double timeMin = 0, timeMax = 0;
  double timeDataMin = 0, timeDataMax = 0;
  bool haveTimeData = false;
  // The latest point came live (or there was none): the shown time range follows the present.
  bool fedLive = true;
  bool positionStyle = false;
  // The width of the value axis band left of the plot in the position style: a design setting
  // of the chart's window, so that a host's own axis laid over the chart fills the band.
  std::int32_t positionAxisBand = kPositionAxisBand;
  double xLimitMin = 0, xLimitMax = 0;  // the reachable x range, in the position style
  bool xDataEnabled = false;
  std::array<bool, 4> options{true, true, true, true};  // 17, 18, 19, 22
  std::int32_t borderStyle = 1;
  bool loopZoom = false;
  bool dialogsAllowed = true;
  bool identicalXData = false;  // kept for the caller; every curve keeps its own x values
  std::string timeTitle = "Time";
  std::int32_t languageId = 9;
  // The date form of the time title from the language library (its 15002); "" for the form of
  // languageId.
  std::string dateFormat;

  void append(int curve, double time, double value, std::int32_t status);
  // A point at a time the caller chose (AddPointTime): the chart stops following the present.
  void place(int curve, double time);
  void appendLive(int curve, double time);
  // Moves a following range on to end at the time, when that is past its end; answers whether
  // it moved.
  bool followTo(double time);
  std::int32_t statusToShow(int curve) const;
  // The scale the curve is drawn against, 0 when it is not drawn.
  int scaleOfDrawn(int curve) const;
  void clear(int curve);
  // The smallest and largest time and value of the curve's points that are not breaks.
  struct Extent {
    double timeMin = 0, timeMax = 0, valueMin = 0, valueMax = 0;
    bool any = false;
  };
  Extent extentOf(int curve) const;
  // Of the drawn curves' values against scale k.
  Extent valuesOfScale(int k) const;
  // The name of a drawn curve in the legend: its label, or the title of its scale when it has
  // none of its own.
  const std::string& legendName(int curve) const;
  // The scales some drawn curve uses, ascending.
  std::vector<int> drawnScales() const;

  std::string encodeState() const;
  bool decodeState(std::string_view text);
};

struct LegendEntry {
  int curve = 0;
  plat::RECT place{};
  std::string name;  // as drawn: cut short with an ellipsis where the line is too narrow
};

struct TrendLayout {
  plat::RECT plot;
  std::vector<std::pair<int, plat::RECT>> axisBands;  // scale k and its band, nearest first
  std::vector<LegendEntry> legend;
  std::vector<std::pair<int, plat::POINT>> titles;  // scale k and its title's top left
  std::int32_t lineHeight = 0;
};

TrendLayout layoutTrend(const TrendModel& model, const plat::Canvas& canvas, plat::RECT area);
void paintTrend(const TrendModel& model, plat::Canvas& canvas, plat::RECT area);
// The chart time of a date number of the automation runtime (the clock's present), and the
// texts of a chart time: its date in the form of a language, its time of day "hh:mm:ss" (to
// the nearest second; "" for a time no date reaches).
double chartTimeOf(double dateNumber);
std::string dateTextIn(double chartTime, std::int32_t languageId);
// The date and time of a chart time in a format of the C run time's codes (%d %m %y %Y %H %M %S,
// "%#" without a leading zero, "%%" a percent sign); "" for a time no date reaches.
std::string dateTextAs(double chartTime, std::string_view format);
std::string timeOfDayText(double chartTime);

}  // namespace CURVIXLib
