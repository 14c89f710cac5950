#include "sdkmodules/trend/src/init_string.h"

#include "platform/automation/text.h"

namespace CRVHARTSDKTrend2 {
namespace {

// The parts of a text between the separators, empty ones included.
std::vector<std::string_view> partsOf(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

const std::string* valueOf(const InitValues& values, std::string_view key) {
  for (const auto& [k, v] : values)
    if (k == key) return &v;
  return nullptr;
}

}  // namespace

void ParseInitString(std::string_view text, InitValues& values) {
  const std::string whole = plat::Trim(text);
  for (std::string_view pair : partsOf(whole, '|')) {
    const std::string trimmed = plat::Trim(pair);
    const std::vector<std::string_view> parts = partsOf(trimmed, '=');
    if (parts.size() < 2) continue;
    std::string key = plat::LCase(parts.front());
    if (valueOf(values, key)) continue;
    values.emplace_back(std::move(key), std::string(parts.back()));
  }
}

std::string InitValue(const InitValues& values, std::string_view key,
                      std::string_view defaultValue) {
  const std::string* value = valueOf(values, plat::LCase(key));
  return value ? *value : std::string(defaultValue);
}

}  // namespace CRVHARTSDKTrend2
