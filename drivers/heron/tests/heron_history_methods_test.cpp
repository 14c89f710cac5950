// The status history on the library's kernel, the device scripted: the read with its markers and
// its ends (no event, the most events asked for, the local store's bound, a refusal, an error
// mid-way), the clear with each answer of the user and the device, and the viewer walking the
// events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drivers/heron/tests/heron_method_model.h"

namespace {

using namespace heron_tests;

constexpr std::int32_t kReadDone = 129, kReadFailed = 2, kClearFailed = 3, kCleared = 132,
                       kClearCancelled = 133;
constexpr std::uint16_t kUnknownStatus = 26;

// A device whose present status is 7 after 1000 s of run time, with earlier events of status
// 10 + k at 100 k seconds, lasting k hours (the newest k = 1); a read takes at most Max events.
struct HistoryModel : HeronMethodModel {
  explicit HistoryModel(std::int16_t max = 19) {
    holds("CRV_History_MaxNumberOfEvents", plat::Variant(static_cast<std::uint8_t>(max)));
    holds("RunTime", plat::Variant(0.0f));
    holds("Runtime_units", plat::Variant(std::int16_t{kSeconds}));
  }
  // The device's present status, its run time and their response code.
  void present(std::uint8_t code = 0, float runTime = 1000.0f, std::uint8_t units = kSeconds) {
    answers(210, 0, code, presentBytes(7, runTime, units));
  }
  static std::uint16_t statusOf(std::int32_t k) { return static_cast<std::uint16_t>(10 + k % 16); }
  static std::vector<std::uint8_t> event(std::int32_t k) {
    return eventBytes(statusOf(k), 100.0f * static_cast<float>(k), kSeconds, static_cast<float>(k),
                      kHours);
  }
  // The device knows Events earlier events, then answers 212 with 29.
  void earlierEvents(std::int32_t events) {
    present();
    for (std::int32_t k = 1; k <= events; ++k) answers(212, 0, 0, event(k));
    answers(212, 0, 29, eventBytes(0, 0, 0, 0, 0));
  }
  std::int32_t viewer() { return value("CRV_History_Status_viewer").toI4(); }
  std::int32_t found() { return value("EventsFound").toI4(); }
};

Numbers countingDown(std::int32_t from, std::size_t entries) {
  Numbers out;
  for (std::size_t k = 0; k < entries; ++k) out.push_back(from - static_cast<std::int32_t>(k));
  return out;
}

// Events read, the most asked for and the store's bound of 49: what is sent, how many are found
// and how the markers count down from the number found.
TEST(HeronHistoryRead, TheMarkersCountTheEventsReadDownFromTheNewest) {
  const struct Case {
    const char* name;
    std::int16_t most;
    std::int32_t events;
    std::size_t earlierSent;
    std::int32_t found;
  } cases[] = {
      {"no event", 19, 0, 1, 0},
      {"5 events, at most 10: the sixth 212 answers 29", 10, 5, 6, 5},
      {"30 events, at most 25: stops without 29", 25, 30, 25, 25},
      {"at most 0 still takes the first event", 0, 4, 1, 1},
      {"60 events, at most 60: the store's 49", 60, 60, 49, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryModel f(c.most);
    f.earlierEvents(c.events);
    f.run("__VXR__CRV_History_Read_Method");
    EXPECT_EQ(f.sentOf("210"), 1u);
    EXPECT_EQ(f.sentOf("212"), c.earlierSent);
    EXPECT_EQ(f.sentOf("213"), 0u);
    EXPECT_EQ(f.found(), c.found);
    EXPECT_EQ(f.column("Marker", 1, 19), countingDown(c.found, 19));
    EXPECT_EQ(f.viewer(), kReadDone);
    EXPECT_EQ(f.value("Status_event_local").toI4(), 7);
    EXPECT_FLOAT_EQ(static_cast<float>(f.value("Lastread").toR8()), 1000.0f);
    const std::int32_t filled = std::min(c.found, 19);
    for (std::int32_t k = 1; k <= 19; ++k) {
      const std::string n = std::to_string(k);
      SCOPED_TRACE(n);
      if (k <= filled) {
        EXPECT_EQ(f.value("Status_event" + n).toI4(), HistoryModel::statusOf(k));
        EXPECT_FLOAT_EQ(static_cast<float>(f.value("Time_Occurred" + n).toR8()), 100.0f * k);
        EXPECT_EQ(f.value("Duration_units" + n).toI4(), kHours);
      } else {
        // Beyond the events read: unknown status, no times and units 0 (the store's own).
        EXPECT_EQ(f.value("Status_event" + n).toI4(), kUnknownStatus);
        EXPECT_EQ(f.value("Duration" + n).toR8(), 0.0);
        EXPECT_EQ(f.value("Occurred_units" + n).toI4(), 0);
      }
    }
    EXPECT_EQ(f.gui->messages().size(), 0u);
  }
}

// A refusal mid-way shows its text and ends through the abort method: the entries stay as the
// read's start left them, the events found so far counted.
TEST(HeronHistoryRead, AnErrorOnTheThirdEventEndsThroughTheAbortMethod) {
  HistoryModel f;
  f.present();
  f.answers(212, 0, 0, HistoryModel::event(1));
  f.answers(212, 0, 0, HistoryModel::event(2));
  f.answers(212, 0, 5, eventBytes(0, 0, 0, 0, 0));
  f.run("__VXR__CRV_History_Read_Method");
  EXPECT_EQ(f.sentOf("212"), 3u);
  EXPECT_EQ(f.viewer(), kReadFailed);
  EXPECT_EQ(f.found(), 2);
  EXPECT_EQ(f.column("Marker", 1, 19), Numbers(19, 0));
  EXPECT_EQ(f.column("Status_event", 1, 3), Numbers(3, kUnknownStatus));
  EXPECT_EQ(f.column("Occurred_units", 1, 3), Numbers(3, kSeconds));
  EXPECT_EQ(f.gui->unanswered(), 0u);
}

TEST(HeronHistoryRead, ARefusedPresentStatusReadsNoEvent) {
  HistoryModel f;
  f.present(5);
  f.run("__VXR__CRV_History_Read_Method");
  EXPECT_EQ(f.sent(), (Strings{"210"}));
  EXPECT_EQ(f.viewer(), kReadFailed);
  EXPECT_EQ(f.found(), 0);
}

// The history clear: "No" leaves it; "Yes" sends 198 with reset type 5 and, accepted, puts every
// entry back to no event; refused, the viewer says so and the entries stay.
TEST(HeronHistoryClear, EachAnswerLeavesItsViewerStateAndEntries) {
  const struct Case {
    const char* name;
    const char* user;
    std::uint8_t code;
    Strings sent;
    std::int32_t viewer;
    bool cleared;
  } cases[] = {
      {"No", "0", 0, {}, kClearCancelled, false},
      {"Yes, accepted", "1", 0, {"198"}, kCleared, true},
      {"Yes, refused with 16", "1c", 16, {"198"}, kClearFailed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryModel f;
    for (std::int32_t k = 1; k <= 19; ++k) {
      f.holds("Marker" + std::to_string(k), plat::Variant(static_cast<std::int8_t>(20 - k)));
      f.holds("Status_event" + std::to_string(k), plat::Variant(std::int16_t{3}));
      f.holds("Duration_units" + std::to_string(k), plat::Variant(std::int16_t{kHours}));
    }
    f.holds("EventsFound", plat::Variant(std::uint8_t{19}));
    f.user(c.user);
    f.answers(198, 0, c.code);
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.sent(), c.sent);
    EXPECT_EQ(f.viewer(), c.viewer);
    if (c.cleared) {
      EXPECT_EQ(f.value("reset_type").toI4(), 5);
      EXPECT_EQ(f.found(), 0);
      EXPECT_EQ(f.column("Marker", 1, 19), Numbers(19, 0));
      EXPECT_EQ(f.column("Status_event", 1, 19), Numbers(19, kUnknownStatus));
      EXPECT_EQ(f.column("Duration_units", 1, 19), Numbers(19, kSeconds));
      EXPECT_EQ(f.value("Status_event_local").toI4(), kUnknownStatus);
    } else {
      EXPECT_EQ(f.found(), 19);
      EXPECT_EQ(f.column("Marker", 1, 3), (Numbers{19, 18, 17}));
    }
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(HeronHistoryClear, ACancelledQuestionEndsThroughBothAbortMethods) {
  HistoryModel f;
  f.user("xc");
  f.run("__VXR__CRV_History_Clear_Method");
  EXPECT_EQ(f.sent(), Strings{});
  EXPECT_EQ(f.viewer(), kClearFailed);
  EXPECT_EQ(f.timeline().back(), kNotePrompt);
  EXPECT_EQ(f.gui->unanswered(), 0u);
}

// The viewer's texts as the library formats them: the present status, then each event.
const std::string kCurrent = "Current Status:\r\n";
const std::string kNoEvents = "No events in Status History.";

TEST(HeronViewHistory, ADeviceWithoutEventsShowsThePresentStatusThenSaysSo) {
  HistoryModel f;
  f.earlierEvents(0);
  f.user("cc");
  f.run("ViewHistory_method");
  // The method's own 210 first (the kernel reads what the first text shows with 210 and 211).
  EXPECT_EQ(f.sent().front(), "210");
  EXPECT_EQ(f.sentOf({"212", "213"}), (Strings{"212"}));
  const auto& shown = f.gui->messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0].prompt.starts_with(kCurrent)) << shown[0].prompt;
  EXPECT_TRUE(shown[0].prompt.ends_with("Run Time: 1000. s")) << shown[0].prompt;
  EXPECT_EQ(shown[1].prompt, kNoEvents);
  EXPECT_EQ(f.gui->unanswered(), 0u);
}

// Earlier and later events one by one: a system warning's duration is its code, hours show one
// decimal; a step past the newest shows "No later event" and the same event again; only a cancel
// ends the walk.
TEST(HeronViewHistory, TheWalkShowsEachEventUntilCancelled) {
  HistoryModel f;
  f.present(0, 12.25f, kHours);
  f.answers(212, 0, 0, eventBytes(1, 300.0f, kSeconds, 4.0f, kSeconds));
  f.answers(213, 0, 29, eventBytes(1, 300.0f, kSeconds, 4.0f, kSeconds));
  // The present status, the event, later (29, its text), the event again, cancelled.
  f.user("c1cx");
  f.run("ViewHistory_method");
  EXPECT_EQ(f.sent().front(), "210");
  EXPECT_EQ(f.sentOf({"212", "213"}), (Strings{"212", "213"}));
  const auto& shown = f.gui->messages();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_TRUE(shown[0].prompt.ends_with("Run Time: 12.3 h")) << shown[0].prompt;
  EXPECT_TRUE(shown[1].prompt.starts_with("Status Event:\r\n")) << shown[1].prompt;
  EXPECT_TRUE(shown[1].prompt.find("Occurred: 300. s \r\n") != std::string::npos)
      << shown[1].prompt;
  EXPECT_TRUE(shown[1].prompt.ends_with("Code: 4.")) << shown[1].prompt;
  EXPECT_EQ(shown[2].prompt, "No later event");
  EXPECT_EQ(shown[3].prompt, shown[1].prompt);
  EXPECT_EQ(f.gui->unanswered(), 0u);
}

TEST(HeronViewHistory, AnEventOtherThanAWarningShowsItsDurationInItsUnit) {
  HistoryModel f;
  f.present();
  f.answers(212, 0, 0, eventBytes(10, 7.5f, kHours, 90.0f, kSeconds));
  f.user("cx");
  f.run("ViewHistory_method");
  const auto& shown = f.gui->messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[1].prompt.find("Occurred: 7.5 h \r\n") != std::string::npos) << shown[1].prompt;
  EXPECT_TRUE(shown[1].prompt.ends_with("Duration: 90. s")) << shown[1].prompt;
}

}  // namespace
