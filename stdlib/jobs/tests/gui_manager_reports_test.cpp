// The GUI manager's error reports: their exact texts, what they change in the variable and the
// communication wrapper, and an error handler that keeps them from being shown.
#include "stdlib/infra/ext_trace_conn.h"
#include "stdlib/jobs/tests/gui_manager_fixture.h"
#include "testing/registry_values.h"

namespace gui_manager_tests {
namespace {

// An error handler that answers every report the same.
class AnsweringHandler final : public plat::Implements<IDDErrorHandler> {
 public:
  explicit AnsweringHandler(enumHandlerResult a) : answer_(a) {}
  enumHandlerResult ObjectError(_CObject*, std::int32_t) override { return answer_; }
  enumHandlerResult ResponseCodeError(std::span<const std::uint8_t>, _CTransactionDef*) override {
    return answer_;
  }
  enumHandlerResult EvaluationError(std::string_view) override { return answer_; }

 private:
  enumHandlerResult answer_;
};

// A connection of another kind: it says it has no tracer, and records the evaluation errors it
// is handed all the same.
class RecordingConnection final : public plat::Implements<VXRHCRVH__000Vav::_CExtTraceConn> {
 public:
  bool CheckConnection() override { return false; }
  void TraceEvaluationError(IDDWorkerDB*, std::string_view Text) override {
    texts.emplace_back(Text);
  }
  std::int32_t GetTraceInfoLevel() override { return 1; }
  void TraceObjectError(IDDWorkerDB*, std::string_view) override {}
  void TraceResponseCodeError(IDDWorkerDB*, std::string_view) override {}
  void PrepareTermination() override {}
  std::vector<std::string> texts;
};

class ErrorReports : public GuiManagerTest {
 protected:
  ErrorReports() {
    attach();
    gui_->MessageControl(message_.get());
    message_->clear();
    tracer_->clear();
  }
  // The reports' traces to the outside tracer, without the breaks that follow them.
  Lines reportTraces() const {
    Lines out;
    for (const auto& c : tracer_->calls())
      if (c.member.ends_with("Error")) out.push_back(c.member + ": " + c.text);
    return out;
  }
  ComPtr<_CTransactionDef> transaction(std::int16_t command, std::int16_t number) {
    auto cmd = create<_CCommand>();
    cmd->Definition(def("cmd_" + std::to_string(command), ddoKCommandDef).get());
    cmd->Number(command);
    auto t = create<_CTransactionDef>();
    t->Command(cmd.get());
    t->Number(number);
    return t;
  }
  void withStack(Lines lines) {
    auto stack = std::make_shared<plat::Collection>();
    for (const auto& l : lines) stack->Add(plat::Variant(l));
    gui_->StackInformation(stack);
  }

  ComPtr<ControlDouble> message_ = plat::makeObject<ControlDouble>();
};

TEST_F(ErrorReports, AnEvaluationErrorShowsTheCallStack) {
  withStack({"No Trace Info Available!", "[ ReadVariable"});
  gui_->EvaluationError("level.dd:  12,  3: reference evaluates to Nothing");
  const std::string stack = "Call Stack Information:\r\nNo Trace Info Available!\r\n[ ReadVariable";
  EXPECT_EQ(message_->calls(),
            (Lines{"ShowUserMessage 3 16 DD - Evaluation Error | level.dd:  12,  3: reference "
                   "evaluates to Nothing | " +
                       stack,
                   "HideUserMessage 3"}));
  EXPECT_EQ(reportTraces(), (Lines{"TraceEvaluationError: DD - Evaluation Error: level.dd:  12,  "
                                   "3: reference evaluates to Nothing\r\n" +
                                   stack}));
}

TEST_F(ErrorReports, AnEvaluationErrorsCallStackReachesEveryReaderOfIt) {
  withStack({"No Trace Info Available!", "[ ReadVariable"});
  const std::string stack = "Call Stack Information:\r\nNo Trace Info Available!\r\n[ ReadVariable";
  // A connection of another kind is handed the stack whatever it says of its tracer, where the
  // message is not shown.
  auto other = plat::makeObject<RecordingConnection>();
  gui_->ExternalTracer()->PrepareTermination();  // the manager's own one lets its tracer go
  gui_->ExternalTracer(other.get());
  gui_->ErrorHandler(plat::makeObject<AnsweringHandler>(ddhrDoNotDisplay).get());
  gui_->EvaluationError("bad");
  EXPECT_EQ(other->texts, (std::vector<std::string>{"DD - Evaluation Error: bad\r\n" + stack}));
  EXPECT_TRUE(message_->calls().empty());
  // The library's own connection, its tracer gone: the message shown still holds the stack.
  auto own = plat::makeObject<VXRHCRVH__000Vav::CExtTraceConn>();
  own->PrepareTermination();
  ASSERT_FALSE(own->CheckConnection());
  gui_->ExternalTracer(own.get());
  gui_->ErrorHandler(plat::makeObject<AnsweringHandler>(ddhrStandard).get());
  gui_->EvaluationError("bad");
  EXPECT_EQ(message_->calls(), (Lines{"ShowUserMessage 3 16 DD - Evaluation Error | bad | " + stack,
                                      "HideUserMessage 3"}));
  EXPECT_EQ(other->texts.size(), 1u);
}

TEST_F(ErrorReports, ObjectErrorsByIndex) {
  withStack({});
  struct Case {
    std::int32_t index;
    const char* shown;  // the prompt, or "" when nothing is shown
    std::int32_t errorCode;
    bool available;
    bool toBeWritten;
  } cases[] = {
      {1, "", 1, true, true},
      {3, "", 0, false, true},
      {4, "Level (level):\r\nimpossible to write variable to device", 4, false, false},
      {5, "Level (level):\r\nvariable cannot be written", 5, false, false},
      {6, "", 6, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    message_->clear();
    auto v = variable("level", plat::Variant(1.0));
    v->Label("Level|de|Pegel");
    v->ErrorCode(c.index == 3 ? 3 : 0);
    v->ErrorText(c.index == 3 ? "was wrong" : "");
    v->ToBeWritten(true);
    gui_->ObjectError(v->MakeObject().get(), c.index);
    EXPECT_EQ(v->ErrorCode(), c.errorCode);
    EXPECT_EQ(v->Available(), c.available);
    EXPECT_EQ(v->ToBeWritten(), c.toBeWritten);
    if (*c.shown)
      EXPECT_EQ(message_->calls(),
                (Lines{std::string("ShowUserMessage 0 16 Object Error | ") + c.shown + " | "}));
    else
      EXPECT_TRUE(message_->calls().empty());
  }
}

TEST_F(ErrorReports, CyclicEvaluationRaisesUnexpectedWithTheWholeText) {
  auto v = variable("level");
  for (std::int32_t n : {-1, -2}) {
    SCOPED_TRACE(n);
    try {
      gui_->ObjectError(v->MakeObject().get(), n);
      ADD_FAILURE() << "no error raised";
    } catch (const plat::ComError& e) {
      EXPECT_EQ(e.number(), plat::E_UNEXPECTED);
      EXPECT_EQ(e.description().substr(0, e.description().find('|')),
                n == -1 ? "cyclic evaluation of variable" : "cyclic evaluation of command");
      EXPECT_NE(e.description().find("|de|Zyklus in "), std::string::npos);
    }
  }
  EXPECT_TRUE(message_->calls().empty());
}

TEST_F(ErrorReports, ResponseCodesWithoutDDTextTakeTheLibrarysTexts) {
  withStack({});
  struct Case {
    std::uint8_t code;
    const char* text;
  } cases[] = {{32, "Device is busy"},
               {64, "Command not implemented"},
               {9, "specific error"},
               {33, "Device is busy"},
               {7, "In write protect mode"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    message_->clear();
    comm_->LastResult(BI_COMM_ERR);
    message_->answer(BI_ABORT);
    const std::uint8_t status[] = {c.code, 0, 0};
    gui_->ResponseCodeError(status, transaction(48, 1).get());
    EXPECT_EQ(message_->calls(),
              (Lines{"ShowUserMessage 0 16 Command Error | Command 48, Transaction 1\r\nResponse "
                     "Code: " +
                         std::to_string(c.code) + "\r\n" + c.text + " | ",
                     "HideUserMessage 0"}));
    EXPECT_EQ(comm_->LastResult(), BI_ABORT) << "the user's answer";
  }
}

TEST_F(ErrorReports, ADDDefinedWarningShowsWithTheInformationIcon) {
  withStack({"No Trace Info Available!"});
  auto trans = transaction(130, 0);
  auto t = create<_CTransaction>();
  t->TNo(0);
  auto rc = create<_CResponseCode>();
  rc->Value(8);
  rc->Kind(ddrcTMISC_WARNING);
  rc->Description("Update in progress|de|Aktualisierung");
  rc->Help("Wait|de|Warten");
  t->ResponseCodes()->Add(rc.get());
  trans->Command()->Transactions()->Add(t.get());
  gui_->LanguageID("de");
  message_->clear();
  const std::uint8_t status[] = {8, 0, 0};
  gui_->ResponseCodeError(status, trans.get());
  EXPECT_EQ(message_->calls(),
            (Lines{"ShowUserMessage 0 64 Kommando-Fehler | Command 130, Transaction "
                   "0\r\nAntwort-Code: 8\r\nAktualisierung | Warten\r\n\r\nCall Stack "
                   "Information:\r\nNo Trace Info Available!",
                   "HideUserMessage 0"}));
}

TEST_F(ErrorReports, CommunicationStatusHasTwoHeaderForms) {
  withStack({});
  const std::uint8_t status[] = {0, 0x88, 0};
  gui_->ResponseCodeError(status, transaction(3, 0).get());
  EXPECT_EQ(message_->calls().at(0),
            "ShowUserMessage 0 16 Command Error | Command 3, Transaction 0\r\nCommunication "
            "error: 136 | ");
  ASSERT_EQ(reportTraces().size(), 1u);
  EXPECT_EQ(reportTraces()[0].rfind("TraceResponseCodeError: Response Code Error: Command 3, "
                                    "Transaction 0\r\nCommunication error: 136\r\n",
                                    0),
            0u);

  // The short form of a response code's header, without the DD information.
  testing_support::setDword(library(), "ShowDDInformation", 0);
  VXRHCRVH__000Vav::DDConstants::LoadShowDDInformation();
  message_->clear();
  const std::uint8_t busy[] = {32, 0, 0};
  gui_->ResponseCodeError(busy, transaction(3, 0).get());
  EXPECT_EQ(message_->calls().at(0),
            "ShowUserMessage 0 16 Command Error | Command 3(0): \r\nDevice is busy | ");
  library().removeValue("ShowDDInformation");
  VXRHCRVH__000Vav::DDConstants::LoadShowDDInformation();
}

TEST_F(ErrorReports, AHandlerThatSaysDoNotDisplayLeavesOnlyTheTraces) {
  gui_->ErrorHandler(plat::makeObject<AnsweringHandler>(ddhrDoNotDisplay).get());
  comm_->LastResult(BI_NO_DEVICE);
  const std::uint8_t status[] = {32, 0, 0};
  gui_->ResponseCodeError(status, transaction(48, 1).get());
  gui_->EvaluationError("bad");
  auto v = variable("level");
  gui_->ObjectError(v->MakeObject().get(), 2);
  gui_->ObjectError(v->MakeObject().get(), -1);  // does not raise
  EXPECT_TRUE(message_->calls().empty());
  EXPECT_EQ(comm_->LastResult(), BI_NO_DEVICE);
  EXPECT_EQ(reportTraces().size(), 4u);
}

}  // namespace
}  // namespace gui_manager_tests
