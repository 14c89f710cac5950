#include "guifw/genericframe/src/frame_texts.h"

#include <cstdlib>

namespace CRVH__000GenericDtmFrame {

std::string GetInitValue(std::string_view initString, std::string_view key) {
  if (initString.empty() || key.empty()) return {};
  std::string framed;
  framed.reserve(initString.size() + 2);
  framed += '|';
  framed += initString;
  framed += '|';
  std::string needle;
  needle.reserve(key.size() + 2);
  needle += '|';
  needle += key;
  needle += '=';
  const std::size_t at = framed.find(needle);
  if (at == std::string::npos) return {};
  std::string value;
  for (std::size_t i = at + needle.size(); i < framed.size(); ++i) {
    if (framed[i] != '|') {
      value += framed[i];
      continue;
    }
    // A doubled bar inside the value stands for one; the framing bar at the end never doubles.
    if (i + 2 < framed.size() && framed[i + 1] == '|') {
      value += '|';
      ++i;
      continue;
    }
    break;
  }
  return value;
}

std::optional<std::string> processEnvironment(std::string_view name) {
  const std::string key(name);
  if (const char* value = std::getenv(key.c_str())) return std::string(value);
  return std::nullopt;
}

std::string ExpandHelpTemplate(std::string_view pattern, std::string_view language,
                               std::string_view helpPath, const EnvironmentLookup& environment) {
  constexpr std::string_view kEnv = "[ENV:";
  constexpr std::string_view kLanguage = "[LANGID]";
  constexpr std::string_view kPath = "[HELPFILEPATHNAME]";
  std::string out;
  out.reserve(pattern.size());
  bool environmentOn = true;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::string_view rest = pattern.substr(i);
    if (rest[0] == '[') {
      if (environmentOn && rest.starts_with(kEnv)) {
        const std::size_t close = rest.find(']', kEnv.size());
        if (close == std::string_view::npos) {
          environmentOn = false;
        } else {
          const std::string_view name = rest.substr(kEnv.size(), close - kEnv.size());
          if (environment)
            if (const auto value = environment(name)) out += *value;
          i += close + 1;
          continue;
        }
      } else if (rest.starts_with(kLanguage)) {
        out += language;
        i += kLanguage.size();
        continue;
      } else if (rest.starts_with(kPath)) {
        out += helpPath;
        i += kPath.size();
        continue;
      }
    }
    out += rest[0];
    ++i;
  }
  return out;
}

}  // namespace CRVH__000GenericDtmFrame
