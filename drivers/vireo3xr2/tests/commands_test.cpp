// The commands of the model Vireo 3x R2 as their procedures fill them: the tables' counts and
// shapes, wire order, transactions, response codes by command, and the reference items through
// the model's arrays and collections.
#include <gtest/gtest.h>

#include <set>

#include "drivers/vireo3xr2/command_records.h"
#include "drivers/vireo3xr2/method_body_support.h"
#include "drivers/vireo3xr2/tests/vireo_fixture.h"

namespace vireo_tests {
namespace {

using Vireo3xR2::CommandRecord;
using Vireo3xR2::ItemRow;
using Vireo3xR2::responseCode;
using Vireo3xR2::TransactionRow;

const CommandRecord& recordOf(const DriverFramework::Binding<_CCommand>& b) {
  return *static_cast<const CommandRecord*>(b.record);
}

// The DD sources evaluation errors name are Windows paths as a person reads them: one
// backslash between the parts.
TEST(VireoSources, AreNamedWithOneBackslashBetweenTheirParts) {
  const std::string sources[] = {
      sourceOf(""),
      sourceOf(Vireo3xR2::kUniversalSource),
      sourceOf(Vireo3xR2::kCommonPracticeSource),
      sourceOf(Vireo3xR2::kDtmAdditionsSource),
      sourceOf(Vireo3xR2::kEchoSource),
      sourceOf(Vireo3xR2::kHistorySource),
      sourceOf(Vireo3xR2::kEchoCurveInclude),
      sourceOf(Vireo3xR2::kHistoryInclude),
  };
  for (const std::string& source : sources) {
    EXPECT_TRUE(source.starts_with("C:\\Corvane\\DD\\")) << source;
    EXPECT_EQ(source.find("\\\\"), std::string::npos) << source;
    EXPECT_TRUE(source.ends_with(".ddl")) << source;
  }
  EXPECT_EQ(sources[1], "C:\\Corvane\\DD\\HCF\\universal.ddl");
}

TEST(VireoCommandTables, HoldTheDescriptionsCounts) {
  std::map<int, int> operations;
  std::set<int> numbers;
  int transactions = 0, direct = 0, references = 0, constants = 0;
  std::set<std::tuple<std::int16_t, int, std::string_view>> codes;
  for (const auto& b : contentDriver().dispatch.commands) {
    const CommandRecord& r = recordOf(b);
    EXPECT_TRUE(numbers.insert(r.number).second) << b.name;
    ++operations[r.operation];
    for (const TransactionRow& t : r.transactions) {
      ++transactions;
      direct += 2;  // response_code and device_status
      for (auto items : {t.request, t.reply})
        for (const ItemRow& i : items) {
          if (i.reference)
            ++references;
          else if (i.variable.empty())
            ++constants;
          else
            ++direct;
        }
    }
    std::int16_t last = -1;
    for (auto key : r.codes) {
      const auto& rc = responseCode(key);
      EXPECT_GT(rc.value, last) << b.name << ": codes ascend, one per value";
      last = rc.value;
      codes.insert({rc.value, rc.kind, rc.description});
    }
    EXPECT_EQ(responseCode(r.codes.front()).value, 0) << b.name;
  }
  EXPECT_EQ(numbers.size(), 145u);
  EXPECT_EQ(operations[ddcoTRead], 79);
  EXPECT_EQ(operations[ddcoTWrite], 57);
  EXPECT_EQ(operations[ddcoTCommand], 9);
  EXPECT_EQ(transactions, 149);
  EXPECT_EQ(direct + references + constants, 791);
  EXPECT_EQ(direct, 710);
  EXPECT_EQ(references, 75);
  EXPECT_EQ(constants, 6);
  EXPECT_EQ(codes.size(), 43u);
}

TEST(VireoCommandTables, ReadAndWriteEachStrappingPointInOneCommandEach) {
  std::map<std::string_view, std::pair<int, int>> uses;  // reads, writes
  for (const auto& b : contentDriver().dispatch.commands) {
    const CommandRecord& r = recordOf(b);
    for (const TransactionRow& t : r.transactions)
      for (const ItemRow& i : t.reply)
        if (i.variable.starts_with("LvlPt") || i.variable.starts_with("VolPt"))
          ++(r.operation == ddcoTRead ? uses[i.variable].first : uses[i.variable].second);
  }
  ASSERT_EQ(uses.size(), 40u);
  for (const auto& [name, counts] : uses) {
    EXPECT_EQ(counts.first, 1) << name;
    EXPECT_EQ(counts.second, 1) << name;
  }
}

class VireoCommands : public VireoFixture {};

TEST_F(VireoCommands, ListTheirItemsInWireOrder) {
  ComPtr<_CCommand> c0 = command("read_unique_identifier");
  EXPECT_EQ(c0->Number(), 0);
  EXPECT_EQ(replyNames(c0, 0),
            (Names{"response_code", "device_status", "#254", "manufacturer_id", "device_type",
                   "request_preambles", "universal_revision", "transmitter_revision",
                   "software_revision", "hardware_revision/F8", "physical_signaling_code/7",
                   "device_flags", "device_id", "response_preambles", "max_num_device_variables",
                   "config_change_counter", "extended_fld_device_status"}));
  ComPtr<_CCommand> c145 = command("read_echo_data");
  EXPECT_EQ(requestNames(c145, 0), (Names{"curveType", "startIndex"}));
  Names reply = replyNames(c145, 0);
  ASSERT_EQ(reply.size(), 26u);
  EXPECT_EQ(reply[2], "echoYval1");
  EXPECT_EQ(reply[25], "echoYval24");
  EXPECT_EQ(requestNames(command("set_Lvl_SetPoints"), 0), (Names{"lvl_set20mA", "lvl_set4mA"}));
  EXPECT_EQ(replyNames(command("read_SetPoints"), 0),
            (Names{"response_code", "device_status", "lvl_set4mA", "lvl_set20mA", "vol_set4mA",
                   "vol_set20mA"}));
  EXPECT_EQ(replyNames(command("read_Earlier_HistEvent"), 0),
            (Names{"response_code", "device_status", "Status_event_local", "Time_Occurred",
                   "Occurred_units", "Duration", "Duration_units"}));
  EXPECT_EQ(replyNames(command("reset_History"), 0), (Names{"response_code", "device_status"}));
  EXPECT_EQ(replyNames(command("read_additional_device_status"), 0),
            (Names{"response_code", "device_status", "device_specific_status_0",
                   "device_specific_status_1", "#0", "#0", "extended_fld_device_status", "#0"}));
}

TEST_F(VireoCommands, StrappingPairsRunDownwardsAsThePointsRunUp) {
  struct Case {
    std::string_view name;
    std::int16_t number;
    enumDDCommandOperationType op;
    Names request;
  };
  const Case cases[] = {
      {"set_lvlvol_19_20", 234, ddcoTWrite, {"LvlPt19", "VolPt19", "LvlPt20", "VolPt20"}},
      {"read_lvlvol_19_20", 235, ddcoTRead, {}},
      {"set_lvlvol_07_08", 246, ddcoTWrite, {"LvlPt07", "VolPt07", "LvlPt08", "VolPt08"}},
      {"read_lvlvol_01_02", 253, ddcoTRead, {}},
  };
  for (const Case& c : cases) {
    ComPtr<_CCommand> cmd = command(c.name);
    EXPECT_EQ(cmd->Number(), c.number) << c.name;
    EXPECT_EQ(cmd->Operation(), c.op) << c.name;
    EXPECT_EQ(requestNames(cmd, 0), c.request) << c.name;
  }
  EXPECT_EQ(replyNames(command("read_lvlvol_01_02"), 0),
            (Names{"response_code", "device_status", "LvlPt01", "VolPt01", "LvlPt02", "VolPt02"}));
}

TEST_F(VireoCommands, AFillRepeatedKeepsOneTransactionPerNumberAndOneCodePerValue) {
  auto c = create<_CCommand>();
  c->Definition(def("read_Sensitivity", ddoKCommandDef).get());
  fill(c, "read_Sensitivity");
  fill(c, "read_Sensitivity");
  ComPtr<_CTransactionSet> ts = c->Transactions();
  ASSERT_EQ(ts->Count(), 2);
  EXPECT_EQ(ts->Item(1)->TNo(), 1);
  EXPECT_EQ(ts->Item(2)->TNo(), 2);
  EXPECT_EQ(replyNames(c, 1), (Names{"response_code", "device_status", "Sensitivity"}));
  EXPECT_EQ(replyNames(c, 2), (Names{"response_code", "device_status", "Sensitivity_test"}));
  EXPECT_EQ(c->ResponseCodes()->Count(), 1);
}

TEST_F(VireoCommands, DescribeAResponseCodeAsTheAnsweringCommandDefinesIt) {
  struct Case {
    std::string_view command;
    std::int16_t value;
    enumDDResponseCodeType kind;
    std::string_view description;
  };
  setAssignments(0, 1, 2, 3);
  const Case cases[] = {
      {"set_TargOperMode", 29, ddrcTDATA_ENTRY_ERROR,
       "Comp Mode not AUTO or a measurement fault exists"},
      {"set_TargetCalValue", 29, ddrcTDATA_ENTRY_ERROR,
       "In RUN mode or a measurement fault exists"},
      {"read_Earlier_HistEvent", 29, ddrcTDATA_ENTRY_ERROR, "No earlier event"},
      {"write_pv_range_values", 29, ddrcTDATA_ENTRY_ERROR, "Invalid span"},
      {"set_Lvl_SetPoints", 9, ddrcTDATA_ENTRY_ERROR,
       "Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower "
       ".e.rennzino ataiga takasugimasu"},
      {"set_lvlvol_07_08", 9, ddrcTDATA_ENTRY_ERROR, "Level point value too high"},
      {"set_lvlvol_07_08", 8, ddrcTMISC_WARNING,
       "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf "
       "nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu"},
      {"write_pv_damping_value", 8, ddrcTDATA_ENTRY_WARNING,
       "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf "
       "nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu"},
      {"set_ProbeModel", 5, ddrcTMISC_ERROR,
       "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes "
       "empfang|kt|tadasiku tuusinnsaremasenndesita"},
      {"write_message", 5, ddrcTDATA_ENTRY_ERROR,
       "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes "
       "empfang|kt|tadasiku tuusinnsaremasenndesita"},
      {"write_long_tag", 32, ddrcTMODE_ERROR, "Busy"},
  };
  for (const Case& c : cases) {
    ComPtr<_CResponseCode> rc = command(c.command)->ResponseCodes()->FindItem(c.value);
    ASSERT_TRUE(rc) << c.command << " " << c.value;
    EXPECT_EQ(rc->Kind(), c.kind) << c.command << " " << c.value;
    EXPECT_EQ(rc->Description(), c.description) << c.command << " " << c.value;
    EXPECT_EQ(rc->Help(), "");
  }
  auto values = [&](std::string_view name) {
    std::vector<std::int16_t> v;
    ComPtr<_CResponseCodeSet> set = command(name)->ResponseCodes();
    for (std::int32_t i = 1; i <= set->Count(); ++i) v.push_back(set->Item(i)->Value());
    return v;
  };
  EXPECT_EQ(values("read_echo_data"), (std::vector<std::int16_t>{0, 3, 5, 8}));
  EXPECT_EQ(values("set_UserPassword"), (std::vector<std::int16_t>{0, 3, 5, 16}));
  EXPECT_EQ(values("set_EnteredPassword"), (std::vector<std::int16_t>{0, 3, 5}));
}

TEST_F(VireoCommands, NameTheFourReadingsSlotBySlotThroughTheirCodes) {
  setCodes({0, 1, 2, 3});
  Names reply = replyNames(command("read_device_variables_and_status"), 0);
  ASSERT_EQ(reply.size(), 31u);
  EXPECT_EQ(reply[3], "device_variable_code_1 [Index, Info]");
  const Names slots[] = {
      {"level_Classification", "level_units", "level_value", "level_PDQ/C0", "level_LS/30",
       "level_Status/F"},
      {"volume_Classification", "volume_units", "volume_value", "volume_PDQ/C0", "volume_LS/30",
       "volume_Status/F"},
      {"level_Classification", "level_units", "ifclvl_value", "ifclvl_PDQ/C0", "ifclvl_LS/30",
       "ifclvl_Status/F"},
      {"volume_Classification", "volume_units", "ifcvol_value", "ifcvol_PDQ/C0", "ifcvol_LS/30",
       "volume_Status/F"},
  };
  for (std::size_t n = 0; n < 4; ++n)
    EXPECT_EQ(Names(reply.begin() + 4 + 7 * n, reply.begin() + 10 + 7 * n), slots[n]) << n;
  EXPECT_TRUE(gui->callsOf("EvaluationError").empty());
}

TEST_F(VireoCommands, ACodeWithoutDeviceVariableLeavesItsSlotWithoutVariables) {
  setCodes({0, 1, 7, 3});
  Names reply = replyNames(command("read_device_variables_and_status"), 0);
  EXPECT_EQ(Names(reply.begin() + 18, reply.begin() + 24),
            (Names{"-", "-", "-", "-/C0", "-/30", "-/F"}));
  EXPECT_EQ(reply[25], "volume_Classification");
  // Two reports per item, at its own line; the items are built last first.
  std::vector<std::string> errors = evaluationErrors();
  ASSERT_EQ(errors.size(), 12u);
  const std::string universal = sourceOf(Vireo3xR2::kUniversalSource);
  EXPECT_EQ(errors[0], universal + ": 523, 53: reference evaluates to Nothing");
  EXPECT_EQ(errors[1], errors[0]);
  EXPECT_EQ(errors[11], universal + ": 518, 53: reference evaluates to Nothing");
}

TEST_F(VireoCommands, CommonPracticeReferencesFollowTheCodesAndQualifiers) {
  setCodes({0, 1, 2, 3});
  EXPECT_EQ(
      replyNames(command("read_device_variables"), 0),
      (Names{"response_code", "device_status", "device_variable_code_1 [Index, Info]",
             "level_units", "level_value", "device_variable_code_2 [Index, Info]", "volume_units",
             "volume_value", "device_variable_code_3 [Index, Info]", "level_units", "ifclvl_value",
             "device_variable_code_4 [Index, Info]", "volume_units", "ifcvol_value"}));
  kernel->value("primary_variable_code", 1);
  EXPECT_EQ(requestNames(command("write_pv_range_values"), 0),
            (Names{"volume_units [Info]", "upperRange_value", "lowerRange_value"}));
  EXPECT_EQ(requestNames(command("write_pv_damping_value"), 0), (Names{"damping"}));
  EXPECT_EQ(requestNames(command("set_sysfault"), 0), (Names{"loop_alarm_code"}));
  EXPECT_EQ(requestNames(command("write_pv_units"), 0), (Names{"volume_units"}));
  kernel->value("device_variable_code", 2);
  EXPECT_EQ(requestNames(command("write_device_variable_units"), 0),
            (Names{"device_variable_code [Index, Info]", "level_units"}));
  EXPECT_TRUE(gui->callsOf("EvaluationError").empty());
}

TEST_F(VireoCommands, TransactionOneOfReadPvNamesMembersThePrimaryVariableLacks) {
  kernel->value("primary_variable_code", 0);
  ComPtr<_CCommand> c = command("read_pv");
  EXPECT_EQ(replyNames(c, 1), (Names{"response_code", "device_status", "-", "-"}));
  EXPECT_EQ(replyNames(c, 2),
            (Names{"response_code", "device_status", "pv_digital_units", "pv_digital_value"}));
  const std::string additions = sourceOf(Vireo3xR2::kDtmAdditionsSource);
  EXPECT_EQ(evaluationErrors(),
            (std::vector<std::string>{additions + ": 408,116: reference evaluates to Nothing",
                                      additions + ": 408, 78: reference evaluates to Nothing"}));
}

TEST_F(VireoCommands, DynamicVariablesFollowTheirAssignments) {
  setAssignments(3, 2, 1, 0);
  EXPECT_EQ(replyNames(command("read_dynamic_variables_and_pv_current"), 0),
            (Names{"response_code", "device_status", "loopCurrent", "volume_units", "ifcvol_value",
                   "level_units", "ifclvl_value", "volume_units", "volume_value", "level_units",
                   "level_value"}));
  EXPECT_EQ(replyNames(command("read_pv_output_info"), 0),
            (Names{"response_code", "device_status", "loop_alarm_code", "transfer_function",
                   "volume_units", "upperRange_value", "lowerRange_value", "damping",
                   "write_protect", "private_label_distributor", "loop_flags"}));
  EXPECT_EQ(replyNames(command("read_pv_sensor_info"), 0),
            (Names{"response_code", "device_status", "sensor_serial_number", "volume_units",
                   "volume_USL", "volume_LSL", "volume_MinimumSpan"}));
  EXPECT_EQ(replyNames(command("read_dynamic_variable_classification"), 0),
            (Names{"response_code", "device_status", "volume_Classification",
                   "level_Classification", "volume_Classification", "level_Classification"}));
}

TEST_F(VireoCommands, AMissingElementThroughACollectionIsReportedAtEachCheck) {
  setAssignments(200, 1, 2, 3);
  ComPtr<_CCommand> c = command("write_pv_damping_value");
  EXPECT_EQ(requestNames(c, 0), (Names{"-"}));
  const std::string cp = sourceOf(Vireo3xR2::kCommonPracticeSource);
  const std::string universal = sourceOf(Vireo3xR2::kUniversalSource);
  // Filling the primary variable reports its device variable once; then the member step and
  // the final check report; the request first.
  const std::string collectionSite = universal + ": 225, 67: reference evaluates to Nothing";
  EXPECT_EQ(
      evaluationErrors(),
      (std::vector<std::string>{collectionSite, cp + ":2553, 52: reference evaluates to Nothing",
                                cp + ":2553, 52: reference evaluates to Nothing", collectionSite,
                                cp + ":2557, 82: reference evaluates to Nothing",
                                cp + ":2557, 82: reference evaluates to Nothing"}));
}

}  // namespace
}  // namespace vireo_tests
