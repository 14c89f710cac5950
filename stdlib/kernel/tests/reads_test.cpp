// Reading variables: the transaction sent, the reply stored, substitute values of variables
// that are not valid, variables without a read command and the asynchronous reads.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "stdlib/kernel/tests/kernel_fixture.h"
#include "testing/error_of.h"

namespace kernel_tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A tag as command 13 carries it, packed.
std::vector<std::uint8_t> text8(std::string_view s) { return testing_support::packedText(s, 8); }

class ReadTest : public KernelTest {
 protected:
  void SetUp() override { initialize(); }
  // "mode" as the device holds it, without a read.
  void modeIs(std::int32_t mode) {
    db->WriteValue(def("mode").get(), plat::Variant(mode));
    db->SetVariableAvailable(def("mode").get(), true);
  }
};

TEST_F(ReadTest, ReadsThroughTheFirstReadCommandOnceAndStoresTheReply) {
  reply(13, text8("LT-101"));
  ComPtr<_CVariable> v = kernel->ReadVariable(def("tag").get());
  EXPECT_EQ(v->Value().toText(), "LT-101");
  EXPECT_TRUE(v->Available());
  EXPECT_EQ(stored("tag")->Value().toText(), "LT-101");
  kernel->ReadVariable(def("tag").get());
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 13"));
  EXPECT_EQ(stored("__VXR__LastCommunicationError")->Value().toText(), "");

  const auto lines = traceLines();
  EXPECT_THAT(lines, Contains("AddStack: [ IDDKernel_ReadVariable"));
  EXPECT_THAT(lines, Contains("TraceText 1: Read VARIABLE tag completed"));
  EXPECT_EQ(
      std::count(lines.begin(), lines.end(), "ReleaseStack: ] IDDKernel_ReadVariable: Exit(3)"), 2);
  EXPECT_THAT(lines, Contains("ReleaseStack: ] IDDKernel_ExecuteCommand: Exit(2)"));
  EXPECT_THAT(lines, Contains("ReleaseStack: ] IDDKernel_ExecuteRelation: Exit(1)"));
}

TEST_F(ReadTest, AUnitReadThatBringsTheValueTooEndsTheRead) {
  // Command 1 carries pv_unit and pv: reading the unit first reads pv as well.
  reply(1, {32, 0x41, 0x20, 0, 0});
  ComPtr<_CVariable> pv = kernel->ReadVariable(def("pv").get());
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 1"));
  EXPECT_DOUBLE_EQ(pv->Value().toR8(), 10.0);
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ReadVariable: Exit(1)"));
  EXPECT_EQ(stored("pv")->VariableUnit(), "degC");
}

TEST_F(ReadTest, AFailedExchangeLeavesNoMarkThatBarsTheNextRead) {
  comm->decoder([](VXRHartTypes::_CTransaction*, const std::vector<std::uint8_t>&) {
    plat::raiseError(56, "test", "decoding failed");
  });
  reply(13, text8("X"));
  kernel->ReadVariable(def("tag").get());
  EXPECT_FALSE(db->IsVariableInReadRecursion(def("tag").get()));
  EXPECT_FALSE(db->IsCommandInRecursion(def("read_tag", ddoKCommandDef).get()));
  comm->decoder(&testing_support::decodeTestDriverReply);
  kernel->ReadVariable(def("tag").get());
  EXPECT_EQ(stored("tag")->Value().toText(), "X");
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 13", "ExecuteCommand 13"));
}

// Two relations whose contents read tag, which the device does not answer: one run of the
// relations sends the read once; the next run is a call of its own and asks again.
TEST_F(KernelTest, AReadThatFailedIsNotSentAgainWithinOneCall) {
  hostStub()->refreshRelations(2, "mode", "tag");
  initialize();
  for (const char* relation : {"host_refresh_1", "host_refresh_2"})
    hostStub()->hook(relation, [this] { kernel->ReadVariable(def("tag").get()); });
  kernel->ExecuteRelations(def("mode").get());
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 13"));
  kernel->ExecuteRelations(def("mode").get());
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 13", "ExecuteCommand 13"));
}

TEST_F(ReadTest, ReadsDuringAFillAreRecordedWhileConditionalObjectsAreDetected) {
  kernel->DetectConditionalObjects(true);
  modeIs(1);
  EXPECT_TRUE(kernel->GetVariable(def("limit").get())->Validity());
  auto store = plat::query<VXRHCRVH__000Vav::_CDDWorkerDB>(db.get());
  EXPECT_TRUE(store->DependsOn(def("limit").get(), def("mode").get()));
  EXPECT_FALSE(store->DependsOn(def("damping").get(), def("mode").get()));
}

// A fill that reads another variable through a command whose reply carries the filled variable
// too (a display rule that needs the unit, say): the filled variable keeps the value that reply
// brought, in the worker database and as GetVariable answers it, and is not read again. A value
// the user changed and has not written yet is not overwritten by the reply, fill or no fill.
struct ReadInAFill {
  const char* name;
  const char* filled;  // the variable filled
  const char* read;    // the variable its fill reads
  bool changedByUser;  // the filled variable holds 3.5, to be written, before the fill
  std::int16_t command;
  std::vector<std::uint8_t> payload;
  double value;  // what the filled variable holds afterwards
};

void PrintTo(const ReadInAFill& c, std::ostream* out) { *out << c.name; }

class ReadInAFillTest : public ReadTest, public testing::WithParamInterface<ReadInAFill> {};

TEST_P(ReadInAFillTest, TheValueTheReplyBringsStays) {
  const ReadInAFill& c = GetParam();
  if (c.changedByUser) {
    db->WriteValue(def(c.filled).get(), plat::Variant(3.5));
    ASSERT_TRUE(stored(c.filled)->ToBeWritten());
  }
  reply(c.command, c.payload);
  bool once = false;
  hostStub()->hook(c.filled, [&] {
    if (!std::exchange(once, true)) kernel->ReadVariable(def(c.read).get());
  });
  ComPtr<_CVariable> filled = kernel->GetVariable(def(c.filled).get());
  ASSERT_TRUE(once);
  EXPECT_TRUE(stored(c.read)->Available());
  for (const ComPtr<_CVariable>& v : {filled, stored(c.filled)}) {
    EXPECT_DOUBLE_EQ(v->Value().toR8(), c.value);
    EXPECT_TRUE(v->Available());
    EXPECT_EQ(v->ToBeWritten(), c.changedByUser);
  }
  kernel->ReadVariable(def(c.filled).get());
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand " + std::to_string(c.command)));
}

// Command 1: pv_unit 32, pv 10.0. Command 130: mode 0, damping 1.0, limit 7.0, the alarm byte,
// cond_value 7, pv 1.0.
const ReadInAFill kReadsInAFill[] = {
    {"TheUnitsCommandCarriesIt", "pv", "pv_unit", false, 1, {32, 0x41, 0x20, 0, 0}, 10.0},
    {"TheUsersValueWaits",
     "damping",
     "mode",
     true,
     130,
     {0, 0x3F, 0x80, 0, 0, 0x40, 0xE0, 0, 0, 0x2A, 0, 0x07, 0x3F, 0x80, 0, 0},
     3.5},
};
INSTANTIATE_TEST_SUITE_P(Reads, ReadInAFillTest, testing::ValuesIn(kReadsInAFill),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadTest, ReadsNothingWhileSuppressedEmulatedOrNotDue) {
  comm->Emulate(true);
  kernel->ReadVariable(def("tag").get());
  comm->Emulate(false);
  kernel->ReadVariable(def("local_counter").get());
  kernel->ReadVariable(def("password").get());
  EXPECT_THAT(exchanges(), IsEmpty());
}

// However a read ends, the variable is shown, its completion traced, and the stored variable
// keeps no read mark.
TEST_F(ReadTest, EveryEndOfAReadShowsTheVariableAndLeavesNoReadMark) {
  struct Case {
    const char* name;
    const char* variable;
    bool heldAvailable;  // the value is held as read from the device before the read
    std::vector<std::string> exchanges;
  };
  const Case cases[] = {
      {"read from the device", "tag", false, {"ExecuteCommand 13"}},
      {"held already", "tag", true, {}},
      {"local", "local_counter", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    initialize();
    const std::size_t sentBefore = exchanges().size();
    reply(13, text8("LT-7"));
    if (c.heldAvailable) {
      db->WriteValue(def("tag").get(), plat::Variant("LT-7"));
      db->SetVariableAvailable(def("tag").get(), true);
    }
    guiMark_ = gui->calls().size();
    ComPtr<_CVariable> v = kernel->ReadVariable(def(c.variable).get());
    const std::vector<std::string> sent = exchanges();
    EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(sentBefore),
                                       sent.end()),
              c.exchanges);
    ASSERT_TRUE(v);
    EXPECT_FALSE(stored(c.variable)->InReadRecursion());
    EXPECT_FALSE(db->IsVariableInReadRecursion(def(c.variable).get()));
    const auto shown = guiCalls("ShowObject");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, c.variable);
    const auto lines = traceLines();
    EXPECT_THAT(lines,
                Contains("TraceText 1: Read VARIABLE " + std::string(c.variable) + " completed"));
    EXPECT_EQ(lines.back(), "ReleaseStack: ] IDDKernel_ReadVariable: Exit(3)");
  }
}

TEST_F(ReadTest, AVariableInNoCommandCountsAsReadWithAnError) {
  ComPtr<_CVariable> v = kernel->ReadVariable(def("orphan").get());
  EXPECT_EQ(v->ErrorCode(), -1);
  EXPECT_EQ(v->ErrorText(), "impossible to read variable from device");
  EXPECT_TRUE(stored("orphan")->Available());
  EXPECT_THAT(objectErrors(), ElementsAre("orphan 1"));
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_ReadVariable: Exit(2)"));
  EXPECT_FALSE(stored("orphan")->InReadRecursion());
}

TEST_F(ReadTest, TheAsynchronousReadOfAVariableInNoCommandRaises) {
  const plat::ComError e =
      testing_support::raised([&] { kernel->AsyncReadVariable(def("orphan").get()); });
  EXPECT_EQ(e.number(), static_cast<std::int32_t>(0x8000FFFF));
  EXPECT_EQ(e.description(), "impossible to read variable from device");
  EXPECT_EQ(stored("orphan")->ErrorCode(), -1);
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_AsyncReadVariable: Exit(1)"));
}

struct SubstituteCase {
  const char* name;
  double current;
  double expected;
};

TEST_F(ReadTest, AnInvalidVariableGetsASubstituteWithoutARead) {
  // limit: ranges 0..2 and 5..9, default 20 (not legal); cond_value: default 5 (legal).
  const SubstituteCase cases[] = {{"limit", 7, 7}, {"limit", 3, 0}, {"cond_value", 9, 5}};
  modeIs(0);
  for (const SubstituteCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.current));
    db->WriteValue(def(c.name).get(), plat::Variant(c.current));
    db->SetVariableAvailable(def(c.name).get(), false);
    ComPtr<_CVariable> v = kernel->ReadVariable(def(c.name).get());
    EXPECT_FALSE(v->Validity());
    EXPECT_DOUBLE_EQ(stored(c.name)->Value().toR8(), c.expected);
    EXPECT_TRUE(stored(c.name)->Available());
  }
  EXPECT_THAT(exchanges(), IsEmpty());
  EXPECT_THAT(objectErrors(), ElementsAre("limit 3", "limit 3", "cond_value 3"));
}

TEST_F(ReadTest, AForcedReadReadsAnInvalidVariableFromTheDevice) {
  kernel->ForceReadInvalidVariables(true);
  modeIs(0);
  reply(130, {0, 0x3F, 0x80, 0, 0, 0x40, 0xE0, 0, 0, 0x2A, 0, 0x07, 0x3F, 0x80, 0, 0});
  ComPtr<_CVariable> v = kernel->ReadVariable(def("cond_value").get());
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 130"));
  EXPECT_EQ(stored("cond_value")->Value().toI4(), 7);
  EXPECT_EQ(stored("alarm_low")->Value().toI4(), 0x0A);
  EXPECT_EQ(stored("alarm_high")->Value().toI4(), 0x02);
  EXPECT_DOUBLE_EQ(stored("limit")->Value().toR8(), 7.0);
  EXPECT_THAT(objectErrors(), Contains("cond_value 3"));
}

TEST_F(ReadTest, TheAsynchronousReadPrefersCommandsAboveOne) {
  comm->completeSynchronously(false);
  modeIs(1);
  // pv_unit: only command 1 reads it (command 132 has it as INFO item of its request).
  ComPtr<_CTransactionDef> unit = kernel->AsyncReadVariableEx(def("pv_unit").get());
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->Command()->Number(), 1);
  // pv: commands 1 and 130 read it, once its unit variable is there.
  db->SetVariableAvailable(def("pv_unit").get(), true);
  ComPtr<_CTransactionDef> pv = kernel->AsyncReadVariableEx(def("pv").get());
  ASSERT_TRUE(pv);
  EXPECT_EQ(pv->Command()->Number(), 130);
  ComPtr<_CTransactionDef> maker = kernel->AsyncReadVariableEx(def("manufacturer_id").get());
  ASSERT_TRUE(maker);
  EXPECT_EQ(maker->Command()->Number(), 0);
  EXPECT_THAT(exchanges(), ElementsAre("AsyncExecuteCommand 1", "AsyncExecuteCommand 130",
                                       "AsyncExecuteCommand 0"));
  const auto lines = traceLines();
  EXPECT_THAT(lines, Contains("ReleaseStack: ] IDDKernel_AsyncExecuteCommandStart: Exit(3)"));
  EXPECT_THAT(lines, Contains("ReleaseStack: ] IDDKernel3_AsyncReadVariableEx: Exit(2)"));
}

// A background read never waits for the device: a variable whose unit variable is not there
// has the unit's read started the same way, and is read itself once the unit came.
TEST_F(ReadTest, TheAsynchronousReadStartsTheUnitsReadFirstWithoutWaiting) {
  comm->completeSynchronously(false);
  for (const bool ex : {true, false}) {
    SCOPED_TRACE(ex ? "AsyncReadVariableEx" : "AsyncReadVariable");
    db->SetVariableAvailable(def("pv_unit").get(), false);
    db->SetVariableAvailable(def("pv").get(), false);
    const std::size_t before = exchanges().size();
    if (ex) {
      ComPtr<_CTransactionDef> started = kernel->AsyncReadVariableEx(def("pv").get());
      ASSERT_TRUE(started);
      EXPECT_EQ(started->Command()->Number(), 1) << "the unit's read";
    } else {
      kernel->AsyncReadVariable(def("pv").get());
    }
    const std::vector<std::string> sent = exchanges();
    EXPECT_THAT(
        std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()),
        ElementsAre("AsyncExecuteCommand 1"))
        << "nothing synchronous: no lock of the user interface";
  }
}

TEST_F(ReadTest, TheAsynchronousStartReportsInvalidVariablesAndGoesOn) {
  comm->completeSynchronously(false);
  modeIs(0);  // limit and cond_value are not valid
  auto trans = create<_CTransactionDef>();
  trans->Command(kernel->GetCommand(def("write_settings", ddoKCommandDef).get()).get());
  trans->Number(0);
  kernel->AsyncExecuteCommandStart(trans.get());
  trans->Command(kernel->GetCommand(def("read_settings", ddoKCommandDef).get()).get());
  kernel->AsyncExecuteCommandStart(trans.get());
  const auto lines = traceLines();
  EXPECT_THAT(lines, Contains("ReleaseStack: ] IDDKernel_AsyncExecuteCommand: Exit(1)"));
  EXPECT_THAT(lines, Contains("ReleaseStack: ] AsyncExecuteCommandStart: Exit(2)"));
  EXPECT_THAT(objectErrors(), Contains("limit 3"));
  EXPECT_THAT(objectErrors(), Contains("cond_value 6"));
  EXPECT_EQ(comm->pending(), 2u);
}

TEST_F(ReadTest, TheAsynchronousReadOfAnAvailableVariableStartsNothing) {
  db->SetVariableAvailable(def("tag").get(), true);
  EXPECT_FALSE(kernel->AsyncReadVariableEx(def("tag").get()));
  EXPECT_THAT(exchanges(), IsEmpty());
}

TEST_F(ReadTest, TheAsynchronousEndEvaluatesAFailedExchange) {
  // No reply scripted: the exchange fails without status and ends inside the start.
  kernel->AsyncReadVariable(def("tag").get());
  EXPECT_THAT(exchanges(), ElementsAre("AsyncExecuteCommand 13"));
  EXPECT_THAT(traceLines(), Contains("ReleaseStack: ] IDDKernel_AsyncExecuteCommandEnd: Exit(1)"));
  EXPECT_EQ(stored("tag")->ErrorCode(), 128);
  EXPECT_EQ(stored("tag")->ErrorText(), stored("__VXR__LastCommunicationError")->Value().toText());
  EXPECT_NE(stored("tag")->ErrorText(), "");
}

}  // namespace
}  // namespace kernel_tests
