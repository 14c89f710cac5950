// What the header control's tests share: a shown form on the deterministic text metric and the
// harness's manual clock, the header hosted in an "AtlAxWin" window by its ProgID, a host
// window whose posted WM_SIZE messages are counted, the scripted description model with
// header entries and the recording SDK manager.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "guifw/headerctrl/src/header_control.h"
#include "guifw/headerctrl/tests/header_control_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/static_control.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace header_testing {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
using Header = CRVH__000DtmHeaderCtrl::CHeaderControl;
using Model = testing_support::ScriptedGuiXmlModel;
using Manager = testing_support::RecordingSdkManager;
using plat::HRESULT;

class HeaderFixture : public ::testing::Test {
 protected:
  HeaderFixture() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    form.Show();
    plat::MoveWindow(form.hWnd(), 0, 0, 900, 200);
    hostWindow = plat::CreateWindowEx(0, plat::kStaticClass, "", plat::WS_CHILD, 0, 150, 10, 10,
                                      form.hWnd());
  }
  ~HeaderFixture() override {
    if (header) header->Disconnect(0);
    plat::DestroyWindow(window);
    plat::DestroyWindow(hostWindow);
  }
  // A variable the description and the manager know, with its label.
  void variable(const std::string& name, const std::string& label,
                guixml::VarType type = guixml::TYPE_DD_VISIBLE_STR) {
    Model::Parameter p;
    p.label = label;
    p.type = p.declaredType = type;
    model->parameters[name] = p;
    manager->knows(sdk::sdkAToffline, name);
    manager->knows(sdk::sdkATonline, name);
  }
  void entry(guixml::Mode mode, const std::string& mapping, const std::string& parameter,
             guixml::HeaderVarType type = guixml::HEADERVARTYPE_STATIC) {
    Model::HeaderEntry e;
    e.parameter = parameter;
    e.type = type;
    model->headerEntries[Model::headerKey(mode, mapping)] = e;
  }
  // The header hosted at the width given, initialised for the status.
  Header& initialized(std::int32_t status, std::int32_t width = 800, bool rightOnTop = true,
                      bool leftOnTop = false, HRESULT* answer = nullptr) {
    window =
        plat::CreateWindowEx(0, plat::kAxHostClass, CRVH__000DTMHEADERCTRLLib::kHeaderControlProgId,
                             plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, width, 80, form.hWnd());
    header = dynamic_cast<Header*>(plat::ui::hostedControl(window).get());
    EXPECT_TRUE(header);
    plat::MoveWindow(header->hWnd(), 0, 0, width, 80);
    plat::ShowWindow(header->hWnd(), plat::SW_SHOW);
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    manager->get_DDProcessing(processing.put());
    const HRESULT hr =
        header->Initialize(static_cast<guixml::IGuiXmlModel*>(model.get()),
                           static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), status,
                           static_cast<std::int32_t>(hostWindow), leftOnTop ? 1 : 0,
                           rightOnTop ? 1 : 0, 0xFFFFFF, "header", 7);
    if (answer) *answer = hr;
    ui.pump();
    return *header;
  }
  // The label the place's static control shows ("" for an empty place).
  std::string labelAt(int row, int column) const {
    const Header::Place& p =
        CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, row, column);
    if (!p.created) return "";
    const plat::HWND dialog = plat::GetWindow(p.window, plat::GW_CHILD);
    return plat::GetWindowText(plat::GetDlgItem(dialog, 201));
  }
  std::int32_t controlTypeAt(int row, int column) const {
    std::int32_t parType = 0, varType = 0, controlType = 0;
    CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, row, column)
        .control->GetType(&parType, &varType, &controlType);
    return controlType;
  }
  int postedSizes() {
    int n = 0;
    plat::MSG m;
    while (plat::PeekMessage(&m, hostWindow, plat::WM_SIZE, plat::WM_SIZE, plat::PM_REMOVE)) ++n;
    return n;
  }

  testing_support::RegisteredServers servers_{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmStaticDisplayCtrl", "CRVH__000DtmModuleCtrl"}};
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<Manager> manager = plat::makeObject<Manager>();
  plat::HWND hostWindow = 0;
  plat::HWND window = 0;
  Header* header = nullptr;
};

}  // namespace header_testing
