// The container's SDK functions: the driver's SDK configuration, the module the SDK manager
// starts in the window, its removal, and its say in the window's release.
#include "stdctrl/tests/gui_container_probe.h"
#include "stdctrl/tests/sdk_fixture.h"

namespace container_tests {
namespace {

const std::string kModuleKey = "root_menu_TestPages_SdkModule";

// Whether the container holds a child control of that name.
bool hosts(ctrlGUIContainer* container, std::string_view name) {
  return plat::ignoreErrors([&] { container->Controls().Item(name); }) == 0;
}

TEST_F(SdkContainerTest, AnSdkFunctionHasTheManagerStartItsModuleAsAPage) {
  struct Case {
    std::string call;         // the window's function identifier
    std::string entry;        // the entry's functionID
    std::string children;     // the entry's settings besides its ProgID
    std::string managerCall;  // what the manager is asked
    bool onlineModel, onlineFunction;
    std::int32_t bottomBar;
  };
  const Case cases[] = {
      {"20001", "20001", "", "StartFunctionUI TestPages.SdkModule 20001 {INVOKE-1}", true, true, 2},
      {"20001", "20001",
       child("IsOnline", "0") + child("RequiresOnline", "0") + child("BottomBarStyle", "1.4"),
       "StartFunctionUI TestPages.SdkModule 20001 {INVOKE-1}", false, false, 1},
      {"64", "2", child("IsOnline", "0"), "StartFunctionUI TestPages.SdkModule 2 {INVOKE-1}", false,
       true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call + " " + c.children);
    configuration(gui("20777", child("ProgID", "TestPages.Other")) +
                  gui(c.entry, child("ProgID", kSdkModule) + c.children));
    ComPtr<FDT::IDtm> dtm = sdkHost();
    auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm.get());
    Window& w = window();
    const std::size_t started = managerCalls("StartFunctionUI").size();
    ASSERT_TRUE(init(w, dtm.get(), functionCall(c.call)));
    ASSERT_EQ(managerCalls("StartFunctionUI").size(), started + 1);
    EXPECT_EQ(managerCalls("StartFunctionUI").back(), c.managerCall);
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::SdkPageKeys(*w.container),
              std::vector<std::string>{kModuleKey});
    EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container).empty());
    EXPECT_EQ(tabCount(w), 1);
    EXPECT_EQ(w.container->MenuTitle(kModuleKey), kSdkModule);
    ASSERT_TRUE(manager_->module()) << "StartSDKUI answers the module";
    EXPECT_EQ(
        plat::query<SdkTypeCatalog::ISDKModule>(w.container->Controls().Item(kModuleKey)).get(),
        manager_->module().get());
    const ComPtr<VXRHartComps::IDDComponents> expected =
        c.onlineModel ? provider->OnlineComponentsObject() : provider->OfflineComponentsObject();
    EXPECT_EQ(w.container->ComponentModel().get(), expected.get());
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::IsOnlineFunction(*w.container),
              c.onlineFunction);
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::BottomBarStyleValue(*w.container), c.bottomBar);
    EXPECT_TRUE(prepareToRelease(w));
    EXPECT_EQ(managerCalls("ReleaseFunctionUI").back(),
              "ReleaseFunctionUI " + c.call + " {INVOKE-1}");
    EXPECT_FALSE(manager_->module());
  }
}

TEST_F(SdkContainerTest, WithoutAUsableSdkEntryTheStandardPathRuns) {
  ScopedDefaultPage page;
  const std::vector<std::string> standardPages = {
      "VXR__connection_menu_VXRHCRVH__000Ctrl_ctrlStdParam",
      "root_menu_VXRHCRVH__000Ctrl_ctrlStdParam"};
  struct Case {
    std::string what;
    std::string configuration;  // "" writes none
    bool withManager;
  };
  const Case cases[] = {
      {"no configuration", "", true},
      {"a configuration the schema refuses",
       gui("4", child("ProgID", kSdkModule) + "<Unknown value=\"1\"/>"), true},
      {"no entry of the function", gui("5", child("ProgID", kSdkModule)), true},
      {"an entry without ProgID", gui("4", child("ProgID", "") + child("IsOnline", "1")), true},
      {"no SDK manager", gui("4", child("ProgID", kSdkModule)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dataFolder());
    if (!c.configuration.empty()) configuration(c.configuration);
    ComPtr<FDT::IDtm> dtm = sdkHost(c.withManager);
    Window& w = window();
    ASSERT_TRUE(init(w, dtm.get(), functionCall("1")));
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container), standardPages);
    EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::SdkPageKeys(*w.container).empty());
    EXPECT_FALSE(VXRHCRVH__000Ctrl::GuiContainerProbe::IsOnlineFunction(*w.container));
  }
  EXPECT_TRUE(managerCalls("StartFunctionUI").empty());
}

TEST_F(SdkContainerTest, AnEntryWithoutProgIdBindsTheModelOfItsEntryAndOpensNothingElse) {
  struct Case {
    std::string isOnline;
    bool onlineModel;
  };
  for (const Case& c : {Case{"1", true}, Case{"0", false}}) {
    configuration(gui("20002", child("IsOnline", c.isOnline)));
    ComPtr<FDT::IDtm> dtm = sdkHost();
    auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm.get());
    Window& w = window();
    ASSERT_TRUE(init(w, dtm.get(), functionCall("20002")));
    const ComPtr<VXRHartComps::IDDComponents> expected =
        c.onlineModel ? provider->OnlineComponentsObject() : provider->OfflineComponentsObject();
    EXPECT_EQ(w.container->ComponentModel().get(), expected.get()) << c.isOnline;
    EXPECT_EQ(tabCount(w), 0);
  }
  EXPECT_TRUE(managerCalls("StartFunctionUI").empty());
}

TEST_F(SdkContainerTest, ASchemaThatCannotBeReadFailsInitWithItsError) {
  configuration(gui("20001", child("ProgID", kSdkModule)));
  schema("this is no schema");
  ComPtr<FDT::IDtm> dtm = sdkHost();
  Window& w = window();
  try {
    init(w, dtm.get(), functionCall("20001"));
    ADD_FAILURE() << "Init answered";
  } catch (const plat::ComError& e) {
    EXPECT_TRUE(e.description().starts_with("Load XSD failed: ")) << e.description();
  }
  EXPECT_TRUE(managerCalls("StartFunctionUI").empty());
}

TEST_F(SdkContainerTest, AManagerThatDoesNotCallBackLeavesTheWindowWithoutPage) {
  configuration(gui("20001", child("ProgID", kSdkModule)));
  manager_->callsStartSDKUI(false);
  ComPtr<FDT::IDtm> dtm = sdkHost();
  Window& w = window();
  ASSERT_TRUE(init(w, dtm.get(), functionCall("20001")));
  EXPECT_EQ(managerCalls("StartFunctionUI").size(), 1u);
  EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::SdkPageKeys(*w.container).empty());
  EXPECT_EQ(tabCount(w), 0);
}

TEST_F(SdkContainerTest, AModuleThatCannotBeHostedIsReportedAndLeavesNoPage) {
  struct Case {
    std::string progId, key;
    std::string start, end;  // of the message
    plat::UINT icon;
  };
  const Case cases[] = {
      {std::string(kRecordingPage), "root_menu_TestPages_Recording",
       "Module TestPages.Recording doesn't support SDK functionality",
       "Module TestPages.Recording doesn't support SDK functionality", 0},
      {"TestPages.Missing", "root_menu_TestPages_Missing", "Error ",
       "\r\nPlease report this Error!", plat::MB_ICONERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progId);
    configuration(gui("20001", child("ProgID", c.progId)));
    ComPtr<FDT::IDtm> dtm = sdkHost();
    Window& w = window();
    const std::size_t asked = ui.prompt().questions().size();
    ui.prompt().answerButton(plat::IDOK);
    ASSERT_TRUE(init(w, dtm.get(), functionCall("20001")));
    ASSERT_EQ(ui.prompt().questions().size(), asked + 1);
    const plat::Prompt& message = ui.prompt().questions().back();
    EXPECT_TRUE(message.text.starts_with(c.start)) << message.text;
    EXPECT_TRUE(message.text.ends_with(c.end)) << message.text;
    EXPECT_EQ(message.style & 0xF0, c.icon);
    EXPECT_EQ(message.style & 0x0F, plat::MB_OK);
    EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::SdkPageKeys(*w.container).empty());
    EXPECT_EQ(tabCount(w), 0);
    EXPECT_FALSE(hosts(w.container, c.key)) << "the control is gone again";
    EXPECT_FALSE(manager_->module());
  }
}

TEST_F(SdkContainerTest, RemovingAnSdkModulePageTakesItsTabControlAndEntry) {
  ScopedDefaultPage page;
  configuration(gui("20001", child("ProgID", kSdkModule)));
  ComPtr<FDT::IDtm> dtm = sdkHost();
  Window& w = window();
  ASSERT_TRUE(init(w, dtm.get(), functionCall("20001")));
  std::string title = "Second", pageClass;
  std::int32_t action = 0;
  ASSERT_TRUE(w.container->StartMenu("second_menu", title, action, pageClass));
  ASSERT_EQ(tabCount(w), 2);
  std::string sdkClass(kSdkModule);
  w.container->RemoveMenu("root_menu", sdkClass);
  EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::SdkPageKeys(*w.container).empty());
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container),
            std::vector<std::string>{"second_menu_VXRHCRVH__000Ctrl_ctrlStdParam"});
  EXPECT_EQ(tabCount(w), 1);
  EXPECT_FALSE(hosts(w.container, kModuleKey));
  EXPECT_EQ(w.container->MenuTitle(kModuleKey), "");
}

TEST_F(SdkContainerTest, EachSdkModuleHasItsSayInTheRelease) {
  struct Case {
    std::deque<std::int32_t> answers;
    bool released;
    std::size_t asked;
  };
  const Case cases[] = {
      {{3, 3, 3, 3, 3, 3}, true, 6},  // asked again five times, then taken as agreeing
      {{3, 1}, true, 2},              // a refusal after asking again counts as agreeing
      {{1}, false, 1},
      {{0}, true, 1},
      {{2}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        ::testing::PrintToString(std::vector<std::int32_t>(c.answers.begin(), c.answers.end())));
    configuration(gui("20001", child("ProgID", kSdkModule)));
    ComPtr<FDT::IDtm> dtm = sdkHost();
    Window& w = window();
    ASSERT_TRUE(init(w, dtm.get(), functionCall("20001")));
    sdkModuleScript() = SdkModuleScript{c.answers, {}};
    const std::size_t releases = managerCalls("ReleaseFunctionUI").size();
    EXPECT_EQ(prepareToRelease(w), c.released);
    const std::vector<std::uint64_t>& at = sdkModuleScript().askedAt;
    EXPECT_EQ(at.size(), c.asked);
    for (std::size_t i = 1; i < at.size(); ++i)
      EXPECT_GE(at[i] - at[i - 1], 10u) << "asked again after a pause";
    EXPECT_EQ(managerCalls("ReleaseFunctionUI").size(), releases + (c.released ? 1 : 0));
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::SdkPageKeys(*w.container).empty(), c.released);
    EXPECT_EQ(static_cast<bool>(w.container->ComponentModel()), !c.released);
  }
}

TEST_F(SdkContainerTest, TheOfflineFunctionWithoutStandardMenuTwoOpensOnlyTheConnectionPage) {
  ScopedDefaultPage page;
  ComPtr<FDT::IDtm> dtm = sdkHost(false, "");
  Window& w = window();
  ASSERT_TRUE(init(w, dtm.get(), functionCall("1")));
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container),
            std::vector<std::string>{"VXR__connection_menu_VXRHCRVH__000Ctrl_ctrlStdParam"});
}

TEST_F(SdkContainerTest, TheWarningOfAnotherModalFunctionNamesItsSdkLabel) {
  ScopedDefaultPage page;
  struct Case {
    std::string entries;
    std::string label;
  };
  const Case cases[] = {
      {gui("20005", child("Label", "Calibrate|de|Kalibrieren") + child("Modal", "1")), "Calibrate"},
      {gui("20005", child("Label", "Calibrate") + child("Modal", "0")), ""},
      {gui("20006", child("Label", "Other") + child("Modal", "1")) +
           gui("20005", child("Label", "First") + child("Modal", "1")) +
           gui("20005", child("Label", "Second") + child("Modal", "1")),
       "First"},
  };
  for (const Case& c : cases) {
    configuration(c.entries);
    ComPtr<FDT::IDtm> dtm = sdkHost(false);
    Window& w = window();
    ASSERT_TRUE(init(w, dtm.get(), functionCall("1")));
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize("__VXR__ACTIVEMODALFUNCTIONID", VXRHartTypes::ddoKVariableDef);
    w.container->ComponentModel()->DDWorkerDB()->WriteValue(d.get(), Variant(20005));
    EXPECT_FALSE(prepareToRelease(w));
    testing_support::MessageControlDouble* messages = testing_support::MessageControlDouble::last();
    ASSERT_TRUE(messages);
    ASSERT_FALSE(messages->messages().empty());
    EXPECT_NE(
        messages->messages().back().find("Please close the function \"" + c.label + "\" first."),
        std::string::npos)
        << messages->messages().back();
    w.container->ComponentModel()->DDWorkerDB()->WriteValue(d.get(), Variant(0));
  }
}

}  // namespace
}  // namespace container_tests
