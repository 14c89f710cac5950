// The trend control's window: where its children go at a size, which dialog buttons are
// enabled, its design, the chart members it calls by identifier, and a picture of it recording.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/com/persistence.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/picture_files.h"
#include "platform/ui/focus.h"
#include "platform/win/picture.h"
#include "sdkmodules/trend/tests/trend_control_fixture.h"
#include "sdkmodules/trend/tests/trend_recorder_probe.h"

namespace trend_control_tests {
namespace {

namespace chart = CRVHARTSDKTrend2::chart;

struct Place {
  double left, top, width, height;
  bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Place& p) {
  return o << "(" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << ")";
}

class TrendLayoutTest : public TrendControlTest {
 protected:
  Place placeOf(std::string_view child) {
    plat::ControlHost& c = trend->Controls();
    return {c.Left(child), c.Top(child), c.Width(child), c.Height(child)};
  }
};

TEST_F(TrendLayoutTest, TheChildrenTakeTheirPlacesAtTheControlsSize) {
  addControl(7650, 4530);
  const std::map<std::string, Place> expected = {
      {"Trend", {300, 0, 7350, 4230}},        {"cmdConfig", {0, 0, 300, 300}},
      {"cmdAssignment", {0, 300, 300, 300}},  {"cmdSave", {0, 600, 300, 300}},
      {"cmdSaveCSV", {0, 900, 300, 300}},     {"cmdLoadCSV", {0, 1200, 300, 300}},
      {"cmdYScOpti", {0, 3630, 300, 300}},    {"cmdVOptimize", {0, 3930, 300, 300}},
      {"cmdVHOptimize", {0, 4230, 300, 300}}, {"cmdHOptimize", {300, 4230, 300, 300}},
      {"cmdZoomM5", {3075, 4230, 300, 300}},  {"cmdZoomM2", {3375, 4230, 300, 300}},
      {"chkLoop", {3675, 4230, 300, 300}},    {"cmdZoomP2", {3975, 4230, 300, 300}},
      {"cmdZoomP5", {4275, 4230, 300, 300}},  {"picScreenShot", {2280, 600, 2055, 1935}},
  };
  for (const auto& [name, place] : expected) EXPECT_EQ(placeOf(name), place) << name;
  EXPECT_TRUE(trend->Controls().Visible("Trend"));
  EXPECT_FALSE(trend->Controls().Visible("picScreenShot"));
  EXPECT_EQ(trend->BackColor(), 0x8000000Cu);
}

TEST_F(TrendLayoutTest, TheChartHidesWithoutRoomAndShowsAgain) {
  addControl(7650, 4530);
  struct Row {
    std::int32_t width, height;
    bool shown;
  };
  const Row rows[] = {{300, 4530, false},
                      {7650, 4530, true},
                      {7650, 300, false},
                      {315, 315, true},
                      {2010, 1005, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.width) + " x " + std::to_string(r.height));
    form.Controls().Move("trend", 0, 0, r.width, r.height);
    ui.pump();
    EXPECT_EQ(trend->Controls().Visible("Trend"), r.shown);
    if (r.shown) EXPECT_EQ(placeOf("Trend"), (Place{300, 0, r.width - 300.0, r.height - 300.0}));
  }
}

TEST_F(TrendLayoutTest, TheDialogButtonsFollowTheManagersSwitchAndTheOnlineState) {
  struct Row {
    bool online, allowed;
  };
  for (const Row r : {Row{true, true}, Row{true, false}, Row{false, true}, Row{false, false}}) {
    SCOPED_TRACE(std::string(r.online ? "online" : "offline") + (r.allowed ? " allowed" : ""));
    if (trend) {
      trend->Disconnect();
      form.Controls().Remove("trend");
      trend = nullptr;
    }
    manager->privateDialogs(r.allowed);
    ui.prompt().answerButton(plat::IDOK);  // no configuration file
    ASSERT_EQ(initialize(r.online ? "" : "isonline=0"), plat::S_OK);
    for (std::string_view b : {"cmdAssignment", "cmdSave", "cmdSaveCSV"})
      EXPECT_EQ(enabled(b), r.online && r.allowed) << b;
    for (std::string_view b : {"cmdConfig", "cmdLoadCSV"}) EXPECT_EQ(enabled(b), r.allowed) << b;
    EXPECT_EQ(get(chart::UserDialogEnabled).toBool(), r.allowed);
    for (std::string_view b : {"cmdVHOptimize", "cmdZoomP2", "chkLoop", "cmdYScOpti"})
      EXPECT_TRUE(enabled(b)) << b;
    // A resize applies the switch as it is then.
    manager->privateDialogs(!r.allowed);
    form.Controls().Move("trend", 0, 0, 6000, 4000);
    ui.pump();
    EXPECT_EQ(enabled("cmdConfig"), !r.allowed);
  }
}

TEST_F(TrendLayoutTest, TheDesignGivesTheButtonsTheirPicturesTipsAndFocusOrder) {
  addControl();
  plat::ControlHost& c = trend->Controls();
  std::vector<std::string> focusOrder;
  for (const std::string& name : c.names())
    if (c.windowOf(name) && name != "picScreenShot") focusOrder.push_back(name);
  std::sort(focusOrder.begin(), focusOrder.end(), [&](const std::string& a, const std::string& b) {
    return c.TabIndex(a) < c.TabIndex(b);
  });
  EXPECT_EQ(focusOrder, (std::vector<std::string>{
                            "cmdVOptimize", "cmdHOptimize", "cmdVHOptimize", "chkLoop", "cmdZoomP5",
                            "cmdZoomP2", "cmdZoomM2", "cmdZoomM5", "cmdConfig", "cmdAssignment",
                            "cmdYScOpti", "Trend", "cmdSave", "cmdSaveCSV", "cmdLoadCSV"}));
  const auto tip = [&](std::string_view b) {
    return plat::getProperty(c.Extender(b).get(), "ToolTipText").toText();
  };
  EXPECT_EQ(tip("cmdSaveCSV"), "Save trend data to file");
  EXPECT_EQ(tip("cmdLoadCSV"), "Load trend data from file");
  EXPECT_EQ(tip("cmdSave"), "");
  std::set<std::string> masked;
  for (const std::string& name : c.names()) {
    if (!name.starts_with("cmd") && name != "chkLoop") continue;
    const Variant picture = plat::getProperty(c.Item(name), "Picture");
    const auto pixels = plat::picturePixels(plat::query<plat::IPicture>(picture.objectPtr()).get());
    ASSERT_TRUE(pixels) << name;
    EXPECT_EQ(pixels->width, name == "cmdSaveCSV" ? 19 : 16) << name;
    if (plat::getProperty(c.Item(name), "UseMaskColor").toBool()) {
      EXPECT_EQ(plat::getProperty(c.Item(name), "MaskColor").toI4(), 0x00FF00FF) << name;
      masked.insert(name);
    }
  }
  EXPECT_EQ(masked, (std::set<std::string>{"cmdSave", "cmdSaveCSV", "cmdLoadCSV"}));
  EXPECT_EQ(plat::getProperty(c.Item("Label1", 0), "Caption").toText(), "Label1");
  const auto label = c.Extender("Label1", 0);
  EXPECT_TRUE(plat::getProperty(label.get(), "Visible").toBool());
  trend->Configure(plat::Collection(), 1);
  EXPECT_FALSE(plat::getProperty(label.get(), "Visible").toBool()) << "Configure hides it";
}

TEST_F(TrendLayoutTest, EveryChartMemberIdentifierIsTheOneItsNameAnswers) {
  addControl();
  const auto dispatch = plat::query<plat::IDispatch>(trend->chartObject());
  ASSERT_TRUE(dispatch);
  for (const chart::MemberName& m : chart::kMemberNames) {
    plat::DispId id = 0;
    ASSERT_EQ(dispatch->GetIDsOfNames(m.name, &id), plat::S_OK) << m.name;
    EXPECT_EQ(id, m.id) << m.name;
  }
}

TEST_F(TrendLayoutTest, AControlOfSixRecordedCurvesIsDrawnWithItsCaptionsAndColours) {
  const char* names[] = {"level", "distance", "volume", "current", "temperature", "quality"};
  for (int k = 0; k < 6; ++k) variable(names[k], Variant(10.0 * (k + 1)), "m");
  configure({}, std::vector<std::string>(std::begin(names), std::end(names)));
  addControl(640 * 15, 480 * 15);
  ASSERT_EQ(initialize(), plat::S_OK);
  for (int t = 1; t <= 40; ++t) {
    for (int k = 0; k < 6; ++k)
      push(names[k], sdk::sdkAOValue, Variant(10.0 * (k + 1) + 8 * std::sin(t / (3.0 + k))));
    ui.advance(1000);
  }
  trend->FitAllScales();
  const std::string png = folder / "trend.png";
  ui.renderPng(trend->hWnd(), png);
  const auto picture = plat::LoadPicture(png);
  ASSERT_TRUE(picture);
  const auto pixels = plat::picturePixels(picture.get());
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 640);
  EXPECT_EQ(pixels->height, 480);
  // Each curve's colour is drawn.
  std::set<std::uint32_t> drawn(pixels->pixels.begin(), pixels->pixels.end());
  for (int k = 0; k < 6; ++k) {
    const std::uint32_t bgr = static_cast<std::uint32_t>(
        CRVHARTSDKTrend2::TrendRecorderProbe::curveColors(*trend)[static_cast<std::size_t>(k)]);
    const std::uint32_t rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    EXPECT_TRUE(drawn.count(rgb) || drawn.count(rgb | 0xFF000000u)) << "curve " << k;
  }
  // The scales' captions are painted.
  std::set<std::string> texts;
  if (const plat::Canvas* surface = ui.displayList(trend->Controls().windowOf("Trend")))
    for (const plat::DrawOp& op : surface->ops())
      if (op.kind == plat::OpKind::Text) texts.insert(op.text);
  for (const char* n : names) EXPECT_TRUE(texts.count(std::string(n) + " [m]")) << n;
}

}  // namespace
}  // namespace trend_control_tests

namespace trend_control_tests {
namespace {

TEST_F(TrendControlTest, AControlReadFromSavedPropertiesStartsAsANewOne) {
  const auto saved = plat::makePropertyBag();
  trend = dynamic_cast<ctrlStdTrend*>(
      form.Controls().Add(CRVHARTSDKTrend2::kTrendControlProgId, "trend", saved.get()));
  ASSERT_TRUE(trend);
  form.Controls().Move("trend", 0, 0, 7650, 4530);
  form.Controls().Visible("trend", true);
  ui.pump();
  EXPECT_TRUE(plat::getProperty(trend->Controls().Item("cmdZoomP2"), "Picture").isObject());
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveColors(*trend)[2],
            get(chart::CurveColor, {Variant(2)}).toI4());
  put(chart::YScActualRangeMin, 1, Variant(0.0));
  put(chart::YScActualRangeMax, 1, Variant(100.0));
  click("cmdZoomP2");
  EXPECT_EQ(scaleMin(1), 25) << "its buttons work";
}

}  // namespace
}  // namespace trend_control_tests
