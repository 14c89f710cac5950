// The fuzz entry of the trend control's two recording readers, shared by the fuzz program
// (`make fuzz`) and the replay of its corpus in the tests: any bytes as a file of the process's
// own, read as a trend data file into a chart "CURVIXLib.Trend" hosted on a form (with the fit
// after it), then the same bytes as a text recording with the curves switched off that have no
// data. A reader changes what it may; it never crashes, never reserves what a count read asks,
// and leaves the chart unlocked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/win/error_report.h"
#include "sdkmodules/trend/fuzz/config_fuzz_entry.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/recordings.h"

namespace trend_fuzz {

inline std::size_t recordingEntry(const std::uint8_t* data, std::size_t size) {
  namespace chart = CRVHARTSDKTrend2::chart;
  static InputFile input;
  const plat::ErrorReport report = plat::setThreadErrorReport([](const plat::ComError&) {});
  plat::FixedTextMetric metric;
  plat::ScopedTextMetric useMetric(metric);
  std::size_t seen = 0;
  {
    plat::Form form;
    form.Move(0, 0, 640 * 15, 480 * 15);
    form.Show();
    plat::Unknown* trend = form.Controls().Add(chart::kTrendProgId, "Trend");
    std::array<std::int32_t, 6> colours{};
    const std::string& path = input.write(data, size);
    plat::ignoreErrors([&] {
      if (CRVHARTSDKTrend2::LoadTrendDocument(trend, path, colours) !=
          CRVHARTSDKTrend2::TrendLoad::Failed)
        CRVHARTSDKTrend2::FitCurvesToData(trend);
    });
    if (chart::get(trend, chart::LockUpdate).toBool()) std::abort();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    plat::ignoreErrors([&] {
      if (CRVHARTSDKTrend2::LoadTextRecording(trend, text))
        CRVHARTSDKTrend2::DisableCurvesWithoutData(trend);
    });
    if (chart::get(trend, chart::LockUpdate).toBool()) std::abort();
    for (std::int32_t c = 0; c < 6; ++c) {
      const std::int32_t n = chart::get(trend, chart::CurveValueCount, {plat::Variant(c)}).toI4();
      // No curve holds more points than the input has bytes.
      if (n > static_cast<std::int32_t>(size)) std::abort();
      seen += static_cast<std::size_t>(n + 1) + static_cast<std::size_t>(colours[c] & 0xFF);
    }
    form.Controls().Remove("Trend");
  }
  plat::setThreadErrorReport(report);
  return seen;
}

}  // namespace trend_fuzz
