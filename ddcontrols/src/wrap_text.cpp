#include "ddcontrols/src/wrap_text.h"

#include <cstddef>

namespace VXRControls {
namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset where character n (from 0) starts; the size past the end.
std::size_t offsetOf(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (; i < s.size(); ++i)
    if (!isContinuation(s[i]) && n-- == 0) return i;
  return s.size();
}

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}
std::string_view trim(std::string_view s) {
  s = trimLeft(s);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The 1-based character position of the last blank at or before character position `from`,
// 0 for none.
std::size_t lastBlankAtOrBefore(std::string_view s, std::size_t from) {
  std::size_t position = 0, found = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (isContinuation(s[i])) continue;
    if (++position > from) break;
    if (s[i] == ' ') found = position;
  }
  return found;
}

}  // namespace

std::int32_t characterCount(std::string_view text) {
  std::int32_t n = 0;
  for (char c : text) n += !isContinuation(c);
  return n;
}

std::string WrapText(std::string_view text, double width, const TextWidthFn& textWidth) {
  if (!(width > 0)) return std::string(text);
  std::string result;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t crlf = rest.find("\r\n");
    std::string_view line = trim(rest.substr(0, crlf));
    rest = crlf == std::string_view::npos ? std::string_view() : rest.substr(crlf + 2);
    while (!line.empty()) {
      double w = textWidth(line);
      if (w <= width) {
        result.append("\r\n").append(line);
        break;
      }
      auto n = static_cast<long long>(characterCount(line));
      while (w > width) {
        n = static_cast<long long>(width / w * static_cast<double>(n));
        w = textWidth(line.substr(0, offsetOf(line, static_cast<std::size_t>(n < 0 ? 0 : n))));
      }
      if (n <= 0) n = 1;
      const std::size_t p = lastBlankAtOrBefore(line, static_cast<std::size_t>(n) + 1);
      if (p > 1) n = static_cast<long long>(p) - 1;
      const std::size_t cut = offsetOf(line, static_cast<std::size_t>(n));
      result.append("\r\n").append(line.substr(0, cut));
      line = trimLeft(line.substr(cut));
    }
  }
  return result.size() >= 2 ? result.substr(2) : result;
}

}  // namespace VXRControls
