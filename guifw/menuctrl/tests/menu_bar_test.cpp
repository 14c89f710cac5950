// The menu bar on the scripted SDK manager and description model: the command table and the
// bar it builds from the rows, the enumeration popups kept current by their observations and
// writing through the SDK manager, what it posts to the command window, module menus with
// their command interface and accelerators, the toolbar form and the owner drawing.
#include <gtest/gtest.h>

#include "guifw/menuctrl/src/tk_menu.h"
#include "guifw/menuctrl/tests/menu_bar_fixture.h"
#include "guifw/menuctrl/tests/menu_bar_probe.h"
#include "guifw/staticdisplay/static_display.h"
#include "platform/com/classes.h"
#include "platform/draw/canvas.h"
#include "platform/draw/colors.h"
#include "platform/draw/gdi.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/window_menu.h"
#include "testing/temp_registry.h"

namespace {

using namespace menu_bar_testing;
using plat::S_FALSE;
using plat::S_OK;

class MenuBar : public MenuBarFixture {
 protected:
  // File (Open, a module item, a separator), the unit popup, a top-level item, Help.
  std::vector<std::vector<Variant>> deviceRows() {
    return {row("&File", guixml::kPOPUP_BEGIN),
            row("Open", guixml::kMENUITEM, guixml::kDIALOGBOX, "dlg_open"),
            row("", guixml::kSEPARATOR),
            row("Trend", guixml::kMENUITEM, guixml::kMODULE, "undeclared_module"),
            row("Diagnosis", guixml::kMENUITEM, guixml::kMODULE, "diag"),
            row("", guixml::kPOPUP_END),
            row("Units", guixml::kPOPUP_BEGIN, guixml::kENUM, "", "m_units", "level_units"),
            row("", guixml::kPOPUP_END),
            row("Top", guixml::kMENUITEM, guixml::kFUNCTION, "fn_top"),
            row("Help", guixml::kPOPUP_BEGIN),
            row("English", guixml::kMENUITEM, guixml::kSETLANGUAGE, "en"),
            row("", guixml::kPOPUP_END)};
  }
  Ctrl& loaded(std::int32_t status = 0) {
    model->modules.insert("diag");
    Ctrl& c = host();
    EXPECT_EQ(load(c, deviceRows(), status), S_OK);
    return c;
  }
  const menu::MenuVariable& units(const Ctrl& c) {
    return *CRVH__000DtmMenuCtrl::MenuBarProbe::menuVariables(c).at(0);
  }
  void push(sdk::enumSDKStdAttributeObserver attribute, const Variant& v) {
    manager->push(kOffline, "level_units", attribute, v);
    ui.pump();
  }
  static Variant values(std::initializer_list<std::int32_t> list) {
    Variant a = Variant::array(plat::VT_I4, 0, static_cast<std::uint32_t>(list.size()));
    std::int32_t i = 0;
    for (const std::int32_t v : list) a.arrayForWrite().put(i++, Variant(v));
    return a;
  }
  // The unit popup's items: text, command, checked.
  struct Shown {
    std::string text;
    plat::UINT id;
    bool checked;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> unitItems(const Ctrl& c) {
    const plat::HMENU popup = units(c).popup;
    std::vector<Shown> out;
    for (int i = 0; i < plat::GetMenuItemCount(popup); ++i)
      out.push_back({itemText(popup, i), plat::GetMenuItemID(popup, i),
                     (plat::GetMenuState(popup, static_cast<plat::UINT>(i), plat::MF_BYPOSITION) &
                      plat::MF_CHECKED) != 0});
    return out;
  }
  bool unitsGrayed(const Ctrl& c) {
    return (plat::GetMenuState(barMenu(c), 1, plat::MF_BYPOSITION) & plat::MF_GRAYED) != 0;
  }
};

// --- the command table and the bar ---------------------------------------------------------------

TEST_F(MenuBar, GivesIdentifiersInDocumentOrderWithTheEnumerationReservingItsEntries) {
  Ctrl& c = loaded();
  const auto& table = CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(c);
  ASSERT_EQ(table.size(), 9u);
  struct Expected {
    const char* target;
    std::int32_t action, variable, value;
  };
  const Expected expected[] = {{"dlg_open", guixml::kDIALOGBOX, -1, 0},
                               {"undeclared_module", guixml::kMODULE, -1, 0},
                               {"diag", guixml::kMODULE, -1, 0},
                               {"", guixml::kENUM, 0, 1},
                               {"", guixml::kENUM, 0, 2},
                               {"", guixml::kENUM, 0, 3},
                               {"", guixml::kENUM, 0, 4},
                               {"fn_top", guixml::kFUNCTION, -1, 0},
                               {"en", guixml::kSETLANGUAGE, -1, 0}};
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table[i].target, expected[i].target);
    EXPECT_EQ(table[i].action, expected[i].action);
    EXPECT_EQ(table[i].variable, expected[i].variable);
    EXPECT_EQ(table[i].value, expected[i].value);
    EXPECT_FALSE(table[i].notACommand);
    EXPECT_EQ(table[i].handler, commandWindow);
  }
  // The bar: File, Units, Top, Help; the popups owner-drawn with their captions, the item plain.
  const plat::HMENU bar = barMenu(c);
  ASSERT_EQ(plat::GetMenuItemCount(bar), 4);
  const plat::HMENU file = plat::GetSubMenu(bar, 0);
  EXPECT_EQ(plat::GetMenuItemID(file, 0), 1324u);
  EXPECT_EQ(plat::GetMenuItemID(file, 2), 1325u);
  EXPECT_EQ(plat::GetMenuItemID(file, 3), 1326u);
  EXPECT_EQ(units(c).firstId, 1327u);
  EXPECT_EQ(plat::GetMenuItemID(bar, 2), 1331u);
  EXPECT_EQ(itemText(bar, 2), "Top");
  EXPECT_EQ(plat::GetMenuState(bar, 2, plat::MF_BYPOSITION) & plat::MF_OWNERDRAW, 0u);
  EXPECT_EQ(plat::GetMenuItemID(plat::GetSubMenu(bar, 3), 0), 1332u);
  const std::map<plat::HMENU, std::string> labels{
      {file, "&File"}, {plat::GetSubMenu(bar, 1), "Units"}, {plat::GetSubMenu(bar, 3), "Help"}};
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::labelMap(c), labels);
  // The undeclared module's item grayed, the declared one not; the unit popup grayed.
  EXPECT_TRUE(plat::GetMenuState(file, 1325, plat::MF_BYCOMMAND) & plat::MF_GRAYED);
  EXPECT_FALSE(plat::GetMenuState(file, 1326, plat::MF_BYCOMMAND) & plat::MF_GRAYED);
  EXPECT_TRUE(unitsGrayed(c));
  // The window carries the bar: no longer a child, shown and enabled, at the top.
  EXPECT_EQ(plat::GetWindowLongPtr(c.hWnd(), plat::GWL_STYLE) & plat::WS_CHILD, 0);
  EXPECT_TRUE(plat::IsWindowVisible(c.hWnd()));
  EXPECT_TRUE(plat::IsWindowEnabled(c.hWnd()));
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::barHeight(c), 19);
}

TEST_F(MenuBar, LoadsWithoutModelNullHeightOrTableAsTheyCome) {
  struct Case {
    const char* name;
    bool withModel;
    std::optional<Variant> answer;
    HRESULT forced;
    bool nullHeight;
    HRESULT expected;
    int barItems;  // -1: the bar before stays
  };
  const Variant table = ScriptedModel::table(deviceRows());
  const Case cases[] = {
      {"no model", false, table, S_OK, false, S_FALSE, 0},
      {"null height", true, table, S_OK, true, plat::E_POINTER, 4},
      {"no table", true, Variant(std::int32_t{5}), S_OK, false, S_OK, 0},
      {"model failure", true, table, plat::E_FAIL, false, plat::E_FAIL, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Ctrl& c = host();
    ASSERT_EQ(load(c, {row("Old", guixml::kMENUITEM, guixml::kFUNCTION, "x")}), S_OK);
    model->menubarItems = k.answer;
    if (plat::failed(k.forced)) model->answer("GetMenubarItems", k.forced, "broken");
    std::int32_t height = 0;
    const HRESULT hr =
        c.LoadDtmMenu(k.withModel ? static_cast<guixml::IGuiXmlModel*>(model.get()) : nullptr,
                      static_cast<std::int32_t>(commandWindow), k.nullHeight ? nullptr : &height);
    EXPECT_EQ(hr, k.expected);
    EXPECT_EQ(plat::GetMenuItemCount(barMenu(c)), k.barItems < 0 ? 1 : k.barItems);
    if (k.barItems >= 0) EXPECT_TRUE(plat::IsWindowVisible(c.hWnd()));
    // The old commands are gone in every case.
    if (k.barItems <= 0) EXPECT_TRUE(CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(c).empty());
    if (hr == S_OK || hr == S_FALSE) EXPECT_EQ(height, 19);
    model->answer("GetMenubarItems", S_OK);
    c.Disconnect();
  }
}

TEST_F(MenuBar, SkipsUnreadableRowsAndClosesPopupsTheRowsLeaveOpen) {
  Ctrl& c = host();
  std::vector<Variant> wrongKind = row("Bad", guixml::kMENUITEM);
  wrongKind[1] = Variant("not a kind");
  ASSERT_EQ(load(c, {row("", guixml::kPOPUP_END),  // an end without a popup
                     wrongKind, row("Outer", guixml::kPOPUP_BEGIN),
                     row("A", guixml::kMENUITEM, guixml::kFUNCTION, "a"),
                     row("Inner", guixml::kPOPUP_BEGIN),
                     row("B", guixml::kMENUITEM, guixml::kFUNCTION, "b")}),
            S_OK);
  ASSERT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(c).size(), 2u);
  const plat::HMENU bar = barMenu(c);
  ASSERT_EQ(plat::GetMenuItemCount(bar), 1);
  const plat::HMENU outer = plat::GetSubMenu(bar, 0);
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::labelMap(c).at(outer), "Outer");
  EXPECT_EQ(plat::GetMenuItemID(outer, 0), 1324u);
  EXPECT_EQ(itemText(outer, 1), "Inner");
  EXPECT_EQ(plat::GetMenuItemID(plat::GetSubMenu(outer, 1), 0), 1325u);
}

// --- enumeration popups --------------------------------------------------------------------------

TEST_F(MenuBar, AttachesTheFourObservationsOfAnEnumerationPopupAndEnablesTheSlot) {
  for (const std::int32_t status : {0, 1}) {
    SCOPED_TRACE(status);
    manager->clearCalls();
    Ctrl& c = loaded(status);
    const char* access = status ? "0" : "1";
    const std::vector<std::string> objects(4,
                                           std::string("GetObjectID ") + access + " level_units");
    EXPECT_EQ(callsOf("GetObjectID"), objects);
    const std::vector<std::string> attached{"Attach level_units 5 0", "Attach level_units 14 0",
                                            "Attach level_units 8 0", "Attach level_units 1 0"};
    EXPECT_EQ(callsOf("Attach"), attached);
    const std::vector<std::string> enabled{"Enable level_units 5", "Enable level_units 14",
                                           "Enable level_units 8", "Enable level_units 1"};
    EXPECT_EQ(callsOf("Enable"), enabled);
    EXPECT_TRUE(units(c).attached);
    EXPECT_EQ(units(c).online, status);
    c.Disconnect();
    EXPECT_FALSE(units(c).attached);
    EXPECT_EQ(callsOf("Detach").size(), 4u);
    EXPECT_EQ(plat::GetMenuItemCount(barMenu(c)), 4);  // the bar stays
  }
}

TEST_F(MenuBar, AnEnumerationPopupWhoseCallbacksCannotBeMadeStaysGrayedWithItsEntries) {
  testing_support::TempRegistry registry;  // a registry that knows no class either
  namespace statics = CRVH__000DTMSTATICDISPLAYCTRLLib;
  const plat::ClassEntry status = *plat::findClass(statics::kStaticStatusCallbackProgId);
  plat::removeClass(statics::IStaticStatusCallback::clsid);
  Ctrl& c = loaded();
  plat::addClass(status);
  EXPECT_FALSE(units(c).attached);
  EXPECT_TRUE(callsOf("Attach").empty());
  EXPECT_TRUE(callsOf("Enable").empty());
  EXPECT_TRUE(unitsGrayed(c));
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(c).size(),
            9u);  // its identifiers are still reserved
  push(sdk::sdkAOValidity, Variant(true));
  EXPECT_TRUE(unitsGrayed(c));
}

TEST_F(MenuBar, EnumerationPopupStaysGrayedUntilAllFourAttributesArrived) {
  Ctrl& c = loaded();
  push(sdk::sdkAOValidity, Variant(true));
  push(sdk::sdkAOAvailable, Variant(true));
  push(sdk::sdkAOValue, Variant(std::int32_t{2}));
  EXPECT_TRUE(unitsGrayed(c));
  EXPECT_TRUE(unitItems(c).empty());
  push(sdk::sdkAOValidEnumItems, values({1, 2, 3, 4}));
  EXPECT_FALSE(unitsGrayed(c));
  const std::vector<Shown> all{
      {"m", 1327, false}, {"ft", 1328, true}, {"in", 1329, false}, {"cm", 1330, false}};
  EXPECT_EQ(unitItems(c), all);
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::labelMap(c).at(units(c).popup), "Units");
  // A null value changes nothing, nor does a value of the wrong type.
  const plat::HMENU before = units(c).popup;
  push(sdk::sdkAOValue, Variant::null());
  push(sdk::sdkAOValidity, Variant::null());
  push(sdk::sdkAOValidEnumItems, Variant("1,2"));
  EXPECT_EQ(units(c).popup, before);
  EXPECT_EQ(unitItems(c), all);
  // Validity lost grays the popup again.
  push(sdk::sdkAOValidity, Variant(false));
  EXPECT_TRUE(unitsGrayed(c));
}

TEST_F(MenuBar, ShrunkEntriesAreListedFromTheFirstIdentifierWithTheCheckOnTheValue) {
  Ctrl& c = loaded();
  push(sdk::sdkAOValidity, Variant(std::int32_t{1}));
  push(sdk::sdkAOAvailable, Variant(std::int32_t{1}));
  push(sdk::sdkAOValue, Variant(std::int32_t{2}));
  push(sdk::sdkAOValidEnumItems, values({1, 3}));
  EXPECT_EQ(unitItems(c), (std::vector<Shown>{{"m", 1327, false}, {"in", 1328, false}}));
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(c)[3].value, 1);
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(c)[4].value, 3);
  push(sdk::sdkAOValue, Variant(std::int32_t{3}));
  EXPECT_EQ(unitItems(c), (std::vector<Shown>{{"m", 1327, false}, {"in", 1328, true}}));
  // A list naming a value twice takes no more identifiers than were reserved.
  push(sdk::sdkAOValidEnumItems, values({1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(unitItems(c).size(), 4u);
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(c)[7].target, "fn_top");
}

TEST_F(MenuBar, ChoosingAnEntryWritesItThroughTheSdkManagerAndTheCheckFollowsTheValue) {
  Ctrl& c = loaded();
  push(sdk::sdkAOValidity, Variant(true));
  push(sdk::sdkAOAvailable, Variant(true));
  push(sdk::sdkAOValue, Variant(std::int32_t{2}));
  push(sdk::sdkAOValidEnumItems, values({1, 2, 3, 4}));
  manager->clearCalls();
  EXPECT_EQ(command(c, 1329), 1);  // "in", value 3
  const std::vector<std::string> written{"GetObjectID 1 m_units",
                                         "GetObjectID 1 level_units",
                                         "StartMenu m_units",
                                         "EnterMenuObject m_units level_units",
                                         "ExecuteMenuObject m_units level_units 3",
                                         "ExitMenuObject m_units level_units",
                                         "ExitMenu m_units"};
  std::vector<std::string> calls = manager->calls();
  calls.erase(std::remove_if(calls.begin(), calls.end(),
                             [](const std::string& s) { return s.rfind("DDProcessing", 0) == 0; }),
              calls.end());
  EXPECT_EQ(calls, written);
  EXPECT_TRUE(unitItems(c)[1].checked);  // the check waits for the value
  push(sdk::sdkAOValue, Variant(std::int32_t{3}));
  EXPECT_FALSE(unitItems(c)[1].checked);
  EXPECT_TRUE(unitItems(c)[2].checked);
  // Without a manager a choice writes nothing.
  c.Disconnect();
  manager->clearCalls();
  command(c, 1327);
  EXPECT_TRUE(manager->calls().empty());
}

// --- commands ------------------------------------------------------------------------------------

TEST_F(MenuBar, PostsItsCommandsWithTextsThatOutliveTheNextLoad) {
  Ctrl& c = loaded();
  struct Case {
    plat::WPARAM command;
    plat::WPARAM posted;
    const char* text;
  };
  const Case cases[] = {{1324, 1024, "dlg_open"},
                        {1326, guixml::WM_DISPLAYMODULE, "diag"},
                        {1331, 1024, "fn_top"},
                        {1332, guixml::WM_SETLANGUAGE, "en"}};
  for (const Case& k : cases) EXPECT_EQ(command(c, k.command), 1) << k.command;
  // A new DTM menu before the frame reads them: the texts are still there.
  ASSERT_EQ(load(c, {row("Other", guixml::kMENUITEM, guixml::kFUNCTION, "other")}), S_OK);
  ASSERT_EQ(posted().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(posted()[i].wParam, cases[i].posted);
    EXPECT_EQ(postedText(posted()[i]), cases[i].text);
    EXPECT_TRUE(menu::IsPooledText(reinterpret_cast<const char*>(posted()[i].lParam)));
  }
  EXPECT_EQ(posted()[0].lParam, posted()[0].lParam);
  // The same text is pooled once.
  EXPECT_EQ(menu::PooledText("diag"), reinterpret_cast<const char*>(posted()[1].lParam));
}

TEST_F(MenuBar, HelpAndUnknownCommandsGoToTheModuleOrAreIgnored) {
  Ctrl& c = loaded();
  // Without a module interface: help is posted on unchanged, others are not handled.
  EXPECT_EQ(command(c, menu::kHelpCommand, 77), 1);
  EXPECT_EQ(command(c, 1400), 0);
  ui.pump();
  ASSERT_EQ(posted().size(), 1u);
  EXPECT_EQ(posted()[0].wParam, menu::kHelpCommand);
  EXPECT_EQ(posted()[0].lParam, 77);
  // With one: every command outside the table goes to OnCommand.
  auto module = plat::makeObject<RecordingResInfo>();
  ASSERT_EQ(c.LoadModuleMenuH(kModuleMenu, kModuleAccelerators,
                              static_cast<std::int32_t>(kTestInstance), module.get()),
            S_OK);
  EXPECT_EQ(command(c, menu::kHelpCommand), 1);
  EXPECT_EQ(command(c, 40001), 1);
  EXPECT_EQ(module->commands, (std::vector<std::int16_t>{static_cast<std::int16_t>(57670),
                                                         static_cast<std::int16_t>(40001)}));
  ui.pump();
  EXPECT_EQ(posted().size(), 1u);
  // RemoveModuleMenu drops the interface only.
  c.RemoveModuleMenu("mod");
  EXPECT_EQ(command(c, 40001), 0);
  EXPECT_EQ(plat::GetMenuItemCount(barMenu(c)), 5);
}

// --- module menus --------------------------------------------------------------------------------

TEST_F(MenuBar, TakesOverAModulesMenuResourceWithItsStatesAndAccelerators) {
  Ctrl& c = loaded();
  auto module = plat::makeObject<RecordingResInfo>();
  EXPECT_EQ(c.LoadModuleMenuH(kModuleMenu, kModuleAccelerators, 0, module.get()), S_FALSE);
  EXPECT_EQ(c.LoadModuleMenuH(kModuleMenu, kModuleAccelerators,
                              static_cast<std::int32_t>(kTestInstance), nullptr),
            S_FALSE);
  ASSERT_EQ(c.LoadModuleMenuH(kModuleMenu, kModuleAccelerators,
                              static_cast<std::int32_t>(kTestInstance), module.get()),
            S_OK);
  const plat::HMENU bar = barMenu(c);
  ASSERT_EQ(plat::GetMenuItemCount(bar), 5);
  const plat::HMENU edit = plat::GetSubMenu(bar, 4);
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::labelMap(c).at(edit), "&Edit");
  // Each module command asked on every command; the answers applied where they came.
  module->states[40001] = {true, true};
  module->states[40002] = {false, false};
  command(c, 1400);
  ASSERT_GE(module->asked.size(), 3u);
  EXPECT_EQ(std::vector<std::int32_t>(module->asked.begin(), module->asked.begin() + 3),
            (std::vector<std::int32_t>{40001, 40002, 40003}));
  EXPECT_TRUE(plat::GetMenuState(edit, 40001, plat::MF_BYCOMMAND) & plat::MF_CHECKED);
  EXPECT_FALSE(plat::GetMenuState(edit, 40001, plat::MF_BYCOMMAND) & plat::MF_GRAYED);
  EXPECT_TRUE(plat::GetMenuState(edit, 40002, plat::MF_BYCOMMAND) & plat::MF_GRAYED);
  EXPECT_FALSE(plat::GetMenuState(edit, 40003, plat::MF_BYCOMMAND) & plat::MF_GRAYED);
  module->asked.clear();
  plat::SendMessage(c.hWnd(), plat::WM_ENTERIDLE, plat::MSGF_MENU, 0);
  EXPECT_GE(module->asked.size(), 3u);
  // Accelerators: only key messages, only translated ones are handled.
  struct Case {
    const char* name;
    plat::UINT message;
    plat::WPARAM key;
    bool ctrl;
    plat::LRESULT handled;
  };
  const Case cases[] = {{"Ctrl+S", plat::WM_KEYDOWN, 'S', true, 1},
                        {"S alone", plat::WM_KEYDOWN, 'S', false, 0},
                        {"a mouse message", plat::WM_MOUSEMOVE, 'S', true, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    module->commands.clear();
    plat::setKeyState(plat::VK_CONTROL, k.ctrl);
    plat::MSG msg;
    msg.hwnd = c.hWnd();
    msg.message = k.message;
    msg.wParam = k.key;
    EXPECT_EQ(command(c, guixml::WM_KW_ACCELERATOR, reinterpret_cast<plat::LPARAM>(&msg)),
              k.handled);
    plat::setKeyState(plat::VK_CONTROL, false);
    EXPECT_EQ(module->commands.size(), static_cast<std::size_t>(k.handled));
    if (k.handled) EXPECT_EQ(static_cast<std::uint16_t>(module->commands[0]), 40010);
  }
  EXPECT_EQ(command(c, guixml::WM_KW_ACCELERATOR, 0), 0);
}

TEST_F(MenuBar, AppendsAModulesRowsAsOnePopupWithIdentifiersAfterTheTable) {
  Ctrl& c = loaded();
  model->modulebarItems["trend"] = ScriptedModel::table(
      {row("Start", guixml::kMENUITEM, guixml::kFUNCTION, "start"),
       row("Views", guixml::kPOPUP_BEGIN),
       row("Chart", guixml::kMENUITEM, guixml::kMODULE, "chart"), row("", guixml::kPOPUP_END)});
  EXPECT_EQ(c.LoadModuleMenu(nullptr, 0, "trend"), S_FALSE);
  ASSERT_EQ(c.LoadModuleMenu(static_cast<guixml::IGuiXmlModel*>(model.get()),
                             static_cast<std::int32_t>(commandWindow), "trend"),
            S_OK);
  const plat::HMENU bar = barMenu(c);
  ASSERT_EQ(plat::GetMenuItemCount(bar), 5);
  EXPECT_EQ(itemText(bar, 4), "trend");
  const plat::HMENU popup = plat::GetSubMenu(bar, 4);
  EXPECT_EQ(plat::GetMenuItemID(popup, 0), 1333u);
  EXPECT_EQ(plat::GetMenuItemID(plat::GetSubMenu(popup, 1), 0), 1334u);
  // No module check here: the undeclared module's item is enabled.
  EXPECT_FALSE(plat::GetMenuState(popup, 1334, plat::MF_BYCOMMAND) & plat::MF_GRAYED);
  command(c, 1334);
  ui.pump();
  ASSERT_EQ(posted().size(), 1u);
  EXPECT_EQ(posted()[0].wParam, guixml::WM_DISPLAYMODULE);
  EXPECT_EQ(postedText(posted()[0]), "chart");
}

// --- the toolbar form ----------------------------------------------------------------------------

TEST_F(MenuBar, ToolbarButtonsSelectTheirTableEntries) {
  Ctrl& c = host();
  EXPECT_EQ(c.LoadToolbarImageList(0, 0, kToolbarBitmap, 16, 0, 0), S_FALSE);
  EXPECT_EQ(c.LoadToolbarImageList(0, static_cast<std::int32_t>(kTestInstance), 999, 16, 0, 0),
            S_FALSE);
  ASSERT_EQ(load(c, deviceRows()), S_OK);
  ASSERT_EQ(
      c.LoadToolbarImageList(0, static_cast<std::int32_t>(kTestInstance), kToolbarBitmap, 16, 0, 0),
      S_OK);
  EXPECT_EQ(plat::GetWindowText(CRVH__000DtmMenuCtrl::MenuBarProbe::toolbarWindow(c)),
            "DTM Toolbar");
  ASSERT_EQ(c.AddToolbarButton(0, 0, 12345, plat::TBSTATE_ENABLED, 0), S_OK);
  plat::RECT r;
  ASSERT_TRUE(plat::SendMessage(CRVH__000DtmMenuCtrl::MenuBarProbe::toolbarWindow(c),
                                plat::TB_GETRECT, 1324, reinterpret_cast<plat::LPARAM>(&r)));
  ui.click(CRVH__000DtmMenuCtrl::MenuBarProbe::toolbarWindow(c), plat::vbLeftButton, r.left + 3,
           r.top + 3);
  ASSERT_EQ(posted().size(), 1u);
  EXPECT_EQ(posted()[0].wParam, 1024u);
  EXPECT_EQ(postedText(posted()[0]), "dlg_open");
  std::int32_t w = 0, h = 0;
  c.GetMaxSize(&w, &h);
  EXPECT_EQ(w, 23);
  EXPECT_EQ(h, 22);
}

TEST_F(MenuBar, ImageListFormMakesAButtonPerTopLevelPopup) {
  Ctrl& c = host();
  model->menubarItems = ScriptedModel::table(deviceRows());
  ASSERT_EQ(c.LoadImageList(static_cast<guixml::IGuiXmlModel*>(model.get()),
                            static_cast<std::int32_t>(commandWindow),
                            static_cast<std::int32_t>(kTestInstance), kToolbarBitmap, 16, 0, 0),
            S_OK);
  const auto& table = CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(c);
  // File's three items and its button (the identifier after them), Units' button, Top, Help's
  // item and its button.
  ASSERT_EQ(table.size(), 8u);
  for (const std::size_t button : {3u, 4u, 7u}) {
    EXPECT_TRUE(table[button].notACommand) << button;
    EXPECT_TRUE(plat::IsMenu(table[button].popup)) << button;
  }
  EXPECT_EQ(table[0].target, "dlg_open");
  EXPECT_EQ(table[5].target, "fn_top");
  EXPECT_EQ(plat::SendMessage(CRVH__000DtmMenuCtrl::MenuBarProbe::toolbarWindow(c),
                              plat::TB_BUTTONCOUNT, 0, 0),
            3);
  EXPECT_EQ(command(c, 1327), 1);  // a popup's button only reports handled
  ui.pump();
  EXPECT_TRUE(posted().empty());
  EXPECT_EQ(c.AddButton("Extra", 1500, 0, plat::TBSTATE_ENABLED, 0), S_OK);
  EXPECT_EQ(plat::SendMessage(CRVH__000DtmMenuCtrl::MenuBarProbe::toolbarWindow(c),
                              plat::TB_BUTTONCOUNT, 0, 0),
            4);
}

// --- owner drawing -------------------------------------------------------------------------------

TEST_F(MenuBar, DrawsItsPopupsFlatWithAHotFrameAndGreyCaptions) {
  Ctrl& c = host();
  ASSERT_EQ(
      load(c, {row("A&&B", guixml::kPOPUP_BEGIN),
               row("x", guixml::kMENUITEM, guixml::kFUNCTION, "x"), row("", guixml::kPOPUP_END),
               row("&Units", guixml::kPOPUP_BEGIN, guixml::kENUM, "", "m_units", "level_units"),
               row("", guixml::kPOPUP_END)}),
      S_OK);
  const plat::HMENU bar = barMenu(c);
  plat::MENUBARINFO whole, first, second;
  ASSERT_TRUE(plat::GetMenuBarInfo(c.hWnd(), plat::OBJID_MENU, 0, &whole));
  ASSERT_TRUE(plat::GetMenuBarInfo(c.hWnd(), plat::OBJID_MENU, 1, &first));
  ASSERT_TRUE(plat::GetMenuBarInfo(c.hWnd(), plat::OBJID_MENU, 2, &second));
  const auto itemRect = [&](const plat::MENUBARINFO& i) {
    return plat::RECT{i.rcBar.left - whole.rcBar.left, 0, i.rcBar.right - whole.rcBar.left,
                      whole.rcBar.height()};
  };
  // Draw an item on a canvas of the test's with the cursor as given.
  const auto drawn = [&](int position, plat::UINT state) {
    plat::Canvas canvas(400, 40);
    const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Window);
    const plat::HMENU popup = plat::GetSubMenu(bar, position);
    plat::DRAWITEMSTRUCT d{plat::ODT_MENU, 0,   popup, plat::ODA_DRAWENTIRE,
                           state,          bar, dc,    itemRect(position ? second : first),
                           popup};
    plat::SendMessage(c.hWnd(), plat::WM_DRAWITEM, 0, reinterpret_cast<plat::LPARAM>(&d));
    plat::DeleteDC(dc);
    return canvas.ops();
  };
  const plat::POINT overFirst{first.rcBar.left + 2, first.rcBar.top + 2};
  const plat::POINT below{first.rcBar.left + 2, whole.rcBar.bottom + 5};
  // Under the cursor: the raised frame and the caption with "&&" as "&".
  ui.moveToScreen(overFirst);
  auto ops = drawn(0, 0);
  std::vector<plat::COLORREF> lines;
  std::vector<std::pair<std::string, plat::COLORREF>> texts;
  const auto sortOps = [&](const std::vector<plat::DrawOp>& list) {
    lines.clear(), texts.clear();
    for (const plat::DrawOp& op : list) {
      if (op.kind == plat::OpKind::Line) lines.push_back(op.pen.color);
      if (op.kind == plat::OpKind::Text) texts.push_back({op.text, op.color});
    }
  };
  sortOps(ops);
  const plat::COLORREF light = plat::GetSysColor(plat::COLOR_BTNHIGHLIGHT),
                       dark = plat::GetSysColor(plat::COLOR_BTNSHADOW),
                       grey = plat::GetSysColor(plat::COLOR_GRAYTEXT),
                       text = plat::GetSysColor(plat::COLOR_BTNTEXT);
  EXPECT_EQ(lines, (std::vector<plat::COLORREF>{light, light, dark, dark}));
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), (std::pair<std::string, plat::COLORREF>{"A&B", text}));
  // The grayed popup beside the cursor: no frame, a grey caption without its mark; the hot item
  // the cursor is still on keeps its frame (the bar draws every item in turn).
  ops = drawn(1, plat::ODS_GRAYED);
  sortOps(ops);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(texts, (std::vector<std::pair<std::string, plat::COLORREF>>{{"Units", grey}}));
  // Once the cursor has left it, the next item drawn first paints it flat (the cursor put there
  // without a move the bar would answer by drawing itself).
  plat::SetCursorPos(below.x, below.y);
  ops = drawn(1, plat::ODS_GRAYED);
  sortOps(ops);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(texts,
            (std::vector<std::pair<std::string, plat::COLORREF>>{{"A&B", text}, {"Units", grey}}));
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, plat::OpKind::FillRect);
  EXPECT_EQ(ops.front().rect, itemRect(first));
  // Inside the item's columns but below the bar: no frame.
  sortOps(drawn(0, 0));
  EXPECT_TRUE(lines.empty());
}

// The bar drawn as the window draws it, every item in turn on one surface, with the pointer on
// one item: the captions stand apart, and that item alone ends with the raised frame, whichever
// it is.
TEST_F(MenuBar, ItsCaptionsStandApartAndEachHighlightsOnItsOwn) {
  Ctrl& c = host();
  ASSERT_EQ(load(c, {row("View", guixml::kPOPUP_BEGIN), row("", guixml::kPOPUP_END),
                     row("Language", guixml::kPOPUP_BEGIN), row("", guixml::kPOPUP_END),
                     row("Units", guixml::kPOPUP_BEGIN), row("", guixml::kPOPUP_END)}),
            S_OK);
  const plat::HMENU bar = barMenu(c);
  plat::MENUBARINFO whole;
  ASSERT_TRUE(plat::GetMenuBarInfo(c.hWnd(), plat::OBJID_MENU, 0, &whole));
  std::vector<plat::RECT> items;
  for (int i = 0; i < 3; ++i) {
    plat::MENUBARINFO item;
    ASSERT_TRUE(plat::GetMenuBarInfo(c.hWnd(), plat::OBJID_MENU, i + 1, &item));
    items.push_back({item.rcBar.left - whole.rcBar.left, 0, item.rcBar.right - whole.rcBar.left,
                     whole.rcBar.height()});
  }
  const char* captions[] = {"View", "Language", "Units"};
  for (int i = 0; i < 3; ++i)
    EXPECT_GE(items[i].width() - plat::currentTextMetric().extent({}, captions[i]).cx,
              plat::kMenuBarItemPadding)
        << captions[i] << ": room on both sides of its caption";
  for (int over = 0; over < 3; ++over) {
    SCOPED_TRACE(captions[over]);
    ui.moveToScreen({whole.rcBar.left + items[over].left + 3, whole.rcBar.top + 3});
    plat::Canvas canvas(600, 40);
    const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Window);
    for (int i = 0; i < 3; ++i) {
      const plat::HMENU popup = plat::GetSubMenu(bar, i);
      plat::DRAWITEMSTRUCT d{plat::ODT_MENU, 0,    popup, plat::ODA_DRAWENTIRE, 0, bar, dc,
                             items[i],       popup};
      plat::SendMessage(c.hWnd(), plat::WM_DRAWITEM, 0, reinterpret_cast<plat::LPARAM>(&d));
    }
    plat::DeleteDC(dc);
    // Where each frame line lies, and whether a fill covered the item afterwards.
    bool framed = false, coveredAfter = false;
    for (const plat::DrawOp& op : canvas.ops()) {
      if (op.kind == plat::OpKind::Line) {
        for (const plat::POINT& p : op.points)
          EXPECT_TRUE(p.x >= items[over].left && p.x < items[over].right)
              << "a frame line at " << p.x;
        framed = true;
      }
      if (framed && op.kind == plat::OpKind::FillRect && op.rect == items[over])
        coveredAfter = true;
    }
    EXPECT_TRUE(framed);
    EXPECT_FALSE(coveredAfter) << "the frame was painted over";
  }
}

TEST_F(MenuBar, PostsTheNewHeightOnceWhenTheBarGrows) {
  Ctrl& c = loaded();
  ui.pump();
  posted().clear();
  metric.extra = 6;
  plat::DrawMenuBar(c.hWnd());  // laid out and drawn anew
  plat::DrawMenuBar(c.hWnd());
  ui.pump();
  std::vector<plat::LPARAM> heights;
  for (const Posted& p : posted())
    if (p.wParam == guixml::WM_MENUHEIGHTCHANGED) heights.push_back(p.lParam);
  EXPECT_EQ(heights, (std::vector<plat::LPARAM>{25}));
  EXPECT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::barHeight(c), 25);
}

// --- the classes ---------------------------------------------------------------------------------

TEST_F(MenuBar, TheClassesAreMadeByTheirProgIds) {
  for (const std::string_view progId :
       {CRVH__000DTMMENUCTRLLib::kMenuBarCtrlProgId, CRVH__000DTMMENUCTRLLib::kTKMenuProgId,
        std::string_view("CRVH__000Gui.MenuBarCtrl.1")}) {
    SCOPED_TRACE(progId);
    const auto clsid = plat::clsidFromProgId(progId);
    ASSERT_TRUE(clsid);
    plat::ComPtr<plat::Unknown> made;
    EXPECT_EQ(plat::createInstance(*clsid, plat::Unknown::iid, made.putVoid()), S_OK);
  }
  auto tk = plat::makeObject<menu::CTKMenu>();
  std::int16_t enabled = 0;
  EXPECT_EQ(tk->put_Enabled(0), S_OK);
  EXPECT_EQ(tk->get_Enabled(&enabled), S_OK);
  EXPECT_EQ(enabled, 0);
  EXPECT_TRUE(tk->changed());
  EXPECT_EQ(tk->get_Enabled(nullptr), plat::E_POINTER);
}

}  // namespace
