// The model's own commands: filled through its dispatch table on the listed kernel (their
// transactions in wire order, the dynamic variables' members resolved at each fill and the
// sites of those that fail, the response codes in ascending order), and on the library's real
// kernel, the device answering through a scripted communication wrapper (which command and
// transaction the kernel picks for a variable, and what a reply stores).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/references.h"
#include "drivers/common/tests/command_fill.h"
#include "drivers/common/tests/commands_on_kernel.h"
#include "drivers/vireo3x2/vireo3x2_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using Names = std::vector<std::string>;
using Codes = std::vector<std::int32_t>;

class Vireo3x2Commands : public driver_framework_tests::CommandFill {
 protected:
  Vireo3x2Commands() : CommandFill(prepared(VXRHCRV56E50101A::kDriver)) { assign(0, 1, 2, 3); }
  static Names replyOf(const ComPtr<_CCommand>& c, std::int16_t number) {
    return namesOf(transaction(c, number)->Reply());
  }
  static Names requestOf(const ComPtr<_CCommand>& c, std::int16_t number) {
    return namesOf(transaction(c, number)->Request());
  }
  static Codes codesOf(const ComPtr<_CCommand>& c) {
    Codes out;
    ComPtr<_CResponseCodeSet> set = c->ResponseCodes();
    for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
    return out;
  }
};

// Every transaction of a parameter's command carries one variable: the parameter, then its twin
// (the sensitivity's write test between them); reads send nothing, writes send the variable.
TEST_F(Vireo3x2Commands, ParametersTravelWithTheirTwins) {
  const struct Case {
    const char* name;
    std::int16_t number;
    enumDDCommandOperationType operation;
    Names variables;  // by transaction from 1
    Codes codes;
  } cases[] = {
      {"read_ProbeLength", 131, ddcoTRead, {"ProbeLength", "ProbeLength2"}, {0}},
      {"read_TrimLevel", 139, ddcoTRead, {"TrimLevel", "TrimLevel2"}, {0}},
      {"set_TrimLevel", 140, ddcoTWrite, {"TrimLevel", "TrimLevel2"}, {0, 3, 4, 5, 16}},
      {"read_Fid_Gain", 157, ddcoTRead, {"Fid_Gain", "Fid_Gain2"}, {0}},
      {"set_Fid_Gain", 158, ddcoTWrite, {"Fid_Gain", "Fid_Gain2"}, {0, 3, 4, 5, 16}},
      {"read_Sensitivity",
       159,
       ddcoTRead,
       {"Sensitivity", "Sensitivity_test", "Sensitivity2"},
       {0}},
      {"set_Sensitivity",
       160,
       ddcoTWrite,
       {"Sensitivity", "Sensitivity_test", "Sensitivity2"},
       {0, 3, 4, 5, 16}},
      {"read_TargOperMode", 173, ddcoTRead, {"TargOperMode", "TargOperMode2"}, {0}},
      {"set_TargOperMode",
       174,
       ddcoTWrite,
       {"TargOperMode", "TargOperMode2"},
       {0, 2, 5, 16, 28, 29}},
      {"read_NegThreshAmpl", 182, ddcoTRead, {"NegThreshAmpl", "NegThreshAmpl2"}, {0}},
      {"set_NegThreshAmpl", 183, ddcoTWrite, {"NegThreshAmpl", "NegThreshAmpl2"}, {0, 3, 4, 5, 16}},
      {"read_PosThreshAmpl", 184, ddcoTRead, {"PosThreshAmpl", "PosThreshAmpl2"}, {0}},
      {"set_PosThreshAmpl", 185, ddcoTWrite, {"PosThreshAmpl", "PosThreshAmpl2"}, {0, 3, 4, 5, 16}},
      {"read_CompMode", 192, ddcoTRead, {"CompMode", "CompMode2"}, {0}},
      {"set_CompMode", 193, ddcoTWrite, {"CompMode", "CompMode2"}, {0, 2, 5, 16}},
      {"read_MZq3_Corr", 194, ddcoTRead, {"MZq3_Corr", "MZq3_Corr2"}, {0}},
      {"set_MZq3_Corr", 195, ddcoTWrite, {"MZq3_Corr", "MZq3_Corr2"}, {0, 3, 4, 5, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto filled = create<_CCommand>();
    for (int twice = 0; twice < 2; ++twice) command(c.name, filled);
    EXPECT_EQ(filled->Number(), c.number);
    EXPECT_EQ(filled->Operation(), c.operation);
    ASSERT_EQ(filled->Transactions()->Count(), static_cast<std::int32_t>(c.variables.size()));
    for (std::size_t t = 0; t < c.variables.size(); ++t) {
      const auto number = static_cast<std::int16_t>(t + 1);
      EXPECT_EQ(replyOf(filled, number), (Names{"response_code", "device_status", c.variables[t]}));
      EXPECT_EQ(requestOf(filled, number),
                c.operation == ddcoTWrite ? Names{c.variables[t]} : Names{});
      EXPECT_EQ(filled->Transactions()->FindItem(number)->ResponseCodes()->Count(), 0);
    }
    EXPECT_EQ(codesOf(filled), c.codes);
  }
  // The two texts without language parts, and the kinds of the codes.
  ComPtr<_CResponseCodeSet> target = command("set_TargOperMode")->ResponseCodes();
  EXPECT_EQ(target->Item(5)->Description(), "No Target detected");
  EXPECT_EQ(target->Item(6)->Description(), "Comp Mode not AUTO or a measurement fault exists");
  EXPECT_EQ(target->Item(6)->Kind(), ddrcTDATA_ENTRY_ERROR);
  EXPECT_EQ(target->Item(4)->Kind(), ddrcTMODE_ERROR);
  EXPECT_EQ(target->Item(4)->Description(),
            "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu");
  EXPECT_EQ(target->Item(1)->Help(), "");
}

TEST_F(Vireo3x2Commands, TheHistoryAndTheFaultStateTravelInOneTransaction) {
  ComPtr<_CCommand> times = command("read_Time_variables");
  EXPECT_EQ(times->Number(), 219);
  EXPECT_EQ(replyOf(times, 0), (Names{"response_code", "device_status", "Time_Occurred",
                                      "Occurred_units", "Duration", "Duration_units"}));
  EXPECT_EQ(codesOf(times), Codes{0});
  for (const auto& [name, number, text] :
       {std::tuple{"read_Earlier_HistEvent", 220, "No earlier event"},
        {"read_Later_HistEvent", 221, "No later event"}}) {
    ComPtr<_CCommand> c = command(name);
    EXPECT_EQ(c->Number(), number);
    EXPECT_EQ(replyOf(c, 0),
              (Names{"response_code", "device_status", "Status_event", "Time_Occurred",
                     "Occurred_units", "Duration", "Duration_units"}));
    EXPECT_EQ(codesOf(c), (Codes{0, 29}));
    ComPtr<_CResponseCode> none = c->ResponseCodes()->Item(2);
    EXPECT_EQ(none->Kind(), ddrcTSUCCESS);
    EXPECT_EQ(none->Description(), text);
  }
  ComPtr<_CCommand> fault = command("set_sysfault");
  EXPECT_EQ(fault->Number(), 144);
  EXPECT_EQ(fault->Operation(), ddcoTWrite);
  EXPECT_EQ(requestOf(fault, 0), Names{"sysfault"});
  EXPECT_EQ(codesOf(fault), (Codes{0, 2, 5, 16}));
}

// The primary variable's reads name the members of the reading its code selects at this fill;
// their second transaction names the fixed PV variables.
TEST_F(Vireo3x2Commands, ProcessValuesFollowTheDynamicVariablesCodes) {
  for (const auto& [pv, units, value] : {std::tuple{0, "level_units", "level_value"},
                                         {1, "volume_units", "volume_value"},
                                         {3, "volume_units", "ifcvol_value"}}) {
    SCOPED_TRACE(pv);
    assign(pv, 0, 1, 2);
    ComPtr<_CCommand> one = command("read_pv");
    EXPECT_EQ(one->Number(), 1);
    EXPECT_EQ(replyOf(one, 1), (Names{"response_code", "device_status", units, value}));
    EXPECT_EQ(replyOf(one, 2),
              (Names{"response_code", "device_status", "pv_digital_units", "pv_digital_value"}));
    EXPECT_EQ(codesOf(one), (Codes{0, 6, 8, 16}));
    EXPECT_EQ(one->ResponseCodes()->Item(3)->Kind(), ddrcTMISC_WARNING);
    ComPtr<_CCommand> two = command("read_pv_current_and_percent_range");
    EXPECT_EQ(replyOf(two, 1),
              (Names{"response_code", "device_status", "current", "percent_range"}));
    EXPECT_EQ(replyOf(two, 2),
              (Names{"response_code", "device_status", "pv_analog_value", "pv_percent_range"}));
    ComPtr<_CCommand> three = command("read_dynamic_variables_and_pv_current");
    EXPECT_EQ(replyOf(three, 0), (Names{"response_code", "device_status", "current", units, value,
                                        "level_units", "level_value", "volume_units",
                                        "volume_value", "level_units", "ifclvl_value"}));
  }
  EXPECT_EQ(reports(), Names{});
}

// Without element 1 of dynamic_variables each member of the primary variable reports twice at
// its own site, and its item stays without definition in its place.
TEST_F(Vireo3x2Commands, AMissingPrimaryVariableIsReportedTwicePerSite) {
  kernel->drop("dynamic_variables", "1");
  auto at = [](std::string_view source, int line, int column) {
    return driver_framework_tests::reportAt(source, line, column, kNothing);
  };
  const std::string own = "C:\\Corvane\\DD\\Vireo3x2\\vireo3x2.ddl";
  ComPtr<_CCommand> one = command("read_pv");
  EXPECT_EQ(replyOf(one, 1), (Names{"response_code", "device_status", "?", "?"}));
  EXPECT_EQ(reports(),
            (Names{at(own, 439, 140), at(own, 439, 140), at(own, 439, 102), at(own, 439, 102)}));
  EXPECT_TRUE(at(own, 439, 102).ends_with(": 439,102: reference evaluates to Nothing"));
  command("read_pv_current_and_percent_range");
  EXPECT_EQ(reports(),
            (Names{at(own, 478, 147), at(own, 478, 147), at(own, 478, 110), at(own, 478, 110)}));
  ComPtr<_CCommand> three = command("read_dynamic_variables_and_pv_current");
  EXPECT_EQ(replyOf(three, 0)[2], "?");
  EXPECT_EQ(replyOf(three, 0)[5], "volume_units");
  const Names dynamic = reports();
  ASSERT_EQ(dynamic.size(), 6u);
  EXPECT_EQ(dynamic.back(), at(kUniversalSource, 729, 64));
  EXPECT_EQ(dynamic.front(), at(kUniversalSource, 730, 102));
}

// Command 33 asks for the four device variables by code; its second transaction stores the
// trend copies. The interface values' unit bytes are received and dropped.
TEST_F(Vireo3x2Commands, TheDeviceVariablesAreAskedForByCode) {
  ComPtr<_CCommand> c = command("read_transmitter_variables");
  EXPECT_EQ(c->Number(), 33);
  for (std::int16_t t : {1, 2}) EXPECT_EQ(requestOf(c, t), (Names{"#0", "#1", "#2", "#3"}));
  EXPECT_EQ(replyOf(c, 1), (Names{"response_code", "device_status", "#0", "level_units",
                                  "level_value", "#1", "volume_units", "volume_value", "#2", "#255",
                                  "ifclvl_value", "#3", "#255", "ifcvol_value"}));
  EXPECT_EQ(replyOf(c, 2), (Names{"response_code", "device_status", "#0", "level_units",
                                  "level_value_Trend", "#1", "volume_units", "volume_value_Trend",
                                  "#2", "#255", "ifclvl_value_Trend", "#3", "#255", "IfcVol"}));
  EXPECT_EQ(codesOf(c), (Codes{0, 2, 5, 6, 8, 16}));
  EXPECT_EQ(c->ResponseCodes()->Item(2)->Kind(), ddrcTMISC_ERROR);
}

// The bytes each transaction takes on the wire, the two status bytes of a reply included: every
// transaction of one command has the same widths.
TEST_F(Vireo3x2Commands, EachCommandHasItsWireWidths) {
  const struct Case {
    const char* name;
    int request, reply;
  } cases[] = {
      {"read_pv", 0, 7},
      {"read_pv_current_and_percent_range", 0, 10},
      {"read_dynamic_variables_and_pv_current", 0, 26},
      {"read_transmitter_variables", 4, 26},
      {"read_ProbeLength", 0, 6},
      {"read_TrimLevel", 0, 6},
      {"set_TrimLevel", 4, 6},
      {"set_sysfault", 1, 3},
      {"read_Fid_Gain", 0, 3},
      {"set_Fid_Gain", 1, 3},
      {"read_Sensitivity", 0, 3},
      {"set_Sensitivity", 1, 3},
      {"read_TargOperMode", 0, 3},
      {"set_TargOperMode", 1, 3},
      {"read_NegThreshAmpl", 0, 3},
      {"set_NegThreshAmpl", 1, 3},
      {"read_PosThreshAmpl", 0, 3},
      {"set_PosThreshAmpl", 1, 3},
      {"read_CompMode", 0, 3},
      {"set_CompMode", 1, 3},
      {"read_MZq3_Corr", 0, 4},
      {"set_MZq3_Corr", 2, 4},
      {"read_Time_variables", 0, 12},
      {"read_Earlier_HistEvent", 0, 14},
      {"read_Later_HistEvent", 0, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<_CCommand> filled = command(c.name);
    ComPtr<_CTransactionSet> set = filled->Transactions();
    ASSERT_GT(set->Count(), 0);
    for (std::int32_t i = 1; i <= set->Count(); ++i) {
      ComPtr<_CTransaction> t = set->Item(i);
      EXPECT_EQ(bytesOf(t->Request()), c.request) << t->TNo();
      EXPECT_EQ(bytesOf(t->Reply()), c.reply) << t->TNo();
    }
  }
  EXPECT_EQ(reports(), Names{});
}

// ---- on the library's kernel ------------------------------------------------------------------

class Vireo3x2CommandsOnTheKernel : public driver_framework_tests::CommandsOnTheKernel {
 protected:
  Vireo3x2CommandsOnTheKernel() : CommandsOnTheKernel("VXRHCRV56E50101A") { assign(0, 0, 0, 0); }
};

// The kernel takes the first command of the list that carries the variable, with the
// transaction that carries it: a twin goes through its parameter's command.
TEST_F(Vireo3x2CommandsOnTheKernel, PicksTheCommandAndTransactionOfEachVariable) {
  const struct Case {
    std::string_view variable;
    std::string read;
    std::string write;
  } cases[] = {
      {"ProbeLength", "131/1", "132/0"},
      {"ProbeLength2", "131/2", "-"},
      {"TrimLevel2", "139/2", "140/2"},
      {"Sensitivity", "159/1", "160/1"},
      {"Sensitivity_test", "159/2", "160/2"},
      {"Sensitivity2", "159/3", "160/3"},
      {"MZq3_Corr2", "194/2", "195/2"},
      {"TargOperMode2", "173/2", "174/2"},
      {"IfcVol", "33/2", "-"},
      {"level_value_Trend", "33/2", "-"},
      {"sysfault", "15/0", "144/0"},
      {"Status_event", "218/0", "-"},
      {"pv_digital_value", "1/2", "-"},
      {"pv_percent_range", "2/2", "-"},
      {"TargetAmpl", "178/0", "-"},
      {"device_id", "0/0", "164/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable));
    EXPECT_EQ(reader(c.variable), c.read);
    EXPECT_EQ(writer(c.variable), c.write);
  }
}

// Every transaction of a command answers the same bytes; each stores its own variable only.
TEST_F(Vireo3x2CommandsOnTheKernel, EachTransactionStoresItsOwnVariable) {
  comm->reply(131, 1, testing_support::replyBytes(0, 0, testing_support::floatBytes(2.5f)));
  comm->reply(131, 2, testing_support::replyBytes(0, 0, testing_support::floatBytes(2.5f)));
  holds("ProbeLength", plat::Variant(1.0f));
  kernel->ReadVariable(def("ProbeLength2").get());
  EXPECT_FLOAT_EQ(static_cast<float>(stored("ProbeLength2")->Value().toR8()), 2.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("ProbeLength")->Value().toR8()), 1.0f);
  // A read answered "Update fail" counts as done.
  holds("pv_digital_units", plat::Variant(std::int16_t{45}));
  std::vector<std::uint8_t> pv = {45};
  for (std::uint8_t b : testing_support::floatBytes(3.0f)) pv.push_back(b);
  comm->reply(1, 2, testing_support::replyBytes(8, 0, pv));
  ComPtr<_CVariable> value = kernel->ReadVariable(def("pv_digital_value").get());
  ASSERT_TRUE(value);
  EXPECT_EQ(stored("pv_digital_value")->ErrorCode(), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("pv_digital_value")->Value().toR8()), 3.0f);
}

}  // namespace
