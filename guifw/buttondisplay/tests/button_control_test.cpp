// The button display control hosted in an "AtlAxWin" window on the scripted SDK manager and
// description model: the focus report, the method run inside the page's menu object, a module
// item's command, the button's style by the handling, the pressed look of Enter on the manual
// clock, the layout, the status record and what Disconnect leaves.
#include <gtest/gtest.h>

#include "guifw/buttondisplay/src/button_display_ctrl.h"
#include "guifw/buttondisplay/src/button_template.h"
#include "guifw/buttondisplay/tests/button_display_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/tooltip_window.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/hover_tooltip_probe.h"
#include "testing/label_link_probe.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"
#include "testing/variable_link_probe.h"

#include <cstdlib>
#include <fstream>

namespace {

namespace impl = CRVH__000DtmButtonDisplayCtrl;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using Ctrl = impl::CButtonDisplayCtrl;
using Calls = std::vector<std::string>;
using Model = testing_support::ScriptedGuiXmlModel;
using plat::HRESULT;
using plat::S_OK;
using plat::Variant;

// What the command window received: the message, wParam and, for WM_COMMAND 1225, the text
// lParam pointed to during the call.
struct Received {
  plat::UINT msg;
  plat::WPARAM wParam;
  plat::LPARAM lParam;
  std::string text;
};
std::vector<Received>& received() {
  static std::vector<Received> r;
  return r;
}
plat::LRESULT commandProc(plat::HWND h, plat::UINT msg, plat::WPARAM w, plat::LPARAM l) {
  if (msg == plat::WM_COMMAND || msg == GuiFrameworkBase::WM_KW_SAVELASTACTIVEWND)
    received().push_back({msg, w, l,
                          msg == plat::WM_COMMAND && w == 1225
                              ? std::string(reinterpret_cast<const char*>(l))
                              : std::string()});
  return plat::DefWindowProc(h, msg, w, l);
}

// The display dialog, recording its RestoreFocus and LayoutDisplay.
class RecordingDialog final : public plat::Implements<contract::IBaseDisplayDlg> {
 public:
  Calls calls;
  HRESULT SetValidity(std::string_view, const Variant&) override { return S_OK; }
  HRESULT UpdateMenuItems(const Variant&) override { return S_OK; }
  HRESULT SetHandling(std::string_view, const Variant&) override { return S_OK; }
  HRESULT LayoutDisplay() override {
    calls.push_back("LayoutDisplay");
    return S_OK;
  }
  HRESULT RestoreFocus(std::int32_t h) override {
    calls.push_back("RestoreFocus " + std::to_string(h));
    return S_OK;
  }
  HRESULT SetMenuItemsExt(const Variant&) override { return S_OK; }
  HRESULT SetType(std::int32_t, std::int32_t) override { return S_OK; }
};

class ButtonControl : public ::testing::Test {
 protected:
  ButtonControl() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    static const plat::ATOM atom = plat::RegisterClass({"ButtonTestsCommand", &commandProc});
    (void)atom;
    received().clear();
    form.Show();
    command = plat::CreateWindowEx(0, "ButtonTestsCommand", "", plat::WS_POPUP, 0, 0, 10, 10, 0);
    for (const char* name : {"reset", "menuOff", "trend"}) manager->knows(sdk::sdkAToffline, name);
    Model::Parameter p;
    p.label = "Reset";
    p.tooltip = "Resets the device";
    p.helpTopic = "reset.htm";
    model->parameters["reset"] = p;
    model->parameters["trend"].label = "Trend";
    model->helpFilePath = "/help/device.htm";
  }
  ~ButtonControl() override {
    for (plat::HWND h : hosts_) {
      if (auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(h).get())) c->Disconnect();
      plat::DestroyWindow(h);
    }
    plat::DestroyWindow(command);
  }
  Ctrl& bound(std::string_view name = "reset", std::int32_t parType = guixml::PAR_METHODE,
              bool withMenu = true, bool withCommand = true) {
    const plat::HWND h = plat::CreateWindowEx(
        0, plat::kAxHostClass, CRVH__000DTMBUTTONDISPLAYCTRLLib::kButtonDisplayCtrlProgId,
        plat::WS_CHILD | plat::WS_VISIBLE, 0, static_cast<int>(hosts_.size()) * 25, 282, 21,
        form.hWnd());
    hosts_.push_back(h);
    auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(h).get());
    EXPECT_TRUE(c);
    c->SetType(parType, 0, contract::CONTROL_BUTTON);
    c->SetModuleID("mod");
    c->SetBaseDisplayDlg(static_cast<contract::IBaseDisplayDlg*>(dialog.get()));
    if (withCommand) c->SetCmdHandler(static_cast<std::int32_t>(command));
    bind(*c, name);
    if (withMenu) {
      plat::ComPtr<sdk::ISDKDDObjectID> menu;
      manager->GetObjectID(sdk::sdkAToffline, "menuOff", menu.put());
      c->SetDDMenuID(menu.get(), "menuOff", 0);
    }
    c->DisplayActivation(1);
    c->EnableObservers(0);
    ui.pump();
    manager->clearCalls();
    dialog->calls.clear();
    return *c;
  }
  // SetVariableInfo; the observations it attached are kept.
  void bind(Ctrl& c, std::string_view name = "reset") {
    manager->clearCalls();
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    manager->get_DDProcessing(processing.put());
    EXPECT_EQ(c.SetVariableInfo(name, "", "", guixml::kDISPLAYALWAYS, "", "",
                                static_cast<guixml::IGuiXmlModel*>(model.get()),
                                static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), 0),
              S_OK);
    attachedAtBind.clear();
    for (const std::string& call : manager->calls())
      if (call.rfind("Attach ", 0) == 0) attachedAtBind.push_back(call);
  }
  Calls processingCalls() const {
    Calls out;
    for (const std::string& c : manager->calls())
      if (c.find("MenuObject") != std::string::npos) out.push_back(c);
    return out;
  }
  static plat::DWORD styleOf(plat::HWND h) {
    return static_cast<plat::DWORD>(plat::GetWindowLongPtr(h, plat::GWL_STYLE));
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
  plat::HWND command = 0;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::ComPtr<RecordingDialog> dialog = plat::makeObject<RecordingDialog>();
  Calls attachedAtBind;

 private:
  std::vector<plat::HWND> hosts_;
};

TEST_F(ButtonControl, WithoutAMenuObjectAClickOnlyReportsTheFocus) {
  Ctrl& c = bound("reset", guixml::PAR_METHODE, false);
  const plat::HWND button = c.item(impl::kButtonItem);
  ui.click(button);
  EXPECT_TRUE(processingCalls().empty());
  ASSERT_FALSE(dialog->calls.empty());
  EXPECT_EQ(dialog->calls.front(), "RestoreFocus " + std::to_string(button));
  ASSERT_FALSE(received().empty());
  EXPECT_EQ(received().front().msg, GuiFrameworkBase::WM_KW_SAVELASTACTIVEWND);
  EXPECT_EQ(received().front().wParam, 0u);
  EXPECT_EQ(received().front().lParam, static_cast<plat::LPARAM>(button));
}

TEST_F(ButtonControl, AClickRunsTheMethodInsideThePagesMenuObject) {
  Ctrl& c = bound();
  ui.click(c.item(impl::kButtonItem));
  EXPECT_EQ(processingCalls(),
            (Calls{"EnterMenuObject menuOff reset", "ExecuteMenuObject menuOff reset Empty",
                   "ExitMenuObject menuOff reset"}));
  EXPECT_FALSE(GuiFrameworkBase::VariableLinkProbe::isEntered(
      CRVH__000DtmButtonDisplayCtrl::ButtonDisplayProbe::methodLink(c)));
  sdk::enumSDKAsyncStatus status{};
  c.get_Status(&status);
  EXPECT_EQ(status, sdk::sdkASDone) << "the manager put its end on the control's own status";
  c.Disconnect();
  manager->clearCalls();
  ui.click(c.item(impl::kButtonItem));
  EXPECT_TRUE(processingCalls().empty()) << "after Disconnect a press does nothing";
}

TEST_F(ButtonControl, AModuleItemAsksTheCommandWindowToOpenItsModule) {
  Ctrl& c = bound("trend", guixml::PAR_MODULE);
  ui.click(c.item(impl::kButtonItem));
  bool sent = false;
  for (const Received& r : received())
    if (r.msg == plat::WM_COMMAND) {
      EXPECT_EQ(r.wParam, 1225u);
      EXPECT_EQ(r.text, "trend");
      sent = true;
    }
  EXPECT_TRUE(sent);
  EXPECT_TRUE(processingCalls().size() == 2u) << "entered and left, nothing executed";
  received().clear();
  Ctrl& alone = bound("trend", guixml::PAR_MODULE, true, false);
  ui.click(alone.item(impl::kButtonItem));
  for (const Received& r : received()) EXPECT_NE(r.msg, plat::WM_COMMAND);
}

struct HandlingRow {
  const char* name;
  std::uint32_t bits;
  std::int32_t displayCondition;
  bool disabled, tabStop;
};

TEST_F(ButtonControl, TheHandlingSetsTheButtonsStyle) {
  const HandlingRow rows[] = {
      {"read", 1, guixml::kDISPLAYALWAYS, true, false},
      {"read and write", 3, guixml::kDISPLAYALWAYS, false, true},
      {"write", 2, guixml::kDISPLAYALWAYS, false, true},
      {"marked read-only", 3, guixml::kDISPLAYREADONLY, true, false},
  };
  for (const HandlingRow& row : rows) {
    SCOPED_TRACE(row.name);
    Ctrl& c = bound();
    c.SetDisplayInfo(row.displayCondition, "", "");
    c.SetHandlingType(Variant(row.bits));
    const plat::HWND button = c.item(impl::kButtonItem);
    EXPECT_EQ((styleOf(button) & plat::WS_DISABLED) != 0, row.disabled);
    EXPECT_EQ((styleOf(button) & plat::WS_TABSTOP) != 0, row.tabStop);
    EXPECT_EQ(plat::IsWindowEnabled(button), !row.disabled);
  }
  // A conditional handling leaves the style as it was.
  Ctrl& c = bound();
  c.SetHandlingType(Variant(std::uint32_t{1}));
  c.m_eHandling = guixml::kCONDITIONAL;
  bind(c);
  EXPECT_TRUE(styleOf(c.item(impl::kButtonItem)) & plat::WS_DISABLED);
}

TEST_F(ButtonControl, EnterShowsThePressedLookUntilTheNextWholeSecond) {
  Ctrl& c = bound();
  const plat::HWND button = c.item(impl::kButtonItem);
  plat::SetFocus(button);
  ui.pump();
  manager->clearCalls();
  ui.clock().advance(10'300 - static_cast<std::int64_t>(ui.clock().ticks()));
  ui.key(plat::VK_RETURN);
  EXPECT_EQ(processingCalls(),
            (Calls{"EnterMenuObject menuOff reset", "ExecuteMenuObject menuOff reset Empty",
                   "ExitMenuObject menuOff reset"}));
  EXPECT_TRUE(plat::SendMessage(button, plat::BM_GETSTATE, 0, 0) & plat::BST_PUSHED);
  ui.advance(10'999 - static_cast<std::int64_t>(ui.clock().ticks()));
  EXPECT_TRUE(plat::SendMessage(button, plat::BM_GETSTATE, 0, 0) & plat::BST_PUSHED);
  ui.advance(1);
  EXPECT_FALSE(plat::SendMessage(button, plat::BM_GETSTATE, 0, 0) & plat::BST_PUSHED);
  EXPECT_EQ(ui.clock().ticks(), 11'000u);
}

TEST_F(ButtonControl, LabelCaptionLayoutAndFixedAnswers) {
  Ctrl& c = bound();
  EXPECT_EQ(GuiFrameworkBase::LabelLinkProbe::text(
                CRVH__000DtmButtonDisplayCtrl::ButtonDisplayProbe::labelLink(c)),
            "Reset: ");
  c.SetLabel("");
  EXPECT_EQ(GuiFrameworkBase::LabelLinkProbe::text(
                CRVH__000DtmButtonDisplayCtrl::ButtonDisplayProbe::labelLink(c)),
            "");
  c.SetText("Run");
  EXPECT_EQ(plat::GetWindowText(c.item(impl::kButtonItem)), "Run");
  EXPECT_EQ(c.SetFormat("x"), plat::E_FAIL);
  EXPECT_EQ(c.SetLabelRef("x"), plat::E_FAIL);
  std::int32_t flag = 5;
  c.GetIsDeviceStatus(&flag);
  EXPECT_EQ(flag, 0);
  c.SetLayout(60, 125, 20);
  plat::RECT label, button;
  plat::GetWindowRectInParent(
      CRVH__000DtmButtonDisplayCtrl::ButtonDisplayProbe::labelLink(c).linkWindow().m_hWnd, &label);
  plat::GetWindowRectInParent(c.item(impl::kButtonItem), &button);
  EXPECT_EQ((std::vector<std::int32_t>{label.left, label.right, button.left, button.right}),
            (std::vector<std::int32_t>{0, 60, 65, 190}));
  EXPECT_FALSE(plat::IsWindowVisible(c.item(impl::kStateItem))) << "no state shown";
  model->parameters["reset"].label.clear();
  EXPECT_EQ(GuiFrameworkBase::LabelLinkProbe::text(
                CRVH__000DtmButtonDisplayCtrl::ButtonDisplayProbe::labelLink(bound())),
            " ");
}

TEST_F(ButtonControl, TheLabelIsAHelpLinkOnlyWhenTheModuleSaysExactlyEnabled) {
  for (const char* value : {"enabled", "Enabled"}) {
    SCOPED_TRACE(value);
    model->moduleFeatures["mod|EnableHyperlinksInMethods"] = value;
    Ctrl& c = bound();
    EXPECT_EQ(
        plat::IsWindowEnabled(
            CRVH__000DtmButtonDisplayCtrl::ButtonDisplayProbe::labelLink(c).linkWindow().m_hWnd),
        std::string_view(value) == "Enabled");
  }
}

TEST_F(ButtonControl, ObservesItsValidityOnceAndKeepsItsStatusRecord) {
  Ctrl& c = bound();
  EXPECT_EQ(attachedAtBind, (Calls{"Attach reset 5 0"}));
  bind(c);
  EXPECT_TRUE(attachedAtBind.empty()) << "attached the first time only";
  EXPECT_EQ(c.Update(0, Variant(true)), S_OK);
  c.put_Result(Variant(true));
  Variant result;
  c.get_Result(&result);
  EXPECT_EQ(result.vt(), plat::VT_BOOL);
  EXPECT_TRUE(result.toBool());
  c.put_Status(sdk::sdkASInitialized);
  c.get_Result(&result);
  EXPECT_FALSE(result.toBool()) << "initialized clears the result";
  EXPECT_EQ(c.get_Result(nullptr), plat::E_POINTER);
  EXPECT_EQ(c.get_OwnerData(nullptr), plat::E_POINTER);
}

}  // namespace

namespace {

// A method's button and a module's rendered (a PNG kept for review in GUIFW_PNG_DIR when set).
// The label's tip: after two resting ticks of 250 ms, 25 pixels below the pointer, lines
// wrapped at 270 pixels; gone at the tick after the pointer left the label.
TEST_F(ButtonControl, ItsLabelsTipOpensBelowThePointerAtMostTheTipWidthWide) {
  Ctrl& c = bound();
  const plat::HWND label = c.item(impl::kLabelItem);
  ui.moveTo(label, 4, 3);
  ui.advance(500);
  EXPECT_FALSE(GuiFrameworkBase::HoverToolTipProbe::shown(c.m_labelTooltip))
      << "not before the second resting tick";
  ui.advance(250);
  ASSERT_TRUE(GuiFrameworkBase::HoverToolTipProbe::shown(c.m_labelTooltip));
  const plat::HWND tip = c.m_labelTooltip.window();
  EXPECT_EQ(plat::GetWindowText(tip), "Resets the device");
  plat::RECT labelRect, tipRect;
  ASSERT_TRUE(plat::GetWindowRect(label, &labelRect));
  ASSERT_TRUE(plat::GetWindowRect(tip, &tipRect));
  EXPECT_EQ(tipRect.left, labelRect.left + 4);
  EXPECT_EQ(tipRect.top, labelRect.top + 3 + 25);
  EXPECT_EQ(plat::SendMessage(tip, plat::TTM_SETMAXTIPWIDTH, 0, 270), 270)
      << "the widest line it was given";
  ui.moveTo(c.item(impl::kButtonItem), 2, 2);
  ui.advance(250);
  EXPECT_FALSE(GuiFrameworkBase::HoverToolTipProbe::shown(c.m_labelTooltip))
      << "the next tick sees the pointer gone";
  EXPECT_FALSE(plat::IsWindowVisible(tip));
}

TEST_F(ButtonControl, TheButtonsRender) {
  Ctrl& method = bound();
  method.SetLayout(60, 125, 0);
  Ctrl& module = bound("trend", guixml::PAR_MODULE);
  module.SetLayout(60, 125, 0);
  module.SetText("Open");
  ui.pump();
  const char* dir = std::getenv("GUIFW_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string path = std::string(dir ? dir : folder.path().c_str()) + "/button_display.png";
  ui.renderPng(form.hWnd(), path);
  EXPECT_TRUE(std::ifstream(path, std::ios::binary).good());
}

}  // namespace
