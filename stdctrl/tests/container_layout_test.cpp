// The container's layout: the bars' commands from their edges inwards, the pages between the
// header and the bar, and the smallest size the pages allow.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/win/picture.h"
#include "stdctrl/support/dtm_status.h"
#include "stdctrl/tests/container_fixture.h"
#include "stdctrl/tests/gui_container_probe.h"

namespace container_tests {
namespace {

constexpr std::int32_t kTwips = 15;

// Lays the container out at an inner size in pixels with a bar style.
void layOut(ContainerTest::Window& w, std::int32_t style, std::int32_t width, std::int32_t height) {
  w.container->BottomBarStyle(static_cast<VXRHCRVH__000Vav::enumBottomBarStyle>(style));
  // A size that changes nothing lays out nothing: pass by another one.
  w.container->Size((width + 1) * kTwips, (height + 1) * kTwips);
  w.container->Size(width * kTwips, height * kTwips);
}

double left(ContainerTest::Window& w, std::string_view control) {
  return w.container->Controls().Left(control);
}
double top(ContainerTest::Window& w, std::string_view control) {
  return w.container->Controls().Top(control);
}

class ContainerLayoutTest : public ContainerTest {};

TEST_F(ContainerLayoutTest, TheBarsPlaceTheirCommandsFromBothEdges) {
  ScopedDefaultPage page;
  struct Case {
    std::string_view call;  // the function
    bool disablePrint;
    std::int32_t state;  // the online state written before the layout (-1: none)
    bool big;
    std::string_view left;  // the command at x 0
    double help, print, indicator, indicatorTop;
    std::int32_t leftEnd;
  };
  constexpr double W = 800;
  const Case cases[] = {
      {"1", false, -1, true, "cmdSetDefault", W - 45, W - 89, W - 215, 1, 45},
      {"1", true, -1, true, "cmdSetDefault", W - 45, -1, W - 171, 1, 45},
      {"21", false, 0, true, "cmdReconnect", W - 45, -1, W - 171, 1, 45},
      {"21", false, 100, true, "cmdRefresh", W - 45, -1, W - 171, 1, 45},
      {"1", false, -1, false, "cmdSetDefaultS", W - 23, W - 45, W - 67, 3, 47},
      {"1", true, -1, false, "cmdSetDefaultS", W - 23, -1, W - 45, 3, 47},
      {"21", false, 0, false, "cmdReconnectS", W - 23, -1, W - 45, 3, 47},
      {"21", false, 100, false, "cmdRefreshS", W - 23, -1, W - 45, 3, 47},
  };
  for (const Case& c : cases) {
    plat::registry().deleteKey(std::string(kFamilyKeyPath));
    plat::registry().createKey(kDriverKeyPath);
    setting(kDriverKeyPath, "DisablePrintButton", c.disablePrint ? 1 : 0);
    registryFunction("Online", 21, "Online|de|Online", true, "page_menu", kRecordingPage);
    ComPtr<FDT::IDtm> dtm = instance();
    Window& w = window();
    ASSERT_TRUE(init(w, dtm.get(), functionCall(c.call)));
    if (c.state >= 0) onlineState(w, c.state);
    layOut(w, c.big ? 2 : 1, 800, 600);
    const std::string trace = std::string(c.call) + (c.big ? " big" : " small") + " state " +
                              std::to_string(c.state) + (c.disablePrint ? " no print" : "");
    const std::string_view help = c.big ? "cmdHelp" : "cmdHelpS";
    const std::string_view print = c.big ? "cmdPrint" : "cmdPrintS";
    const std::string_view indicator = c.big ? "Indicator" : "IndicatorS";
    const std::string_view bar = c.big ? "BigBar" : "SmallBar";
    EXPECT_EQ(left(w, help), c.help) << trace;
    if (c.print >= 0) EXPECT_EQ(left(w, print), c.print) << trace;
    EXPECT_EQ(left(w, indicator), c.indicator) << trace;
    EXPECT_EQ(top(w, indicator), c.indicatorTop) << trace;
    EXPECT_EQ(left(w, c.left), 0) << trace;
    EXPECT_TRUE(visible(w, c.left)) << trace;
    EXPECT_EQ(c.big ? VXRHCRVH__000Ctrl::GuiContainerProbe::BigBarLeftEnd(*w.container)
                    : VXRHCRVH__000Ctrl::GuiContainerProbe::SmallBarLeftEnd(*w.container),
              c.leftEnd)
        << trace;
    for (std::string_view other : {"cmdSetDefault", "cmdReconnect", "cmdRefresh"}) {
      const std::string name = std::string(other) + (c.big ? "" : "S");
      if (name != c.left) EXPECT_FALSE(visible(w, name)) << trace << " " << name;
    }
    const double barHeight = c.big ? 44 : 22;
    EXPECT_TRUE(visible(w, bar)) << trace;
    EXPECT_FALSE(visible(w, c.big ? "SmallBar" : "BigBar")) << trace;
    EXPECT_EQ(w.container->Controls().Height(bar), barHeight * kTwips) << trace;
    EXPECT_EQ(top(w, bar), (600 - barHeight) * kTwips) << trace;
    // The status control between the left command and the indicator.
    ASSERT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container)) << trace;
    EXPECT_TRUE(visible(w, "ctrlDTMStatus")) << trace;
    EXPECT_EQ(left(w, "ctrlDTMStatus"), c.leftEnd * kTwips) << trace;
    EXPECT_EQ(w.container->Controls().Width("ctrlDTMStatus"), (c.indicator - c.leftEnd) * kTwips)
        << trace;
    EXPECT_EQ(top(w, "ctrlDTMStatus"), top(w, bar)) << trace;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w.container)->DoubleHeight(),
              c.big)
        << trace;
  }
}

TEST_F(ContainerLayoutTest, TheStatusControlStaysWhereItIsWhenItDoesNotFit) {
  Window& w = pageWindow();
  layOut(w, 2, 800, 600);
  const double placed = left(w, "ctrlDTMStatus"),
               width = w.container->Controls().Width("ctrlDTMStatus");
  // 150 pixels: the indicator would start left of the bar.
  layOut(w, 2, 150, 600);
  EXPECT_LT(left(w, "Indicator"), 45);
  EXPECT_TRUE(visible(w, "ctrlDTMStatus"));
  EXPECT_EQ(left(w, "ctrlDTMStatus"), placed);
  EXPECT_EQ(w.container->Controls().Width("ctrlDTMStatus"), width);
  layOut(w, 0, 800, 600);
  EXPECT_FALSE(visible(w, "ctrlDTMStatus")) << "no bar, no status";
}

// The small bar's indicator shows the first picture of its image list: the strip of 4 x 8
// frames, its first frame in the indicator's box.
TEST_F(ContainerLayoutTest, TheSmallIndicatorShowsTheFirstPictureOfItsImageList) {
  Window& w = pageWindow();
  layOut(w, 1, 800, 600);
  plat::ControlHost& host = w.container->Controls();
  const Variant images = plat::getProperty(host.Item("SmallIndicatorImg"), "ListImages");
  EXPECT_EQ(plat::getProperty(images.objectPtr(), "Count").toI4(), 1);
  const Variant first = plat::callByName(images.objectPtr(), "Item", {Variant(1)});
  const Variant listed = plat::getProperty(first.objectPtr(), "Picture");
  const Variant shown = plat::getProperty(host.Item("imgIndicatorS"), "Picture");
  auto picture = plat::query<plat::IPicture>(shown.objectPtr());
  ASSERT_TRUE(picture);
  EXPECT_EQ(shown.objectPtr(), listed.objectPtr());
  EXPECT_EQ(picture->Width(), 64);
  EXPECT_EQ(picture->Height(), 128);
  EXPECT_EQ(left(w, "imgIndicatorS"), 0);
  EXPECT_EQ(top(w, "imgIndicatorS"), 0);
  // Laid out again, the list keeps its one picture.
  layOut(w, 1, 700, 600);
  EXPECT_EQ(plat::getProperty(images.objectPtr(), "Count").toI4(), 1);
}

TEST_F(ContainerLayoutTest, PagesFillTheAreaBetweenHeaderAndBar) {
  struct Case {
    std::int32_t style;
    bool secondTab;
    std::int32_t height;  // the container's, in pixels
    double areaHeight;    // the tab strip's, in pixels
    bool tabsShow;
  };
  const Case cases[] = {
      {2, false, 600, 600 - 44 - 1, false},
      {1, false, 600, 600 - 22 - 1, false},
      {0, false, 600, 600 - 1, false},
      {3, false, 600, 600 - 1, false},  // an unknown style shows no bar
      {2, true, 600, 600 - 44 - 1, true},
      {2, false, 30, 0, false},  // shorter than the bar: raised to it, the pages get nothing
  };
  for (const Case& c : cases) {
    Window& w = pageWindow();
    if (c.secondTab) {
      std::string title = "Second", progId(kRecordingPage);
      std::int32_t actions = 0;
      ASSERT_TRUE(w.container->StartMenu("second_menu", title, actions, progId));
    }
    layOut(w, c.style, 800, c.height);
    const std::string trace = "style " + std::to_string(c.style);
    plat::ControlHost& host = w.container->Controls();
    EXPECT_EQ(host.Height("tabSelection"), c.areaHeight * kTwips) << trace;
    EXPECT_EQ(host.Width("tabSelection"), 800 * kTwips) << trace;
    EXPECT_EQ(visible(w, "tabSelection"), c.tabsShow) << trace;
    if (c.style != 1 && c.style != 2) {
      EXPECT_FALSE(visible(w, "BigBar")) << trace;
      EXPECT_FALSE(visible(w, "SmallBar")) << trace;
    }
    const std::string key = VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container)[0];
    auto tabs = host.Extender("tabSelection");
    if (c.tabsShow) {
      EXPECT_EQ(host.Top(key), plat::getProperty(tabs.get(), "ClientTop").toR8()) << trace;
      EXPECT_EQ(host.Height(key), plat::getProperty(tabs.get(), "ClientHeight").toR8()) << trace;
      EXPECT_LT(host.Height(key), host.Height("tabSelection")) << trace;
    } else {
      EXPECT_EQ(host.Top(key), 0) << trace;
      EXPECT_EQ(host.Height(key), c.areaHeight * kTwips) << trace;
    }
  }
}

TEST_F(ContainerLayoutTest, TheContainerKeepsTheSizeThePagesNeed) {
  // A page of 300 pixels with two tabs and the big bar.
  pageScript().minWidth = 400 * kTwips;
  pageScript().minHeight = 300 * kTwips;
  Window& w = pageWindow();
  pageScript() = PageScript{};
  std::string title = "Second", progId(kRecordingPage);
  std::int32_t actions = 0;
  ASSERT_TRUE(w.container->StartMenu("second_menu", title, actions, progId));
  layOut(w, 2, 100, 50);
  plat::ControlHost& host = w.container->Controls();
  auto tabs = host.Extender("tabSelection");
  const double tabExtra =
      host.Height("tabSelection") - plat::getProperty(tabs.get(), "ClientHeight").toR8();
  EXPECT_GT(tabExtra, 0);
  EXPECT_EQ(w.container->Height(), 300 * kTwips + 44 * kTwips + tabExtra);
  EXPECT_GE(w.container->Width(), 400 * kTwips);
  EXPECT_GE(host.Height("tabSelection"), 0);
}

}  // namespace
}  // namespace container_tests
