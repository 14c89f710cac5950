// The plain text of the parameter report: one line a variable, and online a table of the
// device's event history.
//
// Contract of BuildReportText(request, eventsFound):
// - Lines end with CR LF; a line is the variable's label (parameters.GetLabel), a tab and its
//   text. History variables (names beginning with "Status_event", "Time_Occurred", "Marker" or
//   "Duration", case counting) get no line.
// - "RunTime": the base time of the event table becomes now counted back by the value (hours when
//   the unit in upper case is "H", else seconds, taken to the nearest whole second); its line is
//   a value's (the time the device ran, not a date). "Lastread": the text is now counted back by
//   its value. "EventsFound": its
//   value as a 16-bit integer becomes eventsFound (kept from before when the variable is absent
//   or its value is no such number). Every other line's text is the value text, two blanks and
//   the unit in the parameters' language (LanguagePart). A value text is ParceValue (a date that is
//   no number: the value's own text) passed through CleanValueText; a value of a time that is no
//   number counts as 0.
// - A date-time is the locale's general date text (the date alone at midnight, the time alone
//   on the zero date); the base time is the zero date-time until "RunTime" sets it.
// - Online with eventsFound 1 or more, the table follows: a rule of 94 "-", the header, the rule,
//   a row per event n from 1 (the marker's value formatted "0#", ". ", the status's value text, a
//   tab, the time of occurrence counted forward from the base time, seven blanks and the
//   duration by FormatHours or FormatSeconds) and the rule. An event whose four variables
//   ("Status_event", "Marker", "Time_Occurred", "Duration" followed by n) are not all in the
//   list gets no row and sets eventMissing.
// - CleanValueText: blanks trimmed, each kLineToken becoming ", CR LF tab", NUL and U+00FF
//   blanked. FormatHours and FormatSeconds: "  " or " -" and hours:minutes:seconds, each at
//   least two digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TKCRVSaveToFile {

class clsXmlParameters;
class VariableList;

struct ReportRequest {
  const clsXmlParameters& parameters;
  const VariableList& variables;
  bool online = false;
  double now = 0;  // the present local date-time, an OLE date
};

struct ReportText {
  std::string text;
  bool eventMissing = false;
};

ReportText BuildReportText(const ReportRequest& request, std::int16_t& eventsFound);
std::string CleanValueText(std::string_view text);
std::string FormatHours(double hours);
std::string FormatSeconds(double seconds);

}  // namespace TKCRVSaveToFile
