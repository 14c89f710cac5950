// The runtime library's byte stream (LoomcastLib.ByteStream) as the test wrapper uses it,
// called by dispatch identifier: HART fields at byte positions from 0, most significant byte
// first. Reads past the end raise the stream's error; puts past the end extend it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/unknown.h"

namespace VXRHartLib {

class WrapperStream {
 public:
  WrapperStream();

  std::int32_t Length() const;
  void Length(std::int32_t n);
  // Every byte as "0A 1B FF" ("" when empty).
  std::string hex() const;
  // Replaces the contents with the bytes of a hexadecimal text.
  void hex(std::string_view text);
  std::vector<std::uint8_t> bytes() const;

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
  // The bits of mask over byteLen bytes at pos.
  std::int32_t MaskUnsigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask) const;
  void MaskUnsigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask, std::int32_t value);

 private:
  plat::Unknown* object() const { return stream_.get(); }
  plat::ComPtr<plat::Unknown> stream_;
};

}  // namespace VXRHartLib
