// What the static control's tests share: a shown form on the deterministic text metric and
// the harness's manual clock, static controls hosted in "AtlAxWin" windows by their ProgID,
// the scripted description model and SDK manager (every observer call recorded with its
// handle) and a recording display dialog as the control's parent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guifw/staticdisplay/src/static_display_ctrl.h"
#include "guifw/staticdisplay/tests/recording_targets.h"
#include "guifw/staticdisplay/tests/static_display_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/ui_harness.h"

namespace static_display_testing {

namespace guixml = CRVH__000GUIXMLREADERLib;
using Ctrl = CRVH__000DtmStaticDisplayCtrl::CStaticDisplayCtrl;
using CRVH__000DtmStaticDisplayCtrl::StaticDisplayProbe;
using ScriptedModel = testing_support::ScriptedGuiXmlModel;
using Manager = testing_support::RecordingSdkManager;
using Calls = std::vector<std::string>;
inline constexpr auto kOffline = sdk::sdkAToffline;
inline constexpr auto kOnline = sdk::sdkATonline;

// How a control is set up before SetVariableInfo.
struct ItemSetup {
  std::int32_t parType = guixml::PAR_VARIABLE;
  std::int32_t controlType = contract::CONTROL_STATIC;
  bool deviceStatus = false;
  bool inHeader = false;
  std::string statusVar;
  std::int32_t functionId = 0;
  std::int32_t slot = 0;
  bool withModel = true;
};

class StaticFixture : public ::testing::Test {
 protected:
  StaticFixture() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();  // as the generic frame does
    form.Show();
    for (const char* name : {"level", "st", "__VXR__LASTCOMMUNICATIONSTATUS"}) {
      manager->knows(kOffline, name);
      manager->knows(kOnline, name);
    }
    ScriptedModel::Parameter level;
    level.label = "Level";
    level.tooltip = "The level";
    level.type = level.declaredType = guixml::TYPE_DD_FLOAT;
    level.sizeInBit = 32;
    level.format = ".2f";
    model->parameters["level"] = level;
  }
  ~StaticFixture() override {
    for (const Hosted& h : hosted_) {
      if (h.control) h.control->Disconnect();
      plat::DestroyWindow(h.window);
    }
  }
  // A control hosted in an "AtlAxWin" window of the form at the place (pixels).
  Ctrl& host(plat::RECT place = {0, 0, 339, 57}) {
    const plat::HWND window = plat::CreateWindowEx(
        0, plat::kAxHostClass, CRVH__000DTMSTATICDISPLAYCTRLLib::kStaticDisplayCtrlProgId,
        plat::WS_CHILD | plat::WS_VISIBLE, place.left, place.top, place.width(), place.height(),
        form.hWnd());
    EXPECT_TRUE(window);
    auto* control = dynamic_cast<Ctrl*>(plat::ui::hostedControl(window).get());
    EXPECT_TRUE(control);
    hosted_.push_back({window, control});
    ui.pump();
    return *control;
  }
  // A hosted control bound to the variable as the setup says, active and observing.
  Ctrl& bound(std::string_view variable = "level", const ItemSetup& s = {},
              HRESULT* answer = nullptr) {
    Ctrl& c = host();
    bind(c, variable, s, answer);
    return c;
  }
  void bind(Ctrl& c, std::string_view variable, const ItemSetup& s, HRESULT* answer = nullptr) {
    c.SetType(s.parType, 0, s.controlType);
    c.SetIsDeviceStatus(s.deviceStatus ? 1 : 0);
    c.SetModuleID("mod");
    c.SetFunctionID(s.functionId);
    if (!s.statusVar.empty()) c.SetStatusVarRef(s.statusVar);
    if (s.inHeader) c.SetInHeader(1, dialog->unk());
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    manager->get_DDProcessing(processing.put());
    const HRESULT hr =
        c.SetVariableInfo(variable, "", "", guixml::kDISPLAYALWAYS, "", "",
                          s.withModel ? static_cast<guixml::IGuiXmlModel*>(model.get()) : nullptr,
                          static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), s.slot);
    if (answer) *answer = hr;
    c.DisplayActivation(1);
    c.EnableObservers(s.slot);
    ui.pump();
  }
  // The manager's calls that begin with the word.
  Calls callsOf(std::string_view word) const {
    Calls out;
    for (const std::string& c : manager->calls())
      if (c.rfind(std::string(word) + " ", 0) == 0) out.push_back(c);
    return out;
  }
  static std::string text(plat::HWND h) { return plat::GetWindowText(h); }
  static plat::RECT rectOf(plat::HWND h) {
    plat::RECT r;
    plat::GetWindowRectInParent(h, &r);
    return r;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
  plat::ComPtr<ScriptedModel> model = plat::makeObject<ScriptedModel>();
  plat::ComPtr<Manager> manager = plat::makeObject<Manager>();
  plat::ComPtr<RecordingTarget> dialog = plat::makeObject<RecordingTarget>();

 private:
  struct Hosted {
    plat::HWND window;
    Ctrl* control;
  };
  std::vector<Hosted> hosted_;
};

}  // namespace static_display_testing
