// The echo curve summary record of the build under test: the summary's elements taken onto the
// members, the one conversion of the device words per summary, the default values and the
// dump to the trace output.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "sdkmodules/echocurve/src/summary_record.h"
#include "sdkmodules/echocurve/src/trace_output.h"
#include "testing/error_of.h"

namespace {

using ECHO_CURVE_GUI::BuildTraits;
using ECHO_CURVE_GUI::clsECSummaryData;
using plat::Variant;

Variant summaryArray(std::initializer_list<Variant> elements, std::int32_t lower = 0) {
  Variant v = Variant::array(plat::VT_VARIANT, lower, static_cast<std::uint32_t>(elements.size()));
  std::int32_t i = lower;
  for (const Variant& e : elements) v.arrayForWrite().put(i++, e);
  return v;
}
// Elements first, first + 1, ... of the length given.
Variant countingSummary(std::int32_t first, std::size_t length) {
  Variant v = Variant::array(plat::VT_I4, 0, static_cast<std::uint32_t>(length));
  for (std::size_t i = 0; i < length; ++i)
    v.arrayForWrite().put(static_cast<std::int32_t>(i),
                          Variant(first + static_cast<std::int32_t>(i)));
  return v;
}

using Member = std::int32_t clsECSummaryData::*;
struct Mapped {
  const char* name;
  Member member;
  int kestrelElement;  // -1: kept
  int heronElement;
};
constexpr Mapped kMapping[] = {
    {"NumberOfEchoPoints", &clsECSummaryData::NumberOfEchoPoints, 0, 0},
    {"EchoCurveWidth", &clsECSummaryData::EchoCurveWidth, 1, 1},
    {"SensorReferncePoint", &clsECSummaryData::SensorReferncePoint, 2, 2},
    {"BlockingDistancePosition", &clsECSummaryData::BlockingDistancePosition, 3, 3},
    {"MediaPosition", &clsECSummaryData::MediaPosition, 4, 4},
    {"LevelOffset", &clsECSummaryData::LevelOffset, 5, 5},
    {"EndOfRange", &clsECSummaryData::EndOfRange, 6, 6},
    {"EchoRejectionOffset", &clsECSummaryData::EchoRejectionOffset, 2, 7},
    {"EchoRejectionEndpoint", &clsECSummaryData::EchoRejectionEndpoint, 7, 8},
    {"NumberOfEcohoRejectionPoints", &clsECSummaryData::NumberOfEcohoRejectionPoints, 8, 9},
    {"PeakThreshold", &clsECSummaryData::PeakThreshold, 9, 10},
    {"TargetAmplitude", &clsECSummaryData::TargetAmplitude, 10, 11},
    {"LevelUnits", &clsECSummaryData::LevelUnits, -1, 12},
    {"oldEndOfDeadBand", &clsECSummaryData::oldEndOfDeadBand, -1, -1},
    {"oldFloat2Threashold", &clsECSummaryData::oldFloat2Threashold, -1, -1},
    {"SensorReferenseNegativePointOffset", &clsECSummaryData::SensorReferenseNegativePointOffset,
     -1, -1},
};
int elementOf(const Mapped& m) {
  return BuildTraits::kSummaryOneToOne ? m.heronElement : m.kestrelElement;
}

// The lines the module's trace output gets while it lives.
class RecordedTrace final : public ECHO_CURVE_GUI::mod_Logging::TraceSink {
 public:
  RecordedTrace() : before_(ECHO_CURVE_GUI::mod_Logging::SetTraceSink(this)) {}
  ~RecordedTrace() override { ECHO_CURVE_GUI::mod_Logging::SetTraceSink(before_); }
  void line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;

 private:
  TraceSink* before_;
};

TEST(SummaryRecord, TheElementsGoOntoTheMembersOfTheBuild) {
  clsECSummaryData s;
  for (const Mapped& m : kMapping) s.*m.member = 7777;
  s.StrLevelUnits = "ft";
  s.LevelUnitsDivider = 304.8;
  // Two elements more than the build takes: they are ignored.
  s.TakeData(countingSummary(100, BuildTraits::kSummaryElements + 2));
  for (const Mapped& m : kMapping) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(s.*m.member, elementOf(m) < 0 ? 7777 : 100 + elementOf(m));
  }
  EXPECT_EQ(s.StrLevelUnits, "ft");
  EXPECT_EQ(s.LevelUnitsDivider, 304.8);
  // A reference to the summary is followed, and any element that converts is taken.
  Variant summary = countingSummary(5, BuildTraits::kSummaryElements);
  summary.arrayForWrite().put(0, Variant("12"));
  summary.arrayForWrite().put(1, Variant(2.5));
  s.TakeData(Variant::byRef(&summary));
  EXPECT_EQ(s.NumberOfEchoPoints, 12);
  EXPECT_EQ(s.EchoCurveWidth, 2) << "halves to even";
}

TEST(SummaryRecord, ASummaryThatCannotBeTakenRaisesKeepingWhatWasTakenBeforeIt) {
  struct Case {
    const char* what;
    Variant data;
    std::int32_t error;
    int takenBefore;  // the elements taken before the failure
  };
  const Case cases[] = {
      {"ten elements", countingSummary(1, 10), 9, 10},
      {"no array", Variant(42), 13, 0},
      {"empty", Variant(), 13, 0},
      {"an element that is no number",
       summaryArray({1, 2, 3, 4, "four", 6, 7, 8, 9, 10, 11, 12, 13}), 13, 4},
      {"an element too large", summaryArray({1, 2, 3e10, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), 6, 2},
      {"counted from 1", summaryArray({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 1), 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clsECSummaryData s;
    for (const Mapped& m : kMapping) s.*m.member = -5;
    s.ConvertUInt16_Int16();
    ASSERT_TRUE(s.converted());
    EXPECT_EQ(testing_support::errorOf([&] { s.TakeData(c.data); }), c.error);
    EXPECT_FALSE(s.converted()) << "a new summary is unconverted, taken or not";
    for (const Mapped& m : kMapping) {
      SCOPED_TRACE(m.name);
      const int e = elementOf(m);
      const bool taken = e >= 0 && e < c.takenBefore;
      EXPECT_EQ(s.*m.member, taken ? c.data.array().get(e).toI4() : -5);
    }
  }
}

TEST(SummaryRecord, DeviceWordsBecomeSignedOncePerSummary) {
  static_assert(ECHO_CURVE_GUI::modConvert::UInt16ToInt16(65535) == -1);
  static_assert(ECHO_CURVE_GUI::modConvert::UInt16ToInt16(32768) == -32768);
  static_assert(ECHO_CURVE_GUI::modConvert::UInt16ToInt16(32767) == 32767);
  static_assert(ECHO_CURVE_GUI::modConvert::UInt16ToInt16(0) == 0);
  static_assert(ECHO_CURVE_GUI::modConvert::UInt16ToInt16(-7) == -7);
  static_assert(ECHO_CURVE_GUI::modConvert::UInt16ToInt16(70000) == 4464);
  // Every element 40000: the eight positions turn negative, the rest stay.
  clsECSummaryData s;
  s.TakeData(summaryArray(
      {40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000}));
  s.ConvertUInt16_Int16();
  const Member converted[] = {&clsECSummaryData::NumberOfEchoPoints,
                              &clsECSummaryData::SensorReferncePoint,
                              &clsECSummaryData::BlockingDistancePosition,
                              &clsECSummaryData::MediaPosition,
                              &clsECSummaryData::LevelOffset,
                              &clsECSummaryData::EndOfRange,
                              &clsECSummaryData::EchoRejectionOffset,
                              &clsECSummaryData::EchoRejectionEndpoint};
  for (const Mapped& m : kMapping) {
    if (elementOf(m) < 0) continue;
    SCOPED_TRACE(m.name);
    const bool isConverted =
        std::find(std::begin(converted), std::end(converted), m.member) != std::end(converted);
    EXPECT_EQ(s.*m.member, isConverted ? -25536 : 40000);
  }
  // A second conversion of the same summary changes nothing.
  s.ConvertUInt16_Int16();
  EXPECT_EQ(s.EndOfRange, -25536);
  EXPECT_EQ(s.EchoCurveWidth, 40000);
  // The next summary is converted in its turn.
  s.TakeData(summaryArray(
      {65535, 1, 32768, 32767, 0, 65535, 32768, 32769, 65535, 65535, 65535, 65535, 45}));
  EXPECT_EQ(s.EchoRejectionOffset, BuildTraits::kSummaryOneToOne ? 32769 : 32768)
      << "the element as it came";
  s.ConvertUInt16_Int16();
  EXPECT_EQ(s.NumberOfEchoPoints, -1);
  EXPECT_EQ(s.SensorReferncePoint, -32768);
  EXPECT_EQ(s.BlockingDistancePosition, 32767);
  EXPECT_EQ(s.MediaPosition, 0);
  EXPECT_EQ(s.LevelOffset, -1);
  EXPECT_EQ(s.EndOfRange, -32768);
  EXPECT_EQ(s.EchoRejectionOffset, BuildTraits::kSummaryOneToOne ? -32767 : s.SensorReferncePoint)
      << "after the conversion: the converted start of the rejection curve";
  EXPECT_EQ(s.PeakThreshold, 65535) << "thresholds are never converted";
  EXPECT_EQ(s.TargetAmplitude, 65535);
}

TEST(SummaryRecord, TheDefaultDataSetsItsEightValuesAndNoOthers) {
  clsECSummaryData s;
  for (const Mapped& m : kMapping) s.*m.member = 99;
  s.StrLevelUnits = "m";
  s.LevelUnitsDivider = 1000;
  s.PrepareDefData();
  const std::pair<Member, std::int32_t> set[] = {
      {&clsECSummaryData::NumberOfEchoPoints, 1},
      {&clsECSummaryData::EchoCurveWidth, 1250},
      {&clsECSummaryData::SensorReferncePoint, 2000},
      {&clsECSummaryData::BlockingDistancePosition, -1},
      {&clsECSummaryData::MediaPosition, -1},
      {&clsECSummaryData::LevelOffset, -1},
      {&clsECSummaryData::PeakThreshold, -1},
      {&clsECSummaryData::TargetAmplitude, -1},
  };
  for (const Mapped& m : kMapping) {
    SCOPED_TRACE(m.name);
    std::int32_t expected = 99;
    for (const auto& [member, value] : set)
      if (member == m.member) expected = value;
    EXPECT_EQ(s.*m.member, expected);
  }
  EXPECT_EQ(s.StrLevelUnits, "m");
  EXPECT_EQ(s.LevelUnitsDivider, 1000);
}

TEST(SummaryRecord, TheDumpWritesItsHeaderAndThirteenLabelledLines) {
  RecordedTrace trace;
  clsECSummaryData s;
  s.TakeData(countingSummary(-3, 13));
  s.LevelUnits = 45;
  s.Dump("after read");
  constexpr const char* kLabels[] = {
      "0   NumberOfEchoPoints            = ", "1   EchoCurveWidth                = ",
      "2   SensorReferncePoint           = ", "3   BlockingDistancePosition      = ",
      "4   MediaPosition                 = ", "5   LevelOffset                   = ",
      "6   EndOfRange                    = ", "7   EchoRejectionOffset           = ",
      "8   EchoRejectionEndpoint         = ", "9   NumberOfEcohoRejectionPoints  = ",
      "10  PeakThreshold                 = ", "11  TargetAmplitude               = ",
      "12  LevelUnits                    = "};
  // Members 1 to 13 are the first thirteen rows of the mapping, in declaration order.
  std::vector<std::string> expected{"clsECSummaryData.Dump after read ########################"};
  for (int i = 0; i < 13; ++i)
    expected.push_back(kLabels[i] + std::to_string(s.*kMapping[i].member));
  EXPECT_EQ(trace.lines, expected);
  EXPECT_EQ(trace.lines[1], "0   NumberOfEchoPoints            = -3");
  EXPECT_EQ(trace.lines[13], "12  LevelUnits                    = 45");
  // The conversion dumps before and after, each with the plain header.
  trace.lines.clear();
  s.ConvertUInt16_Int16();
  ASSERT_EQ(trace.lines.size(), 28u);
  EXPECT_EQ(trace.lines[0], "########################");
  EXPECT_EQ(trace.lines[14], "########################");
  trace.lines.clear();
  s.ConvertUInt16_Int16();
  EXPECT_TRUE(trace.lines.empty()) << "nothing to convert: no dump";
}

}  // namespace
