// The display host on recording pages and modules: where displays are kept, shown and dropped,
// the navigation path label, the calls a page is made with, module displays with and without
// a resource library, and the answers of the operations on all displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/tests/display_area_fixture.h"
#include "guifw/genericframe/tests/display_host_probe.h"
#include "platform/sys/files.h"

namespace display_testing {
namespace {

using namespace plat;
using frame::DisplayHostProbe;
using frame::kDisplayActivated;
using frame::kDisplayCreated;
using frame::kDisplayVisible;

bool logged(const Calls& calls, std::string_view call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

using DisplayHost = DisplayArea;

// A page is kept, shown and dropped under the last identifier of its key alone.
TEST_F(DisplayHost, PagesAreKeptUnderTheLastIdentifierOfTheirKey) {
  struct Case {
    std::string_view key, id, notKept;
  };
  for (const Case& c : {Case{"pSetup", "pSetup", ""}, Case{"pRoot\npSetup", "pSetup", "pRoot"}}) {
    SCOPED_TRACE(c.key);
    ASSERT_EQ(createPage(c.key), 0);
    EXPECT_TRUE(host.IsDisplayCreated(c.id));
    EXPECT_FALSE(host.IsDisplayCreated(c.key == c.id ? "other" : c.key));
    if (!c.notKept.empty()) EXPECT_FALSE(host.IsDisplayCreated(c.notKept));
    ASSERT_EQ(DisplayHostProbe::entries(host).size(), 1u);
    EXPECT_EQ(host.find(c.id)->displayKey, c.key);
    EXPECT_TRUE(logged(takeLog(), "page Initialize device setup pSetup model manager 1 0"));

    EXPECT_TRUE(host.ShowDisplay(c.id, false));
    EXPECT_EQ(host.GetCurrentKey(), c.id);
    EXPECT_TRUE(IsWindowVisible(host.find(c.id)->container));
    EXPECT_EQ(takeLog(), (Calls{"page Display pSetup"}));

    host.DropDisplay(c.id);
    EXPECT_TRUE(DisplayHostProbe::entries(host).empty());
    EXPECT_EQ(host.GetCurrentKey(), "");
    EXPECT_EQ(takeLog(), (Calls{"page Disconnect pSetup"}));
  }
}

// The page hears of the connection, the function, the write handling and the control before
// its Initialize; the kind it is initialised with is the one the description declares.
TEST_F(DisplayHost, PageIsMadeInItsOrderWithTheDeclaredKind) {
  model->displays["pSetup"] = {"Setup", gx::DISPLAY_CUSTOM, "f", "p", "n", "l", "h"};
  model->displays["pWhole"].type = gx::DISPLAY_SINGLE_MODULE;
  struct Case {
    std::string_view key;
    std::string_view initialize;
  };
  for (const Case& c :
       {Case{"pSetup", "page Initialize device setup pSetup model manager 1 0"},
        Case{"pWhole", "page Initialize device setup pWhole model manager 1 1"},
        Case{"pUndeclared", "page Initialize device setup pUndeclared model manager 1 0"}}) {
    SCOPED_TRACE(c.key);
    std::string targets[5];
    ASSERT_EQ(createPage(c.key, targets), 0);
    EXPECT_EQ(takeLog(), (Calls{"page OnConnectionStatusChange bus 0", "page SetFunctionID 20011",
                                "page SetDTMWriteHandling 1", "page SetGenericDtmGuiPtr none",
                                std::string(c.initialize), "page SetDisplayStyle 0",
                                "page SetDTMWriteHandling 1"}));
    EXPECT_EQ(host.find(c.key)->status, kDisplayCreated);
    if (c.key == "pSetup")
      EXPECT_EQ(std::vector<std::string>(targets, targets + 5),
                (std::vector<std::string>{"h", "f", "p", "n", "l"}))
          << "home, first, previous, next, last";
  }
}

TEST_F(DisplayHost, ShowingTheCurrentKeyChangesNothing) {
  ASSERT_EQ(createPage("pA"), 0);
  ASSERT_EQ(createPage("pB"), 0);
  ASSERT_TRUE(host.ShowDisplay("pA", false));
  takeLog();
  EXPECT_FALSE(host.ShowDisplay("pA", true));
  EXPECT_EQ(host.find("pA")->status, kDisplayCreated | kDisplayActivated | kDisplayVisible);
  EXPECT_TRUE(takeLog().empty());

  // Deactivating the previous one clears its activated bit, else it stays activated.
  EXPECT_TRUE(host.ShowDisplay("pB", true));
  EXPECT_EQ(host.find("pA")->status, kDisplayCreated);
  EXPECT_FALSE(IsWindowVisible(host.find("pA")->container));
  EXPECT_TRUE(host.ShowDisplay("pA", false));
  EXPECT_EQ(host.find("pB")->status, kDisplayCreated | kDisplayActivated);

  EXPECT_FALSE(host.ShowDisplay("pMissing", false)) << "an unknown key hides the current one";
  EXPECT_EQ(host.GetCurrentKey(), "");
  EXPECT_EQ(host.HideCurrentDisplay(), 1);
}

// Each part's label trimmed, the divider between; a failing label ends the text there.
TEST_F(DisplayHost, PathLabelJoinsTheTrimmedLabelsWithTheDivider) {
  model->displays["pRoot"].label = "  Setup ";
  model->displays["pBasic"].label = "Basic\t";
  model->failingDisplay = "pBad";
  struct Case {
    std::string_view divider, key, label;
  };
  for (const Case& c :
       {Case{" > ", "pRoot\npBasic", "Setup > Basic"}, Case{"", "pRoot\npBasic", "SetupBasic"},
        Case{" > ", "pBasic", "Basic"}, Case{" > ", "pRoot\n\npBasic", "Setup > Basic"},
        Case{" > ", "pRoot\npBad\npBasic", "Setup"}}) {
    SCOPED_TRACE(c.key);
    model->features["device|SetHorizontalNavigationPathDivider"] = std::string(c.divider);
    host.DropAll();
    ASSERT_EQ(createPage(c.key), 0);
    const std::string id(frame::displayIdOfKey(c.key));
    EXPECT_EQ(host.find(id)->pathLabel, c.label);
    ASSERT_TRUE(host.ShowDisplay(id, false));
    EXPECT_EQ(GetWindowText(DisplayHostProbe::pathLabelWindow(bar)), c.label);
  }
}

TEST_F(DisplayHost, PageThatIsNoDisplayDialogLeavesNothing) {
  // The page's ProgID made to create a module for the length of the test.
  removeClass(_TestPage::clsid);
  addClass(ClassEntry{"NotAPage",
                      _TestPage::clsid,
                      dd::kDisplayDlgControlProgId,
                      {},
                      ThreadingModel::Apartment,
                      &createInstance<PlainDisplayModule>});
  EXPECT_EQ(createPage("pSetup"), 1);
  EXPECT_TRUE(DisplayHostProbe::entries(host).empty());
  EXPECT_TRUE(GetChildren(host.window()).empty()) << "the container went with it";
  removeClass(_TestPage::clsid);
  addClass(ClassEntry{"TestPage",
                      _TestPage::clsid,
                      dd::kDisplayDlgControlProgId,
                      {},
                      ThreadingModel::Apartment,
                      &createInstance<TestPage>});
}

// A step the page refuses ends the making with the page's answer; nothing of it stays.
TEST_F(DisplayHost, PageRefusingAStepEndsTheMakingWithItsAnswer) {
  for (const std::string_view member : {"SetFunctionID", "Initialize", "SetDisplayStyle"}) {
    SCOPED_TRACE(member);
    TestPage::failingMember() = std::string(member);
    takeLog();
    EXPECT_EQ(createPage("pSetup"), E_INVALIDARG);
    const Calls calls = takeLog();
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.back().starts_with("page " + std::string(member))) << calls.back();
    EXPECT_TRUE(DisplayHostProbe::entries(host).empty());
    EXPECT_TRUE(GetChildren(host.window()).empty());
  }
}

// After every display was dropped the page made again under the same key shows.
TEST_F(DisplayHost, PageMadeAgainAfterDroppingTheCurrentOneShows) {
  ASSERT_EQ(createPage("pSetup"), 0);
  ASSERT_TRUE(host.ShowDisplay("pSetup", false));
  host.DropAll();
  EXPECT_EQ(host.GetCurrentKey(), "");
  ASSERT_EQ(createPage("pSetup"), 0);
  EXPECT_TRUE(host.ShowDisplay("pSetup", false));
}

// A display made under a key that another display holds takes its place; the one before is
// disconnected and its window goes.
TEST_F(DisplayHost, DisplayMadeUnderAHeldKeyReplacesTheOneBefore) {
  ASSERT_EQ(createModule("trend", kPlainModule), 0);
  ASSERT_TRUE(host.ShowDisplay("trend", false));
  const HWND before = host.find("trend")->container;
  takeLog();
  ASSERT_EQ(createPage("trend"), 0);
  EXPECT_TRUE(logged(takeLog(), "module Disconnect"));
  EXPECT_FALSE(IsWindow(before));
  ASSERT_EQ(DisplayHostProbe::entries(host).size(), 1u);
  EXPECT_TRUE(host.find("trend")->page);
  EXPECT_EQ(host.GetCurrentKey(), "");
  EXPECT_TRUE(host.ShowDisplay("trend", false));
}

// Every display goes; a page's failure to disconnect comes back afterwards with the display
// dialog's interface as its source.
TEST_F(DisplayHost, DropAllDropsEveryDisplayBeforeRaisingAPageFailure) {
  ASSERT_EQ(createPage("pA"), 0);
  ASSERT_EQ(createPage("pB"), 0);
  ASSERT_EQ(createModule("trend", kPlainModule), 0);
  takeLog();
  TestPage::disconnectAnswer() = E_FAIL;
  try {
    host.DropAll();
    ADD_FAILURE() << "no error raised";
  } catch (const ComError& e) {
    EXPECT_EQ(e.hresult(), E_FAIL);
    EXPECT_EQ(e.source(), dd::IDisplayDlgControl::iid.toString());
  }
  EXPECT_TRUE(DisplayHostProbe::entries(host).empty());
  EXPECT_EQ(takeLog(), (Calls{"page Disconnect pA", "page Disconnect pB", "module Disconnect"}));
  EXPECT_TRUE(GetChildren(host.window()).empty());
}

TEST_F(DisplayHost, ModuleDisplayIsMadeFromItsProgIdOrItsExternDeclaration) {
  model->externModules["echo"] = {std::string(kPlainModule), "mode=1"};
  struct Case {
    std::string_view module, progId, initialize;
  };
  for (const Case& c : {Case{"trend", kPlainModule, "module Initialize trend 20011 init"},
                        Case{"echo", "", "module Initialize echo 20011 mode=1"}}) {
    SCOPED_TRACE(c.module);
    ASSERT_EQ(createModule(c.module, c.progId), 0);
    EXPECT_EQ(takeLog(), (Calls{"module OnConnectionStatusChange bus 0",
                                "module OnLanguageIDChange en", std::string(c.initialize)}));
    EXPECT_TRUE(host.IsDisplayCreated(c.module));
    EXPECT_EQ(host.find(c.module)->displayKey, "");
    EXPECT_EQ(host.GetModuleResources(c.module).library, 0u);
  }
  EXPECT_EQ(createModule("unknown", ""), 1) << "no extern declaration";
  EXPECT_EQ(createModule("page", dd::kDisplayDlgControlProgId), 1) << "no SDK module";

  Variant modules;
  EXPECT_EQ(host.GetSubModules(&modules), E_FAIL) << "no module with a resource library";
  EXPECT_EQ(host.GetSubModules(nullptr), E_POINTER);

  ASSERT_TRUE(host.ShowDisplay("trend", false));
  bool isModule = false;
  EXPECT_EQ(host.GetActiveDisplayWindow(&isModule), host.GetDisplayChildWindow("trend"));
  EXPECT_TRUE(isModule);
  host.MouseWheel(120u << 16, 0);
  EXPECT_TRUE(takeLog().empty()) << "the wheel goes to pages only";
}

// A module's resource library loads only from the folder of the installed libraries; the
// numbers are asked with the library as the frame's resource instance, which comes back after.
TEST_F(DisplayHost, ResourceLibraryLoadsOnlyFromTheLibraryFolder) {
  const std::string library = FRAME_TEST_RESOURCES;
  const std::filesystem::path inFolder(library);
  const std::string outside = folder.make("FrameTestResources.so", readFile(library));
  std::filesystem::create_directory(inFolder.parent_path() / "display_area_sub");
  struct Case {
    std::string path;
    bool loads;
  };
  const Case cases[] = {
      {library, true},
      {inFolder.parent_path().string() + "\\FrameTestResources.dll", true},
      {inFolder.parent_path().string() + "/display_area_sub/../FrameTestResources.so", true},
      {outside, false},
      {folder.path() + "\\FrameTestResources.dll", false},
      {inFolder.parent_path().string() + "/Missing.so", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    host.DropAll();
    takeLog();
    ResourceModule::libraryPath() = c.path;
    ASSERT_EQ(createModule("echo", kResourceModule), 0);
    const frame::CGuiModuleResources resources = host.GetModuleResources("echo");
    Variant modules;
    if (c.loads) {
      EXPECT_NE(resources.library, 0u);
      EXPECT_EQ(resources.menu, 301);
      EXPECT_EQ(resources.accelerator, 302);
      EXPECT_EQ(resources.toolbar, 303);
      EXPECT_TRUE(resources.resourceInfo);
      EXPECT_TRUE(
          logged(takeLog(), "provider GetMenuResource " + std::to_string(resources.library)));
      ASSERT_EQ(host.GetSubModules(&modules), S_OK);
      EXPECT_EQ(modules.vt(), VT_ARRAY | VT_VARIANT);
    } else {
      EXPECT_EQ(resources.library, 0u);
      EXPECT_EQ(resources.menu, 0);
      const Calls calls = takeLog();
      EXPECT_TRUE(logged(calls, "provider GetResourceLibrary en"));
      EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("provider GetMenuResource");
      }));
      EXPECT_EQ(host.GetSubModules(&modules), E_FAIL);
    }
    EXPECT_EQ(frame::FrameResourceInstance(), frame::FrameLibraryInstance());
  }
  std::filesystem::remove(inFolder.parent_path() / "display_area_sub");
}

// The module's provider is asked again on a language change; a page rebuilds its label.
TEST_F(DisplayHost, LanguageChangeReachesModulesAndPages) {
  model->displays["pSetup"].label = "Setup";
  ResourceModule::libraryPath() = FRAME_TEST_RESOURCES;
  ASSERT_EQ(createModule("echo", kResourceModule), 0);
  ASSERT_EQ(createPage("pSetup"), 0);
  model->displays["pSetup"].label = "Einstellung";
  model->guiLabels["navBarCloseButton"] = "Schließen";
  takeLog();
  host.LanguageChangeAll(model.get(), "de");
  const Calls calls = takeLog();
  EXPECT_TRUE(logged(calls, "module OnLanguageIDChange de"));
  EXPECT_TRUE(logged(calls, "provider GetResourceLibrary de"));
  EXPECT_TRUE(logged(calls, "page OnLanguageIDChange pSetup"));
  EXPECT_EQ(host.find("pSetup")->pathLabel, "Einstellung");
  EXPECT_EQ(GetWindowText(DisplayHostProbe::closeButtonWindow(bar)), "Schließen");
  EXPECT_NE(host.GetModuleResources("echo").library, 0u);
}

TEST_F(DisplayHost, QueriesOfAllModulesAnswerTheSmallestOrARefusalAtOnce) {
  std::int32_t answer = 0;
  ASSERT_EQ(host.QueryDisconnectAll(&answer), S_OK);
  EXPECT_EQ(answer, 4) << "no module display";
  ASSERT_EQ(createPage("pSetup"), 0);
  ASSERT_EQ(createModule("trend", kPlainModule), 0);
  ASSERT_EQ(createModule("echo", kPlainModule), 0);
  for (const std::int32_t each : {3, 1, 0}) {
    PlainDisplayModule::queryAnswer() = each;
    takeLog();
    ASSERT_EQ(host.QueryDisconnectAll(&answer), S_OK);
    EXPECT_EQ(answer, each);
    const Calls calls = takeLog();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "module QueryDisconnect"), each == 1 ? 1 : 2);
  }
  EXPECT_EQ(host.QueryDisconnect("pSetup", &answer), S_OK);
  EXPECT_EQ(answer, 4) << "a page is no module";
}

// The wheel and the activation reach the page shown; its failures stay there.
TEST_F(DisplayHost, WheelAndActivationReachThePageShownAndSwallowItsFailures) {
  ASSERT_EQ(createPage("pSetup"), 0);
  takeLog();
  host.MouseWheel(120u << 16, 0);
  EXPECT_TRUE(takeLog().empty()) << "nothing shown";
  ASSERT_TRUE(host.ShowDisplay("pSetup", false));
  takeLog();
  EXPECT_NO_THROW(host.MouseWheel(120u << 16, 0));
  EXPECT_NO_THROW(host.DisplayActivation(true));
  EXPECT_EQ(takeLog(),
            (Calls{"page MouseWheel " + std::to_string(120 << 16), "page DisplayActivation 1"}));
  bool isModule = true;
  EXPECT_EQ(host.GetActiveDisplayWindow(&isModule), 77u);
  EXPECT_FALSE(isModule);
}

}  // namespace
}  // namespace display_testing
