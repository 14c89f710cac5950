// The fuzz entries of the guided-wave radar echo control, shared by the fuzz programs (`make
// fuzz`) and the replay of their corpora in the tests.
// - plotEntry: a control hosted headless on a form, on the chart component, attached to a
//   scripted business object, gets what any bytes make of the device's reads: summaries of
//   any length, bound and values, curve parts of any length (a partial read's at any index),
//   errors, progress, unit codes, ends of reads, and in between zooms, scroll positions,
//   refreshes, interface box toggles, layout ticks, resizes and composed pictures, in any order.
//   Each callback answers what it may (a failed result is allowed); nothing may crash, write
//   past the stored points or leave a control disabled after a read's end.
// - labelsEntry: any bytes as the messages file, then every lookup with keys and languages
//   made of the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/win/error_report.h"
#include "platform/win/win.h"
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"
#include "sdkmodules/gwrecho/src/gwr_xml_labels.h"
#include "sdkmodules/gwrecho/tests/gwr_echo_probe.h"
#include "sdkmodules/gwrecho/tests/scripted_echo_bo.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace gwr_echo_fuzz {

class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return at_ < size_; }
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint16_t word() { return static_cast<std::uint16_t>(next() << 8 | next()); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// An array of values: its length (0 to 255, or 13 elements for 0xFF at random), its lower
// bound (0 or 1), each element made by the maker.
template <class Make>
plat::Variant arrayOf(FuzzBytes& in, std::uint32_t count, Make make) {
  const std::int32_t lower = in.next() & 1;
  plat::Variant a = plat::Variant::array(plat::VT_VARIANT, lower, count);
  for (std::uint32_t i = 0; i < count; ++i)
    a.arrayForWrite().put(lower + static_cast<std::int32_t>(i), make());
  return a;
}

inline void clickButton(TKCRVE5HEchoCurveGUI::TKCVEchoCtrl& c, std::string_view name) {
  plat::SendMessage(c.Controls().windowOf(name), plat::BM_CLICK, 0, 0);
}

// The screen picture is composed at most kMostScreenPictures times an input: it costs as much as
// a few hundred other steps (every pixel of the chart's snapshot, the scales and the header is
// drawn), and the state it is taken in is the input's choice.
inline constexpr int kMostScreenPictures = 1;

inline void plotStep(FuzzBytes& in, TKCRVHARTBOLib::ITKCVHBOCallback& client,
                     TKCRVE5HEchoCurveGUI::TKCVEchoCtrl& control, plat::Form& form,
                     int& screenPictures) {
  using plat::Variant;
  switch (in.next() % 16) {
    case 0: {
      // A summary: 10 to 14 words.
      Variant s = arrayOf(in, 10 + in.next() % 5, [&] { return Variant(std::int32_t{in.word()}); });
      client.OnGetSummaryData(&s);
      break;
    }
    case 1: {
      Variant p = arrayOf(in, in.next(), [&] { return Variant(in.next()); });
      client.OnGetCurveData(&p);
      break;
    }
    case 2: {
      // A long part: up to 2550 points of one amplitude.
      const std::uint8_t amplitude = in.next();
      Variant p = arrayOf(in, in.next() * 10u, [&] { return Variant(amplitude); });
      client.OnGetCurveData(&p);
      break;
    }
    case 3: client.OnDataFinished(); break;
    case 4: client.OnErrorInfo(in.next() % 2 ? Variant(in.next()) : Variant("not a number")); break;
    case 5: {
      const std::int32_t codes[] = {44, 45, 47, 48, 49, -1, 0};
      client.OnUnitsChanged(static_cast<TKCRVHARTBOLib::enumHARTUnits>(codes[in.next() % 7]));
      break;
    }
    case 6: client.OnProgress(Variant(""), Variant(in.next())); break;
    case 7: clickButton(control, "cmdZoomIn"); break;
    case 8: clickButton(control, "cmdZoomOut"); break;
    case 9:
      plat::putProperty(control.Controls().Item("ctrlHScroll"), "Value",
                        Variant(static_cast<std::int32_t>(in.word() % 32768)));
      break;
    case 10:
      // A refresh, zoomed or not, with the button enabled as a user could not.
      plat::putProperty(control.Controls().Extender("cmdRefresh").get(), "Enabled", Variant(true));
      clickButton(control, "cmdRefresh");
      break;
    case 11: clickButton(control, "chkInterfaceIndicators"); break;
    case 12: control.workAroundTick(); break;
    case 13:
      form.Controls().Move("Echo", 0, 0, (300 + in.next() * 4) * 15.0,
                           (200 + in.next() * 3) * 15.0);
      break;
    case 14:
      if (screenPictures++ < kMostScreenPictures) control.ComposeScreenPicture();
      break;
    default: plat::DoEvents(); break;
  }
}

inline void plotEntry(const std::uint8_t* data, std::size_t size) {
  namespace sdk = SdkTypeCatalog;
  const plat::ErrorReport report = plat::setThreadErrorReport([](const plat::ComError&) {});
  plat::FixedTextMetric metric;
  plat::ScopedTextMetric useMetric(metric);
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  auto bo = plat::makeObject<gwr_echo_tests::ScriptedEchoBO>();
  bo->recording = false;
  manager->module(std::string(TKCRVHARTBOLib::kModuleIdentifier), plat::ComPtr<plat::Unknown>(bo));
  manager->dataPath("/nonexistent/gwr echo fuzz");
  manager->privateDialogs(true);
  {
    plat::Form form;
    form.Move(0, 0, 1000 * 15, 800 * 15);
    form.Show();
    const plat::RECT place{0, 0, 900, 650};
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* hosted =
        form.Controls().Add(TKCRVE5HEchoCurveGUI::kControlProgId, "Echo", options);
    auto* control = dynamic_cast<TKCRVE5HEchoCurveGUI::TKCVEchoCtrl*>(hosted);
    auto module = plat::query<sdk::ISDKModule>(hosted);
    module->Initialize("20000", 20000, "", manager.get());
    FuzzBytes in(data, size);
    int screenPictures = 0;
    while (in.more() && bo->client) {
      const plat::ComPtr<TKCRVHARTBOLib::ITKCVHBOCallback> client = bo->client;
      plat::ignoreErrors([&] { plotStep(in, *client, *control, form, screenPictures); });
      if (TKCRVE5HEchoCurveGUI::GwrEchoProbe::storedCount(*control) >
          TKCRVE5HEchoCurveGUI::kMostStoredPoints)
        __builtin_trap();
    }
    // The end of a read enables what a read disabled.
    if (bo->client && bo->client->OnDataFinished() == plat::S_OK)
      for (std::string_view name : {"cmdRefresh", "cmdPrint", "cmdSave", "chkInterfaceIndicators"})
        if (!plat::getProperty(control->Controls().Extender(name).get(), "Enabled").toBool())
          __builtin_trap();
    std::int32_t answer = 0;
    module->QueryDisconnect(&answer);
    bo->client = nullptr;
    module = nullptr;
    form.Controls().Remove("Echo");
    plat::DoEvents();
  }
  plat::setThreadErrorReport(report);
}

inline void labelsEntry(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TKCRVE5HEchoCurveGUI::clsXmlLabels labels;
  labels.ReadLabelsFromText(text);
  const std::string_view keys[] = {"Message.Header", "Message.cmdRefresh", "VarName.Tag",
                                   "Message.\"x", text.substr(0, 16)};
  for (std::string_view language : {"", "en", "de", "ru", "d\"e"}) {
    labels.LanguageId(language);
    for (std::string_view key : keys) {
      (void)labels.GetLabel(key);
      (void)labels.GetVarName(key);
    }
  }
}

}  // namespace gwr_echo_fuzz
