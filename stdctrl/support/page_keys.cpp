// The GUI container's keys and the function identifier of a function call.
#include "stdctrl/support/page_keys.h"

#include <cmath>

#include "platform/errors/errors.h"

namespace VXRHCRVH__000Ctrl {
namespace {

constexpr std::string_view kSource = "VXRHCRVH__000Ctrl.ctrlGUIContainer";

std::string_view trimmed(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal number of a text: blanks, a sign, digits, a fraction and an exponent;
// 0 without digits.
double leadingNumber(std::string_view s) {
  std::size_t i = s.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  std::string number;
  if (s[i] == '+' || s[i] == '-') number += s[i++];
  bool digits = false;
  while (i < s.size() && isDigit(s[i])) number += s[i++], digits = true;
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && isDigit(s[i])) number += s[i++], digits = true;
  }
  if (!digits) return 0;
  if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (s[j] == '+' || s[j] == '-') exponent += s[j++];
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j]) && exponent.size() < 8) exponent += s[j++];
      number += exponent;
    }
  }
  return std::strtod(number.c_str(), nullptr);
}

struct SdkFunction {
  std::string_view fdt;
  std::string_view sdk;
};
constexpr SdkFunction kSdkFunctions[] = {
    {"1", "4"},  {"2", "9"},    {"16", "6"},    {"32", "8"},
    {"64", "2"}, {"256", "14"}, {"1024", "13"}, {"2048", "3"},
};

}  // namespace

std::string PopToken(std::string& text, std::string_view separator, bool* found, bool trim) {
  const std::size_t at = separator.empty() ? std::string::npos : text.find(separator);
  std::string token;
  if (at == std::string::npos) {
    token = std::move(text);
    text.clear();
  } else {
    token = text.substr(0, at);
    text.erase(0, at + separator.size());
  }
  if (found) *found = at != std::string::npos;
  return trim ? std::string(trimmed(token)) : token;
}

std::optional<std::int32_t> FunctionIdOfCall(std::string_view functionCall) {
  std::string rest(functionCall);
  for (char& c : rest)
    if (c == '\'') c = '"';
  PopToken(rest, "func:functionId");
  PopToken(rest, "=");
  PopToken(rest, "\"");
  const std::string id = PopToken(rest, "\"");
  if (id.empty()) return std::nullopt;
  const double value = std::nearbyint(leadingNumber(id));
  if (!(value >= -2147483648.0 && value <= 2147483647.0))
    plat::raiseError(kErrFunctionCall, std::string(kSource), "Overflow");
  return static_cast<std::int32_t>(value);
}

std::string MakePageKey(std::string_view hartName, std::string_view subCtrlName,
                        bool useErrorHandler) {
  const std::size_t point = subCtrlName.find('.');
  std::string key = std::string(hartName) + "_" + std::string(subCtrlName.substr(0, point));
  if (point != std::string_view::npos) {
    std::string_view className = subCtrlName.substr(point + 1);
    key += "_" + std::string(className.substr(0, className.find('.')));
  } else if (!useErrorHandler) {
    plat::raiseError(9, std::string(kSource), "Subscript out of range");
  }
  const std::size_t first = key.find_first_not_of('_');
  return first == std::string::npos ? std::string() : key.substr(first);
}

std::string SdkConfFunctionId(std::string_view functionId) {
  const std::string_view id = trimmed(functionId);
  for (const SdkFunction& f : kSdkFunctions)
    if (f.fdt == id) return std::string(f.sdk);
  return std::string(id);
}

}  // namespace VXRHCRVH__000Ctrl
