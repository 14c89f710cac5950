// The download password check on the library's kernel: the hook's test write, its abort method
// and the password sent as soon as the user enters it online.
#include <gtest/gtest.h>

#include "drivers/vireo3xr2/tests/vireo_method_run.h"

namespace {

using namespace VXRHartComps;
using vireo_tests::VireoMethodModel;
using Strings = std::vector<std::string>;

constexpr const char* kWrongPassword =
    "The password set in the offline menu is wrong! The download will NOT be executed.";

struct PasswordCheckModel : VireoMethodModel {
  PasswordCheckModel() {
    holds("EnteredPassword", plat::Variant(1234));
    holds("Sensitivity_test", plat::Variant(40));
    holds("__VXR__abort_process", plat::Variant(0));
  }
};
class DownloadPasswordCheck : public ::testing::Test, public PasswordCheckModel {};

TEST_F(DownloadPasswordCheck, TheTestWriteDecidesWhetherTheDownloadGoesOn) {
  const struct Case {
    const char* name;
    std::vector<std::uint8_t> codes;  // the answers to 171, 159 and 160, as far as asked
    std::vector<enumDDBuiltinResponses> user;
    Strings sent;
    Strings prompts;
    int abortProcess;
  } cases[] = {
      {"a refused write stops it",
       {0, 0, 16},
       {BI_SUCCESS},
       {"171", "159/2", "160/2"},
       {kWrongPassword},
       2},
      {"an accepted write lets it go on", {0, 0, 0}, {}, {"171", "159/2", "160/2"}, {}, 0},
      {"the password's own answer plays no part", {3, 0, 0}, {}, {"171", "159/2", "160/2"}, {}, 0},
      {"an unread sensitivity skips the write", {0, 5}, {}, {"171", "159/2"}, {}, 0},
      {"a cancelled message stops it as aborted",
       {0, 0, 4},
       {BI_ABORT},
       {"171", "159/2", "160/2"},
       {kWrongPassword},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PasswordCheckModel f;
    const std::int16_t numbers[] = {171, 159, 160}, transactions[] = {0, 2, 2};
    for (std::size_t i = 0; i < c.codes.size(); ++i)
      f.answers(numbers[i], transactions[i], c.codes[i],
                i == 1 ? std::vector<std::uint8_t>{40} : std::vector<std::uint8_t>{});
    for (auto r : c.user) f.user(r);
    f.run("__VXR__pre_download");
    EXPECT_EQ(f.sent(), c.sent);
    EXPECT_EQ(f.prompts(), c.prompts);
    EXPECT_EQ(f.value("__VXR__abort_process").toI4(), c.abortProcess);
    EXPECT_EQ(f.gui->unanswered(), 0u);
  }
}

// A reply with a communication error: the library aborts the check at that command and the
// abort method stops the download.
TEST_F(DownloadPasswordCheck, ACommunicationFailureStopsTheDownloadAsAborted) {
  for (std::int16_t failing : {171, 159, 160}) {
    SCOPED_TRACE(failing);
    PasswordCheckModel f;
    const std::int16_t numbers[] = {171, 159, 160}, transactions[] = {0, 2, 2};
    Strings expected;
    for (std::size_t i = 0; i < 3; ++i) {
      f.answers(numbers[i], transactions[i], numbers[i] == failing ? 0x82 : 0,
                i == 1 ? std::vector<std::uint8_t>{40} : std::vector<std::uint8_t>{});
      expected.push_back(transactions[i] ? std::to_string(numbers[i]) + "/2"
                                         : std::to_string(numbers[i]));
      if (numbers[i] == failing) break;
    }
    f.run("__VXR__pre_download");
    EXPECT_EQ(f.sent(), expected);
    EXPECT_TRUE(f.prompts().empty());
    EXPECT_EQ(f.value("__VXR__abort_process").toI4(), 3);
  }
}

struct PasswordEntryModel : VireoMethodModel {
  PasswordEntryModel() {
    holds("local_EnteredPassword", plat::Variant(4321));
    holds("EnteredPassword", plat::Variant(0));
  }
};
class OnlinePasswordEntry : public ::testing::Test, public PasswordEntryModel {};

TEST_F(OnlinePasswordEntry, AnAcceptedPasswordIsSentAndTheEntryCleared) {
  answers(171, 0, 0, {0x10, 0xE1});
  run("clear_EnteredPassword", actionObject("local_EnteredPassword").get());
  EXPECT_EQ(sent(), Strings{"171"});
  EXPECT_EQ(value("EnteredPassword").toI4(), 4321);
  EXPECT_EQ(value("local_EnteredPassword").toI4(), 0);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(OnlinePasswordEntry, ARefusedPasswordIsDescribedThenTooHighInTheUsersLanguage) {
  const struct {
    const char* language;
    const char* tooHigh;
    const char* described;
  } cases[] = {{"en", "Value was too high", "Too few data bytes received"},
               {"de", "Wert war zu hoch", "Zu wenig Datenbytes empfang"},
               {"fr", "Val trop haute", "Trop peu d'octets reçus"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    PasswordEntryModel f;
    f.gui->LanguageID(c.language);
    f.answers(171, 0, 5);
    f.confirms(2);
    f.run("clear_EnteredPassword", f.actionObject("local_EnteredPassword").get());
    ASSERT_EQ(f.prompts().size(), 2u);
    EXPECT_EQ(f.prompts()[0], c.described);
    EXPECT_EQ(f.prompts()[1], c.tooHigh);
    EXPECT_EQ(f.value("local_EnteredPassword").toI4(), 0);
    EXPECT_EQ(f.value("EnteredPassword").toI4(), 4321);
  }
}

// 171 defines no code 7: the library's internal error ends the entry without the message and
// without clearing it.
TEST_F(OnlinePasswordEntry, AnUndefinedResponseCodeEndsWithoutClearingTheEntry) {
  answers(171, 0, 7);
  run("clear_EnteredPassword", actionObject("local_EnteredPassword").get());
  EXPECT_TRUE(prompts().empty());
  EXPECT_EQ(internalErrors(), Strings{"Response code \"7\" for command \"171\" not found!"});
  EXPECT_EQ(value("local_EnteredPassword").toI4(), 4321);
}

}  // namespace
