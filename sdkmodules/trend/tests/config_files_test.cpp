// The schema of the trend configuration (data/schemas/TrendConfig.xsd) checked by xmllint: every
// "TrendConfig.xml" of the data folders validates, and the schema takes the well-formed seeds of
// the configuration's fuzz corpus and refuses the broken ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/program_run.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// xmllint's verdict on a file: whether it validates against the schema.
bool validates(const fs::path& file, testing_support::ProgramRun* run = nullptr) {
  testing_support::TempFolder scratch;
  const std::string schema =
      (testing_support::sourceTree() / "data/schemas/TrendConfig.xsd").string();
  testing_support::ProgramRun r = testing_support::runProgram(
      scratch.path(), {"/usr/bin/xmllint", "--noout", "--schema", schema, file.string()});
  const bool ok = r.status == 0 && r.err.find("validates") != std::string::npos;
  if (run) *run = std::move(r);
  return ok;
}

TEST(TrendConfigFiles, EveryConfigurationOfTheDataFoldersValidates) {
  for (const auto& e : fs::recursive_directory_iterator(testing_support::sourceTree() / "data")) {
    if (!e.is_regular_file() || e.path().filename() != "TrendConfig.xml") continue;
    SCOPED_TRACE(e.path().string());
    testing_support::ProgramRun run;
    EXPECT_TRUE(validates(e.path(), &run)) << run.err;
  }
}

TEST(TrendConfigFiles, TheSchemaTakesTheWellFormedSeedsAndRefusesTheBrokenOnes) {
  struct Case {
    const char* seed;
    bool valid;
  };
  const Case cases[] = {
      {"six_curves.xml", true},       {"menu.xml", true},
      {"variables.xml", true},        {"other_root.xml", false},
      {"not_well_formed.xml", false}, {"missing_attributes.xml", false},
      {"first_overflow.xml", false},  {"empty_colour.xml", false},
      {"duplicate_ids.xml", false},   {"numbers_out_of_range.xml", false},
      {"empty.xml", false},
  };
  const fs::path corpus = testing_support::sourceTree() / "sdkmodules/trend/fuzz/config_corpus";
  for (const Case& c : cases) {
    testing_support::ProgramRun run;
    EXPECT_EQ(validates(corpus / c.seed, &run), c.valid) << c.seed << ": " << run.err;
  }
}

}  // namespace
