// The menu bar of the Vireo 3x R2's shipped GUI description (its unit popup names the writable
// level unit), read by the real description reader, on the SDK manager of an instance connected to
// its emulated device: the unit popup shows the device's unit checked and choosing another unit
// writes it to the device (HART command 44), the check following the value that comes back. The bar
// with its open popup is rendered to PNG (PLAT_UI_PNG_DIR, else a scratch folder) and the popup's
// display list checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "guifw/menuctrl/src/menu_bar_ctrl.h"
#include "guifw/menuctrl/tests/menu_bar_probe.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/draw/canvas.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "testing/gui_description_files.h"
#include "testing/sdk_manager_instance.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

namespace {

namespace guixml = CRVH__000GUIXMLREADERLib;
using namespace testing_support::sdk_instance;
using Ctrl = CRVH__000DtmMenuCtrl::CMenubarControl;
using plat::Variant;

class MenuBarOnTheManager : public SdkManagerTest {
 protected:
  static void SetUpTestSuite() {
    registerServers({"CRVH__000GuiXmlReader", "CRVH__000DtmBaseDisplayCtrl"});
    SdkManagerTest::SetUpTestSuite();
  }
  ~MenuBarOnTheManager() override {
    if (bar) bar->Disconnect();
    if (host) plat::DestroyWindow(host);
    form.reset();
    description = nullptr;
  }
  // The shipped description, whose unit popup names the writable "level_units" of the
  // calibration menu, read and the bar loaded from it in the online slot.
  void load() {
    const auto shipped = testing_support::sourceTree() / "data/drivers/VXRHCRV56E50202";
    folder.write("vadade.xml",
                 testing_support::TempFolder::read((shipped / "vadade.xml").string()));
    folder.write("vadadeloc.xml",
                 testing_support::TempFolder::read((shipped / "vadadeloc.xml").string()));
    description = plat::createObject<guixml::IGuiXmlModel>("CRVH__000Gui.GuiXmlModel");
    ASSERT_TRUE(description);
    ASSERT_EQ(description->Initialize(folder.dir(), "vadade.xml", "vadadeloc.xml", "en", 20010, 0),
              plat::S_OK);
    plat::ui::registerAxHostClass();
    form = std::make_unique<plat::Form>();
    form->Show();
    host = plat::CreateWindowEx(0, plat::kAxHostClass, CRVH__000DTMMENUCTRLLib::kMenuBarCtrlProgId,
                                plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 400, 60, form->hWnd());
    bar = dynamic_cast<Ctrl*>(plat::ui::hostedControl(host).get());
    ASSERT_TRUE(bar);
    bar->Initialize(nullptr, manager(), 1);
    std::int32_t height = 0;
    ASSERT_EQ(bar->LoadDtmMenu(description.get(), 0, &height), plat::S_OK);
    ASSERT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::menuVariables(*bar).size(), 1u);
    ASSERT_EQ(CRVH__000DtmMenuCtrl::MenuBarProbe::menuVariables(*bar)[0]->variableId,
              "level_units");
  }
  const CRVH__000DtmMenuCtrl::MenuVariable& units() const {
    return *CRVH__000DtmMenuCtrl::MenuBarProbe::menuVariables(*bar)[0];
  }
  // The entry checked in the unit popup (-1: none).
  int checked() const {
    for (int i = 0; i < plat::GetMenuItemCount(units().popup); ++i)
      if (plat::GetMenuState(units().popup, static_cast<plat::UINT>(i), plat::MF_BYPOSITION) &
          plat::MF_CHECKED)
        return i;
    return -1;
  }
  std::string entryText(int i) const {
    char text[64] = {};
    plat::GetMenuString(units().popup, static_cast<plat::UINT>(i), text, sizeof text,
                        plat::MF_BYPOSITION);
    return text;
  }
  // Lets the clock run, a second at a time, until the condition holds (at most a minute).
  template <class Condition>
  static bool within(Condition condition) {
    for (int i = 0; i < 60 && !condition(); ++i) plat::pumpMessagesFor(1000);
    return condition();
  }
  // A press and release on the bar's item (1 the first).
  void clickBarItem(int item) {
    plat::MENUBARINFO info;
    ASSERT_TRUE(plat::GetMenuBarInfo(bar->hWnd(), plat::OBJID_MENU, item, &info));
    const plat::POINT at{info.rcBar.left + 3, info.rcBar.top + 3};
    ui.moveToScreen(at);
    plat::ui::Input::mouseButton(plat::vbLeftButton, true, at);
    plat::ui::Input::mouseButton(plat::vbLeftButton, false, at);
    ui.pump();
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  testing_support::DescriptionFolder folder;
  plat::ComPtr<guixml::IGuiXmlModel> description;
  std::unique_ptr<plat::Form> form;
  plat::HWND host = 0;
  Ctrl* bar = nullptr;
};

TEST_F(MenuBarOnTheManager, TheUnitPopupShowsTheDevicesUnitAndWritesAnotherToTheDevice) {
  connectedInstance();
  ASSERT_FALSE(HasFatalFailure());
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model(sdkATonline)->DDWorkerDB().get())
      ->IsSynchronized(true);
  load();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(within([&] { return units().enabled(); }))
      << units().valid << units().available << units().valueKnown << units().entriesKnown;
  const std::int32_t deviceUnit = stored(sdkATonline, "level_units").toI4();
  const int shown = checked();
  ASSERT_GE(shown, 0);
  EXPECT_EQ(
      CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(*bar)[units().firstId + shown - 1324].value,
      deviceUnit);

  // The popup opened from the bar, rendered and its entries read from what it painted.
  const char* dir = std::getenv("PLAT_UI_PNG_DIR");
  testing_support::TempFolder scratch;
  const std::string base = std::string(dir ? dir : scratch.path().c_str());
  std::vector<std::string> painted;
  ui.onNextMenu([&](plat::HWND popup) {
    ui.renderPng(bar->hWnd(), base + "/menu_bar.png");
    ui.renderPng(popup, base + "/menu_bar_units_popup.png");
    for (const plat::DrawOp& op : ui.displayList(popup)->ops())
      if (op.kind == plat::OpKind::Text) painted.push_back(op.text);
    ui.key(plat::VK_ESCAPE);
  });
  clickBarItem(3);
  std::vector<std::string> entries;
  for (int i = 0; i < plat::GetMenuItemCount(units().popup); ++i) entries.push_back(entryText(i));
  for (const std::string& e : entries)
    EXPECT_NE(std::find(painted.begin(), painted.end(), e), painted.end()) << e;

  // Another unit chosen in the popup: HART command 44 carries it, the check follows.
  const int other = shown == 0 ? 1 : 0;
  const std::int32_t otherUnit =
      CRVH__000DtmMenuCtrl::MenuBarProbe::commandTable(*bar)[units().firstId + other - 1324].value;
  line->device.clearTranscript();
  ui.chooseMenuEntry(entryText(other));
  clickBarItem(3);
  const auto written = [&] {
    for (const HartEmulator::Exchange& x : line->device.transcript())
      if (x.command == 44 && x.requestSize >= 1 && x.request[0] == otherUnit) return true;
    return false;
  };
  EXPECT_TRUE(within(written)) << "the unit's HART write";
  EXPECT_TRUE(within([&] { return checked() == other; })) << checked();
}

}  // namespace
