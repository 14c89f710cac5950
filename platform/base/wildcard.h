// Wildcard names as the Windows file functions match them: "*" any run of characters, "?" any
// one, everything else itself without regard to ASCII case.
#pragma once

#include <string_view>

#include "platform/base/ascii.h"

namespace plat {

constexpr bool wildcardMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}
static_assert(wildcardMatch("*.TXT", "notes.txt") && wildcardMatch("a?c*", "abcdef") &&
              !wildcardMatch("*.csv", "notes.txt") && wildcardMatch("*", ""));

}  // namespace plat
