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
// - LoadTrendDocument(chart, path, colours): steps of the reader up to the release of the
//   update lock. A file that does not load as XML changes nothing and answers NotLoaded. Else
//   EnableAllCurves, the lock taken; for version 1 the x ranges (a missing attribute keeps the
//   value read last, 0 at first) and each Curve in document order (attributes missing keep the
//   previous Curve's; the colour into colours[id - 1]; the curve cleared, captioned and given
//   its points, added with status 0; an empty Values marks it off); the lock released; the
//   curves marked off and those the file names in no Curve put on scale 0 and hidden; answers
//   Loaded. A failure (no Values child, a point
//   without a y, a number that does not read, an id outside 1 to 6, a failing chart call) ends
//   the reading with the lock released, the curves read before kept, and answers Failed.
// - FitCurvesToData: for each curve 0 to 5 on a scale that has data, the scale's shown and
//   reachable range the data's y extent widened by a tenth of it on each side (0.5 for a flat
//   curve).
// - LoadTextRecording(chart, text): the six blocks of a text recording (line 1 the caption in
//   the ANSI code page, lines 2 to 5 the x ranges, line 6 the count before its first TAB,
//   rounded, line 7 unread, then the points "x TAB y", then two unread lines; a line ends at
//   CR LF or a lone CR) after EnableAllCurves under the update lock; numbers as plat::Val reads
//   them ("." only, 0 for none). A point line without a TAB gives x 0; a point whose y is
//   beyond a double is skipped. The end of the text before a block is whole, or a number beyond
//   a double elsewhere, ends it with the lock released and answers False; a whole recording
//   answers True. Nothing is reserved by a count read.
// - DisableCurvesWithoutData: a curve goes off (scale 0, hidden) when its caption is empty or
//   "Data 0" to "Data 5", or its point count is negative (a failing count is ignored).
// - FileNameOfPath: after the last backslash, else the last slash, else the whole path.
//   FileExtension: the file name after its first point, trimmed of blanks, upper case ("" for a
//   name without a point).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/collection.h"
#include "platform/objects/unknown.h"

namespace CRVHARTSDKTrend2 {

std::string TrendNumberText(double value);
double ReadTrendNumber(std::string_view text);
std::string TrendDataText(plat::Unknown* chart, const plat::Collection& channels,
                          bool* complete = nullptr);

void EnableAllCurves(plat::Unknown* chart);
enum class TrendLoad { NotLoaded, Failed, Loaded };
TrendLoad LoadTrendDocument(plat::Unknown* chart, const std::string& path,
                            std::array<std::int32_t, 6>& colours);
void FitCurvesToData(plat::Unknown* chart);

bool LoadTextRecording(plat::Unknown* chart, std::string_view text);
void DisableCurvesWithoutData(plat::Unknown* chart);

std::string FileNameOfPath(std::string_view path);
std::string FileExtension(std::string_view path);

}  // namespace CRVHARTSDKTrend2
