// The variables' actions and the low supply voltage check on the library's kernel: the header's
// LED and value, the derived maximum, the re-reads after a change of the measurement type, the
// revision check, and the voltage check's commands, delays and result.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "drivers/kestrelr2/tests/kestrel_method_model.h"

namespace {

using kestrel_tests::KestrelMethodModel;
using kestrel_tests::kNotePrompt;
using kestrel_tests::kWarningPrompt;
using Strings = std::vector<std::string>;

// The big-endian bytes of a float.
std::vector<std::uint8_t> floatBytes(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
          static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

TEST(KestrelServiceMethods, TheHeaderLedShowsTheHighestFaultElseTheHighestWarning) {
  const struct Case {
    std::int32_t faults, warnings;
    std::int32_t handling, led;
  } cases[] = {
      {0x0012, 0x0400, 1, 5},  // a fault wins over a warning
      {0x8000, 0, 1, 16},     {0, 0x0001, 3, 17},
      {0, 0x4000, 3, 31},     {0, 0x8000, 3, 0},  // warning bit 15 has no header status of its own
      {0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faults << " " << c.warnings);
    KestrelMethodModel f;
    f.holds("xmtr_specific_status_0", plat::Variant(c.faults));
    f.holds("xmtr_specific_status_1", plat::Variant(c.warnings));
    f.run("Trigger_Header_LED");
    EXPECT_EQ(f.value("DTM_LED_Handling").toI4(), c.handling);
    EXPECT_EQ(f.value("DTM_Header_LED").toI4(), c.led);
    EXPECT_TRUE(f.sent().empty());
  }
}

TEST(KestrelServiceMethods, TheHeaderTakesVolumeOrFlowByTheMeasurementType) {
  const struct Case {
    std::int16_t type;
    double value;
  } cases[] = {{0, -1.0}, {1, 12.5}, {2, 3.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    KestrelMethodModel f;
    f.holds("measure_type", plat::Variant(c.type));
    f.holds("header_meas_value", plat::Variant(-1.0f));
    f.holds("volume_value", plat::Variant(12.5f));
    f.holds("flow_value", plat::Variant(3.25f));
    f.run("update_header");
    EXPECT_DOUBLE_EQ(f.value("header_meas_value").toR8(), c.value);
  }
}

TEST(KestrelServiceMethods, TheLocalMaximumIsTheRangeOrTheTankHeightWithTheOffset) {
  KestrelMethodModel f;
  // The range is valid with a flow measurement, the tank's dimensions without.
  f.holds("measure_type", plat::Variant(std::int16_t{2}));
  f.holds("Range", plat::Variant(7.5f));
  f.holds("TankHeight", plat::Variant(5.5f));
  f.holds("SensorOffset", plat::Variant(0.25f));
  f.run("update_var_local_Range_max_value");
  EXPECT_FLOAT_EQ(static_cast<float>(f.value("var_local_TankHeight_or_Range_max_value").toR8()),
                  7.5f);
  f.holds("measure_type", plat::Variant(std::int16_t{0}));
  f.run("update_var_local_TankHeight_max_value");
  EXPECT_FLOAT_EQ(static_cast<float>(f.value("var_local_TankHeight_or_Range_max_value").toR8()),
                  5.75f);
}

TEST(KestrelServiceMethods, AChangedMeasurementTypeRereadsOnlyOnline) {
  const struct Case {
    std::int16_t online, type;
    Strings sent;
  } cases[] = {
      {0, 1, {}}, {1, 0, {"193", "139"}}, {1, 1, {"193", "139"}}, {1, 2, {"130"}}, {1, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.online << " " << c.type);
    KestrelMethodModel f;
    f.holds("online_flag", plat::Variant(c.online));
    f.holds("measure_type", plat::Variant(c.type));
    f.holds("level_units", plat::Variant(std::int16_t{45}));
    f.holds("volume_units", plat::Variant(std::int16_t{43}));
    f.answers(193, 0, 0, floatBytes(5.5f));
    f.answers(139, 0, 0, floatBytes(0.25f));
    f.run("update_measure_type_change");
    // The post-read actions of the values read may read them once more: each command counts
    // once in its place.
    Strings sent = f.sent();
    sent.erase(std::unique(sent.begin(), sent.end()), sent.end());
    EXPECT_EQ(sent, c.sent);
  }
}

TEST(KestrelServiceMethods, ARevisionAboveThreeIsShownAndTheFlagSetOnline) {
  for (const std::int16_t revision : {3, 4}) {
    SCOPED_TRACE(revision);
    KestrelMethodModel f;
    f.holds("transmitter_revision", plat::Variant(revision));
    if (revision > 3) f.user("c");
    f.run("TK_check_transmitter_rev");
    if (revision > 3) {
      ASSERT_EQ(f.gui->messages().size(), 1u);
      EXPECT_EQ(f.gui->messages()[0].prompt,
                "This DTM matches to devices with device rev. 1 - 3. Your device shows device "
                "rev. 4 ");
    } else {
      EXPECT_TRUE(f.gui->messages().empty());
    }
    f.run("set_online_flag");
    EXPECT_EQ(f.value("online_flag").toI4(), 1);
  }
}

TEST(KestrelHistoryState, CancelTurnsOnlyAReadingIntoCancelledAndTheAbortMethodsSetTheirErrors) {
  const struct Case {
    const char* method;
    std::int32_t before, after;
  } cases[] = {
      {"__VXR__CRV_History_Cancel_Method", 36, 130},
      {"__VXR__CRV_History_Cancel_Method", 129, 129},
      {"CRV_HISTORY_REFRESH_ABORT_METHOD", 36, 2},
      {"CRV_HISTORY_CLEAR_ABORT_METHOD", 37, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " " << c.before);
    KestrelMethodModel f;
    f.holds("CRV_History_Status_viewer", plat::Variant(std::int16_t(c.before)));
    f.run(c.method);
    EXPECT_EQ(f.value("CRV_History_Status_viewer").toI4(), c.after);
    EXPECT_TRUE(f.sent().empty());
  }
}

TEST(KestrelLowVoltageCheck, RunsItsStepsAndShowsTheDevicesRating) {
  const struct Case {
    const char* name;
    const char* user;
    Strings timeline;
  } cases[] = {
      {"a normal run",
       "ccccc",
       {kWarningPrompt, "200", "Performing test at lower current setting.", "200/1",
        "Performing test at higher current setting.", "201",
        "The state of the VDC Check is: VDC @ 20 mA Low. \r\nThe estimated voltage at 22 mA loop "
        "current is: 11.84 VDC.",
        "200/2", kNotePrompt}},
      {"the warning cancelled", "xc", {kWarningPrompt, kNotePrompt}},
      {"the result cancelled",
       "cccxc",
       {kWarningPrompt, "200", "Performing test at lower current setting.", "200/1",
        "Performing test at higher current setting.", "201",
        "The state of the VDC Check is: VDC @ 20 mA Low. \r\nThe estimated voltage at 22 mA loop "
        "current is: 11.84 VDC.",
        kNotePrompt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KestrelMethodModel f;
    // The device's rating as the data set holds it (command 201 answers the same).
    f.holds("lowVDCcheckState", plat::Variant(std::int16_t{1}));
    f.holds("lowVDCcheckVoltage", plat::Variant(11.84f));
    f.user(c.user);
    for (std::int16_t t : {0, 1, 2}) f.answers(200, t, 0);
    std::vector<std::uint8_t> result{1};
    for (std::uint8_t b : floatBytes(11.84f)) result.push_back(b);
    f.answers(201, 0, 0, result);
    f.run("lowVDCcheck");
    EXPECT_EQ(f.timeline(), c.timeline);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

}  // namespace
