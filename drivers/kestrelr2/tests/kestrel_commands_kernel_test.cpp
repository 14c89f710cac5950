// The model's commands on the library's real kernel, the device answering through a scripted
// communication wrapper: what the kernel decodes, which command and transaction it picks for a
// variable, the reference items resolved through the kernel's own arrays and collections, and
// the texts a response code gives, taken from the command that answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/commands_on_kernel.h"
#include "testing/kestrel_upload_list.h"
#include "testing/test_driver/test_driver.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using testing_support::replyBytes;

class KestrelCommandsOnTheKernel : public driver_framework_tests::CommandsOnTheKernel {
 protected:
  KestrelCommandsOnTheKernel() : CommandsOnTheKernel("VXRHCRV00005600E20301") {
    assign(0, 1, 2, 3);
    holds("transmitter_variable_code", plat::Variant(std::int16_t{0}));
  }
};

TEST_F(KestrelCommandsOnTheKernel, SplitsTheSharedRevisionByteOfTheIdentity) {
  comm->reply(0, 0, replyBytes(0, 0, {254, 0x56, 0xE2, 5, 5, 3, 1, 0x29, 0, 0x0A, 0x3C, 0x51}));
  kernel->ExecuteCommand(command("read_unique_identifier").get(), 0);
  EXPECT_EQ(stored("hardware_revision")->Value().toI4(), 5);
  EXPECT_EQ(stored("physical_signaling_code")->Value().toI4(), 1);
  EXPECT_EQ(stored("device_id")->Value().toI4(), 0x0A3C51);
}

// Command 53 names the units of the device variable the code holds when it is filled; a code
// naming none reports both checks of both items, which stay in place without a variable.
TEST_F(KestrelCommandsOnTheKernel, TheUnitsCommandFollowsTheCodeHeldAtEachFill) {
  const std::string common = "C:\\Corvane\\DD\\HCF\\common_practice.ddl";
  const std::string nothing = "reference evaluates to Nothing";
  const struct Case {
    std::int16_t code;
    std::string units;
    std::vector<std::string> reports;
  } cases[] = {
      {4, "flow_units", {}},
      {6, "totalizer_units", {}},
      {7, "totalizer_units", {}},
      {0, "level_units", {}},
      {2, "level_units", {}},
      {5, "level_units", {}},
      {3, "echo_strength_units", {}},
      {1, "volume_units", {}},
      {9,
       "?",
       {common + ":1447, 74: " + nothing, common + ":1447, 74: " + nothing,
        common + ":1453, 74: " + nothing, common + ":1453, 74: " + nothing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    holds("transmitter_variable_code", plat::Variant(c.code));
    const std::size_t from = reportCount();
    ComPtr<_CCommand> units = command("write_transmitter_variable_units");
    ComPtr<_CTransaction> t = units->Transactions()->FindItem(0);
    const std::vector<std::string> expected = {"transmitter_variable_code", c.units};
    EXPECT_EQ(definitionsOf(t->Request()), expected);
    EXPECT_EQ(definitionsOf(t->Reply()),
              (std::vector<std::string>{"response_code", "device_status",
                                        "transmitter_variable_code", c.units}));
    EXPECT_EQ(reportsSince(from), c.reports);
  }
}

TEST_F(KestrelCommandsOnTheKernel, TheEchoedCodeOfTheUnitsCommandIsNotStored) {
  holds("transmitter_variable_code", plat::Variant(std::int16_t{4}));
  comm->reply(53, 0, replyBytes(0, 0, {6, 17}));
  kernel->ExecuteCommand(command("write_transmitter_variable_units").get(), 0);
  EXPECT_EQ(stored("transmitter_variable_code")->Value().toI4(), 4);
  EXPECT_EQ(stored("flow_units")->Value().toI4(), 17);
}

// Command 3 without element 2: each transaction reports its item 7 twice at its own site and
// keeps it without a variable; every other item is built.
TEST_F(KestrelCommandsOnTheKernel, AMissingDynamicVariableLeavesItsItemsInEveryTransaction) {
  assign(0, 9, 2, 3);
  const std::size_t from = reportCount();
  ComPtr<_CCommand> c = command("read_dynamic_variables_and_pv_current");
  const std::vector<std::string> got = reportsSince(from);
  for (std::int16_t t = 1; t <= 5; ++t) {
    SCOPED_TRACE(t);
    char site[96];
    std::snprintf(
        site, sizeof site,
        "C:\\Corvane\\DD\\KestrelR2\\kestrelr2.ddl:%4d,%3d: reference evaluates to Nothing",
        238 + 7 * (t - 1), 66);
    EXPECT_EQ(std::count(got.begin(), got.end(), std::string(site)), 2)
        << ::testing::PrintToString(got);
    const std::vector<std::string> items = definitionsOf(c->Transactions()->FindItem(t)->Reply());
    EXPECT_EQ(items,
              (std::vector<std::string>{"response_code", "device_status", "current", "UnitDummy",
                                        "level", "UnitDummy", "?", "UnitDummy", "distance_value",
                                        "UnitDummy", "echo_strength_value"}));
  }
}

TEST_F(KestrelCommandsOnTheKernel, PicksTheCommandAndTransactionOfEachVariable) {
  const struct Case {
    std::string_view variable;
    std::string read;
    std::string write;
  } cases[] = {
      {"max_head", "130/3", "132/3"},
      {"max_flow", "130/4", "-"},
      {"totalizerR_mult", "204/1", "205/1"},
      {"totalizerR_places", "204/6", "-"},
      {"vol_tbl_type", "242/0", "214/9"},
      {"echo5_level", "155/1", "-"},
      {"echorej8_level", "155/5", "-"},
      {"echofact3_strength", "156/2", "-"},
      {"echo_rejection_status", "154/0", "206/0"},
      {"echo_list_units", "202/0", "203/0"},
      {"new_saved_location", "-", "-"},
      {"reset_type", "-", "-"},
      {"EnteredPassword", "-", "168/0"},
      {"FirmwareVersion", "171/0", "-"},
      {"TVG_max", "215/0", "216/0"},
      {"FactPar2", "247/0", "248/0"},
      {"FlowPt20", "183/19", "184/19"},
      {"LvlVolPt07", "183/3", "184/3"},
      {"SysFault", "15/1", "172/0"},
      {"damping", "15/1", "34/0"},
      {"level_transfer_function", "15/1", "-"},
      {"current", "2/1", "-"},
      {"level", "1/1", "-"},
      {"pv_digital_value", "1/2", "-"},
      {"percent_range", "2/1", "-"},
      {"distance_value", "3/4", "-"},
      {"level_Trend", "33/3", "-"},
      {"VolumeUnitAlternate", "15/3", "35/3"},
      {"Range", "130/0", "132/0"},
      {"flow_tbl_type", "219/6", "220/6"},
      {"ESIZTop", "213/7", "214/7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable));
    EXPECT_EQ(reader(c.variable), c.read);
    EXPECT_EQ(writer(c.variable), c.write);
  }
  // Writing TVG_max sends TVG_min's present value with it.
  ComPtr<_CTransactionDef> tvg = kernel->FindWriteCommand(def("TVG_max").get());
  ASSERT_TRUE(tvg);
  EXPECT_EQ(definitionsOf(tvg->Command()->Transactions()->FindItem(0)->Request()),
            (std::vector<std::string>{"TVG_min", "TVG_max"}));
}

TEST_F(KestrelCommandsOnTheKernel, ReadingOneFactoryParameterRefreshesTheOther) {
  comm->reply(247, 0, replyBytes(0, 0, {0x00, 0x05, 0x01, 0x07}));
  kernel->ReadVariable(def("FactPar2").get());
  EXPECT_EQ(stored("FactPar2")->Value().toI4(), 0x107);
  EXPECT_EQ(stored("FactPar1")->Value().toI4(), 5);
  ASSERT_FALSE(comm->calls().empty());
  EXPECT_EQ(comm->calls().back().command, 247);
}

// The text a code gives is the answering command's; a code it does not describe gives the
// library's own text for the code, never another command's.
TEST_F(KestrelCommandsOnTheKernel, DescribesAResponseCodeAsTheAnsweringCommandDoes) {
  const struct Case {
    std::string_view command;
    std::int16_t number;
    std::int16_t transaction;
    std::uint8_t code;
    std::string_view variable;  // a reply variable; empty: the last communication error
    std::int32_t error;
    std::string text;
  } cases[] = {
      {"request_new_echo_rejection_profile", 153, 0, 11, "", 1048576,
       "Rejection Request Denied - Echo Profile In Progress:"},
      {"set_CorvaneSerialNo", 162, 0, 16, "CorvaneSerialNo", 1048576,
       "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu:"},
      {"set_Initials", 160, 0, 16, "Initials", 16,
       "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu|ru|"
       "Доступ ограничен"},
      {"write_pv_range_values", 35, 2, 14, "lvl_set20mA", 0,
       "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo "
       "hirogetekudasai:"},
      {"read_Earlier_HistEvent", 251, 0, 29, "Status_event", 0, "No earlier event:"},
      {"read_transmitter_variables", 33, 1, 2, "level", 1048576,
       "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu:"},
  };
  // The values the writes send.
  holds("CorvaneSerialNo", plat::Variant(std::string("K2-00012345")));
  holds("Initials", plat::Variant(std::string("2026-12-17 AB")));
  holds("LevelUnitAlternate", plat::Variant(std::int16_t{45}));
  holds("lvl_set20mA", plat::Variant(12.5f));
  holds("lvl_set4mA", plat::Variant(0.5f));
  // What the post-read actions of the level read (its header and status LED), so that they
  // exchange nothing.
  holds("measure_type", plat::Variant(std::int16_t{0}));
  holds("xmtr_specific_status_0", plat::Variant(std::int32_t{0}));
  holds("xmtr_specific_status_1", plat::Variant(std::int32_t{0}));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.code));
    testing_support::CommReply r;
    r.status = {c.code, 0, 0};
    r.data = replyBytes(c.code, 0);
    comm->reply(c.number, c.transaction, r);
    if (!c.variable.empty()) db->SetVariableError(def(c.variable).get(), 0, "");
    kernel->ExecuteCommand(command(c.command).get(), c.transaction);
    if (c.variable.empty()) {
      EXPECT_EQ(stored("__VXR__LastCommunicationError")->Value().toText(), c.text);
    } else {
      EXPECT_EQ(stored(c.variable)->ErrorCode(), c.error);
      EXPECT_EQ(stored(c.variable)->ErrorText(), c.text);
    }
  }
  // Busy, which no set of this model holds: the library's text for 32.
  testing_support::CommReply busy;
  busy.status = {32, 0, 0};
  busy.data = replyBytes(32, 0);
  comm->reply(147, 0, busy);
  db->SetVariableError(def("measure_type").get(), 0, "");
  kernel->ExecuteCommand(command("read_measure_type").get(), 0);
  EXPECT_EQ(stored("measure_type")->ErrorCode(), 32);
  EXPECT_TRUE(stored("measure_type")->ErrorText().starts_with("Device is busy|"))
      << stored("measure_type")->ErrorText();
}

}  // namespace

// The upload list for a volume measured with the level as primary variable, item by item: each
// variable has a command that reads it and one that writes it, so that a download passes none
// by.
TEST_F(KestrelCommandsOnTheKernel, EveryUploadedVariableHasItsReadAndItsWriteCommand) {
  const std::vector<std::string> uploaded = kestrel_tests::volumeUploadList();
  ASSERT_EQ(uploaded.size(), 82u);
  std::vector<std::string> unwritten;
  for (const std::string& v : uploaded) {
    EXPECT_NE(reader(v), "-") << v;
    if (writer(v) == "-") unwritten.push_back(v);
  }
  EXPECT_EQ(unwritten, (std::vector<std::string>{}));
}

// Command 40 while the primary variable has no loop current: its request item reached nothing,
// and the request is handed to the wrapper without a variable for it (the wrapper reports the
// item and builds the request without it), where the kernel once failed on the item.
TEST_F(KestrelCommandsOnTheKernel, ARequestItemThatReachedNothingGoesToTheWrapperWithoutVariable) {
  assign(2, 1, 2, 3);
  comm->reply(40, 0, replyBytes(5, 0));
  ComPtr<_CCommand> fixed = command("enter_exit_fixed_pv_current_mode");
  kernel->ExecuteCommand(fixed.get(), 0);
  ASSERT_FALSE(comm->calls().empty());
  EXPECT_EQ(comm->calls().back().command, 40);
  ComPtr<_CDataItemList> request = fixed->Transactions()->FindItem(0)->Request();
  ASSERT_EQ(request->Count(), 1);
  ComPtr<_CDataItem> item = request->Item(1);
  EXPECT_EQ(item->Definition()->Kind(), ddoKUndefined);
  EXPECT_FALSE(item->Variable());
}
