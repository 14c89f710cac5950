#include "installer/setup/ini_storage.h"

#include <limits>

#include "platform/base/ascii.h"
#include "platform/fileio/fileio.h"

namespace Setup {

namespace {

std::string keyOf(std::string_view line) {
  std::string key(line.substr(0, line.find(',')));
  for (char& c : key) c = plat::upperAscii(c);
  return key;
}

bool isControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

bool IniStorage::ReadText(std::string_view text) {
  map_.clear();
  next_ = map_.end();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (line.size() > kMaxLineLength) return false;
    if (line.empty()) continue;
    map_.insert_or_assign(keyOf(line), std::string(line));
  }
  return true;
}

bool IniStorage::Read() {
  map_.clear();
  next_ = map_.end();
  std::string text;
  return plat::readRegularFile(path_, text) == 0 && ReadText(text);
}

std::optional<std::string> IniStorage::Lookup(std::string_view key) const {
  const auto it = map_.find(keyOf(key));
  if (it == map_.end()) return std::nullopt;
  return it->second;
}

bool IniStorage::GetNext(std::string& value) {
  if (next_ == map_.end()) return false;
  value = next_->second;
  ++next_;
  return true;
}

std::string_view pathField(std::string_view line) {
  const std::size_t first = line.find(',');
  if (first == std::string_view::npos) return {};
  line.remove_prefix(first + 1);
  return line.substr(0, line.find(','));
}

std::int64_t sizeField(std::string_view line) {
  const std::size_t first = line.find(',');
  const std::size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
  if (second == std::string_view::npos) return 0;
  std::string_view text = line.substr(second + 1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    const int digit = c - '0';
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return negative ? -value : value;
}

std::string fileListRefusal(const IniStorage& list) {
  for (const auto& [key, line] : list.entries()) {
    const std::string_view path = pathField(line);
    std::string why;
    if (path.empty())
      why = "has no path";
    else if (isSeparator(path.front()) ||
             (path.size() >= 2 && path[1] == ':' && plat::upperAscii(path[0]) >= 'A' &&
              plat::upperAscii(path[0]) <= 'Z'))
      why = "names an absolute path";
    else {
      for (const char c : path)
        if (isControl(c)) why = "holds a control character";
      std::size_t start = 0;
      while (why.empty() && start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        if (path.substr(start, end - start) == "..") why = "leaves the extraction folder (\"..\")";
        start = end + 1;
      }
    }
    if (!why.empty()) return "the entry \"" + key + "\" of the file list " + why;
  }
  return {};
}

std::string localPath(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

}  // namespace Setup
