// The trend control's initialisation string: pairs of a key, "=" and a value, separated by "|".
//
// Contract:
// - ParseInitString splits the trimmed text at "|", trims the blanks off each pair and splits
//   it at "="; a pair of at least two parts keeps its last part as the value of its first part
//   in lower case, the key. A pair without "=" is skipped; a key that comes again keeps its
//   first value. Blanks inside a pair stay part of the key or value ("isonline = 0" has the key
//   "isonline "). Any text parses; nothing fails.
// - InitValue answers the value of a key (looked up in lower case), or the default when the
//   key is missing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CRVHARTSDKTrend2 {

// The pairs in the order they came: key (lower case) and value.
using InitValues = std::vector<std::pair<std::string, std::string>>;

void ParseInitString(std::string_view text, InitValues& values);
std::string InitValue(const InitValues& values, std::string_view key,
                      std::string_view defaultValue);

}  // namespace CRVHARTSDKTrend2
