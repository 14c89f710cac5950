// The reply decoder of the tests' device driver and the byte helpers of its replies.
#include <bit>
#include <cstring>
#include <string>

#include "ddtypes/ddtypes.h"
#include "standins/emulator/hart_codec.h"
#include "testing/test_driver/test_driver.h"

namespace testing_support {

using namespace VXRHartTypes;

namespace {

int lowestBit(std::int32_t mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

plat::Variant decodeValue(_CVariable* v, const std::vector<std::uint8_t>& data, std::size_t at,
                          std::size_t size) {
  const enumDDVariableType kind = v->TypeInfo()->Kind();
  if (kind == ddvTFloat) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits = (bits << 8) | data[at + i];
    return plat::Variant(std::bit_cast<float>(bits));
  }
  if (kind == ddvTASCII || kind == ddvTPackedASCII || kind == ddvTPassword) {
    std::string s;
    if (kind == ddvTPackedASCII)
      HartEmulator::ByteReader({data.data() + at, size})
          .packedAscii(s, static_cast<std::size_t>(v->TypeInfo()->Size()));
    else
      s.assign(reinterpret_cast<const char*>(data.data() + at), size);
    s.erase(s.find_last_not_of(std::string(" \0", 2)) + 1);
    return plat::Variant(s);
  }
  std::int64_t n = 0;
  for (std::size_t i = 0; i < size; ++i) n = (n << 8) | data[at + i];
  return plat::Variant(static_cast<std::int32_t>(n));
}

}  // namespace

void decodeTestDriverReply(_CTransaction* transaction, const std::vector<std::uint8_t>& data) {
  ComPtr<_CDataItemList> reply = transaction->Reply();
  std::size_t at = 0;
  const std::int32_t count = reply->Count();
  for (std::int32_t i = 1; i <= count && at < data.size(); ++i) {
    ComPtr<_CDataItem> item = reply->Item(plat::Variant(i));
    const std::int32_t mask = item->Mask();
    bool nextMasked = false;
    if (mask != 0 && i < count) nextMasked = reply->Item(plat::Variant(i + 1))->Mask() != 0;
    if (item->Kind() != dddiTDefinition || !item->Variable()) {
      at += 1;
      continue;
    }
    ComPtr<_CVariable> v = item->Variable();
    if (mask != 0) {
      v->Value(plat::Variant(static_cast<std::int32_t>((data[at] & mask) >> lowestBit(mask))));
      if (!nextMasked) at += 1;
    } else {
      const enumDDVariableType kind = v->TypeInfo()->Kind();
      std::size_t size = kind == ddvTFloat    ? 4
                         : kind == ddvTDouble ? 8
                                              : static_cast<std::size_t>(v->TypeInfo()->Size());
      if (kind == ddvTPackedASCII) size = HartEmulator::packedBytes(size);
      if (size == 0) size = 1;
      if (at + size > data.size()) break;
      v->Value(decodeValue(v.get(), data, at, size));
      at += size;
    }
    v->Available(true);
    v->ErrorCode(0);
    v->ErrorText("");
  }
}

std::vector<std::uint8_t> replyBytes(std::uint8_t responseCode, std::uint8_t deviceStatus,
                                     std::vector<std::uint8_t> payload) {
  payload.insert(payload.begin(), {responseCode, deviceStatus});
  return payload;
}

std::vector<std::uint8_t> floatBytes(float v) {
  const auto bits = std::bit_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
          static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}

std::vector<std::uint8_t> packedText(std::string_view text, std::size_t chars) {
  std::vector<std::uint8_t> out(HartEmulator::packedBytes(chars));
  HartEmulator::ByteWriter(out.data(), out.size()).packedAscii(text, chars);
  return out;
}

}  // namespace testing_support
