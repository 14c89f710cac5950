// The fuzz entry of the echo curve control's data path, shared by the fuzz program (`make
// fuzz`) and the replay of its corpus in the tests: a control hosted headless on a form, on the
// chart component, attached to a scripted business object, gets what any bytes make of a
// device's read: summaries (summaryOf), echo and rejection parts of any length and lower bound,
// values that are no arrays, unit codes, progress, errors, ends of reads, and in between zooms,
// scroll positions, refreshes and resizes, in any order. Each callback answers what it may
// (a failed result is allowed); nothing may crash or touch memory it should not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/win/error_report.h"
#include "platform/win/win.h"
#include "sdkmodules/echocurve/fuzz/echo_fuzz_entries.h"
#include "sdkmodules/echocurve/src/echo_control.h"
#include "sdkmodules/echocurve/tests/scripted_curve_bo.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace echo_curve_fuzz {

// Reads the input byte by byte; 0 once it is used up.
class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return at_ < size_; }
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  // Up to n bytes as a span of the input.
  std::pair<const std::uint8_t*, std::size_t> take(std::size_t n) {
    const std::size_t k = std::min(n, size_ - at_);
    const std::uint8_t* p = data_ + at_;
    at_ += k;
    return {p, k};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A part of a curve: its length (0 to 255), its lower bound (0 or 1), then one byte a point.
inline plat::Variant partOf(FuzzBytes& in) {
  const std::uint8_t head = in.next();
  if (head == 0xFF) return plat::Variant(std::int32_t{5});  // no array
  const std::int32_t lower = head & 1;
  const std::uint32_t count = in.next();
  plat::Variant a = plat::Variant::array(plat::VT_VARIANT, lower, count);
  for (std::uint32_t i = 0; i < count; ++i)
    a.arrayForWrite().put(lower + static_cast<std::int32_t>(i), plat::Variant(in.next()));
  return a;
}

inline void clickButton(ECHO_CURVE_GUI::TKCVEchoCtrl& c, std::string_view name) {
  plat::SendMessage(c.Controls().windowOf(name), plat::BM_CLICK, 0, 0);
}

// One step of the read or of the user, chosen by the next byte.
inline void dataPathStep(FuzzBytes& in, TKCRVCOMMONBOLibrary::ITKCRVBOCallback& client,
                         ECHO_CURVE_GUI::TKCVEchoCtrl& control, plat::Form& form) {
  using plat::Variant;
  switch (in.next() % 13) {
    case 0: {
      const auto [p, n] = in.take(in.next());
      Variant summary = summaryOf(p, n);
      client.OnGetSummaryData(&summary);
      break;
    }
    case 1: {
      Variant part = partOf(in);
      client.OnGetCurveData(&part);
      break;
    }
    case 2: {
      Variant part = partOf(in);
      client.OnGetRJData(&part);
      break;
    }
    case 3: client.OnDataFinished(); break;
    case 4: client.OnErrorInfo(in.next() % 2 ? Variant(in.next()) : Variant("not a number")); break;
    case 5: {
      const std::int32_t codes[] = {44, 45, 47, 48, -1, 0, 200};
      client.OnUnitsChanged(static_cast<TKCRVCOMMONBOLibrary::enumHARTUnits>(codes[in.next() % 7]));
      break;
    }
    case 6: client.OnProgress(Variant(""), Variant(static_cast<std::int8_t>(in.next()))); break;
    case 7: clickButton(control, "cmdZoomIn"); break;
    case 8: clickButton(control, "cmdZoomOut"); break;
    case 9:
      plat::putProperty(control.Controls().Item("ctrlHScroll"), "Value",
                        Variant(static_cast<std::int32_t>(in.next()) * 50));
      break;
    case 10: clickButton(control, "cmdRefresh"); break;
    case 11:
      form.Controls().Move("Echo", 0, 0, (300 + in.next() * 4) * 15.0,
                           (200 + in.next() * 3) * 15.0);
      break;
    default: plat::DoEvents(); break;
  }
}

inline void dataPathEntry(const std::uint8_t* data, std::size_t size) {
  namespace sdk = SdkTypeCatalog;
  using ECHO_CURVE_GUI::TKCVEchoCtrl;
  // What a handler raises is the control's answer to what it was given: kept quiet. Text is
  // laid out by a metric of fixed cells (no font files).
  const plat::ErrorReport report = plat::setThreadErrorReport([](const plat::ComError&) {});
  plat::FixedTextMetric metric;
  plat::ScopedTextMetric useMetric(metric);
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  auto bo = plat::makeObject<echo_control_tests::ScriptedCurveBO>();
  manager->module(std::string(TKCRVCOMMONBOLibrary::kModuleIdentifier),
                  plat::ComPtr<plat::Unknown>(bo));
  manager->dataPath("/nonexistent/echo curve fuzz");
  {
    plat::Form form;
    form.Move(0, 0, 1000 * 15, 800 * 15);
    form.Show();
    const plat::RECT place{0, 0, 900, 650};
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* hosted =
        form.Controls().Add(ECHO_CURVE_GUI::BuildTraits::kControlProgId, "Echo", options);
    auto* control = dynamic_cast<TKCVEchoCtrl*>(hosted);
    auto module = plat::query<sdk::ISDKModule>(hosted);
    module->Initialize("20000", 20000, "", manager.get());
    FuzzBytes in(data, size);
    while (in.more() && bo->client) {
      const plat::ComPtr<TKCRVCOMMONBOLibrary::ITKCRVBOCallback> client = bo->client;
      // A click or a resize hands what its handlers raise to the sender: allowed, dropped.
      plat::ignoreErrors([&] { dataPathStep(in, *client, *control, form); });
    }
    std::int32_t answer = 0;
    module->QueryDisconnect(&answer);
    bo->client = nullptr;
    module = nullptr;
    form.Controls().Remove("Echo");
    plat::DoEvents();
  }
  plat::setThreadErrorReport(report);
}

}  // namespace echo_curve_fuzz
