// The header control hosted by its ProgID: which entry fills which place online and offline,
// the kinds of control a place gets, the logos, the layout as the host meets it (the needed
// height, WM_SIZE posted when it grows), reconnecting and what missing objects leave.
#include "guifw/headerctrl/tests/header_fixture.h"

#include "guifw/headerctrl/tests/header_control_probe.h"
#include "platform/draw/picture_files.h"
#include "testing/doubles/sdk_test_modules.h"
#include "testing/temp_folder.h"

namespace {

using namespace header_testing;
using Rows = std::vector<std::vector<std::string>>;

class HeaderControlTest : public HeaderFixture {
 protected:
  HeaderControlTest() {
    for (const char* name :
         {"name", "type", "tag", "descriptor", "pv", "sv", "date", "time", "status", "extra"})
      variable(name, std::string("L-") + name);
  }
  // The labels of the grid, row by row.
  Rows grid() const {
    Rows out(3, std::vector<std::string>(3));
    for (int v = 0; v < 3; ++v)
      for (int h = 0; h < 3; ++h) out[v][h] = labelAt(v, h);
    return out;
  }
  std::string pictureFile(const char* name, std::int32_t width, std::int32_t height) {
    plat::Pixmap p{
        width, height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0xFF3060C0u)};
    const std::vector<std::uint8_t> bytes = plat::writeBmp(p);
    return folder.make(name, std::string(bytes.begin(), bytes.end()));
  }
  testing_support::TempFolder folder;
};

TEST_F(HeaderControlTest, GeneralEntriesFillTheSamePlacesOnlineAndOffline) {
  entry(guixml::MODE_GENERAL, "DEVICENAME", "name");
  entry(guixml::MODE_GENERAL, "DEVICETYPE", "type");
  entry(guixml::MODE_GENERAL, "DEVICETAG1", "tag");
  entry(guixml::MODE_GENERAL, "DEVICETAG2", "descriptor");
  entry(guixml::MODE_ONLINE, "DEVICEMEASUREDVALUE1", "pv");
  entry(guixml::MODE_ONLINE, "DEVICEMEASUREDVALUE2", "sv");
  entry(guixml::MODE_OFFLINE, "DEVICESAVEDDATE", "date");
  entry(guixml::MODE_OFFLINE, "DEVICESAVEDTIME", "time");
  struct Case {
    std::int32_t status;
    Rows expected;
  };
  const Case cases[] = {
      {1,
       {{"L-name: ", "L-tag: ", "L-pv: "}, {"L-type: ", "L-descriptor: ", "L-sv: "}, {"", "", ""}}},
      {0,
       {{"L-name: ", "L-tag: ", "L-date: "},
        {"L-type: ", "L-descriptor: ", "L-time: "},
        {"", "", ""}}},
  };
  for (const Case& c : cases) {
    HRESULT hr = plat::E_FAIL;
    initialized(c.status, 800, true, false, &hr);
    EXPECT_EQ(hr, plat::S_OK);
    EXPECT_EQ(grid(), c.expected) << c.status;
    EXPECT_EQ(HeaderControlProbe::online(*header), c.status == 1);
    for (int v = 0; v < 2; ++v)
      for (int h = 0; h < 3; ++h) EXPECT_EQ(controlTypeAt(v, h), contract::CONTROL_STATIC);
    header->Disconnect(0);
    plat::DestroyWindow(window);
    header = nullptr;
  }
}

TEST_F(HeaderControlTest, AGridEntryOfTheGeneralModeComesBeforeTheOnlineAndOfflineOnes) {
  entry(guixml::MODE_GENERAL, "V0H2", "extra");
  entry(guixml::MODE_ONLINE, "DEVICEMEASUREDVALUE1", "pv");
  entry(guixml::MODE_OFFLINE, "DEVICESAVEDDATE", "date");
  entry(guixml::MODE_ONLINE, "V1H1", "sv");
  entry(guixml::MODE_ONLINE, "V1H2", "");  // no parameter: no place
  for (std::int32_t status : {1, 0}) {
    initialized(status);
    EXPECT_EQ(labelAt(0, 2), "L-extra: ") << status;
    EXPECT_EQ(labelAt(1, 1), status ? "L-sv: " : "") << status;
    EXPECT_FALSE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 1, 2).created);
    header->Disconnect(0);
    plat::DestroyWindow(window);
  }
  header = nullptr;
}

TEST_F(HeaderControlTest,
       AnUntypedEntryIsTheStatusLedAtTheFirstPlaceOfTheLastRowAndStaticElsewhere) {
  entry(guixml::MODE_ONLINE, "DEVICESTATUS", "status", guixml::HEADERVARTYPE_UNDEF);
  entry(guixml::MODE_GENERAL, "V0H0", "name", guixml::HEADERVARTYPE_UNDEF);
  entry(guixml::MODE_GENERAL, "V1H0", "type", guixml::HEADERVARTYPE_LED_HANDLING);
  initialized(1);
  EXPECT_EQ(controlTypeAt(2, 0), contract::CONTROL_LED);
  EXPECT_EQ(controlTypeAt(0, 0), contract::CONTROL_STATIC);
  EXPECT_EQ(controlTypeAt(1, 0), contract::CONTROL_LED_HANDLING);
  std::int32_t deviceStatus = 0;
  CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 2, 0)
      .control->GetIsDeviceStatus(&deviceStatus);
  EXPECT_EQ(deviceStatus, 1);
  EXPECT_TRUE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 2, 0).alone)
      << "nothing else in its row";
}

TEST_F(HeaderControlTest, AModuleEntryIsAModuleHostOfTheEntrysSizeInitialisedForTheHeader) {
  testing_support::ScopedSdkPanelClass panel("Test.HeaderPanel");
  entry(guixml::MODE_GENERAL, "V1H2", "panel", guixml::HEADERVARTYPE_MODULE);
  Model::HeaderControlEntry module;
  module.id = "panelmod";
  module.progId = "Test.HeaderPanel";
  module.init = "start";
  module.width = 250;
  module.height = 30;
  model->headerControls[Model::headerKey(guixml::MODE_GENERAL, "V1H2")] = module;
  entry(guixml::MODE_GENERAL, "V0H0", "missing", guixml::HEADERVARTYPE_MODULE);  // no control entry
  initialized(1);
  ASSERT_TRUE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 1, 2).created);
  EXPECT_FALSE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 0).created);
  EXPECT_EQ(controlTypeAt(1, 2), contract::CONTROL_MODULE);
  const plat::HWND hostDialog = plat::GetWindow(
      CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 1, 2).window, plat::GW_CHILD);
  plat::RECT r;
  plat::GetWindowRect(plat::GetWindow(hostDialog, plat::GW_CHILD), &r);
  EXPECT_EQ((std::pair{r.width(), r.height()}), (std::pair{250 + 26, 30}))
      << "the entry's width as the control width, laid out with the gap a row leaves";
  ASSERT_TRUE(testing_support::SdkPanelModule::last());
  const auto& calls = panel.script().calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Initialize panelmod 7 start"), calls.end())
      << ::testing::PrintToString(calls);
  EXPECT_EQ(HeaderControlProbe::lastLayout(*header).controlWidth[2], 250);
}

TEST_F(HeaderControlTest, AMissingEntryOrObjectLeavesPlacesEmptyAndTheLogoTheLibrarys) {
  entry(guixml::MODE_GENERAL, "DEVICENAME", "name");
  entry(guixml::MODE_GENERAL, "DEVICETYPE", "module", guixml::HEADERVARTYPE_MODULE);
  initialized(1);
  EXPECT_EQ(grid(), (Rows{{"L-name: ", "", ""}, {"", "", ""}, {"", "", ""}}));
  std::int32_t w = 0, h = 0;
  EXPECT_EQ(HeaderControlProbe::rightLogo(*header).GetImageSize(&w, &h), 0);
  EXPECT_EQ((std::pair{w, h}), (std::pair{193, 73})) << "no vendor logo named";

  // Without the SDK objects: no places, S_FALSE, the logo all the same.
  plat::Form other;
  const plat::HWND window2 =
      plat::CreateWindowEx(0, plat::kAxHostClass, CRVH__000DTMHEADERCTRLLib::kHeaderControlProgId,
                           plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 600, 80, form.hWnd());
  auto* bare = dynamic_cast<Header*>(plat::ui::hostedControl(window2).get());
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->Initialize(static_cast<guixml::IGuiXmlModel*>(model.get()), nullptr, nullptr, 1,
                             0, 0, 1, 0x1000000, "header", 0),
            plat::S_FALSE);
  EXPECT_FALSE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*bare, 0, 0).created);
  EXPECT_EQ(HeaderControlProbe::rightLogo(*bare).GetImageSize(&w, &h), 0);
  EXPECT_EQ(HeaderControlProbe::backgroundBrush(*bare), 0u) << "a colour above white is none";
  std::int32_t needed = -1;
  bare->GetNeededHeight(&needed);
  EXPECT_EQ(needed, 0);
  EXPECT_EQ(bare->GetNeededHeight(nullptr), plat::S_OK);
  plat::DestroyWindow(window2);
}

TEST_F(HeaderControlTest, TheVendorLogoAndTheLeftLogoComeFromTheFilesTheDescriptionNames) {
  model->logos[guixml::LOGO_VENDOR] = {"first.bmp", pictureFile("vendor.bmp", 120, 50)};
  entry(guixml::MODE_ONLINE, "LEFT", "leftlogo");
  model->parameterRefs["leftlogo"] = pictureFile("left.bmp", 60, 40);
  entry(guixml::MODE_GENERAL, "DEVICENAME", "name");
  initialized(1, 800, false, false);
  std::int32_t w = 0, h = 0;
  HeaderControlProbe::rightLogo(*header).GetImageSize(&w, &h);
  EXPECT_EQ((std::pair{w, h}), (std::pair{120, 50})) << "the last logo of the list";
  ASSERT_TRUE(HeaderControlProbe::hasLeftLogo(*header));
  EXPECT_TRUE(HeaderControlProbe::lastLayout(*header).leftShown);
  EXPECT_TRUE(plat::IsWindowVisible(header->item(CRVH__000DtmHeaderCtrl::kLeftLogoItem)));
  EXPECT_EQ(HeaderControlProbe::lastLayout(*header).gridStart, 65);
  plat::RECT r;
  plat::GetWindowRectInParent(header->item(CRVH__000DtmHeaderCtrl::kRightLogoItem), &r);
  EXPECT_EQ((std::pair{r.left, r.top}), (std::pair{800 - 120, 0}));

  // A file that does not exist: the library's logo, no left logo.
  plat::DestroyWindow(window);
  model->logos[guixml::LOGO_VENDOR] = {folder / "gone.bmp"};
  model->parameterRefs["leftlogo"] = folder / "gone.bmp";
  initialized(0);
  HeaderControlProbe::rightLogo(*header).GetImageSize(&w, &h);
  EXPECT_EQ((std::pair{w, h}), (std::pair{193, 73}));
  EXPECT_FALSE(HeaderControlProbe::hasLeftLogo(*header));
  EXPECT_FALSE(plat::IsWindowVisible(header->item(CRVH__000DtmHeaderCtrl::kLeftLogoItem)));
}

TEST_F(HeaderControlTest, TheHostIsPostedOneSizeWhenTheNeededHeightGrows) {
  EXPECT_EQ(postedSizes(), 0);
  initialized(1);
  std::int32_t needed = -1;
  header->GetNeededHeight(&needed);
  EXPECT_EQ(needed, 0) << "no places";
  EXPECT_EQ(postedSizes(), 0);
  header->Disconnect(1);

  entry(guixml::MODE_GENERAL, "DEVICENAME", "name");
  header->Connect(1);
  header->LayoutDisplay();
  header->GetNeededHeight(&needed);
  EXPECT_GT(needed, 0);
  EXPECT_EQ(needed, 3 * HeaderControlProbe::lastLayout(*header).rowHeight);
  EXPECT_EQ(postedSizes(), 1);
  header->LayoutDisplay();
  EXPECT_EQ(postedSizes(), 0) << "the same height again";
}

TEST_F(HeaderControlTest, AfterAReconnectTheNeededHeightIsTheNewLayoutsAndTheHostHearsOfIt) {
  testing_support::ScopedSdkPanelClass panel("Test.TallPanel");
  entry(guixml::MODE_GENERAL, "DEVICENAME", "name");
  entry(guixml::MODE_OFFLINE, "V1H2", "panel", guixml::HEADERVARTYPE_MODULE);
  Model::HeaderControlEntry tall;
  tall.id = "tall";
  tall.progId = "Test.TallPanel";
  tall.width = 120;
  tall.height = 60;
  model->headerControls[Model::headerKey(guixml::MODE_OFFLINE, "V1H2")] = tall;
  initialized(1);
  std::int32_t online = 0;
  header->GetNeededHeight(&online);
  ASSERT_GT(online, 0);
  ASSERT_LT(online, 180);
  postedSizes();  // what the start posted (the pump of the start took it already)

  header->Disconnect(1);
  header->Connect(0);
  ASSERT_TRUE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 1, 2).created)
      << "the offline module";
  std::int32_t offline = 0;
  header->GetNeededHeight(&offline);
  EXPECT_EQ(offline, 180) << "the new layout's 3 x H, asked before any relayout";
  EXPECT_EQ(postedSizes(), 0) << "the build itself posts nothing";
  header->LayoutDisplay();
  EXPECT_EQ(postedSizes(), 1) << "the next relayout tells the host of the growth";
  header->GetNeededHeight(&offline);
  EXPECT_EQ(offline, 180);
}

TEST_F(HeaderControlTest, ConnectBuildsOnlyAfterADisconnectAndReappliesTheOnlineState) {
  entry(guixml::MODE_GENERAL, "DEVICENAME", "name");
  entry(guixml::MODE_ONLINE, "DEVICEMEASUREDVALUE1", "pv");
  entry(guixml::MODE_OFFLINE, "DEVICESAVEDDATE", "date");
  initialized(1);
  const plat::HWND first = CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 0).window;
  header->SetOffline();
  EXPECT_EQ(header->Connect(1), plat::S_OK);
  EXPECT_EQ(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 0).window, first)
      << "connected: nothing built again";
  EXPECT_FALSE(HeaderControlProbe::online(*header)) << "the state it had";
  header->SetOnline();

  header->Disconnect(1);
  EXPECT_FALSE(HeaderControlProbe::connected(*header));
  EXPECT_FALSE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 0).created);
  EXPECT_TRUE(HeaderControlProbe::windows(*header).empty());
  EXPECT_FALSE(plat::IsWindow(first));
  header->Connect(0);
  EXPECT_EQ(grid(), (Rows{{"L-name: ", "", "L-date: "}, {"", "", ""}, {"", "", ""}}));
  EXPECT_TRUE(HeaderControlProbe::online(*header)) << "the flag it had, applied again";

  header->Disconnect(0);
  header->Connect(1);
  EXPECT_FALSE(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 0).created)
      << "the objects are gone";
}

TEST_F(HeaderControlTest,
       AfterAReconnectTheConnectedFlagStaysClearAndAnotherConnectKeepsThePlaces) {
  entry(guixml::MODE_GENERAL, "DEVICENAME", "name");
  entry(guixml::MODE_ONLINE, "DEVICEMEASUREDVALUE1", "pv");
  initialized(1);
  header->Disconnect(1);
  header->Connect(1);
  EXPECT_FALSE(HeaderControlProbe::connected(*header)) << "Connect leaves the flag as it was";
  const plat::HWND name = CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 0).window,
                   pv = CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 2).window;
  const std::size_t windows = HeaderControlProbe::windows(*header).size();
  ASSERT_TRUE(name && pv);
  header->Connect(1);
  EXPECT_EQ(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 0).window, name)
      << "a made place is not made again";
  EXPECT_EQ(CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 2).window, pv);
  EXPECT_EQ(HeaderControlProbe::windows(*header).size(), windows);
  EXPECT_EQ(grid(), (Rows{{"L-name: ", "", "L-pv: "}, {"", "", ""}, {"", "", ""}}));
}

// The device name is a constant of the description (origin META); offline a column may hold it
// alone, with no longer label below it to widen the column.
TEST_F(HeaderControlTest, EveryPlacesValueStartsRightOfItsWholeLabel) {
  variable("meta_name", "Model Number");
  model->parameters["meta_name"].value = "Plover 2x";
  Model::HeaderEntry name;
  name.parameter = "meta_name";
  name.origin = guixml::PAR_META;
  name.type = guixml::HEADERVARTYPE_STATIC;
  model->headerEntries[Model::headerKey(guixml::MODE_GENERAL, "DEVICENAME")] = name;
  variable("tag", "HART Tag");
  entry(guixml::MODE_GENERAL, "DEVICETAG1", "tag");
  variable("pv", "PV Mass");
  entry(guixml::MODE_OFFLINE, "V0H2", "pv");
  entry(guixml::MODE_ONLINE, "DEVICESTATUS", "status", guixml::HEADERVARTYPE_LED);
  for (std::int32_t status : {0, 1}) {
    SCOPED_TRACE(status ? "online, the status LED below the name" : "offline, the name alone");
    initialized(status, 900);
    EXPECT_EQ(labelAt(0, 0), "Model Number: ");
    for (int i = 0; i < 9; ++i) {
      const Header::Place& p = HeaderControlProbe::place(*header, i / 3, i % 3);
      if (!p.created || p.type != guixml::HEADERVARTYPE_STATIC) continue;
      const plat::HWND dialog = plat::GetWindow(p.window, plat::GW_CHILD);
      plat::RECT label{}, value{}, place{};
      plat::GetWindowRectInParent(plat::GetDlgItem(dialog, 201), &label);
      plat::GetWindowRectInParent(plat::GetDlgItem(dialog, 206), &value);
      plat::GetWindowRectInParent(p.window, &place);
      EXPECT_GT(label.width(), 0);
      EXPECT_GE(value.left, label.right)
          << labelAt(i / 3, i % 3);  // a label is as wide as its text
      EXPECT_LE(value.right, place.width()) << labelAt(i / 3, i % 3);
    }
    header->Disconnect(0);
    plat::DestroyWindow(window);
    header = nullptr;
  }
}

TEST_F(HeaderControlTest, ANarrowHeaderHidesThePlacesThatReachItsWidth) {
  entry(guixml::MODE_GENERAL, "DEVICENAME", "name");
  entry(guixml::MODE_GENERAL, "DEVICETAG1", "tag");
  entry(guixml::MODE_ONLINE, "DEVICEMEASUREDVALUE1", "pv");
  initialized(1, 800, false);
  for (int h = 0; h < 3; ++h)
    EXPECT_TRUE(plat::IsWindowVisible(
        CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, h).window))
        << h;
  // A header as wide as the second column's right edge: from there on nothing shows.
  const auto& second = HeaderControlProbe::lastLayout(*header).places[1];
  const auto edge = static_cast<std::int32_t>(second.x + second.width);
  plat::MoveWindow(header->hWnd(), 0, 0, edge, 80);
  ui.pump();
  EXPECT_TRUE(plat::IsWindowVisible(
      CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 0).window));
  EXPECT_FALSE(plat::IsWindowVisible(
      CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 1).window));
  EXPECT_FALSE(plat::IsWindowVisible(
      CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 2).window));
  plat::MoveWindow(header->hWnd(), 0, 0, edge + 1, 80);
  ui.pump();
  EXPECT_TRUE(plat::IsWindowVisible(
      CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(*header, 0, 1).window));
}

}  // namespace
