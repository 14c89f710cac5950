// The echo rejection profile and the echo list refresh on the library's kernel: which echo
// numbers are taken, what location is presented, a refused request, and the list's read-back.
#include <gtest/gtest.h>

#include <string>

#include "drivers/kestrelr2/tests/kestrel_method_model.h"
#include "testing/test_driver/test_driver.h"

namespace {

using kestrel_tests::KestrelMethodModel;
using kestrel_tests::kNotePrompt;
using kestrel_tests::kWarningPrompt;
using Strings = std::vector<std::string>;

const std::string kEchoNumber =
    "Enter the echo list number corresponding to the actual media location.  Enter 0 if the "
    "correct media location is not listed or for an empty vessel.";
const std::string kOutOfRange = "The echo number must be between 0 and 3.";

struct EchoModel : KestrelMethodModel {
  EchoModel() {
    holds("measure_type", plat::Variant(std::int16_t{1}));
    holds("echo_list_length", plat::Variant(std::int16_t{3}));
    holds("level_units", plat::Variant(std::int16_t{45}));
    holds("echo2_level", plat::Variant(2.5f));
    holds("TrimLevel", plat::Variant(0.125f));
    holds("TankHeight", plat::Variant(6.0f));
    holds("SensorOffset", plat::Variant(0.25f));
  }
  void enters(std::int32_t value) { gui->answerInput(plat::Variant(value)); }
};

TEST(KestrelEchoRejection, TakesAnEchoNumberOfTheListOnlyAndShowsARefusal) {
  EchoModel f;
  f.holds("echo_list_mode", plat::Variant(std::int16_t{0}));
  f.user("c");
  f.enters(4);
  f.user("c");
  f.enters(-1);
  f.user("c");
  f.enters(2);
  f.user("ccc");  // the location, the refusal, the note
  f.answers(153, 0, 11);
  f.run("New_Echo_Rejection_Profile");
  const Strings t = f.timeline();
  ASSERT_EQ(t.size(), 10u) << testing::PrintToString(t);
  EXPECT_EQ(t[0], kWarningPrompt);
  EXPECT_EQ(t[1], kEchoNumber);
  EXPECT_EQ(t[2], kOutOfRange);
  EXPECT_EQ(t[3], kEchoNumber);
  EXPECT_EQ(t[4], kOutOfRange);
  EXPECT_EQ(t[5], kEchoNumber);
  EXPECT_TRUE(t[6].starts_with("The selected media location is: 2.500 ")) << t[6];
  EXPECT_EQ(t[7], "153");
  EXPECT_EQ(t[8], "Rejection Request Denied - Echo Profile In Progress");
  EXPECT_EQ(t[9], kNotePrompt);
  EXPECT_FLOAT_EQ(static_cast<float>(f.value("new_saved_location").toR8()), 2.5f);
  EXPECT_EQ(f.gui->unanswered(), 0u);
}

TEST(KestrelEchoRejection, EchoZeroPresentsTheTrimLevelOrTheEmptyTanksDistance) {
  const struct Case {
    std::int16_t mode;
    float presented;
  } cases[] = {{0, 0.125f}, {1, 6.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EchoModel f;
    f.holds("echo_list_mode", plat::Variant(c.mode));
    f.holds("new_saved_location", plat::Variant(-1.0f));
    f.user("c");
    f.enters(0);
    f.gui->answer(VXRHartComps::BI_SUCCESS);  // the presented location accepted
    f.user("xc");                             // the location's confirmation cancelled; the note
    f.run("New_Echo_Rejection_Profile");
    EXPECT_FLOAT_EQ(static_cast<float>(f.value("new_saved_location").toR8()), -1.0f);
    const std::vector<std::string> t = f.timeline();
    ASSERT_GE(t.size(), 4u);
    EXPECT_TRUE(t[2].starts_with(c.mode == 0 ? "Enter the level" : "Enter the distance")) << t[2];
    EXPECT_TRUE(f.sent().empty()) << testing::PrintToString(f.sent());
  }
}

// The device builds the profile: it reports its maturity to 154 until 100 (or never), the
// method polls, then reads the list back in its order and shows the note.
TEST(KestrelEchoRejection, PollsTheMaturityToCompleteOrSixHundredTimesThenReadsTheListBack) {
  const Strings readBack = {"154",   "149",   "150",   "151",   "154",   "155",
                            "155/1", "155/2", "155/3", "155/4", "155/5", "156/1"};
  const struct Case {
    const char* name;
    std::vector<std::uint8_t> maturities;  // 154 answers these in turn, the last repeats
    std::size_t polls;
  } cases[] = {{"30, 70, 100", {30, 70, 100}, 3}, {"never complete", {40}, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EchoModel f;
    f.holds("echo_list_mode", plat::Variant(std::int16_t{0}));
    f.answers(153, 0, 0);
    for (std::uint8_t m : c.maturities) {
      std::vector<std::uint8_t> state = testing_support::floatBytes(0.0f);
      state.push_back(0);
      state.push_back(m);
      f.answers(154, 0, 0, state);
    }
    for (std::int16_t command : {149, 150, 151}) f.answers(command, 0, 0);
    for (std::int16_t t = 0; t <= 5; ++t) f.answers(155, t, 0);
    f.answers(156, 1, 0);
    f.user("c");
    f.enters(2);
    f.user("c");  // the selected location
    // The progress before the first poll and after each, the two waits of the read-back, the
    // note.
    for (std::size_t i = 0; i < c.polls + 4; ++i) f.user("c");
    f.run("New_Echo_Rejection_Profile");
    Strings expected{"153"};
    expected.insert(expected.end(), c.polls, "154");
    expected.insert(expected.end(), readBack.begin(), readBack.end());
    EXPECT_EQ(f.sent(), expected);
    ASSERT_FALSE(f.gui->messages().empty());
    EXPECT_EQ(f.gui->messages().back().prompt, kNotePrompt);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

TEST(KestrelEchoRejection, TheListRefreshReadsTheLengthModeAndLocations) {
  KestrelMethodModel f;
  // The unit of the locations, so that no read of it comes between.
  f.holds("level_units", plat::Variant(std::int16_t{45}));
  f.user("cc");
  for (std::int16_t command : {149, 150, 151}) f.answers(command, 0, 0);
  for (std::int16_t t : {0, 1, 2}) f.answers(155, t, 0);
  f.run("copy_EchoList");
  EXPECT_EQ(f.sent(), (Strings{"149", "150", "151", "155", "155/1", "155/2"}));
  ASSERT_FALSE(f.gui->messages().empty());
  EXPECT_EQ(f.gui->messages().back().prompt, "Echo list has been updated.");
}

}  // namespace
