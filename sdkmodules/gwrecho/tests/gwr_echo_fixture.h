// The guided-wave radar echo control hosted on a shown form through the harness, on the manual
// clock, with the SDK manager's double and a scripted business object; the chart component's
// classes in the process's class table and the asynchronizer through the registry. The
// messages file of the fixture's data folder is kGwrTestMessages (a test may write its own
// before Initialize).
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
#include "sdkmodules/gwrecho/src/gwr_chart.h"
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"
#include "sdkmodules/gwrecho/tests/gwr_echo_probe.h"
#include "sdkmodules/gwrecho/tests/scripted_echo_bo.h"
#include "testing/constituent_reads.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace gwr_echo_tests {

namespace sdk = SdkTypeCatalog;
using TKCRVE5HEchoCurveGUI::GwrEchoProbe;
using TKCRVE5HEchoCurveGUI::TKCVEchoCtrl;
namespace tr = TKCRVE5HEchoCurveGUI::chart::trend;
namespace sc = TKCRVE5HEchoCurveGUI::chart::scale;

inline constexpr std::string_view kGwrTestMessages = R"(<?xml version="1.0" encoding="utf-8"?>
<Root>
  <LCID id="en">
    <Message id="Message.Header">Echo Curve</Message>
    <Message id="Message.lblEchoCurve">Echo curve</Message>
    <Message id="Message.lblThreshold">Threshold</Message>
    <Message id="Message.lblInterfaceThreshold">Interface threshold</Message>
    <Message id="Message.lblEoPThreshold">End of probe threshold</Message>
    <Message id="Message.lblFiducialPosition">Fiducial</Message>
    <Message id="Message.lblBlockingDistancePosition">Blocking distance</Message>
    <Message id="Message.lblLevelPosition">Level</Message>
    <Message id="Message.lblInterfaceLevelPosition">Interface level</Message>
    <Message id="Message.cmdComments">Comments</Message>
    <Message id="Message.cmdRefresh">Refresh</Message>
    <Message id="Message.cmdCancel">Cancel</Message>
    <Message id="Message.cmdSave">Save</Message>
    <Message id="Message.cmdPrint">Print</Message>
    <Message id="Message.chkCyclicUpdate">Cyclic update</Message>
    <Message id="Message.chkInterfaceIndicators">Interface indicators</Message>
    <Message id="Message.lblScaleSignal">Signal</Message>
    <Message id="Message.lblScaleLevel">Level</Message>
    <Message id="Message.lblUnitM">m</Message>
    <Message id="Message.lblUnitCM">cm</Message>
    <Message id="Message.lblUnitFT">ft</Message>
    <Message id="Message.lblUnitIN">in</Message>
    <Message id="Message.frmHeaderComments">Comments on the curve</Message>
    <Message id="Message.SerialNumber">Serial number</Message>
    <Message id="Message.Tag">Tag</Message>
    <Message id="Message.Descriptor">Descriptor</Message>
    <Message id="Message.Date">Date</Message>
    <Message id="Message.Time">Time</Message>
    <Message id="Message.Comments">Comments</Message>
    <Message id="Message.TitleSaveToFile">Save the echo curve</Message>
    <Message id="Message.PrintedTo">Printed to:</Message>
    <Message id="Message.SaveFailed">The echo curve could not be saved.</Message>
    <Message id="Message.ErrorComm">The curve could not be read.</Message>
    <Message id="Message.ErrorComm_7">Error seven.</Message>
  </LCID>
  <LCID id="de">
    <Message id="Message.lblEchoCurve">Echokurve mit einem sehr langen deutschen Namen</Message>
    <Message id="Message.lblThreshold">Schwelle</Message>
    <Message id="Message.cmdRefresh">Aktualisieren</Message>
  </LCID>
  <VAR_NAMES>
    <VarName id="VarName.SerialNumber">sensor_serial_number</VarName>
    <VarName id="VarName.Tag">tag</VarName>
    <VarName id="VarName.Descriptor">descriptor</VarName>
  </VAR_NAMES>
</Root>
)";

// The asynchronizer registered once for the process.
inline void registerAsynchronizer() {
  static const testing_support::RegisteredServers* servers =
      new testing_support::RegisteredServers({"VXRAsynchronizer"});
  (void)servers;
}

class GwrEchoTest : public ::testing::Test, public testing_support::ConstituentReads {
 protected:
  GwrEchoTest() {
    registerAsynchronizer();
    folder.make("CVEchoMessages.xml", std::string(kGwrTestMessages));
    manager->dataPath(folder.path());
    manager->privateDialogs(true);
    manager->module(std::string(TKCRVHARTBOLib::kModuleIdentifier), ComPtr<plat::Unknown>(bo));
    form.Move(0, 0, 1100 * 15, 800 * 15);
    form.Show();
  }
  ~GwrEchoTest() override {
    if (module) {
      std::int32_t answer = 0;
      module->QueryDisconnect(&answer);
    }
    bo->client = nullptr;
    module = nullptr;
    if (control) form.Controls().Remove("Echo");
    ui.pump();
  }

  TKCVEchoCtrl& host(int width = 1000, int height = 700) {
    const plat::RECT place{0, 0, width, height};
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* hosted =
        form.Controls().Add(TKCRVE5HEchoCurveGUI::kControlProgId, "Echo", options);
    form.Controls().Visible("Echo", true);
    control = dynamic_cast<TKCVEchoCtrl*>(hosted);
    module = plat::query<sdk::ISDKModule>(hosted);
    ui.pump();
    return *control;
  }
  // Hosted and initialised as the function UI of the function, without pumping.
  TKCVEchoCtrl& initialized(std::int32_t function = 20000) {
    if (!control) host();
    EXPECT_EQ(module->Initialize("20000", function, "", manager.get()), plat::S_OK);
    return *control;
  }
  TKCVEchoCtrl& started(std::int32_t function = 20000) {
    initialized(function);
    ui.pump();
    return *control;
  }
  // Started, its first read ended without data, the chain answered, the records taken.
  TKCVEchoCtrl& ready() {
    started();
    finished();
    ui.pump();
    bo->take();
    manager->clearCalls();
    return *control;
  }
  Lines managerCalls(std::string_view prefix = {}) {
    Lines out;
    for (const std::string& c : manager->calls())
      if (c.starts_with(prefix)) out.push_back(c);
    manager->clearCalls();
    return out;
  }

  plat::ControlHost& constituents() override { return control->Controls(); }
  testing_support::UiHarness& harness() override { return ui; }
  // A check box ticked or cleared as by a click.
  void tick(std::string_view name, bool on) {
    if ((property(name, "Value").toI4() != 0) != on) click(name);
    ui.pump();
  }

  plat::Unknown* trend() { return item("trEchoCurveDisplay"); }
  Variant chartGet(plat::Unknown* o, plat::DispId id, std::initializer_list<Variant> index = {}) {
    return TKCRVE5HEchoCurveGUI::chart::get(o, id, index);
  }
  // The points of a curve (the chart answers a negative count for none).
  std::int32_t pointCount(std::int32_t curve) {
    const std::int32_t n =
        TKCRVE5HEchoCurveGUI::chart::call(trend(), tr::CurveValueCount, {Variant::byRef(&curve)})
            .toI4();
    return n < 0 ? 0 : n;
  }
  std::vector<std::pair<double, double>> points(std::int32_t curve) {
    std::vector<std::pair<double, double>> out;
    const std::int32_t n = pointCount(curve);
    for (std::int32_t i = 1; i <= n; ++i) {
      double x = 0, y = 0;
      std::int32_t status = 0;
      TKCRVE5HEchoCurveGUI::chart::call(
          trend(), 74, {Variant(curve), Variant(i), Variant::byRef(&x), Variant(1)});
      TKCRVE5HEchoCurveGUI::chart::call(trend(), 75,
                                        {Variant(curve), Variant(i), Variant::byRef(&y),
                                         Variant::byRef(&status), Variant(false), Variant(1)});
      out.emplace_back(x, y);
    }
    return out;
  }

  plat::HRESULT summary(const GwrSummary& s = {}) {
    Variant v = s.array();
    return bo->client->OnGetSummaryData(&v);
  }
  plat::HRESULT part(const std::vector<double>& values) {
    Variant v = valueArray(values);
    return bo->client->OnGetCurveData(&v);
  }
  void finished() { EXPECT_EQ(bo->client->OnDataFinished(), plat::S_OK); }
  // A whole read: the summary, its points in parts of 24 (amplitude i % 50), the end.
  void wholeRead(const GwrSummary& s = {}) {
    EXPECT_EQ(summary(s), plat::S_OK);
    std::vector<double> values;
    for (std::int32_t i = 0; i < s.points; ++i) {
      values.push_back(i % 50);
      if (values.size() == 24 || i + 1 == s.points) {
        EXPECT_EQ(part(values), plat::S_OK);
        values.clear();
      }
    }
    finished();
  }
  // The layout timer's two ticks.
  void settle() {
    for (int i = 0; i < 3; ++i) control->workAroundTick();
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  testing_support::TempFolder folder;
  ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  ComPtr<ScriptedEchoBO> bo = plat::makeObject<ScriptedEchoBO>();
  plat::Form form;
  TKCVEchoCtrl* control = nullptr;
  ComPtr<sdk::ISDKModule> module;
};

}  // namespace gwr_echo_tests
