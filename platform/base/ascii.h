// ASCII case folding, as names compare throughout the platform (registry keys, ProgIDs,
// INI sections and keys, window properties, member names).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace plat {

constexpr char lowerAscii(char c) noexcept {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char upperAscii(char c) noexcept {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool equalsNoCaseAscii(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

constexpr bool startsWithNoCaseAscii(std::string_view s, std::string_view prefix) noexcept {
  return s.size() >= prefix.size() && equalsNoCaseAscii(s.substr(0, prefix.size()), prefix);
}

// Whether every byte of s is below 0x80.
// Read eight bytes at a time outside constant evaluation.
constexpr bool isAsciiText(std::string_view s) noexcept {
  std::size_t i = 0;
  if (!std::is_constant_evaluated()) {
    std::uint64_t bits = 0;
    for (; i + 8 <= s.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      bits |= word;
    }
    if (bits & 0x8080808080808080u) return false;
  }
  for (; i < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  return true;
}

inline std::string toLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = lowerAscii(c);
  return out;
}

inline std::string toUpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = upperAscii(c);
  return out;
}

// Hash and equality of names ignoring ASCII case, for maps keyed by names that look names up
// by a string_view without building a folded copy, eight bytes at a time. The equality folds the
// ASCII letters only (a byte of 0x80 or above is taken as it is); the hash takes every byte with
// its 0x20 bit set, the one bit in which the two cases of an ASCII letter differ, so that names
// equal ignoring ASCII case hash alike (others may share a hash; the equality tells them apart).
namespace ascii_words {
inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
// A word of eight bytes with 'A'..'Z' made lower case.
inline std::uint64_t foldedWord(std::uint64_t w) noexcept {
  const std::uint64_t low7 = w & (0x7F * kOnes);
  const std::uint64_t atLeastA = low7 + (0x80 - 'A') * kOnes;
  const std::uint64_t aboveZ = low7 + (0x80 - 'Z' - 1) * kOnes;
  const std::uint64_t upper = atLeastA & ~aboveZ & ~w & (0x80 * kOnes);
  return w | (upper >> 2);
}
// The eight bytes at p (n of them, n <= 8; the rest zero) as one word.
inline std::uint64_t word(const char* p, std::size_t n) noexcept {
  std::uint64_t w = 0;
  if (n == 8) {
    std::memcpy(&w, p, 8);
  } else {
    // A short tail byte by byte: a copy of a variable length would call memcpy.
    for (std::size_t i = 0; i < n; ++i)
      w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  }
  return w;
}
// The same for the last n bytes (0 < n < 8) before end where at least eight bytes lie before
// end: read as one word with the bytes before them shifted out (on a little-endian machine).
inline std::uint64_t tailWord(const char* end, std::size_t n) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t w = 0;
    std::memcpy(&w, end - 8, 8);
    return w >> (8 * (8 - n));
  } else {
    return word(end - n, n);
  }
}
// word and tailWord with 'A'..'Z' made lower case.
inline std::uint64_t folded(const char* p, std::size_t n) noexcept {
  return foldedWord(word(p, n));
}
inline std::uint64_t foldedTail(const char* end, std::size_t n) noexcept {
  return foldedWord(tailWord(end, n));
}
}  // namespace ascii_words

// The hash is deliberately not noexcept: the standard library then keeps each key's hash with
// it, so a look-up walks its bucket and compares only keys of the same hash, without hashing
// every key it passes.
struct AsciiFoldHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const {
    bool ascii;
    return hash(s, ascii);
  }
  // The same hash, and in ascii whether every byte of s is below 0x80 (one pass for both).
  static std::size_t hash(std::string_view s, bool& ascii) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = s.size() * kMul;
    const char* p = s.data();
    std::size_t n = s.size();
    std::uint64_t high = 0;
    constexpr std::uint64_t kCaseBits = 0x20 * ascii_words::kOnes;
    for (; n >= 8; p += 8, n -= 8) {
      const std::uint64_t w = ascii_words::word(p, 8);
      high |= w;
      h = (h ^ (w | kCaseBits)) * kMul;
    }
    if (n) {
      const std::uint64_t w =
          s.size() >= 8 ? ascii_words::tailWord(p + n, n) : ascii_words::word(p, n);
      high |= w;
      h = (h ^ (w | kCaseBits)) * kMul;
    }
    ascii = (high & (0x80 * ascii_words::kOnes)) == 0;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
};
struct AsciiFoldEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    const char *p = a.data(), *q = b.data();
    std::size_t n = a.size();
    for (; n >= 8; p += 8, q += 8, n -= 8)
      if (ascii_words::folded(p, 8) != ascii_words::folded(q, 8)) return false;
    if (n == 0) return true;
    if (a.size() >= 8)
      return ascii_words::foldedTail(p + n, n) == ascii_words::foldedTail(q + n, n);
    return ascii_words::folded(p, n) == ascii_words::folded(q, n);
  }
};

static_assert(lowerAscii('A') == 'a' && lowerAscii('z') == 'z' && lowerAscii('@') == '@' &&
              lowerAscii('[') == '[' && upperAscii('a') == 'A' && upperAscii('{') == '{' &&
              upperAscii('`') == '`' && lowerAscii('\xC4') == '\xC4');
static_assert(startsWithNoCaseAscii("X-Schema:a", "x-schema:") &&
              !startsWithNoCaseAscii("x-", "x-s"));

}  // namespace plat
