// The GUI container hosted headless on a form through the harness on the manual clock, bound
// to the real business object of an instance of the tests' driver on the stand-in frame.
//
// Pages are the recording page (ProgID "TestPages.Recording"), a user control that records
// every IGuiCtrl, IDDDTMGUI, IDDDTMGUIUpdateControl and IDDPrint call in one log as
// "<its start menu>: <call>"; "TestPages.Plain" is a user control that is no page. The
// driver's registry entries come from the test (functions(), setting()).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/fdt/activex_control.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/ui/form.h"
#include "platform/ui/user_control.h"
#include "stdctrl/src/gui_container.h"
#include "testing/doubles/message_control_double.h"
#include "testing/driver_function.h"
#include "testing/registered_servers.h"
#include "testing/registry_values.h"
#include "testing/stand_in_frame.h"
#include "testing/test_driver/test_driver.h"
#include "testing/ui_harness.h"

namespace container_tests {

using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Ctrl::ctrlGUIContainer;

inline constexpr std::string_view kRecordingPage = "TestPages.Recording";
inline constexpr std::string_view kPlainControl = "TestPages.Plain";
inline constexpr std::string_view kFamilyKeyPath =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
inline const std::string kDriverKeyPath =
    std::string(kFamilyKeyPath) + "\\VXRHCRVTestDriver.DDDataModel";
inline constexpr std::string_view kTag = "DTM1";

// What the recording pages did, in order.
inline std::vector<std::string>& pageLog() {
  static std::vector<std::string> log;
  return log;
}
// The calls of the log that name this word (a page's menu or a call), in order.
inline std::vector<std::string> logOf(std::string_view word) {
  std::vector<std::string> out;
  for (const std::string& line : pageLog())
    if (line.find(word) != std::string::npos) out.push_back(line);
  return out;
}

// What the next recording pages do.
struct PageScript {
  bool failSetStartMenu = false;
  std::int32_t minWidth = 0, minHeight = 0;  // twips the page keeps at least
  bool queryClose = true;
  bool observes = false;  // the page collects observed data (IGuiCtrl2)
};
inline PageScript& pageScript() {
  static PageScript script;
  return script;
}

struct _RecordingPage : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{723EA316-1E79-49F1-A9DE-1E63E3FF3A9D}",
                       "{4E510405-BCD9-4C1C-9D50-7CD6FC9446B6}");
};

class RecordingPage final : public plat::UserControl,
                            public _RecordingPage,
                            public VXRHCRVH__000Vav::IGuiCtrl,
                            public VXRHartComps::GuiDefaults,
                            public VXRHartComps::IDDDTMGUIUpdateControl,
                            public VXRHartComps::IDDPrint,
                            public VXRHCRVH__000Vav::IGuiCtrl2 {
 public:
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (!out) return plat::E_POINTER;
    *out = nullptr;
    using plat::detail::castTo;
    if (iid != plat::Unknown::iid &&
        (castTo<_RecordingPage>(static_cast<_RecordingPage*>(this), iid, out) ||
         castTo<VXRHCRVH__000Vav::IGuiCtrl>(static_cast<VXRHCRVH__000Vav::IGuiCtrl*>(this), iid,
                                            out) ||
         castTo<VXRHartComps::IDDDTMGUI>(static_cast<VXRHartComps::IDDDTMGUI*>(this), iid, out) ||
         castTo<VXRHartComps::IDDDTMGUIUpdateControl>(
             static_cast<VXRHartComps::IDDDTMGUIUpdateControl*>(this), iid, out) ||
         castTo<VXRHartComps::IDDPrint>(static_cast<VXRHartComps::IDDPrint*>(this), iid, out) ||
         (observes_ && castTo<VXRHCRVH__000Vav::IGuiCtrl2>(
                           static_cast<VXRHCRVH__000Vav::IGuiCtrl2*>(this), iid, out)))) {
      AddRef();
      return plat::S_OK;
    }
    return plat::UserControl::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }

  // IGuiCtrl
  void SetStartMenu(std::string_view v) override {
    menu_ = std::string(v);
    record("SetStartMenu " + menu_);
    if (pageScript().failSetStartMenu) plat::raiseError(5, "TestPages.Recording", "refused");
  }
  std::string Title() override { return {}; }
  void Title(std::string_view) override {}
  bool Enabled() override { return enabled_; }
  void Enabled(bool v) override {
    enabled_ = v;
    record(std::string("Enabled ") + (v ? "True" : "False"));
  }
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet*) override { record("CollectRefreshData"); }
  bool QueryClose() override {
    record("QueryClose");
    return pageScript().queryClose;
  }
  bool IsOnline() override { return online_; }
  void IsOnline(bool v) override {
    online_ = v;
    record(std::string("IsOnline ") + (v ? "True" : "False"));
  }
  VXRHCRVH__000Vav::enumGuiActions ActionType() override { return actions_; }
  void ActionType(VXRHCRVH__000Vav::enumGuiActions v) override {
    actions_ = v;
    record("ActionType " + std::to_string(v));
  }
  void RefreshAllData() override { record("RefreshAllData"); }
  bool SynchronousMode() override { return synchronous_; }
  void SynchronousMode(bool v) override {
    synchronous_ = v;
    record(std::string("SynchronousMode ") + (v ? "True" : "False"));
  }
  // IDDDTMGUI
  void LanguageID(std::string_view v) override { record("LanguageID " + std::string(v)); }
  void HideObject(VXRHartTypes::_CObject*) override { record("HideObject"); }
  // IDDDTMGUIUpdateControl
  bool LockUpdate() override { return lockUpdate_; }
  void LockUpdate(bool v) override {
    lockUpdate_ = v;
    record(std::string("LockUpdate ") + (v ? "True" : "False"));
  }
  void RefreshView() override { record("RefreshView"); }
  // IDDPrint
  bool DoPrint(std::string_view FunctionID, std::string_view PrintType, Variant&) override {
    record("DoPrint " + std::string(FunctionID) + " " + std::string(PrintType));
    return true;
  }

 protected:
  void UserControl_Resize() override {
    const PageScript& s = pageScript();
    if (Width() < s.minWidth || Height() < s.minHeight)
      Size(std::max(Width(), s.minWidth), std::max(Height(), s.minHeight));
  }

 private:
  void record(std::string call) {
    pageLog().push_back((menu_.empty() ? "?" : menu_) + ": " + call);
  }
  // IGuiCtrl2
  void CollectObservedData(VXRHartTypes::_CDefinitionSet*) override {
    record("CollectObservedData");
  }

  std::string menu_;
  const bool observes_ = pageScript().observes;
  bool enabled_ = true, online_ = false, synchronous_ = false, lockUpdate_ = false;
  VXRHCRVH__000Vav::enumGuiActions actions_{};
};

struct _PlainControl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{F266FA3A-F837-4F3F-BCDB-7DBC797113C7}",
                       "{55176AB8-B2EC-4FB6-9CB2-157CE80E543E}");
};
class PlainControl final : public plat::UserControl, public _PlainControl {
 public:
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (!out) return plat::E_POINTER;
    *out = nullptr;
    if (iid != plat::Unknown::iid &&
        plat::detail::castTo<_PlainControl>(static_cast<_PlainControl*>(this), iid, out)) {
      AddRef();
      return plat::S_OK;
    }
    return plat::UserControl::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }
};

inline void registerTestPages() {
  static const plat::ClassEntry kPages[] = {
      plat::classEntry<RecordingPage, _RecordingPage>("Recording", kRecordingPage),
      plat::classEntry<PlainControl, _PlainControl>("Plain", kPlainControl),
  };
  static const bool added = (plat::addClasses(kPages), true);
  (void)added;
}

// The recording page stands in for the default page class while an object of this lives (the
// library's own class leaves the class table meanwhile: a ProgID keeps its first class).
class ScopedDefaultPage {
 public:
  struct Class : plat::Unknown {
    PLAT_CLASS_INTERFACE(plat::Unknown, "{975AC165-2C1C-48A4-9902-508BFD53780C}",
                         "{3774EB30-71EC-41BF-9E9B-5A50072FA8A2}");
  };
  ScopedDefaultPage() {
    if (const auto own = plat::findClass(VXRHCRVH__000Ctrl::kStdParamProgId)) {
      own_ = own;
      plat::removeClass(own_->clsid);
    }
    static const plat::ClassEntry kEntry =
        plat::classEntry<RecordingPage, Class>("ctrlStdParam", VXRHCRVH__000Ctrl::kStdParamProgId);
    plat::addClass(kEntry);
  }
  ~ScopedDefaultPage() {
    plat::removeClass(Class::clsid);
    if (own_) plat::addClass(*own_);
  }
  ScopedDefaultPage(const ScopedDefaultPage&) = delete;
  ScopedDefaultPage& operator=(const ScopedDefaultPage&) = delete;

 private:
  std::optional<plat::ClassEntry> own_;
};

inline std::string functionCall(std::string_view id) {
  return R"(<FDT><FDTFunctionCall func:functionId=")" + std::string(id) + R"("/></FDT>)";
}

class ContainerTest : public ::testing::Test {
 public:
  struct Window;

 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers(
          {std::string(testing_support::kTestDriverServer), "VXRHartTypes", "VXRHartComps",
           "VXRAsynchronizer", "VXRFDTTools", "VXRHCRVH__000Vav", "WebPageView"});
    testing_support::MessageControlDouble::registerClass();
    registerTestPages();
  }
  ContainerTest() {
    pageLog().clear();
    pageScript() = PageScript{};
    plat::registry().deleteKey(kFamilyKeyPath);
    plat::registry().createKey(kDriverKeyPath).setString("Description", "Test driver");
  }
  ~ContainerTest() override {
    windows_.clear();
    dtm_ = nullptr;
    for (auto& dtm : instances_) {
      FDT::FdtBool ok = 0;
      dtm->PrepareToRelease(&ok);
    }
    frame->remove(kTag);
    instances_.clear();
    ui.pump();
    plat::registry().deleteKey(kFamilyKeyPath);
  }

  // A registry function of the driver: its sub-key's values.
  static void registryFunction(std::string_view name, std::int32_t id, std::string_view label,
                               bool online, std::string_view startObject,
                               std::string_view startControl) {
    testing_support::addDriverFunction(kDriverKeyPath, name, id, label, online, startObject,
                                       startControl);
  }
  static void setting(const std::string& key, std::string_view name, std::uint32_t value) {
    testing_support::setDword(plat::registry().createKey(key), name, value);
  }

  // A configured instance of the test driver on the stand-in frame.
  ComPtr<FDT::IDtm> instance(std::string_view language = "") {
    auto dtm = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    EXPECT_TRUE(dtm);
    if (!dtm) return nullptr;
    frame->host(kTag, dtm.get());
    FDT::FdtBool ok = 0;
    EXPECT_EQ(
        dtm->InitNew(
            R"(<FDT xmlns:fdt="urn:fdt"><fdt:DtmDeviceType subDeviceType="VXRHCRVTestDriver.Whatever"/></FDT>)",
            &ok),
        plat::S_OK);
    EXPECT_EQ(
        dtm->Config(
            R"(<FDT><FDTUserInformation userLevel="operator" projectName="Plant" userName="Ann"/></FDT>)",
            &ok),
        plat::S_OK);
    if (language == "de") dtm->SetLanguage(1031, &ok);
    instances_.push_back(dtm);
    return dtm;
  }

  // A window of the container on a form of its own.
 public:
  struct Window {
    std::unique_ptr<plat::Form> form;
    ctrlGUIContainer* container = nullptr;
    ComPtr<FDT::IDtmActiveXControl> control;
  };
  Window& window() {
    auto w = std::make_unique<Window>();
    w->form = std::make_unique<plat::Form>();
    w->form->Show();
    plat::IHostedControl* c =
        w->form->Controls().Add(VXRHCRVH__000Ctrl::kGuiContainerProgId, "container");
    w->form->Controls().Visible("container", true);
    w->container = dynamic_cast<ctrlGUIContainer*>(c);
    w->control = plat::query<FDT::IDtmActiveXControl>(c);
    windows_.push_back(std::move(w));
    return *windows_.back();
  }

 protected:
  // Init with the function call; answers Init's result (raises as the member raised).
  static bool init(Window& w, FDT::IDtm* dtm, std::string_view call,
                   std::string_view invokeId = "{INVOKE-1}") {
    FDT::FdtBool ok = 0;
    plat::check(w.control->Init(invokeId, call, dtm, &ok));
    return ok != 0;
  }
  // The window of a registry function (20, "page_menu" on a recording page, offline or online)
  // of a new instance.
  Window& pageWindow(bool online = false, std::string_view language = "") {
    registryFunction("Pages", 20, "Pages|de|Seiten", online, "page_menu", kRecordingPage);
    dtm_ = instance(language);
    Window& w = window();
    EXPECT_TRUE(init(w, dtm_.get(), functionCall("20")));
    return w;
  }
  // The model's host variable of the online state.
  static void onlineState(Window& w, std::int32_t state) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize("__VXR__DTMOnlineState", VXRHartTypes::ddoKVariableDef);
    w.container->ComponentModel()->DDWorkerDB()->WriteValue(d.get(), Variant(state));
  }
  static std::int32_t tabCount(Window& w) {
    Variant tabs =
        plat::getProperty(w.container->Controls().Extender("tabSelection").get(), "Tabs");
    return plat::getProperty(tabs.objectPtr(), "Count").toI4();
  }
  static bool enabled(Window& w, std::string_view control) {
    return plat::getProperty(w.container->Controls().Extender(control).get(), "Enabled").toBool();
  }
  static bool visible(Window& w, std::string_view control) {
    return w.container->Controls().Visible(control);
  }
  static bool prepareToRelease(Window& w) {
    FDT::FdtBool ok = 0;
    plat::check(w.control->PrepareToRelease(&ok));
    return ok != 0;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  std::vector<ComPtr<FDT::IDtm>> instances_;
  ComPtr<FDT::IDtm> dtm_;
  std::vector<std::unique_ptr<Window>> windows_;
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

}  // namespace container_tests
