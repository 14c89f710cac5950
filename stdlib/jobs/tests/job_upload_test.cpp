// The upload job on the emulated device of the tests' driver.
#include "stdlib/jobs/tests/job_engine_fixture.h"
#include "stdlib/kernel/secure_kernel.h"
#include "testing/job_engine_probe.h"
#include "testing/registry_values.h"
#include "testing/secure_kernel_probe.h"
#include "testing/upload_menu_information.h"

namespace job_engine_tests {
namespace {

using VXRHCRVH__000Vav::jkUpload;

class UploadTest : public JobEngineTest {
 protected:
  UploadTest() {
    // "short_upload_menu" (tag, local_counter, damping) is the upload menu.
    business->informationObject(plat::makeObject<testing_support::UploadMenuInformation>(
        information, " short_upload_menu [Upload]"));
    auto damping = offlineVariable("damping");
    damping->Value(Variant(7.5));
    offlineDb->WriteObject(damping->MakeObject().get());
  }
  std::vector<std::uint16_t> commandsSent() const {
    std::vector<std::uint16_t> out;
    for (const auto& x : line.device.transcript()) out.push_back(x.command);
    return out;
  }
  void fault(int command, HartEmulator::FaultKind kind, std::uint32_t arg, int times) {
    HartEmulator::Fault f;
    f.command = command;
    f.kind = kind;
    f.arg = arg;
    f.times = times;
    line.device.addFault(f);
  }
};

TEST_F(UploadTest, ReadsTheMenuInItsProgressBandsAndCopiesTheValuesOffline) {
  initialize();
  connect();
  engine->StartJob("up", jkUpload);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(frameCalls("OnUploadFinished"), Lines{"OnUploadFinished DTM1 up 1"});
  EXPECT_TRUE(frameCalls("OnErrorMessage").empty());
  // Two transactions, for the first and the third item; the local second item is marked
  // available without one.
  EXPECT_EQ(
      startingWith(jobTraces(), "Asynchronous Upload Job: Trigger "),
      (Lines{"Asynchronous Upload Job: Trigger 15%", "Asynchronous Upload Job: Trigger 62%"}));
  const auto sent = commandsSent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], 13);
  EXPECT_EQ(sent[1], 130);
  EXPECT_EQ(frameCalls("OnProgress DTM1 Upload Data from Device 15 1").size(), 1u);
  EXPECT_EQ(frameCalls("OnProgress DTM1 Upload Data from Device 62 1").size(), 1u);
  EXPECT_EQ(frameCalls("OnProgress DTM1 Upload Data from Device 85 1").size(), 1u);
  EXPECT_EQ(frame->calls().back(), "OnUploadFinished DTM1 up 1");
  EXPECT_EQ(offlineVariable("tag")->Value().toText(), onlineVariable("tag")->Value().toText());
  // The tag as the device holds it: command 13 carries it packed.
  EXPECT_EQ(offlineVariable("tag")->Value().toText(), line.device.state().profile.tag);
  EXPECT_EQ(offlineVariable("damping")->Value().toR8(), onlineVariable("damping")->Value().toR8());
  EXPECT_NE(offlineVariable("damping")->Value().toR8(), 7.5);
  EXPECT_EQ(business->calls().back(), "EndOnlineAction up 0 True");
  EXPECT_FALSE(gui_->IsUILocked());
}

TEST_F(UploadTest, AHookThatAsksToStopFailsTheUploadWithItsMessage) {
  initialize();
  connect();
  onlineDb->WriteValue(def("local_counter").get(), Variant(std::int32_t{4}));
  engine->StartJob("up", jkUpload);
  ASSERT_TRUE(runJobs());
  EXPECT_TRUE(commandsSent().empty());
  EXPECT_EQ(frameCalls("OnErrorMessage"),
            (Lines{"OnErrorMessage DTM1 4", "OnErrorMessage DTM1 Upload Failed!"}));
  EXPECT_EQ(frameCalls("OnUploadFinished"), Lines{"OnUploadFinished DTM1 up 0"});
}

// The device answers the tag's read, then nothing more: the upload ends with the tag read, and
// damping, never read, keeps its offline value. The channel accepts the later requests and
// never answers, so only the wrapper's time-out ends them, on the manual clock the steps move.
TEST_F(UploadTest, ALostDeviceEndsTheUploadWithWhatWasRead) {
  initialize();
  connect();
  engine->StartJob("up", jkUpload);
  step();  // the start: every variable is to be read
  // "mode" is known: the validity of the items read with damping needs no synchronous read,
  // which would wait for a silent channel without moving the clock.
  onlineDb->WriteValue(def("mode").get(), Variant(std::int32_t{0}));
  onlineDb->SetVariableAvailable(def("mode").get(), true);
  for (int i = 0; i < 5000 && commandsSent().empty(); ++i) plat::pumpMessagesFor(1);
  ASSERT_EQ(commandsSent(), std::vector<std::uint16_t>{13});
  FdtFrame::ChannelFault silent;
  silent.kind = FdtFrame::ChannelFault::Kind::NoAnswer;
  silent.on = FdtFrame::RequestKind::DataExchange;
  silent.times = -1;
  line.channel->addFault(silent);
  // The steps, each with the wrapper's tick as its timer gives it; bounded, as runJobs.
  for (int i = 0; i < 400 && !VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty(); ++i) {
    plat::pumpMessagesFor(300);
    comm->TimerEvent();
  }
  ASSERT_TRUE(VXRHCRVH__000Vav::JobEngineProbe::Jobs(*engine).empty());
  EXPECT_EQ(commandsSent(), std::vector<std::uint16_t>{13});
  EXPECT_EQ(frameCalls("OnOnlineStateChanged"), Lines{"OnOnlineStateChanged DTM1 0"});
  EXPECT_EQ(frameCalls("OnErrorMessage").back(), "OnErrorMessage DTM1 Upload Failed!");
  EXPECT_EQ(frameCalls("OnUploadFinished"), Lines{"OnUploadFinished DTM1 up 0"});
  EXPECT_EQ(offlineVariable("tag")->Value().toText(), onlineVariable("tag")->Value().toText());
  EXPECT_EQ(offlineVariable("damping")->Value().toR8(), 7.5);
}

// A device that did not answer is asked again while the first send is less than 20 s ago.
TEST_F(UploadTest, ASilentDeviceIsAskedAgainWithinTwentySecondsOfTheFirstSend) {
  struct Case {
    std::uint64_t elapsedMs;
    bool resent;
  };
  initialize();
  connect();
  for (const Case& c : {Case{19000, true}, Case{19999, true}, Case{20000, false}}) {
    line.device.clearTranscript();
    engine->StartJob("up", jkUpload);
    step();  // start
    ASSERT_EQ(job()->JobStatus, 1);
    auto t = transactionOf("read_tag");
    job()->JobStatus = 2;
    job()->CurrentTransaction = t;
    job()->TransactionDone = true;
    job()->JobActionStart = plat::currentClock().now();
    // The exchange as the wrapper leaves it: the device did not answer.
    comm->LastResult(VXRHartComps::BI_NO_DEVICE);
    plat::currentClock().advance(c.elapsedMs);
    step();
    plat::pumpMessagesFor(1);  // the channel client's turn
    // Sent again, it reaches the device; too late, the upload ends without it.
    EXPECT_EQ(commandsSent(),
              c.resent ? std::vector<std::uint16_t>{13} : std::vector<std::uint16_t>{})
        << c.elapsedMs;
    if (c.resent) EXPECT_FALSE(job()->TransactionDone) << c.elapsedMs;
    if (job()) engine->CancelJob("up");
    comm->LastResult(VXRHartComps::BI_SUCCESS);
    ASSERT_TRUE(runJobs());
  }
}

// A device that stays busy is asked again after the busy time ("BusyTimeout" of the HART key),
// as often as a transaction's attempts allow ("__VXR__RETRYNO", 5 without it); the busy answer
// to the last attempt fails the upload once, naming the variable and the busy text, also when
// the upload goes on after errors (then it reports its first error at the end).
TEST_F(UploadTest, ABusyDeviceIsAskedAgainAfterTheBusyTimeAsOftenAsItsAttemptsAllow) {
  struct Case {
    const char* name;
    std::optional<std::int16_t> retries;
    std::optional<std::uint32_t> busyTimeMs;
    bool continueAfterError;
    std::size_t sends;
    std::uint64_t gapMs;
  };
  const Case cases[] = {
      {"defaults", std::nullopt, std::nullopt, false, 5, 500},
      {"three attempts a second apart", 3, 1000, false, 3, 1000},
      {"one attempt", 1, std::nullopt, false, 1, 0},
      {"going on after errors", std::nullopt, std::nullopt, true, 5, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setting("ContinueUploadAfterError", c.continueAfterError ? 1 : 0);
    auto& hart = plat::registry().createKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART");
    if (c.busyTimeMs)
      testing_support::setDword(hart, "BusyTimeout", *c.busyTimeMs);
    else
      hart.removeValue("BusyTimeout");
    initialize();
    connect();
    if (c.retries) onlineDb->WriteValue(def("__VXR__RETRYNO").get(), Variant(*c.retries));
    line.device.clearFaults();
    fault(13, HartEmulator::FaultKind::ResponseCode, HartEmulator::kBusy, HartEmulator::kAlways);
    engine->StartJob("up", jkUpload);
    const std::uint64_t started = plat::currentClock().ticks();
    ASSERT_TRUE(runJobs());
    std::vector<std::uint64_t> asked;
    for (const auto& x : line.device.transcript())
      if (x.command == 13) asked.push_back(x.ticks);
    ASSERT_EQ(asked.size(), c.sends);
    for (std::size_t i = 1; i < asked.size(); ++i) {
      EXPECT_GE(asked[i] - asked[i - 1], c.gapMs) << i;
      // The repeat waits out the busy time and goes on the next step (the 300 ms tick).
      EXPECT_LT(asked[i] - asked[i - 1], c.gapMs + 400) << i;
    }
    EXPECT_LT(plat::currentClock().ticks() - started, 6000u);
    EXPECT_EQ(frameCalls("OnErrorMessage"),
              Lines{"OnErrorMessage DTM1 Upload Failed!\r\ntag (tag): Device is busy"});
    EXPECT_EQ(frameCalls("OnUploadFinished"), Lines{"OnUploadFinished DTM1 up 0"});
    frame->clearCalls();
    line.device.clearTranscript();
    line.device.clearFaults();
    onlineDb->WriteValue(def("__VXR__RETRYNO").get(), Variant(std::int16_t{5}));
  }
}

TEST_F(UploadTest, AVariableErrorFailsTheUploadUnlessItContinuesAfterErrors) {
  for (const bool continueAfterError : {false, true}) {
    setting("ContinueUploadAfterError", continueAfterError ? 1 : 0);
    initialize();
    connect();
    line.device.clearFaults();
    fault(13, HartEmulator::FaultKind::ResponseCode, 2, 1);
    engine->StartJob("up", jkUpload);
    ASSERT_TRUE(runJobs());
    const auto sent = commandsSent();
    // Failed, the upload stops after the tag; continuing, it reads damping as well.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 130) > 0, continueAfterError);
    EXPECT_EQ(frameCalls("OnUploadFinished"), Lines{"OnUploadFinished DTM1 up 0"});
    const Lines errors = frameCalls("OnErrorMessage");
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().rfind("OnErrorMessage DTM1 Upload Failed!", 0), 0u);
    // The tag the device refused keeps its offline value.
    EXPECT_NE(offlineVariable("tag")->Value().toText(), "EMULATED");
    frame->clearCalls();
    line.device.clearTranscript();
  }
}

// The kernel extension holds the upload's first start back (entered twice). Replayed, it goes to
// the device and the upload succeeds; dropped, the job does not wait for it: the transaction
// ends as a failed one, named in the upload's failure.
TEST_F(UploadTest, AHeldBackStartIsAwaitedUntilItsReplayOrItsLoss) {
  for (const bool replayed : {true, false}) {
    SCOPED_TRACE(replayed ? "replayed" : "dropped");
    auto secure = plat::makeObject<VXRHCRVH__000Vav::clsSecureKernel>();
    secure->ComponentModel(model_.get());
    model_->kernelExtension(secure);
    initialize();
    connect();
    secure->EntranceCounter(2);
    engine->StartJob("up", jkUpload);
    for (int i = 0; i < 20 && job() && !job()->CurrentTransaction; ++i) plat::pumpMessagesFor(300);
    ASSERT_TRUE(job() && job()->CurrentTransaction);
    ASSERT_EQ(VXRHCRVH__000Vav::SecureKernelProbe::waitingCalls(*secure), 1u);
    plat::pumpMessagesFor(3000);
    EXPECT_TRUE(job() && !job()->TransactionDone) << "the job waits for the held-back start";
    EXPECT_TRUE(commandsSent().empty());
    secure->EntranceCounter(0);
    if (replayed) secure->DoBufferedActions();
    ASSERT_TRUE(runJobs());
    if (replayed) {
      EXPECT_EQ(frameCalls("OnUploadFinished"), Lines{"OnUploadFinished DTM1 up 1"});
      EXPECT_EQ(commandsSent().front(), 13);
    } else {
      EXPECT_EQ(frameCalls("OnErrorMessage"),
                Lines{"OnErrorMessage DTM1 Upload Failed!\r\ntag (tag): Command 13 (read_tag) "
                      "could not be sent"});
      EXPECT_EQ(frameCalls("OnUploadFinished"), Lines{"OnUploadFinished DTM1 up 0"});
      EXPECT_TRUE(commandsSent().empty());
    }
    model_->kernelExtension(onlineKernel);
    frame->clearCalls();
    line.device.clearTranscript();
  }
}

TEST_F(UploadTest, ACancelBeforeTheFirstStepReleasesTheActionWithoutReport) {
  initialize();
  connect();
  engine->StartJob("up", jkUpload);
  engine->CancelJob("up");
  ASSERT_TRUE(runJobs());
  EXPECT_TRUE(frameCalls("OnUploadFinished").empty());
  EXPECT_TRUE(commandsSent().empty());
}

TEST_F(UploadTest, TheStartWaitsWhileASynchronousExchangeRuns) {
  initialize();
  connect();
  fault(13, HartEmulator::FaultKind::Delay, 1500, 1);
  engine->StartJob("up", jkUpload);
  auto command = onlineKernel->GetCommand(def("read_tag", ddoKCommandDef).get());
  onlineKernel->ExecuteCommand(command.get(), 0);  // pumps messages, the engine's timer runs
  EXPECT_EQ(job()->JobStatus, 0);
  EXPECT_TRUE(business->pendingOnlineActions().empty());
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(frameCalls("OnUploadFinished"), Lines{"OnUploadFinished DTM1 up 1"});
}

}  // namespace
}  // namespace job_engine_tests
