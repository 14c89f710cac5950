// Executing commands: request variables read first, actions in order, values waiting to be
// written kept, and the status of every exchange turned into error codes and texts.
#include "stdlib/infra/dd_constants.h"
#include "stdlib/kernel/tests/kernel_fixture.h"

namespace kernel_tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CommandTest : public KernelTest {
 protected:
  void SetUp() override { initialize(); }
  ComPtr<_CCommand> command(std::string_view name) {
    return kernel->GetCommand(def(name, ddoKCommandDef).get());
  }
  std::string log() { return stored("method_log")->Value().toText(); }
};

struct StatusCase {
  const char* what;
  std::uint8_t response;
  std::uint8_t communication;
  VXRHartComps::enumDDBuiltinResponses result;
  std::int32_t code;
  const char* text;  // part of the text; resource ids as "#1104"
};

TEST_F(CommandTest, TheStatusOfAnExchangeBecomesTheErrorOfItsReplyVariables) {
  const StatusCase cases[] = {
      {"busy, defined as an error", 32, 0, VXRHartComps::BI_SUCCESS, 32, "Busy:help 32"},
      {"defined as a mode error", 7, 0, VXRHartComps::BI_SUCCESS, 1048576,
       "In write protect mode:help 7"},
      {"defined as a warning", 8, 0, VXRHartComps::BI_SUCCESS, 0, "Set to nearest value:help 8"},
      {"not defined", 9, 0, VXRHartComps::BI_SUCCESS, 9, "#1350"},
      {"framing error", 0, 0x90, VXRHartComps::BI_SUCCESS, 144, "#1104"},
      {"communication error alone", 0, 0x80, VXRHartComps::BI_SUCCESS, 1, "#1100"},
      {"a bit without text", 0, 0x84, VXRHartComps::BI_SUCCESS, 132, "#1100"},
      {"no device", 0, 0, VXRHartComps::BI_NO_DEVICE, 128, "#1202"},
      {"success", 0, 0, VXRHartComps::BI_SUCCESS, 0, ""},
  };
  // The wrapper answers the scripted replies in order; the tag needs no read first.
  for (const StatusCase& c : cases) {
    testing_support::CommReply r;
    r.result = c.result;
    r.status = {c.response, c.communication, 0};
    r.data = testing_support::replyBytes(c.communication ? c.communication : c.response, 0);
    comm->reply(18, 0, r);
  }
  db->WriteValue(def("tag").get(), plat::Variant("T"));
  db->SetVariableAvailable(def("tag").get(), true);
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.what);
    db->SetVariableError(def("tag").get(), 0, "");
    kernel->ExecuteCommand(command("write_tag").get(), 0);
    const std::string_view text = c.text;
    const std::string expected =
        text.starts_with("#")
            ? VXRHCRVH__000Vav::DDConstants::GetResString(std::stoi(std::string(text.substr(1))))
            : std::string(text);
    EXPECT_EQ(stored("tag")->ErrorCode(), c.code);
    EXPECT_EQ(stored("tag")->ErrorText(), expected);
    EXPECT_TRUE(stored("tag")->Available());
    EXPECT_EQ(stored("__VXR__LastCommunicationError")->Value().toText(),
              c.code != 0 ? expected : "");
  }
  EXPECT_THAT(VXRHCRVH__000Vav::DDConstants::GetResString(1104), HasSubstr("Framing error"));
  EXPECT_FALSE(VXRHCRVH__000Vav::DDConstants::GetResString(1100).empty());
}

TEST_F(CommandTest, RequestVariablesAreReadFirstAndActionsRunInOrder) {
  reply(130, {0, 0x3F, 0x80, 0, 0, 0x40, 0xE0, 0, 0, 0x2A, 0, 0x07, 0x3F, 0x80, 0, 0});
  reply(131, {0, 0x3F, 0x80, 0, 0, 0x40, 0xE0, 0, 0});
  kernel->ExecuteCommand(command("write_settings").get(), 0);
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 130", "ExecuteCommand 131"));
  // The read ran damping's post-read action, the write its pre-write action.
  EXPECT_EQ(log(), "after_read_damping;scale_damping;");
  const auto lines = traceLines();
  EXPECT_THAT(lines, Contains("ReleaseStack: ] IDDKernel_ExecutePreWrites: Exit(1)"));
  EXPECT_THAT(lines, Contains("TraceText 1: COMMAND write_settings completed"));
}

// Where lines are traced, every transferred reply variable's pre- and post-read actions open a
// frame of their own, the empty ones too, inside the frame of the item actions.
TEST_F(CommandTest, ATracedReadOpensAnActionFrameForEveryReplyVariable) {
  reply(130, {0, 0x3F, 0x80, 0, 0, 0x40, 0xE0, 0, 0, 0x2A, 0, 0x07, 0x3F, 0x80, 0, 0});
  tracer()->clear();
  kernel->ExecuteCommand(command("read_settings").get(), 0);
  // The fills of the reply variables read through the same command first: damping's post-read
  // action runs in both reads.
  EXPECT_THAT(exchanges(), ElementsAre("ExecuteCommand 130", "ExecuteCommand 130"));
  EXPECT_EQ(log(), "after_read_damping;after_read_damping;");
  std::vector<std::string> frames;
  for (const std::string& l : traceLines())
    for (const char* entry : {"ExecutePreReads", "ExecutePostReads", "ExecuteActions"})
      if (l == std::string("AddStack: [ IDDKernel_") + entry) frames.push_back(entry);
  // In both reads each item-actions frame holds one frame for each of the nine transferred reply
  // variables.
  const std::vector<std::string> actions(9, "ExecuteActions");
  std::vector<std::string> once{"ExecutePreReads"};
  once.insert(once.end(), actions.begin(), actions.end());
  once.push_back("ExecutePostReads");
  once.insert(once.end(), actions.begin(), actions.end());
  ASSERT_EQ(frames.size(), 2 * once.size());
  for (std::size_t at = 0; at < frames.size(); at += once.size())
    EXPECT_EQ(std::vector<std::string>(frames.begin() + at, frames.begin() + at + once.size()),
              once);
}

TEST_F(CommandTest, AReadKeepsAValueWaitingToBeWritten) {
  kernel->GetVariable(def("tag").get());
  db->WriteValue(def("tag").get(), plat::Variant("MINE"));
  db->SetVariableToBeWritten(def("tag").get(), true);
  reply(13, testing_support::packedText("DEVICE", 8));
  kernel->ExecuteCommand(command("read_tag").get(), 0);
  EXPECT_EQ(stored("tag")->Value().toText(), "MINE");
  EXPECT_TRUE(stored("tag")->ToBeWritten());
}

TEST_F(CommandTest, TheStoredTransactionShowsTheLastStatus) {
  reply(13, testing_support::packedText("AAAAAAAA", 8), 32);
  ComPtr<_CCommand> readTag = command("read_tag");
  kernel->ExecuteCommand(readTag.get(), 0);
  // The set's enumeration yields the stored transactions themselves.
  ComPtr<plat::IEnumVariant> e = readTag->Transactions()->NewEnum();
  plat::Variant item;
  std::uint32_t got = 0;
  ASSERT_EQ(e->Next(1, &item, &got), plat::S_OK);
  ComPtr<_CTransaction> stored = plat::query<_CTransaction>(item.objectPtr());
  ComPtr<_CVariable> response = stored->Reply()->Item(plat::Variant(1))->Variable();
  ASSERT_TRUE(response);
  EXPECT_EQ(response->Value().toI4(), 32);
}

TEST_F(CommandTest, AFailingActionStopsTheRestAndReachesTheCaller) {
  auto list = create<_CDefinitionList>();
  for (const char* m : {"scale_damping", "method_failing", "method_calibrate"})
    list->Add(def(m, ddoKMethodDef).get());
  EXPECT_EQ(testing_support::errorOf([&] { kernel->ExecuteActions(list.get(), nullptr); }),
            testing_support::kMethodFailingError);
  EXPECT_EQ(log(), "scale_damping;method_failing;");
}

TEST_F(CommandTest, GetSafeCommandAnswersNothingForACyclicFillAndPassesItsCriticalErrorOn) {
  auto previous = plat::makeObject<VXRHCRVH__000Vav::CEmptyErrorHandler>();
  gui->ErrorHandler(previous.get());
  ComPtr<_CCommand> inner;
  hostStub()->hook("read_tag",
                   [&] { inner = kernel->GetSafeCommand(def("read_tag", ddoKCommandDef).get()); });
  // The cyclic fill inside makes every enclosing safe get answer nothing too.
  EXPECT_FALSE(kernel->GetSafeCommand(def("read_tag", ddoKCommandDef).get()));
  EXPECT_FALSE(inner);
  EXPECT_TRUE(previous->CriticalErrors());
  EXPECT_EQ(gui->ErrorHandler().get(), static_cast<VXRHartComps::IDDErrorHandler*>(previous.get()));
  EXPECT_FALSE(db->IsCommandInRecursion(def("read_tag", ddoKCommandDef).get()));
}

TEST_F(CommandTest, AMemberCalledWithinAFillWorksOnTheDatabaseTheModelHandsOutThen) {
  // While read_tag is filled the model hands out a database of its own: a get inside the fill
  // looks there (and finds nothing), the fill around it goes on with the one it started with.
  ComPtr<VXRHartComps::IDDWorkerDB> other =
      plat::query<VXRHartComps::IDDWorkerDB>(VXRHCRVH__000Vav::newWorkerDB().get());
  std::int32_t innerError = -1;
  hostStub()->hook("read_tag", [&] {
    model->workerDB(other);
    innerError = testing_support::errorOf([&] { command("read_pv"); });
    model->workerDB(db);
  });
  EXPECT_TRUE(command("read_tag"));
  EXPECT_EQ(innerError, plat::rt::ObjectNotSet);
  hostStub()->hook("read_tag", {});
  // Back on the model's database, the same get inside a fill finds its command.
  hostStub()->hook("read_settings",
                   [&] { innerError = testing_support::errorOf([&] { command("read_pv"); }); });
  EXPECT_TRUE(command("read_settings"));
  EXPECT_EQ(innerError, 0);
}

TEST_F(CommandTest, AFailingCommandFillLeavesNoMark) {
  hostStub()->hook("read_tag", [] { plat::raiseError(77, "test", "fill failed"); });
  EXPECT_FALSE(kernel->GetSafeCommand(def("read_tag", ddoKCommandDef).get()));
  EXPECT_FALSE(db->IsCommandInRecursion(def("read_tag", ddoKCommandDef).get()));
  hostStub()->hook("read_tag", {});
  EXPECT_TRUE(kernel->GetSafeCommand(def("read_tag", ddoKCommandDef).get()));
}

}  // namespace
}  // namespace kernel_tests
