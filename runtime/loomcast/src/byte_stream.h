// A growable array of bytes with typed fields at byte positions: HART integers and floats
// (most significant byte first), plain and packed ASCII, masked bit fields and hex text.
//
// Positions count from 0. In every put a negative position means the current end (the field
// is appended); every get needs its field inside the stream. Reads never change the stream;
// a failed call leaves it as it was. Errors are plat::ComError: kIndexOutOfRange for fields
// outside the stream, kSizeLimit when the stream would grow past kMaxLength.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/loomcast/constants.h"

namespace LoomcastLib {

[[noreturn]] void raiseIndexOutOfRange();

class ByteStream {
 public:
  ByteStream() = default;
  ByteStream(const ByteStream&) = delete;
  ByteStream& operator=(const ByteStream&) = delete;

  std::int32_t length() const { return length_; }
  std::int32_t capacity() const { return capacity_; }
  const std::uint8_t* data() const { return data_.get(); }

  // Resizes: 0 frees the storage; new bytes are 0. Negative lengths and lengths past the
  // size limit are refused.
  void setLength(std::int32_t n);
  // Replaces the contents / adds bytes at the end (not subject to the size limit).
  void assign(const std::uint8_t* bytes, std::size_t n);
  void append(const std::uint8_t* bytes, std::size_t n);

  // Big-endian integers of 1 to 4 bytes. Get: a length of 0 or less gives 0, above 4 reads 4.
  std::int32_t getUnsigned(std::int32_t pos, std::int32_t len) const;
  std::int32_t getSigned(std::int32_t pos, std::int32_t len) const;
  // Put for both: the length is clamped to 1..4, the value's low bytes are written.
  void putInteger(std::int32_t pos, std::int32_t len, std::int32_t value);

  // IEEE 754, most significant byte first; the bits travel unchanged (NaNs included).
  float getFloat(std::int32_t pos) const;
  void putFloat(std::int32_t pos, float value);
  double getDouble(std::int32_t pos) const;
  void putDouble(std::int32_t pos, double value);

  // One byte a character, as raw bytes. Get: a negative length reads to the end. Put: the
  // text ends at its first NUL and is padded with blanks / cut to the length.
  std::string getAscii(std::int32_t pos, std::int32_t len) const;
  void putAscii(std::int32_t pos, std::int32_t len, std::string_view bytes);

  // HART packed ASCII, len in characters (UTF-8 text). Letters a-z pack as A-Z; every other
  // character outside the packed set packs as '?'.
  std::string getPackedAscii(std::int32_t pos, std::int32_t len) const;
  void putPackedAscii(std::int32_t pos, std::int32_t len, std::string_view text);

  // The Unsigned field AND mask; the put reads the field first.
  std::int32_t getBitMask(std::int32_t pos, std::int32_t len, std::int32_t mask) const;
  void putBitMask(std::int32_t pos, std::int32_t len, std::int32_t mask, std::int32_t value);

  // Bit fields under a mask over byteLen bytes, the byte at pos the least significant.
  std::int32_t getMaskUnsigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask) const;
  std::int32_t getMaskSigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask) const;
  void putMask(std::int32_t pos, std::int32_t byteLen, std::int32_t mask, std::int32_t value);

  // "0A 1B FF". Get: a negative length reads to the end; the read stops at the end.
  std::string getHexString(std::int32_t pos, std::int32_t len) const;
  // Reads byte pairs from the text; a length of 0 or less writes every pair.
  void putHexString(std::int32_t pos, std::int32_t len, std::string_view text);

  // The bit operations of the stream's automation surface (32-bit values).
  static std::string bitMaskToString(std::int32_t mask, std::int32_t bitLength);
  static std::int32_t stringToBitMask(std::string_view bits);
  static std::int32_t shl(std::int32_t value, std::int32_t number);
  static std::int32_t shr(std::int32_t value, std::int32_t number);

 private:
  // The position of a put field: the end for a negative position; grows the stream to hold
  // the field.
  std::size_t fieldForPut(std::int32_t pos, std::int64_t len);
  void checkInside(std::int64_t pos, std::int64_t len) const;
  std::uint32_t readBigEndian(std::size_t pos, int n) const;
  void reserveFor(std::size_t total);

  std::unique_ptr<std::uint8_t[]> data_;
  std::int32_t length_ = 0;
  std::int32_t capacity_ = 0;
};

}  // namespace LoomcastLib
