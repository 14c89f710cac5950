// Every committed seed of the fuzz targets that reach the real objects, replayed under the test
// build: each target's corpus runs through the table's entries on the installed drivers.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/registry/registry.h"
#include "testing/corpus_replay.h"
#include "testing/reach/reach.h"
#include "testing/source_tree.h"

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

// The targets reach every driver the default registry installs, and each target's committed
// corpus holds seeds of every one of them.
TEST(ReachTable, EveryInstalledDriverIsReachedAndSeeded) {
  plat::RegistryStore installed;
  installed.loadFile((testing_support::sourceTree() / "data/registry/default.reg").string());
  const plat::RegKey* family =
      installed.openKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CORVANE");
  ASSERT_TRUE(family);
  std::set<std::string> expected, reached;
  for (const auto& sub : family->subKeys()) expected.insert(sub->name());
  for (const auto& d : testing_support::reach::reachDrivers())
    reached.insert(std::string(d.subDeviceType));
  EXPECT_EQ(reached, expected);
  for (const ReachTargetInfo& t : testing_support::reach::reachTargets())
    for (const std::string& type : expected) {
      const std::string project = type.substr(0, type.find('.'));
      bool seeded = false;
      for (const auto& e :
           std::filesystem::directory_iterator(testing_support::sourceTree() / t.corpus))
        seeded =
            seeded || e.path().filename().string().find("-" + project + "-") != std::string::npos;
      EXPECT_TRUE(seeded) << t.program << " has no seed of " << project;
    }
}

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
