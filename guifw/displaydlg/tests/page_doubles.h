// The doubles a page is built of in the display dialog's tests, benchmark-free and without
// gtest so the fuzz entry shares them: a test display control whose sizes the script gives per
// identifier (every call recorded under it, a member made to fail, a call made inside its
// SetVariableInfo) and a type converter that names it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "guifw/modulectrl/module_ctrl.h"
#include "interfaces/guifw/display_contract.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/guifw/type_converter.h"
#include "platform/com/classes.h"
#include "platform/ui/composite_control.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"
#include "testing/doubles/display_control_defaults.h"

namespace display_dialog_testing {

namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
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
    : public plat::ui::CompositeControlFaces<testing_support::DisplayCtrlDefaults,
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
    if (auto it = script().during.find(id_); it != script().during.end()) {
      const std::function<void()> call = it->second;  // it may take itself out
      call();
    }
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
  HRESULT EnableObservers(std::int32_t s) override {
    note("EnableObservers", std::to_string(s));
    return S_OK;
  }
  HRESULT SetDDMenuID(plat::Unknown*, std::string_view menu, std::int32_t s) override {
    note("SetDDMenuID", std::string(menu) + " " + std::to_string(s));
    return S_OK;
  }
  HRESULT OnLanguageIDChange(plat::Unknown*) override {
    note("OnLanguageIDChange", "");
    return S_OK;
  }
  HRESULT SetHandlingType(const Variant& v) override {
    note("SetHandlingType", std::to_string(v.vt()) + " " + std::to_string(v.toI4()));
    return S_OK;
  }
  HRESULT SetDisplayConfirmation(std::int16_t b) override {
    note("SetDisplayConfirmation", std::to_string(b));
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

// Puts the test control and converter into the class table (once a process is enough).
inline void addPageDoubles() {
  plat::registerResources(kControlInstance, kControlResources);
  plat::addClass(plat::classEntry<TestControl>("Control", kControlProgId));
  plat::addClass(plat::classEntry<TestConverter>("Converter", "CRVH__000Gui.KWTypeConverter"));
}

}  // namespace display_dialog_testing
