// The model's status history on the library's kernel, the device scripted: the read with its
// markers and ends (no event, the most asked for, more than the 19 shown), the clear and the
// reset with the user's answers, and the viewer's prompts by the units of the times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drivers/common/tests/method_model.h"
#include "testing/test_driver/test_driver.h"

namespace {

using Strings = std::vector<std::string>;
using Numbers = std::vector<std::int32_t>;

constexpr std::uint8_t kSeconds = 51, kHours = 52;
constexpr std::int32_t kUnknownStatus = 33;

std::vector<std::uint8_t> statusAndTimes(std::uint16_t status, float first, std::uint8_t firstUnits,
                                         float second = 0, std::uint8_t secondUnits = 0,
                                         bool withSecond = false) {
  std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(status >> 8),
                                  static_cast<std::uint8_t>(status & 0xFF)};
  const auto add = [&](float v, std::uint8_t units) {
    const auto f = testing_support::floatBytes(v);
    bytes.insert(bytes.end(), f.begin(), f.end());
    bytes.push_back(units);
  };
  add(first, firstUnits);
  if (withSecond) add(second, secondUnits);
  return bytes;
}

// A device whose present status is 7 after 1000 s, with earlier events of status 10 + k at
// 100 k seconds lasting k hours (the newest k = 1).
struct HistoryModel : driver_tests::MethodModel {
  explicit HistoryModel(std::uint8_t most = 19) : MethodModel("VXRHCRV56E50101A.DDDataModel") {
    holds("CRV_History_MaxNumberOfEvents", plat::Variant(most));
    holds("RunTime", plat::Variant(0.0f));
    holds("Runtime_units", plat::Variant(std::int16_t{kSeconds}));
  }
  static std::vector<std::uint8_t> event(std::int32_t k, std::uint16_t status = 0) {
    return statusAndTimes(status ? status : static_cast<std::uint16_t>(10 + k % 16),
                          100.0f * static_cast<float>(k), kSeconds, static_cast<float>(k), kHours,
                          true);
  }
  void present(std::uint8_t code = 0, std::uint8_t units = kSeconds) {
    answers(218, 0, code, statusAndTimes(7, 1000.0f, units));
  }
  void earlierEvents(std::int32_t events) {
    present();
    for (std::int32_t k = 1; k <= events; ++k) answers(220, 0, 0, event(k));
    answers(220, 0, 29, statusAndTimes(0, 0, 0, 0, 0, true));
  }
  std::size_t sentOf(std::string_view command) const {
    std::size_t n = 0;
    for (const std::string& s : sent()) n += s == command;
    return n;
  }
  Numbers column(std::string_view stem) {
    Numbers out;
    for (std::int32_t k = 1; k <= 19; ++k)
      out.push_back(value(std::string(stem) + std::to_string(k)).toI4());
    return out;
  }
  std::int32_t number(std::string_view name) { return value(name).toI4(); }
};

Numbers countingDown(std::int32_t from) {
  Numbers out;
  for (std::int32_t k = 0; k < 19; ++k) out.push_back(from - k);
  return out;
}

TEST(Vireo3x2HistoryRead, TheMarkersCountTheEventsReadDownFromTheNewest) {
  const struct Case {
    const char* name;
    std::uint8_t most;
    std::int32_t events;
    std::size_t earlierSent;
    std::int32_t found;
  } cases[] = {
      {"no event", 19, 0, 1, 0},
      {"at most 3 of ten", 3, 10, 3, 3},
      {"25 events read", 30, 25, 26, 25},
      {"at most 0 takes the first", 0, 4, 1, 1},
      {"at most 1 takes the first", 1, 4, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryModel f(c.most);
    f.earlierEvents(c.events);
    f.run("__VXR__CRV_History_Read_Method");
    EXPECT_EQ(f.sentOf("218"), 1u);
    EXPECT_EQ(f.sentOf("220"), c.earlierSent);
    EXPECT_EQ(f.number("EventsFound"), c.found);
    EXPECT_EQ(f.column("Marker"), countingDown(c.found));
    EXPECT_EQ(f.number("CRV_History_Status_viewer"), 129);
    EXPECT_EQ(f.number("Status_event_local"), 7);
    const Numbers codes = f.column("Status_event");
    for (std::int32_t k = 1; k <= 19; ++k)
      EXPECT_EQ(codes[static_cast<std::size_t>(k - 1)], k <= c.found ? 10 + k % 16 : kUnknownStatus)
          << k;
    EXPECT_TRUE(f.gui->messages().empty());
  }
}

TEST(Vireo3x2HistoryClear, TheAnswerAndTheDeviceDecideWhatIsCleared) {
  const struct Case {
    const char* name;
    const char* user;
    std::uint8_t code;
    std::size_t sent222;
    std::int32_t viewer, marker1;
  } cases[] = {
      {"Yes, accepted: emptied", "1", 0, 1, 132, 0},
      {"Yes, refused: the text, the entries kept", "1c", 16, 1, 3, 5},
      {"No: nothing sent", "0", 0, 0, 133, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryModel f;
    f.holds("Marker1", plat::Variant(std::int16_t{5}));
    f.answers(222, 0, c.code);
    f.user(c.user);
    f.run("__VXR__CRV_History_Clear_Method");
    EXPECT_EQ(f.sentOf("222"), c.sent222);
    EXPECT_EQ(f.number("CRV_History_Status_viewer"), c.viewer);
    EXPECT_EQ(f.number("Marker1"), c.marker1);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(Vireo3x2HistoryReset, OnlyYesSendsTheResetAndNothingIsAssigned) {
  for (const char* user : {"1", "0"}) {
    SCOPED_TRACE(user);
    HistoryModel f;
    f.holds("reset_type", plat::Variant(std::uint8_t{9}));
    f.answers(222, 0, 16);
    f.user(user);
    f.run("HistReset_method");
    EXPECT_EQ(f.sentOf("222"), user[0] == '1' ? 1u : 0u);
    EXPECT_EQ(f.number("reset_type"), 9);
    ASSERT_EQ(f.gui->messages().size(), 1u);  // the question alone: the code is not shown
    EXPECT_EQ(f.gui->messages()[0].prompt, "Are You Sure?");
  }
}

TEST(Vireo3x2HistoryView, ThePromptsFollowTheUnitsAndTheSystemWarning) {
  {
    SCOPED_TRACE("no events");
    HistoryModel f;
    f.present();
    f.answers(220, 0, 29, statusAndTimes(0, 0, 0, 0, 0, true));
    f.user("cc");
    f.run("ViewHistory_method");
    ASSERT_EQ(f.gui->messages().size(), 2u);
    EXPECT_EQ(f.gui->messages()[1].prompt, "No events in Status History.");
  }
  {
    SCOPED_TRACE("an event in hours, then a system warning, then cancelled");
    HistoryModel f;
    f.present(0, kHours);
    f.answers(220, 0, 0, HistoryModel::event(1));
    f.answers(220, 0, 0, HistoryModel::event(2, 1));
    f.answers(220, 0, 0, HistoryModel::event(3));
    f.user("c00x");
    f.run("ViewHistory_method");
    const auto& shown = f.gui->messages();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].prompt.substr(0, 16), "Current Status:\r");
    EXPECT_NE(shown[0].prompt.find("Run Time: 1000.0 "), std::string::npos) << shown[0].prompt;
    EXPECT_NE(shown[1].prompt.find("Occurred: 100. s \r\n"), std::string::npos) << shown[1].prompt;
    EXPECT_NE(shown[1].prompt.find("Duration: 1.0 "), std::string::npos) << shown[1].prompt;
    EXPECT_NE(shown[2].prompt.find("Code: 2"), std::string::npos) << shown[2].prompt;
    EXPECT_EQ(f.sentOf("220"), 3u);
  }
}

}  // namespace
