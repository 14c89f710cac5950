// The trend page hosted on a form without a container: its layout, its members without a
// component model, its tools' clicks and its print image.
#include "stdctrl/trend/src/std_trend.h"

#include "stdctrl/trend/src/curve_assignment.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/draw/picture_files.h"
#include "platform/ui/control_host.h"
#include "platform/win/prompt.h"
#include "stdctrl/trend/tests/trend_fixture.h"
#include "stdctrl/trend/tests/trend_page_probe.h"
#include "testing/error_of.h"
#include "testing/scripted_prompt.h"
#include "testing/temp_folder.h"

namespace {

using VXRHCRVH__000Ctrl::ctrlStdTrend;
using VXRHCRVH__000Ctrl::TrendPageProbe;
constexpr double kPixel = 15;

class TrendPageTest : public trend_fixture::TrendHostTest {
 protected:
  struct Place {
    double left, top;
  };
  static Place placeOf(ctrlStdTrend* page, std::string_view control) {
    return {page->Controls().Left(control), page->Controls().Top(control)};
  }
};

TEST_F(TrendPageTest, TheToolsStandAroundTheChartInThePagesTwips) {
  struct Case {
    std::int32_t width, height;
    bool chartShown;
    std::vector<std::pair<std::string_view, Place>> places;
  };
  const Case cases[] = {
      {8000,
       6000,
       true,
       {{"cmdConfig", {0, 0}},
        {"cmdAssignment", {0, 300}},
        {"cmdSave", {0, 600}},
        {"cmdSaveCSV", {0, 900}},
        {"cmdLoadCSV", {0, 1200}},
        {"cmdYScOpti", {0, 5100}},
        {"cmdVOptimize", {0, 5400}},
        {"cmdVHOptimize", {0, 5700}},
        {"cmdHOptimize", {300, 5700}},
        {"cmdZoomM5", {3250, 5700}},
        {"cmdZoomM2", {3550, 5700}},
        {"chkLoop", {3850, 5700}},
        {"cmdZoomP2", {4150, 5700}},
        {"cmdZoomP5", {4450, 5700}}}},
      {300,
       6000,
       false,
       {{"cmdVHOptimize", {0, 5700}},
        {"chkLoop", {0, 5700}},
        {"cmdZoomM2", {-300, 5700}},
        {"cmdZoomP5", {600, 5700}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    ctrlStdTrend* page = addPage(c.width, c.height);
    ASSERT_NE(page, nullptr);
    // Windows stand on whole pixels: a place in twips lands within one pixel (15 twips).
    for (const auto& [name, place] : c.places) {
      EXPECT_NEAR(placeOf(page, name).left, place.left, kPixel) << name;
      EXPECT_NEAR(placeOf(page, name).top, place.top, kPixel) << name;
      EXPECT_DOUBLE_EQ(page->Controls().Width(name), 300) << name;
    }
    EXPECT_EQ(page->Controls().Visible("Trend"), c.chartShown);
    if (c.chartShown) {
      EXPECT_NEAR(page->Controls().Left("Trend"), 300, kPixel);
      EXPECT_NEAR(page->Controls().Top("Trend"), 0, kPixel);
      EXPECT_NEAR(page->Controls().Width("Trend"), 7700, kPixel);
      EXPECT_NEAR(page->Controls().Height("Trend"), 5700, kPixel);
    }
  }
}

TEST_F(TrendPageTest, WithoutAModelTheMembersDoNothingOrRaise) {
  ctrlStdTrend* page = addPage();
  VXRHCRVH__000Vav::IGuiCtrl* ctrl = page;
  EXPECT_EQ(ctrl->Title(), "");
  EXPECT_EQ(testing_support::errorOf([&] { ctrl->SetStartMenu("settings_menu"); }), 91);
  EXPECT_EQ(TrendPageProbe::startMenu(*page), "");
  EXPECT_EQ(testing_support::errorOf([&] { ctrl->Title("x"); }),
            static_cast<std::int32_t>(0x80004001u));
  EXPECT_EQ(
      testing_support::errorOf([&] { static_cast<VXRHartComps::IDDDTMGUI*>(page)->LanguageID(); }),
      static_cast<std::int32_t>(0x80004001u));
  ctrl->RefreshAllData();  // nothing to do without a model
  EXPECT_FALSE(TrendPageProbe::dialogsEnabled(*page));
  EXPECT_TRUE(ctrl->QueryClose());  // dialogs not yet allowed: no question
  EXPECT_FALSE(ctrl->SynchronousMode());
  ctrl->SynchronousMode(true);
  EXPECT_FALSE(ctrl->SynchronousMode());
  ctrl->ActionType(VXRHCRVH__000Vav::gatUD);
  EXPECT_EQ(ctrl->ActionType(), VXRHCRVH__000Vav::gatUD);
}

TEST_F(TrendPageTest, TheZoomButtonsAndTheLoopBoxDriveTheChart) {
  ctrlStdTrend* page = addPage();
  plat::Unknown* chart = page->chart();
  put(chart, trend_fixture::tid::ScaleMin, 1, Variant(0.0));
  put(chart, trend_fixture::tid::ScaleMax, 1, Variant(100.0));
  ui.click(page->Controls().windowOf("cmdZoomP2"));
  EXPECT_DOUBLE_EQ(scaleMin(chart, 1), 25);
  EXPECT_DOUBLE_EQ(scaleMax(chart, 1), 75);
  ui.click(page->Controls().windowOf("cmdZoomM5"));
  EXPECT_DOUBLE_EQ(scaleMin(chart, 1), -75);
  EXPECT_DOUBLE_EQ(scaleMax(chart, 1), 175);
  struct Case {
    std::int32_t value;
    bool loop;
  };
  for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, true}}) {
    plat::putProperty(page->Controls().Item("chkLoop"), "Value", Variant(c.value));
    ui.pump();
    EXPECT_EQ(get(chart, trend_fixture::tid::LoopZoom).toBool(), c.loop) << c.value;
  }
}

TEST_F(TrendPageTest, ACurveAndItsScaleKeepOneColourWhicheverTheChartRecolours) {
  ctrlStdTrend* page = addPage();
  plat::Unknown* chart = page->chart();
  auto* control = dynamic_cast<plat::UserControl*>(chart);
  ASSERT_NE(control, nullptr);
  const plat::EventTable events = plat::query<plat::IControlEvents>(chart)->Events();
  // The chart reports a recoloured curve 2, then a recoloured scale 5.
  put(chart, trend_fixture::tid::CurveColor, 2, Variant(0x00FF00));
  Variant curveArgs[] = {Variant(2)};
  control->RaiseEvent(*plat::findEvent(events, "CurveColorChanged"), curveArgs);
  EXPECT_EQ(get(chart, trend_fixture::tid::ScaleColor, {Variant(3)}).toI4(), 0x00FF00);
  put(chart, trend_fixture::tid::ScaleColor, 5, Variant(0x0000FF));
  Variant scaleArgs[] = {Variant(5)};
  control->RaiseEvent(*plat::findEvent(events, "ScaleColorChanged"), scaleArgs);
  EXPECT_EQ(get(chart, trend_fixture::tid::CurveColor, {Variant(4)}).toI4(), 0x0000FF);
}

TEST_F(TrendPageTest, ThePictureSaveWritesTheTypeTheNameOrTheChosenFilterSays) {
  ctrlStdTrend* page = addPage();
  testing_support::TempFolder folder;
  testing_support::ScopedScriptedPrompt prompt;
  const std::string kept = folder.make("kept.bmp", "old");
  struct Case {
    std::string chosen;
    int filter;
    std::string written;  // the file the contents go to; empty when cancelled
    bool bitmap;
  };
  const Case cases[] = {
      {folder / "chart.bmp", 1, folder / "chart.bmp", true},
      {folder / "chart.emf", 2, folder / "chart.emf", false},
      {folder / "plain", 2, folder / "plain.emf", false},     // the chosen type's extension
      {folder / "named.bmp", 2, folder / "named.bmp", true},  // the type the name says
      {kept, 1, kept, true},                                  // an existing file is replaced
      {"", 1, "", false},                                     // cancelled
  };
  const plat::HWND chart = page->Controls().windowOf("Trend");
  plat::RECT shown{};
  plat::GetClientRect(chart, &shown);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    prompt->answer(
        plat::PromptAnswer(c.chosen.empty() ? plat::IDCANCEL : plat::IDOK, c.chosen, c.filter));
    page->savePicture();
    const plat::Prompt& asked = prompt->questions().back();
    EXPECT_EQ(asked.title, "Save image to file");
    EXPECT_EQ(asked.filter, "Windows Bitmap(*.bmp)|*.bmp|Enhanced Windows Metafile(*.emf)|*.emf");
    EXPECT_EQ(asked.defaultExt, "bmp");
    if (c.written.empty()) continue;
    std::ifstream in(c.written, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 40u);
    if (c.bitmap) {
      const plat::PictureRead image = plat::readBmp(bytes);
      ASSERT_TRUE(image.ok());
      EXPECT_EQ(image.image.width, shown.right - shown.left);
      EXPECT_EQ(image.image.height, shown.bottom - shown.top);
    } else {
      EXPECT_EQ(bytes[0], 1);  // the metafile's header record
    }
  }
  // The cancelled save wrote and deleted nothing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            5);
  // The picture box lies over the chart.
  EXPECT_DOUBLE_EQ(page->Controls().Left("picScreenShot"), page->Controls().Left("Trend"));
  EXPECT_DOUBLE_EQ(page->Controls().Width("picScreenShot"), page->Controls().Width("Trend"));
}

TEST_F(TrendPageTest, TheAssignmentListsEachValidVariableWithItsConstantUnitFirst) {
  using namespace VXRHartTypes;
  struct Row {
    std::string_view name, label, constantUnit, variableUnit;
    bool valid;
  };
  const Row rows[] = {
      {"level", "Level|de|Füllstand", "m", "ft", true},
      {"temperature", "Temperature", "", "degC", true},
      {"hidden", "Hidden", "", "", false},
      {"volume", "Volume", "", "", true},
      {"percent", "% Output", "% ", "", true},  // the unit's blank stays out of the brackets
  };
  auto menu = create<_CMenu>();
  std::vector<plat::ComPtr<_CVariable>> vars;
  for (const Row& r : rows) {
    auto d = create<_CDefinition>();
    d->Initialize(r.name, ddoKVariableDef);
    auto v = create<_CVariable>();
    v->Definition(d.get());
    v->Label(r.label);
    v->ConstantUnit(r.constantUnit);
    v->VariableUnit(r.variableUnit);
    v->Validity(r.valid);
    auto item = create<_CMenuItem>();
    item->Definition(d.get());
    item->obj(v->MakeObject().get());
    menu->Items()->Add(item.get());
    vars.push_back(v);
  }
  auto submenu = create<_CMenuItem>();
  auto sd = create<_CDefinition>();
  sd->Initialize("sub_menu", ddoKMenuDef);
  submenu->Definition(sd.get());
  menu->Items()->Add(submenu.get());

  VXRHCRVH__000Ctrl::frmCurveAssignment dialog;
  dialog.menu(menu.get());
  dialog.VarField(1, vars[3].get());
  dialog.VarField(4, vars[2].get());  // not listed: shows entry 0 and loses it on OK
  EXPECT_EQ(testing_support::errorOf([&] { dialog.VarField(6); }),
            static_cast<std::int32_t>(0x80070057u));
  std::vector<std::string> entries;
  std::vector<std::int32_t> itemData, selected;
  ui.onNextModal([&](plat::HWND) {
    plat::ControlHost& c = dialog.Controls();
    plat::Unknown* list = c.Item("cmbCurve", 0);
    for (std::int32_t i = 0; i < plat::getProperty(list, "ListCount").toI4(); ++i) {
      entries.push_back(plat::getProperty(list, "List", {Variant(i)}).toText());
      itemData.push_back(plat::getProperty(list, "ItemData", {Variant(i)}).toI4());
    }
    for (int row = 0; row < 6; ++row)
      selected.push_back(plat::getProperty(c.Item("cmbCurve", row), "ListIndex").toI4());
    plat::putProperty(c.Item("cmbCurve", 5), "ListIndex", Variant(1));
    ui.click(c.windowOf("cmdOk"));
  });
  dialog.Show(1);
  EXPECT_EQ(entries, (std::vector<std::string>{" - not assigned - ", "Level [m]",
                                               "Temperature [degC]", "Volume", "% Output [%]"}));
  EXPECT_EQ(itemData, (std::vector<std::int32_t>{0, 1, 2, 4, 5}));
  EXPECT_EQ(selected, (std::vector<std::int32_t>{0, 3, 0, 0, 0, 0}));
  EXPECT_TRUE(dialog.OkPressed());
  EXPECT_EQ(dialog.VarField(1)->Definition()->Name(), "volume");
  EXPECT_FALSE(dialog.VarField(4));
  EXPECT_EQ(dialog.VarField(5)->Definition()->Name(), "level");
}

}  // namespace
