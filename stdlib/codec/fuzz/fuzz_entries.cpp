#include "stdlib/codec/fuzz/fuzz_entries.h"

#include <cstdlib>
#include <string>

#include "ddtypes/ddtypes.h"
#include "stdlib/codec/item_codec.h"
#include "testing/data_items.h"

namespace HartItemCodec::fuzz {
namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

constexpr std::int32_t kUntouched = 0x5A;

class FuzzOwner final : public ItemCodecOwner {
 public:
  explicit FuzzOwner(bool failing) : failing_(failing) {}
  bool ItemFault(std::int32_t, bool critical, std::string_view) override {
    return critical || failing_;
  }
  std::string ReplyTooShort() override { return "Not enough bytes received!"; }
  plat::ComPtr<VXRHartComps::IDDWorkerDB> WorkerDB() override { return nullptr; }

 private:
  bool failing_;
};

ComPtr<_CVariable> fuzzVariable(std::string_view name, enumDDVariableType kind, std::int16_t size) {
  auto v = testing_support::data_items::variable(name, kind, size);
  v->Value(Variant(kUntouched));
  return v;
}

bool untouched(_CVariable* v) {
  return v->Value().toI4() == kUntouched && v->ErrorCode() == 0 && !v->Available();
}

}  // namespace

void decodeReply(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::uint8_t mode = data[0];
  const Options& options = (mode & 1) ? kProgramOptions : kChannelOptions;
  FuzzOwner owner((mode & 4) != 0);
  auto info = fuzzVariable("info", ddvTUnsigned, 1);
  auto pending = fuzzVariable("pending", ddvTUnsigned, 2);
  pending->ToBeWritten(true);
  auto last = fuzzVariable("last", ddvTUnsigned, 1);
  auto constant = testing_support::data_items::constant(0);
  auto items = create<_CDataItemList>();
  for (const ComPtr<_CDataItem>& i :
       {testing_support::data_items::item(fuzzVariable("rc", ddvTUnsigned, 1)),
        testing_support::data_items::item(fuzzVariable("ds", ddvTUnsigned, 1)),
        testing_support::data_items::item(fuzzVariable("low", ddvTUnsigned, 1), 0x0F),
        testing_support::data_items::item(fuzzVariable("high", ddvTUnsigned, 1), 0xF0), constant,
        testing_support::data_items::item(fuzzVariable("f", ddvTFloat, 0)),
        testing_support::data_items::item(fuzzVariable("d", ddvTDouble, 0)),
        testing_support::data_items::item(fuzzVariable("i", ddvTInt, 2)),
        testing_support::data_items::item(info, 0, true),
        testing_support::data_items::item(pending),
        testing_support::data_items::item(fuzzVariable("tag", ddvTPackedASCII, 8)),
        testing_support::data_items::item(fuzzVariable("text", ddvTASCII, 4)),
        testing_support::data_items::item(fuzzVariable("date", ddvTDate, 3)),
        testing_support::data_items::item(last)})
    items->Add(i.get());
  HartStream bytes(options.errorSource);
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (std::size_t k = 1; k < size; ++k) {
    hex += kDigits[data[k] >> 4];
    hex += kDigits[data[k] & 15];
  }
  bytes.hex(hex);
  const DecodeEnd end = decodeItems(options, owner, items.get(), (mode & 2) ? 768 : 3, bytes);
  // Kept out of the decoding: the Info item's value and the unsent change.
  if (info->Value().toI4() != kUntouched || info->Available()) std::abort();
  if (pending->Value().toI4() != kUntouched || pending->Available()) std::abort();
  // A decoding that stopped on a fault never reached the last item.
  if (end == DecodeEnd::Stopped && !untouched(last.get())) std::abort();
  // A complete decoding of a device's bytes reached every item.
  if (end == DecodeEnd::Complete && !last->Available()) std::abort();
}

}  // namespace HartItemCodec::fuzz
