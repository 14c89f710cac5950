#include "standins/frame/console_text.h"

namespace FdtFrame {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void appendEscaped(std::string& out, std::string_view text, bool keepLines) {
  out.reserve(out.size() + text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // C1 controls in UTF-8: C2 80 to C2 9F.
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        out += "\\u00";
        out += kHex[next >> 4];
        out += kHex[next & 0x0F];
        ++i;
        continue;
      }
    }
    if (c >= 0x20 && c != 0x7F) {
      out += static_cast<char>(c);
      continue;
    }
    if (keepLines && (c == '\n' || c == '\t')) {
      out += static_cast<char>(c);
      continue;
    }
    if (keepLines && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
  }
}

std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  appendEscaped(out, text, false);
  return out;
}

std::string printableDocument(std::string_view text) {
  std::string out;
  appendEscaped(out, text, true);
  return out;
}

std::vector<std::string> textLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trimmed(text.substr(start, end - start));
    if (!line.empty()) lines.push_back(printable(line));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::string oneLine(std::string_view text) {
  std::string out;
  for (const std::string& line : textLines(text)) {
    if (!out.empty()) out += ' ';
    out += line;
  }
  return out;
}

}  // namespace FdtFrame
