#include "installer/setup/fuzz/setup_fuzz_entries.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "installer/setup/disk_set_extractor.h"
#include "installer/setup/ini_storage.h"
#include "installer/setup/setup_options.h"
#include "installer/setup/tests/setup_probe.h"
#include "platform/base/ascii.h"
#include "platform/sys/child_program.h"
#include "platform/sys/files.h"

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

// The folder of the process's disk sets: "set" (the source) and "out" (the extraction) below
// it, made anew for each input and removed with the process.
class DiskSetScratch {
 public:
  DiskSetScratch() {
    std::string pattern = withOneSeparator(plat::tempFolder()) + "setup_disk_set_XXXXXX";
    if (::mkdtemp(pattern.data())) root_ = pattern;
  }
  ~DiskSetScratch() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  DiskSetScratch(const DiskSetScratch&) = delete;
  DiskSetScratch& operator=(const DiskSetScratch&) = delete;
  const std::string& root() const { return root_; }
  std::string set() const { return root_ + "/set"; }
  std::string out() const { return root_ + "/out"; }
  void renew() const {
    std::error_code ec;
    std::filesystem::remove_all(set(), ec);
    std::filesystem::remove_all(out(), ec);
    std::filesystem::create_directory(set());
    std::filesystem::create_directory(out());
  }

 private:
  std::string root_;
};

void write(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void fuzzDiskSet(const std::uint8_t* data, std::size_t size) {
  static const DiskSetScratch scratch;
  if (scratch.root().empty()) return;
  scratch.renew();
  constexpr std::string_view partEnd(kDiskSetPartEnd, sizeof kDiskSetPartEnd - 1);
  constexpr std::size_t kMaxVolumes = 16;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::int64_t> volumes;  // their sizes
  for (;;) {
    const std::size_t end = std::min(rest.find(partEnd), rest.size());
    const bool list = volumes.empty() && !std::filesystem::exists(scratch.set() + "/Files.id");
    const std::string name = list ? "Files.id" : "Disk." + std::to_string(volumes.size() + 1);
    write(scratch.set() + "/" + name, rest.substr(0, end));
    if (!list) volumes.push_back(static_cast<std::int64_t>(end));
    if (end == rest.size() || volumes.size() == kMaxVolumes) break;
    rest.remove_prefix(end + partEnd.size());
  }
  DiskSetExtractor extractor(
      [](const std::string&) { return std::optional<std::int64_t>(std::int64_t{1} << 40); });
  extractor.SetFolders(scratch.set(), scratch.out());
  ExtractionCallbacks callbacks;
  callbacks.volume = [](int, bool prompt) { return !prompt; };  // Cancel: nobody can answer
  extractor.SetCallbacks(std::move(callbacks));
  const bool extracted = extractor.Extract();
  // Nothing is written beside the two folders.
  for (const auto& e : std::filesystem::directory_iterator(scratch.root()))
    if (e.path() != scratch.set() && e.path() != scratch.out()) __builtin_trap();
  if (extracted) {
    // Every listed file got its size's bytes, and the volumes used were used whole.
    std::int64_t listed = 0;
    for (int n = 1;; ++n) {
      const auto line = extractor.FileList().Lookup(std::to_string(n));
      if (!line) break;
      listed += std::max<std::int64_t>(sizeField(*line), 0);
    }
    std::int64_t used = 0;
    for (int v = 0; v < Setup::SetupProbe::VolumeNumber(extractor); ++v)
      used += volumes.at(static_cast<std::size_t>(v));
    if (Setup::SetupProbe::TotalDone(extractor) != listed ||
        Setup::SetupProbe::TotalDone(extractor) != used)
      __builtin_trap();
  }
  // The clean-up by the list leaves nothing in the extraction folder.
  DeleteExtractedFiles(extractor.FileList(), scratch.out());
  RemoveExtractedFolders(extractor.FileList(), scratch.out());
  if (!std::filesystem::is_empty(scratch.out())) __builtin_trap();
}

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
