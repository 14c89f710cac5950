// The reach targets' inputs meet the process as a fresh one would: run after other inputs of
// every target, an input answers exactly as it answers alone in a process of its own (so a
// crash it causes shows with it alone), and the process's folder that a run left behind when it
// aborted goes with the next run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/program_run.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

struct ReplayedInput {
  const char* program;  // the target's fuzz program
  const char* corpus;
  const char* seed;
};

// Inputs that leave much behind (an upload that moves the device and the clock, a frame run, an
// import, parameters set, a frame run that leaves its device as made) before inputs that answer
// from what they meet.
constexpr ReplayedInput kEarlier[] = {
    {"comm_response_fuzzer", "stdlib/comm/tests/channel_response_corpus",
     "TransactionResponse-VXRHCRV56E50202-reply0"},
    {"dtm_frame_run_fuzzer", "standins/frame/tests/frame_run_corpus",
     "Profile-VXRHCRV56E50202-builtin"},
    {"fdt_entry_stream_fuzzer", "fdtmain/tests/saved_state_corpus",
     "Import-VXRHCRV56E50202-offline"},
    {"vav_parameter_document_fuzzer", "stdlib/hostdata/tests/frame_document_corpus",
     "SetParameters-VXRHCRV56E50202-parameters"},
    {"dtm_frame_run_fuzzer", "standins/frame/tests/frame_run_corpus",
     "Download-VXRHCRV56E50202-refused"},
};
constexpr ReplayedInput kLater[] = {
    {"comm_response_fuzzer", "stdlib/comm/tests/channel_response_corpus",
     "TransactionResponse-VXRHCRV56E50202-reply11"},
    {"dtm_frame_run_fuzzer", "standins/frame/tests/frame_run_corpus",
     "Download-VXRHCRV56E50202-damping"},
    {"fdt_entry_stream_fuzzer", "fdtmain/tests/saved_state_corpus",
     "LoadStream-VXRHCRV56E50202-uploaded"},
    {"vav_parameter_document_fuzzer", "stdlib/hostdata/tests/frame_document_corpus",
     "InvokeFunctionRequest-VXRHCRV56E50202-function1"},
    {"dtm_frame_run_fuzzer", "standins/frame/tests/frame_run_corpus", "Answers-VXRHCRV56E50202-ok"},
};
static_assert(std::size(kEarlier) == std::size(kLater));

std::string argumentOf(const ReplayedInput& input) {
  return std::string(input.program) + "=" +
         (testing_support::sourceTree() / input.corpus / input.seed).string();
}

testing_support::ProgramRun replay(const testing_support::TempFolder& folder,
                                   std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), testing_support::buildDir() + "/bin/dtm_reach_replay");
  return testing_support::runProgram(folder.path(), std::move(arguments));
}

// What the replay printed for the input: its account, up to the next input's line.
std::string accountOf(const std::string& out, const ReplayedInput& input) {
  const std::string line = "input: " + argumentOf(input).substr(argumentOf(input).find('=') + 1);
  const std::size_t at = out.find(line + "\n");
  if (at == std::string::npos) return "(not run)";
  const std::size_t from = at + line.size() + 1;
  std::size_t next = out.find("\ninput: ", from);
  if (next == std::string::npos) next = out.rfind("\nfolder: ");
  return out.substr(from, next + 1 - from);
}

std::string folderOf(const std::string& out) {
  const std::size_t at = out.rfind("folder: ");
  return at == std::string::npos ? std::string() : out.substr(at + 8, out.find('\n', at) - at - 8);
}

TEST(ReachProcess, AnInputAnswersAfterInputsOfEveryTargetAsItAnswersAlone) {
  testing_support::TempFolder folder;
  std::vector<std::string> together;
  for (std::size_t i = 0; i < std::size(kLater); ++i) {
    together.push_back(argumentOf(kEarlier[i]));
    together.push_back(argumentOf(kLater[i]));
  }
  const testing_support::ProgramRun all = replay(folder, together);
  ASSERT_EQ(all.status, 0) << all.err;
  for (const ReplayedInput& input : kLater) {
    SCOPED_TRACE(input.seed);
    const testing_support::ProgramRun alone = replay(folder, {argumentOf(input)});
    ASSERT_EQ(alone.status, 0) << alone.err;
    const std::string account = accountOf(alone.out, input);
    EXPECT_NE(account.find("frame "), std::string::npos) << account;
    EXPECT_EQ(accountOf(all.out, input), account);
  }
}

// What the replay printed for each run of the input, in order.
std::vector<std::string> accountsOf(const std::string& out, const ReplayedInput& input) {
  const std::string line = "input: " + argumentOf(input).substr(argumentOf(input).find('=') + 1);
  std::vector<std::string> accounts;
  for (std::size_t at = out.find(line + "\n"); at != std::string::npos;
       at = out.find(line + "\n", at + 1)) {
    const std::size_t from = at + line.size() + 1;
    std::size_t next = out.find("\ninput: ", from);
    if (next == std::string::npos) next = out.rfind("\nfolder: ");
    accounts.push_back(out.substr(from, next + 1 - from));
  }
  return accounts;
}

// An upload in a later instance of a driver, which starts with what the driver's first instance
// kept, calls the frame and exchanges with the device as the first instance and an instance of
// a fresh process do, for every model.
TEST(ReachProcess, AnUploadInALaterInstanceOfEachDriverAnswersAsInTheFirst) {
  constexpr const char* kUploads[] = {
      "TransactionResponse-VXRHCRV56E50202-reply22",
      "TransactionResponse-VXRHCRV00005600E20301-reply30",
      "TransactionResponse-VXRHCRV56E10201-reply18",
      "TransactionResponse-VXRHCRV56E10101-reply18",
      "TransactionResponse-VXRHCRV56E40101-reply28",
      "TransactionResponse-VXRHCRV56E20101-reply28",
      "TransactionResponse-VXRHCRV56E50101A-reply28",
  };
  testing_support::TempFolder folder;
  std::vector<std::string> twice;
  for (const char* seed : kUploads)
    for (int run = 0; run < 2; ++run)
      twice.push_back(
          argumentOf({"comm_response_fuzzer", "stdlib/comm/tests/channel_response_corpus", seed}));
  const testing_support::ProgramRun all = replay(folder, twice);
  ASSERT_EQ(all.status, 0) << all.err;
  for (const char* seed : kUploads) {
    SCOPED_TRACE(seed);
    const ReplayedInput input{"comm_response_fuzzer", "stdlib/comm/tests/channel_response_corpus",
                              seed};
    const testing_support::ProgramRun alone = replay(folder, {argumentOf(input)});
    ASSERT_EQ(alone.status, 0) << alone.err;
    const std::string account = accountOf(alone.out, input);
    EXPECT_NE(account.find("device exchanges:\n"), std::string::npos) << account;
    const std::vector<std::string> runs = accountsOf(all.out, input);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], account);
    EXPECT_EQ(runs[1], account);
  }
}

TEST(ReachProcess, ADownloadAloneRunsOnItsDriversDevice) {
  testing_support::TempFolder folder;
  const ReplayedInput& download = kLater[1];
  const testing_support::ProgramRun alone = replay(folder, {argumentOf(download)});
  ASSERT_EQ(alone.status, 0) << alone.err;
  const std::string account = accountOf(alone.out, download);
  EXPECT_NE(account.find("dtmframe: VXRHCRV56E50202.DDDataModel\n"), std::string::npos) << account;
  EXPECT_NE(account.find("download: "), std::string::npos) << account;
}

TEST(ReachProcess, AFolderLeftByAnAbortedRunGoesWhenTheNextRunSetsUp) {
  testing_support::TempFolder folder;
  const testing_support::ProgramRun aborted = replay(folder, {"--abort"});
  const std::string left = folderOf(aborted.out);
  ASSERT_FALSE(left.empty()) << aborted.out << aborted.err;
  EXPECT_NE(aborted.status, 0);
  EXPECT_TRUE(std::filesystem::exists(left)) << "an aborted run removes nothing";
  const testing_support::ProgramRun next = replay(folder, {});
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_FALSE(std::filesystem::exists(left)) << left;
  const std::string own = folderOf(next.out);
  ASSERT_FALSE(own.empty());
  EXPECT_FALSE(std::filesystem::exists(own)) << "a run that ends removes its own folder";
}

}  // namespace
