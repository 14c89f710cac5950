// The modules configurations the level transmitters' drivers ship: each valid for our schema
// (checked by xmllint), read as the curve business object reads it, and consistent with its
// driver and its emulated device: every variable one of the driver's, the curve commands the
// DD's where the driver defines them and free of it where the device alone answers them, and
// the summary entries covering the summary reply exactly.
#include <algorithm>
#include <filesystem>

#include "sdkmodules/curvebo/src/modules_config.h"
#include "testing/emulated_line.h"
#include "testing/profile_text.h"
#include "testing/program_run.h"
#include "testing/registered_servers.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

using TKCRVCOMMONBOHART::ConfigKind;
using TKCRVCOMMONBOHART::ModulesConfig;
using TKCRVCOMMONBOHART::ModulesConfigDocument;

struct Shipped {
  std::string_view project;
  std::int16_t summary, data;
  bool ddCommands;  // the driver defines both commands
  std::size_t entries;
  std::optional<std::int16_t> rejectionPoints;
};
constexpr Shipped kShipped[] = {
    {"VXRHCRV00005600E20301", 199, 226, false, 11, 16},
    {"VXRHCRV56E20101", 199, 226, false, 11, 16},
    {"VXRHCRV56E40101", 199, 209, false, 13, 18},
    {"VXRHCRV56E50202", 146, 145, true, 12, std::nullopt},
};
constexpr std::string_view kVariables[] = {"UnitsVariable",       "LevelRangeVariable",
                                           "ProbeLengthVariable", "DigitalValueVariable",
                                           "DigitalUnitVariable", "PrimaryVariableCodeVariable"};

std::filesystem::path fileOf(std::string_view project) {
  return testing_support::sourceTree() / "data/drivers" / project / "CRVModulesConfig.xml";
}

TEST(ShippedModulesConfigurations, EveryFileValidatesAgainstTheSchema) {
  namespace fs = std::filesystem;
  testing_support::TempFolder scratch;
  const std::string schema =
      (testing_support::sourceTree() / "data/schemas/CRVModulesConfig.xsd").string();
  std::size_t files = 0;
  for (const auto& folder :
       fs::directory_iterator(testing_support::sourceTree() / "data/drivers")) {
    const fs::path file = folder.path() / "CRVModulesConfig.xml";
    if (!fs::exists(file)) continue;
    SCOPED_TRACE(file.string());
    const testing_support::ProgramRun run = testing_support::runProgram(
        scratch.path(), {"/usr/bin/xmllint", "--noout", "--schema", schema, file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("validates"), std::string::npos) << run.err;
    ++files;
  }
  EXPECT_EQ(files, std::size(kShipped)) << "one file per echo curve model";
}

class ShippedAgainstTheirDevices : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<std::string> drivers;
    for (const Shipped& s : kShipped) drivers.emplace_back(s.project);
    servers_ = new testing_support::RegisteredServers(drivers);
  }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
  }
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

TEST_F(ShippedAgainstTheirDevices, EachFileNamesItsDriversVariablesAndCoversTheSummaryReply) {
  for (const Shipped& s : kShipped) {
    SCOPED_TRACE(s.project);
    ModulesConfigDocument doc;
    ASSERT_TRUE(doc.load(fileOf(s.project).string()));
    ModulesConfig record;
    ASSERT_TRUE(doc.read(record));
    EXPECT_EQ(record.kind, ConfigKind::Hart);
    EXPECT_EQ(record.readCurveSummary, s.summary);
    EXPECT_EQ(record.readCurveData, s.data);
    EXPECT_EQ(record.entries.size(), s.entries);
    EXPECT_EQ(record.hasRejectionPoints, s.rejectionPoints.has_value());
    if (s.rejectionPoints) EXPECT_EQ(record.rejectionPointsAt, *s.rejectionPoints);

    testing_support::EmulatedLine line(testing_support::builtinDevice(s.project),
                                       std::string(s.project) + ".DDDataModel");
    HartEmulator::DriverCommands& driver = *line.device.driver();
    std::size_t named = 0;
    for (std::string_view element : kVariables)
      if (const auto name = doc.firstText(element)) {
        EXPECT_GE(driver.slotOf(*name), 0) << element << " " << *name;
        ++named;
      }
    EXPECT_EQ(named, 5u);
    for (const std::int16_t command : {s.summary, s.data})
      EXPECT_EQ(driver.has(static_cast<std::uint16_t>(command)), s.ddCommands) << command;

    // The summary reply, and the entries laid end to end over it.
    HartEmulator::Request summary;
    summary.command = static_cast<std::uint16_t>(s.summary);
    const HartEmulator::Reply reply = line.device.exchange(summary);
    ASSERT_EQ(reply.responseCode(), 0);
    std::vector<TKCRVCOMMONBOHART::SummaryEntry> entries = record.entries;
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.position < b.position; });
    std::size_t end = 0;
    for (const auto& e : entries) {
      EXPECT_EQ(static_cast<std::size_t>(e.position), end) << "no gap, no overlap";
      EXPECT_TRUE(e.complete && e.length >= 1 && e.length <= 4);
      end = static_cast<std::size_t>(e.position + e.length);
    }
    EXPECT_EQ(end, reply.size - 2u) << "the entries cover the reply's data exactly";
    if (s.rejectionPoints)
      EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
        return e.position == *s.rejectionPoints;
      })) << "the number of rejection points is one of the values";

    // The first part of the echo curve.
    HartEmulator::Request part;
    part.command = static_cast<std::uint16_t>(s.data);
    const std::uint8_t first[] = {0, 0, 0};
    part.data = first;
    const HartEmulator::Reply data = line.device.exchange(part);
    EXPECT_EQ(data.responseCode(), 0);
    EXPECT_GT(data.size, 2u);
  }
}

}  // namespace
