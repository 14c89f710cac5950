#include "platform/sys/fuzz/ini_text.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/ini.h"

namespace plat::inifuzz {

namespace {

constexpr std::size_t kMaxSections = 64;
constexpr std::size_t kMaxEntries = 256;
// A default no file can hold: it has a line break.
constexpr std::string_view kAbsent = "\n(absent)\n";

class TempFile {
 public:
  explicit TempFile(std::string_view content) {
    const char* dir = std::getenv("TMPDIR");
    name_ = std::string(dir && *dir ? dir : "/tmp") + "/ini_fuzz_XXXXXX";
    const int fd = mkstemp(name_.data());
    if (fd < 0) std::abort();
    ::close(fd);
    std::ofstream(name_, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  ~TempFile() { std::remove(name_.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

[[noreturn]] void broken(const char* what, std::string_view section, std::string_view key) {
  std::fprintf(stderr, "%s: [%.*s] %.*s\n", what, static_cast<int>(section.size()), section.data(),
               static_cast<int>(key.size()), key.data());
  std::abort();
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The value as reading gives it back.
std::string_view asRead(std::string_view value) {
  std::string_view v = trimmed(value);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return v;
}

std::string_view nextLine(std::string_view& rest) {
  const std::size_t nl = rest.find('\n');
  std::string_view line = rest.substr(0, nl);
  rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
  return line;
}

void readAll(const std::string& file) {
  const std::vector<std::string> sections = GetPrivateProfileSectionNames(file);
  for (std::size_t i = 0; i < sections.size() && i < kMaxSections; ++i) {
    const std::vector<std::string> entries = GetPrivateProfileSection(sections[i], file);
    for (std::size_t k = 0; k < entries.size() && k < kMaxEntries; ++k) {
      const std::string key = entries[k].substr(0, entries[k].find('='));
      (void)GetPrivateProfileString(sections[i], key, kAbsent, file);
      (void)GetPrivateProfileInt(sections[i], key, -1, file);
    }
  }
}

}  // namespace

void readAndWriteBack(const std::uint8_t* data, std::size_t size) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  std::string_view text = all, section = "Fuzz", key = "Key", value = "Value";
  if (const std::size_t nul = all.find('\0'); nul != std::string_view::npos) {
    text = all.substr(0, nul);
    std::string_view rest = all.substr(nul + 1);
    section = nextLine(rest);
    key = nextLine(rest);
    value = rest;
  }
  const TempFile file(text);
  readAll(file.name());
  if (WritePrivateProfileString(section, key, value, file.name())) {
    if (GetPrivateProfileString(section, key, kAbsent, file.name()) != asRead(value))
      broken("a written value does not read back", section, key);
    readAll(file.name());
    if (!WritePrivateProfileString(section, key, std::nullopt, file.name()))
      broken("a written entry cannot be removed", section, key);
    (void)DeletePrivateProfileSection(section, file.name());
    readAll(file.name());
  }
}

}  // namespace plat::inifuzz
