// The chart's time of a moment the clock gives as a date number of the automation runtime:
// the seconds since 1970-01-01 00:00:00 (the date number 25569), as the chart's ToChartTime
// counts them.
#pragma once

namespace trend_tests {

inline double chartTimeOfDate(double date) { return (date - 25569.0) * 86400.0; }

}  // namespace trend_tests
