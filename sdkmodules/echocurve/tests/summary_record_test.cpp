// The echo curve summary record of the build under test: the summary's elements taken onto the
// members, the one conversion of the device words per summary and the default values.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "sdkmodules/echocurve/src/summary_record.h"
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
    EXPECT_EQ(testing_support::errorOf([&] { s.TakeData(c.data); }), c.error);
    for (const Mapped& m : kMapping) {
      SCOPED_TRACE(m.name);
      const int e = elementOf(m);
      const bool taken = e >= 0 && e < c.takenBefore;
      EXPECT_EQ(s.*m.member, taken ? c.data.array().get(e).toI4() : -5);
    }
    s.EndOfRange = 40000;
    s.ConvertUInt16_Int16();
    EXPECT_EQ(s.EndOfRange, -25536) << "a new summary is unconverted, taken or not";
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

}  // namespace
