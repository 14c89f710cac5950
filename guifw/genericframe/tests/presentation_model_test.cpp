// The presentation model on the registered description reader: the tree it loads into a
// recording navigation control and into the real one, the help documents, the language change
// and the release at shutdown.
#include <gtest/gtest.h>

#include "guifw/genericframe/src/presentation_model.h"
#include "guifw/genericframe/src/tree_callbacks.h"
#include "guifw/genericframe/tests/frame_description.h"
#include "guifw/genericframe/tests/presentation_model_probe.h"
#include "guifw/genericframe/tests/recording_navigation.h"
#include "guifw/genericframe/tests/tree_callbacks_probe.h"
#include "guifw/genericframe/tests/tree_link_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/list_view.h"
#include "testing/doubles/recording_sdk_callbacks.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace {

using namespace CRVH__000GenericDtmFrame;
using frame_testing::RecordingNavigation;
using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
using Calls = std::vector<std::string>;
namespace gx = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;

class PresentationModelTest : public ::testing::Test {
 protected:
  HRESULT initialize(std::string_view init = "", std::string_view language = "en") {
    return presentation.Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", language, 1, 0,
                                   init);
  }
  HRESULT load(const std::string& areas = frame_testing::kFrameAreas) {
    frame_testing::writeFrameDescription(files, areas);
    EXPECT_EQ(initialize(), plat::S_OK);
    presentation.SetNavigationCtrl(nav.get());
    return presentation.LoadModules(nullptr, "en");
  }
  Calls calls() {
    Calls c = nav->calls;
    nav->calls.clear();
    return c;
  }

  testing_support::RegisteredServers servers_{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader", "CRVH__000DtmNavigationCtrl"}};
  testing_support::DescriptionFolder files;
  ComPtr<RecordingNavigation> nav = plat::makeObject<RecordingNavigation>();
  CGuiPresentationModel presentation;
};

TEST_F(PresentationModelTest, LoadsEveryTabModuleIntoTheTree) {
  EXPECT_EQ(load(), plat::S_OK);
  EXPECT_EQ(calls(), (Calls{
                         "LoadStdImageList 254 8421376",
                         "AddModule Device 0 en device",
                         "AddRootMenu 0 setup Setup 0 1",
                         "InsertTreeItem 0 0 basic Basic 1 2",
                         "InsertTreeItem 0 1 level Level 2 3",
                         "UpdateVariable 0 2 -----",
                         "UpdateVariableUnit 0 2 ---",
                         "InsertTreeItem 0 1 __12 Distance 2 3",
                         "UpdateVariable 0 3 -----",
                         "UpdateVariableUnit 0 3 ---",
                         "InsertTreeItem 0 0 state  2 3",
                         "SetConditionalLabels 0 4 array",
                         "UpdateVariable 0 4 -----",
                         "UpdateVariableUnit 0 4 ---",
                         "InsertTreeItem 0 0 reset Reset 3 4",
                         "InsertTreeItem 0 0 diagnosis Diagnosis 3 5",
                         "ExpandRoot 0",
                         "LoadStdImageList 254 8421376",
                         "AddModule Diagnosis 0 en diagnosis",
                         "AddRootMenu 1 status Status 0 1",
                         "InsertTreeItem 1 7 mode Mode 2 3",
                         "UpdateVariable 1 8 -----",
                         "UpdateVariableUnit 1 8 ---",
                         "ExpandRoot 1",
                         "SelectTreeItem 0 0 0",
                     }));
  EXPECT_EQ(presentation.GetCurrentModule(), 0) << "the start module is current";
  EXPECT_EQ(PresentationModelProbe::startItem(presentation), 0);

  // The items as the model keeps them.
  CGuiTreeItem* item = nullptr;
  ASSERT_EQ(presentation.FindItem(0, 2, &item), 0);
  EXPECT_EQ(item->id, "level");
  EXPECT_EQ(item->parent, 1);
  EXPECT_EQ(item->kind, gx::ITEM_VARIABLE);
  EXPECT_EQ(item->icon, 2);
  EXPECT_EQ(GuiFrameworkBase::TreeLinkProbe::attribute(item->valueLink), sdk::sdkAOValue);
  EXPECT_EQ(item->displayId, "pLevel");
  EXPECT_EQ(item->position, 0);
  ASSERT_EQ(presentation.FindItem(0, 0, &item), 0);
  EXPECT_EQ(GuiFrameworkBase::TreeLinkProbe::attribute(item->valueLink), sdk::sdkAOMenuItemsExt)
      << "a root menu's menu items";
  EXPECT_FALSE(item->elements) << "no generated identifier among the root's elements";
  ASSERT_EQ(presentation.FindItem(0, 1, &item), 0);
  ASSERT_TRUE(item->elements) << "basic lists __12";
  ASSERT_EQ(item->elements->size(), 2u);
  EXPECT_FALSE((*item->elements)[0].generated);
  EXPECT_TRUE((*item->elements)[1].generated);
  EXPECT_EQ((*item->elements)[1].number, 12);
  EXPECT_EQ((*item->elements)[1].item, 3);
  ASSERT_EQ(presentation.FindItem(0, 3, &item), 0);
  EXPECT_TRUE(item->generated);
  ASSERT_EQ(presentation.FindItem(0, 4, &item), 0);
  EXPECT_EQ(item->conditionalLabel, 1);

  EXPECT_EQ(PresentationModelProbe::FindItemHandle(presentation, 1, "mode"), 8);
  EXPECT_EQ(PresentationModelProbe::FindItemHandle(presentation, 1, "level"), 0);
  EXPECT_EQ(PresentationModelProbe::FindItemHandle(presentation, 5, "mode"), 0);
  std::string id;
  EXPECT_EQ(presentation.GetModuleId(1, &id), 0);
  EXPECT_EQ(id, "diagnosis");
  EXPECT_EQ(presentation.GetModuleId(2, &id), 1);
  EXPECT_EQ(presentation.FindItem(0, 99, &item), plat::E_POINTER);
  EXPECT_EQ(presentation.FindItem(3, 0, &item), plat::E_POINTER);
  CGuiTreeItem copy;
  EXPECT_EQ(presentation.GetItem(1, 8, &copy), 0);
  EXPECT_EQ(copy.id, "mode");
  bool handled = false;
  EXPECT_EQ(presentation.SetCurrentItem(1125, 1, 8, handled), 1);
  EXPECT_TRUE(handled);
  EXPECT_EQ(PresentationModelProbe::GetCurrentItem(presentation, &copy), 0);
  EXPECT_EQ(copy.id, "mode");
}

TEST_F(PresentationModelTest, WithoutTabModulesTheTreeStaysEmpty) {
  const std::string areas = R"(<FUNCTION_ID ID="1"><MODULE MOD_REF="hidden"/></FUNCTION_ID>
      <MODULE_DEC MOD_ID="hidden" MOD_INTEGRATION="MENU"/>)";
  EXPECT_EQ(load(areas), plat::S_FALSE);
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(presentation.modules().empty());
  EXPECT_EQ(presentation.GetCurrentModule(), -1) << "nothing selected";
}

TEST_F(PresentationModelTest, ARootMenuTheControlRefusesEndsTheModuleWithoutExpanding) {
  EXPECT_EQ(load(), plat::S_OK);
  calls();
  nav->failure = plat::S_FALSE;
  EXPECT_EQ(presentation.LoadModuleRootMenus(1, nullptr), plat::E_FAIL);
  for (const std::string& c : calls()) EXPECT_NE(c.rfind("ExpandRoot", 0), 0u) << c;
  EXPECT_EQ(presentation.LoadModuleRootMenus(7, nullptr), plat::E_POINTER) << "no module 7";
}

TEST_F(PresentationModelTest, AModelThatCannotBeReadIsTheAnswer) {
  EXPECT_NE(initialize(), plat::S_OK) << "no description file";
  EXPECT_NE(presentation.LoadModules(nullptr, "en"), plat::S_OK);
  CGuiPresentationModel nothing;
  EXPECT_EQ(nothing.OnLanguageIDChange("de", 0), plat::E_FAIL);
  EXPECT_EQ(nothing.SetNavigationCtrl(nullptr), 1);
  EXPECT_EQ(nothing.SetNavigationCtrl(nav.get()), 0);
}

TEST_F(PresentationModelTest, HelpDocumentsExpandTheirTemplates) {
  frame_testing::writeFrameDescription(files);
  PresentationModelProbe::setEnvironment(presentation,
                                         [](std::string_view name) -> std::optional<std::string> {
                                           if (name == "DOCS") return std::string("/srv/docs");
                                           return std::nullopt;
                                         });
  struct Case {
    const char* init;
    const char* language;
    const char* dtmHelp;  // the help path ends the expected text where it is named
    bool endsWithPath;
  };
  const Case cases[] = {
      {"HelpDtmParameter=[ENV:UNSET]x.pdf", "en", "x.pdf", false},
      {"HelpDtmParameter=[ENV:DOCS]/manual.pdf", "en", "/srv/docs/manual.pdf", false},
      {"HelpDtmParameter=[LANGID]/[HELPFILEPATHNAME]", "de", "de/", true},
      {"", "en", "", true},  // no template: the help path itself
  };
  for (const Case& c : cases) {
    CGuiPresentationModel model;
    PresentationModelProbe::setEnvironment(model,
                                           [](std::string_view name) -> std::optional<std::string> {
                                             if (name == "DOCS") return std::string("/srv/docs");
                                             return std::nullopt;
                                           });
    ASSERT_EQ(
        model.Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", c.language, 1, 0, c.init),
        plat::S_OK)
        << c.init;
    std::string path;
    gx::AnchorType anchor{};
    model.model()->GetHelpFilePath(gx::kHELPDTM, &path, &anchor);
    std::string text;
    std::int32_t kind = -1;
    model.GetHelpDocument(0, &text, &kind);
    EXPECT_EQ(text, c.endsWithPath ? std::string(c.dtmHelp) + path : std::string(c.dtmHelp))
        << c.init;
    EXPECT_EQ(kind, anchor);
  }
  CGuiPresentationModel model;
  ASSERT_EQ(model.Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0,
                             "HelpUiParameter=ui-[LANGID].pdf|HelpUiApplication=viewer"),
            plat::S_OK);
  std::string text;
  std::int32_t anchor = 0;
  model.GetHelpDocument(1, &text, &anchor);
  EXPECT_EQ(text, "ui-en.pdf");
  model.GetHelpDocument(5, &text, &anchor);
  EXPECT_EQ(anchor, 1) << "another kind: anchor type 1";
  EXPECT_EQ(model.GetHelpProgram(1, &text), plat::S_OK);
  EXPECT_EQ(text, "viewer");
  EXPECT_NE(model.GetHelpProgram(0, &text), plat::S_OK) << "no DTM help program";
  EXPECT_EQ(model.GetHelpProgram(4, &text), 3) << "other kinds answer kind - 1";
}

TEST(GeneratedIdentifiers, AreTwoUnderscoresAndADigit) {
  struct Case {
    const char* id;
    bool generated;
    std::int32_t number;
  };
  const Case cases[] = {{"__1", true, 1},   {"__42x", true, 42}, {"_1", false, 0},
                        {"__a", false, 0},  {"__", false, 0},    {"level", false, 0},
                        {"x__1", false, 0}, {"__007", true, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(isGeneratedIdentifier(c.id), c.generated) << c.id;
    EXPECT_EQ(generatedNumber(c.id), c.number) << c.id;
    EXPECT_EQ(CGuiTreeItem(c.id, gx::ITEM_VARIABLE).generated, c.generated) << c.id;
  }
}

TEST(TreeItemKinds, OnlyADefaultIconTakesTheKindsIconAndAttribute) {
  struct Case {
    std::int32_t kind;
    std::int32_t icon;
    sdk::enumSDKStdAttributeObserver attribute;
  };
  const Case cases[] = {
      {gx::ITEM_ROOTMENU, 0, sdk::sdkAOMenuItemsExt},
      {gx::ITEM_MENU, 1, sdk::sdkAOMenuItemsExt},
      {gx::ITEM_VARIABLE, 2, sdk::sdkAOValue},
      {gx::ITEM_METHOD, 3, sdk::sdkAOValue},
      {gx::ITEM_MODULE, 3, sdk::sdkAOValue},
      {gx::ITEM_EDITDISPLAY, 5, sdk::sdkAOMenuItemsExt},
      {gx::ITEM_IMAGE, -1, sdk::sdkAOValue},
  };
  for (const Case& c : cases) {
    CGuiTreeItem item("x", c.kind);
    EXPECT_EQ(item.icon, c.icon) << c.kind;
    EXPECT_EQ(GuiFrameworkBase::TreeLinkProbe::attribute(item.valueLink), c.attribute) << c.kind;
    CGuiTreeItem named;
    named.icon = 9;
    named.SetKind(c.kind);
    EXPECT_EQ(named.icon, 9) << "a named icon stays";
    EXPECT_EQ(GuiFrameworkBase::TreeLinkProbe::attribute(named.valueLink), sdk::sdkAOValue);
  }
}

TEST_F(PresentationModelTest, RegisterItemOverwritesAndMapsTheNewHandle) {
  CGuiTreeItem first("level", gx::ITEM_VARIABLE);
  first.displayId = "page";
  presentation.RegisterItem(4, 10, first);
  CGuiTreeItem second("mode", gx::ITEM_VARIABLE);
  presentation.RegisterItem(4, 10, second);
  presentation.RegisterItem(4, 11, first);
  CGuiTreeItem copy;
  ASSERT_EQ(presentation.GetItem(4, 10, &copy), 0);
  EXPECT_EQ(copy.id, "mode");
  EXPECT_EQ(PresentationModelProbe::FindItemHandle(presentation, 4, "level"), 11);
  EXPECT_EQ(presentation.modules().at(4).displays.at("page"), 11);
}

TEST_F(PresentationModelTest, ALanguageChangeRelabelsAndDeliversTheValuesAgain) {
  EXPECT_EQ(load(), plat::S_OK);
  // An observed variable: its value link attached and enabled on the scripted manager.
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  manager->knows(sdk::sdkAToffline, "mode");
  CGuiTreeItem* mode = nullptr;
  ASSERT_EQ(presentation.FindItem(1, 8, &mode), 0);
  auto value = plat::makeObject<KWObserverCallbackGui>();
  value->SetEntry("mode", gx::ITEM_VARIABLE, 1, 8, presentation.model());
  value->SetNavCtrlPtr(nav.get());
  mode->valueCallback = value;
  mode->valueLink.Attach("mode", manager.get(), value.get(), 0);
  mode->valueLink.Enable(0);
  calls();
  manager->clearCalls();

  EXPECT_EQ(presentation.OnLanguageIDChange("de", 0), plat::S_OK);
  const Calls relabelled = calls();
  for (const char* expected :
       {"OnLanguageIDChangeModuleItem 0 Gerät de", "OnLanguageIDChangeModuleItem 1 Diagnose de",
        "OnLanguageIDChangeTreeItem 0 0 Einstellung", "OnLanguageIDChangeTreeItem 0 2 Füllstand",
        "OnLanguageIDChangeTreeItem 0 3 Distanz", "OnLanguageIDChangeTreeItem 1 8 Betriebsart",
        "SetConditionalLabels 0 4 array"})
    EXPECT_NE(std::find(relabelled.begin(), relabelled.end(), expected), relabelled.end())
        << expected;
  EXPECT_EQ(manager->calls(), (Calls{"Disable mode 1", "Enable mode 1"}))
      << "the observation is suspended and resumed, so the value comes again";
  EXPECT_EQ(TreeCallbacksProbe::formatter(*value).m_strLanguage, "de");

  // The release at shutdown lets the control and the callbacks go.
  manager->clearCalls();
  presentation.SuspendAll(nullptr);
  EXPECT_EQ(presentation.navigation(), nullptr);
  EXPECT_TRUE(presentation.modules().empty());
  EXPECT_EQ(value->navigation(), nullptr);
  EXPECT_EQ(manager->calls(), (Calls{"Disable mode 1", "Detach mode 1"}));
}

}  // namespace

namespace {

// The real navigation control, hosted by its ProgID.
class RealNavigationTest : public PresentationModelTest {
 protected:
  RealNavigationTest() {
    plat::ui::registerAxHostClass();
    static const plat::ATOM atom =
        plat::RegisterClass({"FrameTreeTestWindow", &plat::DefWindowProc});
    EXPECT_NE(atom, 0);
    frame = plat::CreateWindowEx(0, "FrameTreeTestWindow", "", plat::WS_POPUP | plat::WS_VISIBLE, 0,
                                 0, 620, 520, 0);
    host = plat::CreateWindowEx(0, plat::kAxHostClass,
                                CRVH__000DtmNavigationCtrl::kNavigationCtrlProgId,
                                plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 600, 500, frame);
    real = plat::query<CRVH__000DtmNavigationCtrl::INavigationCtrl>(plat::ui::hostedControl(host));
    EXPECT_TRUE(real);
  }
  ~RealNavigationTest() override {
    presentation.SuspendAll(nullptr);
    real = nullptr;
    plat::DestroyWindow(frame);
  }
  // The rows of the active module's list: label, value.
  std::vector<std::pair<std::string, std::string>> rows() {
    std::int32_t list = 0;
    real->GetControlWindow(&list);
    std::vector<std::pair<std::string, std::string>> out;
    const auto n = static_cast<int>(
        plat::SendMessage(static_cast<plat::HWND>(list), plat::LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < n; ++r) out.emplace_back(cell(list, r, 0), cell(list, r, 1));
    return out;
  }
  static std::string cell(std::int32_t list, int row, int column) {
    char buffer[260] = {};
    plat::LVITEM item;
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    plat::SendMessage(static_cast<plat::HWND>(list), plat::LVM_GETITEMTEXT,
                      static_cast<plat::WPARAM>(row), reinterpret_cast<plat::LPARAM>(&item));
    return buffer;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  plat::HWND frame = 0, host = 0;
  ComPtr<CRVH__000DtmNavigationCtrl::INavigationCtrl> real;
};

TEST_F(RealNavigationTest, TheTreeShowsTheModulesItemsAndPlaceholderValues) {
  frame_testing::writeFrameDescription(files);
  ASSERT_EQ(initialize(), plat::S_OK);
  ASSERT_EQ(real->Initialize(presentation.model(), nullptr), plat::S_OK);
  real->SetCmdHandlerWnd(static_cast<std::int32_t>(frame));
  presentation.SetNavigationCtrl(real.get());
  const HRESULT hr = presentation.LoadModules(nullptr, "en");
  const auto error = plat::takeErrorInfo();
  EXPECT_EQ(hr, plat::S_OK) << (error ? error->description() : std::string());
  ui.pump();
  using Rows = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(rows(), (Rows{{"Setup", ""},
                          {"Basic", ""},
                          {"", "-----"},  // the conditional label before its key is known
                          {"Reset", ""},
                          {"Diagnosis", ""}}))
      << "the start item's module, its root expanded one level, values waiting";
  std::int32_t active = -1;
  real->GetActiveModule(&active);
  EXPECT_EQ(active, 0);
  // The German texts reach the tree.
  ASSERT_EQ(presentation.OnLanguageIDChange("de", 0), plat::S_OK);
  ui.pump();
  EXPECT_EQ(rows().front().first, "Einstellung");
  EXPECT_EQ(rows()[1].first, "Grundlagen");
}

}  // namespace
