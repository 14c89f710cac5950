// The shared doubles behave as the components they stand in for, so that tests built on them
// catch faults of the code under test rather than of the doubles.
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/hartcomps.h"
#include "platform/automation/collection.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"

using namespace VXRHartComps;
using namespace testing_support;
using plat::ComPtr;
using plat::Variant;

namespace {

// A variable wrapped as an object.
ComPtr<VXRHartTypes::_CObject> variableObject(const char* name) {
  auto var = VXRHartTypes::create<VXRHartTypes::_CVariable>();
  auto def = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  def->Initialize(name, VXRHartTypes::ddoKVariableDef);
  var->Definition(def.get());
  return var->MakeObject();
}

class FixedErrorHandler final : public plat::Implements<IDDErrorHandler> {
 public:
  explicit FixedErrorHandler(enumHandlerResult r) : r_(r) {}
  enumHandlerResult ObjectError(VXRHartTypes::_CObject*, std::int32_t) override { return r_; }
  enumHandlerResult ResponseCodeError(std::span<const std::uint8_t>,
                                      VXRHartTypes::_CTransactionDef*) override {
    return r_;
  }
  enumHandlerResult EvaluationError(std::string_view) override { return r_; }

 private:
  enumHandlerResult r_;
};

class FixedPrinter final : public plat::Implements<IDDPrint> {
 public:
  FixedPrinter(bool answer, int* asked) : answer_(answer), asked_(asked) {}
  bool DoPrint(std::string_view, std::string_view, Variant& result) override {
    ++*asked_;
    if (answer_) result = Variant("picture");
    return answer_;
  }

 private:
  bool answer_;
  int* asked_;
};

// A kernel that records the asynchronous completions it receives.
class CompletionKernel final : public plat::Implements<IDDKernel> {
 public:
  std::vector<std::int16_t> completed;  // transaction numbers
  plat::WeakRef<IDDComponents> model;

  void ComponentModel(IDDComponents* v) override { model = v; }
  ComPtr<IDDComponents> ComponentModel() override { return model.get(); }
  void AsyncExecuteCommandEnd(VXRHartTypes::_CTransactionDef* Trans) override {
    completed.push_back(Trans->Number());
  }

  void DataModel(IDDDataModel*) override {}
  ComPtr<IDDDataModel> DataModel() override { return {}; }
  void AsyncReadVariable(VXRHartTypes::_CDefinition*) override {}
  ComPtr<VXRHartTypes::_CVariable> ReadVariable(VXRHartTypes::_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CVariable> GetVariable(VXRHartTypes::_CDefinition*) override { return {}; }
  void WriteVariable(VXRHartTypes::_CDefinition*, const Variant&) override {}
  ComPtr<VXRHartTypes::_CCommand> GetCommand(VXRHartTypes::_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CCommand> GetSafeCommand(VXRHartTypes::_CDefinition*) override {
    return {};
  }
  void ExecuteCommand(VXRHartTypes::_CCommand*, std::int16_t) override {}
  void AsyncExecuteCommandStart(VXRHartTypes::_CTransactionDef*) override {}
  ComPtr<VXRHartTypes::_CMenu> StartMenu(VXRHartTypes::_CDefinition*) override { return {}; }
  void ExecuteMenu(VXRHartTypes::_CMenu*, VXRHartTypes::_CObject*, bool) override {}
  ComPtr<VXRHartTypes::_CWriteAsOne> StartWriteAsOne(VXRHartTypes::_CDefinition*) override {
    return {};
  }
  void ExecuteWriteAsOne(VXRHartTypes::_CWriteAsOne*, VXRHartTypes::_CVariable*, bool) override {}
  ComPtr<VXRHartTypes::_CEditDisplay> StartEditDisplay(VXRHartTypes::_CDefinition*) override {
    return {};
  }
  void ExecuteEditDisplay(VXRHartTypes::_CEditDisplay*, VXRHartTypes::_CObject*, bool) override {}
  void ExecuteMethod(VXRHartTypes::_CDefinition*, VXRHartTypes::_CObject*, bool) override {}
  void ExecuteRefresh(VXRHartTypes::_CDefinition*, VXRHartTypes::_CDefinition*) override {}
  void ExecuteUnit(VXRHartTypes::_CDefinition*, VXRHartTypes::_CDefinition*) override {}
  void ExecuteRelations(VXRHartTypes::_CDefinition*) override {}
  ComPtr<VXRHartTypes::_CArray> GetArray(VXRHartTypes::_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CCollection> GetCollection(VXRHartTypes::_CDefinition*) override {
    return {};
  }
  ComPtr<VXRHartTypes::_CTransactionDef> FindReadCommand(VXRHartTypes::_CDefinition*,
                                                         VXRHartTypes::_CTransactionDef*) override {
    return {};
  }
  ComPtr<VXRHartTypes::_CTransactionDef> FindWriteCommand(VXRHartTypes::_CDefinition*) override {
    return {};
  }
  void ExecutePreWrites(VXRHartTypes::_CDataItemList*) override {}
  void ExecutePostWrites(VXRHartTypes::_CDataItemList*) override {}
  void ExecutePreReads(VXRHartTypes::_CDataItemList*) override {}
  void ExecutePostReads(VXRHartTypes::_CDataItemList*) override {}
  void ExecuteActions(VXRHartTypes::_CDefinitionList*, VXRHartTypes::_CObject*) override {}
  ComPtr<VXRHartTypes::_CObject> ReadArrayElement(VXRHartTypes::_CArray*, const Variant&) override {
    return {};
  }
  ComPtr<VXRHartTypes::_CObject> ReadCollectionMember(VXRHartTypes::_CCollection*,
                                                      const Variant&) override {
    return {};
  }
  void InitializeDB(std::string_view) override {}
  ComPtr<VXRHartTypes::_CMenu> GetMenu(VXRHartTypes::_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CEditDisplay> GetEditDisplay(VXRHartTypes::_CDefinition*) override {
    return {};
  }
  ComPtr<VXRHartTypes::_CMethod> GetMethod(VXRHartTypes::_CDefinition*) override { return {}; }
  ComPtr<VXRHartTypes::_CWriteAsOne> GetWriteAsOne(VXRHartTypes::_CDefinition*) override {
    return {};
  }
  ComPtr<VXRHartTypes::_CDefinitionList> Commands() override { return {}; }
  ComPtr<VXRHartTypes::_CVariable> CalculateVariableType(VXRHartTypes::_CDefinition*) override {
    return {};
  }
  bool GetVariableValidity(VXRHartTypes::_CDefinition*) override { return false; }
  bool GetMethodValidity(VXRHartTypes::_CDefinition*) override { return false; }
};

ComPtr<VXRHartTypes::_CTransactionDef> transactionDef(std::int16_t command, std::int16_t number) {
  auto cmd = VXRHartTypes::create<VXRHartTypes::_CCommand>();
  cmd->Number(command);
  auto t = VXRHartTypes::create<VXRHartTypes::_CTransactionDef>();
  t->Command(cmd.get());
  t->Number(number);
  return t;
}

ComPtr<VXRHartTypes::_CTransaction> transaction(std::int16_t number) {
  auto t = VXRHartTypes::create<VXRHartTypes::_CTransaction>();
  t->TNo(number);
  return t;
}

using Bytes = std::vector<std::uint8_t>;

}  // namespace

// ---- recording tracer ---------------------------------------------------------------------------

TEST(RecordingTracer, RecordsBothFacesInOrderAndKeepsTheCallStack) {
  auto tracer = plat::makeObject<RecordingTracer>();
  auto debug = plat::query<IDDDebugTracer>(tracer.get()->identity());
  auto external = plat::query<IDDExternalTracer>(tracer.get()->identity());
  ASSERT_TRUE(debug);
  ASSERT_TRUE(external);
  EXPECT_TRUE(plat::sameObject(debug.get(), external.get()));

  tracer->answerDebug(ddhrDoNotDisplay);
  tracer->answerBreaks(ddhrAbort);
  EXPECT_EQ(debug->AddStack("outer"), ddhrDoNotDisplay);
  debug->AddStack("inner");
  debug->TraceStack("working");
  debug->TraceText(3, "detail");
  debug->ReleaseStack("inner");
  external->AddStack(2, "step");
  external->TraceText(1, "ext text");
  EXPECT_EQ(external->TraceStackBreak(2, nullptr), ddhrAbort);
  external->TraceEvaluationError("bad");
  EXPECT_EQ(external->WatchBreak(variableObject("level").get(), nullptr), ddhrAbort);
  debug->TraceInfoLevel(4);

  EXPECT_EQ(
      tracer->lines(),
      (std::vector<std::string>{
          "AddStack: outer", "AddStack: inner", "TraceStack: working", "TraceText 3: detail",
          "ReleaseStack: inner", "ext AddStack 2: step", "ext TraceText 1: ext text",
          "ext TraceStackBreak 2: ", "ext TraceEvaluationError: bad", "ext WatchBreak: level"}));
  EXPECT_EQ(tracer->stack(), std::vector<std::string>{"outer"});
  EXPECT_EQ(debug->TraceInfoLevel(), 4);
}

TEST(RecordingTracer, KeepsEveryLevelApartNegativeOnesIncluded) {
  auto tracer = plat::makeObject<RecordingTracer>();
  auto debug = plat::query<IDDDebugTracer>(tracer.get()->identity());
  auto external = plat::query<IDDExternalTracer>(tracer.get()->identity());
  debug->TraceText(-1, "a");
  debug->TraceText(-2, "b");
  debug->TraceText(0, "c");
  external->TraceText(-1, "d");
  external->AddStack(-3, "e");
  external->TraceObjectError("f");

  EXPECT_EQ(tracer->lines(),
            (std::vector<std::string>{"TraceText -1: a", "TraceText -2: b", "TraceText 0: c",
                                      "ext TraceText -1: d", "ext AddStack -3: e",
                                      "ext TraceObjectError: f"}));
  ASSERT_EQ(tracer->calls().size(), 6u);
  EXPECT_EQ(tracer->calls()[1].level, -2);
  EXPECT_FALSE(tracer->calls()[5].level.has_value());
}

TEST(RecordingTracer, HoldsTheCallBackUntilTerminated) {
  auto tracer = plat::makeObject<RecordingTracer>();
  struct CallBack final : plat::Implements<IDDExternalTracerCallBack> {
    std::int32_t TraceLevelFilter() override { return 2; }
    void TraceLevelFilter(std::int32_t) override {}
    std::int32_t StackLevelFilter() override { return 1; }
    void StackLevelFilter(std::int32_t) override {}
    std::int32_t TraceInfoLevel() override { return 0; }
    void TraceInfoLevel(std::int32_t) override {}
    ComPtr<VXRHartTypes::_CObjectSet> ObjectsToBeWatched() override { return {}; }
    void Terminate() override {}
  };
  auto cb = plat::makeObject<CallBack>();
  tracer->SetCallBack(cb.get());
  ASSERT_EQ(tracer->callBack(), cb.get());
  EXPECT_EQ(tracer->callBack()->TraceLevelFilter(), 2);
  tracer->Terminate();
  EXPECT_TRUE(tracer->terminated());
  EXPECT_EQ(tracer->callBack(), nullptr);
  EXPECT_EQ(tracer->lines(), (std::vector<std::string>{"ext SetCallBack: ", "ext Terminate: "}));
}

// ---- scripted GUI manager -----------------------------------------------------------------------

TEST(ScriptedGuiManager, LocksTakeTheLowestFreeId) {
  auto gui = plat::makeObject<ScriptedGuiManager>();
  EXPECT_FALSE(gui->IsUILocked());
  EXPECT_EQ(gui->SetUILock(), 1);
  EXPECT_EQ(gui->SetUILock(), 2);
  gui->ReleaseUILock(1);
  EXPECT_TRUE(gui->IsUILocked());
  EXPECT_EQ(gui->SetUILock(), 1);
  EXPECT_EQ(gui->SetUILock(), 3);
  EXPECT_EQ(gui->heldLocks(), (std::vector<std::int32_t>{1, 2, 3}));
  for (int id : {3, 1, 2}) gui->ReleaseUILock(id);
  EXPECT_FALSE(gui->IsUILocked());
}

TEST(ScriptedGuiManager, FirstLockStopsRefreshAndLocksContainersUntilTheLastRelease) {
  auto gui = plat::makeObject<ScriptedGuiManager>();
  std::vector<bool> container;
  gui->addContainer([&](bool on) { container.push_back(on); });
  gui->addContainer([](bool) { plat::raiseError(91, "Container", "broken"); });
  EXPECT_TRUE(gui->refreshTimerRunning());

  std::int32_t a = gui->SetUILock();
  EXPECT_FALSE(gui->refreshTimerRunning());
  std::int32_t b = gui->SetUILock();
  EXPECT_EQ(container, std::vector<bool>{true});
  gui->ReleaseUILock(a);
  EXPECT_EQ(container, std::vector<bool>{true});
  EXPECT_FALSE(gui->refreshTimerRunning());
  gui->ReleaseUILock(99);  // not held: ignored
  EXPECT_TRUE(gui->IsUILocked());
  gui->ReleaseUILock(b);
  EXPECT_EQ(container, (std::vector<bool>{true, false}));
  EXPECT_TRUE(gui->refreshTimerRunning());
  EXPECT_EQ(ScriptedGuiManager::kRefreshPeriodMs, 200);
  // The broken container's errors were recorded, not raised.
  EXPECT_EQ(gui->callsOf("ContainerError").size(), 2u);
  EXPECT_EQ(gui->callsOf("ContainerError")[0].text, "broken");
}

TEST(ScriptedGuiManager, LockingOneManagerLocksTheOtherManagersOfTheThread) {
  auto a = plat::makeObject<ScriptedGuiManager>();
  auto b = plat::makeObject<ScriptedGuiManager>();
  auto c = plat::makeObject<ScriptedGuiManager>();
  b->SetUILock();  // b holds 1 and locks a and c under it
  EXPECT_EQ(a->heldLocks(), std::vector<std::int32_t>{1});
  EXPECT_EQ(c->heldLocks(), std::vector<std::int32_t>{1});

  std::int32_t id = a->SetUILock();  // a's second lock; b and c get one more each
  EXPECT_EQ(id, 2);
  EXPECT_EQ(b->heldLocks(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(c->heldLocks(), (std::vector<std::int32_t>{1, 2}));
  // Locks taken on behalf of another manager do not spread further.
  EXPECT_EQ(a->heldLocks(), (std::vector<std::int32_t>{1, 2}));

  a->ReleaseUILock(id);
  EXPECT_EQ(b->heldLocks(), std::vector<std::int32_t>{1});
  EXPECT_EQ(c->heldLocks(), std::vector<std::int32_t>{1});
  b->ReleaseUILock(1);
  EXPECT_FALSE(a->IsUILocked());
  EXPECT_FALSE(b->IsUILocked());
  EXPECT_FALSE(c->IsUILocked());
  EXPECT_TRUE(a->refreshTimerRunning());
}

TEST(ScriptedGuiManager, AManagerGoneWithItsLocksReleasesTheOthers) {
  auto a = plat::makeObject<ScriptedGuiManager>();
  {
    auto b = plat::makeObject<ScriptedGuiManager>();
    b->SetUILock();
    EXPECT_TRUE(a->IsUILocked());
  }
  EXPECT_FALSE(a->IsUILocked());
}

TEST(ScriptedGuiManager, AnswersUserMessagesFromTheQueue) {
  auto gui = plat::makeObject<ScriptedGuiManager>();
  auto var = VXRHartTypes::create<VXRHartTypes::_CVariable>();
  gui->answerInput(Variant(42.5))
      .answer(MessageAnswer{BI_SUCCESS, std::nullopt, 7})
      .answer(BI_ABORT);
  ComPtr<IDDDTMGUI> face(gui.get());

  std::int32_t id = -1;
  EXPECT_EQ(face->ShowUserMessage(id, ddmiInput, "Title", "Enter a value", "help", -1, var.get()),
            BI_SUCCESS);
  EXPECT_EQ(var->Value().toR8(), 42.5);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(face->ShowUserMessage(id, ddmiInformation, "Title", "Working"), BI_SUCCESS);
  EXPECT_EQ(id, 7);
  face->HideUserMessage(id);
  EXPECT_EQ(face->ShowUserMessage(id, ddmiQuestion, "T", "Go on?", "", 5000), BI_ABORT);
  EXPECT_EQ(gui->unanswered(), 0u);
  EXPECT_THROW(face->ShowUserMessage(id, ddmiCritical, "T", "Nobody answers"),
               UnexpectedUserMessage);

  ASSERT_EQ(gui->messages().size(), 4u);
  const UserMessage& first = gui->messages()[0];
  EXPECT_EQ(first.displayId, -1);
  EXPECT_EQ(first.icon, ddmiInput);
  EXPECT_EQ(first.title, "Title");
  EXPECT_EQ(first.prompt, "Enter a value");
  EXPECT_EQ(first.helpString, "help");
  EXPECT_TRUE(first.withInput);
  EXPECT_EQ(gui->messages()[2].delayTime, 5000);
  EXPECT_FALSE(gui->messages()[2].withInput);
  EXPECT_EQ(gui->members(),
            (std::vector<std::string>{"ShowUserMessage", "ShowUserMessage", "HideUserMessage",
                                      "ShowUserMessage", "ShowUserMessage"}));
  EXPECT_EQ(gui->callsOf("HideUserMessage")[0].number, 7);
}

TEST(ScriptedGuiManager, ErrorHandlerDecidesWhetherAnErrorIsShown) {
  auto gui = plat::makeObject<ScriptedGuiManager>();
  auto obj = variableObject("pv_value");
  const std::uint8_t status[] = {5, 0, 0};
  gui->EvaluationError("without a handler");
  gui->ErrorHandler(plat::makeObject<FixedErrorHandler>(ddhrDoNotDisplay | ddhrAbort).get());
  gui->EvaluationError("hidden");
  gui->ObjectError(obj.get(), 3);
  gui->ResponseCodeError(status, nullptr);
  gui->ErrorHandler(plat::makeObject<FixedErrorHandler>(ddhrAbort).get());
  gui->EvaluationError("shown");

  struct Expected {
    const char* member;
    const char* text;
    std::int32_t number;
    bool shown;
  };
  const Expected expected[] = {{"EvaluationError", "without a handler", 0, true},
                               {"EvaluationError", "hidden", 0, false},
                               {"ObjectError", "pv_value", 3, false},
                               {"ResponseCodeError", "", 5, false},
                               {"EvaluationError", "shown", 0, true}};
  ASSERT_EQ(gui->calls().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(gui->calls()[i].member, expected[i].member) << i;
    EXPECT_EQ(gui->calls()[i].text, expected[i].text) << i;
    EXPECT_EQ(gui->calls()[i].number, expected[i].number) << i;
    EXPECT_EQ(gui->calls()[i].shown, expected[i].shown) << i;
  }
}

TEST(ScriptedGuiManager, StartsWithItsOwnStateAndHandsOutItsTracer) {
  auto gui = plat::makeObject<ScriptedGuiManager>();
  ASSERT_EQ(gui->StackInformation()->Count(), 1);
  EXPECT_EQ(gui->StackInformation()->Item(Variant(1)).str(), "No Trace Info Available!");
  EXPECT_EQ(gui->LanguageID(), "");
  gui->LanguageID("de");
  EXPECT_EQ(gui->LanguageID(), "de");

  auto tracer = gui->TraceObject();
  ASSERT_TRUE(tracer);
  tracer->AddStack("method");
  EXPECT_EQ(gui->recordingTracer()->stack(), std::vector<std::string>{"method"});
  EXPECT_EQ(gui->traceObjectReads(), 1);
}

TEST(ScriptedGuiManager, PrintAsksEachControlUntilOneHasPrinted) {
  auto gui = plat::makeObject<ScriptedGuiManager>();
  int asked = 0;
  gui->addPrinter(plat::makeObject<FixedPrinter>(false, &asked));
  gui->addPrinter(plat::makeObject<FixedPrinter>(true, &asked));
  gui->addPrinter(plat::makeObject<FixedPrinter>(true, &asked));
  Variant result;
  EXPECT_TRUE(gui->DoPrint("menu_process", "BMP,640,480", result));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(result.str(), "picture");
}

// ---- scripted communication wrapper -----------------------------------------------------------

TEST(ScriptedCommWrapper, AnswersEachCommandAndTransactionWithItsReply) {
  auto comm = plat::makeObject<ScriptedCommWrapper>();
  comm->reply(1, 0, Bytes{0x20, 0x41, 0x00}, Bytes{0, 0, 0x40});
  comm->reply(1, 1, CommReply{BI_SUCCESS, {32, 0, 0}, {}});
  comm->reply(1, 1, Bytes{9});
  std::vector<std::int16_t> decoded;
  comm->decoder(
      [&](VXRHartTypes::_CTransaction* t, const Bytes& data) { decoded.push_back(t->TNo()); });
  auto t0 = transaction(0);
  auto t1 = transaction(1);

  struct Step {
    std::int16_t command;
    VXRHartTypes::_CTransaction* trans;
    bool answer;
    enumDDBuiltinResponses result;
    Bytes status;
    Bytes data;
  };
  const Step steps[] = {
      {1, t0.get(), true, BI_SUCCESS, {0, 0, 0x40}, {0x20, 0x41, 0x00}},
      {1, t1.get(), true, BI_SUCCESS, {32, 0, 0}, {}},   // busy first
      {1, t1.get(), true, BI_SUCCESS, {0, 0, 0}, {9}},   // then the data
      {1, t1.get(), true, BI_SUCCESS, {0, 0, 0}, {9}},   // the last reply repeats
      {2, t0.get(), false, BI_COMM_ERR, {0, 0, 0}, {}},  // nothing scripted: cannot be sent
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    EXPECT_EQ(comm->ExecuteCommand(s.command, s.trans), s.answer) << i;
    EXPECT_EQ(comm->LastResult(), s.result) << i;
    EXPECT_EQ(comm->LastStatus(), s.status) << i;
    EXPECT_EQ(comm->LastData(), s.data) << i;
  }
  EXPECT_EQ(decoded, (std::vector<std::int16_t>{0, 1, 1, 1}));
  EXPECT_EQ(comm->calls().size(), 5u);
  EXPECT_EQ(comm->calls()[1], (CommCall{"ExecuteCommand", 1, 1}));
}

TEST(ScriptedCommWrapper, EmulationExchangesNothing) {
  auto comm = plat::makeObject<ScriptedCommWrapper>();
  comm->reply(3, 0, Bytes{1, 2});
  comm->LastResult(BI_RETRY);
  comm->Emulate(true);
  EXPECT_TRUE(comm->Emulate());
  EXPECT_FALSE(comm->ExecuteCommand(3, transaction(0).get()));
  EXPECT_EQ(comm->LastResult(), BI_RETRY);
  EXPECT_TRUE(comm->LastData().empty());
  comm->Emulate(false);
  EXPECT_TRUE(comm->ExecuteCommand(3, transaction(0).get()));
  EXPECT_EQ(comm->LastData(), (Bytes{1, 2}));

  std::int32_t address = -1;
  std::string tag, longAddress;
  comm->SetAddressInformation(4, "LT-101", "2606123456");
  comm->GetAddressInformation(address, tag, longAddress);
  EXPECT_EQ(address, 4);
  EXPECT_EQ(tag, "LT-101");
  EXPECT_EQ(longAddress, "2606123456");
}

TEST(ScriptedCommWrapper, DeferredTransactionsCompleteThroughTheKernelWhenTold) {
  auto model = plat::makeObject<ComponentContainerDouble>();
  auto kernel = plat::makeObject<CompletionKernel>();
  auto comm = plat::makeObject<ScriptedCommWrapper>();
  model->kernel(kernel);
  model->comm(comm);
  comm->reply(48, 0, Bytes{7, 7});
  comm->reply(48, 1, Bytes{8});

  EXPECT_TRUE(comm->AsyncExecuteCommand(transactionDef(48, 0).get()));
  EXPECT_TRUE(comm->AsyncExecuteCommand(transactionDef(48, 1).get()));
  EXPECT_EQ(comm->pending(), 2u);
  EXPECT_TRUE(kernel->completed.empty());

  EXPECT_TRUE(comm->completeNext());
  EXPECT_EQ(kernel->completed, std::vector<std::int16_t>{0});
  EXPECT_EQ(comm->LastData(), (Bytes{7, 7}));
  comm->completeAll();
  EXPECT_EQ(kernel->completed, (std::vector<std::int16_t>{0, 1}));
  EXPECT_EQ(comm->LastData(), Bytes{8});
  EXPECT_FALSE(comm->completeNext());
}

TEST(ScriptedCommWrapper, SynchronousAndEmulatedTransactionsCompleteBeforeTheCallReturns) {
  auto model = plat::makeObject<ComponentContainerDouble>();
  auto kernel = plat::makeObject<CompletionKernel>();
  auto comm = plat::makeObject<ScriptedCommWrapper>();
  auto gui = plat::makeObject<ScriptedGuiManager>();
  model->kernel(kernel);
  model->comm(comm);
  model->gui(gui);
  comm->reply(0, 0, Bytes{0xFE});

  comm->completeSynchronously(true);
  EXPECT_TRUE(comm->AsyncExecuteCommand(transactionDef(0, 0).get()));
  EXPECT_EQ(kernel->completed, std::vector<std::int16_t>{0});
  EXPECT_EQ(comm->LastData(), Bytes{0xFE});
  EXPECT_TRUE(gui->callsOf("LifeSignal").empty());

  comm->completeSynchronously(false);
  comm->Emulate(true);
  EXPECT_TRUE(comm->AsyncExecuteCommand(transactionDef(0, 2).get()));
  EXPECT_EQ(kernel->completed, (std::vector<std::int16_t>{0, 2}));
  EXPECT_EQ(comm->pending(), 0u);
  ASSERT_EQ(gui->callsOf("LifeSignal").size(), 1u);
  EXPECT_EQ(gui->callsOf("LifeSignal")[0].number, glsAsyncCommunicationFinished);
}

// ---- component container ------------------------------------------------------------------------

TEST(ComponentContainerDouble, HandsOutItsPartsAndLetsThemGoWhenReleased) {
  auto gui = plat::makeObject<ScriptedGuiManager>();
  auto comm = plat::makeObject<ScriptedCommWrapper>();
  auto kernel = plat::makeObject<CompletionKernel>();
  {
    auto model = plat::makeObject<ComponentContainerDouble>();
    model->gui(gui);
    model->comm(comm);
    model->kernel(kernel);
    model->kernelExtension(kernel);
    ComPtr<IDDComponents> face(model.get());
    EXPECT_EQ(face->DDGUI().get(), gui.get());
    EXPECT_EQ(face->HARTComm().get(), comm.get());
    EXPECT_EQ(face->DDKernel().get(), kernel.get());
    EXPECT_EQ(face->DDKernelExtension().get(), kernel.get());
    EXPECT_FALSE(face->DDWorkerDB());
    EXPECT_FALSE(face->KernelInformation());
    EXPECT_EQ(gui->ComponentModel().get(), face.get());
    EXPECT_EQ(comm->ComponentModel().get(), face.get());
    EXPECT_EQ(kernel->model.get(), face);

    auto def = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    def->Initialize("upload_menu", VXRHartTypes::ddoKMenuDef);
    face->Upload(def.get());
    face->Download(def.get());
    face->WriteChanges();
    EXPECT_FALSE(face->DDBuiltinLib(nullptr, "method_a"));
    EXPECT_EQ(model->calls(),
              (std::vector<std::string>{"Upload upload_menu", "Download upload_menu",
                                        "WriteChanges", "DDBuiltinLib method_a"}));
  }
  EXPECT_FALSE(gui->ComponentModel());
  EXPECT_FALSE(comm->ComponentModel());
  EXPECT_FALSE(kernel->model.get());
}
