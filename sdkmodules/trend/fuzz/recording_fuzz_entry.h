// The fuzz entry of the trend control's two recording readers, shared by the fuzz program
// (`make fuzz`) and the replay of its corpus in the tests: any bytes read as a trend data file
// and shown on a chart "CURVIXLib.Trend" hosted on a form (with the fit after it), then the same
// bytes as a text recording with the curves switched off that have no data. A reader never
// crashes and never reserves what a count read asks; a recording refused changes no curve; the
// chart is left unlocked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/win/error_report.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/recordings.h"

namespace trend_fuzz {

inline std::size_t recordingEntry(const std::uint8_t* data, std::size_t size) {
  namespace chart = CRVHARTSDKTrend2::chart;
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
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A recording refused reaches no curve: the chart keeps its marks.
    const auto refusedAsItWas = [&](const CRVHARTSDKTrend2::RecordingRead& read) {
      if (read.fault == CRVHARTSDKTrend2::RecordingFault::None) return false;
      if (chart::get(trend, chart::CurveText, {plat::Variant(0)}).toText() != "mark") std::abort();
      return true;
    };
    chart::put(trend, chart::CurveText, 0, plat::Variant("mark"));
    const CRVHARTSDKTrend2::RecordingRead document = CRVHARTSDKTrend2::ReadTrendDocument(bytes);
    if (!refusedAsItWas(document))
      plat::ignoreErrors([&] {
        CRVHARTSDKTrend2::ShowTrendDocument(trend, document.recording, colours);
        CRVHARTSDKTrend2::FitCurvesToData(trend);
      });
    if (chart::get(trend, chart::LockUpdate).toBool()) std::abort();
    chart::put(trend, chart::CurveText, 0, plat::Variant("mark"));
    const CRVHARTSDKTrend2::RecordingRead text = CRVHARTSDKTrend2::ReadTextRecording(bytes);
    if (!refusedAsItWas(text))
      plat::ignoreErrors([&] {
        CRVHARTSDKTrend2::ShowTextRecording(trend, text.recording);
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
