// The control's members: modules and their features, columns, tabs and switching, paths, root
// expansion, conditional labels, menus and the answers of its members.
#include "guifw/navigation/tests/navigation_ctrl_probe.h"
#include "guifw/navigation/tests/navigation_fixture.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace {

using namespace navigation_fixture;

TEST_F(NavigationTest, ModulesTakeTheirLayoutFeaturesOnlyInTheirExactForm) {
  setUp({{"plain", {}},
         {"narrow",
          {{"TreeValueUnitColumnsShow", "Disabled"},
           {"InitialTreeColumnLabelWidth", "  -123456789"},  // 12 characters: the default
           {"InitialMenuExpandLevels", "+3rd"}}},
         {"lower",
          {{"TreeValueUnitColumnsShow", "disabled"},
           {"InitialTreeColumnLabelWidth", " 0000000321"},  // 11 characters
           {"InitialTreeColumnValueWidth", "wide"},
           {"InitialTreeColumnUnitWidth", ""}}}});
  struct Row {
    int module, columns, labelWidth, valueWidth, unitWidth, expandLevels;
  } rowsWanted[] = {
      {0, 3, 250, 100, 80, 0},
      {1, 1, 250, 0, 0, 3},
      {2, 3, 321, 0, 80, 0},
  };
  for (const Row& r : rowsWanted) {
    EXPECT_EQ(columnCount(r.module), r.columns) << r.module;
    EXPECT_EQ(SendMessage(list(r.module), LVM_GETCOLUMNWIDTH, 0, 0), r.labelWidth) << r.module;
    if (r.columns == 3) {
      EXPECT_EQ(SendMessage(list(r.module), LVM_GETCOLUMNWIDTH, 1, 0), r.valueWidth) << r.module;
      EXPECT_EQ(SendMessage(list(r.module), LVM_GETCOLUMNWIDTH, 2, 0), r.unitWidth) << r.module;
    }
    EXPECT_EQ(tree(r.module).m_expandLevels, r.expandLevels) << r.module;
  }
  LVCOLUMN value;
  ASSERT_TRUE(SendMessage(list(0), LVM_GETCOLUMN, 1, reinterpret_cast<LPARAM>(&value)));
  EXPECT_EQ(value.fmt, LVCFMT_RIGHT);
  EXPECT_STREQ(value.pszText, "Value") << "the built-in label";

  // With one column the value and unit are still kept.
  const int item = root("level", 0, 1, 1);
  ASSERT_EQ(nav->UpdateVariable(1, item, " \t12.5 \n"), S_OK);
  ASSERT_EQ(nav->UpdateVariableUnit(1, item, "m|de|Meter"), S_OK);
  EXPECT_EQ(tree(1).item(item).texts[1], "12.5");
  EXPECT_EQ(tree(1).item(item).texts[2], "m");
}

TEST_F(NavigationTest, MembersAnswerUnknownModulesAndMissingModel) {
  std::int32_t id = 77;
  EXPECT_EQ(nav->AddModule("", "x", 0, "en", "x", &id), E_POINTER) << "no model yet";
  EXPECT_EQ(nav->GetActiveModule(&id), S_OK);
  EXPECT_EQ(id, 77) << "no module: unchanged";
  setUp({{"m", {}}});
  std::int32_t h = 5;
  EXPECT_EQ(nav->AddRootMenu(3, "a", "A", 0, 1, &h), S_FALSE);
  EXPECT_EQ(nav->InsertTreeItem(-1, 0, "a", "A", 0, 1, &h), S_FALSE);
  EXPECT_EQ(nav->OnLanguageIDChangeModuleItem(4, "x", "de"), E_FAIL);
  for (HRESULT hr :
       {nav->UpdateVariable(9, 0, "1"), nav->UpdateValidity(9, 0, 0), nav->SetActiveModule(9),
        nav->ExpandRoot(9), nav->UpdateIcon(9, 0, 1), nav->SelectTreeItem(9, 0, 1),
        nav->UpdateMenuVisibilty(0, 42, 0), nav->Disconnect(), nav->SetStatus(3)})
    EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(nav->GetActiveModule(&id), S_OK);
  EXPECT_EQ(id, 0);
  std::int32_t window = 0;
  EXPECT_EQ(nav->GetControlWindow(&window), S_OK);
  EXPECT_EQ(static_cast<HWND>(window), list(0));
  Variant menu = Variant::array(VT_VARIANT, 0, 1);
  EXPECT_EQ(nav->GetLastMenu(&menu), S_OK);
  EXPECT_TRUE(menu.isEmpty()) << "empty before the first menu";
  auto info = query<gx::ISupportErrorInfo>(nav);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->InterfaceSupportsErrorInfo(INavigationCtrl::iid), S_OK);
  EXPECT_EQ(info->InterfaceSupportsErrorInfo(gx::IGuiXmlModel::iid), S_FALSE);
}

TEST_F(NavigationTest, TheTreeFillsTheTabAboveTheTabsAndSwitchesWithThem) {
  setUp({{"a", {}}, {"b", {}}});
  RECT tab0{}, client{}, area{};
  const HWND tabs = NavigationCtrlProbe::tabs(*object).m_hWnd;
  SendMessage(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab0));
  GetClientRect(tabs, &client);
  GetWindowRectInParent(list(0), &area);
  EXPECT_EQ(area, (RECT{client.left + 4, client.top + 4, client.right - 5, tab0.top - 5}));
  EXPECT_TRUE(IsWindowVisible(list(0)));
  EXPECT_FALSE(IsWindowVisible(list(1)));

  RECT tab1{};
  SendMessage(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab1));
  ui.click(tabs, vbLeftButton, (tab1.left + tab1.right) / 2, (tab1.top + tab1.bottom) / 2);
  std::int32_t active = -1;
  EXPECT_EQ(nav->GetActiveModule(&active), S_OK);
  EXPECT_EQ(active, 1);
  EXPECT_FALSE(IsWindowVisible(list(0)));
  EXPECT_TRUE(IsWindowVisible(list(1)));

  // Too small for a tree: hidden.
  MoveWindow(host, 0, 0, 60, 30);
  MoveWindow(object->hWnd(), 0, 0, 60, 30);
  ui.pump();
  EXPECT_FALSE(IsWindowVisible(list(1)));
}

TEST_F(NavigationTest, TreePathsActivateExpandAndReport) {
  setUp({{"first", {}}, {"MOD", {}}});
  const int a = root("a", 0, 1, 1);
  const int b = child(a, "b", 1, 2, 1);
  child(b, "c", 3, 3, 1);
  const int other = root("other", 0, 1, 1);
  child(other, "b", 3, 3, 1);
  struct Case {
    const char* path;
    int active;
    std::vector<Sent> sent;
    std::vector<std::string> rows;
  } cases[] = {
      {"/MOD", 0, {}, {"a label", "other label"}},
      {"MOD", 0, {}, {"a label", "other label"}},
      {"MOD/", 1, {}, {"a label", "other label"}},
      {"mod/a", 0, {}, {"a label", "other label"}},  // identifiers compare exactly
      {"MOD/a/b|Jump=true",
       1,
       {{1126, 1, b}, {1126, 1, 2}, {1125, 1, b}},
       {"a label", "b label", "c label", "other label"}},
      {"MOD/a/b",
       1,
       {{1126, 1, b}, {1125, 1, a}, {1126, 1, 2}, {1125, 1, b}},
       {"a label", "b label", "c label", "other label"}},
      {"MOD/a/x/b", 1, {{1126, 1, b}, {1125, 1, a}}, {"a label", "b label", "other label"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(nav->SetActiveModule(0), S_OK);
    // Back to the start: every root collapsed.
    for (int r : {a, other})
      if (!tree(1).item(r).collapsed) tree(1).Enqueue(kActionCollapse, r);
    if (!tree(1).item(b).collapsed) tree(1).Enqueue(kActionCollapse, b);
    clearSent();
    EXPECT_EQ(nav->ExpandTreePath(c.path), S_OK);
    std::int32_t active = -1;
    nav->GetActiveModule(&active);
    EXPECT_EQ(active, c.active) << c.path;
    EXPECT_EQ(sent(), c.sent) << c.path;
    EXPECT_EQ(rows(1), c.rows) << c.path;
  }
  // The last item reported is the selected row, and the list's own selection message stayed out.
  EXPECT_EQ(tree(1).selectedRow(), tree(1).item(a).row);
}

TEST_F(NavigationTest, RootExpansionReportsRootsAndExpandsOneLevelOnly) {
  setUp({{"m", {{"InitialMenuExpandLevels", "3"}}}, {"flat", {}}});
  const int a = root("a");
  const int a1 = child(a, "a1", 1, 2);
  child(a1, "a11");
  const int b = root("b");
  child(b, "b1");  // no grandchild: not expanded
  root("c", 0, 1, 1);
  root("d", 0, 1, 1);
  clearSent();
  ASSERT_EQ(nav->ExpandRoot(0), S_OK);
  EXPECT_EQ(sent(), (std::vector<Sent>{{1126, 0, a}, {1126, 0, b}, {1126, 0, a1}}));
  EXPECT_EQ(rows(), (std::vector<std::string>{"a label", "a1 label", "b label"}))
      << "levels above 1 behave as 1";
  EXPECT_EQ(stateImage(0), kStateExpanded);
  EXPECT_EQ(stateImage(1), kStateCollapsed);
  clearSent();
  ASSERT_EQ(nav->ExpandRoot(1), S_OK);
  EXPECT_EQ(sent(), (std::vector<Sent>{{1126, 1, 0}, {1126, 1, 1}})) << "expand levels 0";
}

TEST_F(NavigationTest, ConditionalLabelsPickTheLabelOfAKnownKey) {
  setUp({{"m", {}}});
  const int item = root("level");
  Variant labels = Variant::array2(VT_VARIANT, 0, 4, 0, 3);
  const auto put = [&](int r, const char* key, const char* label, const char* tip) {
    labels.arrayForWrite().put(r, 0, Variant(key));
    labels.arrayForWrite().put(r, 1, Variant(label));
    labels.arrayForWrite().put(r, 2, Variant(tip));
  };
  put(0, "0", "Level off", "tip 0");
  put(1, "", "dropped", "");
  put(2, "1", "Level on", "tip 1");
  put(3, "0", "", "tip 0 again");  // keeps the label
  labels.arrayForWrite().put(1, 0, Variant());
  ASSERT_EQ(nav->SetConditionalLabels(0, item, labels), S_OK);
  EXPECT_EQ(tree().item(item).condLabels.entries().size(), 2u);
  struct Step {
    Variant key;
    const char* label;
  } steps[] = {{Variant("1"), "Level on"},
               {Variant(0), "Level off"},  // converted to text
               {Variant("2"), "Level off"},
               {Variant(" 1"), "Level off"}};
  for (const Step& s : steps) {
    ASSERT_EQ(nav->UpdateLabelRef(0, item, s.key), S_OK);
    EXPECT_EQ(text(0, 0), s.label);
  }
  ASSERT_EQ(nav->SetConditionalLabels(0, item, Variant::array2(VT_VARIANT, 0, 0, 0, 3)), S_OK);
  ASSERT_EQ(nav->UpdateLabelRef(0, item, Variant("1")), S_OK);
  EXPECT_EQ(text(0, 0), "Level off") << "an empty array clears every key";
}

TEST_F(NavigationTest, MenusAndDisplayValidityTellTheCommandWindow) {
  setUp({{"m", {}}});
  const int menu = root("menu");
  const int level = child(menu, "level");
  const int hidden = child(menu, "hidden");
  const int module = child(menu, "trend", 5, kItemModule);
  const int other = child(menu, "other");
  Variant items = Variant::array2(VT_VARIANT, 0, 4, 0, 3);
  const auto put = [&](int r, Variant name, Variant flags, Variant kind) {
    items.arrayForWrite().put(r, 0, name);
    items.arrayForWrite().put(r, 1, flags);
    items.arrayForWrite().put(r, 2, kind);
  };
  put(0, Variant("level"), Variant(1), Variant(std::int16_t{3}));
  put(1, Variant("hidden"), Variant(4), Variant(std::int16_t{3}));  // marked hidden
  put(2, Variant("other"), Variant(0), Variant(std::int32_t{3}));   // not a VT_I2
  put(3, Variant(""), Variant(0), Variant(std::int16_t{3}));
  clearSent();
  ASSERT_EQ(nav->UpdateMenu(0, menu, items), S_OK);
  EXPECT_TRUE(tree().item(level).menuVisible);
  EXPECT_FALSE(tree().item(hidden).menuVisible);
  EXPECT_TRUE(tree().item(module).menuVisible);
  EXPECT_FALSE(tree().item(other).menuVisible);
  EXPECT_EQ(sent(), (std::vector<Sent>{{1130, 0, menu}}));
  Variant last;
  ASSERT_EQ(nav->GetLastMenu(&last), S_OK);
  EXPECT_EQ(last.array().get(0, 0).str(), "level");

  // An automatic identifier among the children: only module children are made visible.
  const int automatic = child(menu, "__1");
  ASSERT_EQ(nav->UpdateMenuVisibilty(0, module, 0), S_OK);
  ASSERT_EQ(nav->UpdateMenu(0, menu, Variant::array2(VT_VARIANT, 0, 0, 0, 3)), S_OK);
  EXPECT_TRUE(tree().item(module).menuVisible);
  EXPECT_TRUE(tree().item(level).menuVisible) << "left as it was";
  EXPECT_TRUE(tree().item(automatic).menuVisible);
  // Not an array of variants: nothing changes, the message still goes.
  clearSent();
  ASSERT_EQ(nav->UpdateMenu(0, menu, Variant("level")), S_OK);
  EXPECT_TRUE(tree().item(level).menuVisible);
  EXPECT_EQ(sent(), (std::vector<Sent>{{1130, 0, menu}}));

  // The display-validity message comes before the flag changes.
  bool visibleWhenTold = true;
  commandState().onMessage = [&](const Sent& s) {
    if (s.msg == 1132) visibleWhenTold = tree().item(level).displayValid;
  };
  clearSent();
  ASSERT_EQ(nav->UpdateDisplayValidity(0, level, 0), S_OK);
  ASSERT_EQ(nav->UpdateDisplayValidity(0, level, 7), S_OK);
  EXPECT_EQ(sent(), (std::vector<Sent>{{1132, 0, level}, {1131, 0, level}}));
  EXPECT_TRUE(visibleWhenTold);
}

TEST_F(NavigationTest, AFailingModelCallEndsTheModuleWithItsCode) {
  auto scripted = makeObject<testing_support::ScriptedGuiXmlModel>();
  scripted->answer("GetModuleFeature", E_NOTIMPL);  // the script answers features otherwise
  ASSERT_EQ(nav->Initialize(static_cast<gx::IGuiXmlModel*>(scripted.get()), nullptr), S_OK);
  std::int32_t id = -1;
  EXPECT_EQ(nav->AddModule("", "m", 0, "en", "m", &id), E_NOTIMPL) << "its features";
  EXPECT_TRUE(NavigationCtrlProbe::tabs(*object).trees.empty());
  EXPECT_EQ(nav->GetControlWindow(&id), S_OK);
  EXPECT_EQ(id, 0);
}

TEST_F(NavigationTest, ACommandWindowSetBeforeTheWindowHearsOnlyTheControlsOwnMessages) {
  ComPtr<INavigationCtrl> loose = createObject<INavigationCtrl>(kNavigationCtrlProgId);
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->SetCmdHandlerWnd(static_cast<std::int32_t>(commands)), S_FALSE);
  std::int32_t id = -1;
  model = readModel({{"m", {}}});
  ASSERT_EQ(loose->Initialize(model.get(), nullptr), S_OK);
  EXPECT_EQ(loose->AddModule("", "m", 0, "en", "m", &id), E_FAIL) << "no window: no list";
}

TEST_F(NavigationTest, TabTextsAndHeadingsFollowTheLanguage) {
  setUp({{"m", {}}});
  const int item = root("level");
  EXPECT_EQ(nav->OnLanguageIDChangeModuleItem(0, "Modul", "de"), S_OK);
  EXPECT_EQ(tree().m_language, "de");
  ASSERT_EQ(nav->UpdateVariableUnit(0, item, "m|de|Meter"), S_OK);
  EXPECT_EQ(text(0, 2), "Meter");
  TCITEM tab;
  tab.mask = TCIF_TEXT;
  ASSERT_TRUE(SendMessage(NavigationCtrlProbe::tabs(*object).m_hWnd, TCM_GETITEM, 0,
                          reinterpret_cast<LPARAM>(&tab)));
  EXPECT_STREQ(tab.pszText, "Modul");
}

TEST_F(NavigationTest, ImageListsFromLibrariesAndFiles) {
  setUp({{"m", {}}});
  std::int32_t id = 9;
  EXPECT_EQ(nav->LoadStdImageList(0, 129, 0xFF), E_FAIL);
  EXPECT_EQ(
      nav->LoadStdImageList(static_cast<std::int32_t>(NavigationLibraryInstance()), 999, 0xFF),
      E_FAIL);
  EXPECT_EQ(nav->LoadStdImageList(static_cast<std::int32_t>(NavigationLibraryInstance()),
                                  kStateImagesBitmap, kPictureMask),
            S_OK);
  EXPECT_EQ(ImageList_GetImageCount(NavigationCtrlProbe::imageLists(*object)[0]), 3);
  EXPECT_EQ(nav->LoadUserImageList(0, 129, 0xFF, &id), E_FAIL);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(nav->LoadUserImageList(static_cast<std::int32_t>(NavigationLibraryInstance()),
                                   kStateImagesBitmap, kPictureMask, &id),
            S_OK);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(nav->LoadUserImageListFromFile(files.dir() + "none.bmp", 0xFF, &id), S_FALSE);
  EXPECT_EQ(id, -1);
  Pixmap picture{32, 16, std::vector<std::uint32_t>(32 * 16, 0xFF00FF00u)};
  const std::vector<std::uint8_t> bmp = writeBmp(picture);
  const std::string path = files.write("tree.bmp", std::string(bmp.begin(), bmp.end()));
  EXPECT_EQ(nav->LoadUserImageListFromFile(path, 0xFF, &id), S_OK);
  EXPECT_EQ(id, 2);
  EXPECT_EQ(ImageList_GetImageCount(NavigationCtrlProbe::imageLists(*object)[2]), 2);

  // A module's icon file joins the tab images; one that does not load leaves the blank image.
  Pixmap icon{32, 32, std::vector<std::uint32_t>(32 * 32, 0xFFFF0000u)};
  const std::vector<std::uint8_t> ico = writeIco(icon);
  const std::string iconPath = files.write("module.ico", std::string(ico.begin(), ico.end()));
  std::int32_t module = -1;
  ASSERT_EQ(nav->AddModule(iconPath, "With icon", 2, "en", "m", &module), S_OK);
  ASSERT_EQ(nav->AddModule(files.dir() + "tree.bmp", "Bad icon", 7, "en", "m", &module), S_OK);
  TCITEM tab;
  tab.mask = TCIF_IMAGE;
  SendMessage(NavigationCtrlProbe::tabs(*object).m_hWnd, TCM_GETITEM, 1,
              reinterpret_cast<LPARAM>(&tab));
  EXPECT_EQ(tab.iImage, 1);
  SendMessage(NavigationCtrlProbe::tabs(*object).m_hWnd, TCM_GETITEM, 2,
              reinterpret_cast<LPARAM>(&tab));
  EXPECT_EQ(tab.iImage, 0);
  EXPECT_EQ(ImageList_GetImageCount(NavigationCtrlProbe::tabs(*object).tabImages), 2);
}

}  // namespace
