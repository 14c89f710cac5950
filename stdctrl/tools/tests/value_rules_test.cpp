// Range rules and display formats from a variable's type, and the number form of a range bound.
#include <gtest/gtest.h>

#include <optional>

#include "platform/automation/locale.h"
#include "stdctrl/tools/tests/tools_fixture.h"
#include "stdctrl/tools/tools_module.h"
#include "testing/error_of.h"
#include "testing/locales.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;

TEST(ToolsRangeBound, LocaleIndependentNumberWithLeadingZero) {
  plat::LocaleScope german(testing_support::germanLocale());
  struct Case {
    Variant value;
    std::string expected;
  };
  const Case cases[] = {
      {Variant(100), " 100"},      {Variant(-40), "-40"},     {Variant(0.5), " 0.5"},
      {Variant(-0.25), "-0.25"},   {Variant(0), " 0"},        {Variant("0.5"), " 0.5"},
      {Variant("-40.00"), "-40"},  {Variant(" 85.0"), " 85"}, {Variant(1e20), " 1E+20"},
      {Variant(12.75f), " 12.75"},
  };
  for (const Case& c : cases) EXPECT_EQ(tm::FormatRangeBound(c.value), c.expected) << c.expected;
}

struct Range {
  std::optional<double> min, max;
};

ComPtr<_CVariable> rangedVariable(enumDDVariableType kind, std::vector<Range> ranges,
                                  std::string_view displayFormat = {}) {
  ComPtr<_CVariable> v = variableOf("ranged", kind, kind == ddvTUnsigned ? 1 : 4);
  ComPtr<_CType> t = v->TypeInfo();
  t->MaxRangeNo(static_cast<std::int16_t>(ranges.size()) - 1);
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const auto at = static_cast<std::int32_t>(i);
    t->MinValues(at, ranges[i].min ? Variant(*ranges[i].min) : Variant::null());
    t->MaxValues(at, ranges[i].max ? Variant(*ranges[i].max) : Variant::null());
  }
  t->DisplayFormat(displayFormat);
  return v;
}

class ToolsValueRule : public HostedEditTest {};

TEST_F(ToolsValueRule, RangesOfTheTypeJoinedBySemicolons) {
  struct Case {
    enumDDVariableType kind;
    std::vector<Range> ranges;
    std::string_view rule;
  };
  const Case cases[] = {
      {ddvTUnsigned, {}, "0.."},
      {ddvTUnsigned, {{std::nullopt, 255}}, "0.. 255"},
      {ddvTUnsigned, {{std::nullopt, std::nullopt}}, "0.."},
      {ddvTFloat, {{-40, 85}, {100, std::nullopt}}, "-40.. 85; 100.."},
      {ddvTFloat, {{std::nullopt, 85}}, ".. 85"},
      {ddvTFloat,
       {{0.5, std::nullopt}, {std::nullopt, std::nullopt}, {-0.25, 0}},
       " 0.5..;-0.25.. 0"},
      {ddvTFloat, {}, ""},
      {ddvTInt, {{-5, 5}}, "-5.. 5"},
  };
  ComPtr<VXRControls::_VXREdit> edit = addEdit("Edit");
  for (const Case& c : cases) {
    edit->ValueRule("1..2");
    tm::SetValueRule(edit.get(), rangedVariable(c.kind, c.ranges).get());
    EXPECT_EQ(edit->ValueRule(), c.rule);
  }
}

TEST_F(ToolsValueRule, BoundsAreWrittenAfterTheDisplayFormat) {
  ComPtr<VXRControls::_VXREdit> edit = addEdit("Edit");
  tm::SetValueRule(edit.get(), rangedVariable(ddvTFloat, {{-1.24, 2.51}}, ".1f").get());
  EXPECT_EQ(edit->ValueRule(), "-1.2.. 2.5");
  EXPECT_EQ(edit->ValueFormat(), "0.0");
  tm::SetValueRule(edit.get(), rangedVariable(ddvTFloat, {{-1.24, 2.51}}).get());
  EXPECT_EQ(edit->ValueRule(), "-1.24.. 2.51");
  EXPECT_EQ(edit->ValueFormat(), "");
}

TEST_F(ToolsValueRule, ATypeThatCannotAnswerKeepsWhatWasWritten) {
  ComPtr<VXRControls::_VXREdit> edit = addEdit("Edit");
  ComPtr<_CVariable> v = rangedVariable(ddvTFloat, {{1, 2}});
  v->TypeInfo(nullptr);
  edit->ValueRule("1..2");
  EXPECT_EQ(testing_support::errorOf([&] { tm::SetValueRule(edit.get(), v.get()); }),
            plat::rt::ObjectNotSet);
  EXPECT_EQ(edit->ValueRule(), "");
}

}  // namespace
}  // namespace tools_tests
