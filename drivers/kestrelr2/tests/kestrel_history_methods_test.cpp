// The status history on the library's kernel, the device scripted: a read with its markers and
// its ends (no event, the most events asked for, the local store's bound, a refusal the command
// does not define, a restarted device), and the clear with each answer of the user and the
// device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drivers/kestrelr2/tests/kestrel_method_model.h"
#include "testing/test_driver/test_driver.h"

namespace {

using kestrel_tests::KestrelMethodModel;
using kestrel_tests::kNotePrompt;
using Strings = std::vector<std::string>;
using Numbers = std::vector<std::int32_t>;

constexpr std::int32_t kReadDone = 129, kReadFailed = 2, kClearFailed = 3;
constexpr std::uint8_t kNoEvent = 51, kSeconds = 51, kHours = 52;

void append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// A device whose present status is 7 after 1000 s of run time, with earlier events of status
// 10 + k (mod 30) at 100 k seconds, lasting k hours; a read takes at most Max events.
struct HistoryModel : KestrelMethodModel {
  explicit HistoryModel(std::int16_t max = 19) {
    holds("CRV_History_MaxNumberOfEvents", plat::Variant(max));
    // The run time as the data set holds it, so that no read of it comes between.
    holds("RunTime", plat::Variant(0.0f));
    holds("Runtime_units", plat::Variant(std::int16_t{kSeconds}));
    std::vector<std::uint8_t> present{0, 7};
    append(present, testing_support::floatBytes(1000.0f));
    present.push_back(kSeconds);
    answers(249, 0, 0, present);
  }
  static std::uint8_t statusOf(std::int32_t k) { return static_cast<std::uint8_t>(10 + k % 30); }
  static std::vector<std::uint8_t> event(std::int32_t k) {
    std::vector<std::uint8_t> bytes{0, statusOf(k)};
    append(bytes, testing_support::floatBytes(100.0f * static_cast<float>(k)));
    bytes.push_back(kSeconds);
    append(bytes, testing_support::floatBytes(static_cast<float>(k)));
    bytes.push_back(kHours);
    return bytes;
  }
  // The device knows Events earlier events, then reports none (status 51).
  void earlierEvents(std::int32_t events) {
    for (std::int32_t k = 1; k <= events; ++k) answers(251, 0, 0, event(k));
    std::vector<std::uint8_t> none{0, kNoEvent};
    append(none, testing_support::floatBytes(0.0f));
    none.push_back(kSeconds);
    append(none, testing_support::floatBytes(0.0f));
    none.push_back(kSeconds);
    answers(251, 0, 0, none);
  }
  std::int32_t viewer() { return value("CRV_History_Status_viewer").toI4(); }
  Numbers column(std::string_view stem, std::int32_t from, std::int32_t to) {
    Numbers out;
    for (std::int32_t k = from; k <= to; ++k)
      out.push_back(value(std::string(stem) + std::to_string(k)).toI4());
    return out;
  }
  std::size_t sentOf(std::string_view command) const {
    std::size_t n = 0;
    for (const std::string& s : sent()) n += s == command;
    return n;
  }
};

Numbers countingDown(std::int32_t from, std::size_t entries) {
  Numbers out;
  for (std::size_t k = 0; k < entries; ++k) out.push_back(from - static_cast<std::int32_t>(k));
  return out;
}

TEST(KestrelHistoryRead, ThreeEventsFillTheFirstEntriesAndCountTheMarkersDown) {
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
  EXPECT_EQ(f.value("Duration3").toR8(), 3.0);
  EXPECT_EQ(f.value("Duration4").toR8(), 0.0);
  EXPECT_EQ(f.viewer(), kReadDone);
  EXPECT_EQ(f.value("Lastread").toR8(), 1000.0);
  EXPECT_EQ(f.value("Lastreadunit").toI4(), kSeconds);
  EXPECT_TRUE(f.gui->messages().empty());
}

TEST(KestrelHistoryRead, WithoutEventsEveryEntryIsEmptyWithTheStoresUnitCodes) {
  HistoryModel f;
  f.earlierEvents(0);
  f.run("__VXR__CRV_History_Read_Method");
  EXPECT_EQ(f.sent(), (Strings{"249", "251"}));
  EXPECT_EQ(f.value("EventsFound").toI4(), 0);
  EXPECT_EQ(f.column("Marker", 1, 19), countingDown(0, 19));
  EXPECT_EQ(f.column("Status_event", 1, 19), Numbers(19, 50));
  EXPECT_EQ(f.column("Occurred_units", 1, 19), Numbers(19, 0));
  EXPECT_EQ(f.column("Duration_units", 1, 19), Numbers(19, 0));
  EXPECT_EQ(f.viewer(), kReadDone);
}

// The most events asked for is tested after each event, so 0 still takes one; the local store
// ends the read at its 49th event as if that were the most asked for.
TEST(KestrelHistoryRead, TheMostEventsAndTheStoreBoundTheCommandsSent) {
  const struct Case {
    std::int16_t max;
    std::int32_t known;
    std::size_t sent251;
    std::int32_t found;
  } cases[] = {{0, 5, 1, 1}, {1, 5, 1, 1}, {2, 5, 2, 2}, {19, 25, 19, 19}, {60, 60, 49, 49}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.max << " of " << c.known);
    HistoryModel f(c.max);
    f.earlierEvents(c.known);
    f.run("__VXR__CRV_History_Read_Method");
    EXPECT_EQ(f.sentOf("251"), c.sent251);
    EXPECT_EQ(f.value("EventsFound").toI4(), c.found);
    EXPECT_EQ(f.value("Marker1").toI4(), c.found);
    EXPECT_EQ(f.value("Marker19").toI4(), c.found - 18);
    EXPECT_EQ(f.value("Status_event1").toI4(), HistoryModel::statusOf(1));
    EXPECT_EQ(f.viewer(), kReadDone);
  }
}

// A code 251 does not define has no text: the library reports its internal error and the read
// still ends through its abort method; a restarted device (Cold Start) aborts the read.
TEST(KestrelHistoryRead, AnUndefinedCodeOrARestartedDeviceEndsTheReadWithAnError) {
  {
    SCOPED_TRACE("251 answered 6");
    HistoryModel f;
    f.answers(251, 0, 6);
    f.run("__VXR__CRV_History_Read_Method");
    // The refused reply leaves the event's status unread: the method's look at it reads it once
    // more before the code is taken.
    EXPECT_EQ(f.sent(), (Strings{"249", "251", "251"}));
    EXPECT_EQ(f.reported("Response code \"6\" for command \"251\" not found!"), 1);
    EXPECT_EQ(f.viewer(), kReadFailed);
    EXPECT_EQ(f.value("EventsFound").toI4(), 0);
    EXPECT_EQ(f.value("Marker1").toI4(), 0);
  }
  {
    SCOPED_TRACE("Cold Start on 251");
    HistoryModel f;
    f.answers(251, 0, 0, HistoryModel::event(1), 0x20);
    f.run("__VXR__CRV_History_Read_Method");
    EXPECT_EQ(f.sent(), (Strings{"249", "251"}));
    EXPECT_EQ(f.viewer(), kReadFailed);
  }
}

// A history that shows one event, then the clear with each answer: "No" and a cancelled
// question send nothing and end through the clear's abort methods (state 3, the loop note);
// "Yes" clears and reads again, also after the device refused the clearing.
TEST(KestrelHistoryClear, EachAnswerLeadsToItsStateCommandsAndTexts) {
  const struct Case {
    const char* name;
    const char* user;
    std::uint8_t code253;
    Strings sent;
    Strings prompts;
    std::int32_t viewer, found;
  } cases[] = {
      {"No", "0c", 0, {}, {"Are You Sure?", kNotePrompt}, kClearFailed, 1},
      {"cancelled", "xc", 0, {}, {"Are You Sure?", kNotePrompt}, kClearFailed, 1},
      {"Yes with 0",
       "1",
       0,
       {"253", "249", "249", "251", "251", "251"},
       {"Are You Sure?"},
       kReadDone,
       2},
      {"Yes with 16",
       "1c",
       16,
       {"253", "249", "251", "251"},
       {"Are You Sure?", "Access restricted"},
       kReadDone,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryModel f;
    f.holds("EventsFound", plat::Variant(std::int16_t{1}));
    f.holds("Marker1", plat::Variant(std::int16_t{1}));
    f.answers(253, 0, c.code253);
    // The device's history after the request: two events where it was cleared, else its one.
    f.earlierEvents(c.code253 == 0 ? 2 : 1);
    f.user(c.user);
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.sent(), c.sent);
    Strings prompts;
    for (const auto& m : f.gui->messages()) prompts.push_back(m.prompt);
    EXPECT_EQ(prompts, c.prompts);
    EXPECT_EQ(f.viewer(), c.viewer);
    EXPECT_EQ(f.value("EventsFound").toI4(), c.found);
    EXPECT_EQ(f.value("Marker1").toI4(), c.found);
    EXPECT_EQ(f.gui->unanswered(), 0u);
    if (!c.sent.empty()) EXPECT_EQ(f.value("reset_type").toI4(), 5);
  }
}

}  // namespace
