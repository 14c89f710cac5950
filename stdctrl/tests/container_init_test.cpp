// The GUI container's Init on the business object of an instance: the function call, the
// standard functions, the driver's registry functions, the window refused, and the settings.
#include <gtest/gtest.h>

#include "interfaces/library/model_provider.h"
#include "stdctrl/support/container_settings.h"
#include "stdctrl/tests/container_fixture.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "testing/error_of.h"
#include "testing/registry_values.h"
#include "testing/temp_registry.h"

namespace container_tests {
namespace {

ComPtr<VXRHartComps::IDDComponents> model(FDT::IDtm* dtm, bool online) {
  auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm);
  return online ? provider->OnlineComponentsObject() : provider->OfflineComponentsObject();
}

}  // namespace

TEST_F(ContainerTest, InitReadsTheFunctionIdentifierOfTheCall) {
  registryFunction("Trend", 20, "Trend", false, "settings_menu", kRecordingPage);
  registryFunction("Zero", 0, "Zero", false, "root_menu", kRecordingPage);
  struct Case {
    std::string_view call;
    bool answer;
    std::int32_t functionId;
    std::vector<std::string> pages;
  };
  const std::string trendPage = "settings_menu_TestPages_Recording";
  const Case cases[] = {
      {R"(<FDT><FDTFunctionCall func:functionId="20"/></FDT>)", true, 20, {trendPage}},
      {R"(<FDT><FDTFunctionCall func:functionId='20'/></FDT>)", true, 20, {trendPage}},
      {R"(<FDT><FDTFunctionCall functionId="20"/></FDT>)", false, 0, {}},
      {R"(<FDT><FDTFunctionCall func:functionId="abc"/></FDT>)",
       true,
       0,
       {"root_menu_TestPages_Recording"}},
      {R"(<FDT><FDTFunctionCall func:functionId="77"/></FDT>)", true, 77, {}},
  };
  for (const Case& c : cases) {
    ComPtr<FDT::IDtm> dtm = instance();
    Window& w = window();
    EXPECT_EQ(init(w, dtm.get(), c.call), c.answer) << c.call;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::FunctionId(*w.container), c.functionId)
        << c.call;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container), c.pages) << c.call;
    EXPECT_EQ(static_cast<bool>(w.container->ComponentModel()), !c.pages.empty()) << c.call;
  }
  ComPtr<FDT::IDtm> dtm = instance();
  Window& w = window();
  FDT::FdtBool ok = 0;
  EXPECT_EQ(static_cast<std::uint32_t>(
                w.control->Init("{I}", R"(<FDT func:functionId="99999999999"/>)", dtm.get(), &ok)),
            0x80041004u);
  EXPECT_EQ(ok, 0);
}

TEST_F(ContainerTest, StandardFunctionsOpenTheirMenusOnTheirModel) {
  ScopedDefaultPage page;
  setting(std::string(kFamilyKeyPath), "UseConnectionMenu", 0);
  struct Case {
    std::int32_t id;
    bool online;
    std::string_view menu, title;
    std::int32_t actionType;
  };
  // The process trend (256) opens the trend page, whose chart these tests do not register: the
  // trend page's container tests open it on the driver's "trend_menu".
  const Case cases[] = {
      {1, false, "root_menu", "Offline Parameters", 7},
      {2, true, "", "Simulation", 0},
      {16, true, "", "Process Variables", 0},
      {32, true, "", "Online Parameterize", 5},
      {64, true, "root_menu", "Online Parameterize", 5},
      {128, true, "", "Diag/Service", 5},
      {512, true, "", "Process Variables", 0},
      {1024, true, "", "Process Variables", 0},
  };
  for (const Case& c : cases) {
    pageLog().clear();
    ComPtr<FDT::IDtm> dtm = instance();
    Window& w = window();
    ASSERT_TRUE(init(w, dtm.get(), functionCall(std::to_string(c.id)))) << c.id;
    EXPECT_EQ(w.container->ComponentModel(), model(dtm.get(), c.online)) << c.id;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::IsOnlineFunction(*w.container), c.online)
        << c.id;
    const std::string key = (c.menu.empty() ? std::string() : std::string(c.menu) + "_") +
                            "VXRHCRVH__000Ctrl_ctrlStdParam";
    ASSERT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container),
              std::vector<std::string>{key})
        << c.id;
    const std::string title = w.container->MenuTitle(key);
    EXPECT_EQ(title.substr(0, title.find('|')), c.title) << c.id;
    EXPECT_NE(title.find("|de|"), std::string::npos) << c.id << ": the multi-language form";
    EXPECT_EQ(logOf("ActionType"),
              std::vector<std::string>{"?: ActionType " + std::to_string(c.actionType)})
        << c.id;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PrintAllowed(*w.container), true) << c.id;
  }
}

TEST_F(ContainerTest, TheOfflineFunctionOpensTheConnectionPageFirstWhenTheSettingAsks) {
  ScopedDefaultPage page;
  struct Case {
    std::optional<std::uint32_t> useConnectionMenu;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {std::nullopt,
       {"VXR__connection_menu_VXRHCRVH__000Ctrl_ctrlStdParam",
        "root_menu_VXRHCRVH__000Ctrl_ctrlStdParam"}},
      {1u,
       {"VXR__connection_menu_VXRHCRVH__000Ctrl_ctrlStdParam",
        "root_menu_VXRHCRVH__000Ctrl_ctrlStdParam"}},
      {0u, {"root_menu_VXRHCRVH__000Ctrl_ctrlStdParam"}},
  };
  for (const Case& c : cases) {
    plat::registry().deleteKey(std::string(kFamilyKeyPath));
    plat::registry().createKey(kDriverKeyPath);
    if (c.useConnectionMenu) setting(kDriverKeyPath, "UseConnectionMenu", *c.useConnectionMenu);
    ComPtr<FDT::IDtm> dtm = instance();
    Window& w = window();
    ASSERT_TRUE(init(w, dtm.get(), functionCall("1")));
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container), c.pages);
    if (c.pages.size() == 2) {
      const std::string title = w.container->MenuTitle(c.pages[0]);
      EXPECT_EQ(title.substr(0, title.find('|')), "Communication");
    }
  }
}

TEST_F(ContainerTest, ARegistryFunctionOpensItsMenuWithItsLabelInTheCurrentLanguage) {
  registryFunction("Trend", 21, "Trend|de|Verlauf", true, "settings_menu", kRecordingPage);
  registryFunction("Offline", 22, "Setup|de|Einstellung", false, "root_menu", kRecordingPage);
  struct Case {
    std::int32_t id;
    std::string_view language;
    bool online;
    std::string_view title;
  };
  const Case cases[] = {
      {21, "de", true, "Verlauf"},
      {21, "", true, "Trend"},
      {22, "de", false, "Einstellung"},
  };
  for (const Case& c : cases) {
    pageLog().clear();
    ComPtr<FDT::IDtm> dtm = instance(c.language);
    Window& w = window();
    ASSERT_TRUE(init(w, dtm.get(), functionCall(std::to_string(c.id)))) << c.id;
    EXPECT_EQ(w.container->ComponentModel(), model(dtm.get(), c.online)) << c.id;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::IsOnlineFunction(*w.container), c.online)
        << c.id;
    ASSERT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container).size(), 1u) << c.id;
    EXPECT_EQ(
        w.container->MenuTitle(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container)[0]),
        c.title)
        << c.id;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PrintAllowed(*w.container), false) << c.id;
    EXPECT_EQ(logOf("ActionType").size(), 1u);
    EXPECT_EQ(logOf("ActionType")[0].substr(logOf("ActionType")[0].find(':')), ": ActionType 0");
  }
}

TEST_F(ContainerTest, TheBusinessObjectRefusingTheWindowRefusesInit) {
  registryFunction("Trend", 20, "Trend", false, "settings_menu", kRecordingPage);
  setting(kDriverKeyPath, "EnableMultipleInstances", 0);
  ComPtr<FDT::IDtm> dtm = instance();
  Window& first = window();
  EXPECT_TRUE(init(first, dtm.get(), functionCall("20"), "{FIRST}"));
  Window& second = window();
  EXPECT_FALSE(init(second, dtm.get(), functionCall("20"), "{SECOND}"));
  EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*second.container).empty());
  EXPECT_FALSE(second.container->ComponentModel());
}

TEST(ContainerSettings, EachSettingFollowsItsLookupOrder) {
  testing_support::TempRegistry registry("");
  const std::string family = std::string(kFamilyKeyPath);
  const std::string direct = family + "\\VXRHCRVTestDriver.DDDataModel";
  const std::string nested = family + "\\Group\\VXRHCRVTestDriver.DDDataModel";
  struct Case {
    std::string_view name;
    std::vector<std::pair<std::string, std::uint32_t>> values;  // key, number
    double expected;
  };
  const Case cases[] = {
      // Size: the family key only.
      {"Width", {}, 1015},
      {"Width", {{family, 800}}, 800},
      {"Width", {{direct, 800}}, 1015},
      // Window: the driver's sub-key first, then the family key.
      {"DisablePrintButton", {{family, 1}}, 1},
      {"DisablePrintButton", {{family, 1}, {direct, 0}}, 0},
      {"DisablePrintButton", {{nested, 1}}, 0},
      // Model: the family key first, then the driver's sub-key, directly or one level down.
      {"BottomBarStyle", {}, 2},
      {"BottomBarStyle", {{family, 1}, {direct, 0}}, 1},
      {"BottomBarStyle", {{direct, 0}}, 0},
      {"BottomBarStyle", {{nested, 1}}, 1},
      {"UseConnectionMenu", {{nested, 0}}, 0},
  };
  for (const Case& c : cases) {
    plat::registry().deleteKey(family);
    plat::registry().createKey(family);
    for (const auto& [key, value] : c.values)
      testing_support::setDword(plat::registry().createKey(key), c.name, value);
    EXPECT_EQ(VXRHCRVH__000Ctrl::ContainerSettings("VXRHCRVTestDriver.DDDataModel").number(c.name),
              c.expected)
        << c.name << " " << c.values.size();
  }
  // A value of the wrong type counts as missing.
  plat::registry().deleteKey(family);
  plat::registry().createKey(family).setString("Width", "800");
  testing_support::setDword(plat::registry().createKey(direct), "HeaderControl", 5);
  VXRHCRVH__000Ctrl::ContainerSettings settings("VXRHCRVTestDriver.DDDataModel");
  EXPECT_EQ(settings.number("Width"), 1015);
  EXPECT_EQ(settings.text("HeaderControl"), "");
  EXPECT_EQ(settings.text("DisablePrintButton4Functions"), "");
}

TEST_F(ContainerTest, TheRegistrySizeInPixelsGivesTheControlsTwips) {
  setting(std::string(kFamilyKeyPath), "Width", 800);
  setting(std::string(kFamilyKeyPath), "Height", 600);
  Window& w = window();
  EXPECT_EQ(w.container->width(), 12000);
  EXPECT_EQ(w.container->height(), 9000);
  plat::registry().deleteKey(std::string(kFamilyKeyPath));
  Window& defaults = window();
  EXPECT_EQ(defaults.container->width(), 15225);
  EXPECT_EQ(defaults.container->height(), 9525);
}

}  // namespace container_tests

namespace container_tests {

TEST_F(ContainerTest, ThePrintCommandFollowsTheFunctionAndTheWindowSettings) {
  ScopedDefaultPage page;
  struct Case {
    std::string_view function;
    std::optional<std::uint32_t> disable;  // DisablePrintButton, driver key
    std::string_view disabledFunctions;    // DisablePrintButton4Functions, family key
    bool allowed, disabledForFunction;
  };
  const Case cases[] = {
      {"1", std::nullopt, "", true, false},       {"64", std::nullopt, "16;64", true, true},
      {"64", std::nullopt, "164;6", true, false}, {"1", 1u, "", false, false},
      {"20", std::nullopt, "20", false, true},  // a registry function is never printed
  };
  registryFunction("Pages", 20, "Pages", false, "page_menu", kRecordingPage);
  for (const Case& c : cases) {
    plat::registry().createKey(kDriverKeyPath).removeValue("DisablePrintButton");
    if (c.disable) setting(kDriverKeyPath, "DisablePrintButton", *c.disable);
    plat::registry()
        .createKey(std::string(kFamilyKeyPath))
        .setString("DisablePrintButton4Functions", c.disabledFunctions);
    ComPtr<FDT::IDtm> dtm = instance();
    Window& w = window();
    ASSERT_TRUE(init(w, dtm.get(), functionCall(c.function))) << c.function;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PrintAllowed(*w.container), c.allowed)
        << c.function << " " << c.disabledFunctions;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PrintDisabledForFunction(*w.container),
              c.disabledForFunction)
        << c.function << " " << c.disabledFunctions;
    EXPECT_EQ(visible(w, "cmdPrint"), c.allowed) << c.function;
    if (c.allowed) EXPECT_EQ(enabled(w, "cmdPrint"), !c.disabledForFunction) << c.function;
  }
}

TEST_F(ContainerTest, TheClientAreaAndTheSizeAreInTheControlsScale) {
  Window& w = window();
  w.container->width(6000);
  w.container->height(3000);
  EXPECT_EQ(w.container->width(), 6000);
  EXPECT_EQ(w.container->height(), 3000);
  float width = 0, height = 0, text = 0;
  w.container->GetClientAreaInfo(width, height, text);
  EXPECT_FLOAT_EQ(width, static_cast<float>(w.container->ScaleWidth()));
  EXPECT_FLOAT_EQ(height, static_cast<float>(w.container->ScaleHeight()));
  EXPECT_FLOAT_EQ(
      text, static_cast<float>(15 * plat::currentTextMetric().lineHeight(w.container->Font())));
}

}  // namespace container_tests
