// The event history methods on the library's kernel: the read with its markers and its end, the
// clear with its confirmation, the cancel and the event value copy.
#include <gtest/gtest.h>

#include "drivers/vireo3xr2/tests/vireo_method_run.h"
#include "testing/test_driver/test_driver.h"

namespace {

using namespace VXRHartComps;
using testing_support::floatBytes;
using vireo_tests::be16;
using vireo_tests::VireoMethodModel;
using Strings = std::vector<std::string>;

constexpr std::int32_t kReading = 36, kReadDone = 129, kReadFailed = 2, kClearFailed = 3,
                       kCleared = 132, kClearCancelled = 133, kReadCancelled = 130;

// A device with a present status 7 after 1000 s of run time and earlier events of status 10 +
// k, at 100 k seconds, lasting k hours; the most events a read takes is Max; 218 answers Code.
struct HistoryModel : VireoMethodModel {
  explicit HistoryModel(std::int32_t max = 19, std::uint8_t code = 0) {
    holds("CRV_History_MaxNumberOfEvents", plat::Variant(max));
    auto present = be16({7});
    append(present, floatBytes(1000.0f));
    present.push_back(51);
    answers(218, 0, code, present);
  }
  // The device knows Events earlier events, then answers 29.
  void earlierEvents(std::int32_t events) {
    for (std::int32_t k = 1; k <= events; ++k) answers(220, 0, 0, event(k));
    answers(220, 0, 29);
  }
  static std::vector<std::uint8_t> event(std::int32_t k) {
    auto bytes = be16({10 + k});
    append(bytes, floatBytes(100.0f * static_cast<float>(k)));
    bytes.push_back(51);
    append(bytes, floatBytes(static_cast<float>(k)));
    bytes.push_back(52);
    return bytes;
  }
  static void append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& more) {
    to.insert(to.end(), more.begin(), more.end());
  }
  std::int32_t viewer() { return value("CRV_History_Status_viewer").toI4(); }
  std::vector<std::int32_t> column(std::string_view array, std::int32_t upTo) {
    std::vector<std::int32_t> out;
    for (std::int32_t k = 1; k <= upTo; ++k) out.push_back(element(array, k).toI4());
    return out;
  }
};

TEST(HistoryRead, ThreeEventsFillTheArraysAndCountTheMarkersDown) {
  HistoryModel f;
  f.earlierEvents(3);
  f.run("__VXR__CRV_History_Read_Method");
  EXPECT_EQ(f.value("EventsFound").toI4(), 3);
  EXPECT_EQ(f.column("MarkerArray", 6), (std::vector<std::int32_t>{3, 2, 1, 0, -1, -2}));
  EXPECT_EQ(f.element("MarkerArray", 19).toI4(), -15);
  EXPECT_EQ(f.column("Status_eventArray", 5), (std::vector<std::int32_t>{11, 12, 13, 33, 33}));
  EXPECT_EQ(f.column("Occurred_unitsArray", 4), (std::vector<std::int32_t>{51, 51, 51, 0}));
  EXPECT_EQ(f.column("Duration_unitsArray", 4), (std::vector<std::int32_t>{52, 52, 52, 0}));
  EXPECT_EQ(f.element("Time_OccurredArray", 2).toR8(), 200.0);
  EXPECT_EQ(f.element("DurationArray", 3).toR8(), 3.0);
  EXPECT_EQ(f.element("DurationArray", 4).toR8(), 0.0);
  EXPECT_EQ(f.viewer(), kReadDone);
  EXPECT_EQ(f.value("Status_event_local").toI4(), 7);
  EXPECT_EQ(f.number("Lastread"), 1000.0);
  EXPECT_EQ(f.sent(), (Strings{"218", "220", "220", "220", "220"}));
  EXPECT_TRUE(f.errors().empty());
}

// The most events a read takes is tested after each event: 0 still reads one.
TEST(HistoryRead, TheMostEventsLimitsTheCommandsSent) {
  const struct {
    std::int32_t max, known;
    std::size_t sent;
    std::int32_t found;
  } cases[] = {{2, 5, 2, 2}, {0, 5, 1, 1}, {1, 0, 1, 0}, {19, 25, 19, 19}, {60, 60, 49, 49}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.max) + " of " + std::to_string(c.known));
    HistoryModel f(c.max);
    f.earlierEvents(c.known);
    f.run("__VXR__CRV_History_Read_Method");
    EXPECT_EQ(f.sentCount("220"), c.sent);
    EXPECT_EQ(f.value("EventsFound").toI4(), c.found);
    EXPECT_EQ(f.element("MarkerArray", 1).toI4(), c.found);
    EXPECT_EQ(f.viewer(), kReadDone);
  }
}

// A device that restarted (device status bit 5) aborts the read: its abort method marks it.
TEST(HistoryRead, ARestartedDeviceEndsTheReadWithAnError) {
  HistoryModel f;
  f.answers(220, 0, 0, HistoryModel::event(1), 0x20);
  f.run("__VXR__CRV_History_Read_Method");
  EXPECT_EQ(f.sentCount("220"), 1u);
  EXPECT_EQ(f.viewer(), kReadFailed);
}

// A response code that 218 or 220 does not define has no description: the library reports its
// internal error and aborts, and the read's abort method still marks the read as failed.
TEST(HistoryRead, AnUndefinedResponseCodeStillEndsThroughTheAbortMethod) {
  const struct {
    std::uint8_t code218, code220;
    std::size_t sent220;
  } cases[] = {{6, 0, 0}, {0, 6, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code218) + " to 218, " + std::to_string(c.code220) + " to 220");
    HistoryModel f(19, c.code218);
    f.answers(220, 0, c.code220);
    f.run("__VXR__CRV_History_Read_Method");
    EXPECT_EQ(f.viewer(), kReadFailed);
    EXPECT_EQ(f.sentCount("220"), c.sent220);
    EXPECT_EQ(f.internalErrors(),
              (Strings{"Response code \"6\" for command \"" +
                       std::to_string(c.code218 ? 218 : 220) + "\" not found!"}));
    EXPECT_EQ(f.value("EventsFound").toI4(), 0);
    EXPECT_EQ(f.element("MarkerArray", 1).toI4(), 0);
  }
}

TEST(HistoryCancel, MarksOnlyAReadInProgressAsCancelled) {
  const struct {
    std::int32_t before, after;
  } cases[] = {{kReading, kReadCancelled}, {kReadDone, kReadDone}, {kCleared, kCleared}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    VireoMethodModel f;
    f.holds("CRV_History_Status_viewer", plat::Variant(c.before));
    f.run("__VXR__CRV_History_Cancel_Method");
    EXPECT_EQ(f.value("CRV_History_Status_viewer").toI4(), c.after);
  }
}

// A model whose history shows one event.
struct ShownHistoryModel : HistoryModel {
  ShownHistoryModel() {
    earlierEvents(1);
    run("__VXR__CRV_History_Read_Method");
    holds("RunTime", plat::Variant(1000.0f));
  }
};

TEST(HistoryClear, TheAnswerDecidesWhetherTheHistoryIsCleared) {
  const struct {
    const char* name;
    enumDDBuiltinResponses result;
    std::int32_t choice;
    std::int32_t viewer;
    std::size_t sent;
    std::int32_t events;
  } cases[] = {
      {"Yes", BI_SUCCESS, 1, kCleared, 1, 0},
      {"No", BI_SUCCESS, 0, kClearCancelled, 0, 1},
      {"cancelled", BI_ABORT, 1, kClearFailed, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShownHistoryModel f;
    f.answers(222, 0, 0);
    f.gui->answer({.result = c.result, .input = plat::Variant(c.choice), .displayId = {}});
    f.confirms(5);  // the abort methods' messages, where they show one
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.viewer(), c.viewer);
    EXPECT_EQ(f.sentCount("222"), c.sent);
    EXPECT_EQ(f.value("EventsFound").toI4(), c.events);
    EXPECT_EQ(f.element("MarkerArray", 1).toI4(), c.events);
    EXPECT_EQ(f.element("Status_eventArray", 1).toI4(), c.events ? 11 : 33);
    ASSERT_FALSE(f.prompts().empty());
    EXPECT_EQ(f.prompts()[0], "Are You Sure?");
  }
  ShownHistoryModel cleared;
  cleared.answers(222, 0, 0);
  cleared.picks(1);
  cleared.run("__VXR__CRV_History_Clear_Method");
  EXPECT_EQ(cleared.number("RunTime"), 0.0);
  EXPECT_EQ(cleared.element("Duration_unitsArray", 1).toI4(), 51);
  EXPECT_EQ(cleared.value("reset_type").toI4(), 5);
}

TEST(HistoryClear, ARestrictedDeviceKeepsTheHistoryAndSaysSo) {
  ShownHistoryModel f;
  f.answers(222, 0, 16);
  f.picks(1);
  f.confirms();
  f.run("__VXR__CRV_History_Clear_Method");
  EXPECT_EQ(f.viewer(), kClearFailed);
  ASSERT_EQ(f.prompts().size(), 2u);
  EXPECT_EQ(f.prompts()[1], "Access restricted");
  EXPECT_EQ(f.value("EventsFound").toI4(), 1);
}

TEST(StatusEventCopy, CopiesTheStatusReadOnlyOnceEventsWereFound) {
  for (std::int32_t found : {0, 2}) {
    SCOPED_TRACE(found);
    VireoMethodModel f;
    f.holds("EventsFound", plat::Variant(found));
    f.holds("Status_event_local", plat::Variant(33));
    f.holds("Status_event", plat::Variant(9));
    f.run("copy_status_event_value", f.actionObject("Status_event").get());
    EXPECT_EQ(f.value("Status_event_local").toI4(), found ? 9 : 33);
  }
}

}  // namespace
