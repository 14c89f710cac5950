#include "standins/emulator/hart_codec.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace HartEmulator {

std::uint8_t packedCode(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') u = static_cast<unsigned char>(u - 'a' + 'A');
  if (u >= 0x40 && u <= 0x5F) return static_cast<std::uint8_t>(u - 0x40);
  if (u >= 0x20 && u <= 0x3F) return u;
  return '?';
}

char packedChar(std::uint8_t code) {
  code &= 0x3F;
  return static_cast<char>(code < 0x20 ? code + 0x40 : code);
}

void appendHex(std::string& out, std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
}

bool parseInteger(std::string_view text, std::int64_t& out) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  if (v > (negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1)) return false;
  out = negative ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
  return true;
}

// ---- ByteWriter --------------------------------------------------------------------------

std::uint8_t* ByteWriter::room(std::size_t n) {
  if (overflow_ || n > capacity_ - size_) {
    overflow_ = true;
    return nullptr;
  }
  std::uint8_t* p = data_ + size_;
  size_ += n;
  return p;
}

void ByteWriter::unsignedN(std::uint64_t v, std::size_t n) {
  std::uint8_t* p = room(n);
  if (!p) return;
  for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * (n - 1 - i)));
}

void ByteWriter::f32(double v) {
  // Checked before narrowing: a finite double beyond the single range has no float.
  if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return u32(kNanPattern);
  u32(std::bit_cast<std::uint32_t>(static_cast<float>(v)));
}

void ByteWriter::f64(double v) {
  if (!std::isfinite(v)) {
    u32(kNanPattern);
    return zeros(4);
  }
  const auto bits = std::bit_cast<std::uint64_t>(v);
  unsignedN(bits >> 32, 4);
  unsignedN(bits & 0xFFFFFFFFu, 4);
}

void ByteWriter::bytes(std::span<const std::uint8_t> b) {
  if (std::uint8_t* p = room(b.size()); p && !b.empty()) std::memcpy(p, b.data(), b.size());
}

void ByteWriter::zeros(std::size_t n) {
  if (std::uint8_t* p = room(n)) std::memset(p, 0, n);
}

void ByteWriter::packedAscii(std::string_view text, std::size_t chars) {
  std::uint8_t* p = room(packedBytes(chars));
  if (!p) return;
  std::memset(p, 0, packedBytes(chars));
  for (std::size_t k = 0; k < chars; ++k) {
    const std::uint32_t code = packedCode(k < text.size() ? text[k] : ' ');
    const std::size_t bit = k * 6;  // from the field's most significant bit
    const int off = static_cast<int>(bit % 8);
    const std::uint32_t two = code << (10 - off);  // the six bits within two bytes
    p[bit / 8] |= static_cast<std::uint8_t>(two >> 8);
    if (off > 2) p[bit / 8 + 1] |= static_cast<std::uint8_t>(two);
  }
}

void ByteWriter::latin1(std::string_view text, std::size_t n, char pad) {
  std::uint8_t* p = room(n);
  if (!p) return;
  std::memset(p, static_cast<unsigned char>(pad), n);
  std::memcpy(p, text.data(), text.size() < n ? text.size() : n);
}

void ByteWriter::date(int day, int month, int year) {
  u8(static_cast<std::uint32_t>(day));
  u8(static_cast<std::uint32_t>(month));
  u8(static_cast<std::uint32_t>(year - 1900));
}

void ByteWriter::masked(std::size_t pos, std::size_t width, std::uint32_t mask,
                        std::uint32_t value) {
  if (pos + width > size_) zeros(pos + width - size_);
  if (overflow_ || mask == 0) return;
  const int shift = std::countr_zero(mask);
  const std::uint64_t bits = (std::uint64_t{value} << shift) & mask;
  for (std::size_t i = 0; i < width; ++i) {
    const auto m = static_cast<std::uint8_t>(mask >> (8 * i));
    const auto b = static_cast<std::uint8_t>(bits >> (8 * i));
    data_[pos + i] = static_cast<std::uint8_t>((data_[pos + i] & ~m) | b);
  }
}

// ---- ByteReader --------------------------------------------------------------------------

const std::uint8_t* ByteReader::take(std::size_t n) {
  if (short_ || n > remaining()) {
    short_ = true;
    pos_ = data_.size();
    return nullptr;
  }
  const std::uint8_t* p = data_.data() + pos_;
  pos_ += n;
  return p;
}

std::uint64_t ByteReader::unsignedN(std::size_t n) {
  const std::uint8_t* p = take(n);
  std::uint64_t v = 0;
  if (p)
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
  return v;
}

std::int64_t ByteReader::signedN(std::size_t n) {
  const std::uint64_t v = unsignedN(n);
  if (n == 0 || n >= 8) return static_cast<std::int64_t>(v);
  const std::uint64_t sign = std::uint64_t{1} << (8 * n - 1);
  return static_cast<std::int64_t>((v ^ sign) - sign);
}

float ByteReader::f32() { return std::bit_cast<float>(static_cast<std::uint32_t>(unsignedN(4))); }

double ByteReader::f64() {
  const std::uint64_t hi = unsignedN(4);
  const std::uint64_t lo = unsignedN(4);
  return std::bit_cast<double>(hi << 32 | lo);
}

void ByteReader::packedAscii(std::string& out, std::size_t chars) {
  out.clear();
  const std::uint8_t* p = take(packedBytes(chars));
  if (!p) return;
  for (std::size_t k = 0; k < chars; ++k) {
    const std::size_t bit = k * 6;
    const int off = static_cast<int>(bit % 8);
    std::uint32_t two = std::uint32_t{p[bit / 8]} << 8;
    if (off > 2) two |= p[bit / 8 + 1];
    out += packedChar(static_cast<std::uint8_t>(two >> (10 - off)));
  }
}

void ByteReader::latin1(std::string& out, std::size_t n) {
  out.clear();
  const std::uint8_t* p = take(n);
  if (!p) return;
  std::size_t len = 0;
  while (len < n && p[len] != 0) ++len;
  out.assign(reinterpret_cast<const char*>(p), len);
}

void ByteReader::skip(std::size_t n) { take(n); }

std::uint32_t ByteReader::masked(std::size_t pos, std::size_t width, std::uint32_t mask) {
  if (pos + width > data_.size()) {
    short_ = true;
    return 0;
  }
  if (mask == 0) return 0;
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < width; ++i) v |= std::uint64_t{data_[pos + i]} << (8 * i);
  return static_cast<std::uint32_t>((v & mask) >> std::countr_zero(mask));
}

}  // namespace HartEmulator
