// Every member and event of the two chart classes, reached by its dispatch identifier.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/draw/font_object.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/control_events.h"
#include "standins/chart/src/scale_control.h"
#include "standins/chart/src/trend_control.h"
#include "standins/chart/tests/chart_fixture.h"
#include "testing/table_step.h"

using namespace CURVIXLib;

namespace {

struct Member {
  std::string_view name;
  plat::DispId id;
};

// Each name a member answers to, the names of the trend page and the bar controls and those of
// the SDK modules side by side.
constexpr Member kScaleMembers[] = {
    {"Caption", -518},        {"Font", -512},         {"TickSize", 9},      {"MarginRight", 13},
    {"MarginLow", 13},        {"MarginLeft", 14},     {"MarginHeight", 14}, {"RangeMin", 15},
    {"RangeMax", 16},         {"Resolution", 17},     {"ActualMin", 18},    {"ActualRangeMin", 18},
    {"ActualMax", 19},        {"ActualRangeMax", 19}, {"DataRangeMin", 20}, {"DataRangeMax", 21},
    {"DataRangeEnabled", 22}, {"Mirrored", 23},       {"Interactive", 27},  {"ScaleImage", 42},
    {"ValueToPoint", 43},     {"ValueToPixel", 43},   {"DrawScaleTo", 56},  {"LockUpdate", 1},
};
constexpr Member kTrendMembers[] = {
    {"UpdateLock", 1},
    {"LockUpdate", 1},
    {"DisplayOption17", 17},
    {"DisplayOption18", 18},
    {"DisplayOption19", 19},
    {"DisplayOption22", 22},
    {"BorderStyle", -504},
    {"Font", -512},
    {"LoopZoom", 20},
    {"ZoomEnabled", 20},
    {"IdenticalXData", 23},
    {"DialogsAllowed", 27},
    {"UserDialogEnabled", 27},
    {"TimeTitle", 42},
    {"XScText", 42},
    {"LanguageId", 61},
    {"UserLanguage", 61},
    {"XScRangeMin", 44},
    {"XScRangeMax", 45},
    {"TimeMin", 47},
    {"XScActualRangeMin", 47},
    {"TimeMax", 48},
    {"XScActualRangeMax", 48},
    {"TimeDataMin", 49},
    {"XScDataRangeMin", 49},
    {"TimeDataMax", 50},
    {"XScDataRangeMax", 50},
    {"XScDataRangeEnabled", 51},
    {"Picture", 62},
    {"TrendImage", 62},
    {"DrawToDC", 95},
    {"DrawTrendTo", 95},
    {"SaveDisplayState", 93},
    {"RestoreDisplayState", 94},
    {"AddPointTime", 65},
    {"AddCurveX", 65},
    {"AddPointValue", 66},
    {"AddCurveY", 66},
    {"ClearCurve", 67},
    {"CurvePointCount", 68},
    {"CurveValueCount", 68},
    {"CurveSampleCount", 69},
    {"FindCurvePoint", 70},
    {"GetPointTime", 74},
    {"GetCurveX", 74},
    {"GetPointValue", 75},
    {"GetCurveY", 75},
    {"SetCurveY", 77},
    {"GetCurveExtent", 78},
    {"GetCurveDataRange", 78},
    {"ToChartTime", 87},
    {"DateToX", 87},
    {"GetPlotArea", 92},
    {"ShowConfigDialog", 96},
    {"ShowSettingsDialog", 96},
    {"ScaleTitle", 98},
    {"YScText", 98},
    {"ScaleColor", 99},
    {"YScForeColor", 99},
    {"ScaleRangeMin", 100},
    {"YScRangeMin", 100},
    {"ScaleRangeMax", 101},
    {"YScRangeMax", 101},
    {"ScaleMin", 103},
    {"YScActualRangeMin", 103},
    {"ScaleMax", 104},
    {"YScActualRangeMax", 104},
    {"ScaleValueMin", 105},
    {"YScDataRangeMin", 105},
    {"ScaleValueMax", 106},
    {"YScDataRangeMax", 106},
    {"YScDataRangeEnabled", 107},
    {"ScaleHasData", 111},
    {"YScActive", 111},
    {"CurveLabel", 119},
    {"CurveText", 119},
    {"CurveColor", 120},
    {"CurveVisible", 128},
    {"CurveScale", 130},
    {"CurveOption2", 131},
    {"CurveStyle", 132},
    {"CurveOption", 132},
    {"NewPointValue", 126},
    {"CurveValue", 126},
    {"NewPointStatus", 127},
    {"CurveValueInvalid", 127},
    {"NewPointTime", 125},
    {"CurveTime", 125},
};
constexpr Member kScaleEvents[] = {{"ActualRangeChanged", 20}};
constexpr Member kTrendEvents[] = {{"CurveColorChanged", 19}, {"ScaleColorChanged", 20}};

class ChartMembersTest : public chart_fixture::ChartHostTest {};

TEST_F(ChartMembersTest, EveryMemberAndEventAnswersByItsDispatchIdentifier) {
  struct Case {
    std::string_view progId;
    std::span<const Member> members;
    std::span<const Member> events;
  };
  const Case cases[] = {
      {kScaleProgId, kScaleMembers, kScaleEvents},
      {kTrendProgId, kTrendMembers, kTrendEvents},
  };
  int n = 0;
  for (const Case& c : cases) {
    auto control = add(c.progId, "Control" + std::to_string(++n), plat::RECT{0, 0, 300, 200});
    ASSERT_TRUE(control) << c.progId;
    for (const Member& m : c.members) {
      plat::DispId found = 0;
      EXPECT_EQ(control->GetIDsOfNames(m.name, &found), plat::S_OK) << m.name;
      EXPECT_EQ(found, m.id) << c.progId << "." << m.name;
      std::string upper(m.name);
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(control->GetIDsOfNames(upper, &found), plat::S_OK) << "without regard to case";
    }
    plat::DispId none = 0;
    EXPECT_EQ(control->GetIDsOfNames("NoSuchMember", &none), plat::DISP_E_UNKNOWNNAME);
    EXPECT_EQ(control->GetIDsOfNames("", &none), plat::DISP_E_UNKNOWNNAME);
    EXPECT_EQ(none, plat::DISPID_UNKNOWN);
    auto events = plat::query<plat::IControlEvents>(control.get());
    ASSERT_TRUE(events);
    ASSERT_EQ(events->Events().size(), c.events.size());
    for (const Member& e : c.events) {
      const plat::ControlEvent* found = plat::findEvent(events->Events(), e.id);
      ASSERT_TRUE(found) << e.name;
      EXPECT_EQ(found->name, e.name);
    }
  }
}

// Each property answers a read by identifier; a put of what it read changes nothing.
TEST_F(ChartMembersTest, PropertiesReadAndWriteBackByIdentifier) {
  auto scale = add(kScaleProgId, "DScale", plat::RECT{0, 0, 300, 40});
  auto trend = add(kTrendProgId, "Chart", plat::RECT{0, 300, 300, 200});
  struct Case {
    plat::IDispatch* object;
    plat::DispId id;
    plat::Variant index;
  };
  const Case cases[] = {
      {scale.get(), -518, {}},
      {scale.get(), 9, {}},
      {scale.get(), 13, {}},
      {scale.get(), 14, {}},
      {scale.get(), 15, {}},
      {scale.get(), 16, {}},
      {scale.get(), 17, {}},
      {scale.get(), 18, {}},
      {scale.get(), 19, {}},
      {scale.get(), 27, {}},
      {scale.get(), 1, {}},
      {scale.get(), 20, {}},
      {scale.get(), 21, {}},
      {scale.get(), 22, {}},
      {scale.get(), 23, {}},
      {trend.get(), 1, {}},
      {trend.get(), 17, {}},
      {trend.get(), 18, {}},
      {trend.get(), 19, {}},
      {trend.get(), 22, {}},
      {trend.get(), -504, {}},
      {trend.get(), 20, {}},
      {trend.get(), 23, {}},
      {trend.get(), 27, {}},
      {trend.get(), 42, {}},
      {trend.get(), 61, {}},
      {trend.get(), 47, {}},
      {trend.get(), 48, {}},
      {trend.get(), 49, {}},
      {trend.get(), 50, {}},
      {trend.get(), 44, {}},
      {trend.get(), 45, {}},
      {trend.get(), 51, {}},
      {trend.get(), 107, plat::Variant(2)},
      {trend.get(), 105, plat::Variant(3)},
      {trend.get(), 106, plat::Variant(3)},
      {trend.get(), 128, plat::Variant(7)},
      {trend.get(), 131, plat::Variant(8)},
      {trend.get(), 98, plat::Variant(1)},
      {trend.get(), 98, plat::Variant(0)},
      {trend.get(), 103, plat::Variant(0)},
      {trend.get(), 107, plat::Variant(0)},
      {trend.get(), 99, plat::Variant(6)},
      {trend.get(), 100, plat::Variant(2)},
      {trend.get(), 101, plat::Variant(3)},
      {trend.get(), 103, plat::Variant(4)},
      {trend.get(), 104, plat::Variant(5)},
      {trend.get(), 119, plat::Variant(0)},
      {trend.get(), 120, plat::Variant(11)},
      {trend.get(), 126, plat::Variant(3)},
      {trend.get(), 130, plat::Variant(4)},
      {trend.get(), 132, plat::Variant(5)},
  };
  for (const Case& c : cases) {
    std::vector<plat::Variant> index;
    if (!c.index.isEmpty()) index.push_back(c.index);
    const plat::Variant before =
        plat::invokeById(c.object, c.id, plat::DISPATCH_PROPERTYGET, index);
    std::vector<plat::Variant> args = index;
    args.push_back(before);
    plat::invokeById(c.object, c.id, plat::DISPATCH_PROPERTYPUT, args);
    EXPECT_EQ(plat::invokeById(c.object, c.id, plat::DISPATCH_PROPERTYGET, index).toText(),
              before.toText())
        << c.id;
  }
  // The font is an object whose size the owner sets.
  for (plat::IDispatch* chart : {static_cast<plat::IDispatch*>(scale.get()), trend.get()}) {
    auto font = plat::query<plat::IFontObject>(get(chart, -512).object().get());
    ASSERT_TRUE(font);
    font->Size(12);
    EXPECT_EQ(plat::query<plat::IFontObject>(get(chart, -512).object().get())->Size(), 12);
  }
}

// Every name the SDK modules call the trend chart by reaches its member and works: a property
// put by name reads back by identifier, a method called by name answers or hands out what it
// should. The rows run in order on one chart, each on what the rows before it left.
TEST_F(ChartMembersTest, EveryNameTheModulesCallReachesItsMemberAndWorks) {
  using plat::Variant;
  auto chart = add(kTrendProgId, "Chart", plat::RECT{0, 0, 400, 300});
  // The chart's answers through by-reference arguments.
  struct Outs {
    Variant a, b, c, d;
    static std::string texts(const Outs& o) {
      return o.a.toText() + " " + o.b.toText() + " " + o.c.toText() + " " + o.d.toText();
    }
  };
  Outs outs;
  using Effect = testing_support::TableStep<std::string(plat::IDispatch*, Outs&)>;
  enum class How { Put, Get, Call };
  struct Case {
    std::string_view name;
    How how;
    std::vector<Variant> args;  // a put's index, then its value
    Effect effect;              // for a put, the value read back by identifier
    std::string expected;
  };
  const auto by = [](plat::DispId id, std::vector<Variant> index = {}) {
    return [id, index](plat::IDispatch* c, Outs&) {
      return plat::invokeById(c, id, plat::DISPATCH_PROPERTYGET, index).toText();
    };
  };
  const Effect answer = nullptr;  // a get's or a call's answer is the effect
  const Case cases[] = {
      {"LockUpdate", How::Put, {Variant(true)}, by(1), "True"},
      {"LockUpdate", How::Put, {Variant(false)}, by(1), "False"},
      {"ZoomEnabled", How::Put, {Variant(true)}, by(20), "True"},
      {"UserDialogEnabled", How::Put, {Variant(false)}, by(27), "False"},
      {"IdenticalXData", How::Put, {Variant(true)}, by(23), "True"},
      {"UserLanguage", How::Put, {Variant(7)}, by(61), "7"},
      {"XScText", How::Put, {Variant("Zeit")}, by(42), "Zeit"},
      {"XScActualRangeMin", How::Put, {Variant(1704103200.0)}, by(47), "1704103200"},
      {"XScActualRangeMax", How::Put, {Variant(1704103500.0)}, by(48), "1704103500"},
      {"YScRangeMin", How::Put, {Variant(2), Variant(-50.0)}, by(100, {Variant(2)}), "-50"},
      {"YScRangeMax", How::Put, {Variant(2), Variant(50.0)}, by(101, {Variant(2)}), "50"},
      {"YScActualRangeMin", How::Put, {Variant(2), Variant(-5.0)}, by(103, {Variant(2)}), "-5"},
      {"YScActualRangeMax", How::Put, {Variant(2), Variant(5.0)}, by(104, {Variant(2)}), "5"},
      {"YScText", How::Put, {Variant(2), Variant("m")}, by(98, {Variant(2)}), "m"},
      {"YScForeColor", How::Put, {Variant(2), Variant(0xFF)}, by(99, {Variant(2)}), "255"},
      {"CurveText", How::Put, {Variant(1), Variant("Level")}, by(119, {Variant(1)}), "Level"},
      {"CurveColor", How::Put, {Variant(1), Variant(0xFF00)}, by(120, {Variant(1)}), "65280"},
      {"CurveScale", How::Put, {Variant(1), Variant(2)}, by(130, {Variant(1)}), "2"},
      {"CurveVisible", How::Put, {Variant(1), Variant(true)}, by(128, {Variant(1)}), "True"},
      {"CurveOption", How::Put, {Variant(1), Variant(-1)}, by(132, {Variant(1)}), "-1"},
      {"CurveOption2", How::Put, {Variant(1), Variant(1)}, by(131, {Variant(1)}), "1"},
      {"YScActive", How::Get, {Variant(2)}, answer, "False"},
      {"CurveValueCount", How::Get, {Variant(1)}, answer, "-1"},
      {"CurveValue", How::Put, {Variant(1), Variant(2.5)}, by(126, {Variant(1)}), "2.5"},
      {"CurveTime", How::Put, {Variant(1), Variant(1704103260.0)}, by(68, {Variant(1)}), "1"},
      {"YScActive", How::Get, {Variant(2)}, answer, "True"},
      {"CurveValueInvalid", How::Put, {Variant(1), Variant(-1)}, by(127, {Variant(1)}), "-1"},
      {"CurveTime", How::Put, {Variant(1), Variant(1704103270.0)}, by(68, {Variant(1)}), "2"},
      {"AddCurveX",
       How::Call,
       {Variant(1), Variant(1704103280.0), Variant(1)},
       by(68, {Variant(1)}),
       "3"},
      {"AddCurveY",
       How::Call,
       {Variant(1), Variant(-4.0), Variant(0), Variant(false), Variant(1)},
       [](plat::IDispatch* c, Outs& o) {
         plat::invokeById(c, 78, plat::DISPATCH_METHOD,
                          {Variant(1), Variant::byRef(&o.a), Variant::byRef(&o.b),
                           Variant::byRef(&o.c), Variant::byRef(&o.d)});
         return Outs::texts(o);
       },
       "1704103260 1704103280 -4 2.5"},
      {"GetCurveX",
       How::Call,
       {Variant(1), Variant(3), Variant::byRef(&outs.a), Variant(1)},
       [](plat::IDispatch*, Outs& o) { return o.a.toText(); },
       "1704103280"},
      {"GetCurveY",
       How::Call,
       {Variant(1), Variant(1), Variant::byRef(&outs.b), Variant::byRef(&outs.c), Variant(false),
        Variant(1)},
       [](plat::IDispatch*, Outs& o) { return o.b.toText() + " " + o.c.toText(); },
       "2.5 0"},
      {"GetCurveDataRange",
       How::Call,
       {Variant(1), Variant::byRef(&outs.a), Variant::byRef(&outs.b), Variant::byRef(&outs.c),
        Variant::byRef(&outs.d)},
       [](plat::IDispatch*, Outs& o) { return Outs::texts(o); },
       "1704103260 1704103280 -4 2.5"},
      {"FindCurvePoint",
       How::Call,
       {Variant(1), Variant(1704103279.0), Variant(-1.0)},
       answer,
       "2"},
      {"YScDataRangeMin", How::Get, {Variant(2)}, answer, "-4"},
      {"YScDataRangeMax", How::Get, {Variant(2)}, answer, "2.5"},
      {"XScDataRangeMin", How::Get, {}, answer, "1704103260"},
      {"XScDataRangeMax", How::Get, {}, answer, "1704103280"},
      {"YScDataRangeEnabled", How::Put, {Variant(2), Variant(true)}, by(107, {Variant(2)}), "True"},
      {"YScDataRangeMin", How::Put, {Variant(2), Variant(-1.0)}, by(105, {Variant(2)}), "-1"},
      {"DateToX",
       How::Call,
       {Variant(2024), Variant(1), Variant(1), Variant(12), Variant(30), Variant(15), Variant(500)},
       answer,
       "1704112215.5"},
      {"GetPlotArea",
       How::Call,
       {Variant::byRef(&outs.a), Variant::byRef(&outs.b), Variant::byRef(&outs.c),
        Variant::byRef(&outs.d)},
       [](plat::IDispatch*, Outs& o) {
         return std::string(o.c.toI4() > 0 && o.d.toI4() > 0 ? "a plot" : "none");
       },
       "a plot"},
      {"TrendImage",
       How::Get,
       {},
       [](plat::IDispatch* c, Outs&) {
         auto p = plat::query<plat::IPicture>(
             plat::getProperty(c, "TrendImage", std::span<const Variant>()).object().get());
         return std::string(p && p->Type() == plat::PictureType::Bitmap ? "bitmap" : "none");
       },
       "bitmap"},
      {"XScRangeMin", How::Put, {Variant(0.0)}, by(44), "0"},
      {"XScRangeMax", How::Put, {Variant(100.0)}, by(45), "100"},
      {"XScDataRangeEnabled", How::Put, {Variant(true)}, by(51), "True"},
      {"ClearCurve", How::Call, {Variant(1)}, by(68, {Variant(1)}), "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Variant> args = c.args;
    Variant answered;
    switch (c.how) {
      case How::Put:
        plat::invokeByName(chart.get(), c.name, plat::DISPATCH_PROPERTYPUT, args);
        break;
      case How::Get:
        answered = plat::invokeByName(chart.get(), c.name, plat::DISPATCH_PROPERTYGET, args);
        break;
      case How::Call:
        answered = plat::invokeByName(chart.get(), c.name, plat::DISPATCH_METHOD, args);
        break;
    }
    EXPECT_EQ(c.effect ? c.effect(chart.get(), outs) : answered.toText(), c.expected);
  }
  // The settings dialog shows its message through the prompt service.
  ui.prompt().answerButton(plat::IDOK);
  plat::callByName(chart.get(), "ShowSettingsDialog", std::span<const Variant>());
  EXPECT_EQ(ui.prompt().questions().size(), 1u);
  // DrawTrendTo draws the chart into a device context: its curve label among the texts.
  plat::Canvas canvas(400, 300);
  const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Metafile);
  plat::callByName(chart.get(), "DrawTrendTo",
                   {Variant(static_cast<std::int32_t>(dc)), Variant(0), Variant(0), Variant(400),
                    Variant(300), Variant(0), Variant(-1)});
  plat::DeleteDC(dc);
  bool label = false;
  for (const plat::DrawOp& op : canvas.ops()) label |= op.kind == plat::OpKind::Text;
  EXPECT_TRUE(label);
}

// The names of each class are one table: a row for every member of its member table, a member
// for every row.
TEST(ChartMemberTables, EveryNamedIdentifierIsAMemberAndEveryMemberIsNamed) {
  struct Case {
    const char* what;
    std::span<const ChartMemberName> names;
    const plat::DispatchTable& members;
  };
  const Case cases[] = {
      {"Scale", ScaleControl::memberNames(), ScaleControl::dispatchTable()},
      {"Trend", TrendControl::memberNames(), TrendControl::dispatchTable()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const ChartMemberName& n : c.names) EXPECT_TRUE(c.members.find(n.id)) << n.name;
    EXPECT_EQ(c.members.members().size(), c.names.size());
    for (const plat::DispatchMember& m : c.members.members()) {
      int rows = 0;
      for (const ChartMemberName& n : c.names) rows += n.id == m.id;
      EXPECT_EQ(rows, 1) << m.id;
    }
  }
}

}  // namespace
