// What the display dialog's tests share: a shown form on the deterministic text metric, a
// dialog hosted in an "AtlAxWin" window of it by its ProgID, the scripted description model
// (the page's items a table the test writes) and SDK manager, the attribute callback objects of
// the static display library and the module host loaded through the registry, a test display
// control whose sizes the test gives per identifier (every call recorded) and a type converter that
// names it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "guifw/displaydlg/src/display_dialog_ctrl.h"
#include "guifw/displaydlg/tests/display_dialog_probe.h"
#include "guifw/displaydlg/tests/page_doubles.h"
#include "guifw/modulectrl/module_ctrl.h"
#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/composite_control.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/form.h"
#include "platform/ui/resources.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace display_dialog_testing {

namespace lib = CRVH__000DTMDISPLAYDLGCTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using Dialog = CRVH__000DtmDisplayDlgCtrl::CDisplayDlgControl;
using plat::HRESULT;
using plat::S_OK;
using plat::Variant;

// A window that keeps the messages it is sent: message, wParam, lParam.
struct Sent {
  plat::UINT msg;
  plat::WPARAM wParam;
  plat::LPARAM lParam;
  bool operator==(const Sent&) const = default;
};
inline std::vector<Sent>& sentMessages() {
  static std::vector<Sent> v;
  return v;
}
inline plat::LRESULT keepingProc(plat::HWND h, plat::UINT m, plat::WPARAM w, plat::LPARAM l) {
  if (m >= plat::WM_USER) sentMessages().push_back({m, w, l});
  return plat::DefWindowProc(h, m, w, l);
}

// A row of the page's items: identifier, ParType, ControlStyle, label reference (fonts empty).
struct Row {
  Row(std::string i, std::int32_t p = guixml::PAR_VARIABLE,
      std::int32_t s = guixml::CTRL_VAR_STATIC, std::string l = {})
      : id(std::move(i)), parType(p), style(s), labelRef(std::move(l)) {}
  std::string id;
  std::int32_t parType;
  std::int32_t style;
  std::string labelRef;
};
inline Variant pageOf(const std::vector<Row>& rows) {
  std::vector<std::vector<Variant>> table;
  for (const Row& r : rows) {
    std::vector<Variant> fields{
        Variant(r.id), Variant(r.labelRef), Variant(""),        Variant(std::int32_t{0}),
        Variant(""),   Variant(""),         Variant(r.parType), Variant(r.style)};
    for (int j = 0; j < 7; ++j) fields.emplace_back();
    table.push_back(std::move(fields));
  }
  return testing_support::ScriptedGuiXmlModel::table(table);
}
// The menu's extended items: identifier, flags, kind 0.
inline Variant menuItemsExt(const std::vector<std::pair<std::string, std::int32_t>>& rows) {
  std::vector<std::vector<Variant>> table;
  for (const auto& [id, flags] : rows)
    table.push_back({Variant(id), Variant(flags), Variant(std::int32_t{0})});
  return testing_support::ScriptedGuiXmlModel::table(table);
}

class PageFixture : public ::testing::Test {
 protected:
  PageFixture() {
    script() = PageScript{};
    sentMessages().clear();
    plat::ui::registerAxHostClass();
    addPageDoubles();
    form.Show();
    plat::SetWindowPos(form.hWnd(), plat::HWND_TOP, 0, 0, 900, 700, plat::SWP_NOZORDER);
    model->page = testing_support::ScriptedGuiXmlModel::Page{};
    manager->knows(sdk::sdkAToffline, "menu");
    manager->knows(sdk::sdkATonline, "menu");
    manager->GetObjectID(sdk::sdkAToffline, "menu", menuObject.put());
    manager->get_DDProcessing(processing.put());
  }
  ~PageFixture() override {
    if (dialog_) dialog_->Disconnect();
    if (host_) plat::DestroyWindow(host_);
    ui.pump();
    plat::removeClass(TestControl::clsid);
    plat::removeClass(TestConverter::clsid);
  }
  // A variable the manager knows offline, of a type and handling.
  void variable(const std::string& id, guixml::VarType type = guixml::TYPE_DD_FLOAT,
                guixml::HandlingType handling = guixml::kREADWRITE) {
    testing_support::ScriptedGuiXmlModel::Parameter p;
    p.type = p.declaredType = type;
    p.handling = handling;
    p.label = id;
    model->parameters[id] = p;
    manager->knows(sdk::sdkAToffline, id);
    manager->knows(sdk::sdkATonline, id);
  }
  void page(const std::vector<Row>& rows, bool rwro = false) {
    for (const Row& r : rows)
      if ((r.parType == guixml::PAR_VARIABLE || r.parType == guixml::PAR_METHODE) &&
          !model->parameters.count(r.id))
        variable(r.id);
    model->page->items = pageOf(rows);
    model->page->rwroConditions = rwro ? 1 : 0;
  }
  // The dialog hosted in a window of the form of that size.
  Dialog& dialog(plat::SIZE size = {600, 400}) {
    if (!dialog_) {
      host_ = plat::CreateWindowEx(0, plat::kAxHostClass, lib::kDisplayDlgControlProgId,
                                   plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, size.cx, size.cy,
                                   form.hWnd());
      EXPECT_TRUE(host_);
      dialog_ = dynamic_cast<Dialog*>(plat::ui::hostedControl(host_).get());
      EXPECT_TRUE(dialog_);
      // The control takes its template's extent when made: give it the host's client area.
      if (dialog_) plat::MoveWindow(dialog_->hWnd(), 0, 0, size.cx, size.cy);
    }
    return *dialog_;
  }
  void resize(plat::SIZE size) {
    plat::SetWindowPos(host_, plat::HWND_TOP, 0, 0, size.cx, size.cy, plat::SWP_NOZORDER);
    plat::MoveWindow(dialog_->hWnd(), 0, 0, size.cx, size.cy);
    ui.pump();
  }
  HRESULT initialize(std::int32_t displayType = lib::DISPLAY_CUSTOM, plat::HWND progress = 0,
                     std::string_view module = "mod", std::string_view menu = "menu",
                     std::string_view display = "disp") {
    return dialog().Initialize(module, menu, display,
                               static_cast<guixml::IGuiXmlModel*>(model.get()),
                               static_cast<sdk::ISDKManager*>(manager.get()), processing.get(),
                               menuObject.get(), static_cast<std::int32_t>(cmdWindow()),
                               static_cast<std::int32_t>(progress), 0, displayType);
  }
  // Built and shown.
  HRESULT shown(std::int32_t displayType = lib::DISPLAY_CUSTOM) {
    const HRESULT hr = initialize(displayType);
    dialog().DisplayActivation(1);
    ui.pump();
    return hr;
  }
  plat::HWND recorder() {
    static const plat::ATOM atom = plat::RegisterClass({"DisplayDlgTestsRecorder", keepingProc});
    EXPECT_NE(atom, 0);
    return plat::CreateWindowEx(0, "DisplayDlgTestsRecorder", "", plat::WS_CHILD, 0, 0, 1, 1,
                                form.hWnd());
  }
  plat::HWND cmdWindow() {
    if (!cmd_) cmd_ = recorder();
    return cmd_;
  }
  // The identifiers of the listed controls, "-" for a parked entry.
  std::vector<std::string> listed() {
    std::vector<std::string> out;
    for (const Dialog::Hosted* h :
         CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::controls(dialog()))
      out.push_back(h ? h->id : "-");
    return out;
  }
  const Dialog::Hosted* hosted(std::string_view id) {
    for (const Dialog::Hosted* h :
         CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::controls(dialog()))
      if (h && h->id == id) return h;
    return nullptr;
  }
  plat::RECT rectOf(std::string_view id) {
    const Dialog::Hosted* h = hosted(id);
    EXPECT_TRUE(h) << id;
    return h ? h->rect : plat::RECT{};
  }
  void push(std::string_view name, sdk::enumSDKStdAttributeObserver attribute, const Variant& v) {
    manager->push(sdk::sdkAToffline, name, attribute, v);
    ui.pump();
  }
  // Whether the page observes what it shows: once its observers are on, the menu's extended
  // items are watched.
  bool observing() const {
    return manager->enabled(sdk::sdkAToffline, "menu", sdk::sdkAOMenuItemsExt) > 0;
  }
  // The calls of the manager that begin with the words.
  std::vector<std::string> managerCalls(std::string_view head) const {
    std::vector<std::string> out;
    for (const std::string& c : manager->calls())
      if (c.rfind(std::string(head), 0) == 0) out.push_back(c);
    return out;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::RegisteredServers servers{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmStaticDisplayCtrl", "CRVH__000DtmModuleCtrl"}};
  testing_support::UiHarness ui;
  plat::Form form;
  plat::ComPtr<testing_support::ScriptedGuiXmlModel> model =
      plat::makeObject<testing_support::ScriptedGuiXmlModel>();
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  plat::ComPtr<sdk::ISDKDDObjectID> menuObject;
  plat::ComPtr<sdk::ISDKDDProcessing> processing;

 private:
  plat::HWND host_ = 0;
  plat::HWND cmd_ = 0;
  Dialog* dialog_ = nullptr;
};

}  // namespace display_dialog_testing
