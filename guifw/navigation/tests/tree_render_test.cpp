// A tree of three modules as a device engineer sees it: module tabs at the bottom, menus with
// their signs and icons, values and units in their columns, a bold red row and a blue one,
// rendered into a PNG for a look and checked by its display list.
#include "guifw/navigation/tests/navigation_fixture.h"
#include "platform/ui/resources.h"
#include "platform/win/pixel_table.h"

namespace {

using namespace navigation_fixture;

constexpr HINSTANCE kIconLibrary = 0x7A11;
constexpr std::uint32_t kTreeIcons = 300;

// Eight 16-pixel icons on red: closed and open menus (folders), a variable (a small dial), a
// method (a gear-like square), a module (a window); 6 and 7 the expanded menus.
constexpr PixelArt<128, 16> treeIcons() {
  PixelArt<128, 16> a;
  a.fill(kInkRed);
  for (int cell : {0, 1, 6, 7}) {
    const int x = 16 * cell;
    a.box(x + 1, 4, x + 14, 13, kInkYellow);
    a.frame(x + 1, 4, x + 14, 13, kInkMaroon);
    a.box(x + 1, 2, x + 6, 4, kInkYellow);
    if (cell >= 6) a.box(x + 3, 8, x + 15, 13, kInkWhite);
  }
  a.disc(16 * 3 + 8, 8, 6, kInkNavy);
  a.disc(16 * 3 + 8, 8, 3, kInkWhite);
  a.box(16 * 4 + 3, 3, 16 * 4 + 12, 12, kInkTeal);
  a.box(16 * 4 + 6, 6, 16 * 4 + 9, 9, kInkWhite);
  a.frame(16 * 5 + 1, 2, 16 * 5 + 14, 13, kInkNavy);
  a.box(16 * 5 + 1, 2, 16 * 5 + 14, 4, kInkBlue);
  return a;
}
constexpr auto kIconArt = treeIcons();
constexpr PictureImage kIconImage = pixelTableImage(kIconArt);
constexpr ResourceEntry kIconResources[] = {bitmapResource(kTreeIcons, kIconImage)};

TEST_F(NavigationTest, ATreeOfThreeModulesAsItShows) {
  registerResources(kIconLibrary, kIconResources);
  model = readModel({{"device", {{"InitialMenuExpandLevels", "1"}}},
                     {"diagnosis", {}},
                     {"service", {{"TreeValueUnitColumnsShow", "Disabled"}}}});
  ASSERT_EQ(nav->Initialize(model.get(), nullptr), S_OK);
  ASSERT_EQ(nav->SetCmdHandlerWnd(static_cast<std::int32_t>(commands)), S_OK);
  ASSERT_EQ(nav->LoadStdImageList(static_cast<std::int32_t>(kIconLibrary), kTreeIcons, 0x0000FF),
            S_OK);
  for (const char* m : {"device", "diagnosis", "service"}) {
    std::int32_t id = -1;
    ASSERT_EQ(
        nav->AddModule("", std::string(1, static_cast<char>(m[0] - 32)) + (m + 1), 0, "en", m, &id),
        S_OK);
  }
  const auto add = [&](int module, int parent, const char* id, const char* label, int icon,
                       int type) {
    std::int32_t h = -1;
    if (parent < 0)
      EXPECT_EQ(nav->AddRootMenu(module, id, label, icon, type, &h), S_OK);
    else
      EXPECT_EQ(nav->InsertTreeItem(module, parent, id, label, icon, type, &h), S_OK);
    return h;
  };
  const int setup = add(0, -1, "setup", "Basic setup", 0, 1);
  const int level = add(0, setup, "level", "Level", 3, 3);
  const int distance = add(0, setup, "distance", "Distance", 3, 3);
  const int output = add(0, setup, "output", "Output", 1, 2);
  add(0, output, "current", "Loop current", 3, 3);
  const int trend = add(0, setup, "trend", "Trend recorder", 5, 5);
  const int alarm = add(0, -1, "alarm", "Alarm handling", 0, 1);
  add(0, alarm, "alarmMode", "Alarm mode", 3, 3);
  add(1, -1, "status", "Device status", 0, 1);
  add(2, -1, "reset", "Master reset", 4, 4);
  ASSERT_EQ(nav->ExpandRoot(0), S_OK);
  ASSERT_EQ(nav->UpdateVariable(0, level, "3.215"), S_OK);
  ASSERT_EQ(nav->UpdateVariableUnit(0, level, "m|de|m"), S_OK);
  ASSERT_EQ(nav->UpdateVariable(0, distance, "0.785"), S_OK);
  ASSERT_EQ(nav->UpdateVariableUnit(0, distance, "m"), S_OK);
  ASSERT_EQ(nav->UpdateIcon(0, distance, 0x1100 | 3), S_OK);  // bold red: out of range
  ASSERT_EQ(nav->UpdateIcon(0, trend, 0x4000 | 5), S_OK);     // blue
  ASSERT_EQ(nav->SelectTreeItem(0, level, 1), S_OK);

  struct Shown {
    std::string text;
    bool bold;
    COLORREF colour;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
  const Canvas* drawn = ui.displayList(list(0));
  ASSERT_TRUE(drawn);
  for (const DrawOp& op : drawn->ops())
    if (op.kind == OpKind::Text) shown.push_back({op.text, op.font.bold(), op.color});
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT), selected = GetSysColor(COLOR_HIGHLIGHTTEXT);
  // The rows top down, each label, value and unit, then the headings.
  const std::vector<Shown> wanted = {
      {"Basic setup", false, ink},
      {"Level", false, selected},
      {"3.215", false, selected},
      {"m", false, selected},
      {"Distance", true, 0x0000FF},
      {"0.785", true, 0x0000FF},
      {"m", true, 0x0000FF},
      {"Output", false, ink},
      {"Trend recorder", false, 0xF00000},
      {"Alarm handling", false, ink},
      {"Label", false, ink},
      {"Value", false, ink},
      {"Unit", false, ink},
  };
  EXPECT_EQ(shown.size(), wanted.size());
  for (std::size_t k = 0; k < std::min(shown.size(), wanted.size()); ++k) {
    EXPECT_EQ(shown[k].text, wanted[k].text) << k;
    EXPECT_EQ(shown[k].bold, wanted[k].bold) << shown[k].text;
    EXPECT_EQ(shown[k].colour, wanted[k].colour) << shown[k].text;
  }
  // The picture for a look (the deterministic metric draws each letter as a box).
  ui.renderPng(host, ::testing::TempDir() + "navigation_tree.png");
  EXPECT_EQ(stateImage(0), kStateExpanded);
  EXPECT_EQ(tree(0).item(setup).icon, kIconRootMenuExpanded);
  unregisterResources(kIconLibrary);
}

}  // namespace
