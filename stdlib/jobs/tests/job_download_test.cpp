// The download job on the emulated device of the tests' driver.
#include "stdlib/jobs/tests/job_engine_fixture.h"
#include "testing/lock_object_probe.h"

namespace job_engine_tests {
namespace {

using VXRHCRVH__000Vav::jkDownload;

class DownloadTest : public JobEngineTest {
 protected:
  DownloadTest() {
    // A user above observer: the menus are not read-only.
    for (auto* db : {onlineDb.get(), offlineDb.get()})
      db->WriteValue(def("__VXR__FDTUserLevel").get(), Variant(std::int32_t{2}));
    // The offline data set holds a new damping set by the user.
    setOffline("damping", Variant(2.5));
  }
  void setOffline(std::string_view name, const Variant& value) {
    offlineDb->WriteValue(def(name).get(), value);
    offlineDb->SetVariableAvailable(def(name).get(), true);
  }
  std::vector<std::uint16_t> commandsSent() const {
    std::vector<std::uint16_t> out;
    for (const auto& x : line.device.transcript()) out.push_back(x.command);
    return out;
  }
  int sent(std::uint16_t command) const {
    const auto all = commandsSent();
    return static_cast<int>(std::count(all.begin(), all.end(), command));
  }
  void fault(int command, std::uint32_t responseCode, int times) {
    HartEmulator::Fault f;
    f.command = command;
    f.kind = HartEmulator::FaultKind::ResponseCode;
    f.arg = responseCode;
    f.times = times;
    line.device.addFault(f);
  }
  // The emulated device refuses the tag's writes (write protected); the download goes on.
  void tagWritesRefused() {
    setting("ContinueDownloadAfterError", 1);
    fault(18, 7, HartEmulator::kAlways);
  }
  // Makes the online variable `name` depend on the variables `on` (its relations).
  void dependsOn(std::string_view name, std::initializer_list<std::string_view> on) {
    auto v = onlineVariable(name);
    ASSERT_TRUE(v);
    auto set = create<_CVariableDefinitionSet>();
    for (auto other : on) set->Insert(def(other).get());
    v->Relations(set.get());
    onlineDb->WriteObject(v->MakeObject().get());
    ASSERT_EQ(onlineVariable(name)->Relations()->Count(), static_cast<std::int32_t>(on.size()));
  }
  // The writing commands sent, in order.
  std::vector<std::uint16_t> writesSent() const {
    std::vector<std::uint16_t> out;
    for (auto c : commandsSent())
      if (c == 18 || c == 131) out.push_back(c);
    return out;
  }
  Lines orderTraces() const {
    Lines out;
    for (const auto& l : jobTextsOf(traces()))
      if (l.find("Potential wrong download sort order detected: ") != std::string::npos)
        out.push_back(l);
    return out;
  }
  // The names of the download list's items and whether each is to be written.
  Lines selection() const {
    Lines out;
    if (!job() || !job()->WorkerObject) return out;
    auto items = job()->WorkerObject->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i) {
      auto name = items->Item(Variant(i))->Definition()->Name();
      out.push_back(name + (onlineVariable(name)->ToBeWritten() ? " write" : ""));
    }
    return out;
  }
};

TEST_F(DownloadTest, WritesWhatTheUserSetAndReportsSuccess) {
  initialize();
  connect();
  engine->StartJob("down", jkDownload);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(sent(18), 0);   // the tag was not changed
  EXPECT_EQ(sent(131), 1);  // write_settings, with damping
  EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 1"});
  EXPECT_TRUE(frameCalls("OnErrorMessage").empty());
  EXPECT_FALSE(offlineVariable("damping")->ToBeWritten());
  EXPECT_EQ(onlineVariable("damping")->Value().toR8(), 2.5);
  EXPECT_EQ(business->calls().back(), "EndOnlineAction down 1 True");
  EXPECT_FALSE(gui_->IsUILocked());
  const Lines traces = jobTraces();
  EXPECT_EQ(traces.back(), "Asynchronous Download Job: Finished");
}

// A write the device keeps answering busy is sent again after the busy time, five times in all;
// the busy answer to the last one fails the download naming the variable: it was not written.
TEST_F(DownloadTest, AWriteTheDeviceKeepsAnsweringBusyFailsTheDownloadAfterItsAttempts) {
  initialize();
  connect();
  fault(131, HartEmulator::kBusy, HartEmulator::kAlways);
  engine->StartJob("down", jkDownload);
  ASSERT_TRUE(runJobs());
  std::vector<std::uint64_t> asked;
  for (const auto& x : line.device.transcript())
    if (x.command == 131) asked.push_back(x.ticks);
  ASSERT_EQ(asked.size(), 5u);
  for (std::size_t i = 1; i < asked.size(); ++i) EXPECT_GE(asked[i] - asked[i - 1], 500u) << i;
  EXPECT_EQ(frameCalls("OnErrorMessage"),
            Lines{"OnErrorMessage DTM1 Download Failed!\r\ndamping (damping): Device is busy"});
  EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 0"});
  EXPECT_EQ(business->calls().back(), "EndOnlineAction down 1 False");
}

TEST_F(DownloadTest, TheStartWaitsForCommandsInProgressLockingTheGuiOnce) {
  initialize();
  connect();
  auto pending = transactionOf("read_tag");
  onlineKernel->AsyncExecuteCommandStart(pending.get());
  engine->StartJob("down", jkDownload);
  step();
  step();
  EXPECT_EQ(job()->JobStatus, 0);
  EXPECT_TRUE(business->pendingOnlineActions().empty());
  EXPECT_EQ(frameCalls("OnProgress"), (Lines{"OnProgress DTM1 Preparing Data for Download 0 1",
                                             "OnProgress DTM1 Preparing Data for Download 0 1"}));
  EXPECT_EQ(VXRHCRVH__000Vav::LockObjectProbe::LockId(*job()->OnlineLockObject), 1);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 1"});
}

// "DownloadMethod": 1 leaves read-only items out, 2 also variables that cannot be written, 33
// marks every writable valid variable to be written, available or not.
TEST_F(DownloadTest, TheDownloadMethodChoosesTheItemsAndTheirMarks) {
  struct Case {
    std::int32_t method;
    Lines selection;
  };
  const Case cases[] = {
      {1, {"tag write", "mode", "damping write", "limit", "pv"}},
      {2, {"tag write", "mode", "damping write", "limit"}},
      {33, {"tag write", "mode write", "damping write", "limit", "pv"}},
  };
  setOffline("tag", Variant("NEWTAG"));
  initialize();
  connect();
  for (const Case& c : cases) {
    engine->lDownloadMethod = c.method;
    engine->StartJob("down", jkDownload);
    step();
    EXPECT_EQ(selection(), c.selection) << c.method;
    engine->CancelJob("down");
    ASSERT_TRUE(runJobs());
  }
}

// Command 18 carries the tag packed, with the descriptor and date the device holds: the device
// takes the new tag and keeps its descriptor.
TEST_F(DownloadTest, TheDeviceTakesTheDownloadedTagAndKeepsItsDescriptor) {
  initialize();
  connect();
  // The device keeps its texts blank-padded to their fields.
  auto held = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
  const std::string descriptor = held(line.device.state().profile.descriptor);
  setOffline("tag", Variant("NEW-TAG"));
  engine->StartJob("down", jkDownload);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 1"});
  EXPECT_EQ(held(line.device.state().profile.tag), "NEW-TAG");
  EXPECT_EQ(held(line.device.state().profile.descriptor), descriptor);
}

TEST_F(DownloadTest, WithContinueAfterErrorTheFrameGetsTheNotWrittenList) {
  setting("ContinueDownloadAfterError", 1);
  initialize();
  connect();
  setOffline("tag", Variant("NEWTAG"));
  fault(18, 7, HartEmulator::kAlways);  // write protected
  engine->StartJob("down", jkDownload);
  ASSERT_TRUE(runJobs());
  const Lines errors = frameCalls("OnErrorMessage");
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(frame->calls());
  EXPECT_EQ(errors[0].rfind("OnErrorMessage DTM1 One or more parameter values were not written "
                            "to the device:\r\nParameter Name, Reason\r\n\r\n\r\ntag, ",
                            0),
            0u)
      << errors[0];
  EXPECT_NE(errors[0].find("\r\n\r\nThe device might be in a non-consistent state;\r\nplease "
                           "repeat the download."),
            std::string::npos);
  EXPECT_EQ(errors[1], "OnErrorMessage DTM1 Download Failed!");
  EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 0"});
  EXPECT_EQ(frame->calls().back(), "OnDownloadFinished DTM1 down 0");
}

// A warning response code (8, "Set to nearest value") on the tag's write is a success: the
// download succeeds and traces the warning; continuing after errors, the tag is not listed among
// the values not written, the refused damping is.
TEST_F(DownloadTest, AWarningResponseCodeIsASuccessAndNoReasonNotToWrite) {
  for (const bool continueAfterError : {false, true}) {
    SCOPED_TRACE(continueAfterError ? "continuing" : "stopping");
    setting("ContinueDownloadAfterError", continueAfterError ? 1 : 0);
    initialize();
    connect();
    line.device.clearFaults();
    setOffline("tag", Variant("WARNED"));
    fault(18, 8, 1);                                               // set to nearest value
    if (continueAfterError) fault(131, 7, HartEmulator::kAlways);  // write protected
    engine->StartJob("down", jkDownload);
    ASSERT_TRUE(runJobs());
    EXPECT_EQ(sent(18), 1);
    if (!continueAfterError) {
      EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 1"});
      EXPECT_TRUE(frameCalls("OnErrorMessage").empty());
      EXPECT_EQ(startingWith(jobTraces(), "Asynchronous Download Job: Warning "),
                Lines{"Asynchronous Download Job: Warning response_code (response_code): Set to "
                      "nearest value:help 8"});
    } else {
      const Lines errors = frameCalls("OnErrorMessage");
      ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(frame->calls());
      EXPECT_EQ(errors[0].find("\r\ntag, "), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find("write protect mode"), std::string::npos) << errors[0];
    }
    frame->clearCalls();
    line.device.clearTranscript();
  }
}

TEST_F(DownloadTest, TheConfigurationFlagIsResetAfterACleanDownloadOnly) {
  setting("ResetConfigurationFlag", 1);
  initialize();
  connect();
  engine->StartJob("clean", jkDownload);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(sent(38), 1);
  line.device.clearTranscript();
  fault(18, 7, HartEmulator::kAlways);
  setOffline("tag", Variant("OTHER"));  // its write is refused
  engine->StartJob("failing", jkDownload);
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(sent(38), 0);
}

TEST_F(DownloadTest, RefreshAfterDownloadLeavesOnlyLocalVariablesAvailable) {
  setting("RefreshAfterDownload", 1);
  initialize();
  connect();
  onlineDb->SetVariableAvailable(def("local_counter").get(), true);
  engine->StartJob("down", jkDownload);
  ASSERT_TRUE(runJobs());
  EXPECT_FALSE(onlineVariable("tag")->GetAvailablePlain());
  EXPECT_FALSE(onlineVariable("damping")->GetAvailablePlain());
  EXPECT_TRUE(onlineVariable("local_counter")->GetAvailablePlain());
}

TEST_F(DownloadTest, TheAuditTrailFramesTheDownload) {
  for (const std::int32_t mode : {1, 2}) {
    setting("AuditTrailMode", mode);
    initialize();
    connect();
    engine->StartJob("down", jkDownload);
    ASSERT_TRUE(runJobs());
    const Lines audit = startingWith(frame->calls(), "OpenTransaction");
    EXPECT_EQ(audit, Lines{"OpenTransaction DTM1"}) << mode;
    const Lines events = frameCalls("RecordEvent");
    ASSERT_GE(events.size(), 2u) << mode;
    EXPECT_NE(events.front().find("Download started"), std::string::npos) << mode;
    const auto finished = std::find_if(events.begin(), events.end(), [](const std::string& e) {
      return e.find("Download finished (success)") != std::string::npos;
    });
    EXPECT_NE(finished, events.end()) << mode;
    EXPECT_EQ(frameCalls("CloseTransaction"), Lines{"CloseTransaction DTM1"}) << mode;
    frame->clearCalls();
    // The download left every written item available offline: only damping changes again.
    offlineDb->SetVariableAvailable(nullptr, false);
    setOffline("damping", Variant(3.5));
  }
}

// The default order writes a variable only once the variables it depends on are written; a
// cycle of dependencies is written in a second pass, in list order. The device refuses the
// tag, after which the default order writes nothing more.
TEST_F(DownloadTest, TheDefaultOrderDefersAVariableUntilWhatItDependsOnIsWritten) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string_view, std::string_view>> dependencies;
    std::vector<std::uint16_t> writes;
  };
  const Case cases[] = {
      {"independent", {}, {18}},
      {"tag after damping", {{"tag", "damping"}}, {131, 18}},
      {"a cycle, second pass", {{"tag", "damping"}, {"damping", "tag"}}, {18}},
  };
  tagWritesRefused();
  initialize();
  connect();
  for (const Case& c : cases) {
    offlineDb->SetVariableAvailable(nullptr, false);  // only the tag and damping are written
    setOffline("tag", Variant("NEWTAG"));
    setOffline("damping", Variant(2.5));
    line.device.clearTranscript();
    frame->clearCalls();
    engine->StartJob("down", jkDownload);
    step();  // the list is chosen and marked
    for (const auto& [name, on] : c.dependencies) dependsOn(name, {on});
    ASSERT_TRUE(runJobs()) << c.name;
    EXPECT_EQ(writesSent(), c.writes) << c.name;
    EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 0"}) << c.name;
    EXPECT_TRUE(orderTraces().empty()) << c.name;
  }
}

// "UseMenuDownloadOrder" writes in the list's order, past the refused tag, and only traces a
// variable written before one it depends on.
TEST_F(DownloadTest, TheMenuOrderWritesInListOrderAndTracesAWrongOrder) {
  setting("UseMenuDownloadOrder", 1);
  tagWritesRefused();
  initialize();
  connect();
  setOffline("tag", Variant("NEWTAG"));
  engine->StartJob("down", jkDownload);
  step();
  dependsOn("tag", {"damping", "pv"});
  ASSERT_TRUE(runJobs());
  EXPECT_EQ(writesSent(), (std::vector<std::uint16_t>{18, 131}));
  EXPECT_EQ(orderTraces(), Lines{"Potential wrong download sort order detected: tag depends on "
                                 "damping that was not yet written."});
  EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 0"});
}

// Each of the download's hooks may stop it (the tests' driver: with "local_counter" holding the
// hook's bit); the hooks run in order, a stop leaves the later ones and the writes out.
TEST_F(DownloadTest, AHookThatAsksToStopFailsTheDownloadWithItsMessage) {
  struct Case {
    std::int32_t counter;
    std::string hooksRun;
    std::vector<std::uint16_t> writes;
  };
  // Damping's read and pre-write actions, as its write runs.
  const std::string kWrite = "after_read_damping;scale_damping;";
  const Case cases[] = {
      {0, "__VXR__init_download;__VXR__pre_download;" + kWrite + "__VXR__post_download;", {131}},
      {1, "__VXR__init_download;", {}},
      {2, "__VXR__init_download;__VXR__pre_download;", {}},
      {4, "__VXR__init_download;__VXR__pre_download;" + kWrite + "__VXR__post_download;", {131}},
  };
  initialize();
  connect();
  for (const Case& c : cases) {
    onlineDb->WriteValue(def("local_counter").get(), Variant(c.counter));
    onlineDb->WriteValue(def("method_log").get(), Variant(std::string()));
    offlineDb->SetVariableAvailable(nullptr, false);  // only damping is to be written
    setOffline("damping", Variant(2.5));
    line.device.clearTranscript();
    frame->clearCalls();
    engine->StartJob("down", jkDownload);
    ASSERT_TRUE(runJobs()) << c.counter;
    EXPECT_EQ(onlineVariable("method_log")->Value().str(), c.hooksRun) << c.counter;
    EXPECT_EQ(writesSent(), c.writes) << c.counter;
    if (c.counter == 0) {
      EXPECT_TRUE(frameCalls("OnErrorMessage").empty());
      EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 1"});
    } else {
      EXPECT_EQ(frameCalls("OnErrorMessage"),
                (Lines{"OnErrorMessage DTM1 " + std::to_string(c.counter),
                       "OnErrorMessage DTM1 Download Failed!"}))
          << c.counter;
      EXPECT_EQ(frameCalls("OnDownloadFinished"), Lines{"OnDownloadFinished DTM1 down 0"})
          << c.counter;
    }
  }
}

}  // namespace
}  // namespace job_engine_tests
