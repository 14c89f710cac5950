// The recordings of the trend control on file: the trend data file (XML) it writes and reads,
// the older text recording it reads, and the chart states both loaders start from. Every
// operation works on the chart "CURVIXLib.Trend" late bound (chart_calls.h).
//
// Contract:
// - TrendDataText(chart, channels): the trend data file of the chart, every line ended by
//   CR LF: the declaration, <Trend version="1">, the ranges (TAB-indented DataRange and
//   ActualRange of the x axis with single-quoted min and max), an empty line, <Curves>, one
//   block for each of the positions 1 to 6 of the channels (the configured curves; a missing
//   position gives none, later ones are not written) for the chart curve of its Id minus 1
//   while that curve is on (a curve that is off, with no variable or loaded data, is not
//   written), </Curves> and </Trend>. A block: the comment "<!-- Color: HEX BGR 0xH --> " (the
//   colour in upper-case hexadecimal without leading zeros, a blank after the comment), the
//   Curve element with id, label (the caption of the curve's scale, escaped by Tools::XmlEscape)
//   and color (signed decimal), then the Values element with n (the point count, 0 for none)
//   and the points "x y" joined by ";" on a line of their own. Numbers are the general number text
//   with 15 significant digits and "." as the decimal point in every locale. A failing count or
//   point read drops that block only; any other failing chart call (or an Id that is no number)
//   ends the text there, *complete set false, the text holding what was made before.
// - ReadTrendNumber: a number of the file, "." or "," as its decimal point, blanks at its ends
//   allowed; anything else raises 13.
// - EnableAllCurves: curves 0 to 5 cleared, drawn on their scales 1 to 6, the scales' captions
//   empty, the curves named "Curve 0" to "Curve 5": a recording read replaces what was shown.
// - A recording read (RecordingRead) is the whole of a file, or what is wrong with it (fault,
//   with a detail), nothing of it shown: Empty (nothing but blanks); NotRecording (no trend
//   data document of version 1, or a text whose first block's head does not read: a line
//   short, or no number where one belongs); Damaged (a Curve without Values or with an id
//   outside 1 to 6, a point without its y, a number that does not read; in a text, no number
//   where a later block has one, an x beyond a double); CutShort (a document that begins as
//   XML and does not end as one; a text that ends before its sixth block's points, or whose
//   count promises more lines than follow); Count (a count beyond 32 bits: the n of Values,
//   which is otherwise not read, or a text's count; detail: the count as the file writes it).
// - ReadTrendDocument(bytes): the x ranges (a missing attribute keeps the value read last, 0 at
//   first) and each Curve in document order (attributes missing keep the previous Curve's; its
//   points; an empty Values marks it off). ShowTrendDocument(chart, recording, colours):
//   EnableAllCurves, under the update lock the ranges and each curve (the colour into
//   colours[id - 1]; cleared, captioned, given its points, added with status 0), the lock
//   released; the curves marked off and those the recording names in no Curve put on scale 0
//   and hidden.
// - FitCurvesToData: for each curve 0 to 5 on a scale that has data, the scale's shown and
//   reachable range the data's y extent widened by a tenth of it on each side (0.5 for a flat
//   curve).
// - ReadTextRecording(text): the six blocks of a text recording (line 1 the caption in the ANSI
//   code page, lines 2 to 5 the x ranges, line 6 the count before its first TAB, rounded, line
//   7 unread, then the points "x TAB y", then two unread lines, which the last block may lack; a
//   line ends at CR LF or a lone CR); numbers as plat::Val reads them ("." only), a number
//   starting where the layout has one. A point line without a TAB gives x 0; a point whose y is
//   beyond a double is left out; a negative count counts none; nothing is reserved by a count
//   read. ShowTextRecording(chart, recording): EnableAllCurves, then under the update lock each
//   block's caption, x ranges (the last block's stay) and points.
// - DisableCurvesWithoutData: a curve goes off (scale 0, hidden) when its caption is empty or
//   "Data 0" to "Data 5", or its point count is negative (a failing count is ignored).
// - FileNameOfPath: after the last backslash, else the last slash, else the whole path.
//   FileExtension: the file name after its last point, trimmed of blanks, upper case ("" for a
//   name without a point). RecordingKindOf(path, bytes): a trend data file for the extension
//   XML, a text recording for TXT; for any other or none, a trend data file where the bytes
//   begin as XML does (an XML declaration or an element), else a text recording.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/automation/collection.h"
#include "platform/objects/unknown.h"

namespace CRVHARTSDKTrend2 {

std::string TrendNumberText(double value);
double ReadTrendNumber(std::string_view text);
std::string TrendDataText(plat::Unknown* chart, const plat::Collection& channels,
                          bool* complete = nullptr);

enum class RecordingFault { None, Unreadable, Empty, NotRecording, Damaged, CutShort, Count };
struct RecordedCurve {
  std::int32_t index = 0;  // the chart curve, 0 to 5
  std::string label;
  std::int32_t colour = 0;
  std::vector<std::pair<double, double>> points;
  bool off = false;
};
struct Recording {
  double ranges[4] = {};  // XScDataRangeMin, XScDataRangeMax, XScActualRangeMin and Max
  std::vector<RecordedCurve> curves;
};
struct RecordingRead {
  RecordingFault fault = RecordingFault::None;
  std::string detail;
  Recording recording;
};

void EnableAllCurves(plat::Unknown* chart);
RecordingRead ReadTrendDocument(std::string_view bytes);
void ShowTrendDocument(plat::Unknown* chart, const Recording& recording,
                       std::array<std::int32_t, 6>& colours);
void FitCurvesToData(plat::Unknown* chart);

RecordingRead ReadTextRecording(std::string_view text);
void ShowTextRecording(plat::Unknown* chart, const Recording& recording);
void DisableCurvesWithoutData(plat::Unknown* chart);

enum class RecordingKind { TrendData, Text };
RecordingKind RecordingKindOf(std::string_view path, std::string_view bytes);
std::string FileNameOfPath(std::string_view path);
std::string FileExtension(std::string_view path);

}  // namespace CRVHARTSDKTrend2
