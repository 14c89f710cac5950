#include "installer/setup/fuzz/setup_fuzz_entries.h"

#include <string>
#include <string_view>
#include <vector>

#include "installer/setup/disk_set_extractor.h"
#include "installer/setup/ini_storage.h"
#include "installer/setup/setup_options.h"
#include "platform/base/ascii.h"
#include "platform/sys/child_program.h"

namespace Setup {

namespace {

// A path of the list as the extraction joins it: relative, without a part "..".
bool staysInside(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  const char drive = path[0] >= 'a' && path[0] <= 'z' ? static_cast<char>(path[0] - 32) : path[0];
  return !(path.size() >= 2 && path[1] == ':' && drive >= 'A' && drive <= 'Z');
}

}  // namespace

void fuzzFileList(const std::uint8_t* data, std::size_t size) {
  IniStorage list;
  list.ReadText(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)sumFileSizes(list);
  if (!fileListRefusal(list).empty()) return;
  for (const auto& [key, line] : list.entries()) {
    (void)sizeField(line);
    if (!staysInside(localPath(pathField(line)))) __builtin_trap();
  }
}

void fuzzCommandLine(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> parameters(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      parameters.emplace_back();
    else
      parameters.back() += static_cast<char>(data[i]);
  }
  const SetupCommandLineInfo info = parseSetupCommandLine(parameters);
  if (!info.refused.empty()) return;
  if (holdsQuoteOrControl(info.installPath)) __builtin_trap();
  // Every quote of the property list is one the parser put there: two a property with "=".
  std::size_t quotes = 0;
  for (const char c : info.propertyList) quotes += c == '"';
  if (quotes % 2 != 0) __builtin_trap();
  // The installer reads one word a property, each a name or a name with its value.
  std::size_t properties = 0;
  for (std::string_view p : parameters) {
    if (!p.empty() && (p.front() == '/' || p.front() == '-')) p.remove_prefix(1);
    properties += plat::startsWithNoCaseAscii(p, "wi:");
  }
  const std::vector<std::string> words = plat::splitCommandLine(info.propertyList);
  if (words.size() != properties) __builtin_trap();
  for (const std::string& w : words)
    if (!isPropertyName(std::string_view(w).substr(0, w.find('=')))) __builtin_trap();
}

}  // namespace Setup
