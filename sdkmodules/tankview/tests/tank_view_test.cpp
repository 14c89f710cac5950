// The tank view on the scripted SDK manager: the observers its modes make and let go, the lamp,
// the level and percent texts with the tank picture of the percent's step, the captions, the
// end of its observation and the layout of its panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "sdkmodules/tankview/tests/tank_view_fixture.h"
#include "sdkmodules/tankview/tests/tank_view_probe.h"
#include "testing/error_of.h"

namespace tank_view_tests {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

class TankView : public TankViewTest {};

TEST_F(TankView, ModesObserveTheirSourceAndThePercentOnce) {
  start();
  EXPECT_EQ(view->text("lblHeader", "Caption"), "Tank View");
  EXPECT_EQ(view->text("lblCrv", "Caption"), "Heron");
  ASSERT_TRUE(CRVTankView_E4::TankViewProbe::Observers(*view));
  EXPECT_EQ(CRVTankView_E4::TankViewProbe::Observers(*view)->size(), 1u);
  EXPECT_EQ(enabled("measure_type"), 1);

  available("measure_type", Variant(std::int32_t{0}));
  EXPECT_EQ(CRVTankView_E4::TankViewProbe::Mode(*view), 0);
  EXPECT_EQ(enabled("level_value"), 1);
  EXPECT_EQ(enabled("percent_range"), 1);
  EXPECT_TRUE(view->shown("picTankBack"));
  EXPECT_FALSE(view->shown("panelWarning"));

  // Another mode of the same source keeps the observer.
  value("measure_type", Variant(std::int32_t{3}));
  EXPECT_EQ(CRVTankView_E4::TankViewProbe::Mode(*view), 3);
  EXPECT_EQ(callsLike("GetObjectID 0 level_value"), 1);
  EXPECT_EQ(enabled("level_value"), 1);

  // A message mode of another source lets the level go and observes nothing new.
  value("measure_type", Variant(std::int32_t{4}));
  EXPECT_EQ(enabled("level_value"), 0);
  EXPECT_EQ(callsStarting("GetObjectID 0 distance_value"), 0);
  EXPECT_TRUE(view->shown("panelWarning"));
  EXPECT_FALSE(view->shown("picTankBack"));
  EXPECT_EQ(view->text("lblWarning", "Caption"),
            "The device measures flow in an open channel: there is no tank to show.");

  // The next mode of a third source observes it; the percent is not observed again.
  value("measure_type", Variant(std::int32_t{2}));
  EXPECT_EQ(enabled("volume_value"), 1);
  EXPECT_EQ(callsLike("GetObjectID 0 percent_range"), 1);
  EXPECT_EQ(enabled("percent_range"), 1);
}

TEST_F(TankView, AModeOfTheSameSourceObservesTheLevelAgainAfterAMessageModeLetItGo) {
  start();
  available("measure_type", Variant(std::int32_t{2}));
  value("measure_type", Variant(std::int32_t{1}));
  EXPECT_EQ(enabled("volume_value"), 0);
  EXPECT_EQ(enabled("level_value"), 0) << "a message mode observes nothing";
  value("measure_type", Variant(std::int32_t{0}));
  EXPECT_EQ(enabled("level_value"), 1) << "the same source as the message mode's";
  available("level_value", Variant(1.5), "m");
  EXPECT_EQ(view->text("txtValue", "Text"), "1.50");

  // So is a level the first mode named in a message mode.
  ASSERT_EQ(view->Disconnect(), plat::S_OK);
  form.Controls().Remove("tank");
  value("measure_type", Variant(std::int32_t{1}));
  start();
  EXPECT_TRUE(view->shown("panelWarning"));
  EXPECT_EQ(enabled("level_value"), 0);
  value("measure_type", Variant(std::int32_t{0}));
  EXPECT_EQ(enabled("level_value"), 1);
}

TEST_F(TankView, TheLampShinesForASecondAfterAMeasurementTypeUpdateOnly) {
  start();
  EXPECT_EQ(lampShown(), 1);
  available("measure_type", Variant(std::int32_t{0}));
  EXPECT_EQ(lampShown(), 2);
  ui.advance(999);
  EXPECT_EQ(lampShown(), 2);
  ui.advance(1);
  EXPECT_EQ(lampShown(), 1);
  available("level_value", Variant(1.0), "m");
  available("percent_range", Variant(10.0), "%");
  EXPECT_EQ(lampShown(), 1) << "level and percent updates leave the lamp";
  ui.advance(2000);
  EXPECT_EQ(lampShown(), 1);
}

TEST_F(TankView, ALanguageChangeBeforeTheFirstModeAsksForModeZero) {
  std::string modes(kTestModes);
  modes.replace(modes.find("enum='0'"), 8, "enum='9'");
  start(testConfiguration("{0}Tank_{1}.bmp", modes));
  EXPECT_EQ(testing_support::errorOf([&] { plat::check(view->OnLanguageIDChange("de")); }), 5)
      << "no mode 0";

  ASSERT_EQ(view->Disconnect(), plat::S_OK);
  form.Controls().Remove("tank");
  start(testConfiguration("{0}Tank_{1}.bmp",
                          "<MeasurementType><source>measure_type</source><enums>"
                          "<value enum='0' source='x' messageRef='Message.NoTankInFlowMode'/>"
                          "</enums></MeasurementType>"));
  ASSERT_EQ(view->OnLanguageIDChange("de"), plat::S_OK);
  EXPECT_EQ(view->text("lblWarning", "Caption"),
            "Das Gerät misst den Durchfluss in einem offenen Gerinne: es gibt keinen Tank zu "
            "zeigen.");
  EXPECT_EQ(view->text("lblHeader", "Caption"), "Tankansicht");
  EXPECT_EQ(view->text("lblPercent", "Caption"), "Ausgang");
  EXPECT_EQ(view->text("frmParameters", "Caption"), "  Parameter  ");
}

TEST_F(TankView, EitherOrderOfTheEndLeavesNoObserverAttached) {
  for (bool queryFirst : {true, false}) {
    start();
    available("measure_type", Variant(std::int32_t{0}));
    value("measure_type", Variant(std::int32_t{1}));  // the level observer let go
    value("measure_type", Variant(std::int32_t{0}));
    std::int32_t answer = 0;
    if (queryFirst) {
      ASSERT_EQ(view->QueryDisconnect(&answer), plat::S_OK);
      EXPECT_EQ(answer, 4);
      EXPECT_FALSE(CRVTankView_E4::TankViewProbe::Observers(*view));
    }
    ASSERT_EQ(view->Disconnect(), plat::S_OK);
    if (!queryFirst) {
      ASSERT_EQ(view->QueryDisconnect(&answer), plat::S_OK);
      EXPECT_EQ(answer, 4);
    }
    for (const char* name : {"measure_type", "level_value", "percent_range"})
      EXPECT_EQ(enabled(name), 0) << name;
    EXPECT_EQ(callsStarting("Attach "), callsStarting("Detach ")) << "every attach detached";
    const int heard = callsStarting("Attach ");
    value("measure_type", Variant(std::int32_t{2}));
    EXPECT_EQ(callsStarting("Attach "), heard) << "an update after the end reaches nobody";
    form.Controls().Remove("tank");
    manager->clearCalls();
  }
}

// The level's text by its unit.
TEST_F(TankView, TheLevelShowsItsDecimalsByItsUnit) {
  start();
  available("measure_type", Variant(std::int32_t{0}));
  struct LevelCase {
    const char* unit;
    double value;
    const char* text;
    const char* shownUnit;
  };
  const LevelCase cases[] = {
      {"m", 1.23456, "1.23", "m"},
      {"ft", 1.23456, "1.235", "ft"},
      {"M", 1.23456, "1.2", "M"},
      {"mm", 1.23456, "1.2", "mm"},
      {"m", kInfinity, "IEEE+Infinite", ""},
      {"m", std::nan(""), "IEEE+Infinite", ""},
      // A unit in several languages: its part in the view's language.
      {"ft|de|ft|ru|фут", 1.23456, "1.235", "ft"},
  };
  for (const LevelCase& c : cases) {
    push("level_value", sdk::sdkAOUnit, Variant(std::string(c.unit)));
    available("level_value", Variant(c.value), c.unit);
    EXPECT_EQ(view->text("txtValue", "Text"), c.text) << c.unit << " " << c.value;
    EXPECT_EQ(view->text("lblLevelUnit", "Caption"), c.shownUnit) << c.unit;
    value("level_value", Variant(0.5));
  }
  // A value that is no number fails its update and leaves the display.
  value("level_value", Variant(2.0));
  EXPECT_EQ(view->text("txtValue", "Text"), "2.000");
  value("level_value", Variant("no number"));
  EXPECT_EQ(view->text("txtValue", "Text"), "2.000");
}

TEST_F(TankView, ThePercentIsClampedAndPicksTheTankOfItsStep) {
  start();
  EXPECT_EQ(tankPictureWidth(), 0) << "no picture before the first percent";
  available("measure_type", Variant(std::int32_t{0}));
  struct PercentCase {
    double percent;
    const char* text;
    int step;
  };
  const PercentCase cases[] = {{150, "100.0", 100}, {-3, "0.0", 0},
                               {12.5, "12.5", 10},  {2.5, "2.5", 0},
                               {3.5, "3.5", 5},     {97.4, "97.4", 95},
                               {97.6, "97.6", 100}, {kInfinity, "IEEE+Infinite", 0}};
  for (const PercentCase& c : cases) {
    value("percent_range", Variant(50.0));
    available("percent_range", Variant(c.percent), "%");
    EXPECT_EQ(view->text("txtPercent", "Text"), c.text) << c.percent;
    EXPECT_EQ(tankPictureWidth(), 20 + c.step) << c.percent;
  }
  EXPECT_EQ(view->text("lblPercentUnit", "Caption"), "") << "an infinite percent has no unit";

  // A picture that cannot be loaded keeps the one shown.
  folder_.make("Tank_40.bmp", "not a picture");
  value("percent_range", Variant(41.0));
  EXPECT_EQ(view->text("txtPercent", "Text"), "41.0");
  EXPECT_EQ(tankPictureWidth(), 20) << "Tank_0.bmp";
}

TEST_F(TankView, APatternWithoutTheStepShowsOnePictureForEveryPercent) {
  start(testConfiguration("{0}Tank_50.bmp"));
  available("measure_type", Variant(std::int32_t{0}));
  for (double percent : {0.0, 33.0, 100.0}) {
    available("percent_range", Variant(percent), "%");
    EXPECT_EQ(tankPictureWidth(), 70) << "Tank_50.bmp";
  }
}

TEST_F(TankView, CaptionsComeFromTheLevelsLabelOrTheModesKey) {
  start();
  available("measure_type", Variant(std::int32_t{0}));
  EXPECT_EQ(view->text("lblLevel", "Caption"), "Level");
  push("level_value", sdk::sdkAOLabelRefString, Variant("Level of liquid"));
  value("measure_type", Variant(std::int32_t{3}));
  EXPECT_EQ(view->text("lblLevel", "Caption"), "Level of liquid") << "the variable's own label";
  value("measure_type", Variant(std::int32_t{5}));
  EXPECT_EQ(view->text("lblLevel", "Caption"), "Label not found!");
  // A mode number without a mode leaves the panels, the lamp and the texts.
  ui.advance(1000);
  value("measure_type", Variant(std::int32_t{8}));
  EXPECT_EQ(lampShown(), 1);
  EXPECT_EQ(view->text("lblLevel", "Caption"), "Label not found!");
}

TEST_F(TankView, AMissingConfigurationShowsItsNotFoundTexts) {
  start("<root>");
  EXPECT_EQ(view->text("lblCrv", "Caption"),
            "Value for DeviceName              in configuration file not found.");
  EXPECT_EQ(enabled(""), 0);
  EXPECT_EQ(testing_support::errorOf([&] { plat::check(view->OnLanguageIDChange("en")); }), 5);
}

// ---- layout ---------------------------------------------------------------------------------

struct Placed {
  double left, top, width, height;
};

class TankViewLayout : public TankViewTest {
 protected:
  // The control's window at that size in pixels.
  void size(int width, int height) {
    form.Controls().Move("tank", 0, 0, width * 15, height * 15);
    ui.pump();
  }
  Placed at(std::string_view name) {
    plat::ControlHost& c = view->Controls();
    return {c.Left(name), c.Top(name), c.Width(name), c.Height(name)};
  }
};

TEST_F(TankViewLayout, WideAndHighTheContentFillsTheControlWithoutBars) {
  start();
  size(700, 500);
  const Placed back = at("picBack");
  EXPECT_EQ(back.left, 0);
  EXPECT_EQ(back.top, 2);
  EXPECT_EQ(back.width, 699);
  EXPECT_EQ(back.height, 497);
  EXPECT_FALSE(CRVTankView_E4::TankViewProbe::ScrollBars(*view)->HScroll());
  EXPECT_FALSE(CRVTankView_E4::TankViewProbe::ScrollBars(*view)->VScroll());
  EXPECT_EQ(at("picParBack").left, 481);
  EXPECT_EQ(at("picCrvBack").left, 481);
  EXPECT_EQ(at("picTankBack").width, 479);
  EXPECT_EQ(at("picTank").width, 476);
  EXPECT_EQ(at("picHeaderBack").width, 697);
  EXPECT_EQ(at("picHeader").width, 697 - 3 - at("picHeader2").width);
  EXPECT_EQ(at("panelWarning").width, 694);
}

TEST_F(TankViewLayout, SmallTheContentKeepsItsSizeAndScrolls) {
  start();
  // 16 pixels of each window scroll bar: an inner size of 600 x 400.
  size(616, 416);
  EXPECT_EQ(view->ScaleWidth(), 600);
  EXPECT_EQ(view->ScaleHeight(), 400);
  EXPECT_TRUE(CRVTankView_E4::TankViewProbe::ScrollBars(*view)->HScroll());
  EXPECT_TRUE(CRVTankView_E4::TankViewProbe::ScrollBars(*view)->VScroll());
  EXPECT_EQ(CRVTankView_E4::TankViewProbe::ScrollBars(*view)->HPage(), 600);
  EXPECT_EQ(CRVTankView_E4::TankViewProbe::ScrollBars(*view)->VPage(), 400);
  EXPECT_EQ(at("picBack").width, 649);
  EXPECT_EQ(at("picBack").height, 457);

  // A scroll position moves the content to its negative.
  CRVTankView_E4::TankViewProbe::ScrollBars(*view)->HPos(10);
  plat::SendMessage(view->hWnd(), plat::WM_HSCROLL, plat::SB_LINEDOWN, 0);
  ui.pump();
  EXPECT_EQ(CRVTankView_E4::TankViewProbe::ScrollBars(*view)->HPos(), 20);
  EXPECT_EQ(at("picBack").left, -20);
}

TEST_F(TankViewLayout, SixHundredFiftyPixelsAreTooNarrowSixHundredFiftyOneAreNot) {
  start();
  size(650, 500);
  EXPECT_TRUE(CRVTankView_E4::TankViewProbe::ScrollBars(*view)->HScroll());
  EXPECT_EQ(at("picBack").width, 649);
  size(651, 500);
  EXPECT_FALSE(CRVTankView_E4::TankViewProbe::ScrollBars(*view)->HScroll());
  EXPECT_EQ(at("picBack").width, 650);
}

TEST_F(TankViewLayout, TheDeviceStaysCentredInItsArea) {
  start();
  const Placed device = at("picDevice");
  EXPECT_EQ(device.width, 100) << "sized to its picture";
  EXPECT_EQ(device.left, std::nearbyint((217 - 100) / 2.0));
  EXPECT_EQ(device.top, 0);
  EXPECT_EQ(at("lblCrv").top, device.height);
  view->Controls().Move("picCrvBack", at("picCrvBack").left, at("picCrvBack").top, 301,
                        at("picCrvBack").height);
  size(900, 700);
  EXPECT_EQ(at("picDevice").left, 100) << "(301 - 100) / 2, halves to even";
  EXPECT_EQ(at("lblCrv").left, std::nearbyint((301 - at("lblCrv").width) / 2));
  const Placed warning = at("panelWarning");
  const Placed text = at("lblWarning");
  EXPECT_EQ(text.left, std::nearbyint(warning.width / 6));
  EXPECT_EQ(text.top, std::nearbyint(warning.height / 3));
}

// The tank picture takes as much of its canvas as its proportions let it, in the middle, at
// every size of the view: a wide picture the canvas's width, a tall one its height.
TEST_F(TankViewLayout, TheTankPictureFillsItsCanvas) {
  folder_.make("Tank_50.bmp", pictureBytes(60, 80, 0x00FF00));
  start();
  available("measure_type", Variant(std::int32_t{0}));
  for (const auto& [percent, pictureWidth, pictureHeight] :
       {std::tuple{50.0, 60.0, 80.0}, std::tuple{40.0, 60.0, 10.0}}) {
    available("percent_range", Variant(percent), "%");
    for (const auto& [width, height] : {std::pair{700, 500}, std::pair{1000, 800}}) {
      size(width, height);
      SCOPED_TRACE(std::to_string(percent) + " at " + std::to_string(width) + " x " +
                   std::to_string(height));
      const Placed canvas = at("picTank"), tank = at("imgTank");
      const double scale = std::min(canvas.width / pictureWidth, canvas.height / pictureHeight);
      EXPECT_NEAR(tank.width, pictureWidth * scale, 1);
      EXPECT_NEAR(tank.height, pictureHeight * scale, 1);
      EXPECT_TRUE(tank.width >= canvas.width - 1 || tank.height >= canvas.height - 1);
      EXPECT_NEAR(tank.left, (canvas.width - tank.width) / 2, 1);
      EXPECT_NEAR(tank.top, (canvas.height - tank.height) / 2, 1);
    }
  }
}

}  // namespace
}  // namespace tank_view_tests
