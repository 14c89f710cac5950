// The runtime library's byte stream, called by dispatch identifier.
#include "testcomm/src/wrapper_stream.h"

#include "platform/automation/variant.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "runtime/loomcast/loomcast.h"

namespace VXRHartLib {
namespace {

using plat::Variant;
namespace id = LoomcastLib::dispid;
constexpr std::uint16_t kGet = plat::DISPATCH_PROPERTYGET;
constexpr std::uint16_t kPut = plat::DISPATCH_PROPERTYPUT;

}  // namespace

WrapperStream::WrapperStream() {
  plat::check(
      plat::createInstance(LoomcastLib::IByteStream::clsid, plat::Unknown::iid, stream_.putVoid()),
      "CDDTestCommWrapper");
}

std::int32_t WrapperStream::Length() const {
  return plat::invokeById(object(), id::Length, kGet).toI4();
}
void WrapperStream::Length(std::int32_t n) {
  plat::invokeById(object(), id::Length, kPut, {Variant(n)});
}
std::string WrapperStream::hex() const {
  if (Length() == 0) return {};
  return plat::invokeById(object(), id::HexString, kGet, {Variant(0), Variant(-1)}).toText();
}
void WrapperStream::hex(std::string_view text) {
  Length(0);
  if (text.empty()) return;
  plat::invokeById(object(), id::HexString, kPut, {Variant(0), Variant(-1), Variant(text)});
}
std::vector<std::uint8_t> WrapperStream::bytes() const {
  const std::int32_t n = Length();
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(Unsigned(i, 1)));
  return out;
}
std::int32_t WrapperStream::Unsigned(std::int32_t pos, std::int32_t len) const {
  return plat::invokeById(object(), id::Unsigned, kGet, {Variant(pos), Variant(len)}).toI4();
}
void WrapperStream::Unsigned(std::int32_t pos, std::int32_t len, std::int32_t value) {
  plat::invokeById(object(), id::Unsigned, kPut, {Variant(pos), Variant(len), Variant(value)});
}
std::int32_t WrapperStream::Signed(std::int32_t pos, std::int32_t len) const {
  return plat::invokeById(object(), id::Signed, kGet, {Variant(pos), Variant(len)}).toI4();
}
void WrapperStream::Signed(std::int32_t pos, std::int32_t len, std::int32_t value) {
  plat::invokeById(object(), id::Signed, kPut, {Variant(pos), Variant(len), Variant(value)});
}
float WrapperStream::Float(std::int32_t pos) const {
  return plat::invokeById(object(), id::Float, kGet, {Variant(pos)}).toR4();
}
void WrapperStream::Float(std::int32_t pos, float value) {
  plat::invokeById(object(), id::Float, kPut, {Variant(pos), Variant(value)});
}
double WrapperStream::Double(std::int32_t pos) const {
  return plat::invokeById(object(), id::Double, kGet, {Variant(pos)}).toR8();
}
void WrapperStream::Double(std::int32_t pos, double value) {
  plat::invokeById(object(), id::Double, kPut, {Variant(pos), Variant(value)});
}
std::string WrapperStream::ASCII(std::int32_t pos, std::int32_t len) const {
  return plat::invokeById(object(), id::ASCII, kGet, {Variant(pos), Variant(len)}).toText();
}
void WrapperStream::ASCII(std::int32_t pos, std::int32_t len, std::string_view text) {
  plat::invokeById(object(), id::ASCII, kPut, {Variant(pos), Variant(len), Variant(text)});
}
std::string WrapperStream::CompressedASCII(std::int32_t pos, std::int32_t len) const {
  return plat::invokeById(object(), id::CompressedASCII, kGet, {Variant(pos), Variant(len)})
      .toText();
}
void WrapperStream::CompressedASCII(std::int32_t pos, std::int32_t len, std::string_view text) {
  plat::invokeById(object(), id::CompressedASCII, kPut,
                   {Variant(pos), Variant(len), Variant(text)});
}
std::int32_t WrapperStream::MaskUnsigned(std::int32_t pos, std::int32_t byteLen,
                                         std::int32_t mask) const {
  return plat::invokeById(object(), id::MaskUnsigned, kGet,
                          {Variant(pos), Variant(byteLen), Variant(mask)})
      .toI4();
}
void WrapperStream::MaskUnsigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask,
                                 std::int32_t value) {
  plat::invokeById(object(), id::MaskUnsigned, kPut,
                   {Variant(pos), Variant(byteLen), Variant(mask), Variant(value)});
}

}  // namespace VXRHartLib
