// Curve reads of both builds of the curve business object through a scripted communication
// server: the requests in their order with what the client hears, replies that cannot be taken
// and the three-attempt rule, cyclic reads, partial reads, the reads that would never end, the
// connection's changes and a server and clients that call back inside the calls.
#include "sdkmodules/curvebo/tests/curve_fixture.h"

namespace curve_bo_tests {
namespace {

template <class B>
class CurveReads : public CurveBoTest<B> {
 public:
  // An echo curve client of the online object; target rejection on unless told.
  std::int32_t reader(bool targetRejection = true) {
    this->online();
    const std::int32_t h = this->attach(client_.get());
    EXPECT_EQ(this->bo_->SetTargetRejection(h, targetRejection ? 1 : 0), plat::S_OK);
    client_->lines.clear();
    return h;
  }
  Lines parts() const { return this->server_->transactions(226); }
  ComPtr<typename CurveBoTest<B>::Client> client_ = this->client();
};
TYPED_TEST_SUITE(CurveReads, BothBuilds, BuildName);

// Echo curve of 5 points, rejection curve of 3, each reply carrying 2 points.
TYPED_TEST(CurveReads, AFullReadAlternatesEchoAndRejectionPartsUntilOneEnds) {
  const std::int32_t h = this->reader();
  EXPECT_EQ(this->single(h), 1) << "reading while the server answers later";
  EXPECT_EQ(this->server_->answerAll(), 6);
  EXPECT_EQ(this->parts(), (Lines{"0 0 0", "1 0 0", "0 0 2", "1 0 2", "0 0 4"}));
  EXPECT_EQ(this->client_->lines,
            (Lines{"Summary 5 7750 3 30", "Curve 10 11", "Progress 25", "RJ 50 51", "Progress 50",
                   "Curve 12 13", "Progress 75", "RJ 52", "Progress 87", "Curve 14", "Progress 100",
                   "Finished"}));
  EXPECT_EQ(this->server_->calls.front(), "Attach");
  EXPECT_EQ(this->server_->calls[1], "RequestExclusive");
  EXPECT_EQ(this->server_->calls[2], "Transaction 199");
  EXPECT_EQ(this->server_->calls.back(), "ReleaseExclusive");
  EXPECT_EQ(this->single(h), 1) << "ready for the next read";
}

TYPED_TEST(CurveReads, TargetRejectionOffReadsNoRejectionCurve) {
  const std::int32_t h = this->reader(false);
  this->single(h);
  this->server_->answerAll();
  EXPECT_EQ(this->parts(), (Lines{"0 0 0", "0 0 2", "0 0 4"}));
  EXPECT_EQ(this->client_->without("Progress"),
            (Lines{"Summary 5 7750 3 30", "Curve 10 11", "Curve 12 13", "Curve 14", "Finished"}));
}

TYPED_TEST(CurveReads, AReplyLongerThanTheRestDeliversOnlyTheRest) {
  this->server_->device.rejectionPoints = 0;
  this->server_->device.partSize = 4;
  const std::int32_t h = this->reader();
  this->server_->replies = {{0, this->server_->device.summary()},
                            {0, {1, 2, 3, 4}},
                            {8, {7, 8, 9}}};  // status 8 is taken as 0
  this->single(h);
  this->server_->answerAll();
  EXPECT_EQ(this->client_->lines, (Lines{"Summary 5 7750 0 30", "Curve 1 2 3 4", "Progress 80",
                                         "Curve 7", "Progress 100", "Finished"}));
}

// The values from the first entry that does not fit the reply stay empty; the number of
// rejection points has no entry inside the reply, so no rejection curve is read.
TYPED_TEST(CurveReads, AShortSummaryLeavesTheValuesItLacksEmpty) {
  const std::int32_t h = this->reader();
  this->server_->replies = {{0, {0, 3, 0x1E}}};
  this->single(h);
  this->server_->answerAll();
  EXPECT_EQ(this->client_->without("Progress"),
            (Lines{"Summary 3 - - -", "Curve 10 11", "Curve 12", "Finished"}));
}

TYPED_TEST(CurveReads, ASummaryIsTakenOnlyWithStatus0AndAskedAgainWithoutACallback) {
  const std::int32_t h = this->reader(false);
  this->server_->replies = {{8, this->server_->device.summary()}, {0, {}, true}};
  this->single(h);
  this->server_->answerAll();
  EXPECT_EQ(this->server_->transactions(199).size(), 3u);
  EXPECT_EQ(this->client_->without("Progress").front(), "Summary 5 7750 3 30");
  EXPECT_EQ(this->client_->lines.back(), "Finished");
}

// A part not taken is asked again with OnErrorInfo(254) at its place; a taken reply sets the
// attempts back, so five failures in all end the read only at the third in a row.
TYPED_TEST(CurveReads, ThreeFailuresInARowEndTheReadAndATakenReplyStartsTheCountAgain) {
  this->server_->device.rejectionPoints = 0;
  const std::int32_t h = this->reader();
  const DeviceReply none{0, {}, true};
  this->server_->replies = {
      {0, this->server_->device.summary()}, none, none, {0, {10, 11}}, none, none, none};
  this->single(h);
  this->server_->answerAll();
  EXPECT_EQ(this->parts(), (Lines{"0 0 0", "0 0 0", "0 0 0", "0 0 2", "0 0 2", "0 0 2"}));
  EXPECT_EQ(this->client_->lines,
            (Lines{"Summary 5 7750 0 30", "Error 254", "Error 254", "Curve 10 11", "Progress 40",
                   "Error 254", "Error 254", "Error 254", "Error 254", "Finished"}));
  EXPECT_EQ(this->server_->calls.back(), "ReleaseExclusive");
}

// A part reply of status 0 that brings no point, or that comes with a communication error, is
// no part: it is asked again like a reply not taken, so a device that answers nothing ends the
// read after three attempts rather than being asked for ever.
TYPED_TEST(CurveReads, APartReplyWithoutPointsOrWithACommunicationErrorIsNotTaken) {
  const struct Case {
    const char* name;
    DeviceReply reply;
  } cases[] = {
      {"no point", {0, {}}},
      {"a communication error", {0, {10, 11}, false, {0x82, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->server_ = plat::makeObject<ScriptedCommServer>();
    this->manager_->commServer(this->server_);
    this->server_->device.rejectionPoints = 0;
    const std::int32_t h = this->reader();
    this->server_->replies = {
        {0, this->server_->device.summary()}, c.reply, {0, {10, 11}}, c.reply, c.reply, c.reply};
    this->single(h);
    this->server_->answerAll();
    EXPECT_EQ(this->parts(), (Lines{"0 0 0", "0 0 0", "0 0 2", "0 0 2", "0 0 2"}));
    EXPECT_EQ(this->client_->lines,
              (Lines{"Summary 5 7750 0 30", "Error 254", "Curve 10 11", "Progress 40", "Error 254",
                     "Error 254", "Error 254", "Error 254", "Finished"}));
    EXPECT_EQ(this->bo_->Detach(h), plat::S_OK);
    this->module_->Disconnect();
  }
}

// A status other than 0 and 8 counts twice: two such replies end the read with that status.
TYPED_TEST(CurveReads, TwoPartsOfStatus16EndTheRead) {
  const std::int32_t h = this->reader();
  this->server_->replies = {{0, this->server_->device.summary()}, {16, {10, 11}}, {16, {10, 11}}};
  this->single(h);
  this->server_->answerAll();
  EXPECT_EQ(this->parts(), (Lines{"0 0 0", "0 0 0"}));
  EXPECT_EQ(this->client_->lines,
            (Lines{"Summary 5 7750 3 30", "Error 254", "Error 254", "Error 16", "Finished"}));
}

// Requests that fail without a reply (sdkASError) count as attempts and end as 254.
TYPED_TEST(CurveReads, RequestsThatFailAreAskedAgainUpToThreeTimes) {
  const std::int32_t h = this->reader();
  this->single(h);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(this->server_->fail());
  EXPECT_EQ(this->server_->waiting(), 0u);
  EXPECT_EQ(this->server_->transactions(199).size(), 3u);
  EXPECT_EQ(this->client_->lines, (Lines{"Error 254", "Finished"}));
  EXPECT_EQ(this->single(h), 1) << "the next read starts";
}

// One cycle: the summary and three parts of the echo curve.
constexpr int kCycle = 4;

TYPED_TEST(CurveReads, ACyclicReadRepeatsUntilCancelled) {
  const std::int32_t h = this->reader(false);
  EXPECT_EQ(this->cyclic(h), 1);
  EXPECT_EQ(this->server_->answerAll(kCycle), kCycle);
  EXPECT_EQ(this->client_->lines.back(), "Refreshed");
  EXPECT_EQ(this->server_->answerAll(kCycle), kCycle);
  EXPECT_EQ(this->client_->lines.back(), "Refreshed");
  EXPECT_EQ(this->server_->transactions(199).size(), 3u) << "the third cycle asks its summary";
  ASSERT_EQ(this->bo_->CancelRequest(h), plat::S_OK);
  EXPECT_EQ(this->client_->lines.back(), "Finished");
  EXPECT_EQ(this->server_->answerAll(), 1) << "the summary asked before the cancel";
  EXPECT_EQ(this->client_->lines.back(), "Finished");
  EXPECT_EQ(this->server_->transactions(199).size(), 3u);
}

TYPED_TEST(CurveReads, ACyclicReadSwitchedToNormalEndsWithItsRunningCycle) {
  const std::int32_t h = this->reader(false);
  this->cyclic(h);
  this->server_->answerAll(2);
  ASSERT_EQ(this->bo_->SetCyclicMode(h, 0), plat::S_OK);
  this->server_->answerAll();
  EXPECT_EQ(this->client_->lines.back(), "Finished");
  EXPECT_EQ(this->server_->transactions(199).size(), 1u);
}

// A single read asked for while a cyclic one runs only clears the reader's flag: the running
// cycle still ends refreshed, and no new one starts.
TYPED_TEST(CurveReads, ASingleReadAskedDuringACyclicOneEndsTheCyclesAfterTheRunningOne) {
  const std::int32_t h = this->reader(false);
  this->cyclic(h);
  this->server_->answerAll(2);
  EXPECT_EQ(this->single(h), 1) << "still reading";
  this->server_->answerAll();
  EXPECT_EQ(this->client_->lines.back(), "Refreshed");
  EXPECT_EQ(this->server_->transactions(199).size(), 1u);
  EXPECT_EQ(this->server_->waiting(), 0u);
}

// A partial read asks no summary; it keeps the rejection end of the last full read.
TYPED_TEST(CurveReads, APartialReadAsksOnlyItsPartOfTheEchoCurve) {
  this->server_->device.echoPoints = 300;
  this->server_->device.partSize = 32;
  const std::int32_t h = this->reader();
  EXPECT_EQ(this->partial(h, 100, 50), 1);
  this->server_->answerAll();
  EXPECT_TRUE(this->server_->transactions(199).empty());
  EXPECT_EQ(this->parts(), (Lines{"0 0 100", "0 0 132"}));
  ASSERT_EQ(this->client_->lines.size(), 5u);
  EXPECT_EQ(this->client_->lines[1], "Progress 21");  // ((0 - 100) + 132) * 100 / 150
  EXPECT_EQ(this->client_->lines[2].substr(0, 10), "Curve 142 ");
  EXPECT_EQ(std::count(this->client_->lines[2].begin(), this->client_->lines[2].end(), ' '), 18);
  EXPECT_EQ(this->client_->lines[3], "Progress 33");
  EXPECT_EQ(this->client_->lines[4], "Finished");
  // After a full read that announced rejection points, a partial one reads them too.
  this->single(h);
  this->server_->answerAll();
  this->server_->calls.clear();
  this->partial(h, 100, 50);
  this->server_->answerAll();
  EXPECT_EQ(this->parts(), (Lines{"0 0 100", "1 0 0", "0 0 132"}));
}

// Reads that would never end end at once, with OnErrorInfo(254) and OnDataFinished, and the
// member answers 0: the client never waits for a read that cannot come.
TYPED_TEST(CurveReads, AReadThatCannotGoOnEndsAtOnce) {
  const struct Case {
    const char* name;
    std::function<void(TestFixture&)> script;
    Lines heard;
  } cases[] = {
      {"exclusive access refused",
       [](TestFixture& t) { t.server_->exclusive = ScriptedCommServer::Exclusive::Refuse; },
       {"Error 254", "Finished"}},
      {"exclusive access not asked",
       [](TestFixture& t) { t.server_->exclusiveAnswer = plat::E_FAIL; },
       {"Error 254", "Finished"}},
      {"no server",
       [](TestFixture& t) { t.manager_->commServer(nullptr); },
       {"Error 254", "Finished"}},
      {"server refuses the client",
       [](TestFixture& t) { t.server_->attachAnswer = plat::E_FAIL; },
       {"Error 254", "Finished"}},
      {"request not taken",
       [](TestFixture& t) { t.server_->transactionAnswer = plat::E_FAIL; },
       {"Error 254", "Finished"}},
      {"no HART form",
       [](TestFixture& t) {
         t.configuration("<Config><FFRecords/><ReadCurveSummary>199</ReadCurveSummary></Config>");
       },
       {"Finished"}},
      {"no command section",
       [](TestFixture& t) {
         t.configuration("<Config><Data BytePos=\"0\" Length=\"2\"/></Config>");
       },
       {"Finished"}},
      {"a summary announcing no points",
       [](TestFixture& t) {
         t.server_->device.echoPoints = 0;
         t.server_->device.rejectionPoints = 0;
         t.server_->atOnce = true;
       },
       {"Summary 0 7750 0 30", "Finished"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->server_ = plat::makeObject<ScriptedCommServer>();
    this->manager_->commServer(this->server_);
    this->configuration(std::string(kTestConfiguration));
    c.script(*this);
    const std::int32_t h = this->reader();
    EXPECT_EQ(this->single(h), 0);
    EXPECT_EQ(this->client_->lines, c.heard);
    EXPECT_EQ(this->bo_->Detach(h), plat::S_OK);
  }
}

// A summary of fewer than 2 bytes names no number of points: it is not taken.
TYPED_TEST(CurveReads, ASummaryOfOneByteIsNotTaken) {
  const std::int32_t h = this->reader();
  this->server_->replies = {{0, {5}}, {0, {5}}, {0, {5}}};
  this->single(h);
  this->server_->answerAll();
  EXPECT_EQ(this->client_->lines, (Lines{"Error 254", "Finished"}));
}

TYPED_TEST(CurveReads, OfflineReadsAnswer0AndAskNothing) {
  this->initialize();
  const std::int32_t h = this->attach(this->client_.get());
  std::int32_t r = 9;
  EXPECT_EQ(this->bo_->MakeTransaction(h, &r), plat::S_OK);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(this->single(h), 0);
  EXPECT_EQ(this->cyclic(h), 0);
  EXPECT_EQ(this->partial(h, 0, 10), 0);
  EXPECT_TRUE(this->server_->calls.empty()) << "no server made while offline";
}

// Going offline ends a running read (the client hears OnDataFinished) and lets the server go;
// after the next connection the same client reads again.
TYPED_TEST(CurveReads, AReadEndsWhenTheConnectionGoesAndStartsAgainOnTheNext) {
  for (const sdk::enumSDKConnectionState lost : {sdk::sdkCSDisconnecting, sdk::sdkCSDisconnected}) {
    SCOPED_TRACE(lost);
    const std::int32_t h = this->reader();
    this->single(h);
    this->server_->answerAll(2);
    this->connection(lost);
    EXPECT_EQ(this->client_->lines.back(), "Finished");
    EXPECT_EQ(this->server_->calls.back(), "Detach");
    this->connection(sdk::sdkCSDisconnected);
    EXPECT_EQ(this->single(h), 0);
    this->server_->answerAll();
    this->server_->calls.clear();
    this->client_->lines.clear();
    this->connection(sdk::sdkCSConnected);
    EXPECT_EQ(this->single(h), 1);
    this->server_->answerAll();
    EXPECT_EQ(this->client_->lines.back(), "Finished");
    EXPECT_EQ(this->server_->calls.front(), "Attach") << "a new server for the new connection";
    EXPECT_EQ(this->bo_->Detach(h), plat::S_OK);
    this->module_->Disconnect();
  }
}

// Exclusive access asked and not yet granted: Cancel ends the read, and so does going offline.
TYPED_TEST(CurveReads, AReadWaitingForExclusiveAccessEndsOnCancelAndOnTheConnectionsEnd) {
  this->server_->exclusive = ScriptedCommServer::Exclusive::Wait;
  const std::int32_t h = this->reader();
  EXPECT_EQ(this->single(h), 1);
  ASSERT_TRUE(this->server_->exclusiveWaiting());
  ASSERT_EQ(this->bo_->CancelRequest(h), plat::S_OK);
  EXPECT_EQ(this->client_->lines, (Lines{"Finished"}));
  this->server_->grantExclusive();
  EXPECT_EQ(this->client_->lines, (Lines{"Finished"})) << "a late grant reaches nothing";
  EXPECT_EQ(this->single(h), 1);
  this->connection(sdk::sdkCSDisconnecting);
  EXPECT_EQ(this->client_->lines, (Lines{"Finished", "Finished"}));
}

// Every request answered inside the call: the whole read happens inside MakeSingleTransaction,
// which then answers 0.
TYPED_TEST(CurveReads, AServerAnsweringInsideEveryCall) {
  this->server_->atOnce = true;
  const std::int32_t h = this->reader();
  EXPECT_EQ(this->single(h), 0);
  EXPECT_EQ(this->parts(), (Lines{"0 0 0", "1 0 0", "0 0 2", "1 0 2", "0 0 4"}));
  EXPECT_EQ(this->client_->without("Progress"),
            (Lines{"Summary 5 7750 3 30", "Curve 10 11", "RJ 50 51", "Curve 12 13", "RJ 52",
                   "Curve 14", "Finished"}));
  // Failures answered inside the call: the three attempts end it.
  this->client_->lines.clear();
  this->server_->replies = {{0, {}, true}, {0, {}, true}, {0, {}, true}};
  EXPECT_EQ(this->single(h), 0);
  EXPECT_EQ(this->client_->lines, (Lines{"Error 254", "Finished"}));
}

// A client that detaches or cancels from inside a callback ends the read there: nothing more is
// asked or told.
TYPED_TEST(CurveReads, AClientCallingInFromACallbackEndsTheReadThere) {
  for (const bool detach : {true, false}) {
    SCOPED_TRACE(detach ? "detach" : "cancel");
    this->server_ = plat::makeObject<ScriptedCommServer>();
    this->manager_->commServer(this->server_);
    this->server_->atOnce = true;
    const std::int32_t h = this->reader();
    this->client_->onLine = [&](const std::string& line) {
      if (line != "Progress 50") return;
      if (detach)
        EXPECT_EQ(this->bo_->Detach(h), plat::S_OK);
      else
        EXPECT_EQ(this->bo_->CancelRequest(h), plat::S_OK);
    };
    this->single(h);
    this->client_->onLine = nullptr;
    EXPECT_EQ(this->client_->lines, (Lines{"Summary 5 7750 3 30", "Curve 10 11", "Progress 25",
                                           "RJ 50 51", "Progress 50", "Finished"}));
    EXPECT_EQ(this->parts(), (Lines{"0 0 0", "1 0 0"}));
    if (!detach) EXPECT_EQ(this->bo_->Detach(h), plat::S_OK);
  }
}

// What a client's callbacks answer, and what they throw, does not change the read.
TYPED_TEST(CurveReads, CallbackResultsAndExceptionsAreIgnored) {
  this->client_->answer = plat::E_FAIL;
  this->server_->atOnce = true;
  const std::int32_t h = this->reader();
  this->client_->onLine = [](const std::string& line) {
    if (line.starts_with("Curve")) throw plat::ComError(5, "client", "refused");
  };
  this->single(h);
  EXPECT_EQ(this->client_->without("Progress"),
            (Lines{"Summary 5 7750 3 30", "Curve 10 11", "RJ 50 51", "Curve 12 13", "RJ 52",
                   "Curve 14", "Finished"}));
}

// What a client asks while it hears the end of a read meets a reader that no longer reads: a
// new read starts, a cancel finds nothing to cancel, a detach ends nothing twice. A cancel, a
// detach or the connection's end while a cycle is heard refreshed ends the cyclic read there,
// with OnDataFinished. Either way the next read is served.
TYPED_TEST(CurveReads, AClientCallingInWhileItHearsTheEnd) {
  const struct Case {
    const char* name;
    bool cyclic;
    const char* at;      // the line the client calls in at
    const char* call;    // "read", "cancel", "detach", "offline"
    std::size_t reads;   // summaries asked in all (a summary not taken is asked three times)
    Lines ends;          // the lines that end reads, in order
    std::int32_t inner;  // what the read member called in answers
  } cases[] = {
      {"a new read", false, "Finished", "read", 2, {"Finished", "Finished"}, 1},
      {"a new read after an error", false, "Error 254", "read", 4, {"Error 254", "Finished"}, 1},
      {"a cancel", false, "Finished", "cancel", 1, {"Finished"}, -7},
      {"a detach", false, "Finished", "detach", 1, {"Finished"}, -7},
      {"a cancel of a cyclic read", true, "Refreshed", "cancel", 1, {"Refreshed", "Finished"}, -7},
      {"a detach from a cyclic read",
       true,
       "Refreshed",
       "detach",
       1,
       {"Refreshed", "Finished"},
       -7},
      {"the connection's end in a cyclic read",
       true,
       "Refreshed",
       "offline",
       1,
       {"Refreshed", "Finished"},
       -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->server_ = plat::makeObject<ScriptedCommServer>();
    this->manager_->commServer(this->server_);
    this->client_->lines.clear();
    const std::int32_t h = this->reader(false);
    if (std::string_view(c.at) == "Error 254")
      this->server_->replies = {{0, {}, true}, {0, {}, true}, {0, {}, true}};
    std::int32_t inner = -7;
    bool once = true;
    this->client_->onLine = [&](const std::string& line) {
      if (line != c.at || !once) return;
      once = false;
      const std::string_view call = c.call;
      if (call == "read") EXPECT_EQ(this->bo_->MakeSingleTransaction(h, &inner), plat::S_OK);
      if (call == "cancel") EXPECT_EQ(this->bo_->CancelRequest(h), plat::S_OK);
      if (call == "detach") EXPECT_EQ(this->bo_->Detach(h), plat::S_OK);
      if (call == "offline") this->connection(sdk::sdkCSDisconnecting);
    };
    EXPECT_EQ(c.cyclic ? this->cyclic(h) : this->single(h), 1);
    this->server_->answerAll();
    this->client_->onLine = nullptr;
    EXPECT_EQ(inner, c.inner);
    EXPECT_EQ(this->server_->transactions(199).size(), c.reads);
    Lines ends;
    for (const std::string& l : this->client_->lines)
      if (l == "Finished" || l == "Refreshed" || l.starts_with("Error")) ends.push_back(l);
    EXPECT_EQ(ends, c.ends);
    if (std::string_view(c.call) == "detach") {
      EXPECT_EQ(this->server_->calls.back(), "Detach");
    } else {
      if (std::string_view(c.call) == "offline") {
        EXPECT_EQ(this->server_->calls.back(), "Detach");
        this->connection(sdk::sdkCSConnected);
      }
      this->client_->lines.clear();
      EXPECT_EQ(this->single(h), 1) << "the next read is served";
      this->server_->answerAll();
      EXPECT_EQ(this->client_->lines.back(), "Finished");
      EXPECT_EQ(this->bo_->Detach(h), plat::S_OK);
    }
    this->module_->Disconnect();
  }
}

}  // namespace
}  // namespace curve_bo_tests
