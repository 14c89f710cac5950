#include "standins/sdkmanager/src/sdk_function_entries.h"

#include <charconv>
#include <optional>
#include <unordered_map>

#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/xml/xml.h"

namespace VXRHSDKCRVH__000Manager {

namespace {

constexpr std::string_view kConfigurationFile = "SDKConf.xml";
constexpr std::string_view kConfigurationSchema = "SDKConf.xsd";

// The number a "functionID" holds: the schema's integer, blanks around it allowed.
bool wholeNumber(std::string_view text, std::int32_t& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                           text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<SdkFunctionEntry> sdkFunctionEntries(std::string_view xmlText) {
  std::vector<SdkFunctionEntry> entries;
  plat::XmlDocument document;
  if (!document.loadXML(xmlText)) return entries;
  const plat::XmlNode root = document.documentElement();
  if (!root) return entries;
  for (const plat::XmlNode& gui : root.childNodes()) {
    if (gui.nodeType() != plat::XmlNodeType::Element || gui.nodeName() != "GUI") continue;
    SdkFunctionEntry entry;
    if (!wholeNumber(gui.getAttribute("functionID").value_or(std::string()), entry.functionId))
      continue;
    entry.id = gui.getAttribute("id").value_or(std::string());
    bool progIdSeen = false, initializationSeen = false;
    for (const plat::XmlNode& child : gui.childNodes()) {
      if (child.nodeType() != plat::XmlNodeType::Element) continue;
      const std::string name = child.nodeName();
      if (name == "ProgID" && !progIdSeen) {
        progIdSeen = true;
        entry.progId = child.getAttribute("value").value_or(std::string());
      } else if (name == "Initialization" && !initializationSeen) {
        initializationSeen = true;
        entry.initialization = child.getAttribute("value").value_or(std::string());
      }
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

namespace {

// A folder's configuration and schema as last read, and the entries of the configuration.
struct ReadFolder {
  std::optional<std::string> file, schema;
  std::vector<SdkFunctionEntry> entries;
};

}  // namespace

std::vector<SdkFunctionEntry> loadSdkFunctionEntries(std::string_view folder) {
  if (folder.empty()) return {};
  const std::string file = plat::resolvePath(plat::joinPath(folder, kConfigurationFile));
  const std::string schema = plat::resolvePath(plat::joinPath(folder, kConfigurationSchema));
  std::optional<std::string> fileText, schemaText;
  plat::ignoreErrors([&] { fileText = plat::readFileIfPresent(file); },
                     [&] { schemaText = plat::readFileIfPresent(schema); });
  if (!fileText) return {};
  // Every instance of a driver reads the same folder: the entries are kept while the two files
  // hold what they held (reading them costs little beside the validation).
  static thread_local std::unordered_map<std::string, ReadFolder> read;
  ReadFolder& kept = read[file];
  if (kept.file == fileText && kept.schema == schemaText) return kept.entries;
  std::vector<SdkFunctionEntry> entries;
  plat::ignoreErrors([&] {
    if (schemaText && plat::validateWithXsd(file, schema).valid())
      entries = sdkFunctionEntries(*fileText);
  });
  kept = ReadFolder{std::move(fileText), std::move(schemaText), entries};
  return entries;
}

const SdkFunctionEntry* entryOfFunction(const std::vector<SdkFunctionEntry>& entries,
                                        std::int32_t functionId) {
  for (const SdkFunctionEntry& e : entries)
    if (e.functionId == functionId) return &e;
  return nullptr;
}

const SdkFunctionEntry* entryWithId(const std::vector<SdkFunctionEntry>& entries,
                                    std::string_view id) {
  if (id.empty()) return nullptr;
  for (const SdkFunctionEntry& e : entries)
    if (e.id == id) return &e;
  return nullptr;
}

}  // namespace VXRHSDKCRVH__000Manager
