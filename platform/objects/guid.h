// GUID values: class, interface and type-library identifiers, with their "{...}" text.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors/errors.h"

namespace plat {

struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  // As two words of eight bytes (the fields fill the sixteen bytes without a gap).
  constexpr bool operator==(const Guid& o) const {
    const auto a = std::bit_cast<std::array<std::uint64_t, 2>>(*this);
    const auto b = std::bit_cast<std::array<std::uint64_t, 2>>(o);
    return a[0] == b[0] && a[1] == b[1];
  }
  constexpr bool isNull() const { return *this == Guid{}; }

  // Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", braces optional, any case.
  static constexpr std::optional<Guid> parse(std::string_view s);
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
  PLAT_API std::string toString() const;
  // A new random identifier.
  PLAT_API static Guid create();
};

static_assert(sizeof(Guid) == 16);

using Iid = Guid;
using Clsid = Guid;

constexpr std::optional<Guid> Guid::parse(std::string_view s) {
  if (s.size() == 38) {
    if (s.front() != '{' || s.back() != '}') return std::nullopt;
    s = s.substr(1, 36);
  }
  if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
    return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::uint8_t bytes[16] = {};
  int n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) continue;
    int hi = hex(s[i]), lo = hex(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[n++] = static_cast<std::uint8_t>(hi * 16 + lo);
    ++i;
  }
  Guid g;
  g.data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
            (std::uint32_t{bytes[2]} << 8) | bytes[3];
  g.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  g.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) g.data4[i] = bytes[8 + i];
  return g;
}

// A GUID written in the source; a malformed text does not compile.
consteval Guid guid(std::string_view s) {
  auto g = Guid::parse(s);
  if (!g) throw "malformed GUID text";
  return *g;
}

}  // namespace plat

template <>
struct std::hash<plat::Guid> {
  size_t operator()(const plat::Guid& g) const noexcept {
    std::uint64_t a = (std::uint64_t{g.data1} << 32) | (std::uint64_t{g.data2} << 16) | g.data3;
    std::uint64_t b = 0;
    for (auto x : g.data4) b = (b << 8) | x;
    return std::hash<std::uint64_t>{}(a ^ (b * 0x9E3779B97F4A7C15ull));
  }
};
