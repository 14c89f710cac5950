#include "standins/frame/tests/channel_fixture.h"

#include "testing/error_of.h"

using namespace FdtFrameTest;
using FdtFrame::ChannelFault;
using FdtFrame::RequestKind;

namespace {

const std::string kConnected =
    kHead +
    "<ConnectResponse fdt:tag=\"TT-101\" communicationReference=\"HART1\"><LongAddress "
    "manufacturerId=\"55\" deviceTypeId=\"226\" address1=\"10\" address2=\"11\" "
    "address3=\"12\"/><ShortAddress shortAddress=\"0\"/></ConnectResponse></FDT>";

std::string exchangeResponse(const std::string& status, const std::string& bytes) {
  return kHead + "<DataExchangeResponse communicationReference=\"HART1\">" + status +
         (bytes.empty() ? "" : "<fdt:CommunicationData byteArray=\"" + bytes + "\"/>") +
         "</DataExchangeResponse></FDT>";
}

}  // namespace

TEST_F(ChannelTest, ConnectAnswersTheDeviceAddressesAfterTheScriptedDelay) {
  channel_->setDelay(50);
  const std::uint64_t start = clock_->ticks();
  EXPECT_EQ(connect(), -1);
  EXPECT_TRUE(events_->answers.empty()) << "never inside the request call";
  plat::pumpMessagesFor(49);
  EXPECT_TRUE(events_->answers.empty());
  plat::pumpMessagesFor(1);
  ASSERT_EQ(events_->answers.size(), 1u);
  const Answer& a = events_->answers[0];
  EXPECT_EQ(a.member, "OnConnectResponse");
  EXPECT_EQ(a.invokeId, "c1");
  EXPECT_EQ(a.document, kConnected);
  EXPECT_EQ(a.ticks, start + 50);
  EXPECT_EQ(channel_->connectionCount(), 1u);
  // The channel asked the device for its identity at the polling address.
  ASSERT_EQ(device_.transcript().size(), 1u);
  EXPECT_FALSE(device_.transcript()[0].address.isLong);
  EXPECT_EQ(device_.transcript()[0].command, 0);
}

TEST_F(ChannelTest, ConnectWritesTheTagEscapedAndFailsWithoutADeviceAtTheAddress) {
  EXPECT_EQ(connect("A&B <\"x\">", 0), -1);
  EXPECT_NE(only().document.find("fdt:tag=\"A&amp;B &lt;&quot;x&quot;&gt;\""), std::string::npos);
  events_->answers.clear();

  EXPECT_EQ(connect("TT-101", 5, "c2"), -1);
  const Answer a = only();
  EXPECT_EQ(a.member, "OnConnectResponse");
  EXPECT_EQ(a.document, kHead +
                            "<fdt:CommunicationError communicationError=\"No response from the "
                            "device\"/></FDT>");
  EXPECT_EQ(channel_->connectionCount(), 1u) << "only the first connect opened one";

  // A device busy to the last attempt refuses its identity: no connection either.
  events_->answers.clear();
  device_.addFault(
      {0, HartEmulator::FaultKind::ResponseCode, HartEmulator::kBusy, 0, FdtFrame::kBusyAttempts});
  EXPECT_EQ(connect("TT-101", 0, "c3"), -1);
  plat::pumpMessagesFor(FdtFrame::kBusyAttempts * FdtFrame::kBusyPauseMs);
  EXPECT_EQ(only().document, kHead +
                                 "<fdt:CommunicationError communicationError=\"The device "
                                 "answered command 0 with code 32\" errorCode=\"20\"/></FDT>");
  EXPECT_EQ(channel_->connectionCount(), 1u);
}

// A device that answers its identity busy is asked again after the busy pause, each request at
// its own time, and the connection opens on the answer that is not busy.
TEST_F(ChannelTest, ABusyIdentityIsAskedAgainAfterThePauseUntilTheDeviceAnswers) {
  for (const int busy : {1, 2, FdtFrame::kBusyAttempts - 1}) {
    SCOPED_TRACE(busy);
    device_.clearTranscript();
    events_->answers.clear();
    device_.addFault({0, HartEmulator::FaultKind::ResponseCode, HartEmulator::kBusy, 0, busy});
    const std::uint64_t start = clock_->ticks();
    const std::string invokeId = "b" + std::to_string(busy);
    EXPECT_EQ(connect("TT-101", 0, invokeId), -1);
    plat::pumpMessagesFor(FdtFrame::kBusyAttempts * FdtFrame::kBusyPauseMs);
    ASSERT_EQ(events_->answers.size(), 1u);
    EXPECT_EQ(events_->answers[0].invokeId, invokeId);
    EXPECT_NE(events_->answers[0].document.find("<ConnectResponse"), std::string::npos);
    ASSERT_EQ(device_.transcript().size(), static_cast<std::size_t>(busy + 1));
    for (int i = 0; i <= busy; ++i) {
      EXPECT_EQ(device_.transcript()[i].command, 0);
      EXPECT_EQ(device_.transcript()[i].ticks, start + i * FdtFrame::kBusyPauseMs) << i;
    }
    // The answer comes after the last request, on the line's timer.
    EXPECT_GE(events_->answers[0].ticks, start + busy * FdtFrame::kBusyPauseMs);
    EXPECT_LT(events_->answers[0].ticks, start + busy * FdtFrame::kBusyPauseMs + 50);
  }
  EXPECT_EQ(channel_->connectionCount(), 3u);
}

TEST_F(ChannelTest, DataExchangeAnswersTheDeviceReplyExactly) {
  connected();
  struct Case {
    const char* name;
    unsigned command;
    std::vector<std::uint8_t> bytes;
    std::vector<HartEmulator::Fault> deviceFaults;
    std::string response;
  };
  const Case cases[] = {
      {"identity at the long address",
       0,
       {},
       {},
       exchangeResponse("<Status deviceStatus=\"0\"><CommandResponse value=\"0\"/></Status>",
                        "FE37E20507020308000A0B0C05040001000037003701")},
      {"a 16-bit command through 31 echoes its number first",
       31,
       {0x07, 0xD0},
       {},
       exchangeResponse("<Status deviceStatus=\"0\"><CommandResponse value=\"64\"/></Status>",
                        "07D0")},
      {"busy with the status bits of the device",
       1,
       {},
       {{1, HartEmulator::FaultKind::ResponseCode, 32, 0, 1},
        {1, HartEmulator::FaultKind::StatusBits, 0x81, 0, 1}},
       exchangeResponse("<Status deviceStatus=\"129\"><CommandResponse value=\"32\"/></Status>",
                        "")},
      {"a communication error of the device",
       1,
       {},
       {{1, HartEmulator::FaultKind::ResponseCode, 0x82, 0, 1}},
       exchangeResponse("<Status deviceStatus=\"0\"><CommunicationStatus value=\"130\"/></Status>",
                        "")},
      {"silence",
       1,
       {},
       {{1, HartEmulator::FaultKind::Silence, 0, 0, 1}},
       kHead +
           "<fdt:CommunicationError communicationError=\"No response from the device\"/></FDT>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& f : c.deviceFaults) device_.addFault(f);
    device_.clearTranscript();
    events_->answers.clear();
    EXPECT_EQ(transact(c.command, c.bytes), -1);
    const Answer a = only();
    EXPECT_EQ(a.member, "OnTransactionResponse");
    EXPECT_EQ(a.invokeId, "t1");
    EXPECT_EQ(a.document, c.response);
    ASSERT_FALSE(device_.transcript().empty());
    const HartEmulator::Exchange& x = device_.transcript().back();
    EXPECT_TRUE(x.address.isLong);
    EXPECT_EQ(x.command, c.command == 31 ? 2000 : c.command);
    EXPECT_EQ(x.expanded, c.command == 31);
    device_.clearFaults();
  }
}

TEST_F(ChannelTest, TheDeviceDelayAddsToTheScriptedDelay) {
  connected();
  channel_->setDelay(20);
  device_.addFault({1, HartEmulator::FaultKind::Delay, 30, 0, 1});
  const std::uint64_t start = clock_->ticks();
  EXPECT_EQ(transact(1, {}), -1);
  plat::pumpMessagesFor(49);
  EXPECT_TRUE(events_->answers.empty());
  EXPECT_EQ(only().ticks, start + 50);
}

TEST_F(ChannelTest, EveryScriptedFaultBehavesAsScripted) {
  connected();
  struct Case {
    const char* name;
    ChannelFault::Kind kind;
    plat::HRESULT error;  // of RaiseError
    std::string text, descriptor, errorCode;
    plat::HRESULT hr;
    std::int16_t accepted;
    const char* member;  // "" when nothing is answered
    std::string document;
  };
  using K = ChannelFault::Kind;
  const Case cases[] = {
      {"refusal", K::Refuse, 0, "", "", "", plat::S_OK, 0, "", ""},
      {"an error raised by the member", K::RaiseError, plat::E_ACCESSDENIED, "", "", "",
       plat::E_ACCESSDENIED, 0, "", ""},
      {"no answer", K::NoAnswer, 0, "", "", "", plat::S_OK, -1, "", ""},
      {"empty answer", K::EmptyAnswer, 0, "", "", "", plat::S_OK, -1, "OnTransactionResponse", ""},
      {"communication error", K::CommunicationError, 0, "Timeout", "Device did not answer", "1F",
       plat::S_OK, -1, "OnTransactionResponse",
       kHead + "<fdt:CommunicationError communicationError=\"Timeout\" descriptor=\"Device did not "
               "answer\" errorCode=\"1F\"/></FDT>"},
      {"unparsable document", K::Unparsable, 0, "<FDT><Data", "", "", plat::S_OK, -1,
       "OnTransactionResponse", "<FDT><Data"},
      {"abort", K::Abort, 0, "", "", "", plat::S_OK, -1, "OnAbort", "HART1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events_->answers.clear();
    device_.clearTranscript();
    ChannelFault f;
    f.kind = c.kind;
    f.on = RequestKind::DataExchange;
    f.error = c.error;
    f.text = c.text;
    f.descriptor = c.descriptor;
    f.errorCode = c.errorCode;
    channel_->addFault(f);
    std::int16_t ok = 7;
    EXPECT_EQ(channel_->TransactionRequest(
                  "t9", FdtFrame::fuzz::dataExchangeRequestDocument(1, "HART1", {}), &ok),
              c.hr);
    if (c.hr == plat::S_OK) {
      EXPECT_EQ(ok, c.accepted);
    }
    plat::pumpMessagesFor(1000);
    if (*c.member) {
      ASSERT_EQ(events_->answers.size(), 1u);
      EXPECT_EQ(events_->answers[0].member, c.member);
      EXPECT_EQ(events_->answers[0].document, c.document);
    } else {
      EXPECT_TRUE(events_->answers.empty());
    }
    EXPECT_TRUE(device_.transcript().empty()) << "a faulted request never reaches the device";
    // The fault is spent: the next request goes to the device, unless the connection ended.
    if (channel_->connectionCount() == 1) {
      events_->answers.clear();
      EXPECT_EQ(transact(1, {}), -1);
      EXPECT_EQ(only().member, "OnTransactionResponse");
    }
  }
  EXPECT_EQ(channel_->connectionCount(), 0u) << "the abort ended the connection";
  EXPECT_EQ(channel_->pendingCount(), 0u);
}

TEST_F(ChannelTest, FaultsMeetOnlyTheirKindAndCountDown) {
  ChannelFault empty;
  empty.kind = ChannelFault::Kind::EmptyAnswer;
  empty.on = RequestKind::Connect;
  empty.times = 2;
  channel_->addFault(empty);
  EXPECT_EQ(connect(), -1);
  EXPECT_EQ(connect("TT-101", 0, "c2"), -1);
  EXPECT_EQ(connect("TT-101", 0, "c3"), -1);
  plat::pumpMessagesFor(1000);
  ASSERT_EQ(events_->answers.size(), 3u);
  EXPECT_EQ(events_->answers[0].document, "");
  EXPECT_EQ(events_->answers[1].document, "");
  EXPECT_EQ(events_->answers[2].document, kConnected);
  EXPECT_EQ(channel_->connectionCount(), 1u) << "a faulted connect opens no connection";

  // A fault with a negative count stays.
  ChannelFault refuse;
  refuse.on = RequestKind::Disconnect;
  refuse.times = -1;
  channel_->addFault(refuse);
  for (int i = 0; i < 3; ++i) {
    std::int16_t ok = 7;
    EXPECT_EQ(
        channel_->DisconnectRequest("d", FdtFrame::fuzz::disconnectRequestDocument("HART1"), &ok),
        plat::S_OK);
    EXPECT_EQ(ok, 0);
  }
  EXPECT_EQ(transact(1, {}), -1) << "other kinds pass";
}

TEST_F(ChannelTest, DisconnectClosesTheConnection) {
  connected();
  std::int16_t ok = 0;
  ASSERT_EQ(
      channel_->DisconnectRequest("d1", FdtFrame::fuzz::disconnectRequestDocument("HART1"), &ok),
      plat::S_OK);
  EXPECT_EQ(ok, -1);
  const Answer a = only();
  EXPECT_EQ(a.member, "OnDisconnectResponse");
  EXPECT_EQ(a.invokeId, "d1");
  EXPECT_EQ(a.document, kHead + "<DisconnectResponse communicationReference=\"HART1\"/></FDT>");
  EXPECT_EQ(channel_->connectionCount(), 0u);
  EXPECT_EQ(transact(1, {}), 0) << "the reference is gone";
  EXPECT_EQ(channel_->lastRefusal(), "no connection of that reference");
}

TEST_F(ChannelTest, RequestsThatDoNotFitAreRefusedWithTheirReason) {
  connected();
  struct Case {
    const char* name;
    int member;  // 0 connect, 1 transaction, 2 disconnect
    std::string document;
    std::string_view protocol;
    std::string reason;
  };
  const Case cases[] = {
      {"not well formed", 1, "<FDT", FdtFrame::kHartProtocolId, "the document is not well formed"},
      {"another protocol", 0, FdtFrame::fuzz::connectRequestDocument("T", 0),
       "036D1499-387B-11D4-86E1-00E0987270B9", "not the HART protocol"},
      {"a connect request as a transaction", 1, FdtFrame::fuzz::connectRequestDocument("T", 0),
       FdtFrame::kHartProtocolId, "the request does not fit the member"},
      {"an unknown reference", 2, FdtFrame::fuzz::disconnectRequestDocument("HART9"),
       FdtFrame::kHartProtocolId, "no connection of that reference"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::int16_t ok = 7;
    plat::HRESULT hr = 0;
    if (c.member == 0)
      hr = channel_->ConnectRequest(events_.get(), "x", c.protocol, c.document, &ok);
    else if (c.member == 1)
      hr = channel_->TransactionRequest("x", c.document, &ok);
    else
      hr = channel_->DisconnectRequest("x", c.document, &ok);
    EXPECT_EQ(hr, plat::S_OK);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(channel_->lastRefusal(), c.reason);
  }
  plat::pumpMessagesFor(1000);
  EXPECT_TRUE(events_->answers.empty());
  // The protocol identifier may come in braces and lower case.
  std::int16_t ok = 0;
  EXPECT_EQ(channel_->ConnectRequest(events_.get(), "c", "{036d1498-387b-11d4-86e1-00e0987270b9}",
                                     FdtFrame::fuzz::connectRequestDocument("T", 0), &ok),
            plat::S_OK);
  EXPECT_EQ(ok, -1);
  EXPECT_EQ(channel_->TransactionRequest("x", "", nullptr), plat::E_POINTER);
}

TEST_F(ChannelTest, SupportedProtocolsNameTheHartBusCategory) {
  plat::Variant v;
  ASSERT_EQ(channel_->GetSupportedProtocols(&v), plat::S_OK);
  EXPECT_EQ(v.toText(), FdtFrame::kHartProtocolDocument);
  EXPECT_NE(v.toText().find("busCategory=\"036D1498-387B-11D4-86E1-00E0987270B9\""),
            std::string::npos);
}

TEST_F(ChannelTest, AbortEndsTheConnectionAndIsRecorded) {
  connected();
  EXPECT_EQ(channel_->Abort("HART1"), plat::S_OK);
  EXPECT_EQ(channel_->aborts(), std::vector<std::string>{"HART1"});
  EXPECT_EQ(channel_->connectionCount(), 0u);
}

TEST_F(ChannelTest, AChannelGoneBeforeItsAnswersLeavesNoTimerBehind) {
  connected();
  EXPECT_EQ(transact(1, {}), -1);
  channel_->detach(&device_);
  channel_ = nullptr;
  plat::pumpMessagesFor(1000);
  EXPECT_TRUE(events_->answers.empty());
  channel_ = plat::makeObject<FdtFrame::HartChannel>();
}

TEST_F(ChannelTest, OnlyAnAnswerThatWaitsForNothingComesAtTheNextPass) {
  struct Case {
    const char* name;
    RequestKind request;
    std::uint32_t scripted;                   // the channel's delay
    std::optional<ChannelFault::Kind> fault;  // met by the request, when set
    const char* member;
    std::uint64_t due;  // ms after the request; 0: at the next pass, the clock standing
  };
  using K = ChannelFault::Kind;
  const Case cases[] = {
      {"a disconnect", RequestKind::Disconnect, 0, std::nullopt, "OnDisconnectResponse", 0},
      {"a disconnect with a scripted delay", RequestKind::Disconnect, 30, std::nullopt,
       "OnDisconnectResponse", 30},
      {"a scripted empty answer to a disconnect", RequestKind::Disconnect, 0, K::EmptyAnswer,
       "OnDisconnectResponse", 10},
      {"a transaction waits for the line", RequestKind::DataExchange, 0, std::nullopt,
       "OnTransactionResponse", 10},
      {"a connect waits for the line", RequestKind::Connect, 0, std::nullopt, "OnConnectResponse",
       10},
  };
  int opened = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(connect(), -1);
    plat::pumpMessagesFor(1000);
    events_->answers.clear();
    const std::string reference = "HART" + std::to_string(++opened);
    channel_->setDelay(c.scripted);
    if (c.fault) {
      ChannelFault f;
      f.kind = *c.fault;
      channel_->addFault(f);
    }
    const std::uint64_t start = clock_->ticks();
    std::int16_t ok = 0;
    if (c.request == RequestKind::Connect) {
      ok = connect("TT-101", 0, "x");
    } else if (c.request == RequestKind::DataExchange) {
      ok = transact(1, {}, reference, "x");
    } else {
      ASSERT_EQ(channel_->DisconnectRequest(
                    "x", FdtFrame::fuzz::disconnectRequestDocument(reference), &ok),
                plat::S_OK);
    }
    channel_->setDelay(0);
    EXPECT_EQ(ok, -1);
    EXPECT_TRUE(events_->answers.empty()) << "never inside the request call";
    plat::DoEvents();
    if (c.due == 0) {
      ASSERT_EQ(events_->answers.size(), 1u);
      EXPECT_EQ(clock_->ticks(), start);
    } else {
      EXPECT_TRUE(events_->answers.empty());
      plat::pumpMessagesFor(static_cast<std::uint32_t>(c.due - 1));
      EXPECT_TRUE(events_->answers.empty());
      plat::pumpMessagesFor(1);
      ASSERT_EQ(events_->answers.size(), 1u);
    }
    EXPECT_EQ(events_->answers[0].member, c.member);
    EXPECT_EQ(events_->answers[0].invokeId, "x");
    EXPECT_EQ(events_->answers[0].ticks, start + c.due);
    EXPECT_EQ(channel_->pendingCount(), 0u);
  }
}

TEST_F(ChannelTest, AnswersAtOnceKeepTheirOrderAndNeverOvertakeOneOnTheLine) {
  for (int i = 0; i < 5; ++i) ASSERT_EQ(connect(), -1);
  plat::pumpMessagesFor(1000);
  events_->answers.clear();
  auto disconnect = [&](const std::string& reference) {
    std::int16_t ok = 0;
    EXPECT_EQ(channel_->DisconnectRequest(
                  "d" + reference, FdtFrame::fuzz::disconnectRequestDocument(reference), &ok),
              plat::S_OK);
    EXPECT_EQ(ok, -1);
  };
  const std::uint64_t start = clock_->ticks();
  for (const char* reference : {"HART2", "HART1", "HART3"}) disconnect(reference);
  EXPECT_EQ(plat::DoEvents(), 3) << "one message per answer";
  ASSERT_EQ(events_->answers.size(), 3u);
  EXPECT_EQ(events_->answers[0].invokeId, "dHART2");
  EXPECT_EQ(events_->answers[1].invokeId, "dHART1");
  EXPECT_EQ(events_->answers[2].invokeId, "dHART3");
  for (const Answer& a : events_->answers) EXPECT_EQ(a.ticks, start);

  // A transaction on the line: the disconnect after it waits behind it.
  events_->answers.clear();
  EXPECT_EQ(transact(1, {}, "HART4", "t4"), -1);
  disconnect("HART5");
  plat::DoEvents();
  EXPECT_TRUE(events_->answers.empty());
  plat::pumpMessagesFor(10);
  ASSERT_EQ(events_->answers.size(), 2u);
  EXPECT_EQ(events_->answers[0].invokeId, "t4");
  EXPECT_EQ(events_->answers[1].invokeId, "dHART5");
  EXPECT_EQ(events_->answers[1].ticks, start + 10);
}

TEST_F(ChannelTest, AnAnswerAtOnceOfAChannelGoneIsNeverGiven) {
  connected();
  std::int16_t ok = 0;
  ASSERT_EQ(
      channel_->DisconnectRequest("d1", FdtFrame::fuzz::disconnectRequestDocument("HART1"), &ok),
      plat::S_OK);
  channel_->detach(&device_);
  channel_ = plat::makeObject<FdtFrame::HartChannel>();
  channel_->attach(&device_);
  connected();
  ASSERT_EQ(
      channel_->DisconnectRequest("d2", FdtFrame::fuzz::disconnectRequestDocument("HART1"), &ok),
      plat::S_OK);
  plat::DoEvents();
  ASSERT_EQ(events_->answers.size(), 1u) << "only the live channel's";
  EXPECT_EQ(events_->answers[0].invokeId, "d2");
}
