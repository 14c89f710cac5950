// The connect, reconnect, refresh, print, release and release-communication jobs.
#include <set>

#include "stdlib/jobs/tests/job_engine_fixture.h"
#include "testing/comm_wrapper_probe.h"
#include "testing/job_engine_probe.h"

namespace job_engine_tests {
namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using VXRHCRVH__000Vav::jkConnect;
using VXRHCRVH__000Vav::jkPrint;
using VXRHCRVH__000Vav::jkReconnect;
using VXRHCRVH__000Vav::jkRefresh;
using VXRHCRVH__000Vav::jkRelease;
using VXRHCRVH__000Vav::jkReleaseCommunication;
using VXRHCRVH__000Vav::jkUpload;

TEST_F(JobEngineTest, AConnectJobConnectsAndEndsOnceTheDeviceAnswers) {
  initialize();
  engine->StartJob("CONNECT", jkConnect);
  ASSERT_TRUE(runJobs());
  EXPECT_TRUE(comm->CheckConnection());
  EXPECT_EQ(business->DtmState(), 7);  // the wrapper reports the device online
  const Lines traces = jobTraces();
  ASSERT_GE(traces.size(), 3u);
  EXPECT_EQ(traces.front(), "Asynchronous Connect Job: Started");
  EXPECT_EQ(traces.back(), "Asynchronous Connect Job: Finished");
}

TEST_F(JobEngineTest, AFailedConnectEndsAfterOneTriggerAndRestoresTheState) {
  initialize();
  comm->FDTCommunication(nullptr);  // no channel: the connection cannot start
  business->DtmState(10);
  engine->StartJob("CONNECT", jkConnect);
  step();
  EXPECT_EQ(job()->JobStatus, -1);
  EXPECT_TRUE(job()->JobErrors);
  EXPECT_EQ(business->DtmState(), 10);
  step();  // trigger answers False, end phase and removal
  EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
  EXPECT_EQ(jobTraces(), (Lines{"Asynchronous Connect Job: Started",
                                "Asynchronous Connect Job: Check Connection Status",
                                "Asynchronous Connect Job: Finished"}));
}

// A reconnect disconnects first, connects again and tells the frame, unless it was started by
// the library itself; it reports success only for a device online again.
TEST_F(JobEngineTest, AReconnectReportsToTheFrameWhetherTheDeviceIsBack) {
  struct Case {
    std::string id;
    bool channel;
    Lines reported;
  };
  const Case cases[] = {
      {"frame-1", true, {"OnInvokedFunctionFinished DTM1 frame-1 1"}},
      {"frame-2", false, {"OnInvokedFunctionFinished DTM1 frame-2 0"}},
      {"INTERNAL_RECONNECT_INVOKED_BY_SDK", true, {}},
  };
  initialize();
  for (const Case& c : cases) {
    comm->FDTCommunication(c.channel ? line.channel.get() : nullptr);
    frame->clearCalls();
    engine->StartJob(c.id, jkReconnect);
    ASSERT_TRUE(runJobs()) << c.id;
    EXPECT_EQ(frameCalls("OnInvokedFunctionFinished"), c.reported) << c.id;
  }
}

// The connect and reconnect jobs on each way the channel client passes requests to the frame
// ("TransactionRequestMode": 0 direct, 1 parallel, 2 serial, 3 serial with answers shared).
class ConnectionJobOnRequestMethod : public JobEngineTest,
                                     public ::testing::WithParamInterface<std::int32_t> {
 protected:
  ConnectionJobOnRequestMethod() {
    comm->FDTCommunication(nullptr);
    setting("TransactionRequestMode", GetParam());
    comm->FDTCommunication(line.channel.get());
    initialize();
  }
};

TEST_P(ConnectionJobOnRequestMethod, AConnectJobBringsTheDeviceOnline) {
  engine->StartJob("CONNECT", jkConnect);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(line.channel->connectionCount(), 1u) << line.channel->lastRefusal();
  EXPECT_TRUE(comm->CheckConnection());
  EXPECT_EQ(business->DtmState(), 7);
}

// The frame answers the disconnect later: the connect waits for that answer, then opens a new
// connection to the device and tells the frame the device is back.
TEST_P(ConnectionJobOnRequestMethod, AReconnectOfAnOnlineDeviceOpensANewConnection) {
  connect();
  const std::string before = CommWrapperProbe::CommunicationReference(*comm);
  ASSERT_FALSE(before.empty());
  engine->StartJob("frame-1", jkReconnect);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(frameCalls("OnInvokedFunctionFinished"),
            Lines{"OnInvokedFunctionFinished DTM1 frame-1 1"});
  EXPECT_EQ(line.channel->connectionCount(), 1u) << "the old connection is closed";
  EXPECT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  EXPECT_NE(CommWrapperProbe::CommunicationReference(*comm), before);
  EXPECT_TRUE(comm->CheckConnection());
  EXPECT_EQ(business->DtmState(), 7);
}

// A connect job for a device already online has nothing to connect: the DTM stays online.
TEST_P(ConnectionJobOnRequestMethod, AConnectJobForADeviceAlreadyOnlineLeavesItOnline) {
  connect();
  const std::string before = CommWrapperProbe::CommunicationReference(*comm);
  engine->StartJob("CONNECT", jkConnect);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(business->DtmState(), 7);
  EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), before);
  EXPECT_EQ(line.channel->connectionCount(), 1u);
}

// The frame refuses the disconnect outright, or its channel fails the call: the device stays on
// its connection and the wrapper talks to it, the reconnect fails and tells the frame so, and a
// later disconnect is sent and ends the connection.
TEST_P(ConnectionJobOnRequestMethod, AReconnectWhoseDisconnectIsRefusedFailsAndTheDeviceStays) {
  using Kind = FdtFrame::ChannelFault::Kind;
  for (Kind kind : {Kind::Refuse, Kind::RaiseError}) {
    SCOPED_TRACE(kind == Kind::Refuse ? "refused" : "failed");
    connect();
    const std::string before = CommWrapperProbe::CommunicationReference(*comm);
    FdtFrame::ChannelFault refused;
    refused.kind = kind;
    refused.on = FdtFrame::RequestKind::Disconnect;
    line.channel->addFault(refused);
    engine->StartJob("frame-1", jkReconnect);
    ASSERT_TRUE(runJobs());
    EXPECT_EQ(frameCalls("OnInvokedFunctionFinished"),
              Lines{"OnInvokedFunctionFinished DTM1 frame-1 0"});
    const Lines traces = jobTraces();
    EXPECT_NE(
        std::find(traces.begin(), traces.end(), "Asynchronous ReConnect Job: Disconnect refused"),
        traces.end());
    EXPECT_EQ(onlineState(), 100);
    EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), before);
    EXPECT_FALSE(comm->Emulate());
    EXPECT_EQ(business->DtmState(), 7);
    EXPECT_EQ(line.channel->connectionCount(), 1u);

    comm->DisConnect();
    plat::pumpMessagesFor(300);
    EXPECT_EQ(onlineState(), 1);
    EXPECT_EQ(line.channel->connectionCount(), 0u);
    EXPECT_EQ(business->DtmState(), 10);
  }
}

INSTANTIATE_TEST_SUITE_P(RequestMethods, ConnectionJobOnRequestMethod,
                         ::testing::Values(0, 1, 2, 3));

// A disconnect the frame never answers holds the reconnect only until the wrapper gives the
// request up: the job then fails, the frame hears so, and the queue goes on.
TEST_F(JobEngineTest, AReconnectWhoseDisconnectIsNeverAnsweredFails) {
  initialize();
  comm->Initialize();  // the wrapper's tick times requests out
  connect();
  FdtFrame::ChannelFault silent;
  silent.kind = FdtFrame::ChannelFault::Kind::NoAnswer;
  silent.on = FdtFrame::RequestKind::Disconnect;
  line.channel->addFault(silent);
  engine->StartJob("frame-1", jkReconnect);
  engine->StartJob("INTERNAL_REFRESH_INVOKED_BY_SDK", jkRefresh);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(frameCalls("OnInvokedFunctionFinished"),
            Lines{"OnInvokedFunctionFinished DTM1 frame-1 0"});
  const Lines traces = jobTraces();
  EXPECT_NE(std::find(traces.begin(), traces.end(),
                      "Asynchronous ReConnect Job: Disconnect not answered"),
            traces.end());
  EXPECT_EQ(std::find(traces.begin(), traces.end(), "Asynchronous Connect Job: Started"),
            traces.end());
}

// A disconnect the wrapper gave up leaves the device on its old connection, not between the
// two: the next reconnect opens a new connection.
TEST_F(JobEngineTest, ADisconnectGivenUpLeavesTheDeviceOnlineForTheNextReconnect) {
  initialize();
  comm->Initialize();  // the wrapper's tick times requests out
  connect();
  const std::string before = CommWrapperProbe::CommunicationReference(*comm);
  FdtFrame::ChannelFault silent;
  silent.kind = FdtFrame::ChannelFault::Kind::NoAnswer;
  silent.on = FdtFrame::RequestKind::Disconnect;
  line.channel->addFault(silent);
  comm->DisConnect();
  for (int i = 0; i < 400 && onlineState() == 11; ++i) plat::pumpMessagesFor(300);
  EXPECT_EQ(onlineState(), 100);
  EXPECT_EQ(CommWrapperProbe::CommunicationReference(*comm), before);
  EXPECT_TRUE(comm->CheckConnection());
  EXPECT_EQ(business->DtmState(), 7);

  frame->clearCalls();
  engine->StartJob("frame-2", jkReconnect);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(frameCalls("OnInvokedFunctionFinished"),
            Lines{"OnInvokedFunctionFinished DTM1 frame-2 1"});
  EXPECT_NE(CommWrapperProbe::CommunicationReference(*comm), before);
  EXPECT_TRUE(comm->CheckConnection());
}

TEST_F(JobEngineTest, ARefreshMakesAllButLocalVariablesUnreadAndEndsInOneTrigger) {
  initialize();
  connect();
  for (std::string_view name : {"tag", "local_counter"})
    onlineDb->SetVariableAvailable(def(name).get(), true);
  auto tag = onlineVariable("tag");
  tag->ToBeWritten(true);
  onlineDb->WriteObject(tag->MakeObject().get());
  engine->StartJob("INTERNAL_REFRESH_INVOKED_BY_SDK", jkRefresh);
  step();
  EXPECT_EQ(job()->JobStatus, 2);
  EXPECT_FALSE(onlineVariable("tag")->GetAvailablePlain());
  EXPECT_FALSE(onlineVariable("tag")->ToBeWritten());
  EXPECT_TRUE(onlineVariable("local_counter")->GetAvailablePlain());
  step();
  EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
  EXPECT_TRUE(frameCalls("OnInvokedFunctionFinished").empty());
  EXPECT_EQ(jobTraces(),
            (Lines{"Asynchronous Refresh Job: Started", "Asynchronous Refresh Job: Trigger Status",
                   "Asynchronous Refresh Job: Finished"}));
}

// A refresh reads the device's values again: it checks the device first. One that is not
// connected, or that the check refuses (its identity read refused), fails the refresh, which
// tells the frame so and leaves every value as it was; the device is not asked for more.
TEST_F(JobEngineTest, ARefreshOfADeviceNotConnectedOrRefusedAtItsCheckFailsAndChangesNothing) {
  initialize();
  comm->Initialize();  // offline, as the wrapper starts
  for (const bool connected : {false, true}) {
    SCOPED_TRACE(connected ? "refused at the check" : "not connected");
    if (connected) {
      ASSERT_TRUE(comm->Connect());
      for (int i = 0; i < 20 && comm->IsConnecting(); ++i) plat::pumpMessagesFor(100);
      line.device.addFault(
          {0, HartEmulator::FaultKind::ResponseCode, 64, 0, HartEmulator::kAlways});
    }
    onlineDb->SetVariableAvailable(def("tag").get(), true);
    line.device.clearTranscript();
    frame->clearCalls();
    engine->StartJob("frame-1", jkRefresh);
    ASSERT_TRUE(runJobs());
    EXPECT_EQ(frameCalls("OnInvokedFunctionFinished"),
              Lines{"OnInvokedFunctionFinished DTM1 frame-1 0"});
    EXPECT_TRUE(onlineVariable("tag")->GetAvailablePlain());
    // Only the identity (command 0) is asked for, and only of a connected device.
    std::set<int> asked;
    for (const HartEmulator::Exchange& x : line.device.transcript()) asked.insert(x.command);
    EXPECT_EQ(asked, connected ? std::set<int>{0} : std::set<int>{});
    EXPECT_FALSE(comm->CheckConnection());
  }
}

TEST_F(JobEngineTest, APrintJobAsksTheFrameToPrint) {
  initialize();
  engine->StartJob("print-1", jkPrint);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(frameCalls("OnPrint"), Lines{"OnPrint DTM1 print-1"});
  EXPECT_TRUE(offlineGui->callsOf("EvaluationError").empty());
}

// A frame whose print request fails.
class PrintRefusingFrame final : public plat::Implements<FDT::IDtmEvents> {
 public:
  plat::HRESULT OnDownloadFinished(std::string_view, std::string_view, FDT::FdtBool) override {
    return plat::S_OK;
  }
  plat::HRESULT OnErrorMessage(std::string_view, std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnFunctionChanged(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnOnlineStateChanged(std::string_view, FDT::FdtBool) override { return plat::S_OK; }
  plat::HRESULT OnParameterChanged(std::string_view, std::string_view) override {
    return plat::S_OK;
  }
  plat::HRESULT OnPreparedToRelease(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnPreparedToReleaseCommunication(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnPrint(std::string_view, std::string_view) override {
    const plat::ComError error(5, "Frame", "No printer\r\ninstalled");
    plat::setErrorInfo(error);
    return error.hresult();
  }
  plat::HRESULT OnProgress(std::string_view, std::string_view, std::int16_t,
                           FDT::FdtBool) override {
    return plat::S_OK;
  }
  plat::HRESULT OnUploadFinished(std::string_view, std::string_view, FDT::FdtBool) override {
    return plat::S_OK;
  }
  plat::HRESULT Reserved12() override { return plat::S_OK; }
  plat::HRESULT Reserved13() override { return plat::S_OK; }
  plat::HRESULT OnInvokedFunctionFinished(std::string_view, std::string_view,
                                          FDT::FdtBool) override {
    return plat::S_OK;
  }
};

TEST_F(JobEngineTest, AFailedPrintShowsTheErrorAndEndsAfterOneTrigger) {
  auto refusing = plat::makeObject<PrintRefusingFrame>();
  engine->Initialize(kTag, business.get(), refusing.get());
  engine->StartJob("print-1", jkPrint);
  step();
  ASSERT_EQ(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).size(), 1u);
  EXPECT_EQ(job()->JobStatus, -1);
  const auto shown = offlineGui->callsOf("EvaluationError");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Error On Printing: No printer installed");
  step();
  EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
}

TEST_F(JobEngineTest, ReleaseClosesOneWindowPerTriggerAndAsksToSaveADirtyDataSet) {
  initialize();
  business->openControls()->Add(Variant("win-1"));
  business->openControls()->Add(Variant("win-2"));
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(offlineDb)->IsDirty(true);
  engine->StartJob("PrepareToRelease", jkRelease);
  step();  // start
  step();  // asks to close win-1
  EXPECT_EQ(frameCalls("CloseFunctionWindow"), Lines{"CloseFunctionWindow win-1"});
  business->openControls()->Remove(Variant(std::int32_t{1}));
  step();  // asks to close win-2
  business->openControls()->Remove(Variant(std::int32_t{1}));
  step();  // save request accepted: waits while dirty
  EXPECT_EQ(frameCalls("SaveRequest"), Lines{"SaveRequest DTM1"});
  ASSERT_EQ(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).size(), 1u);
  step();
  EXPECT_TRUE(frameCalls("OnPreparedToRelease").empty());
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(offlineDb)->IsDirty(false);
  step();
  EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
  EXPECT_EQ(business->DtmState(), 11);
  const Lines& calls = frame->calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "OnPreparedToRelease DTM1");
  EXPECT_EQ(frameCalls("OnProgress"),
            (Lines{"OnProgress DTM1 Release 100 0", "OnProgress DTM1 Release 0 0",
                   "OnProgress DTM1 Release 100 0", "OnProgress DTM1 Release 0 0",
                   "OnProgress DTM1 Release 100 0"}));
}

TEST_F(JobEngineTest, ReleaseOfACleanDataSetSendsNoSaveRequest) {
  initialize();
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(offlineDb)->IsDirty(false);
  engine->StartJob("PrepareToRelease", jkRelease);
  ASSERT_TRUE(runJobs());
  EXPECT_TRUE(frameCalls("SaveRequest").empty());
  EXPECT_EQ(frameCalls("OnPreparedToRelease"), Lines{"OnPreparedToRelease DTM1"});
}

TEST_F(JobEngineTest, ReleasingTheCommunicationInStateTenEndsAtOnce) {
  initialize();
  business->DtmState(10);
  engine->StartJob("PrepareToReleaseCommunication", jkReleaseCommunication);
  step();
  EXPECT_EQ(business->DtmState(), 10);
  step();
  EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
  EXPECT_EQ(frameCalls("OnProgress"), Lines{"OnProgress DTM1 PrepareToReleaseCommunication 100 0"});
  EXPECT_EQ(frameCalls("OnPreparedToReleaseCommunication"),
            Lines{"OnPreparedToReleaseCommunication DTM1"});
}

TEST_F(JobEngineTest, ReleasingTheCommunicationWaitsForLocksThenDisconnects) {
  initialize();
  connect();
  business->DtmState(7);
  engine->StartJob("up", jkUpload);
  job()->JobStatus = 3;  // an upload left in the queue is cancelled by the release
  engine->StartJob("PrepareToReleaseCommunication", jkReleaseCommunication);
  engine->RemoveJob("up");
  step();
  EXPECT_EQ(business->DtmState(), 6);
  // A UI lock on the online GUI manager locks the engine's controls: the job waits.
  const std::int32_t lock = gui_->SetUILock();
  EXPECT_TRUE(engine->LockControls());
  step();
  EXPECT_EQ(offlineJobTraces().back(),
            "Asynchronous Release Job: Trigger Waiting for Pending Transactions");
  gui_->ReleaseUILock(lock);
  step();  // disconnects
  EXPECT_EQ(offlineJobTraces().back(),
            "Asynchronous Release Job: Trigger Waiting for Disconnect Finished");
  business->DtmState(10);  // the business object learns the device is offline
  step();
  EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
  EXPECT_EQ(frameCalls("OnProgress"),
            (Lines{"OnProgress DTM1 PrepareToReleaseCommunication 100 0",
                   "OnProgress DTM1 PrepareToReleaseCommunication 0 0",
                   "OnProgress DTM1 PrepareToReleaseCommunication 100 0"}));
}

// Serves what the thread's queue holds, round after round, without letting clock time pass: a
// step that needs the engine's tick does not come.
void serveWithoutTime() {
  for (int i = 0; i < 10; ++i) plat::DoEvents();
}

TEST_F(JobEngineTest, AReleaseWithNothingToWaitForEndsWithoutWaitingForTheTick) {
  initialize();
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(offlineDb)->IsDirty(false);
  const std::uint64_t started = plat::currentClock().ticks();
  engine->StartJob("PrepareToRelease", jkRelease);
  serveWithoutTime();
  EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
  EXPECT_EQ(frameCalls("OnPreparedToRelease"), Lines{"OnPreparedToRelease DTM1"});
  EXPECT_EQ(plat::currentClock().ticks(), started);
}

TEST_F(JobEngineTest, ReleasingTheCommunicationGoesOnOnceTheCommunicationIsReleased) {
  initialize();
  connect();
  business->DtmState(7);
  engine->StartJob("PrepareToReleaseCommunication", jkReleaseCommunication);
  serveWithoutTime();  // started and disconnecting at once
  EXPECT_EQ(offlineJobTraces().back(),
            "Asynchronous Release Job: Trigger Waiting for Disconnect Finished");
  ASSERT_EQ(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).size(), 1u);
  business->DtmState(VXRHCRVH__000Vav::dtmStateCommunicationSet);
  engine->CommunicationReleased();  // as the business object reports the state
  serveWithoutTime();
  EXPECT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
  EXPECT_EQ(frameCalls("OnPreparedToReleaseCommunication"),
            Lines{"OnPreparedToReleaseCommunication DTM1"});
}

}  // namespace
}  // namespace job_engine_tests
