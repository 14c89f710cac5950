// What the display dialog's tests share: a shown form on the deterministic text metric, a
// dialog hosted in an "AtlAxWin" window of it by its ProgID, the scripted description model
// (the page's items a table the test writes) and SDK manager, the attribute callback objects of
// the static display library loaded through the registry, a test display control whose sizes
// the test gives per identifier (every call recorded) and a type converter that names it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "guifw/displaydlg/src/display_dialog_ctrl.h"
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

inline constexpr std::string_view kControlProgId = "DisplayDlgTests.Control";
inline constexpr plat::HINSTANCE kControlInstance = 0x71F7;
inline constexpr std::uint32_t kControlDialog = 300;
inline constexpr plat::DialogTemplate kControlTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                       plat::WS_EX_CONTROLPARENT,
                                                       0,
                                                       0,
                                                       40,
                                                       10,
                                                       {"MS Sans Serif", 8},
                                                       {},
                                                       {}};
inline constexpr plat::ResourceEntry kControlResources[] = {
    plat::dialogResource(kControlDialog, kControlTemplate)};

// What a test control reports and does, by its item's identifier.
struct Measure {
  std::int32_t label = 40, control = 100, unit = 0, height = 20;
};
struct PageScript {
  std::map<std::string, Measure, std::less<>> measures;
  // The member a control of that identifier fails with E_FAIL ("SetVariableInfo" ...).
  std::map<std::string, std::string, std::less<>> failing;
  // Called inside SetVariableInfo of the identifier.
  std::map<std::string, std::function<void()>, std::less<>> during;
  // The ProgID the converter names for a data type (default: the test control); "" for the
  // empty elements.
  std::map<std::int32_t, std::string> progIds;
  // Every call of every test control: "<id> <member> <arguments>".
  std::vector<std::string> calls;
  std::vector<std::string> callsOf(std::string_view id, std::string_view member) const {
    std::vector<std::string> out;
    const std::string head = std::string(id) + " " + std::string(member);
    for (const std::string& c : calls)
      if (c == head || c.rfind(head + " ", 0) == 0) out.push_back(c);
    return out;
  }
};
inline PageScript& script() {
  static PageScript s;
  return s;
}

class TestControl final
    : public plat::ui::CompositeControlFaces<contract::IBaseDisplayCtrl,
                                             CRVH__000DTMMODULECTRLLib::IModuleCtrl> {
 public:
  static constexpr plat::Clsid clsid = plat::guid("{3C5E1D40-8A27-4F61-9B0E-2D7A6C9F4E11}");
  TestControl() : ControlFaces(kControlInstance, kControlDialog) {}

  HRESULT SetVariableInfo(std::string_view id, std::string_view labelRef, std::string_view,
                          std::int32_t, std::string_view, std::string_view, plat::Unknown*,
                          plat::Unknown*, plat::Unknown*, std::int32_t status) override {
    // The calls before this one are the control's too: name them now.
    for (std::size_t i : early_) script().calls[i].replace(0, 1, std::string(id));
    early_.clear();
    id_ = id;
    note("SetVariableInfo", std::string(labelRef) + " " + std::to_string(status));
    if (auto it = script().during.find(id_); it != script().during.end()) it->second();
    return answer("SetVariableInfo");
  }
  HRESULT GetDimension(std::int32_t* l, std::int32_t* c, std::int32_t* u,
                       std::int32_t* dy) override {
    const auto it = script().measures.find(id_);
    const Measure m = it == script().measures.end() ? Measure{} : it->second;
    *l = m.label;
    *c = m.control;
    *u = m.unit;
    *dy = m.height;
    return S_OK;
  }
  HRESULT SetLayout(std::int32_t l, std::int32_t v, std::int32_t u) override {
    note("SetLayout", std::to_string(l) + " " + std::to_string(v) + " " + std::to_string(u));
    return S_OK;
  }
  HRESULT CalculateLayout(std::int32_t, std::int32_t, std::int32_t, std::int32_t*, std::int32_t*,
                          std::int32_t*) override {
    return S_OK;
  }
  HRESULT SetLabel(std::string_view) override { return S_OK; }
  HRESULT SetText(std::string_view) override { return S_OK; }
  HRESULT SetState(const Variant&) override { return S_OK; }
  HRESULT GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) override {
    *p = parType_;
    *v = varType_;
    *c = ctrlType_;
    return S_OK;
  }
  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) override {
    *dx = 0;
    *dy = 0;
    return S_OK;
  }
  HRESULT SetSize(std::int32_t dx, std::int32_t dy) override {
    note("SetSize", std::to_string(dx) + " " + std::to_string(dy));
    return plat::S_FALSE;
  }
  HRESULT SetType(std::int32_t p, std::int32_t v, std::int32_t c) override {
    parType_ = p;
    varType_ = v;
    ctrlType_ = c;
    note("SetType", std::to_string(p) + " " + std::to_string(v) + " " + std::to_string(c));
    return answer("SetType");
  }
  HRESULT Disconnect() override {
    note("Disconnect", "");
    return S_OK;
  }
  HRESULT SetUnit(std::string_view) override { return S_OK; }
  HRESULT EnableObservers(std::int32_t s) override {
    note("EnableObservers", std::to_string(s));
    return S_OK;
  }
  HRESULT SetDDMenuID(plat::Unknown*, std::string_view menu, std::int32_t s) override {
    note("SetDDMenuID", std::string(menu) + " " + std::to_string(s));
    return S_OK;
  }
  HRESULT SetIsDeviceStatus(std::int32_t) override { return S_OK; }
  HRESULT Display() override { return S_OK; }
  HRESULT SetCmdHandler(std::int32_t) override { return S_OK; }
  HRESULT OnLanguageIDChange(plat::Unknown*) override {
    note("OnLanguageIDChange", "");
    return S_OK;
  }
  HRESULT SetHandlingType(const Variant& v) override {
    note("SetHandlingType", std::to_string(v.vt()) + " " + std::to_string(v.toI4()));
    return S_OK;
  }
  HRESULT GetIsDeviceStatus(std::int32_t* v) override {
    *v = 0;
    return S_OK;
  }
  HRESULT SetBaseDisplayDlg(plat::Unknown*) override { return S_OK; }
  HRESULT SetFormat(std::string_view) override { return S_OK; }
  HRESULT SetLabelRef(std::string_view) override { return S_OK; }
  HRESULT SetHandlingByDisplay() override { return S_OK; }
  HRESULT SetDisplayConfirmation(std::int16_t b) override {
    note("SetDisplayConfirmation", std::to_string(b));
    return S_OK;
  }
  HRESULT GetPossibleCursorWindow(std::int32_t* h) override {
    *h = 0;
    return S_OK;
  }
  HRESULT SetDisplayStyle(std::int32_t s) override {
    note("SetDisplayStyle", std::to_string(s));
    return S_OK;
  }
  HRESULT SetFontInfo(const Variant&, const Variant&, const Variant&, const Variant&,
                      const Variant&, const Variant&, const Variant&) override {
    note("SetFontInfo", "");
    return S_OK;
  }
  HRESULT OnConnectionStatusChange(std::string_view bus, std::int32_t s) override {
    note("OnConnectionStatusChange", std::string(bus) + " " + std::to_string(s));
    return S_OK;
  }
  HRESULT SetFunctionID(std::int32_t f) override {
    note("SetFunctionID", std::to_string(f));
    return S_OK;
  }
  HRESULT SetValidity(std::int32_t) override { return S_OK; }
  HRESULT SetTransparentObserver(std::int32_t, const Variant&) override { return S_OK; }
  HRESULT SetModuleID(std::string_view) override { return S_OK; }
  HRESULT LockGUI() override {
    note("LockGUI", "");
    return S_OK;
  }
  HRESULT UnlockGUI() override {
    note("UnlockGUI", "");
    return S_OK;
  }
  HRESULT DisplayActivation(std::int32_t a) override {
    note("DisplayActivation", std::to_string(a));
    return S_OK;
  }

 private:
  void note(std::string_view member, const std::string& args) {
    if (id_ == "?") early_.push_back(script().calls.size());
    script().calls.push_back(id_ + " " + std::string(member) + (args.empty() ? "" : " " + args));
  }
  HRESULT answer(std::string_view member) const {
    const auto it = script().failing.find(id_);
    return it != script().failing.end() && it->second == member ? plat::E_FAIL : S_OK;
  }
  std::string id_ = "?";
  std::vector<std::size_t> early_;
  std::int32_t parType_ = 0, varType_ = 0, ctrlType_ = 0;
};

// The converter: the script's ProgID for a data type, the test control for any other, nothing
// for the empty elements.
class TestConverter final : public plat::Implements<KWTypeConverter::IKWTypeConverter> {
 public:
  static constexpr plat::Clsid clsid = plat::guid("{9A0F2C31-5B6E-4D82-A1C3-7E4F5D6B8C20}");
  HRESULT GetControlProgID(std::int32_t varType, std::int32_t, std::string* progId) override {
    if (const auto it = script().progIds.find(varType); it != script().progIds.end())
      *progId = it->second;
    else if (varType == guixml::TYPE_DD_EMPTYFIELD || varType == guixml::TYPE_DD_NEWCOLUMN)
      progId->clear();
    else
      *progId = kControlProgId;
    return S_OK;
  }
};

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
    plat::registerResources(kControlInstance, kControlResources);
    plat::addClass(plat::classEntry<TestControl>("Control", kControlProgId));
    plat::addClass(plat::classEntry<TestConverter>("Converter", "CRVH__000Gui.KWTypeConverter"));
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
    for (const Dialog::Hosted* h : dialog().controls()) out.push_back(h ? h->id : "-");
    return out;
  }
  const Dialog::Hosted* hosted(std::string_view id) {
    for (const Dialog::Hosted* h : dialog().controls())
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
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000DtmStaticDisplayCtrl"}};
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
