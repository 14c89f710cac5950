// The command-line frame draws the control library's function windows: the GUI container of
// the Vireo 3x R2's offline and online parameter functions at its registry size, with its
// bottom bar, the commands the function shows and the status control between them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/screen_image.h"
#include "standins/frame/frame_command_line.h"
#include "standins/frame/frame_session.h"
#include "standins/frame/tests/function_control.h"
#include "standins/frame/tests/installation_registry.h"
#include "testing/frame_program.h"
#include "testing/manual_clock.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/window_tree.h"

namespace {

using namespace FdtFrame;

// The registry's size of the container, in pixels.
constexpr int kWindowWidth = 1015, kWindowHeight = 635;
constexpr int kBarHeight = 44;

struct PictureRun {
  int status = -1;
  std::string out, err;
};

using testing_support::readTree;
using testing_support::TreeWindow;

class ContainerPictureRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    installation_ = new frame_tests::InstallationRegistry({"VXRHCRVH__000Ctrl", "CURVIXLib"});
  }
  static void TearDownTestSuite() { delete installation_; }

  static PictureRun run(const std::vector<std::string>& args) {
    PictureRun r;
    std::ostringstream out, err;
    r.status = runFrame(parseCommandLine(args), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }

 public:
  // The container's children and the bar's commands, by their place in the container (the
  // container is the frame form's control), from the tree the frame wrote.
  struct Placed {
    std::vector<TreeWindow> children;  // the container's own
    std::vector<TreeWindow> bar;       // the big bar's
    TreeWindow container;
  };
  static Placed placed(const std::string& tree) {
    Placed p;
    const std::vector<TreeWindow> windows = readTree(tree);
    int barDepth = -1;
    for (const TreeWindow& w : windows) {
      if (w.depth == 1) p.container = w;
      if (w.depth == 2) {
        TreeWindow c = w;
        c.left -= p.container.left;
        c.top -= p.container.top;
        p.children.push_back(c);
        // The big bar: the full-width window at the bottom.
        barDepth = c.top == kWindowHeight - kBarHeight && c.width == kWindowWidth ? 3 : -1;
      } else if (w.depth == barDepth) {
        TreeWindow c = w;
        c.left -= p.container.left;
        c.top -= p.container.top + kWindowHeight - kBarHeight;
        p.bar.push_back(c);
      }
    }
    return p;
  }

 protected:
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::ScopedManualClock clock_;
  testing_support::TempFolder files_;
  static inline frame_tests::InstallationRegistry* installation_ = nullptr;
};

// A pixel of the picture at a point of the container (the frame's border and caption above
// and left of it).
std::uint32_t pixelAt(const plat::PictureRead& png, int x, int y) {
  return png.image.at(plat::kFrameBorder + x, plat::kFrameBorder + plat::kCaptionHeight + y) &
         0xFFFFFF;
}

// What both windows show: the container at the registry's size, the big bar at its bottom,
// the left command at x 0, Print and Help at the right edge, the indicator 2 pixels left of
// Print and the status control between the left command and the indicator; Print and Help
// with their pictures (the printer's lamp, the help disc's blue).
void expectTheBigBar(const plat::PictureRead& png, const std::string& windows) {
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.image.width, kWindowWidth + plat::kFramedExtraWidth);
  EXPECT_EQ(png.image.height, kWindowHeight + plat::kFramedExtraHeight);
  const ContainerPictureRun::Placed p = ContainerPictureRun::placed(windows);
  EXPECT_EQ(p.container.width, kWindowWidth) << windows;
  EXPECT_EQ(p.container.height, kWindowHeight) << windows;
  struct Expected {
    const char* what;
    std::string windowClass;
    int left, top, width, height;
    bool inBar;
  };
  const Expected expected[] = {
      {"the big bar", "PlatUiPictureBox", 0, kWindowHeight - kBarHeight, kWindowWidth, kBarHeight,
       false},
      {"the status control", "PlatUiUserControl", 45, kWindowHeight - kBarHeight,
       kWindowWidth - 215 - 45, kBarHeight, false},
      {"the left command", "Button", 0, 0, 44, 44, true},
      {"Print", "Button", kWindowWidth - 89, 0, 44, 44, true},
      {"Help", "Button", kWindowWidth - 45, 0, 44, 44, true},
      {"the indicator", "PlatUiPictureBox", kWindowWidth - 215, 1, 124, 42, true},
  };
  for (const Expected& e : expected) {
    int found = 0;
    for (const TreeWindow& w : e.inBar ? p.bar : p.children)
      if (w.windowClass == e.windowClass && w.left == e.left && w.top == e.top &&
          w.width == e.width && w.height == e.height)
        ++found;
    EXPECT_EQ(found, 1) << e.what << "\n" << windows;
  }
  // Only the three commands show in the bar.
  int buttons = 0;
  for (const TreeWindow& w : p.bar) buttons += w.windowClass == "Button" ? 1 : 0;
  EXPECT_EQ(buttons, 3) << windows;
  // A picture lies centred in its button: 6 pixels in from the left and the top.
  const int barTop = kWindowHeight - kBarHeight + 6;
  EXPECT_EQ(pixelAt(png, kWindowWidth - 89 + 6 + 25, barTop + 15), 0x00FF00u) << "Print";
  EXPECT_EQ(pixelAt(png, kWindowWidth - 45 + 6 + 16, barTop + 16), 0x0000FFu) << "Help";
}

TEST_F(ContainerPictureRun, TheOfflineWindowShowsSetDefaultTheStatusControlPrintAndHelp) {
  const std::string picture = files_ / "offline.png", tree = files_ / "windows.txt";
  const PictureRun r = run({"--windows", tree, "render", "1", picture});
  ASSERT_EQ(r.status, 0) << r.err;
  const plat::PictureRead png = test_control::readPicture(picture);
  expectTheBigBar(png, testing_support::TempFolder::read(tree));
  // Set Default on the left: its sheet's seal.
  const int barTop = kWindowHeight - kBarHeight + 6;
  EXPECT_EQ(pixelAt(png, 6 + 23, barTop + 24), 0xFFFF00u);
  EXPECT_NE(pixelAt(png, 6 + 16, barTop + 26), 0x008000u) << "no Refresh";
  // The status control's icon (its box at 1, 1): the grey connector of a window that is not
  // connected.
  EXPECT_EQ(pixelAt(png, 45 + 1 + 24, kWindowHeight - kBarHeight + 1 + 6), 0x808080u);
}

// An online function's window needs the device: after the upload the instance is connected,
// and the bar shows Refresh in place of Reconnect (and no Set Default).
TEST_F(ContainerPictureRun, AnOnlineWindowOfAConnectedInstanceShowsRefresh) {
  const std::string picture = files_ / "online.png", tree = files_ / "windows.txt";
  const PictureRun r = run({"--windows", tree, "upload", "render", "64", picture});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("upload: done\n"), std::string::npos) << r.out;
  const plat::PictureRead png = test_control::readPicture(picture);
  expectTheBigBar(png, testing_support::TempFolder::read(tree));
  const int barTop = kWindowHeight - kBarHeight + 6;
  // Refresh's ring round the button's middle, where Reconnect shows the face colour and Set
  // Default its sheet.
  EXPECT_EQ(pixelAt(png, 6 + 16, barTop + 26), 0x008000u);
  EXPECT_NE(pixelAt(png, 6 + 23, barTop + 24), 0xFFFF00u) << "no Set Default";
  // The status control's icon: the green connector.
  EXPECT_EQ(pixelAt(png, 45 + 1 + 24, kWindowHeight - kBarHeight + 1 + 6), 0x008000u);
}

// The installation's registry gives the Vireo three more online functions, each the page of a
// menu of its driver: the observe bars, the simulation and the trend; the list offers them while
// the instance is connected, and each window opens on its page.
TEST_F(ContainerPictureRun, TheRegisteredFunctionsOpenTheObserveBarSimulationAndTrendPages) {
  struct Page {
    const char* function;
    std::string_view label, pageKey;
  };
  const Page pages[] = {
      {"8192", "Observe bars", "DTM_DynamicParameters_VXRHCRVH__000Ctrl_ctrlObserve"},
      {"16384", "Simulation", "DTM_DynamicParameters_VXRHCRVH__000Ctrl_ctrlSimulation"},
      {"32768", "Trend page", "DTM_DynamicParametersTrend_VXRHCRVH__000Ctrl_ctrlStdTrend"},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.label);
    const std::string picture = files_ / "page.png", tree = files_ / "windows.txt";
    const PictureRun r =
        run({"--windows", tree, "upload", "functions", "render", p.function, picture});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("<Function functionId=\"" + std::string(p.function) + "\" label=\"" +
                         std::string(p.label) + "\" name=\"" + std::string(p.label) +
                         "\" help=\"\" printable=\"0\" enabled=\"1\""),
              std::string::npos)
        << r.out.substr(0, 3000);
    const std::string windows = testing_support::TempFolder::read(tree);
    EXPECT_TRUE(windows.starts_with("Form PlatUiForm \"DTM1: " + std::string(p.label) + "\""))
        << windows;
    EXPECT_GE(testing_support::findWindow(readTree(windows), p.pageKey, "PlatUiUserControl").depth,
              0)
        << windows;
  }
}

// The about page of the Vireo 3x R2: the frame hosts the page itself at its own size; its text
// boxes (whose window texts the tree shows) carry the driver's names, the version code and the
// DD version built from the installation's registry, and the installation paths; the device's
// and the manufacturer's pictures show where the page puts them.
TEST_F(ContainerPictureRun, TheAboutPageShowsTheVireosNamesVersionsPathsAndPictures) {
  const std::string picture = files_ / "about.png", tree = files_ / "windows.txt";
  const PictureRun r = run({"--windows", tree, "render", "4096", picture});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string windows = testing_support::TempFolder::read(tree);
  const plat::PictureRead png = test_control::readPicture(picture);
  ASSERT_TRUE(png.ok());
  constexpr int kAboutWidthPixels = 8100 / 15, kAboutHeightPixels = 6360 / 15;
  EXPECT_EQ(png.image.width, kAboutWidthPixels + plat::kFramedExtraWidth);
  EXPECT_EQ(png.image.height, kAboutHeightPixels + plat::kFramedExtraHeight);
  // The texts as the page's text boxes hold them, in the tree's quoted captions.
  auto shown = [&](const std::string& text) {
    return windows.find('"' + text + '"') != std::string::npos;
  };
  EXPECT_TRUE(shown("Model Vireo 3x R2")) << windows;
  EXPECT_TRUE(shown("Corvane")) << windows;
  // DDVersion "2-86-229-2-2", the driver's version 1.4.164.132; the library's and the SDK
  // version follow.
  EXPECT_NE(windows.find("\"H/000086/0229/0202S/01040164-"), std::string::npos) << windows;
  EXPECT_TRUE(shown("86-229-2-2")) << windows;
  EXPECT_NE(windows.find("VXRHCRV56E50202\""), std::string::npos) << "the device code path\n"
                                                                  << windows;
  EXPECT_EQ(windows.find("\\VXRHCRV56E50202\""), std::string::npos) << "in one separator\n"
                                                                    << windows;
  // The device's picture in its box at (16, 16) and the manufacturer's at (16, 96): not the
  // page's face colour.
  const std::uint32_t face = pixelAt(png, 8, 8);
  EXPECT_NE(pixelAt(png, 16 + 16, 16 + 16), face);
  EXPECT_NE(pixelAt(png, 16 + 16, 96 + 16), face);
  // Our two marks at the bottom: the library's navy case, the maker's red disc.
  EXPECT_EQ(pixelAt(png, 16 + 10, 352 + 30), 0x000080u);
  EXPECT_EQ(pixelAt(png, 460 + 32, 352 + 32), 0xFF0000u);
}

// The tree the frame writes names the controls inside the container and its pages by their
// extender names, and lists the tab strip's tabs with their places, so a person (or a script)
// can find where to click.
// The program as a person starts it, on the system clock: its pages are up when it draws.
TEST_F(ContainerPictureRun, TheWindowTreeNamesNestedControlsAndPlacesTheTabs) {
  const std::string picture = files_ / "offline.png", tree = files_ / "windows.txt";
  const testing_support::ProgramRun r = testing_support::runProgram(
      files_.path(), testing_support::frameCommand({"--windows", tree, "render", "1", picture}),
      testing_support::frameEnvironment());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<TreeWindow> windows = readTree(testing_support::TempFolder::read(tree));
  const auto find = [&](std::string_view name, std::string_view windowClass) {
    return testing_support::findWindow(windows, name, windowClass);
  };
  struct Named {
    std::string_view name, windowClass;
    int depth;
  };
  const Named named[] = {
      {"tabSelection", "SysTabControl32", 2},
      {"ctrlDTMStatus", "PlatUiUserControl", 2},
      {"BigBar", "PlatUiPictureBox", 2},
      {"cmdSetDefault", "Button", 3},
      {"StackObj", "PlatUiUserControl", 3},
      {"tag^I0001", "PlatUiUserControl", 6},
      {"txtValue", "Edit", 7},
  };
  for (const Named& n : named) EXPECT_EQ(find(n.name, n.windowClass).depth, n.depth) << n.name;
  // The tabs: under the strip, in its header, left to right, each with its caption.
  const TreeWindow strip = find("tabSelection", "SysTabControl32");
  std::vector<std::string> captions;
  int right = strip.left;
  for (const TreeWindow& tab : windows) {
    if (tab.name != "Tab" || tab.windowClass != "TabItem") continue;
    EXPECT_EQ(tab.depth, 3) << tab.caption;
    EXPECT_GE(tab.left, right) << tab.caption;
    EXPECT_GE(tab.top, strip.top) << tab.caption;
    EXPECT_LT(tab.top + tab.height, strip.top + 30) << tab.caption;
    right = tab.left + tab.width;
    captions.push_back(tab.caption);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Communication", "Offline Parameters"}))
      << testing_support::TempFolder::read(tree);
}

// The status control's bar: two rows in the big bar, the bar in the lower one at (1, 23) of
// the control, 20 high, its text label at (1, 1) of the bar; the text in the fixed metric's
// advance of 6 pixels a character.
constexpr int kStatusLeft = 45, kStatusTop = kWindowHeight - kBarHeight;
constexpr int kBarLeft = kStatusLeft + 1, kBarTop = kStatusTop + 23, kBarHigh = 20;
constexpr int kTextLeft = kBarLeft + 1, kTextTop = kBarTop + 1, kCharWidth = 6;
constexpr int kStatusWidth = kWindowWidth - 215 - kStatusLeft;
// The text's ink: black, or nearly so where a glyph's edge is smoothed.
bool isInk(std::uint32_t rgb) {
  return ((rgb >> 16) & 0xFF) < 0x40 && ((rgb >> 8) & 0xFF) < 0x40 && (rgb & 0xFF) < 0x40;
}
// The running marker's shades: the busy marker shows only while a progress title is up.
constexpr std::uint32_t kMarkerShades[] = {0x000080, 0x0000FF, 0x00FFFF, 0xFFFFFF};

// The columns of the bar's text row that hold the text's ink: the first and the last.
std::pair<int, int> inkColumns(const plat::PictureRead& png) {
  int first = -1, last = -1;
  for (int x = kTextLeft; x < kBarLeft + kStatusWidth - 2; ++x)
    for (int y = kTextTop; y < kTextTop + 16; ++y)
      if (isInk(pixelAt(png, x, y))) {
        if (first < 0) first = x;
        last = x;
      }
  return {first, last};
}

int markerPixels(const plat::PictureRead& png) {
  int n = 0;
  for (int x = kBarLeft; x < kBarLeft + kStatusWidth - 2; ++x)
    for (int y = kBarTop; y < kBarTop + kBarHigh; ++y)
      for (std::uint32_t shade : kMarkerShades) n += pixelAt(png, x, y) == shade ? 1 : 0;
  return n;
}

// What the status bar of a window just opened reads: offline "Offline" (the state the container
// was shown while it bound its model, before its first layout), connected the online state's
// text; and no busy marker once the page's menu has started.
TEST_F(ContainerPictureRun, TheStatusBarShowsTheStateTextAndNoMarkerWhileNothingRuns) {
  struct Case {
    std::vector<std::string> steps;
    std::string_view text;
  };
  const Case cases[] = {
      {{"render", "1"}, "Offline"},
      {{"upload", "render", "64"}, "Connected"},
  };
  for (const Case& c : cases) {
    const std::string picture = files_ / "status.png";
    std::vector<std::string> args = c.steps;
    args.push_back(picture);
    const PictureRun r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const plat::PictureRead png = test_control::readPicture(picture);
    ASSERT_TRUE(png.ok());
    const auto [first, last] = inkColumns(png);
    const int chars = static_cast<int>(c.text.size());
    EXPECT_GE(first, kTextLeft) << c.text << ": no text in the status bar";
    EXPECT_LT(first, kTextLeft + kCharWidth) << c.text;
    EXPECT_GE(last, kTextLeft + (chars - 1) * kCharWidth) << c.text << ": a shorter text";
    EXPECT_LT(last, kTextLeft + chars * kCharWidth) << c.text << ": a longer text";
    EXPECT_EQ(markerPixels(png), 0) << c.text << ": the busy marker shows";
  }
}

// The program as a person starts it, on the system clock, where the library's evaluation
// signals reach the window after its page started the menu online: the status bar of the
// connected window shows its text and no busy marker, since no progress runs.
TEST_F(ContainerPictureRun, TheConnectedStatusBarShowsNoBusyMarkerOnceThePageHasStarted) {
  const std::string picture = files_ / "online.png";
  const testing_support::ProgramRun r = testing_support::runProgram(
      files_.path(), testing_support::frameCommand({"upload", "render", "64", picture}),
      testing_support::frameEnvironment());
  ASSERT_EQ(r.status, 0) << r.err;
  const plat::PictureRead png = test_control::readPicture(picture);
  ASSERT_TRUE(png.ok());
  EXPECT_GE(inkColumns(png).first, kTextLeft) << "no text in the status bar";
  EXPECT_EQ(markerPixels(png), 0) << "the busy marker shows";
}

}  // namespace
