// The emulator's own byte codec for HART data: big-endian integers of 1 to 4 bytes, IEEE floats
// (most significant byte first; every NaN and infinity, and in a single every finite value
// beyond the single range, goes out as 7F A0 00 00), packed ASCII,
// Latin-1 text fields, dates and masked bit groups.
//
// ByteWriter appends to a buffer it does not own and never allocates: a write that would pass
// the buffer's end writes nothing and marks the writer as overflowed. ByteReader reads from a
// span: a read past the end gives zeros and marks the reader as short; the caller checks ok()
// once at the end. Packed ASCII packs four 6-bit characters into three bytes, left-aligned: a
// field of n characters takes n * 6 bits, rounded up to whole bytes. Lower case letters pack as
// upper case; characters outside 0x20-0x5F after folding pack as '?'. Masked groups put the
// group's first byte at mask bits 0-7, the next at bits 8-15 and so on; a value is shifted up
// to the mask's lowest set bit. Besides, hexadecimal byte text and whole numbers of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace HartEmulator {

// The bytes of "not a number" on the wire.
inline constexpr std::uint32_t kNanPattern = 0x7FA00000;

// Bytes of a packed ASCII field of n characters.
constexpr std::size_t packedBytes(std::size_t chars) { return (chars * 6 + 7) / 8; }
static_assert(packedBytes(8) == 6 && packedBytes(32) == 24 && packedBytes(10) == 8);

// The bytes a masked group needs: up to the highest set bit of the mask, 1 to 4.
constexpr std::size_t maskWidth(std::uint32_t mask) {
  std::size_t n = 1;
  while (n < 4 && (mask >> (8 * n)) != 0) ++n;
  return n;
}
static_assert(maskWidth(0x0F) == 1 && maskWidth(0x0100) == 2 && maskWidth(0xFF000000u) == 4);

// True when every bit of the group's bytes is set in the mask.
constexpr bool maskFull(std::uint32_t mask, std::size_t width) {
  return width >= 4 ? mask == 0xFFFFFFFFu : mask == (std::uint32_t{1} << (8 * width)) - 1;
}

class ByteWriter {
 public:
  ByteWriter(std::uint8_t* data, std::size_t capacity) : data_(data), capacity_(capacity) {}

  std::size_t size() const { return size_; }
  bool ok() const { return !overflow_; }
  std::span<const std::uint8_t> bytes() const { return {data_, size_}; }
  // Drops everything from n on.
  void truncate(std::size_t n) {
    if (n < size_) size_ = n;
  }

  void u8(std::uint32_t v) { unsignedN(v, 1); }
  void u16(std::uint32_t v) { unsignedN(v, 2); }
  void u24(std::uint32_t v) { unsignedN(v, 3); }
  void u32(std::uint32_t v) { unsignedN(v, 4); }
  // n = 1..4 bytes, most significant first; a wider value keeps its low bytes.
  void unsignedN(std::uint64_t v, std::size_t n);
  void f32(double v);
  // A NaN or infinity puts the 4 NaN bytes at the start of the 8-byte field, zeros after.
  void f64(double v);
  void bytes(std::span<const std::uint8_t> b);
  void zeros(std::size_t n);
  // chars characters, padded with blanks.
  void packedAscii(std::string_view text, std::size_t chars);
  // A fixed field of n bytes, filled with pad (cut when longer).
  void latin1(std::string_view text, std::size_t n, char pad = 0);
  // Day, month, year - 1900.
  void date(int day, int month, int year);
  // Ors value (shifted to the mask's lowest bit) into the width bytes from pos, which must
  // already be written or be the end (then zeros are appended first).
  void masked(std::size_t pos, std::size_t width, std::uint32_t mask, std::uint32_t value);

 private:
  std::uint8_t* room(std::size_t n);

  std::uint8_t* data_;
  std::size_t capacity_;
  std::size_t size_ = 0;
  bool overflow_ = false;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
  bool ok() const { return !short_; }

  std::uint32_t u8() { return static_cast<std::uint32_t>(unsignedN(1)); }
  std::uint32_t u16() { return static_cast<std::uint32_t>(unsignedN(2)); }
  std::uint32_t u24() { return static_cast<std::uint32_t>(unsignedN(3)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(unsignedN(4)); }
  std::uint64_t unsignedN(std::size_t n);
  // Sign-extended from n bytes.
  std::int64_t signedN(std::size_t n);
  float f32();
  double f64();
  // Replaces out with the chars characters of a packed field (keeps out's storage).
  void packedAscii(std::string& out, std::size_t chars);
  // A fixed field of n bytes; the text ends at the first zero byte.
  void latin1(std::string& out, std::size_t n);
  void skip(std::size_t n);
  // The value under the mask in the width bytes from pos, shifted down; does not move.
  std::uint32_t masked(std::size_t pos, std::size_t width, std::uint32_t mask);

 private:
  const std::uint8_t* take(std::size_t n);

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  bool short_ = false;
};

// The 6-bit code of a character and back.
std::uint8_t packedCode(char c);
char packedChar(std::uint8_t code);

// Appends the bytes as hexadecimal text, two upper-case digits a byte, separated by blanks.
void appendHex(std::string& out, std::span<const std::uint8_t> bytes);
// A whole number of text: decimal with an optional minus, or hexadecimal after 0x; false for
// anything else (out is then unchanged).
bool parseInteger(std::string_view text, std::int64_t& out);

}  // namespace HartEmulator
