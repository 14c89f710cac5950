#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "stdlib/comm/tests/comm_fixture.h"
#include "stdlib/infra/xml_tools.h"

namespace comm_tests {
namespace {

std::string requestBytes(CCommunicationObject* r) {
  r->RequestData->Length(0);
  r->BuildRequestData();
  return r->RequestData->Length() ? r->RequestData->HexString(0, -1) : std::string();
}

void setReply(CCommunicationObject* r, std::string_view hex) {
  r->ResponseData->Length(0);
  r->ResponseData->HexString(0, hex);
}

ComPtr<_CVariable> valued(std::string_view name, enumDDVariableType kind, std::int16_t size,
                          const Variant& value) {
  auto v = variable(name, kind, size);
  v->Value(value);
  return v;
}

TEST_F(CommTest, RequestBytesFollowTheItemLayout) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::int16_t command;
    std::vector<ComPtr<_CDataItem>> items;
    std::string bytes;
  };
  const Case cases[] = {
      {"two masked items share a byte",
       130,
       {constant(0xA, 0xF0), constant(0x5, 0x0F), constant(7)},
       "A5 07"},
      {"a mask of 0x0100 opens two bytes closed only at FFFF",
       130,
       {constant(1, 0x0100), constant(0xFF, 0x00FF), constant(0x7F, 0xFE00), constant(0x55)},
       "FF FF 55"},
      {"a float that is not a number",
       130,
       {ref(valued("f", ddvTFloat, 4, Variant(nan))), constant(1)},
       "7F A0 00 00 01"},
      {"an infinite float", 130, {ref(valued("f", ddvTFloat, 4, Variant(inf)))}, "7F A0 00 00"},
      {"a float", 130, {ref(valued("f", ddvTFloat, 4, Variant(1.5)))}, "3F C0 00 00"},
      {"a double that is not a number takes eight bytes",
       130,
       {ref(valued("d", ddvTDouble, 8, Variant(nan))), constant(1)},
       "7F F8 00 00 00 00 00 00 01"},
      {"integers and unsigned kinds by size",
       130,
       {ref(valued("i", ddvTInt, 2, Variant(-2))), ref(valued("e", ddvTEnumerator, 1, Variant(3))),
        ref(valued("u", ddvTUnsigned, 3, Variant(0x010203)))},
       "FF FE 03 01 02 03"},
      {"packed ASCII of 8 characters in 6 bytes",
       130,
       {ref(valued("p", ddvTPackedASCII, 8, Variant("ABCDEFGH"))), constant(9)},
       "04 20 C4 14 61 C8 09"},
      {"ASCII padded to its size", 130, {ref(valued("a", ddvTASCII, 3, Variant("A")))}, "41 20 20"},
      {"a date in three bytes",
       130,
       {ref(valued("dt", ddvTDate, 3, Variant(0x01017C)))},
       "01 01 7C"},
      {"a 16-bit command's number first", 768, {constant(5)}, "03 00 05"},
  };
  for (const Case& c : cases) {
    auto t = transaction(c.items, {});
    EXPECT_EQ(requestBytes(record(c.command, t.get()).get()), c.bytes) << c.name;
  }
}

TEST_F(CommTest, PackedAsciiOfTenCharactersTakesEightBytes) {
  auto t =
      transaction({ref(valued("p", ddvTPackedASCII, 10, Variant("ABCDEFGHIJ"))), constant(1)}, {});
  auto r = record(130, t.get());
  requestBytes(r.get());
  EXPECT_EQ(r->RequestData->Length(), 9);
  EXPECT_EQ(r->RequestData->Unsigned(8, 1), 1);
}

TEST_F(CommTest, DataFaultsOfTheItemsAreReportedAndTheBuildGoesOn) {
  gui->answer(VXRHartComps::BI_SUCCESS).answer(VXRHartComps::BI_SUCCESS);
  auto ghost = create<_CDataItem>();
  ghost->Initialize(dddiTDefinition);
  ghost->Definition(def("ghost").get());
  auto t = transaction({constant(3, 0x0F), constant(9), ghost, constant(4)}, {});
  comm->LastResult(VXRHartComps::BI_SUCCESS);
  EXPECT_EQ(requestBytes(record(130, t.get()).get()), "03 09 04");
  ASSERT_EQ(gui->messages().size(), 2u);
  EXPECT_EQ(
      gui->messages()[0].title,
      "Syntax error|de|Syntaxfehler|fr|Erreur de syntaxe|it|Errore di sintassi|es|Error de sintaxis|ru|Синтаксическая ошибка");
  EXPECT_EQ(gui->messages()[0].prompt.substr(0, 42), "Masked command request byte not completed!");
  EXPECT_EQ(gui->messages()[1].prompt.substr(0, 26), "Variable \"ghost\" not defin");
  EXPECT_EQ(gui->messages()[1].icon, VXRHartComps::ddmiCritical);
  EXPECT_EQ(comm->LastResult(), VXRHartComps::BI_ERROR) << "a critical report fails the command";
}

TEST_F(CommTest, RepliesAreDecodedIntoTheReplyVariables) {
  auto rc = constant(0), ds = constant(0);
  auto hi = variable("hi", ddvTUnsigned, 1), lo = variable("lo", ddvTUnsigned, 1);
  auto f = variable("f", ddvTFloat, 4);
  auto info = variable("info", ddvTUnsigned, 1);
  info->Value(Variant(77));
  auto pending = variable("pending", ddvTUnsigned, 1);
  pending->Value(Variant(66));
  pending->ToBeWritten(true);
  auto tag = variable("tag", ddvTPackedASCII, 8);
  auto last = variable("last", ddvTUnsigned, 2);
  auto t = transaction({}, {rc, ds, ref(hi, 0xF0), ref(lo, 0x0F), ref(f), ref(info, 0, true),
                            ref(pending), ref(tag), ref(last)});
  auto r = record(130, t.get());
  setReply(r.get(), "00 00 A5 3F C0 00 00 11 22 04 20 C4 14 61 C8 01 02 FF");
  EXPECT_TRUE(r->ReadReply());
  EXPECT_EQ(hi->Value().toI4(), 0xA);
  EXPECT_EQ(lo->Value().toI4(), 0x5);
  EXPECT_DOUBLE_EQ(f->Value().toR8(), 1.5);
  EXPECT_EQ(info->Value().toI4(), 77) << "an information item is consumed, not stored";
  EXPECT_EQ(pending->Value().toI4(), 66) << "a pending change is kept";
  EXPECT_EQ(tag->Value().toText(), "ABCDEFGH");
  EXPECT_EQ(last->Value().toI4(), 0x0102) << "leftover bytes are ignored";
  EXPECT_TRUE(last->Available());
}

// A device's 4-byte float is stored as the single it is, so documents show the digits the device
// sent; an 8-byte one stays a double.
TEST_F(CommTest, FloatsAreStoredAtTheirOwnPrecision) {
  const struct Case {
    enumDDVariableType kind;
    std::int16_t size;
    const char* bytes;
    plat::VarType stored;
    const char* text;  // as a document writes it
  } cases[] = {
      {ddvTFloat, 4, "40 C3 33 33", plat::VT_R4, "6.1"},
      {ddvTFloat, 4, "3E 99 99 9A", plat::VT_R4, ".3"},
      {ddvTFloat, 4, "C2 C8 00 00", plat::VT_R4, "-100"},
      {ddvTDouble, 8, "40 18 66 66 66 66 66 66", plat::VT_R8, "6.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    auto v = variable("v", c.kind, c.size);
    auto t = transaction({}, {constant(0), constant(0), ref(v)});
    auto r = record(130, t.get());
    setReply(r.get(), std::string("00 00 ") + c.bytes);
    EXPECT_TRUE(r->ReadReply());
    EXPECT_EQ(v->Value().vt(), c.stored);
    EXPECT_EQ(VXRHCRVH__000Vav::xmlTools::XmlEscape(v->Value()), c.text);
  }
}

TEST_F(CommTest, ASixteenBitCommandsEchoIsSkipped) {
  auto v = variable("v", ddvTUnsigned, 1);
  auto t = transaction({}, {constant(0), constant(0), ref(v)});
  auto r = record(768, t.get());
  setReply(r.get(), "00 00 03 00 2A");
  EXPECT_TRUE(r->ReadReply());
  EXPECT_EQ(v->Value().toI4(), 0x2A);
}

TEST_F(CommTest, AReplyOneByteShortMarksTheRestAndFailsTheCommand) {
  auto a = variable("a", ddvTUnsigned, 1), b = variable("b", ddvTUnsigned, 2),
       c = variable("c", ddvTUnsigned, 1), d = variable("d", ddvTUnsigned, 1);
  d->ErrorCode(5);
  auto t = transaction({}, {constant(0), constant(0), ref(a), ref(b), ref(c), ref(d)});
  comm->LastResult(VXRHartComps::BI_SUCCESS);
  auto r = record(130, t.get());
  setReply(r.get(), "00 00 11 22");
  EXPECT_FALSE(r->ReadReply());
  EXPECT_EQ(a->Value().toI4(), 0x11);
  EXPECT_EQ(a->ErrorCode(), 0);
  for (const auto& v : {b, c}) {
    EXPECT_EQ(v->ErrorCode(), 0x100000);
    EXPECT_EQ(v->ErrorText().substr(0, 26), "Not enough bytes received!");
  }
  EXPECT_EQ(d->ErrorCode(), 5) << "an earlier error stays";
  EXPECT_EQ(comm->LastResult(), VXRHartComps::BI_ERROR);
}

// A decoded variable carries no error: an error code left from an earlier exchange goes with
// its text, so that no error code is ever left without one.
TEST_F(CommTest, ADecodedVariableLosesAnEarlierErrorCodeWithItsText) {
  auto v = variable("v", ddvTUnsigned, 1);
  v->ErrorCode(128);
  v->ErrorText("impossible to communicate with device");
  auto t = transaction({}, {constant(0), constant(0), ref(v)});
  auto r = record(130, t.get());
  setReply(r.get(), "00 00 2A");
  EXPECT_TRUE(r->ReadReply());
  EXPECT_EQ(v->Value().toI4(), 0x2A);
  EXPECT_EQ(v->ErrorCode(), 0);
  EXPECT_EQ(v->ErrorText(), "");
}

// Reply items whose reference reached nothing (a dynamic-variable slot code 250, "not used")
// have no variable: at the end of the reply they end the decoding, what the device sent for them
// passed over; before an item with a variable they leave the rest undecodable.
TEST_F(CommTest, ReplyItemsThatReachedNothingEndTheDecoding) {
  auto nothing = [] {
    auto i = create<_CDataItem>();
    i->Initialize(dddiTDefinition);
    return i;
  };
  struct Case {
    const char* name;
    bool trailing;
  };
  for (const Case& c : {Case{"at the end", true}, Case{"before a variable", false}}) {
    SCOPED_TRACE(c.name);
    auto a = variable("a", ddvTUnsigned, 1), b = variable("b", ddvTUnsigned, 1);
    std::vector<ComPtr<_CDataItem>> items{constant(0), constant(0), ref(a), nothing(), nothing()};
    if (!c.trailing) items.push_back(ref(b));
    auto t = transaction({}, items);
    comm->LastResult(VXRHartComps::BI_SUCCESS);
    auto r = record(3, t.get());
    setReply(r.get(), "00 00 11 FA 7F A0 00 00 22");
    EXPECT_EQ(r->ReadReply(), c.trailing);
    EXPECT_EQ(a->Value().toI4(), 0x11);
    EXPECT_EQ(a->ErrorCode(), 0);
    EXPECT_EQ(comm->LastResult(), c.trailing ? VXRHartComps::BI_SUCCESS : VXRHartComps::BI_ERROR);
    if (!c.trailing) {
      EXPECT_EQ(b->ErrorCode(), 0x100000);
    }
  }
}

TEST_F(CommTest, ADateTheVariableRejectsBecomesTheFirstOfJanuary1900) {
  auto date = variable("date", ddvTDate, 3);
  auto t = transaction({}, {constant(0), constant(0), ref(date)});
  auto r = record(130, t.get());
  setReply(r.get(), "00 00 00 00 00");
  EXPECT_TRUE(r->ReadReply());
  EXPECT_EQ(date->Value().toI4(), VXRHCRVH__000Vav::kDefaultDate);
  setReply(r.get(), "00 00 0F 03 7C");
  r->ReadReply();
  EXPECT_EQ(date->Value().toI4(), 0x0F037C);
}

TEST_F(CommTest, ReplyBytesForTheEmulatorComeFromTheCurrentValues) {
  auto v = valued("v", ddvTUnsigned, 2, Variant(0x1234));
  auto t = transaction({}, {constant(0), constant(64), ref(v)});
  auto r = record(130, t.get());
  setReply(r.get(), "01 02 03 04 05 06");
  r->BuildReplyData();
  EXPECT_EQ(r->ResponseData->HexString(0, -1), "00 40 12 34");
}

}  // namespace
}  // namespace comm_tests

#include "stdlib/comm/fuzz/fuzz_entries.h"
#include "testing/corpus_replay.h"

namespace comm_tests {
namespace {

TEST_F(CommTest, EveryCommittedResponseInputReadsSafely) {
  EXPECT_GT(testing_support::replayCorpus("stdlib/comm/tests/response_corpus",
                                          VXRHCRVH__000Vav::fuzz::readResponse),
            0u);
}

}  // namespace
}  // namespace comm_tests
