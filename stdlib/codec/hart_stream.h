// A byte stream of the runtime library (LoomcastLib.ByteStream) as the communication wrappers
// and their item codec use it: HART fields at byte positions, most significant byte first.
// Positions count from 0; a negative position in a put appends. Reads past the end raise the
// stream's error 65210 ("Index out of range!"); puts past the end extend it. A stream that
// cannot be made raises under the name its maker gives. The library's own stream is called
// through its fields interface, which raises what a late-bound call raises; a stream of another
// make (a class a test puts in its place) is called late-bound.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/unknown.h"
#include "stdlib/codec/codec_api.h"

namespace LoomcastLib {
struct IByteStreamFields;
}

namespace HartItemCodec {

class HART_CODEC_API HartStream {
 public:
  // A new empty stream of the runtime library; errors raised under source.
  explicit HartStream(std::string_view source = "CDDCommWrapper");
  // A copy is the same stream, as a copy of the object's reference is.
  HartStream(const HartStream&);
  HartStream& operator=(const HartStream&);
  HartStream(HartStream&&) noexcept;
  HartStream& operator=(HartStream&&) noexcept;
  ~HartStream();
  plat::Unknown* object() const { return stream_.get(); }

  std::int32_t Length() const;
  void Length(std::int32_t n);
  // "0A 1B FF"; a negative length reads to the end. The put writes every pair of the text.
  std::string HexString(std::int32_t pos, std::int32_t len) const;
  void HexString(std::int32_t pos, std::string_view text);
  std::int32_t Unsigned(std::int32_t pos, std::int32_t len) const;
  void Unsigned(std::int32_t pos, std::int32_t len, std::int32_t value);
  std::int32_t Signed(std::int32_t pos, std::int32_t len) const;
  void Signed(std::int32_t pos, std::int32_t len, std::int32_t value);
  float Float(std::int32_t pos) const;
  void Float(std::int32_t pos, float value);
  double Double(std::int32_t pos) const;
  void Double(std::int32_t pos, double value);
  std::string ASCII(std::int32_t pos, std::int32_t len) const;
  void ASCII(std::int32_t pos, std::int32_t len, std::string_view text);
  // Packed ASCII: len characters in len * 3 / 4 bytes.
  std::string CompressedASCII(std::int32_t pos, std::int32_t len) const;
  void CompressedASCII(std::int32_t pos, std::int32_t len, std::string_view text);
  // The bits of mask over byteLen bytes, the mask's low byte on the byte at pos.
  std::int32_t MaskUnsigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask) const;
  void MaskUnsigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask, std::int32_t value);

  // Every byte of the stream.
  std::vector<std::uint8_t> bytes() const;
  // The bytes as text of two upper-case digits a byte, without blanks ("" when empty).
  std::string compactHex() const;
  // Every byte as "0A 1B FF" ("" when empty).
  std::string hex() const;
  // Replaces the contents with the bytes of a hexadecimal text.
  void hex(std::string_view text);

 private:
  plat::ComPtr<plat::Unknown> stream_;
  plat::ComPtr<LoomcastLib::IByteStreamFields> fields_;  // null for a stream of another make
};

}  // namespace HartItemCodec
