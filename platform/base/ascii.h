// ASCII case folding, as names compare throughout the platform (registry keys, ProgIDs,
// INI sections and keys, window properties, member names).
#pragma once

#include <string>
#include <string_view>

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

static_assert(lowerAscii('A') == 'a' && lowerAscii('z') == 'z' && lowerAscii('@') == '@' &&
              lowerAscii('[') == '[' && upperAscii('a') == 'A' && upperAscii('{') == '{' &&
              upperAscii('`') == '`' && lowerAscii('\xC4') == '\xC4');
static_assert(startsWithNoCaseAscii("X-Schema:a", "x-schema:") &&
              !startsWithNoCaseAscii("x-", "x-s"));

}  // namespace plat
