// Every committed seed of the fuzz targets that reach the real objects, replayed under the test
// build: each target's corpus runs through the table's entries on the installed drivers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "testing/corpus_replay.h"
#include "testing/reach/reach.h"

namespace {

using testing_support::reach::ReachTargetInfo;

class ReachCorpus : public ::testing::TestWithParam<ReachTargetInfo> {};

TEST_P(ReachCorpus, EveryCommittedInputIsAnsweredAndLeavesTheInstanceUsable) {
  const ReachTargetInfo& t = GetParam();
  EXPECT_GT(testing_support::replayCorpus(std::string(t.corpus),
                                          [&](const std::uint8_t* data, std::size_t size) {
                                            testing_support::reach::runInput(t.target, data, size);
                                          }),
            0u);
}

INSTANTIATE_TEST_SUITE_P(Targets, ReachCorpus,
                         ::testing::ValuesIn(testing_support::reach::reachTargets().begin(),
                                             testing_support::reach::reachTargets().end()),
                         [](const ::testing::TestParamInfo<ReachTargetInfo>& info) {
                           return std::string(info.param.program);
                         });

// Each target's entries are named apart and each target has one at least.
TEST(ReachTable, EveryTargetHasEntriesNamedApart) {
  for (const ReachTargetInfo& t : testing_support::reach::reachTargets()) {
    std::set<std::string_view> names;
    for (const auto& e : testing_support::reach::reachEntries())
      if (e.target == t.target) EXPECT_TRUE(names.insert(e.name).second) << e.name;
    EXPECT_FALSE(names.empty()) << t.program;
  }
}

}  // namespace
