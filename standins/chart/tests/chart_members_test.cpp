// Every member and event of the two chart classes, reached by its dispatch identifier.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/draw/font_object.h"
#include "platform/ui/control_events.h"
#include "standins/chart/src/scale_control.h"
#include "standins/chart/src/trend_control.h"
#include "standins/chart/tests/chart_fixture.h"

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
    {"LoopZoom", 20},
    {"DialogsAllowed", 27},
    {"TimeTitle", 42},
    {"LanguageId", 61},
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
    {"ToChartTime", 87},
    {"GetPlotArea", 92},
    {"ShowConfigDialog", 96},
    {"ScaleTitle", 98},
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
    {"CurveLabel", 119},
    {"CurveColor", 120},
    {"CurveVisible", 128},
    {"CurveScale", 130},
    {"CurveOption2", 131},
    {"CurveStyle", 132},
    {"CurveOption", 132},
    {"NewPointValue", 126},
    {"NewPointStatus", 127},
    {"NewPointTime", 125},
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
  auto font = plat::query<plat::IFontObject>(get(scale.get(), -512).object().get());
  ASSERT_TRUE(font);
  font->Size(12);
  EXPECT_EQ(plat::query<plat::IFontObject>(get(scale.get(), -512).object().get())->Size(), 12);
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
