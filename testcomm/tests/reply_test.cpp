// The program's answer into status, error codes and values; the request and the proposed reply
// as bytes and named values; the DDL error messages.
#include <cmath>

#include "testing/test_comm_wrapper_fixture.h"

namespace VXRHartLibTest {
namespace {

using namespace testing_support::testcomm;

using VXRHartLib::languagePart;

std::string english(std::string_view text) { return languagePart(text, "en"); }

class Replies : public WrapperTest {
 protected:
  Replies() {
    auto code = create<_CResponseCode>();
    code->Value(5);
    code->Description("Level sensor not ready");
    code->Kind(ddrcTMISC_ERROR);
    status->ResponseCodes()->Add(code.get());
    withData->ResponseCodes()->Add(code->GetCopy().get());
    pv->Value(Variant(7.0f));
  }
  ComPtr<_CVariable> responseCode = variable("response_code", ddvTUnsigned, 1);
  ComPtr<_CVariable> deviceStatus = variable("device_status", ddvTBitEnumerator, 1);
  ComPtr<_CVariable> pv = variable("pv", ddvTFloat);
  ComPtr<_CTransaction> status = transaction({}, {item(responseCode), item(deviceStatus)});
  ComPtr<_CTransaction> withData =
      transaction({}, {item(responseCode), item(deviceStatus), item(pv)});
};

TEST_F(Replies, GiveStatusResultErrorsAndDataByTheTable) {
  constexpr std::int32_t kUnchecked = -1;
  const struct {
    const char* name;
    const char* hex;
    bool data;  // the transaction has a float after the status items
    std::vector<std::uint8_t> status;
    std::int32_t lastResult;
    std::int32_t code;  // on the last reply variable
    const char* text;
    bool answered;
  } kCases[] = {
      {"two bytes", "00 40", false, {0, 0, 0x40}, 0, 0, "", true},
      {"one byte", "00", true, {0, 144, 0}, -3, kUnchecked, "", false},
      {"no bytes", "", true, {0, 144, 0}, -3, kUnchecked, "", false},
      {"no byte text", "0G 1", true, {0, 144, 0}, -3, kUnchecked, "", false},
      {"communication error",
       "82 10",
       true,
       {0, 0x82, 0x10},
       0,
       0x100082,
       "Communication error",
       true},
      {"busy", "20 00", true, {32, 0, 0}, 0, 0x100020, "Device is busy", true},
      {"access restricted", "10 00", true, {16, 0, 0}, 0, 0x100010, "Access restricted", true},
      {"described by the command",
       "05 00",
       true,
       {5, 0, 0},
       0,
       0x100005,
       "Level sensor not ready",
       true},
      {"beyond the standard texts", "41 00", true, {65, 0, 0}, 0, 0x100041, "specific error", true},
      {"short data field",
       "00 00 3F C0",
       true,
       {0, 0, 0},
       -1,
       0x100000,
       "Not enough bytes received!",
       true},
      {"data", "00 00 3F C0 00 00", true, {0, 0, 0}, 0, 0, "", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    pv->ErrorCode(0);
    pv->ErrorText("");
    wrapper->LastResult(VXRHartComps::BI_SUCCESS);
    ComPtr<_CTransaction> t = c.data ? withData : status;
    EXPECT_EQ(wrapper->ProcessReply(t.get(), nullptr, answer(c.hex).get()), c.answered);
    EXPECT_EQ(wrapper->LastStatus(), c.status);
    EXPECT_EQ(wrapper->LastResult(), c.lastResult);
    if (c.code == kUnchecked) continue;
    ComPtr<_CVariable> last = c.data ? pv : deviceStatus;
    EXPECT_EQ(last->ErrorCode(), c.code);
    EXPECT_EQ(english(last->ErrorText()), c.text);
  }
  EXPECT_FLOAT_EQ(pv->Value().toR4(), 1.5f);
  EXPECT_TRUE(pv->Available());
}

TEST_F(Replies, ACommunicationErrorLeavesItsCodeAndTextOnEveryReplyVariable) {
  responseCode->Value(Variant(0));
  wrapper->ProcessReply(withData.get(), nullptr, answer("82 10 3F C0 00 00").get());
  for (const auto& v : {responseCode, deviceStatus, pv}) {
    EXPECT_EQ(v->ErrorCode(), 0x100082) << v->Definition()->Name();
    EXPECT_EQ(english(v->ErrorText()), "Communication error");
  }
  // The error byte is no response code, the bytes after it no value.
  EXPECT_EQ(responseCode->Value().toI4(), 0);
  EXPECT_FLOAT_EQ(pv->Value().toR4(), 7.0f);
}

TEST_F(Replies, LastDataIsWhatFollowsTheStatusBytes) {
  wrapper->ProcessReply(status.get(), nullptr, answer("00 40 01 02").get());
  EXPECT_EQ(wrapper->LastData(), (std::vector<std::uint8_t>{1, 2}));
  wrapper->ProcessReply(status.get(), nullptr, answer("00 40").get());
  EXPECT_TRUE(wrapper->LastData().empty());
  EXPECT_TRUE(wrapper->ProcessReply(status.get(), nullptr, answer("00 40", 3, 3).get()));
  EXPECT_FALSE(wrapper->ProcessReply(status.get(), nullptr, answer("00 40", 3, 4).get()));
}

TEST_F(Replies, APendingEditIsNeitherProposedOverNorReplacedByTheReply) {
  pv->ToBeWritten(true);
  pv->Class()->ClassInfo(ddvCDynamic, true);
  pv->ConstantUnit("%");
  pv->Value(Variant(50.0f));
  const VXRHartLib::ValueOverrides proposal = wrapper->ProposedReply(withData.get());
  ASSERT_EQ(proposal.count(pv.get()), 1u);
  const double proposed = proposal.at(pv.get()).toR8();
  EXPECT_GE(proposed, 55.0);
  EXPECT_LE(proposed, 65.0);
  EXPECT_FLOAT_EQ(pv->Value().toR4(), 50.0f);
  wrapper->ProcessReply(withData.get(), nullptr, answer("00 00 3F C0 00 00").get());
  EXPECT_FLOAT_EQ(pv->Value().toR4(), 50.0f);
  EXPECT_TRUE(pv->ToBeWritten());
}

TEST_F(Replies, ADynamicVariableWithoutReplyKeepsItsValue) {
  pv->Class()->ClassInfo(ddvCDynamic, true);
  pv->ConstantUnit("mA");
  pv->Value(Variant(4.0f));
  const double proposed = wrapper->ProposedReply(withData.get()).at(pv.get()).toR8();
  EXPECT_GE(proposed, 7.2 - 2);
  EXPECT_LE(proposed, 7.2 + 2);
  EXPECT_FALSE(wrapper->ProcessReply(withData.get(), nullptr, answer("").get()));
  EXPECT_FLOAT_EQ(pv->Value().toR4(), 4.0f);
}

TEST_F(Replies, TheProposalCarriesTheLastStatusBytes) {
  wrapper->ProcessReply(status.get(), nullptr, answer("04 40 01").get());
  VXRHartLib::ValueOverrides proposal = wrapper->ProposedReply(withData.get());
  EXPECT_EQ(proposal.at(responseCode.get()).toI4(), 4);
  EXPECT_EQ(proposal.at(deviceStatus.get()).toI4(), 0x40);
  // The device status is taken from a reply with data only.
  wrapper->ProcessReply(status.get(), nullptr, answer("04 40").get());
  proposal = wrapper->ProposedReply(withData.get());
  EXPECT_EQ(proposal.at(responseCode.get()).toI4(), 4);
  EXPECT_EQ(proposal.at(deviceStatus.get()).toI4(), 0);
  // Nothing is written: the variable keeps the reply's value.
  EXPECT_EQ(deviceStatus->Value().toI4(), 0x40);
}

class Encoding : public WrapperTest {
 protected:
  ComPtr<_CVariable> high = variable("high", ddvTUnsigned, 1);
  ComPtr<_CVariable> low = variable("low", ddvTUnsigned, 1);
  ComPtr<_CVariable> next = variable("next", ddvTUnsigned, 1);
  void SetUp() override {
    high->Value(Variant(0xA));
    low->Value(Variant(0x5));
    next->Value(Variant(0x77));
  }
  VXRHartLib::CDDTestCommWrapper::Encoded encode(const std::vector<ComPtr<_CDataItem>>& items) {
    return wrapper->EncodeItems(transaction(items, {})->Request().get(), nullptr);
  }
};

TEST_F(Encoding, TwoMasksFillOneByteAndTheNextItemTakesTheFollowingByte) {
  const auto e = encode({item(high, 0xF0), item(low, 0x0F), item(next)});
  EXPECT_EQ(e.hex, "A5 77");
  EXPECT_EQ(wrapper->LastResult(), VXRHartComps::BI_SUCCESS);
  ASSERT_EQ(e.values->Count(), 3);
  EXPECT_EQ(e.values->Item(1)->Name(), "high");
  EXPECT_EQ(e.values->Item(3)->Value().toI4(), 0x77);
  EXPECT_TRUE(gui->messages().empty());
}

TEST_F(Encoding, AnOpenMaskBeforeAnUnmaskedItemIsReportedAndGoesOnUnlessCancelled) {
  gui->answer(VXRHartComps::BI_SUCCESS);
  EXPECT_EQ(encode({item(low, 0x0F), item(next)}).hex, "05 77");
  EXPECT_EQ(wrapper->LastResult(), VXRHartComps::BI_SUCCESS);
  ASSERT_EQ(gui->messages().size(), 1u);
  const auto& m = gui->messages()[0];
  EXPECT_EQ(english(m.prompt), "Masked command request byte not completed!");
  EXPECT_EQ(english(m.title), "Syntax error");
  EXPECT_EQ(english(m.helpString), "Syntax error in DDL declaration");
  EXPECT_EQ(m.delayTime, -1);
  EXPECT_EQ(m.icon, VXRHartComps::ddmiCritical);

  gui->answer(VXRHartComps::BI_ABORT);
  const auto cancelled = encode({item(low, 0x0F), item(next)});
  EXPECT_EQ(cancelled.hex, "");
  EXPECT_EQ(cancelled.values->Count(), 0);
  EXPECT_EQ(wrapper->LastResult(), VXRHartComps::BI_ERROR);
}

TEST_F(Encoding, CriticalFaultsEmptyTheRequest) {
  const struct {
    const char* name;
    ComPtr<_CDataItem> faulty;
    const char* prompt;
  } kCases[] = {
      {"unsupported kind", item(variable("bits", ddvTBitString, 2)),
       "Variable \"bits\" has an unsupported type!"},
      {"undefined variable", unboundItem("not_in_driver"),
       "Variable \"not_in_driver\" not defined!"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    gui->answer(VXRHartComps::BI_SUCCESS);
    const std::size_t before = gui->messages().size();
    const auto e = encode({item(next), c.faulty, item(high)});
    EXPECT_EQ(e.hex, "");
    EXPECT_EQ(e.values->Count(), 0);
    EXPECT_EQ(wrapper->LastResult(), VXRHartComps::BI_ERROR);
    ASSERT_EQ(gui->messages().size(), before + 1);
    const auto& m = gui->messages().back();
    EXPECT_EQ(english(m.prompt), c.prompt);
    EXPECT_EQ(english(m.title), "Critical Error");
    EXPECT_EQ(m.delayTime, 300);
  }
}

TEST_F(Encoding, TheKindsTakeTheirWidths) {
  auto f = variable("f", ddvTFloat);
  f->Value(Variant(1.5f));
  auto text = variable("text", ddvTASCII, 3);
  text->Value(Variant("AB"));
  auto i = variable("i", ddvTInt, 2);
  i->Value(Variant(-2));
  auto date = variable("date", ddvTDate);
  date->Value(Variant(0x010203));
  EXPECT_EQ(encode({item(f), constant(9), item(i), item(date)}).hex,
            "3F C0 00 00 09 FF FE 01 02 03");
  EXPECT_EQ(encode({item(text)}).hex.size(), std::string("41 42 20").size());
}

TEST_F(Replies, ACommandZeroReplyRebuildsTheLongAddress) {
  const struct {
    const char* name;
    std::int32_t responseType;
    const char* hex;
    std::vector<std::pair<const char*, Variant>> values;
    const char* longAddress;
  } kCases[] = {
      {"short frame: the polling address", 0, "00 00 05 56", {}, "05"},
      {"long frame", 0, "00 00 FE 56 E5 05 06 02 03 05 00 0A 3C 51", {}, "16 E5 0A 3C 51"},
      {"long frame of 13 bytes: unchanged",
       0,
       "00 00 FE 56 E5 05 06 02 03 05 00 0A 3C",
       {},
       "16 E5 0A 3C 51"},
      {"status only: unchanged", 0, "00 00", {}, "16 E5 0A 3C 51"},
      {"named values",
       1,
       "",
       {{"manufacturer_id", Variant(0x57)},
        {"device_type", Variant(0xE1)},
        {"device_id", Variant(0x010203)}},
       "17 E1 01 02 03"},
      {"named values without the device id: unchanged",
       1,
       "",
       {{"manufacturer_id", Variant(0x56)}, {"device_type", Variant(0xE5)}},
       "17 E1 01 02 03"},
      {"named values of the wrong kind: unchanged",
       1,
       "",
       {{"manufacturer_id", Variant("x")},
        {"device_type", Variant(0xE5)},
        {"device_id", Variant(1)}},
       "17 E1 01 02 03"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto d = answer(c.hex, 0);
    d->PollingAddr(5);
    d->ResponseType(c.responseType);
    for (const auto& [name, value] : c.values) d->ResponseInfo()->Add(name, value);
    wrapper->ProcessReply(status.get(), nullptr, d.get());
    EXPECT_EQ(VXRHartLib::TestCommWrapperProbe::longAddress(*wrapper), c.longAddress);
  }
  // An unfinished command 0 leaves the address.
  auto unfinished = answer("00 00 07", 0, 2);
  wrapper->ProcessReply(status.get(), nullptr, unfinished.get());
  EXPECT_EQ(VXRHartLib::TestCommWrapperProbe::longAddress(*wrapper), "17 E1 01 02 03");
}

}  // namespace
}  // namespace VXRHartLibTest
