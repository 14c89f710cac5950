// The model's status history on the library's kernel, the device scripted: a read with its
// markers and its ends (no event, the most events asked for, more events than rows), the clear
// with each answer, and the browser of the device's history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/common/tests/method_model.h"
#include "testing/test_driver/test_driver.h"

namespace {

using Strings = std::vector<std::string>;
using Numbers = std::vector<std::int32_t>;

constexpr std::int32_t kReadDone = 129, kCleared = 132, kClearCancelled = 133;
constexpr std::uint8_t kSeconds = 51, kHours = 52, kNoFurtherEvent = 29;

void append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// A device whose present status is 7 after its run time (1000 s unless given), with earlier
// events of status 10 + k at 100 k seconds, lasting k hours; a read takes at most Max events.
struct HistoryModel : driver_tests::MethodModel {
  explicit HistoryModel(std::int16_t max = 19, float runTime = 1000.0f,
                        std::uint8_t runUnits = kSeconds)
      : MethodModel("VXRHCRV56E20101.DDDataModel") {
    holds("CRV_History_MaxNumberOfEvents", plat::Variant(max));
    holds("RunTime", plat::Variant(0.0f));
    holds("Runtime_units", plat::Variant(std::int16_t{kSeconds}));
    // The event's variables taken as read, so that no read of them comes between; the replies
    // still fill them.
    for (const char* name :
         {"Status_event", "Time_Occurred", "Occurred_units", "Duration", "Duration_units"})
      db->SetVariableAvailable(def(name).get(), true);
    std::vector<std::uint8_t> present{0, 7};
    append(present, testing_support::floatBytes(runTime));
    present.push_back(runUnits);
    answers(249, 0, 0, present);
  }
  static std::vector<std::uint8_t> event(std::int32_t k, std::uint8_t occurUnits = kSeconds,
                                         std::uint8_t durUnits = kHours) {
    std::vector<std::uint8_t> bytes{0, static_cast<std::uint8_t>(10 + k % 30)};
    append(bytes, testing_support::floatBytes(100.0f * static_cast<float>(k)));
    bytes.push_back(occurUnits);
    append(bytes, testing_support::floatBytes(static_cast<float>(k)));
    bytes.push_back(durUnits);
    return bytes;
  }
  // The device knows Events earlier events, then answers 29.
  void earlierEvents(std::int32_t events) {
    for (std::int32_t k = 1; k <= events; ++k) answers(251, 0, 0, event(k));
    answers(251, 0, kNoFurtherEvent);
  }
  std::int32_t viewer() { return value("CRV_History_Status_viewer").toI4(); }
  Numbers column(std::string_view stem, std::int32_t from, std::int32_t to) {
    Numbers out;
    for (std::int32_t k = from; k <= to; ++k)
      out.push_back(value(std::string(stem) + std::to_string(k)).toI4());
    return out;
  }
};

Numbers countingDown(std::int32_t from, std::size_t rows) {
  Numbers out;
  for (std::size_t k = 0; k < rows; ++k) out.push_back(from - static_cast<std::int32_t>(k));
  return out;
}

TEST(KestrelHistoryRead, ThreeEventsFillTheFirstRowsAndCountTheMarkersDown) {
  HistoryModel f;
  f.earlierEvents(3);
  f.run("__VXR__CRV_History_Read_Method");
  EXPECT_EQ(f.sent(), (Strings{"249", "251", "251", "251", "251"}));
  EXPECT_EQ(f.value("EventsFound").toI4(), 3);
  EXPECT_EQ(f.column("Marker", 1, 19), countingDown(3, 19));
  EXPECT_EQ(f.column("Status_event", 1, 5), (Numbers{11, 12, 13, 50, 50}));
  EXPECT_EQ(f.column("Occurred_units", 1, 4), (Numbers{51, 51, 51, 0}));
  EXPECT_EQ(f.column("Duration_units", 1, 4), (Numbers{52, 52, 52, 0}));
  EXPECT_EQ(f.value("Time_Occurred2").toR8(), 200.0);
  EXPECT_EQ(f.value("Status_event_local").toI4(), 7);  // the present status, not the last event's
  EXPECT_EQ(f.value("Lastread").toR8(), 1000.0);
  EXPECT_EQ(f.viewer(), kReadDone);
}

TEST(KestrelHistoryRead, TheReadEndsAtTheDevicesEndOrTheMostAskedFor) {
  const struct Case {
    const char* name;
    std::int16_t most;
    std::int32_t events;
    std::int32_t found;
    std::size_t earlierReads;
  } cases[] = {
      {"no event: 29 at once", 19, 0, 0, 1},
      {"most 0 gathers one", 0, 3, 1, 1},
      {"most 1 gathers one", 1, 3, 1, 1},
      {"more events than the most: no wait for 29", 5, 8, 5, 5},
      {"more than 19: the newest 19 shown", 25, 30, 25, 25},
      {"the working tables end at 49", 60, 60, 49, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryModel f(c.most);
    f.earlierEvents(c.events);
    f.run("__VXR__CRV_History_Read_Method");
    const Strings sent = f.sent();
    EXPECT_EQ(static_cast<std::size_t>(std::count(sent.begin(), sent.end(), "251")),
              c.earlierReads);
    EXPECT_EQ(f.value("EventsFound").toI4(), c.found);
    EXPECT_EQ(f.column("Marker", 1, 19), countingDown(c.found, 19));
    EXPECT_EQ(f.viewer(), kReadDone);
  }
}

TEST(KestrelHistoryClear, EachAnswerLeavesItsStatus) {
  {
    SCOPED_TRACE("No: nothing sent");
    HistoryModel f;
    f.user("0");
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.sent(), Strings{});
    EXPECT_EQ(f.viewer(), kClearCancelled);
  }
  {
    SCOPED_TRACE("Yes with 0: the table emptied");
    HistoryModel f;
    f.holds("Marker1", plat::Variant(std::int8_t{3}));
    f.holds("RunTime", plat::Variant(55.0f));
    f.user("1");
    f.answers(253, 0, 0);
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.sent(), (Strings{"253"}));
    EXPECT_EQ(f.value("reset_type").toI4(), 5);
    EXPECT_EQ(f.value("Status_event_local").toI4(), 50);
    EXPECT_EQ(f.value("RunTime").toR8(), 0.0);
    EXPECT_EQ(f.column("Marker", 1, 19), Numbers(19, 0));
    EXPECT_EQ(f.column("Status_event", 1, 19), Numbers(19, 50));
    EXPECT_EQ(f.column("Occurred_units", 1, 19), Numbers(19, 51));
    EXPECT_EQ(f.viewer(), kCleared);
  }
  {
    SCOPED_TRACE("Yes refused with 16: its text, status 3, the table kept");
    HistoryModel f;
    f.holds("Marker1", plat::Variant(std::int8_t{3}));
    f.user("1c");
    f.answers(253, 0, 16);
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.gui->messages().back().prompt, "Access restricted");
    EXPECT_EQ(f.value("Marker1").toI4(), 3);
    EXPECT_EQ(f.viewer(), 3);
  }
}

TEST(KestrelHistoryView, TheBrowserShowsTheEventsTheDeviceGives) {
  HistoryModel f(19, 12.375f, kHours);
  f.answers(251, 0, 0, HistoryModel::event(1, kHours, kSeconds));
  f.answers(251, 0, kNoFurtherEvent);
  f.user("c0cx");
  f.run("ViewHistory_method");
  EXPECT_EQ(f.sent(), (Strings{"249", "251", "251"}));
  const auto shown = f.gui->messages();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_NE(shown[0].prompt.find("Run Time: 12.4 h"), std::string::npos) << shown[0].prompt;
  EXPECT_NE(shown[1].prompt.find("Occurred: 100.0 h \r\nDuration: 1 s"), std::string::npos)
      << shown[1].prompt;
  EXPECT_EQ(shown[2].prompt, "No earlier event");
  EXPECT_EQ(shown[3].prompt, shown[1].prompt);
}

TEST(KestrelHistoryView, NoEventEndsTheBrowsing) {
  HistoryModel f;
  f.answers(251, 0, kNoFurtherEvent);
  f.user("cc");
  f.run("ViewHistory_method");
  EXPECT_EQ(f.sent(), (Strings{"249", "251"}));
  const auto shown = f.gui->messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].prompt.find("Run Time: 1000 s"), std::string::npos) << shown[0].prompt;
  EXPECT_EQ(shown[1].prompt, "No events in Status History.");
}

// A System Code event shows its code in place of the duration.
TEST(KestrelHistoryView, ASystemCodeShowsItsCode) {
  HistoryModel f;
  std::vector<std::uint8_t> code{0, 1};
  append(code, testing_support::floatBytes(100.0f));
  code.push_back(kSeconds);
  append(code, testing_support::floatBytes(17.0f));
  code.push_back(kHours);
  f.answers(251, 0, 0, code);
  f.user("cx");
  f.run("ViewHistory_method");
  const auto shown = f.gui->messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[1].prompt.find("\r\nCode: 17"), std::string::npos) << shown[1].prompt;
}

}  // namespace
