// Every model on an emulated device whose reply to a text-carrying command ends inside its
// text: the command fails as any reply too short for its items does ("Not enough bytes
// received!"), the text's variable keeps its state (not read, and the error) rather than the
// shorter text the bytes hold, and an upload that sends the command is not all loaded. The
// drivers are loaded through the registry, as a program loads them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "testing/emulated_job_engine.h"
#include "testing/profile_text.h"
#include "testing/registered_servers.h"

namespace {

using testing_support::EmulatedJobEngine;
using Strings = std::vector<std::string>;

// Each model's command whose reply ends in a text, and the text's variable: one the upload
// sends where the upload reads a text (the Vireos' uploads read none: their serial number is
// read on its own, as the device window's pages read it).
struct TextCommand {
  std::string_view project;
  std::uint16_t command;
  std::string_view variable;
  bool uploaded;
};
constexpr TextCommand kTextCommands[] = {
    {"VXRHCRV56E50202", 161, "CorvaneSSN", false},      // Vireo 3x R2
    {"VXRHCRV00005600E20301", 165, "local_tag", true},  // Kestrel R2
    {"VXRHCRV56E10201", 229, "local_tag", true},        // Plover 2x R2
    {"VXRHCRV56E10101", 229, "local_tag", true},        // Plover 2x
    {"VXRHCRV56E40101", 166, "local_tag", true},        // Heron
    {"VXRHCRV56E20101", 165, "local_tag", true},        // Kestrel
    {"VXRHCRV56E50101A", 161, "CorvaneSSN", false},     // Vireo 3x 2
};

class EveryModelCutText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (servers_) return;
    std::vector<std::string> names{"VXRAsynchronizer"};
    for (const TextCommand& c : kTextCommands) names.emplace_back(c.project);
    servers_ = new testing_support::RegisteredServers(names);
  }
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// The text the reply's bytes hold after the response code and the device status.
std::string textOf(const HartEmulator::Reply& reply) {
  const auto bytes = reply.bytes();
  return bytes.size() > 2 ? std::string(bytes.begin() + 2, bytes.end()) : std::string();
}

TEST_F(EveryModelCutText, AReplyCutInsideItsTextFailsTheCommandAndLeavesTheVariableUnread) {
  for (const TextCommand& c : kTextCommands) {
    for (const int cut : {3, 6}) {
      SCOPED_TRACE(std::string(c.project) + ", command " + std::to_string(c.command) + " " +
                   std::to_string(cut) + " bytes short");
      EmulatedJobEngine m(c.project, HartEmulator::readProfile(testing_support::builtinProfileAnd(
                                         c.project, "fault " + std::to_string(c.command) +
                                                        " short " + std::to_string(cut))));
      // The user closes every message box the DD's evaluation errors show.
      for (int i = 0; i < 3000; ++i) m.user->answer(VXRHartComps::BI_SUCCESS);
      ASSERT_TRUE(m.connect());
      if (c.uploaded) {
        m.engine->StartJob("up", VXRHCRVH__000Vav::jkUpload);
        ASSERT_TRUE(m.runJobs()) << "the upload does not end";
        EXPECT_EQ(m.frameCalls("OnUploadFinished"), Strings{"OnUploadFinished DTM1 up 0"});
        const Strings messages = m.frameCalls("OnErrorMessage");
        EXPECT_NE(messages.empty() ? std::string::npos
                                   : messages.front().find("(" + std::string(c.variable) +
                                                           "): Not enough bytes received!"),
                  std::string::npos)
            << ::testing::PrintToString(messages);
      } else {
        auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
        d->Initialize(c.variable, VXRHartTypes::ddoKVariableDef);
        m.onlineExtension->ReadVariable(d.get());
      }

      // The device was asked and answered the text cut.
      std::string cutText;
      for (const HartEmulator::Exchange& x : m.line.device.transcript())
        if (x.command == c.command) cutText = textOf(x.reply);
      ASSERT_FALSE(cutText.empty()) << "the command was not sent";
      auto online = EmulatedJobEngine::variable(m.onlineDb.get(), c.variable);
      ASSERT_TRUE(online);
      EXPECT_EQ(online->ErrorCode(), 0x100000);
      EXPECT_TRUE(online->ErrorText().starts_with("Not enough bytes received!"))
          << online->ErrorText();
      EXPECT_FALSE(online->GetAvailablePlain());
      EXPECT_NE(online->GetValuePlain().toText(), cutText);
      auto offline = EmulatedJobEngine::variable(m.offlineDb.get(), c.variable);
      ASSERT_TRUE(offline);
      EXPECT_NE(offline->Value().toText(), cutText);
    }
  }
}

}  // namespace
