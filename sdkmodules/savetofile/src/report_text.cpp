#include "sdkmodules/savetofile/src/report_text.h"

#include <cmath>
#include <cstdio>

#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/errors/errors.h"
#include "sdkmodules/savetofile/src/parameter_texts.h"
#include "sdkmodules/savetofile/src/text_tools.h"
#include "sdkmodules/savetofile/src/variables_reader.h"

namespace TKCRVSaveToFile {
namespace {

using plat::Variant;

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kHistoryPrefixes[] = {"Status_event", "Time_Occurred", "Marker",
                                                 "Duration"};
constexpr std::string_view kTableHeader = "#    Event\tOccurred                       Duration\r\n";
constexpr std::size_t kRuleLength = 94;
constexpr std::string_view kRowGap = "       ";
constexpr std::string_view kUnitGap = "  ";
constexpr double kSecondsADay = 86400.0;

bool isHistoryVariable(std::string_view name) {
  for (std::string_view prefix : kHistoryPrefixes)
    if (name.starts_with(prefix)) return true;
  return false;
}

// Whether a unit names hours: "H" in upper case.
bool inHours(std::string_view unit) { return unit == "h" || unit == "H"; }

// A value as a number of seconds, to the nearest whole second: hours when the unit names them.
// A value that is no number counts as 0.
double wholeSeconds(const clsVariable& v) {
  double value = 0;
  plat::ignoreErrors([&] { value = v.Value.toR8(); });
  if (!std::isfinite(value)) value = 0;
  return std::nearbyint(inHours(v.Unit) ? value * 3600 : value);
}

// The general date text of a date-time; a date outside the calendar's range gives the serial.
std::string dateTimeText(double serial) {
  if (serial < plat::oleDateMin || serial > plat::oleDateMax) return plat::CStr(Variant(serial));
  return plat::dateText(serial, plat::Locale::current());
}

// At least two digits of a whole non-negative number.
std::string twoDigits(double whole) {
  char text[320];
  std::snprintf(text, sizeof text, "%02.0f", whole);
  return text;
}

std::string signedDuration(double value, double hours, double minutes, double seconds) {
  return (value < 0 ? " -" : "  ") + twoDigits(hours) + ":" + twoDigits(minutes) + ":" +
         twoDigits(seconds);
}

// The display text of a variable's value.
std::string valueText(const clsXmlParameters& parameters, const clsVariable& v) {
  std::int32_t type = 0;
  plat::ignoreErrors([&] { type = v.varType.toI4(); });
  std::string text;
  try {
    text = parameters.ParceValue(v.VarName, v.Value, type, v.ExtInfo);
  } catch (const plat::ComError&) {
    // A date that is no number: the value's own text, so one value cannot lose the report.
    plat::ignoreErrors([&] { text = v.Value.toText(); });
  }
  return CleanValueText(text);
}

void appendLine(std::string& out, std::string_view label, std::string_view text) {
  out += label;
  out += '\t';
  out += text;
  out += kCrLf;
}

}  // namespace

std::string CleanValueText(std::string_view text) {
  std::string s(trimBlanks(text));
  replaceAll(s, kLineToken, ",\r\n\t");
  for (char& c : s)
    if (c == '\0') c = ' ';
  replaceAll(s, "\xC3\xBF", " ");
  return s;
}

std::string FormatHours(double hours) {
  const double a = std::fabs(hours);
  const double h = std::trunc(a);
  const double m = std::trunc((a - h) * 60);
  const double s = std::trunc((a - h - m / 60) * 3600);
  return signedDuration(hours, h, m, s);
}

std::string FormatSeconds(double seconds) {
  const double a = std::fabs(seconds);
  const double h = std::trunc(a / 3600);
  const double m = std::trunc((a - h * 3600) / 60);
  const double s = std::trunc(a - h * 3600 - m * 60);
  return signedDuration(seconds, h, m, s);
}

ReportText BuildReportText(const ReportRequest& request, std::int16_t& eventsFound) {
  const clsXmlParameters& parameters = request.parameters;
  ReportText report;
  std::string& out = report.text;
  out.reserve(request.variables.size() * 64);
  double baseTime = 0;
  for (const clsVariable& v : request.variables) {
    const std::string& name = v.VarName;
    if (isHistoryVariable(name)) continue;
    // The run time counts back to the device's start, the origin of the event times; its own
    // line is the time it ran, in its unit, as every value's.
    if (name == "RunTime") baseTime = request.now - wholeSeconds(v) / kSecondsADay;
    if (name == "Lastread") {
      appendLine(out, parameters.GetLabel(name),
                 dateTimeText(request.now - wholeSeconds(v) / kSecondsADay));
      continue;
    }
    if (name == "EventsFound") plat::ignoreErrors([&] { eventsFound = v.Value.toI2(); });
    appendLine(out, parameters.GetLabel(name),
               valueText(parameters, v) + std::string(kUnitGap) +
                   parameters.LanguagePart(v.Unit, parameters.LanguageID));
  }
  if (!request.online || eventsFound < 1) return report;

  const std::string rule = std::string(kRuleLength, '-') + std::string(kCrLf);
  out += rule;
  out += kTableHeader;
  out += rule;
  for (std::int32_t n = 1; n <= eventsFound; ++n) {
    const std::string number = std::to_string(n);
    const clsVariable* status = request.variables.find("Status_event" + number);
    const clsVariable* marker = request.variables.find("Marker" + number);
    const clsVariable* occurred = request.variables.find("Time_Occurred" + number);
    const clsVariable* duration = request.variables.find("Duration" + number);
    if (!status || !marker || !occurred || !duration) {
      report.eventMissing = true;
      continue;
    }
    std::string markerText;
    plat::ignoreErrors([&] { markerText = plat::Format(marker->Value, "0#"); });
    double durationValue = 0;
    plat::ignoreErrors([&] { durationValue = duration->Value.toR8(); });
    out += markerText;
    out += ". ";
    out += valueText(parameters, *status);
    out += '\t';
    out += dateTimeText(baseTime + wholeSeconds(*occurred) / kSecondsADay);
    out += kRowGap;
    out += inHours(duration->Unit) ? FormatHours(durationValue) : FormatSeconds(durationValue);
    out += kCrLf;
  }
  out += rule;
  return report;
}

}  // namespace TKCRVSaveToFile
