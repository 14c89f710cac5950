// The command-line frame draws the emulated Vireo 3x R2's device window, online and offline,
// without a user: each run ends with 0, the picture is the window's, and the tree of windows it
// writes places every panel where the layout puts it inside the frame control: the menu bar at
// the top, the toolbar below it, the header below that, the splitters to the bottom with the
// tree at a fifth of the width and the navigation bar as high as it needs; the header shows
// the device's model, tag and primary value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/picture_files.h"
#include "testing/frame_program.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"
#include "testing/window_tree.h"

namespace {

using testing_support::TreeWindow;

constexpr int kMargin = 3, kToolbarHeight = 24, kHeaderHeight = 80, kBarHeight = 24;

struct Rendered {
  std::vector<TreeWindow> tree;
  std::string picture;
};

Rendered render(const testing_support::TempFolder& folder, const std::string& function,
                bool uploadFirst = false) {
  const std::string picture = folder / (function + ".png");
  const std::string windows = folder / (function + ".txt");
  std::vector<std::string> args{"--device", "VXRHCRV56E50202.DDDataModel", "--windows", windows};
  if (uploadFirst) args.push_back("upload");
  for (const std::string& a : {std::string("render"), function, picture}) args.push_back(a);
  const testing_support::ProgramRun run = testing_support::runProgram(
      folder.path(), testing_support::frameCommand(args), testing_support::frameEnvironment());
  EXPECT_EQ(run.status, 0) << run.err;
  return {testing_support::readTree(testing_support::TempFolder::read(windows)), picture};
}

// The index of the first window of that class and caption.
std::size_t indexOf(const std::vector<TreeWindow>& tree, std::string_view windowClass,
                    std::string_view caption) {
  for (std::size_t i = 0; i < tree.size(); ++i)
    if (tree[i].windowClass == windowClass && tree[i].caption == caption) return i;
  return tree.size();
}

// The index of the window a window of the tree is a child of (the tree's size for none).
std::size_t parentIndex(const std::vector<TreeWindow>& tree, std::size_t i) {
  if (i >= tree.size()) return tree.size();
  for (std::size_t p = i; p-- > 0;)
    if (tree[p].depth == tree[i].depth - 1) return p;
  return tree.size();
}

TreeWindow parentOf(const std::vector<TreeWindow>& tree, std::size_t i) {
  const std::size_t p = parentIndex(tree, i);
  return p < tree.size() ? tree[p] : TreeWindow{};
}

// The host dialog of a hosted panel control, by the control's ProgID.
TreeWindow hostOf(const std::vector<TreeWindow>& tree, std::string_view progId) {
  return parentOf(tree, indexOf(tree, "AtlAxWin", progId));
}

int bottom(const TreeWindow& w) { return w.top + w.height; }

TEST(FrameRender, TheOnlineDeviceWindowPlacesEveryPanelWhereTheLayoutPutsIt) {
  testing_support::TempFolder folder;
  // Connected first, as a user opens an online window: the window then is the device window
  // from its first paint, not a view that waits for the connection.
  const Rendered r = render(folder, "20011", true);
  const std::vector<TreeWindow>& tree = r.tree;
  ASSERT_FALSE(tree.empty());
  const std::string bytes = testing_support::TempFolder::read(r.picture);
  const plat::PictureRead png =
      plat::readPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(png.ok());
  EXPECT_GE(png.image.width, tree.at(0).width);

  // The frame control: the parent of the menu bar's host.
  const std::size_t menuHost =
      parentIndex(tree, indexOf(tree, "AtlAxWin", "CRVH__000Gui.MenuBarCtrl"));
  ASSERT_LT(menuHost, tree.size()) << "the menu bar is there";
  const TreeWindow menu = tree[menuHost];
  const TreeWindow frame = parentOf(tree, menuHost);
  ASSERT_GE(frame.depth, 0);
  // The toolbar host is the frame control's child with toolbar controls, the navigation bar
  // the other one.
  TreeWindow toolbar, bar;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    if (tree[i].windowClass != "AtlAxWin" || tree[i].caption != "CRVH__000Gui.ToolbarControl")
      continue;
    const TreeWindow host = parentOf(tree, i);
    (host.depth == frame.depth + 1 ? toolbar : bar) = host;
  }
  const TreeWindow header = hostOf(tree, "CRVH__000Gui.HeaderControl");
  const TreeWindow outer = testing_support::findWindow(tree, "PlatUiSplitter");
  ASSERT_GE(toolbar.depth, 0);
  ASSERT_GE(header.depth, 0);
  ASSERT_GE(outer.depth, 0);
  for (const TreeWindow& panel : {menu, toolbar, header, outer}) {
    EXPECT_EQ(panel.depth, frame.depth + 1) << panel.windowClass;
    EXPECT_EQ(panel.left, frame.left + kMargin) << panel.windowClass;
    EXPECT_EQ(panel.width, frame.width - 2 * kMargin) << panel.windowClass;
  }
  EXPECT_EQ(menu.top, frame.top);
  EXPECT_GT(menu.height, 0);
  EXPECT_EQ(toolbar.top, bottom(menu));
  EXPECT_EQ(toolbar.height, kToolbarHeight);
  EXPECT_EQ(header.top, bottom(toolbar));
  EXPECT_GE(header.height, kHeaderHeight);
  EXPECT_EQ(outer.top, bottom(header));
  EXPECT_EQ(bottom(outer), bottom(frame));

  // Inside the outer splitter (a two-pixel edge): the tree at a fifth of the control's width,
  // the navigation bar at the bottom of the display area, exactly as high as it needs.
  const TreeWindow tree0 = hostOf(tree, "CRVH__000Gui.NavigationCtrl");
  ASSERT_GE(tree0.depth, 0);
  EXPECT_EQ(tree0.left, outer.left + 2);
  EXPECT_EQ(tree0.width, frame.width / 5);
  EXPECT_EQ(tree0.height, outer.height - 4);
  EXPECT_GE(testing_support::findWindow(tree, "Tab", "TabItem").depth, 0) << "the tree's tab";
  ASSERT_GE(bar.depth, 0) << "the navigation bar with its buttons";
  EXPECT_EQ(bar.height, kBarHeight);
  EXPECT_EQ(bottom(bar), bottom(outer) - 2);
  EXPECT_EQ(bar.left, tree0.left + tree0.width + 4) << "behind the splitter's bar";

  // The header: the device's model, its tag and its primary value.
  for (const char* place : {"meta_device_type", "tag", "pv_digital_value"})
    EXPECT_LT(indexOf(tree, "#32770", place), tree.size()) << place;
  EXPECT_LT(indexOf(tree, "Static", " Vireo 3x R2"), tree.size());
}

TEST(FrameRender, TheOfflineDeviceWindowShowsTheOfflineHeader) {
  testing_support::TempFolder folder;
  const Rendered r = render(folder, "20010");
  ASSERT_FALSE(r.tree.empty());
  const TreeWindow header = hostOf(r.tree, "CRVH__000Gui.HeaderControl");
  ASSERT_GE(header.depth, 0);
  EXPECT_GE(header.height, kHeaderHeight);
  // The general places and the offline one (the primary value in the grid).
  for (const char* place : {"meta_device_type", "tag", "descriptor", "pv_digital_value"})
    EXPECT_LT(indexOf(r.tree, "#32770", place), r.tree.size()) << place;
}

// The child window of the display control of a variable (its dialog's caption is the variable's
// name) of that class; an empty window when there is none.
TreeWindow fieldOf(const std::vector<TreeWindow>& tree, std::string_view variable,
                   std::string_view windowClass) {
  const std::size_t at = indexOf(tree, "#32770", variable);
  for (std::size_t i = at + 1; i < tree.size() && tree[i].depth > tree[at].depth; ++i)
    if (tree[i].windowClass == windowClass) return tree[i];
  return {};
}

TEST(FrameRender, TheDeviceWindowOpensOnTheFirstSetupPageWithTheDevicesValues) {
  // Online after an upload (the frame connects for its first online request): the page the
  // start-up path names, its fields with the device's values, the path in the navigation bar.
  testing_support::TempFolder folder;
  const Rendered online = render(folder, "20011", true);
  struct Field {
    const char* variable;
    const char* windowClass;
    const char* text;
  };
  for (const Field& f : {Field{"ProbeLength", "Edit", "6.1"}, Field{"LevelOffset", "Edit", "0.0"},
                         Field{"level_units", "ComboBox", " m"}})
    EXPECT_EQ(fieldOf(online.tree, f.variable, f.windowClass).caption, f.text) << f.variable;
  EXPECT_LT(indexOf(online.tree, "Static", "Main Menu > Device Setup > Calibration"),
            online.tree.size())
      << "the navigation bar's path";
  EXPECT_EQ(fieldOf(online.tree, "tag", "Static").caption, " LT-101") << "the header's tag";
  EXPECT_EQ(fieldOf(online.tree, "descriptor", "Static").caption, " TANK 4 LEVEL");

  // Every edit and enumeration row reads label, then value, then unit: the label's window ends
  // before the value's begins, the unit's begins after the value's ends.
  std::size_t rows = 0;
  for (std::size_t i = 0; i < online.tree.size(); ++i) {
    const TreeWindow& host = online.tree[i];
    if (host.windowClass != "AtlAxWin" || (host.caption != "CRVH__000Gui.EditDisplayCtrl" &&
                                           host.caption != "CRVH__000Gui.EnumDisplayCtrl"))
      continue;
    const std::size_t row = i + 1;
    ASSERT_LT(row, online.tree.size());
    std::vector<TreeWindow> links, values;
    for (std::size_t c = row + 1;
         c < online.tree.size() && online.tree[c].depth > online.tree[row].depth; ++c) {
      const TreeWindow& w = online.tree[c];
      if (w.windowClass == "GuiFrameworkHyperLink") links.push_back(w);
      if (w.windowClass == "Edit" || w.windowClass == "ComboBox" || w.windowClass == "Button")
        values.push_back(w);
    }
    const std::string& name = online.tree[row].caption;
    ASSERT_EQ(links.size(), 2u) << name;
    ASSERT_FALSE(values.empty()) << name;
    ++rows;
    for (const TreeWindow& value : values) {
      EXPECT_LE(links[0].left + links[0].width, value.left) << name << ": label over the value";
      if (links[1].width > 0)
        EXPECT_GE(links[1].left, value.left + value.width) << name << ": unit over the value";
    }
  }
  EXPECT_GE(rows, 10u) << "the page's edit and enumeration rows";

  // Offline: the same page on the offline data set.
  const Rendered offline = render(folder, "20010");
  EXPECT_EQ(fieldOf(offline.tree, "ProbeLength", "Edit").windowClass, "Edit");
  EXPECT_LT(indexOf(offline.tree, "Static", "Main Menu > Device Setup > Calibration"),
            offline.tree.size());
}

}  // namespace
