// The SDK GUI function descriptors and the reading of the driver's SDK configuration.
#include "stdlib/fdt12/dtm_function.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "interfaces/hartcomps/driver.h"
#include "platform/automation/format.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/xml/xml.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav {

namespace {

constexpr std::string_view kConfigurationFile = "SDKConf.xml";
constexpr std::string_view kConfigurationSchema = "SDKConf.xsd";

bool flagOf(std::string_view value) { return plat::Val(value) != 0; }

// Reads one "GUI" element; false when its identifier cannot be read.
bool readEntry(const plat::XmlNode& gui, SdkGuiEntry& entry) {
  std::optional<std::string> functionId = gui.getAttribute("functionID");
  if (!functionId) return false;
  bool read = false;
  plat::ignoreErrors([&] {
    entry.functionId = plat::Variant(*functionId).toI4();
    read = true;
  });
  if (!read) return false;
  entry.id = gui.getAttribute("id").value_or("");
  for (plat::XmlNode child = gui.firstChild(); child; child = child.nextSibling()) {
    if (child.nodeType() != plat::XmlNodeType::Element) continue;
    const std::string name = child.nodeName();
    const std::optional<std::string> value = child.getAttribute("value");
    if (name == "Label") {
      entry.label = value.value_or("");
    } else if (name == "IsPrintable") {
      using Flag = SdkGuiEntry::Flag;
      entry.printable = !value ? Flag::Unreadable : flagOf(*value) ? Flag::On : Flag::Off;
    } else if (name == "RequiresOnline") {
      entry.requiresOnline = value && flagOf(*value);
    } else if (name == "Modal") {
      entry.modal = value && flagOf(*value);
    }
  }
  return true;
}

}  // namespace

bool SdkFunctionList::Add(const clsDTMFunction& descriptor) {
  if (Find(descriptor.FunctionID)) return false;
  items_.push_back(descriptor);
  return true;
}

const clsDTMFunction* SdkFunctionList::Find(std::int32_t functionId) const {
  for (const clsDTMFunction& d : items_)
    if (d.FunctionID == functionId) return &d;
  return nullptr;
}

std::string DriverDataFolder(VXRHartComps::IKernelInformation* information) {
  return information ? VXRHartComps::DriverDataFolder(*information) : std::string();
}

namespace {

using Entries = std::optional<std::vector<SdkGuiEntry>>;

// The document and schema of a folder read, validated and loaded: three parses.
Entries parseConfiguration(const std::string& file, const std::string& schema) {
  Entries entries;
  plat::ignoreErrors([&] {
    clsXml xml;
    if (!xml.Validate(file, schema)) return;
    plat::XmlDocument& doc = xml.DomObj();
    if (!doc.load(plat::resolvePath(file))) return;
    std::vector<SdkGuiEntry> found;
    for (const plat::XmlNode& gui : doc.selectNodes("*/GUI")) {
      SdkGuiEntry entry;
      if (readEntry(gui, entry)) found.push_back(std::move(entry));
    }
    entries = std::move(found);
  });
  return entries;
}

// The version of a file as the file system tells it: equal stamps are the same contents, except
// for a file written again within the granularity of its times (see KeptConfigurations).
struct FileStamp {
  bool present = false;
  std::int64_t modified = 0, changed = 0;  // nanoseconds of the system clock
  std::uint64_t size = 0, file = 0, device = 0;
  bool operator==(const FileStamp&) const = default;
};

std::int64_t nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileStamp stampOf(const std::string& resolved) {
  struct stat s {};
  if (::stat(resolved.c_str(), &s) != 0) return {};
  return {true,
          nanoseconds(s.st_mtim),
          nanoseconds(s.st_ctim),
          static_cast<std::uint64_t>(s.st_size),
          static_cast<std::uint64_t>(s.st_ino),
          static_cast<std::uint64_t>(s.st_dev)};
}

// The configurations read, process-wide, by data folder.
// - An entry stands while both files keep the stamps they had when they were read: a file
//   replaced, written or removed since (or one that appeared) is read and validated again.
// - A file changed less than kSettling before it was read may change again without a new stamp
//   (its times have the granularity of the system's clock tick): the entry then keeps both texts
//   and compares them at each use, until the files are older than that.
// - At most kKeptFolders folders are kept; the one used longest ago makes room for a new one.
// - Thread-safe: one lock, held while an entry is looked up or read.
class KeptConfigurations {
 public:
  Entries read(const std::string& folder) {
    std::string base = folder;
    const std::string file = plat::resolvePath(xmlTools::GetTemplatePath(kConfigurationFile, base));
    const std::string schema =
        plat::resolvePath(xmlTools::GetTemplatePath(kConfigurationSchema, base));
    std::lock_guard<std::mutex> hold(lock_);
    Kept* kept = find(folder);
    if (kept && kept->stands(file, schema)) {
      kept->used = ++uses_;
      return kept->entries;
    }
    Kept fresh;
    if (!fresh.take(file, schema)) return fresh.entries;
    fresh.folder = folder;
    fresh.used = ++uses_;
    if (!kept) kept = room();
    *kept = std::move(fresh);
    return kept->entries;
  }

 private:
  static constexpr std::size_t kKeptFolders = 16;
  static constexpr std::chrono::seconds kSettling{2};

  struct Kept {
    std::string folder;
    FileStamp document, schema;
    bool settled = false;
    std::string documentText, schemaText;  // while not settled
    Entries entries;
    std::uint64_t used = 0;

    // Reads the files; false where they changed while they were read (the entries are then
    // what was read, not to be kept).
    bool take(const std::string& file, const std::string& schemaFile) {
      const auto readAt = std::chrono::system_clock::now();
      document = stampOf(file);
      schema = stampOf(schemaFile);
      settled = settledBy(readAt);
      if (!settled) texts(file, schemaFile, documentText, schemaText);
      entries = parseConfiguration(file, schemaFile);
      return stampOf(file) == document && stampOf(schemaFile) == schema;
    }
    bool stands(const std::string& file, const std::string& schemaFile) {
      const auto now = std::chrono::system_clock::now();
      if (stampOf(file) != document || stampOf(schemaFile) != schema) return false;
      if (settled) return true;
      std::string d, x;
      texts(file, schemaFile, d, x);
      if (d != documentText || x != schemaText) return false;
      if (settledBy(now)) {
        settled = true;
        documentText = {};
        schemaText = {};
      }
      return true;
    }
    bool settledBy(std::chrono::system_clock::time_point at) const {
      const std::int64_t before =
          std::chrono::duration_cast<std::chrono::nanoseconds>((at - kSettling).time_since_epoch())
              .count();
      return document.modified < before && schema.modified < before;
    }
    static void texts(const std::string& file, const std::string& schemaFile, std::string& d,
                      std::string& x) {
      d = plat::readFileIfPresent(file).value_or("");
      x = plat::readFileIfPresent(schemaFile).value_or("");
    }
  };

  Kept* find(const std::string& folder) {
    for (Kept& k : kept_)
      if (k.folder == folder) return &k;
    return nullptr;
  }
  Kept* room() {
    if (kept_.size() < kKeptFolders) return &kept_.emplace_back();
    return &*std::min_element(kept_.begin(), kept_.end(),
                              [](const Kept& a, const Kept& b) { return a.used < b.used; });
  }

  std::mutex lock_;
  std::vector<Kept> kept_;
  std::uint64_t uses_ = 0;
};

KeptConfigurations& keptConfigurations() {
  static KeptConfigurations* const kept = new KeptConfigurations;
  return *kept;
}

}  // namespace

std::optional<std::vector<SdkGuiEntry>> ReadSdkConfiguration(const std::string& folder) {
  if (folder.empty()) return std::nullopt;
  std::optional<std::vector<SdkGuiEntry>> entries;
  plat::ignoreErrors([&] { entries = keptConfigurations().read(folder); });
  return entries;
}

clsDTMFunction DescriptorOf(const SdkGuiEntry& entry) {
  clsDTMFunction d;
  d.FunctionID = entry.functionId;
  d.ID = entry.id;
  d.FuncLabel = entry.label;
  d.Printable = entry.printable == SdkGuiEntry::Flag::On;
  d.RequiresOnline = entry.requiresOnline;
  d.Modal = entry.modal;
  return d;
}

}  // namespace VXRHCRVH__000Vav
