// The job engine's queue, step, settings and completion signal.
#include "stdlib/jobs/job_phases.h"
#include "stdlib/jobs/tests/job_engine_fixture.h"
#include "testing/job_engine_probe.h"

namespace job_engine_tests {
namespace {

using VXRHCRVH__000Vav::jkConnect;
using VXRHCRVH__000Vav::jkDownload;
using VXRHCRVH__000Vav::jkRefresh;
using VXRHCRVH__000Vav::jkUpload;

std::vector<std::string> ids(const CAsnycDataHandler& e) {
  std::vector<std::string> out;
  for (const auto& j : VXRHCRVH__000Vav::JobEngineProbe::Jobs(e)) out.push_back(j->InvokeID);
  return out;
}

TEST_F(JobEngineTest, ADuplicateInvokeIdIsQueuedOnce) {
  initialize();
  EXPECT_EQ(engine->StartJob("A", jkRefresh), "A");
  EXPECT_EQ(engine->StartJob("A", jkUpload), "A");
  ASSERT_EQ(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).size(), 1u);
  EXPECT_EQ(job()->Kind, jkRefresh);
  EXPECT_TRUE(engine->JobExists("A"));
  EXPECT_FALSE(engine->JobExists("B"));
}

TEST_F(JobEngineTest, CancelWithoutInvokeIdCancelsTheFirstJobOnly) {
  initialize();
  engine->CancelJob("");  // empty queue: nothing
  engine->StartJob("A", jkRefresh);
  engine->StartJob("B", jkRefresh);
  engine->CancelJob("");
  EXPECT_EQ(job(0)->JobStatus, -2);
  EXPECT_EQ(job(1)->JobStatus, 0);
  engine->CancelJob("missing");
  EXPECT_EQ(job(1)->JobStatus, 0);
}

TEST_F(JobEngineTest, CancellingOnlineJobsKeepsTheOthersInOrder) {
  initialize();
  engine->StartJob("CONNECT", jkConnect);
  engine->StartJob("up", jkUpload);
  engine->StartJob("down", jkDownload);
  engine->StartJob("refresh", jkRefresh);
  engine->CancelOnlineJobs();
  EXPECT_EQ(ids(*engine), (std::vector<std::string>{"CONNECT", "refresh"}));
  // The queued upload and download ran their end phases: both reported as failed.
  EXPECT_EQ(frameCalls("OnUploadFinished"), Lines{"OnUploadFinished DTM1 up 0"});
  EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 0"});
}

TEST_F(JobEngineTest, RemovingAFinishedJobRunsNoEndPhase) {
  initialize();
  engine->StartJob("done", jkUpload);
  job()->JobStatus = 3;
  engine->RemoveJob("done");
  engine->RemoveJob("missing");
  EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
  EXPECT_TRUE(frameCalls("OnUploadFinished").empty());
}

TEST_F(JobEngineTest, AJobQueuedBehindARunningOneStartsAfterItLeft) {
  initialize();
  connect();
  engine->StartJob("up", jkUpload);
  step();  // the upload's start
  ASSERT_EQ(job()->JobStatus, 1);
  engine->StartJob("CONNECT", jkConnect);
  step();  // the upload's first trigger
  EXPECT_EQ(job(1)->JobStatus, 0);
  ASSERT_TRUE(runJobs());
  const Lines traces = jobTraces();
  const auto finished =
      std::find(traces.begin(), traces.end(), "Asynchronous Upload Job: Finished");
  const auto started = std::find(traces.begin(), traces.end(), "Asynchronous Connect Job: Started");
  ASSERT_NE(finished, traces.end())
      << ::testing::PrintToString(traces) << ::testing::PrintToString(frame->calls());
  ASSERT_NE(started, traces.end());
  EXPECT_LT(finished, started);
}

TEST_F(JobEngineTest, NoStepRunsWithoutOfflineModelOrContainer) {
  initialize();
  business->offlineComponents(nullptr);
  engine->StartJob("refresh", jkRefresh);
  EXPECT_FALSE(engine->IsEngineReady());
  plat::pumpMessagesFor(1000);
  EXPECT_EQ(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).size(), 1u);
  business->offlineComponents(offline);
  EXPECT_TRUE(runJobs());
}

TEST_F(JobEngineTest, LifeSignalsOfOtherCodesOrOldTransactionsChangeNothing) {
  initialize();
  auto current = runningUploadReading("read_tag");
  auto old = transactionOf("read_pv");
  struct Case {
    VXRHartComps::enumGuiLifeSignal code;
    _CTransactionDef* signalled;
  };
  for (const Case& c : {Case{VXRHartComps::glsCalculationInProgress, current.get()},
                        Case{VXRHartComps::glsCommunicationInProgress, current.get()},
                        Case{VXRHartComps::glsAsyncCommunicationFinished, old.get()}}) {
    engine->LifeSignal(c.code, Variant::dispatch(ComPtr<plat::Unknown>(c.signalled)));
    EXPECT_FALSE(job()->TransactionDone) << c.code;
    EXPECT_EQ(job()->JobStatus, 2);
    EXPECT_FALSE(job()->JobErrors);
  }
  engine->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished,
                     Variant::dispatch(ComPtr<plat::Unknown>(current)));
  EXPECT_TRUE(job()->TransactionDone);
}

// A reply variable in error: a running upload fails unless it continues after errors, in which
// case only JobErrors is set; a busy answer fails nothing.
TEST_F(JobEngineTest, AReplyVariableErrorFailsTheRunningUploadUnlessItContinues) {
  struct Case {
    std::int32_t errorCode;
    bool continueAfterError;
    std::int32_t status;
    bool errors;
  };
  for (const Case& c :
       {Case{5, false, -1, true}, Case{5, true, 2, true}, Case{32, false, 2, false}}) {
    setting("ContinueUploadAfterError", c.continueAfterError ? 1 : 0);
    initialize();
    auto current = runningUploadReading("read_tag");
    auto tag = onlineVariable("tag");
    tag->ErrorCode(c.errorCode);
    tag->ErrorText("bad tag");
    onlineDb->WriteObject(tag->MakeObject().get());
    engine->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished,
                       Variant::dispatch(ComPtr<plat::Unknown>(current)));
    EXPECT_EQ(job()->JobStatus, c.status) << c.errorCode << c.continueAfterError;
    EXPECT_EQ(job()->JobErrors, c.errors) << c.errorCode << c.continueAfterError;
    EXPECT_TRUE(job()->TransactionDone);
    if (c.status == -1) {
      EXPECT_NE(job()->JobErrorText.find("(tag): bad tag"), std::string::npos);
    }
    engine->RemoveJob("up");
  }
}

// An upload "up" running with the tag's command in flight, the data set's tag in error or not,
// and the data set's reads counted by its sign of life (every 26th read).
class ReplyReads : public JobEngineTest {
 protected:
  static constexpr int kReadsPerLifeSignal = 26;
  // Starts the upload; the data set's tag and the tag item's own variable in the stored
  // transaction get their error codes and texts.
  void start(std::int32_t storedCode, std::string_view storedText, bool storedAvailable,
             std::int32_t ownCode) {
    initialize();
    current = runningUploadReading("read_tag");
    auto tag = onlineVariable("tag");
    tag->ErrorCode(storedCode);
    tag->ErrorText(storedText);
    tag->Available(storedAvailable);
    onlineDb->WriteObject(tag->MakeObject().get());
    auto transactions = current->Command()->Transactions();
    auto stored = transactions->FindItem(0);
    auto reply = stored->Reply();
    replyVariables = tagAt = 0;
    for (std::int32_t i = 1; i <= reply->Count(); ++i) {
      auto item = reply->Item(Variant(i));
      if (item->Kind() != dddiTDefinition || item->Index() || item->Info()) continue;
      ++replyVariables;
      if (item->Definition()->Name() != "tag") continue;
      tagAt = replyVariables;
      if (!item->Variable()) item->Variable(onlineVariable("tag").get());
      item->Variable()->ErrorCode(ownCode);
      item->Variable()->ErrorText(ownCode != 0 ? "own error" : "");
    }
    transactions->Insert(stored.get());
    ASSERT_GT(tagAt, 1) << "the tag follows another reply variable";
    ASSERT_GT(readsToLifeSignal(), 0);
  }
  // The data set's reads up to its next sign of life (0: none within 26).
  int readsToLifeSignal() {
    signals->clear();
    for (int n = 1; n <= kReadsPerLifeSignal; ++n) {
      onlineDb->ReadObject(def("tag").get());
      const Lines& calls = signals->calls();
      if (std::find(calls.begin(), calls.end(), "LifeSignal 1") != calls.end()) return n;
    }
    return 0;
  }
  // The reads made since the last sign of life, as the next one tells.
  int readsSinceLifeSignal() { return kReadsPerLifeSignal - readsToLifeSignal(); }

  ComPtr<_CTransactionDef> current;
  ComPtr<gui_manager_tests::ControlDouble> signals = control();
  std::int32_t replyVariables = 0, tagAt = 0;
};

// The completion's check of the reply reads each reply variable as the data set holds it, once
// (up to the one that fails the upload): an error or a warning there counts, one of the stored
// transaction's own item does not.
TEST_F(ReplyReads, TheCompletionChecksEachReplyVariableOnceAsTheDataSetHoldsIt) {
  struct Case {
    const char* what;
    std::int32_t storedCode;
    const char* storedText;
    std::int32_t ownCode;
    std::int32_t status;
    bool warned;
  };
  setting("ContinueUploadAfterError", 0);
  for (const Case& c :
       {Case{"clean", 0, "", 0, 2, false}, Case{"warning", 0, "a warning", 0, 2, true},
        Case{"error", 5, "bad tag", 0, -1, false},
        Case{"error of the item only", 0, "", 5, 2, false}}) {
    SCOPED_TRACE(c.what);
    start(c.storedCode, c.storedText, true, c.ownCode);
    const std::size_t tracedBefore = jobTraces().size();
    engine->LifeSignal(VXRHartComps::glsAsyncCommunicationFinished,
                       Variant::dispatch(ComPtr<plat::Unknown>(current)));
    EXPECT_EQ(readsSinceLifeSignal(), c.status == -1 ? tagAt : replyVariables);
    EXPECT_EQ(job()->JobStatus, c.status);
    EXPECT_EQ(job()->JobErrors, c.status == -1);
    EXPECT_TRUE(job()->TransactionDone);
    if (c.status == -1) {
      EXPECT_NE(job()->JobErrorText.find("(tag): bad tag"), std::string::npos)
          << job()->JobErrorText;
    }
    const Lines traced = jobTraces();
    const bool warned = std::any_of(traced.begin() + static_cast<std::ptrdiff_t>(tracedBefore),
                                    traced.end(), [](const std::string& l) {
                                      return l.find("Upload Job: Warning") != std::string::npos &&
                                             l.find("(tag): a warning") != std::string::npos;
                                    });
    EXPECT_EQ(warned, c.warned) << ::testing::PrintToString(traced);
    engine->RemoveJob("up");
  }
}

// The settling of failed reads reads each reply variable once: one in error and unavailable
// counts as available with its error kept; one in error and available, or without an error,
// stays as it is.
TEST_F(ReplyReads, SettlingFailedReadsReadsEachReplyVariableOnce) {
  struct Case {
    const char* what;
    std::int32_t code;
    bool available;
    bool availableAfter;
  };
  for (const Case& c : {Case{"clean and unavailable", 0, false, false},
                        Case{"in error and unavailable", 5, false, true},
                        Case{"in error and available", 5, true, true}}) {
    SCOPED_TRACE(c.what);
    start(c.code, c.code != 0 ? "bad tag" : "", c.available, 0);
    VXRHCRVH__000Vav::JobPhases(*engine).settleFailedReads(*job());
    // Every reply variable from the third on.
    EXPECT_EQ(readsSinceLifeSignal(), replyVariables - 2);
    auto tag = onlineVariable("tag");
    EXPECT_EQ(tag->GetAvailablePlain(), c.availableAfter);
    EXPECT_EQ(tag->ErrorCode(), c.code);
    engine->RemoveJob("up");
  }
}

// The variable just read is given to every item of the job's menu that names it (an item naming
// another variable, also one whose name differs in case only, an item of another kind of the
// same name and an item without a definition get nothing), also in a menu that is a copy sharing
// its items with the one it was made of.
TEST(JobMenuItems, EveryItemNamingTheVariableIsGivenItsObject) {
  auto definition = [](std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
    auto d = create<_CDefinition>();
    d->Initialize(name, kind);
    return d;
  };
  auto menu = create<_CMenu>();
  const std::vector<std::pair<std::string, enumDDObjectKind>> entries{
      {"tag", ddoKVariableDef}, {"descriptor", ddoKVariableDef}, {"", ddoKUndefined},
      {"TAG", ddoKVariableDef}, {"tag", ddoKMethodDef},          {"tag", ddoKVariableDef}};
  for (const auto& [name, kind] : entries) {
    auto item = create<_CMenuItem>();
    if (kind != ddoKUndefined) item->Definition(definition(name, kind).get());
    menu->Items()->Add(item.get());
  }
  auto read = create<_CVariable>();
  read->Definition(definition("tag").get());
  read->Value(Variant(std::string("TT-101")));
  // The value of the variable each item holds ("-" for none).
  auto held = [](_CMenu* m) {
    std::vector<std::string> out;
    auto items = m->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      auto o = items->Item(Variant(i))->obj();
      auto v = o ? o->MakeVariable() : nullptr;
      out.push_back(v ? v->Value().toText() : "-");
    }
    return out;
  };
  const std::vector<std::string> given{"TT-101", "-", "-", "-", "-", "TT-101"};
  auto copy = menu->GetCopy();
  VXRHCRVH__000Vav::JobPhases::giveItemsObject(menu.get(), read.get());
  EXPECT_EQ(held(menu.get()), given);
  VXRHCRVH__000Vav::JobPhases::giveItemsObject(copy.get(), read.get());
  EXPECT_EQ(held(copy.get()), given);
}

TEST_F(JobEngineTest, SettingsAreReadAsTheirFlags) {
  struct Case {
    std::string_view name;
    std::int32_t value;
    bool (*check)(const CAsnycDataHandler::Settings&);
  };
  const Case cases[] = {
      {"DisableUploadRelations", 3,
       [](const auto& s) { return s.disableUploadRefresh && s.disableUploadUnits; }},
      {"DisableUploadRelations", 2,
       [](const auto& s) { return !s.disableUploadRefresh && s.disableUploadUnits; }},
      {"DisableDownloadRelations", 1,
       [](const auto& s) { return s.disableDownloadRefresh && !s.disableDownloadUnits; }},
      {"AuditTrailMode", 5, [](const auto& s) { return s.auditTrailMode == 0; }},
      {"AuditTrailMode", 2, [](const auto& s) { return s.auditTrailMode == 2; }},
      {"RefreshAfterDownload", 3, [](const auto& s) { return s.refreshAfterDownload; }},
      {"UseMenuDownloadOrder", 3, [](const auto& s) { return !s.useMenuDownloadOrder; }},
      {"ContinueDownloadAfterError", 1, [](const auto& s) { return s.continueDownloadAfterError; }},
  };
  for (const Case& c : cases) {
    auto fresh = plat::makeObject<CAsnycDataHandler>();
    setting(c.name, c.value);
    fresh->Initialize(kTag, business.get(), static_cast<FDT::IFdtContainer*>(frame.get()));
    EXPECT_TRUE(c.check(VXRHCRVH__000Vav::JobEngineProbe::settings(*fresh)))
        << c.name << " " << c.value;
    fresh->PrepareTermination();
    library().removeValue(c.name);
  }
}

TEST(JobProgress, ScalesIntoItsBandRoundingHalvesToEven) {
  struct Case {
    std::int32_t index, count, low, high;
    std::int16_t expected;
  };
  for (const Case& c : {Case{0, 3, 15, 85, 15}, Case{2, 3, 15, 85, 62}, Case{1, 4, 0, 2, 0},
                        Case{3, 4, 0, 2, 2}, Case{4, 4, 85, 100, 100}, Case{1, 2, 8, 15, 12}})
    EXPECT_EQ(CAsnycDataHandler::ScaleProgress(c.index, c.count, c.low, c.high), c.expected)
        << c.index << "/" << c.count;
}

// A phase that raises fails its job, runs its end phase once, removes it and lets the next
// step run.
TEST_F(JobEngineTest, APhaseThatRaisesFailsItsJob) {
  initialize();
  engine->StartJob("refresh", jkRefresh);
  engine->StartJob("second", jkRefresh);
  model_->gui(nullptr);  // the refresh's start cannot reach the GUI manager
  step();
  model_->gui(gui_);
  EXPECT_EQ(ids(*engine), (std::vector<std::string>{"second"}));
  EXPECT_EQ(frameCalls("OnInvokedFunctionFinished"),
            Lines{"OnInvokedFunctionFinished DTM1 refresh 0"});
  step();  // the guard is clear: the next job starts
  EXPECT_EQ(job()->JobStatus, 2);
}

}  // namespace
}  // namespace job_engine_tests
