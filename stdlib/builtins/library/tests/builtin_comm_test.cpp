// Communication builtins: masks, retries, no-device handling, the additional status of command
// 48, unknown commands; and the status texts.
#include <gtest/gtest.h>

#include "platform/automation/text.h"
#include "stdlib/builtins/library/tests/method_run_fixture.h"
#include "testing/error_of.h"

namespace builtins_test {
namespace {

using testing_support::CommReply;

// A device with command 3 (transaction 0), command 1 (transaction 1) and command 48.
class Device : public MethodRun {
 protected:
  Device() {
    addCommand(3, {0}, {{5, "Too few data bytes received"}, {16, "Access restricted"}});
    addCommand(1, {1});
    addCommand(48, {0});
  }
  void addCommand(std::int16_t number, std::vector<std::int16_t> transactions,
                  std::vector<std::pair<std::int16_t, std::string>> codes = {}) {
    data->add(command(number, std::move(transactions), std::move(codes))->MakeObject());
    for (const char* suffix : {"_rc", "_ds"})
      data->add(variable(std::to_string(number) + suffix, ddvTUnsigned, Variant(std::uint8_t{0}))
                    ->MakeObject());
  }
  static ComPtr<_CCharArray> chars(std::int32_t size) {
    auto a = create<_CCharArray>();
    a->Size(size);
    for (std::int32_t i = 0; i < size; ++i) a->Char(i, 0xEE);
    return a;
  }
  static std::vector<std::uint8_t> bytes(_CCharArray* a) {
    std::vector<std::uint8_t> out;
    for (std::int32_t i = 0; i < a->Size(); ++i) out.push_back(a->Char(i));
    return out;
  }
  std::size_t sends() const { return kernel->sent.size(); }
};

TEST_F(Device, StartMasksJudgeTheStatusBytes) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> status;  // response code, comm status, device status
    bool aborts;
    std::vector<std::uint8_t> cmdStatus;
  };
  const Case cases[] = {
      {"communication error", {0, 0x82, 0}, true, {0, 0x82, 0}},
      {"device malfunction", {0, 0, 0x80}, true, {0, 0, 0x80}},
      {"response code 16", {16, 0, 0}, true, {16, 0, 0}},
      {"response code 64", {64, 0, 0}, true, {64, 0, 0}},
      {"response code 5", {5, 0, 0}, false, {5, 0, 0}},
      {"response code 32", {32, 0, 0}, false, {32, 0, 0}},
      {"more status", {0, 0, 0x10}, false, {0, 0, 0x10}},
  };
  // Each send takes the next reply.
  for (const Case& c : cases) comm->reply(3, 0, CommReply{BI_SUCCESS, c.status, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lib = library();
    auto status = chars(3);
    EXPECT_EQ(lib->Send(3, status.get()), BI_SUCCESS);
    EXPECT_EQ(lib->IsAbort(), c.aborts);
    EXPECT_EQ(bytes(status.get()), c.cmdStatus);
  }
  EXPECT_EQ(sends(), std::size(cases));  // no retries by default
}

TEST_F(Device, CommStatusRetryMaskSendsOncePerRetry) {
  comm->reply(3, 0, CommReply{BI_COMM_ERR, {0, 0x88, 0}, {}});
  auto lib = library();
  lib->SetCommStatus(0xFF, ddbhT__RETRY__);
  lib->SETNUMBEROFRETRIES(2);
  EXPECT_EQ(lib->SendCommand(3), BI_COMM_ERR);
  EXPECT_EQ(sends(), 3u);
  EXPECT_FALSE(lib->IsAbort());
  EXPECT_TRUE(lib->IsRetry());
}

TEST_F(Device, AbortWinsOverRetry) {
  comm->reply(3, 0, CommReply{BI_SUCCESS, {0, 0x88, 0x80}, {}});
  auto lib = library();
  lib->SetCommStatus(0xFF, ddbhT__RETRY__);
  lib->SETNUMBEROFRETRIES(5);
  lib->SendCommand(3);
  EXPECT_EQ(sends(), 1u);
  EXPECT_TRUE(lib->IsAbort());
}

TEST_F(Device, MaskHandlingIgnoreClearsBothMasks) {
  comm->reply(3, 0, CommReply{BI_SUCCESS, {16, 0, 0}, {}});
  auto lib = library();
  lib->SetRespCode(0x10, ddbhT__ABORT__);
  lib->SetRespCode(0x10, ddbhT__IGNORE__);
  lib->SendCommand(3);
  EXPECT_FALSE(lib->IsAbort());
  EXPECT_EQ(lib->SendCommand(3), BI_SUCCESS);
}

TEST_F(Device, NoDeviceAbortsByDefaultAndIsRetriedWhenAsked) {
  comm->reply(3, 0, CommReply{BI_NO_DEVICE, {0, 0, 0}, {}});
  auto byDefault = library();
  EXPECT_EQ(byDefault->SendCommand(3), BI_NO_DEVICE);
  EXPECT_TRUE(byDefault->IsAbort());

  auto retried = library();
  retried->SetNoDevice(ddbhT__RETRY__);
  retried->SETNUMBEROFRETRIES(1);
  EXPECT_EQ(retried->SendCommand(3), BI_NO_DEVICE);
  EXPECT_FALSE(retried->IsAbort());
  EXPECT_EQ(sends(), 3u);
}

TEST_F(Device, SendTakesTheFirstTransactionAndSendTransTheGivenOne) {
  comm->reply(1, 1, std::vector<std::uint8_t>{});
  auto lib = library();
  EXPECT_EQ(lib->SendCommand(1), BI_SUCCESS);
  EXPECT_EQ(kernel->sent.back(), (std::pair<std::int16_t, std::int16_t>{1, 1}));
  EXPECT_EQ(lib->SendCommandTrans(1, 0), BI_ERROR);
  EXPECT_EQ(evaluationErrors(),
            std::vector<std::string>{internalError("Command \"1, Transaction 0\" not found!")});
  EXPECT_TRUE(lib->IsAbort());
}

TEST_F(Device, UnknownCommandIsReportedAndAnswersError) {
  auto lib = library();
  EXPECT_EQ(lib->SendCommand(7), BI_ERROR);
  EXPECT_EQ(evaluationErrors(),
            std::vector<std::string>{internalError("Command \"7\" not found!")});
  EXPECT_TRUE(lib->IsAbort());
  EXPECT_EQ(sends(), 0u);
}

TEST_F(Device, ExtSendCommandReadsMoreStatusOnlyWhenTheDeviceHasSome) {
  comm->reply(48, 0, CommReply{BI_SUCCESS, {0, 0, 0}, {0x01, 0x02, 0x03}});
  struct Case {
    std::uint8_t deviceStatus;
    std::vector<std::uint8_t> moreStatus;
    std::vector<std::uint8_t> moreInfo;
  };
  const Case cases[] = {
      {0x00, {0, 0, 0}, {0, 0, 0, 0}},
      {0x10, {0, 0, 0}, {0x01, 0x02, 0x03}},
  };
  for (const Case& c : cases) comm->reply(3, 0, CommReply{BI_SUCCESS, {0, 0, c.deviceStatus}, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.deviceStatus});
    auto lib = library();
    auto status = chars(3), more = chars(3), info = chars(4);
    EXPECT_EQ(lib->ExtSendCommand(3, status.get(), more.get(), info.get()), BI_SUCCESS);
    EXPECT_EQ(bytes(more.get()), c.moreStatus);
    EXPECT_EQ(bytes(info.get()), c.moreInfo);
  }
  EXPECT_EQ(kernel->sent.back(), (std::pair<std::int16_t, std::int16_t>{48, 0}));
}

TEST_F(Device, ExtSendCommandWithoutItsStatusArraysSendsNothing) {
  auto lib = library();
  auto status = chars(3);
  EXPECT_EQ(
      testing_support::errorOf([&] { lib->ExtSendCommand(3, status.get(), nullptr, nullptr); }),
      plat::rt::ObjectNotSet);
  EXPECT_EQ(sends(), 0u);
}

TEST_F(Device, GetMoreStatusAbortsSilentlyWhenRetriesRunOut) {
  comm->reply(48, 0, CommReply{BI_SUCCESS, {0, 0x10, 0}, {}});
  auto lib = library();
  lib->SETNUMBEROFRETRIES(1);
  auto more = chars(3), info = chars(0);
  EXPECT_EQ(lib->GetMoreStatus(more.get(), info.get()), BI_SUCCESS);
  EXPECT_EQ(sends(), 2u);
  EXPECT_TRUE(lib->IsAbort());
  EXPECT_TRUE(gui->messages().empty());
  EXPECT_TRUE(evaluationErrors().empty());
}

TEST_F(Device, FindingACommandWalksTheDataSetOnceAndKeepsAMissOutOfTheCache) {
  comm->reply(3, 0, std::vector<std::uint8_t>{});
  auto lib = library();
  lib->SendCommand(3);
  lib->SendCommand(-1);
  lib->SendCommand(3);
  EXPECT_EQ(sends(), 2u);
  EXPECT_EQ(evaluationErrors(),
            std::vector<std::string>{internalError("Command \"-1\" not found!")});
}

TEST_F(Device, SetXmtrDataRefusesAByteBeyondTheTwentyFifth) {
  auto lib = library();
  lib->SetXmtrData(24, 0x01, ddbhT__ABORT__);
  EXPECT_EQ(testing_support::errorOf([&] { lib->SetXmtrData(25, 0x01, ddbhT__ABORT__); }),
            plat::rt::SubscriptOutOfRange);
}

// ---- status texts -------------------------------------------------------------------------

TEST_F(Device, DisplayCommAndDeviceStatusJoinTheBitTexts) {
  struct Case {
    bool device;
    std::int16_t value;
    const char* title;
    const char* prompt;  // empty: reported instead
    const char* error;
  };
  const Case cases[] = {
      {false, 0x12, "Communication error", "Buffer overflow\r\nFraming error", ""},
      {false, 0x88, "Communication error", "Longitudinal parity error", ""},
      {false, 0x04, "", "", "Comm status \"4\" not found!"},
      {false, 0x80, "", "", "Comm status \"128\" not found!"},
      {true, 0x90, "Hardware Device Status",
       "Field device has more status available\r\nField device has malfunctioned due to a "
       "hardware error or failure",
       ""},
      {true, 0, "", "", "Device status \"0\" not found!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto lib = library();
    if (*c.prompt) gui->answer(BI_SUCCESS);
    const std::size_t errors = evaluationErrors().size();
    if (c.device)
      lib->DisplayDeviceStatus(c.value);
    else
      lib->DisplayCommStatus(c.value);
    if (*c.prompt) {
      EXPECT_EQ(gui->messages().back().title, c.title);
      EXPECT_EQ(gui->messages().back().prompt, c.prompt);
      EXPECT_EQ(gui->messages().back().icon, ddmiExclamation);
      EXPECT_FALSE(lib->IsAbort());
    } else {
      ASSERT_EQ(evaluationErrors().size(), errors + 1);
      EXPECT_EQ(evaluationErrors().back(), internalError(c.error));
      EXPECT_TRUE(lib->IsAbort());
    }
  }
}

TEST_F(Device, CancelledStatusMessageAbortsWithoutNotice) {
  auto lib = library();
  gui->answer(BI_ABORT);
  lib->DisplayDeviceStatus(0x01);
  EXPECT_TRUE(lib->IsAbort());
  EXPECT_EQ(gui->messages().size(), 1u);
}

TEST_F(Device, RspcodeStringIsCutToLength) {
  auto lib = library();
  auto textOf = [&](std::int16_t code, std::int16_t length) {
    auto a = create<_CCharArray>();
    a->Size(40);
    a->text("previous");
    lib->RspcodeString(3, code, a.get(), length);
    return plat::RTrim(a->text());  // the array reads back padded with blanks
  };
  EXPECT_EQ(textOf(5, 10), "Too few da");
  EXPECT_EQ(textOf(16, 40), "Access restricted");
  EXPECT_EQ(textOf(9, 40), "");
  EXPECT_EQ(
      evaluationErrors(),
      std::vector<std::string>{internalError("Response code \"9\" for command \"3\" not found!")});
}

TEST_F(Device, DisplayResponseStatusShowsTheCommandsDescription) {
  auto lib = library();
  gui->answer(BI_SUCCESS);
  lib->DisplayResponseStatus(3, 16);
  EXPECT_EQ(gui->messages().back().title, "Data Response Codes");
  EXPECT_EQ(gui->messages().back().prompt, "Access restricted");
  EXPECT_EQ(gui->messages().back().icon, ddmiInformation);
}

TEST_F(Device, StatusCodeStringsComeFromTheBitEnumerators) {
  data->add(statusVariable("xmtr_status", {{1, "Sensor fault|de|Sensorfehler"}, {4, "Low supply"}})
                ->MakeObject());
  data->add(variable("plain", ddvTInt, Variant(std::int32_t{0}))->MakeObject());
  auto lib = library();
  std::string s = "before";
  lib->GetStatusCodeString("xmtr_status", 5, s);
  EXPECT_EQ(s, "Sensor fault|de|Sensorfehler\r\nLow supply");
  EXPECT_TRUE(evaluationErrors().empty());

  lib->GetStatusCodeString("xmtr_status", 2, s);
  EXPECT_EQ(s, "");
  EXPECT_EQ(evaluationErrors(), std::vector<std::string>{internalError(
                                    "Status \"2\" in status variable \"xmtr_status\" not found!")});

  s = "kept";
  lib->GetStatusCodeString("plain", 1, s);
  EXPECT_EQ(s, "kept");
  const std::vector<std::string> wrongType = {
      internalError("Variable \"plain\" has the wrong type!"),
      internalError("Status \"1\" in status variable \"plain\" not found!")};
  const std::vector<std::string> errors = evaluationErrors();
  EXPECT_EQ(std::vector<std::string>(errors.begin() + 1, errors.end()), wrongType);

  gui->LanguageID("de");
  gui->answer(BI_SUCCESS);
  lib->DisplayXmtrStatus("xmtr_status", 1);
  EXPECT_EQ(gui->messages().back().prompt, "Sensorfehler");
  EXPECT_EQ(gui->messages().back().title, "Hardware-Gerätestatus");
}

}  // namespace
}  // namespace builtins_test
