// The item codec on each wrapper's options: where the FDT wrapper's records and the test
// wrapper differ, one case shows both answers.
#include "stdlib/codec/item_codec.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/codec/fuzz/fuzz_entries.h"
#include "testing/corpus_replay.h"
#include "testing/data_items.h"

namespace item_codec_tests {
namespace {

using namespace VXRHartTypes;
using HartItemCodec::DecodeEnd;
using HartItemCodec::Options;
using plat::ComPtr;
using plat::Variant;

constexpr std::int32_t kUntouchedValue = 0x55;

// Answers faults as a wrapper does: a critical one fails its result, a cancelled one too.
class RecordingOwner final : public HartItemCodec::ItemCodecOwner {
 public:
  bool cancels = false;
  std::vector<std::int32_t> faults;
  int shortReplies = 0;
  int storeReads = 0;

  bool ItemFault(std::int32_t textId, bool critical, std::string_view) override {
    faults.push_back(textId);
    return critical || cancels;
  }
  std::string ReplyTooShort() override {
    ++shortReplies;
    return "Not enough bytes received!";
  }
  ComPtr<VXRHartComps::IDDWorkerDB> WorkerDB() override {
    ++storeReads;
    return nullptr;
  }
};

using testing_support::data_items::emptyReference;
using testing_support::data_items::itemList;
using testing_support::data_items::unboundItem;

ComPtr<_CVariable> codecVariable(std::string_view name, enumDDVariableType kind, std::int16_t size,
                                 const Variant& value = Variant(kUntouchedValue)) {
  auto v = testing_support::data_items::variable(name, kind, size);
  v->Value(value);
  return v;
}

ComPtr<_CDataItem> of(const ComPtr<_CVariable>& v, std::int32_t mask = 0) {
  return testing_support::data_items::item(v, mask);
}

ComPtr<_CDataItem> fixed(std::int32_t value, std::int32_t mask = 0) {
  return testing_support::data_items::constant(value, mask);
}

// The values the encoder gives, in order.
struct RecordedValues final : HartItemCodec::NamedValues {
  struct Entry {
    std::string name;
    Variant value;
  };
  std::vector<Entry> entries;
  void Add(std::string_view name, const Variant& value) override {
    entries.push_back({std::string(name), value});
  }
  void Clear() override { entries.clear(); }
};

struct Preset {
  const char* name;
  const Options* options;
};
const Preset kPresets[] = {{"channel", &HartItemCodec::kChannelOptions},
                           {"program", &HartItemCodec::kProgramOptions}};

TEST(ItemCodec, EncodingFollowsEachWrappersOptions) {
  struct Expect {
    std::string bytes;
    std::size_t values;
    int storeReads;
  };
  struct Case {
    const char* name;
    std::int16_t number;
    bool cancels;
    std::function<std::vector<ComPtr<_CDataItem>>()> items;
    std::vector<std::int32_t> faults;
    Expect channel, program;
  };
  const Case cases[] = {
      {"a critical fault empties the program's request",
       3,
       false,
       [] {
         return std::vector{of(codecVariable("odd", ddvTBitString, 1)), fixed(0x12)};
       },
       {HartItemCodec::kTextUnsupported},
       {"12", 0, 0},
       {"", 0, 0}},
      {"an item without variable empties the program's request",
       3,
       false,
       [] {
         return std::vector{fixed(0x11), unboundItem("gone"), fixed(0x12)};
       },
       {HartItemCodec::kTextUndefined},
       {"11 12", 0, 0},
       {"", 0, 0}},
      {"an open group the user lets pass goes on",
       3,
       false,
       [] {
         return std::vector{fixed(5, 0x0F), fixed(7)};
       },
       {HartItemCodec::kTextMaskOpen},
       {"05 07", 0, 0},
       {"05 07", 2, 0}},
      {"an open group the user cancels empties the program's request",
       3,
       true,
       [] {
         return std::vector{fixed(5, 0x0F), fixed(7)};
       },
       {HartItemCodec::kTextMaskOpen},
       {"05 07", 0, 0},
       {"", 0, 0}},
      {"the program's group grows with its masks",
       3,
       false,
       [] {
         return std::vector{fixed(5, 0x0F), fixed(0, 0x0F00), fixed(0x77)};
       },
       {HartItemCodec::kTextMaskOpen},
       {"05 77", 0, 0},
       {"05 00 77", 3, 0}},
      {"a command above 255 goes first",
       768,
       false,
       [] { return std::vector{fixed(1)}; },
       {},
       {"03 00 01", 0, 0},
       {"03 00 01", 1, 0}},
      {"a masked variable in recursion is read again on the program",
       3,
       false,
       [] {
         auto v = codecVariable("looped", ddvTUnsigned, 1, Variant(0x12));
         v->InRecursion(true);
         return std::vector{of(v, 0xFF)};
       },
       {},
       {"12", 0, 0},
       {"12", 1, 1}},
  };
  for (const Case& c : cases) {
    for (const Preset& p : kPresets) {
      SCOPED_TRACE(std::string(c.name) + " on the " + p.name);
      RecordingOwner owner;
      owner.cancels = c.cancels;
      auto items = itemList(c.items());
      RecordedValues values;
      const bool program = p.options == &HartItemCodec::kProgramOptions;
      const HartItemCodec::HartStream bytes = HartItemCodec::encodeItems(
          *p.options, owner, items.get(), c.number, program ? &values : nullptr);
      const Expect& e = program ? c.program : c.channel;
      EXPECT_EQ(bytes.hex(), e.bytes);
      EXPECT_EQ(values.entries.size(), e.values);
      EXPECT_EQ(owner.faults, c.faults);
      EXPECT_EQ(owner.storeReads, e.storeReads);
    }
  }
}

TEST(ItemCodec, OverridesAndNamedValuesGoWithTheBytes) {
  RecordingOwner owner;
  auto v = codecVariable("pv", ddvTUnsigned, 2, Variant(0x1234));
  auto items = itemList({fixed(9), of(v)});
  const HartItemCodec::ValueOverrides overrides{{v.get(), Variant(0x0102)}};
  RecordedValues values;
  const auto bytes = HartItemCodec::encodeItems(HartItemCodec::kProgramOptions, owner, items.get(),
                                                3, &values, &overrides);
  EXPECT_EQ(bytes.hex(), "09 01 02");
  ASSERT_EQ(values.entries.size(), 2u);
  EXPECT_EQ(values.entries[0].name, "");
  EXPECT_EQ(values.entries[1].name, "pv");
  EXPECT_EQ(values.entries[1].value.toI4(), 0x0102);
  EXPECT_EQ(v->Value().toI4(), 0x1234);  // the proposal writes no variable
}

TEST(ItemCodec, DecodingFollowsEachWrappersOptions) {
  struct Expect {
    DecodeEnd end;
    std::int32_t value;
    std::int32_t code;
    std::vector<std::int32_t> faults;
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::int32_t codeBefore;
    bool cancels;
    // The reply items around the watched variable.
    std::function<std::vector<ComPtr<_CDataItem>>(const ComPtr<_CVariable>&)> items;
    enumDDVariableType watchedKind;
    Expect channel, program;
  };
  const std::int32_t tooShort = HartItemCodec::kReplyTooShortCode;
  const Case cases[] = {
      {"an item without variable",
       "00 00 05 06",
       0,
       false,
       [](const ComPtr<_CVariable>& w) {
         return std::vector{fixed(0), fixed(0), unboundItem("gone"), of(w)};
       },
       ddvTUnsigned,
       {DecodeEnd::TooShort, kUntouchedValue, tooShort, {}},
       {DecodeEnd::Stopped, kUntouchedValue, 0, {HartItemCodec::kTextUndefined}}},
      {"a reference that reached nothing at the end",
       "00 00 05 06",
       0,
       false,
       [](const ComPtr<_CVariable>& w) {
         return std::vector{fixed(0), fixed(0), of(w), emptyReference()};
       },
       ddvTUnsigned,
       {DecodeEnd::Complete, 5, 0, {}},
       {DecodeEnd::Stopped, 5, 0, {HartItemCodec::kTextUndefined}}},
      {"a type no reply carries",
       "00 00 05 06",
       0,
       false,
       [](const ComPtr<_CVariable>& w) {
         return std::vector{fixed(0), fixed(0), of(codecVariable("odd", ddvTBitString, 1)), of(w)};
       },
       ddvTUnsigned,
       {DecodeEnd::TooShort, kUntouchedValue, tooShort, {}},
       {DecodeEnd::Stopped, kUntouchedValue, 0, {HartItemCodec::kTextUnsupported}}},
      {"a date its variable refuses",
       "00 00 00 00 00",
       0,
       false,
       [](const ComPtr<_CVariable>& w) {
         return std::vector{fixed(0), fixed(0), of(w)};
       },
       ddvTDate,
       {DecodeEnd::Complete, HartItemCodec::kDefaultDate, 0, {}},
       {DecodeEnd::Complete, 0, 0, {}}},
      {"a decoded value and an earlier error code",
       "00 00 05",
       7,
       false,
       [](const ComPtr<_CVariable>& w) {
         return std::vector{fixed(0), fixed(0), of(w)};
       },
       ddvTUnsigned,
       {DecodeEnd::Complete, 5, 0, {}},
       {DecodeEnd::Complete, 5, 7, {}}},
      {"an open group the user cancels",
       "00 05",
       0,
       true,
       [](const ComPtr<_CVariable>& w) {
         return std::vector{fixed(0, 0x0F), of(w)};
       },
       ddvTUnsigned,
       {DecodeEnd::Complete, 5, 0, {HartItemCodec::kTextMaskOpen}},
       {DecodeEnd::Stopped, kUntouchedValue, 0, {HartItemCodec::kTextMaskOpen}}},
      {"a reply too short for its items",
       "00 00",
       0,
       false,
       [](const ComPtr<_CVariable>& w) {
         return std::vector{fixed(0), fixed(0), of(w)};
       },
       ddvTUnsigned,
       {DecodeEnd::TooShort, kUntouchedValue, tooShort, {}},
       {DecodeEnd::TooShort, kUntouchedValue, tooShort, {}}},
  };
  for (const Case& c : cases) {
    for (const Preset& p : kPresets) {
      SCOPED_TRACE(std::string(c.name) + " on the " + p.name);
      RecordingOwner owner;
      owner.cancels = c.cancels;
      auto watched = codecVariable("watched", c.watchedKind, 1);
      watched->ErrorCode(c.codeBefore);
      auto items = itemList(c.items(watched));
      HartItemCodec::HartStream bytes;
      bytes.hex(c.bytes);
      const Expect& e = p.options == &HartItemCodec::kProgramOptions ? c.program : c.channel;
      EXPECT_EQ(HartItemCodec::decodeItems(*p.options, owner, items.get(), 3, bytes), e.end);
      EXPECT_EQ(watched->Value().toI4(), e.value);
      EXPECT_EQ(watched->ErrorCode(), e.code);
      EXPECT_EQ(owner.faults, e.faults);
      EXPECT_EQ(owner.shortReplies, e.end == DecodeEnd::TooShort ? 1 : 0);
    }
  }
}

// A reply that ends inside its last field fails that field whatever its kind: a text is not
// taken as the shorter text the bytes left hold, on either wrapper. The variable keeps its
// value and says why; the earlier one has its value.
TEST(ItemCodec, AFieldTheReplyCutsShortFailsWhateverItsKind) {
  struct Case {
    enumDDVariableType kind;
    std::int16_t size;
    const char* bytes;  // the first variable's byte, then the cut field
  };
  const Case cases[] = {
      {ddvTASCII, 8, "07 57 45 54 20 57 45"},
      {ddvTASCII, 8, "07 57"},
      {ddvTPassword, 4, "07 31 32 33"},
      {ddvTPackedASCII, 8, "07 00 00 00 00"},
      {ddvTUnsigned, 2, "07 01"},
      {ddvTInt, 3, "07 01 02"},
      {ddvTFloat, 0, "07 40 A0 00"},
      {ddvTDouble, 0, "07 40 14 00 00 00 00 00"},
      {ddvTDate, 0, "07 01 01"},
      {ddvTEnumerator, 2, "07"},
  };
  const Variant before("55");
  for (const Case& c : cases) {
    for (const Preset& p : kPresets) {
      SCOPED_TRACE(std::string(c.bytes) + " for kind " + std::to_string(c.kind) + " on the " +
                   p.name);
      RecordingOwner owner;
      auto first = codecVariable("first", ddvTUnsigned, 1);
      auto cut = codecVariable("cut", c.kind, c.size, before);
      auto items = itemList({fixed(0), fixed(0), of(first), of(cut)});
      HartItemCodec::HartStream bytes;
      bytes.hex(std::string("00 00 ") + c.bytes);
      EXPECT_EQ(HartItemCodec::decodeItems(*p.options, owner, items.get(), 3, bytes),
                DecodeEnd::TooShort);
      EXPECT_EQ(first->Value().toI4(), 7);
      EXPECT_EQ(cut->Value().toText(), "55");
      EXPECT_EQ(cut->ErrorCode(), HartItemCodec::kReplyTooShortCode);
      EXPECT_EQ(cut->ErrorText(), "Not enough bytes received!");
      EXPECT_EQ(owner.shortReplies, 1);
    }
  }
}

TEST(ItemCodecReplyCorpus, EveryReplyEndsDecodedReportedOrTooShort) {
  EXPECT_GT(testing_support::replayCorpus("stdlib/codec/tests/reply_corpus",
                                          &HartItemCodec::fuzz::decodeReply),
            6u);
}

}  // namespace
}  // namespace item_codec_tests
