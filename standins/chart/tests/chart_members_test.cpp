// Every member and event of the two chart classes, reached by its dispatch identifier.
#include <gtest/gtest.h>

#include "platform/draw/font_object.h"
#include "platform/ui/control_events.h"
#include "standins/chart/tests/chart_fixture.h"

using namespace CURVIXLib;

namespace {

struct Member {
  std::string_view name;
  plat::DispId id;
};

constexpr Member kScaleMembers[] = {
    {"Caption", -518},  {"Font", -512},    {"TickSize", 9},     {"MarginRight", 13},
    {"MarginLeft", 14}, {"RangeMin", 15},  {"RangeMax", 16},    {"Resolution", 17},
    {"ActualMin", 18},  {"ActualMax", 19}, {"Interactive", 27}, {"ValueToPoint", 43},
};
constexpr Member kTrendMembers[] = {
    {"UpdateLock", 1},        {"DisplayOption17", 17},  {"DisplayOption18", 18},
    {"DisplayOption19", 19},  {"DisplayOption22", 22},  {"BorderStyle", -504},
    {"LoopZoom", 20},         {"DialogsAllowed", 27},   {"TimeTitle", 42},
    {"LanguageId", 61},       {"TimeMin", 47},          {"TimeMax", 48},
    {"TimeDataMin", 49},      {"TimeDataMax", 50},      {"Picture", 62},
    {"DrawToDC", 95},         {"SaveDisplayState", 93}, {"RestoreDisplayState", 94},
    {"AddPointTime", 65},     {"AddPointValue", 66},    {"ClearCurve", 67},
    {"CurvePointCount", 68},  {"CurveSampleCount", 69}, {"GetPointTime", 74},
    {"GetPointValue", 75},    {"GetCurveExtent", 78},   {"ToChartTime", 87},
    {"ShowConfigDialog", 96}, {"ScaleTitle", 98},       {"ScaleColor", 99},
    {"ScaleRangeMin", 100},   {"ScaleRangeMax", 101},   {"ScaleMin", 103},
    {"ScaleMax", 104},        {"ScaleValueMin", 105},   {"ScaleValueMax", 106},
    {"ScaleHasData", 111},    {"CurveLabel", 119},      {"CurveColor", 120},
    {"CurveScale", 130},      {"CurveStyle", 132},      {"NewPointValue", 126},
    {"NewPointStatus", 127},  {"NewPointTime", 125},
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
    }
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

}  // namespace
