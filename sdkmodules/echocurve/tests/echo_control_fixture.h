// The echo curve control hosted on a shown form through the harness, on the manual clock, with
// the SDK manager's double and a scripted business object; the chart component's classes are
// in the process's class table. The messages file of the fixture's data folder is written from
// kEchoTestMessages (a test may write its own before Initialize).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "interfaces/sdkmodules/curve_bo.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "sdkmodules/echocurve/src/echo_chart.h"
#include "sdkmodules/echocurve/src/echo_control.h"
#include "sdkmodules/echocurve/tests/echo_control_probe.h"
#include "sdkmodules/echocurve/tests/scripted_curve_bo.h"
#include "testing/constituent_reads.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace echo_control_tests {

namespace sdk = SdkTypeCatalog;
using ECHO_CURVE_GUI::BuildTraits;
using ECHO_CURVE_GUI::EchoControlProbe;
using ECHO_CURVE_GUI::TKCVEchoCtrl;
using plat::ComPtr;
using plat::Variant;
using Lines = std::vector<std::string>;
namespace tr = ECHO_CURVE_GUI::chart::trend;
namespace sc = ECHO_CURVE_GUI::chart::scale;

inline constexpr bool kKestrelBuild = BuildTraits::kDeviceType == 0xE2;

// The DD names of the fixture's messages file.
inline constexpr std::string_view kEchoNames[] = {"echo_list_mode", "serial_number", "tag",
                                                  "descriptor", "level_units"};

inline constexpr std::string_view kEchoTestMessages = R"(<?xml version="1.0" encoding="utf-8"?>
<Root>
  <LCID id="en">
    <Message id="lblHeader">Echo Curve</Message>
    <Message id="lblEchoCurve">Echo curve</Message>
    <Message id="lblPeakThreashold">Peak threshold</Message>
    <Message id="lblEchoRejectionCurve">Echo rejection curve</Message>
    <Message id="lblBlockingDistancePosition">Blocking distance</Message>
    <Message id="lblMediaPosition">Media position</Message>
    <Message id="lblLevelOffset">Level offset</Message>
    <Message id="cmdRefresh">Refresh</Message>
    <Message id="cmdSave">Save</Message>
    <Message id="cmdPrint">Print</Message>
    <Message id="cmdZoomIn">Zoom in</Message>
    <Message id="cmdZoomOut">Zoom out</Message>
    <Message id="chkDisplayEchoRejection">Show echo rejection</Message>
    <Message id="lblVerticalScale">Amplitude</Message>
    <Message id="lblScaleDistance">Distance</Message>
    <Message id="lblScaleLevel">Level</Message>
    <Message id="lblUnitM">m</Message>
    <Message id="lblUnitCM">cm</Message>
    <Message id="lblUnitFT">ft</Message>
    <Message id="lblUnitIN">in</Message>
    <Message id="DevicePicture">device.bmp</Message>
    <Message id="Function.EchoRejectionMenu">5000</Message>
    <Message id="Message.ErrorComm">The curve could not be read.</Message>
    <Message id="Message.ErrorComm_7">Error seven.</Message>
  </LCID>
  <LCID id="de">
    <Message id="lblHeader">Echokurve</Message>
    <Message id="lblEchoCurve">Echokurve (de)</Message>
    <Message id="lblPeakThreashold">Spitzenschwelle</Message>
    <Message id="lblEchoRejectionCurve">Störechokurve</Message>
    <Message id="lblBlockingDistancePosition">Blockdistanz</Message>
    <Message id="lblMediaPosition">Position des Mediums</Message>
    <Message id="lblLevelOffset">Füllstandsversatz</Message>
    <Message id="cmdRefresh">Aktualisieren</Message>
    <Message id="cmdSave">Speichern</Message>
    <Message id="cmdPrint">Drucken</Message>
    <Message id="cmdZoomIn">Vergrößern</Message>
    <Message id="cmdZoomOut">Verkleinern</Message>
    <Message id="chkDisplayEchoRejection">Störechos zeigen</Message>
    <Message id="lblVerticalScale">Amplitude (de)</Message>
    <Message id="lblScaleDistance">Distanz</Message>
    <Message id="lblScaleLevel">Füllstand</Message>
  </LCID>
  <VAR_NAMES>
    <VarName id="VarName.EchoListMode">echo_list_mode</VarName>
    <VarName id="VarName.SerialNumber">serial_number</VarName>
    <VarName id="VarName.Tag">tag</VarName>
    <VarName id="VarName.Descriptor">descriptor</VarName>
    <VarName id="VarName.UnitVariable">level_units</VarName>
    <VarName id="VarName.Menu_EchoListMode_Helper">echo_mode_menu</VarName>
    <VarName id="VarName.EchoListMode_Helper">echo_list_mode</VarName>
  </VAR_NAMES>
</Root>
)";

// A summary of the Kestrel build's eleven elements, or the Heron's thirteen (with the unit code
// 45 and the rejection curve from the sensor reference point).
struct EchoSummary {
  std::int32_t points = 301, width = 7750, reference = 250, blocking = 550, media = 3318,
               levelOffset = 0, endOfRange = 6500, rejectionEnd = 4250, rejectionPoints = 161,
               threshold = 30, target = 75, units = 45;
  Variant array() const {
    if (kKestrelBuild)
      return echoArray({double(points), double(width), double(reference), double(blocking),
                        double(media), double(levelOffset), double(endOfRange),
                        double(rejectionEnd), double(rejectionPoints), double(threshold),
                        double(target)});
    return echoArray({double(points), double(width), double(reference), double(blocking),
                      double(media), double(levelOffset), double(endOfRange), double(reference),
                      double(rejectionEnd), double(rejectionPoints), double(threshold),
                      double(target), double(units)});
  }
};

class EchoControlTest : public ::testing::Test, public testing_support::ConstituentReads {
 protected:
  EchoControlTest() {
    folder.make("CVEchoMessages.xml", std::string(kEchoTestMessages));
    manager->dataPath(folder.path());
    manager->privateDialogs(true);
    for (std::string_view name : kEchoNames) manager->knows(sdk::sdkATonline, std::string(name));
    manager->knows(sdk::sdkATonline, "__VXR__DISABLEDFUNCTIONIDS");
    manager->module(std::string(TKCRVCOMMONBOLibrary::kModuleIdentifier),
                    ComPtr<plat::Unknown>(bo));
    form.Move(0, 0, 1100 * 15, 800 * 15);
    form.Show();
  }
  ~EchoControlTest() override {
    if (module) {
      std::int32_t answer = 0;
      module->QueryDisconnect(&answer);
    }
    bo->client = nullptr;
    module = nullptr;
    if (control) form.Controls().Remove("Echo");
    ui.pump();
  }

  // The control hosted at the size of its window (pixels), shown.
  TKCVEchoCtrl& host(int width = 1000, int height = 700) {
    const plat::RECT place{0, 0, width, height};
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* hosted =
        form.Controls().Add(BuildTraits::kControlProgId, "Echo", options);
    form.Controls().Visible("Echo", true);
    control = dynamic_cast<TKCVEchoCtrl*>(hosted);
    module = plat::query<sdk::ISDKModule>(hosted);
    ui.pump();
    return *control;
  }
  // A started control whose first read has ended without data, the records taken.
  TKCVEchoCtrl& ready() {
    started();
    finished();
    bo->take();
    managerCalls();
    return *control;
  }
  // Hosted and initialised as the function UI of the function.
  TKCVEchoCtrl& started(std::int32_t function = 20000) {
    if (!control) host();
    EXPECT_EQ(module->Initialize("20000", function, "", manager.get()), plat::S_OK);
    ui.pump();
    return *control;
  }
  // The calls the manager recorded since the last take, of those starting with the prefix.
  Lines managerCalls(std::string_view prefix = {}) {
    Lines out;
    for (const std::string& c : manager->calls())
      if (c.starts_with(prefix)) out.push_back(c);
    manager->clearCalls();
    return out;
  }
  void push(std::string_view name, const Variant& value) {
    manager->push(sdk::sdkATonline, name, sdk::sdkAOValue, value);
    ui.pump();
  }

  // The control's constituents (read through testing_support::ConstituentReads).
  plat::ControlHost& constituents() override { return control->Controls(); }
  testing_support::UiHarness& harness() override { return ui; }

  // The chart and its scales.
  plat::Unknown* trend() { return item("trEchoCurveDisplay"); }
  Variant chartGet(plat::Unknown* o, plat::DispId id, std::initializer_list<Variant> index = {}) {
    return ECHO_CURVE_GUI::chart::get(o, id, index);
  }
  std::int32_t pointCount(std::int32_t curve) {
    return ECHO_CURVE_GUI::chart::call(trend(), tr::CurveValueCount, {Variant::byRef(&curve)})
        .toI4();
  }
  // The points of a curve as (x, amplitude).
  std::vector<std::pair<double, double>> points(std::int32_t curve) {
    std::vector<std::pair<double, double>> out;
    const std::int32_t n = pointCount(curve);
    for (std::int32_t i = 1; i <= n; ++i) {
      double x = 0, y = 0;
      std::int32_t status = 0;
      ECHO_CURVE_GUI::chart::call(trend(), tr::GetCurveX,
                                  {Variant(curve), Variant(i), Variant::byRef(&x), Variant(1)});
      ECHO_CURVE_GUI::chart::call(trend(), tr::GetCurveY,
                                  {Variant(curve), Variant(i), Variant::byRef(&y),
                                   Variant::byRef(&status), Variant(false), Variant(1)});
      out.emplace_back(x, y);
    }
    return out;
  }

  // The business object's calls.
  void summary(const EchoSummary& s = {}) {
    Variant v = s.array();
    EXPECT_EQ(bo->client->OnGetSummaryData(&v), plat::S_OK);
  }
  plat::HRESULT part(const Variant& values) {
    Variant v = values;
    return bo->client->OnGetCurveData(&v);
  }
  plat::HRESULT rejectionPart(const Variant& values) {
    Variant v = values;
    return bo->client->OnGetRJData(&v);
  }
  void finished() { EXPECT_EQ(bo->client->OnDataFinished(), plat::S_OK); }
  // A whole read of the summary's curve: its points in parts of 32, amplitude i % 50.
  void wholeRead(const EchoSummary& s = {}) {
    summary(s);
    std::vector<double> values;
    for (std::int32_t i = 0; i < s.points; ++i) {
      values.push_back(i % 50);
      if (values.size() == 32 || i + 1 == s.points) {
        EXPECT_EQ(part(echoArray(values)), plat::S_OK);
        values.clear();
      }
    }
    finished();
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  testing_support::TempFolder folder;
  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<ScriptedCurveBO> bo = plat::makeObject<ScriptedCurveBO>();
  plat::Form form;
  TKCVEchoCtrl* control = nullptr;
  ComPtr<sdk::ISDKModule> module;
};

}  // namespace echo_control_tests
