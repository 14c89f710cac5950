#include "runtime/loomcast/src/byte_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "platform/automation/text.h"
#include "platform/base/ascii.h"
#include "platform/errors/errors.h"

namespace LoomcastLib {

namespace {

constexpr const char* kSource = "LoomcastLib.ByteStream";

[[noreturn]] void raiseSizeLimit() {
  plat::raiseError(kSizeLimit, kSource, "The byte stream cannot grow past 1048576 bytes");
}

constexpr std::int32_t capacityFor(std::int64_t n) {
  return static_cast<std::int32_t>((n / 16 + 1) * 16);
}

// The 6-bit code of a character in HART packed ASCII.
std::uint8_t packedCode(char32_t c) {
  if (c < 0x80) c = static_cast<unsigned char>(plat::upperAscii(static_cast<char>(c)));
  if (c >= 64 && c <= 95) return static_cast<std::uint8_t>(c - 64);
  if (c >= 32 && c <= 63) return static_cast<std::uint8_t>(c);
  return '?';
}

char packedChar(std::uint8_t code) { return static_cast<char>(code < 32 ? code + 64 : code); }

constexpr int clampInt(std::int32_t v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The number of zero bits below the lowest set bit of the mask within its first `bits`.
int maskShift(std::uint32_t mask, int bits) {
  std::uint64_t m = bits >= 32 ? mask : (mask & ((1u << bits) - 1));
  return m == 0 ? bits : std::countr_zero(m);
}

}  // namespace

void raiseIndexOutOfRange() {
  plat::raiseError(kIndexOutOfRange, kSource, std::string(kIndexOutOfRangeText));
}

void ByteStream::setLength(std::int32_t n) {
  if (n < 0) raiseIndexOutOfRange();
  if (n > kMaxLength) raiseSizeLimit();
  if (n == 0) {
    data_.reset();
    length_ = capacity_ = 0;
    return;
  }
  std::int32_t cap = capacityFor(n);
  if (cap != capacity_) {
    auto fresh = std::make_unique<std::uint8_t[]>(cap);  // zeroed
    if (length_) std::memcpy(fresh.get(), data_.get(), std::min(n, length_));
    data_ = std::move(fresh);
    capacity_ = cap;
  } else if (n > length_) {
    std::memset(data_.get() + length_, 0, n - length_);
  }
  length_ = n;
}

void ByteStream::reserveFor(std::size_t total) {
  if (total > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 16))
    raiseSizeLimit();
  if (total <= static_cast<std::size_t>(capacity_)) return;
  std::int32_t cap = capacityFor(static_cast<std::int64_t>(total));
  auto fresh = std::make_unique<std::uint8_t[]>(cap);
  if (length_) std::memcpy(fresh.get(), data_.get(), length_);
  data_ = std::move(fresh);
  capacity_ = cap;
}

void ByteStream::assign(const std::uint8_t* bytes, std::size_t n) {
  if (n == 0) {
    setLength(0);
    return;
  }
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 16)) raiseSizeLimit();
  std::int32_t cap = capacityFor(static_cast<std::int64_t>(n));
  auto fresh = std::make_unique<std::uint8_t[]>(cap);
  std::memcpy(fresh.get(), bytes, n);
  data_ = std::move(fresh);
  capacity_ = cap;
  length_ = static_cast<std::int32_t>(n);
}

void ByteStream::append(const std::uint8_t* bytes, std::size_t n) {
  if (n == 0) return;
  reserveFor(static_cast<std::size_t>(length_) + n);
  std::memcpy(data_.get() + length_, bytes, n);
  length_ += static_cast<std::int32_t>(n);
}

std::size_t ByteStream::fieldForPut(std::int32_t pos, std::int64_t len) {
  std::int64_t start = pos < 0 ? length_ : pos;
  std::int64_t end = start + len;
  if (end > length_) {
    if (end > kMaxLength) raiseSizeLimit();
    setLength(static_cast<std::int32_t>(end));
  }
  return static_cast<std::size_t>(start);
}

void ByteStream::checkInside(std::int64_t pos, std::int64_t len) const {
  if (pos < 0 || pos + len > length_) raiseIndexOutOfRange();
}

std::uint32_t ByteStream::readBigEndian(std::size_t pos, int n) const {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | data_[pos + i];
  return v;
}

std::int32_t ByteStream::getUnsigned(std::int32_t pos, std::int32_t len) const {
  if (len <= 0) return 0;
  int n = std::min(len, 4);
  checkInside(pos, n);
  return static_cast<std::int32_t>(readBigEndian(pos, n));
}

std::int32_t ByteStream::getSigned(std::int32_t pos, std::int32_t len) const {
  if (len <= 0) return 0;
  int n = std::min(len, 4);
  checkInside(pos, n);
  std::uint32_t v = readBigEndian(pos, n);
  if (n < 4 && (v & (1u << (8 * n - 1)))) v |= ~((1u << (8 * n)) - 1);
  return static_cast<std::int32_t>(v);
}

void ByteStream::putInteger(std::int32_t pos, std::int32_t len, std::int32_t value) {
  int n = clampInt(len, 1, 4);
  std::size_t at = fieldForPut(pos, n);
  auto v = static_cast<std::uint32_t>(value);
  for (int i = n - 1; i >= 0; --i, v >>= 8) data_[at + i] = static_cast<std::uint8_t>(v);
}

float ByteStream::getFloat(std::int32_t pos) const {
  checkInside(pos, 4);
  return std::bit_cast<float>(readBigEndian(pos, 4));
}

void ByteStream::putFloat(std::int32_t pos, float value) {
  std::size_t at = fieldForPut(pos, 4);
  auto v = std::bit_cast<std::uint32_t>(value);
  for (int i = 3; i >= 0; --i, v >>= 8) data_[at + i] = static_cast<std::uint8_t>(v);
}

double ByteStream::getDouble(std::int32_t pos) const {
  checkInside(pos, 8);
  std::uint64_t v = (std::uint64_t{readBigEndian(pos, 4)} << 32) | readBigEndian(pos + 4, 4);
  return std::bit_cast<double>(v);
}

void ByteStream::putDouble(std::int32_t pos, double value) {
  std::size_t at = fieldForPut(pos, 8);
  auto v = std::bit_cast<std::uint64_t>(value);
  for (int i = 7; i >= 0; --i, v >>= 8) data_[at + i] = static_cast<std::uint8_t>(v);
}

std::string ByteStream::getAscii(std::int32_t pos, std::int32_t len) const {
  std::int64_t end = len < 0 ? length_ : std::min<std::int64_t>(std::int64_t{pos} + len, length_);
  if (pos < 0 || pos >= end) raiseIndexOutOfRange();
  return std::string(reinterpret_cast<const char*>(data_.get()) + pos,
                     static_cast<std::size_t>(end - pos));
}

void ByteStream::putAscii(std::int32_t pos, std::int32_t len, std::string_view bytes) {
  if (len <= 0) return;  // writes no character
  bytes = bytes.substr(0, bytes.find('\0'));
  std::size_t at = fieldForPut(pos, len);
  std::size_t n = std::min<std::size_t>(bytes.size(), len);
  std::memcpy(data_.get() + at, bytes.data(), n);
  std::memset(data_.get() + at + n, ' ', len - n);
}

std::string ByteStream::getPackedAscii(std::int32_t pos, std::int32_t len) const {
  if (len <= 0) return {};
  std::int64_t bytes = std::int64_t{len} / 4 * 3 + len % 4;
  checkInside(pos, bytes);
  std::string out;
  out.reserve(len);
  const std::uint8_t* p = data_.get() + pos;
  for (std::int64_t k = 0; k < len; ++k) {
    std::int64_t bit = (k / 4) * 24 + (k % 4) * 6;  // from the most significant bit of the field
    std::size_t b = bit / 8;
    int off = bit % 8;
    std::uint32_t two = (std::uint32_t{p[b]} << 8) | (off > 2 ? p[b + 1] : 0);
    out += packedChar(static_cast<std::uint8_t>((two >> (10 - off)) & 0x3F));
  }
  return out;
}

void ByteStream::putPackedAscii(std::int32_t pos, std::int32_t len, std::string_view text) {
  if (len <= 0) return;
  std::int64_t bytes = std::int64_t{len} / 4 * 3 + len % 4;
  std::size_t at = fieldForPut(pos, bytes);
  std::uint8_t* p = data_.get() + at;
  std::size_t i = 0;
  for (std::int64_t k = 0; k < len; ++k) {
    char32_t c = i < text.size() ? plat::nextCodePoint(text, &i) : U' ';
    std::uint32_t code = packedCode(c);
    std::int64_t bit = (k / 4) * 24 + (k % 4) * 6;
    std::size_t b = bit / 8;
    int off = bit % 8;
    // The six bits sit at bits (15 - off) .. (10 - off) of the two bytes from b.
    std::uint32_t mask = 0x3Fu << (10 - off);
    std::uint32_t val = code << (10 - off);
    p[b] = static_cast<std::uint8_t>((p[b] & ~(mask >> 8)) | (val >> 8));
    if (off > 2) p[b + 1] = static_cast<std::uint8_t>((p[b + 1] & ~mask) | (val & 0xFF));
  }
}

std::int32_t ByteStream::getBitMask(std::int32_t pos, std::int32_t len, std::int32_t mask) const {
  return getUnsigned(pos, len) & mask;
}

void ByteStream::putBitMask(std::int32_t pos, std::int32_t len, std::int32_t mask,
                            std::int32_t value) {
  std::int32_t old = getUnsigned(pos, len);
  putInteger(pos, len, old & mask & value);
}

std::int32_t ByteStream::getMaskUnsigned(std::int32_t pos, std::int32_t byteLen,
                                         std::int32_t mask) const {
  int n = clampInt(byteLen, 0, 4);
  if (pos < 0 || pos >= length_) raiseIndexOutOfRange();
  checkInside(pos, n);
  auto m = static_cast<std::uint32_t>(mask);
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i)
    v |= std::uint64_t{data_[pos + i] & ((m >> (8 * i)) & 0xFF)} << (8 * i);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v >> maskShift(m, 8 * n)));
}

std::int32_t ByteStream::getMaskSigned(std::int32_t pos, std::int32_t byteLen,
                                       std::int32_t mask) const {
  int n = clampInt(byteLen, 0, 4);
  std::uint32_t v = static_cast<std::uint32_t>(getMaskUnsigned(pos, n, mask));
  int bits = 8 * n;
  auto m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(mask));
  if (bits < 32) m &= (std::uint64_t{1} << bits) - 1;
  if (m == 0) return 0;
  int s = std::countr_zero(m);
  int t = 63 - std::countl_zero(m);
  // v is already shifted down by s; bit t of the field is bit t - s of v.
  if (v & (1u << (t - s))) v |= ~static_cast<std::uint32_t>(m >> s);
  return static_cast<std::int32_t>(v);
}

void ByteStream::putMask(std::int32_t pos, std::int32_t byteLen, std::int32_t mask,
                         std::int32_t value) {
  int n = clampInt(byteLen, 0, 4);
  std::size_t at = fieldForPut(pos, n);
  auto m = static_cast<std::uint32_t>(mask);
  int s = maskShift(m, 8 * n);
  std::uint64_t w = (std::uint64_t{static_cast<std::uint32_t>(value)} & (std::uint64_t{m} >> s))
                    << s;
  for (int i = 0; i < n; ++i) {
    auto mb = static_cast<std::uint8_t>(m >> (8 * i));
    auto wb = static_cast<std::uint8_t>(w >> (8 * i));
    data_[at + i] = static_cast<std::uint8_t>((data_[at + i] & ~mb) | wb);
  }
}

std::string ByteStream::getHexString(std::int32_t pos, std::int32_t len) const {
  if (length_ == 0) return {};
  if (pos < 0 || pos >= length_) raiseIndexOutOfRange();
  std::int64_t count = len < 0 ? length_ - pos : std::min<std::int64_t>(len, length_ - pos);
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(count * 3);
  for (std::int64_t i = 0; i < count; ++i) {
    if (i) out += ' ';
    std::uint8_t b = data_[pos + i];
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

namespace {

// The value of a hexadecimal digit, -1 for any other byte.
constexpr std::array<std::int8_t, 256> kHexDigits = [] {
  std::array<std::int8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    if (c >= '0' && c <= '9')
      t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    else
      t[static_cast<std::size_t>(c)] = -1;
  }
  return t;
}();

}  // namespace

void ByteStream::putHexString(std::int32_t pos, std::int32_t len, std::string_view text) {
  auto digit = [](char c) -> int { return kHexDigits[static_cast<unsigned char>(c)]; };
  std::int64_t cur = pos < 0 ? length_ : pos;
  // The bytes are read a piece at a time: each overwrites the byte at its place while that is
  // inside the stream, and the rest of the piece is appended at the end at once.
  std::array<std::uint8_t, 64> piece;
  std::size_t held = 0;
  auto put = [&] {
    std::size_t j = 0;
    for (; j < held && cur < length_; ++j, ++cur) data_[cur] = piece[j];
    if (j < held) {
      append(piece.data() + j, held - j);
      cur += static_cast<std::int64_t>(held - j);
    }
    held = 0;
  };
  std::size_t i = 0;
  std::int64_t written = 0;
  for (;;) {
    if (len > 0 && written >= len) break;
    while (i < text.size() && digit(text[i]) < 0) ++i;
    if (i >= text.size()) break;
    int hi = digit(text[i]);
    int lo = i + 1 < text.size() ? digit(text[i + 1]) : -1;
    piece[held++] = static_cast<std::uint8_t>(lo < 0 ? hi : hi * 16 + lo);
    if (held == piece.size()) put();
    ++written;
    i += 2;
  }
  put();
}

std::string ByteStream::bitMaskToString(std::int32_t mask, std::int32_t bitLength) {
  int n = clampInt(bitLength, 0, 64);
  std::string out(n, '0');
  for (int i = 0; i < n && i < 32; ++i)
    if (static_cast<std::uint32_t>(mask) & (1u << i)) out[i] = '1';
  return out;
}

std::int32_t ByteStream::stringToBitMask(std::string_view bits) {
  std::uint32_t v = 0;
  std::size_t i = 0;
  for (int k = 0; k < 32 && i < bits.size(); ++k)
    if (plat::nextCodePoint(bits, &i) != U'0') v |= 1u << k;
  return static_cast<std::int32_t>(v);
}

std::int32_t ByteStream::shl(std::int32_t value, std::int32_t number) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << (number & 31));
}

std::int32_t ByteStream::shr(std::int32_t value, std::int32_t number) {
  return value >> (number & 31);
}

}  // namespace LoomcastLib
