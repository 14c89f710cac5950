// The runtime library's byte stream, called through its fields interface or by dispatch
// identifier.
#include "stdlib/codec/hart_stream.h"

#include "platform/automation/variant.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "runtime/loomcast/loomcast.h"

namespace HartItemCodec {
namespace {

using plat::Variant;
namespace id = LoomcastLib::dispid;
constexpr std::uint16_t kGet = plat::DISPATCH_PROPERTYGET;
constexpr std::uint16_t kPut = plat::DISPATCH_PROPERTYPUT;

// A call of the fields interface raises what the late-bound call raises: the record is cleared
// first, and a failure raises the error the stream recorded.
template <class Call>
void direct(Call&& call) {
  plat::clearErrorInfo();
  plat::check(call());
}

}  // namespace

HartStream::HartStream(std::string_view source) {
  plat::check(
      plat::createInstance(LoomcastLib::IByteStream::clsid, plat::Unknown::iid, stream_.putVoid()),
      source);
  fields_ = plat::query<LoomcastLib::IByteStreamFields>(stream_);
}
HartStream::HartStream(const HartStream&) = default;
HartStream& HartStream::operator=(const HartStream&) = default;
HartStream::HartStream(HartStream&&) noexcept = default;
HartStream& HartStream::operator=(HartStream&&) noexcept = default;
HartStream::~HartStream() = default;

std::int32_t HartStream::Length() const {
  if (fields_) {
    std::int32_t n = 0;
    direct([&] { return fields_->GetLength(&n); });
    return n;
  }
  return plat::invokeById(object(), id::Length, kGet).toI4();
}
void HartStream::Length(std::int32_t n) {
  if (fields_) return direct([&] { return fields_->PutLength(n); });
  plat::invokeById(object(), id::Length, kPut, {Variant(n)});
}
std::string HartStream::HexString(std::int32_t pos, std::int32_t len) const {
  if (fields_) {
    std::string text;
    direct([&] { return fields_->GetHexString(pos, len, &text); });
    return text;
  }
  return plat::invokeById(object(), id::HexString, kGet, {Variant(pos), Variant(len)}).toText();
}
void HartStream::HexString(std::int32_t pos, std::string_view text) {
  if (fields_) return direct([&] { return fields_->PutHexString(pos, -1, text); });
  plat::invokeById(object(), id::HexString, kPut, {Variant(pos), Variant(-1), Variant(text)});
}
std::int32_t HartStream::Unsigned(std::int32_t pos, std::int32_t len) const {
  if (fields_) {
    std::int32_t v = 0;
    direct([&] { return fields_->GetUnsigned(pos, len, &v); });
    return v;
  }
  return plat::invokeById(object(), id::Unsigned, kGet, {Variant(pos), Variant(len)}).toI4();
}
void HartStream::Unsigned(std::int32_t pos, std::int32_t len, std::int32_t value) {
  if (fields_) return direct([&] { return fields_->PutInteger(pos, len, value); });
  plat::invokeById(object(), id::Unsigned, kPut, {Variant(pos), Variant(len), Variant(value)});
}
std::int32_t HartStream::Signed(std::int32_t pos, std::int32_t len) const {
  if (fields_) {
    std::int32_t v = 0;
    direct([&] { return fields_->GetSigned(pos, len, &v); });
    return v;
  }
  return plat::invokeById(object(), id::Signed, kGet, {Variant(pos), Variant(len)}).toI4();
}
void HartStream::Signed(std::int32_t pos, std::int32_t len, std::int32_t value) {
  if (fields_) return direct([&] { return fields_->PutInteger(pos, len, value); });
  plat::invokeById(object(), id::Signed, kPut, {Variant(pos), Variant(len), Variant(value)});
}
float HartStream::Float(std::int32_t pos) const {
  if (fields_) {
    float v = 0;
    direct([&] { return fields_->GetFloat(pos, &v); });
    return v;
  }
  return plat::invokeById(object(), id::Float, kGet, {Variant(pos)}).toR4();
}
void HartStream::Float(std::int32_t pos, float value) {
  if (fields_) return direct([&] { return fields_->PutFloat(pos, value); });
  plat::invokeById(object(), id::Float, kPut, {Variant(pos), Variant(value)});
}
double HartStream::Double(std::int32_t pos) const {
  if (fields_) {
    double v = 0;
    direct([&] { return fields_->GetDouble(pos, &v); });
    return v;
  }
  return plat::invokeById(object(), id::Double, kGet, {Variant(pos)}).toR8();
}
void HartStream::Double(std::int32_t pos, double value) {
  if (fields_) return direct([&] { return fields_->PutDouble(pos, value); });
  plat::invokeById(object(), id::Double, kPut, {Variant(pos), Variant(value)});
}
std::string HartStream::ASCII(std::int32_t pos, std::int32_t len) const {
  if (fields_) {
    std::string text;
    direct([&] { return fields_->GetASCII(pos, len, &text); });
    return text;
  }
  return plat::invokeById(object(), id::ASCII, kGet, {Variant(pos), Variant(len)}).toText();
}
void HartStream::ASCII(std::int32_t pos, std::int32_t len, std::string_view text) {
  if (fields_) return direct([&] { return fields_->PutASCII(pos, len, text); });
  plat::invokeById(object(), id::ASCII, kPut, {Variant(pos), Variant(len), Variant(text)});
}
std::string HartStream::CompressedASCII(std::int32_t pos, std::int32_t len) const {
  if (fields_) {
    std::string text;
    direct([&] { return fields_->GetCompressedASCII(pos, len, &text); });
    return text;
  }
  return plat::invokeById(object(), id::CompressedASCII, kGet, {Variant(pos), Variant(len)})
      .toText();
}
void HartStream::CompressedASCII(std::int32_t pos, std::int32_t len, std::string_view text) {
  if (fields_) return direct([&] { return fields_->PutCompressedASCII(pos, len, text); });
  plat::invokeById(object(), id::CompressedASCII, kPut,
                   {Variant(pos), Variant(len), Variant(text)});
}
std::int32_t HartStream::MaskUnsigned(std::int32_t pos, std::int32_t byteLen,
                                      std::int32_t mask) const {
  if (fields_) {
    std::int32_t v = 0;
    direct([&] { return fields_->GetMaskUnsigned(pos, byteLen, mask, &v); });
    return v;
  }
  return plat::invokeById(object(), id::MaskUnsigned, kGet,
                          {Variant(pos), Variant(byteLen), Variant(mask)})
      .toI4();
}
void HartStream::MaskUnsigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask,
                              std::int32_t value) {
  if (fields_) return direct([&] { return fields_->PutMask(pos, byteLen, mask, value); });
  plat::invokeById(object(), id::MaskUnsigned, kPut,
                   {Variant(pos), Variant(byteLen), Variant(mask), Variant(value)});
}

std::vector<std::uint8_t> HartStream::bytes() const {
  const std::int32_t n = Length();
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(Unsigned(i, 1)));
  return out;
}

std::string HartStream::compactHex() const {
  std::string out;
  if (Length() == 0) return out;
  for (char c : HexString(0, -1))
    if (c != ' ') out.push_back(c);
  return out;
}

std::string HartStream::hex() const {
  if (Length() == 0) return {};
  return HexString(0, -1);
}

void HartStream::hex(std::string_view text) {
  Length(0);
  if (!text.empty()) HexString(0, text);
}

}  // namespace HartItemCodec
