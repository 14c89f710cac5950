// The model's commands on the library's real kernel, the device answering through a scripted
// communication wrapper: what the kernel decodes of the identity, the units command following
// the code held at each fill, and what a response code does, taken from the answering command's
// own set (a warning lets the transaction succeed, an error fails it, a code the set lacks gives
// the library's own text).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/commands_on_kernel.h"
#include "interfaces/hartcomps/driver.h"
#include "testing/test_driver/test_driver.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using testing_support::replyBytes;

class PloverCommandsOnTheKernel : public driver_framework_tests::CommandsOnTheKernel {
 protected:
  PloverCommandsOnTheKernel() : CommandsOnTheKernel("VXRHCRV56E10201") {
    assign(1, 2, 4, 3);
    holds("transmitter_variable_code", plat::Variant(std::int16_t{0}));
  }
  // The device answers the command's transaction with that code and no data.
  void answers(std::int16_t number, std::int16_t transaction, std::uint8_t code) {
    testing_support::CommReply r;
    r.status = {code, 0, 0};
    r.data = replyBytes(code, 0);
    comm->reply(number, transaction, r);
  }
};

TEST_F(PloverCommandsOnTheKernel, SplitsTheSharedRevisionByteOfTheIdentity) {
  comm->reply(0, 0, replyBytes(0, 0, {254, 0x56, 0xE1, 5, 5, 2, 4, 0x29, 0, 0x2C, 0x41, 0xF7}));
  kernel->ExecuteCommand(command("read_unique_identifier").get(), 0);
  EXPECT_EQ(stored("hardware_revision")->Value().toI4(), 5);
  EXPECT_EQ(stored("physical_signaling_code")->Value().toI4(), 1);
  EXPECT_EQ(stored("device_id")->Value().toI4(), 0x2C41F7);
}

// Command 53 names the units of the device variable the code holds when it is filled: the
// driver promises fills that read only through the kernel, which keeps a filled command while
// the values it read hold and fills it anew after the code changes.
TEST_F(PloverCommandsOnTheKernel, TheUnitsCommandFollowsTheCodeHeldAtEachFill) {
  auto promise = plat::query<VXRHartComps::IDDFillPromise>(
      plat::CreateObject("VXRHCRV56E10201.DDDataModel").get());
  ASSERT_TRUE(promise);
  EXPECT_TRUE(promise->FillsReadThroughKernel());
  const struct {
    std::int16_t code;
    const char* units;
  } cases[] = {{0, "mass_units"}, {2, "temperature_units"}, {0, "mass_units"}};
  for (const auto& c : cases) {
    holds("transmitter_variable_code", plat::Variant(c.code));
    ComPtr<_CTransaction> t =
        command("write_transmitter_variable_units")->Transactions()->FindItem(std::int16_t{0});
    ASSERT_TRUE(t);
    EXPECT_EQ(definitionsOf(t->Request()),
              (std::vector<std::string>{"transmitter_variable_code", c.units}))
        << c.code;
  }
  // The flow is read by command 1 as the primary variable, the mass by command 33.
  EXPECT_EQ(reader("flow1_value"), "1/0");
  EXPECT_EQ(reader("PowerAPt29"), "221/14");
}

// The text a code gives is the answering command's: a warning lets the write succeed, an error
// fails it; a code its set lacks gives the library's own text.
TEST_F(PloverCommandsOnTheKernel, ResponseCodesActAsTheAnsweringCommandDefinesThem) {
  holds("install_factor_A", plat::Variant(1.5f));
  holds("install_factor_B", plat::Variant(1.0f));
  holds("install_factor_C", plat::Variant(0.0f));
  answers(154, 0, 9);
  db->SetVariableError(def("install_factor_A").get(), 0, "");
  kernel->ExecuteCommand(command("write_install_factors_A_B_C").get(), 0);
  EXPECT_NE(stored("install_factor_A")->ErrorCode(), 0);
  EXPECT_TRUE(
      stored("install_factor_A")
          ->ErrorText()
          .starts_with(
              "Install Factor A too large|ru|Значение установочного коэффициента А слишком большое"))
      << stored("install_factor_A")->ErrorText();

  // Transaction 0 writes the flow's range (selector 1), transaction 1 the mass's (selector 0).
  holds("flow_units", plat::Variant(std::int16_t{123}));
  holds("flow2_set20mA", plat::Variant(1200.0f));
  holds("flow2_set4mA", plat::Variant(0.0f));
  holds("mass_units", plat::Variant(std::int16_t{82}));
  holds("mass2_set20mA", plat::Variant(500.0f));
  holds("mass2_set4mA", plat::Variant(0.0f));
  const struct {
    std::int16_t transaction;
    const char* upper;
    std::uint8_t code;
    bool fails;
    const char* text;
  } range[] = {{0, "flow2_set20mA", 14, false, "Span too small|ru|Диапазон слишком маленький"},
               {1, "mass2_set20mA", 12, true, "Upper range value too small|ru|"}};
  for (const auto& c : range) {
    SCOPED_TRACE(int{c.code});
    answers(239, c.transaction, c.code);
    db->SetVariableError(def(c.upper).get(), 0, "");
    kernel->ExecuteCommand(command("write_SV_range_values").get(), c.transaction);
    EXPECT_EQ(stored(c.upper)->ErrorCode() != 0, c.fails);
    EXPECT_TRUE(stored(c.upper)->ErrorText().starts_with(c.text)) << stored(c.upper)->ErrorText();
  }

  // Busy, which no set of this model holds: the library's text for 32.
  answers(129, 0, 32);
  db->SetVariableError(def("area").get(), 0, "");
  kernel->ExecuteCommand(command("read_area").get(), 0);
  EXPECT_EQ(stored("area")->ErrorCode(), 32);
  EXPECT_TRUE(stored("area")->ErrorText().starts_with("Device is busy|"))
      << stored("area")->ErrorText();
}

// A kernel on its own, for a test that compares two.
struct PloverSearchKernel final : driver_framework_tests::CommandsOnTheKernel {
  PloverSearchKernel() : CommandsOnTheKernel("VXRHCRV56E10201") { assign(1, 2, 4, 3); }
  void holdSlots(const std::array<std::int16_t, 4>& codes) {
    for (int n = 0; n < 4; ++n)
      holds("transmitter_variable_code_" + std::to_string(n + 1), plat::Variant(codes[n]));
  }
  // Every transaction a read search lists for the variable, continued behind each result.
  std::vector<std::string> readers(std::string_view variable) {
    std::vector<std::string> out;
    const ComPtr<_CDefinition> d = def(variable);
    for (ComPtr<_CTransactionDef> t = kernel->FindReadCommand(d.get(), nullptr);
         t && out.size() < 400; t = kernel->FindReadCommand(d.get(), t.get()))
      out.push_back(named(t));
    return out;
  }
  // The variables the slots of command 33's transactions 4 to 6 hold now.
  std::vector<std::string> slotVariables() {
    ComPtr<_CCommand> c = command("read_transmitter_variables");
    std::vector<std::string> out;
    for (std::int16_t t = 4; t <= 6; ++t)
      for (const std::string& v : definitionsOf(c->Transactions()->FindItem(t)->Reply()))
        out.push_back(v);
    return out;
  }
  // The kept fills forgotten (the data model set again).
  void forgetFills() { kernel->DataModel(kernel->DataModel().get()); }
  void TestBody() override {}
};

// Command 33's transactions 4 to 6 read the variables their slot codes (index items) select: a
// read search reaches a variable no slot holds now through an index. A kernel that holds the
// command's fill kept under the codes answers every search as a kernel that fills it anew
// (its kept fills forgotten before the search), for every variable a slot holds under one of
// the codes.
TEST(PloverKeptCommandsOnTheKernel, ReadSearchesReachWhatTheSlotIndexesSelectAsAFillAnew) {
  const std::array<std::int16_t, 4> steps[] = {
      {0, 0, 0, 0}, {1, 2, 3, 4}, {4, 3, 2, 1}, {5, 6, 7, 8}};
  std::vector<std::string> reached;
  for (const auto& codes : steps) {
    PloverSearchKernel k;
    k.holdSlots(codes);
    for (const std::string& v : k.slotVariables())
      if (v != "?" && std::find(reached.begin(), reached.end(), v) == reached.end())
        reached.push_back(v);
  }
  ASSERT_FALSE(reached.empty());
  PloverSearchKernel kept, anew;
  for (const auto& codes : steps) {
    SCOPED_TRACE(std::to_string(codes[0]) + std::to_string(codes[1]) + std::to_string(codes[2]) +
                 std::to_string(codes[3]));
    for (const std::string& v : reached) {
      SCOPED_TRACE(v);
      // The codes as the step holds them (a search through an index moves one), the command
      // filled and kept under them.
      kept.holdSlots(codes);
      kept.slotVariables();
      anew.holdSlots(codes);
      anew.forgetFills();
      EXPECT_EQ(kept.readers(v), anew.readers(v));
    }
  }
}

}  // namespace
