// The GUI description's toolbar entries on the frame toolbar: appended after a separator with
// the images of the description's picture, their commands sent to the frame, their tooltips,
// the function buttons after write handling, disabled functions and the connection, and a new
// model's entries in the place of the old ones.
#include "standins/toolbar/tests/toolbar_fixture.h"

namespace {

using namespace toolbar_fixture;
using KWToolbarControl::kFirstEntryCommand;
using testing_support::TableStep;

// A module, a separator, a function, an online function (a check button) and a dialog entry;
// the dialog entry's image lies beyond the picture's three.
constexpr const char* kToolbarAreas = R"(<TOOLBAR TOOLBAR_IMAGELIST="tools.bmp">
  <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="MODULE" TOOLBAR_ACTION="trendModule" TOOLBAR_ID="toolTrend" TOOLBAR_BITMAPINDEX="1"/>
  <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_SEPARATOR"/>
  <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="FUNCTION" TOOLBAR_ACTION="7" TOOLBAR_ID="toolCompare"/>
  <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_CHECK" TOOLBAR_ACTIONTYPE="FUNCTIONONLINE" TOOLBAR_ACTION="9" TOOLBAR_ID="toolOnline" TOOLBAR_BITMAPINDEX="2"/>
  <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="DIALOGBOX" TOOLBAR_ACTION="about" TOOLBAR_ID="toolAbout" TOOLBAR_BITMAPINDEX="7"/>
</TOOLBAR>)";
constexpr const char* kLabels =
    R"(<LANG DEFAULT="1"><SCOPE ID="SDKSTDGUI"><ID NAME="toolTrend"><LABEL>Show the trend</LABEL></ID></SCOPE></LANG>)";

// The commands of the entries: the rows of the description's table in order.
constexpr int kTrend = kFirstEntryCommand, kCompare = kFirstEntryCommand + 2,
              kOnline = kFirstEntryCommand + 3, kAbout = kFirstEntryCommand + 4;

// Three 16-pixel images on teal: a red, a blue and a yellow box.
Pixmap toolsPicture() {
  Pixmap p{48, 16, std::vector<std::uint32_t>(48 * 16, 0xFF000000u | pixelOfColor(kTeal))};
  const std::uint32_t colours[] = {0xFFFF0000u, 0xFF0000FFu, 0xFFFFFF00u};
  for (int cell = 0; cell < 3; ++cell)
    for (int y = 4; y < 12; ++y)
      for (int x = 4; x < 12; ++x)
        p.pixels[static_cast<std::size_t>(y) * 48 + 16 * cell + x] = colours[cell];
  return p;
}

class DescriptionEntriesTest : public ToolbarTest {
 protected:
  void initialise(const char* areas = kToolbarAreas) {
    writePicture("tools.bmp", toolsPicture());
    makeFrameToolbar();
    model = readModel(areas, kLabels);
    ASSERT_TRUE(model);
    ASSERT_EQ(toolbar->Initialize(model.get(), static_cast<std::int32_t>(frame)), S_OK);
  }
  bool enabled(int command) { return (stateOf(command) & TBSTATE_ENABLED) != 0; }

  ComPtr<gx::IGuiXmlModel> model;
};

TEST_F(DescriptionEntriesTest, TheEntriesFollowTheFramesButtonsWithTheirImages) {
  initialise();
  ASSERT_EQ(toolbar->OnConnectionStatusChange("HART", SdkTypeCatalog::sdkCSConnected), S_OK);
  // The frame's 100 pixels, a separator, the module entry, the description's separator, the
  // function, online function and dialog entries.
  EXPECT_EQ(size(), (SIZE{100 + 8 + 23 + 8 + 3 * 23, 22}));
  struct Entry {
    int command;
    RECT rect;
    int cell;  // -1: no image
  };
  const Pixmap picture = toolsPicture();
  for (const Entry& e :
       {Entry{kTrend, {108, 0, 131, 22}, 1}, Entry{kCompare, {139, 0, 162, 22}, 0},
        Entry{kOnline, {162, 0, 185, 22}, 2}, Entry{kAbout, {185, 0, 208, 22}, -1}}) {
    EXPECT_EQ(rectOf(e.command), e.rect) << e.command;
    if (e.cell < 0)
      EXPECT_EQ(imageOn(e.command), nullptr) << "an index beyond the picture shows no image";
    else
      EXPECT_TRUE(showsCell(imageOn(e.command), picture, e.cell)) << e.command;
  }
  EXPECT_TRUE(showsCell(imageOn(57670), bitmapPixels(kLibrary, kFrameBitmap), 10))
      << "the frame's images stay before the picture's";
  EXPECT_EQ(tooltipOf(kTrend), "Show the trend") << "the GUI label of the entry's identifier";
  EXPECT_EQ(tooltipOf(kCompare), "toolCompare") << "no label: the identifier";
  savePicture("description_entries");
}

TEST_F(DescriptionEntriesTest, AClickSendsTheEntrysCommandWithItsText) {
  initialise();
  ASSERT_EQ(toolbar->OnConnectionStatusChange("HART", SdkTypeCatalog::sdkCSConnected), S_OK);
  for (int command : {kTrend, kCompare, kOnline, kAbout}) clickOn(command);
  EXPECT_EQ(commands(), (std::vector<Command>{{gx::WM_DISPLAYMODULE, 0, "trendModule"},
                                              {KWToolbarControl::kTargetCommand, 0, "7"},
                                              {KWToolbarControl::kTargetCommand, 0, "9"},
                                              {KWToolbarControl::kTargetCommand, 0, "about"}}));
  EXPECT_EQ(stateOf(kOnline), TBSTATE_ENABLED | TBSTATE_CHECKED) << "a check entry toggles";
}

TEST_F(DescriptionEntriesTest, FunctionButtonsFollowWriteHandlingDisabledFunctionsAndConnection) {
  initialise();
  struct Step {
    const char* what;
    TableStep<HRESULT(IToolbarControl&)> change;
    bool function, online;  // enabled afterwards
  };
  using T = IToolbarControl&;
  const Step steps[] = {
      {"at first: writable, no function disabled, disconnected", nullptr, true, false},
      {"connected", [](T t) { return t.OnConnectionStatusChange("HART", 0); }, true, true},
      {"write handling off", [](T t) { return t.SetWriteHandling(0); }, false, false},
      {"write handling on", [](T t) { return t.SetWriteHandling(1); }, true, true},
      {"the function's number among the open functions",
       [](T t) { return t.SetText(" 7(Function.Compare) 12(Function.Trend)"); }, false, true},
      {"the online function's number; a word that starts with no digit says nothing",
       [](T t) { return t.SetText("x7,9;;"); }, true, false},
      {"no function disabled", [](T t) { return t.SetText(""); }, true, true},
      {"disconnecting", [](T t) { return t.OnConnectionStatusChange("HART", 1); }, true, false},
  };
  for (const Step& s : steps) {
    if (s.change) ASSERT_EQ(s.change(*toolbar), S_OK) << s.what;
    EXPECT_EQ(enabled(kCompare), s.function) << s.what;
    EXPECT_EQ(enabled(kOnline), s.online) << s.what;
    EXPECT_TRUE(enabled(kTrend) && enabled(kAbout)) << s.what << ": other entries stay";
  }
  clickOn(kOnline);
  EXPECT_TRUE(commands().empty()) << "a disabled entry sends nothing";
}

TEST_F(DescriptionEntriesTest, ANewModelsEntriesTakeTheOldOnesPlace) {
  initialise();
  ASSERT_EQ(toolbar->AddButton(11, 32785, "toolBarUIHelp", static_cast<std::int32_t>(frame), 4, 0),
            S_OK);
  EXPECT_EQ(rectOf(32785), (RECT{208, 0, 231, 22}));
  const auto other = readModel(
      R"(<TOOLBAR><TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTIONTYPE="MODULE" TOOLBAR_ACTION="echo" TOOLBAR_ID="toolEcho"/></TOOLBAR>)");
  ASSERT_EQ(toolbar->SetModel(other.get()), S_OK);
  EXPECT_EQ(rectOf(kFirstEntryCommand), (RECT{108, 0, 131, 22}));
  EXPECT_EQ(rectOf(32785), (RECT{131, 0, 154, 22})) << "the help button stays after the entries";
  std::uint8_t state = 0;
  EXPECT_EQ(toolbar->GetState(kOnline, &state), E_INVALIDARG) << "the old entries are gone";
  clickOn(kFirstEntryCommand);
  EXPECT_EQ(commands(), (std::vector<Command>{{gx::WM_DISPLAYMODULE, 0, "echo"}}));
  // Without a model only the toolbar's own buttons stay, their tooltips their identifiers.
  ASSERT_EQ(toolbar->SetModel(nullptr), S_OK);
  EXPECT_EQ(rectOf(32785), (RECT{100, 0, 123, 22}));
  EXPECT_EQ(tooltipOf(57670), "toolBarDtmHelp");
}

TEST_F(DescriptionEntriesTest, APictureThatCannotBeReadGivesButtonsWithoutImages) {
  makeFrameToolbar();
  files.write("broken.bmp", "BM not a picture");
  model = readModel(R"(<TOOLBAR TOOLBAR_IMAGELIST="broken.bmp">
    <TOOLBARITEM_DEC TOOLBAR_ITEMTYPE="TOOLBAR_BUTTON" TOOLBAR_ACTION="a" TOOLBAR_BITMAPINDEX="0"/></TOOLBAR>)");
  ASSERT_EQ(toolbar->Initialize(model.get(), static_cast<std::int32_t>(frame)), S_OK);
  EXPECT_EQ(rectOf(kFirstEntryCommand), (RECT{108, 0, 131, 22}));
  EXPECT_EQ(imageOn(kFirstEntryCommand), nullptr);
  clickOn(kFirstEntryCommand);
  EXPECT_EQ(commands(), (std::vector<Command>{{KWToolbarControl::kTargetCommand, 0, "a"}}));
}

// A model's shipped description, in the data folder the build installs beside the libraries:
// a module entry for each module of the online function, with the shared toolbar picture.
TEST_F(DescriptionEntriesTest, AShippedDescriptionsEntriesShowItsPictureAndOpenItsModules) {
  makeFrameToolbar();
  const std::string folder = testing_support::buildDir() + "/lib/VXRHCRV56E10201/";
  model = createObject<gx::IGuiXmlModel>(gx::kGuiXmlModelProgId);
  ASSERT_TRUE(model);
  ASSERT_EQ(model->Initialize(folder, "vadade.xml", "vadadeloc.xml", "en", 20011, 0), S_OK);
  ASSERT_EQ(toolbar->Initialize(model.get(), static_cast<std::int32_t>(frame)), S_OK);
  const std::string bytes = testing_support::TempFolder::read(folder + "toolbar_images.bmp");
  const PictureRead read = readBmp(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(read.ok());
  const Pixmap& picture = read.image;
  EXPECT_EQ(size(), (SIZE{100 + 8 + 2 * 23, 22}));
  EXPECT_TRUE(showsCell(imageOn(kFirstEntryCommand), picture, 0));
  EXPECT_TRUE(showsCell(imageOn(kFirstEntryCommand + 1), picture, 1));
  EXPECT_EQ(tooltipOf(kFirstEntryCommand), "Main Menu") << "a module entry: the module's name";
  savePicture("shipped_description");
  clickOn(kFirstEntryCommand + 1);
  EXPECT_EQ(commands(), (std::vector<Command>{{gx::WM_DISPLAYMODULE, 0, "diagnosis"}}));
}

TEST_F(DescriptionEntriesTest, ANavigationBarTakesTheModelForItsTooltipsOnly) {
  ASSERT_EQ(toolbar->LoadImageList(static_cast<std::int32_t>(kLibrary), kNavigationBitmap, 16, 16,
                                   8, kTeal),
            S_OK);
  ASSERT_EQ(toolbar->AddButton(0, 32782, "navBarGoHome", static_cast<std::int32_t>(frame), 4, 0),
            S_OK);
  model = readModel(kToolbarAreas);
  ASSERT_EQ(toolbar->SetModel(model.get()), S_OK);
  EXPECT_EQ(SendMessage(bar, TB_BUTTONCOUNT, 0, 0), 1) << "no description entries";
  EXPECT_EQ(tooltipOf(32782), "Go home");
}

}  // namespace
