// The module host made by its ProgID in an "AtlAxWin" window: the module's window and size, its
// calls in their order, what is forwarded to it, the layout and navigation requests reaching
// the display dialog, Disconnect, and ProgIDs that give no module.
#include <gtest/gtest.h>

#include "guifw/modulectrl/src/page_module_host.h"
#include "guifw/modulectrl/tests/module_host_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/form.h"
#include "testing/doubles/layout_test_modules.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/ui_harness.h"

namespace {

using namespace module_testing;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
using Host = CRVH__000DtmModuleCtrl::CModuleCtrl;
using Calls = std::vector<std::string>;
using Size = std::pair<std::int32_t, std::int32_t>;

// A display dialog that records its layouts and forwards navigation as the frame would.
class RecordingDialog final
    : public plat::Implements<contract::IBaseDisplayDlg, lib::ISTDGUIModuleNavigateCB> {
 public:
  HRESULT SetValidity(std::string_view, const plat::Variant&) override { return plat::S_OK; }
  HRESULT UpdateMenuItems(const plat::Variant&) override { return plat::S_OK; }
  HRESULT SetHandling(std::string_view, const plat::Variant&) override { return plat::S_OK; }
  HRESULT LayoutDisplay() override {
    calls.push_back("LayoutDisplay");
    return plat::S_OK;
  }
  HRESULT RestoreFocus(std::int32_t) override { return plat::S_OK; }
  HRESULT SetMenuItemsExt(const plat::Variant&) override { return plat::S_OK; }
  HRESULT SetType(std::int32_t, std::int32_t) override { return plat::S_OK; }
  HRESULT NavigateDetach() override { return plat::S_OK; }
  HRESULT NavigateTreePath(std::string_view path) override {
    calls.push_back("NavigateTreePath " + std::string(path));
    return plat::S_OK;
  }
  Calls calls;
};

// Stands for a manager: the host only hands it on.
class ManagerStub final : public plat::Implements<plat::Unknown> {};

class ModuleHostTest : public ::testing::Test {
 protected:
  ModuleHostTest() {
    plat::ui::registerAxHostClass();
    form.Show();
    window = plat::CreateWindowEx(0, plat::kAxHostClass, lib::kModuleCtrlProgId,
                                  plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 600, 400, form.hWnd());
    host = dynamic_cast<Host*>(plat::ui::hostedControl(window).get());
    ui.pump();
  }
  ~ModuleHostTest() override {
    if (host) host->Disconnect();
    plat::DestroyWindow(window);
  }
  HRESULT bind(std::string_view progId, bool withModel = false) {
    return host->SetVariableInfo(
        "mod", progId, "init text", 0, "", "",
        withModel ? static_cast<guixml::IGuiXmlModel*>(model.get()) : nullptr, nullptr, nullptr, 1);
  }
  Size windowSize() const {
    plat::RECT r;
    plat::GetWindowRect(CRVH__000DtmModuleCtrl::ModuleHostProbe::moduleWindow(*host), &r);
    return {r.width(), r.height()};
  }

  ScopedTestModules modules_;
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
  plat::ComPtr<testing_support::ScriptedGuiXmlModel> model =
      plat::makeObject<testing_support::ScriptedGuiXmlModel>();
  plat::HWND window = 0;
  Host* host = nullptr;
};

TEST_F(ModuleHostTest, AModuleItemsFontHeightAndWeightGiveItsWindowsSize) {
  ASSERT_TRUE(host);
  EXPECT_TRUE(CRVH__000DtmModuleCtrl::ModuleHostProbe::initialised(*host));
  EXPECT_EQ(host->SetFontInfo(plat::Variant(), plat::Variant(), plat::Variant(),
                              plat::Variant(std::int32_t{300}), plat::Variant(std::int32_t{500}),
                              plat::Variant(), plat::Variant()),
            plat::S_OK);
  EXPECT_EQ(bind(kPlainModule), plat::S_OK);
  EXPECT_EQ(windowSize(), (Size{500, 300}));
}

TEST_F(ModuleHostTest, WithoutTheLayoutInterfaceTheStoredSizeIsTheDimensionAndTheLayoutsWidth) {
  ASSERT_EQ(bind(kPlainModule), plat::S_OK);
  std::int32_t label = 9, control = 0, unit = 9, height = 0;
  EXPECT_EQ(host->GetDimension(&label, &control, &unit, &height), plat::S_OK);
  EXPECT_EQ((std::vector{label, control, unit, height}), (std::vector{0, 100, 0, 20}));
  std::int32_t wide = 300, tall = 5;
  host->GetSize(&wide, &tall);
  EXPECT_EQ((Size{wide, tall}), (Size{300, 20})) << "raised, never lowered";
  EXPECT_EQ(host->GetSize(nullptr, nullptr), plat::S_OK);

  struct Case {
    std::int32_t label, value, unit, width;
  };
  for (const Case& c : {Case{0, 100, 0, 126}, Case{0, 100, 20, 151}, Case{30, 50, -4, 106}}) {
    EXPECT_EQ(host->SetLayout(c.label, c.value, c.unit), plat::S_OK);
    EXPECT_EQ(windowSize(), (Size{c.width, 20})) << c.label << " " << c.value << " " << c.unit;
  }
  EXPECT_EQ(host->SetSize(200, 60), plat::S_FALSE);
  host->GetSize(&wide, &tall);
  EXPECT_EQ((Size{wide, tall}), (Size{300, 60}));
  EXPECT_EQ(host->SetFormat("x"), plat::E_FAIL);
  EXPECT_EQ(host->SetLabelRef("x"), plat::E_FAIL);
  EXPECT_TRUE(moduleLog() == (Calls{"OnConnectionStatusChange  2", "OnLanguageIDChange en",
                                    "Initialize mod 0 init text none"}))
      << ::testing::PrintToString(moduleLog());
}

TEST_F(ModuleHostTest, TheModuleHearsItsCallsInOrderAndWhatTheHostIsToldAfterwards) {
  model->language = "de";
  host->SetFunctionID(7);
  host->OnConnectionStatusChange("HART", 0);
  plat::ComPtr<ManagerStub> stub = plat::makeObject<ManagerStub>();
  EXPECT_EQ(host->SetVariableInfo("mod", kLayoutModule, "init", 0, "", "",
                                  static_cast<guixml::IGuiXmlModel*>(model.get()), stub.get(),
                                  nullptr, 0),
            plat::S_OK);
  EXPECT_EQ(moduleLog(),
            (Calls{"SetLayoutCallback", "SetNavigateCallback", "OnConnectionStatusChange HART 0",
                   "OnLanguageIDChange de", "Initialize mod 7 init none"}));
  moduleLog().clear();
  host->OnConnectionStatusChange("HART", 1);
  model->language = "fr";
  EXPECT_EQ(host->OnLanguageIDChange(static_cast<guixml::IGuiXmlModel*>(model.get())), plat::S_OK);
  host->LockGUI();
  host->UnlockGUI();
  std::int32_t label = 0, control = 0, unit = 0, height = 0;
  host->GetDimension(&label, &control, &unit, &height);
  EXPECT_EQ((std::vector{label, control, unit, height}), (std::vector{7, 150, 3, 44}));
  host->SetLayout(7, 150, 3);
  EXPECT_EQ(windowSize(), (Size{7 + 150 + 26 + 3 + 5, 44})) << "the module's height kept";
  EXPECT_EQ(moduleLog(),
            (Calls{"OnConnectionStatusChange HART 1", "OnLanguageIDChange fr", "LockGUI",
                   "UnlockGUI", "GetModuleDimension", "SetModuleLayout 7 150 3"}));

  model->answer("GetLanguage", plat::E_UNEXPECTED, "no language");
  EXPECT_EQ(host->OnLanguageIDChange(static_cast<guixml::IGuiXmlModel*>(model.get())),
            plat::E_UNEXPECTED);
  EXPECT_EQ(CRVH__000DtmModuleCtrl::ModuleHostProbe::language(*host), "en");

  moduleLog().clear();
  EXPECT_EQ(host->Disconnect(), plat::S_OK);
  EXPECT_EQ(moduleLog(),
            (Calls{"ReleaseLayoutHost", "ReleaseNavigateHost", "QueryDisconnect", "Disconnect"}));
  moduleLog().clear();
  host->LockGUI();
  host->Disconnect();
  EXPECT_TRUE(moduleLog().empty()) << "the module is gone";
}

TEST_F(ModuleHostTest, LayoutAndNavigationRequestsReachTheDisplayDialogOnceItIsKnown) {
  ASSERT_EQ(bind(kLayoutModule), plat::S_OK);
  LayoutModule* module = LayoutModule::last();
  ASSERT_TRUE(module && module->layoutHost && module->navigateHost);
  module->layoutHost->RequestLayout();
  module->navigateHost->NavigateTreePath("menu/page");
  plat::ComPtr<RecordingDialog> dialog = plat::makeObject<RecordingDialog>();
  EXPECT_TRUE(dialog->calls.empty()) << "no dialog yet";
  host->SetBaseDisplayDlg(static_cast<contract::IBaseDisplayDlg*>(dialog.get()));
  module->layoutHost->RequestLayout();
  module->navigateHost->NavigateTreePath("menu/page");
  EXPECT_EQ(dialog->calls, (Calls{"LayoutDisplay", "NavigateTreePath menu/page"}));

  module->layoutHost->LayoutDetach();
  moduleLog().clear();
  std::int32_t label = 0, control = 0, unit = 0, height = 0;
  host->GetDimension(&label, &control, &unit, &height);
  EXPECT_EQ(control, 100) << "without the module's layout: the stored size";
  EXPECT_TRUE(moduleLog().empty());
}

TEST_F(ModuleHostTest, AProgIdThatGivesNoModuleAnswersSFalseAndCallsNothing) {
  EXPECT_EQ(host->Disconnect(), plat::S_OK) << "before any module";
  struct Case {
    const char* what;
    std::string progId;
    bool window;
  };
  const Case cases[] = {
      {"an uninstalled ProgID", "Test.NotInstalled", false},
      {"a library path", "/tmp/module.so", false},
      {"a control without ISDKModule", std::string(lib::kModuleCtrlProgId), true},
  };
  for (const Case& c : cases) {
    moduleLog().clear();
    EXPECT_EQ(bind(c.progId), plat::S_FALSE) << c.what;
    EXPECT_EQ(CRVH__000DtmModuleCtrl::ModuleHostProbe::moduleWindow(*host) != 0, c.window)
        << c.what;
    EXPECT_FALSE(CRVH__000DtmModuleCtrl::ModuleHostProbe::module(*host)) << c.what;
    EXPECT_TRUE(moduleLog().empty()) << c.what;
    if (CRVH__000DtmModuleCtrl::ModuleHostProbe::moduleWindow(*host))
      plat::DestroyWindow(CRVH__000DtmModuleCtrl::ModuleHostProbe::moduleWindow(*host));
  }
}

}  // namespace
