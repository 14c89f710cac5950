// What the fuzz entry and its corpus replay check: a decoded input (init string, key, help
// template, one environment value for every name, language, help path, separated by line feeds)
// through the init-string reader and the help expansion. The value read is never longer than
// the init string; the help document is at most the template with every placeholder's value
// once per placeholder, and an inserted value is never expanded again. Answers false on a fault.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/genericframe/src/frame_texts.h"

namespace frame_text_fuzz {

inline bool checkFrameTexts(std::string_view input) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (int i = 0; i < 5; ++i) {
    const std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) break;
    parts.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  parts.emplace_back(input.substr(std::min(start, input.size())));
  parts.resize(6);
  const std::string& init = parts[0];
  const std::string& key = parts[1];
  const std::string& pattern = parts[2];
  const std::string& value = parts[3];
  const std::string& language = parts[4];
  const std::string& path = parts[5];

  const std::string read = CRVH__000GenericDtmFrame::GetInitValue(init, key);
  if (read.size() > init.size()) return false;

  std::size_t lookups = 0;
  const auto environment = [&](std::string_view) -> std::optional<std::string> {
    ++lookups;
    return value;
  };
  const std::string document =
      CRVH__000GenericDtmFrame::ExpandHelpTemplate(pattern, language, path, environment);
  const std::size_t placeholders =
      static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '['));
  const std::size_t longest = std::max({value.size(), language.size(), path.size()});
  if (document.size() > pattern.size() + placeholders * longest) return false;
  if (lookups > placeholders) return false;
  return true;
}

}  // namespace frame_text_fuzz
