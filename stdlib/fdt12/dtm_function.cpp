// The SDK GUI function descriptors and the reading of the driver's SDK configuration.
#include "stdlib/fdt12/dtm_function.h"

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

std::optional<std::vector<SdkGuiEntry>> ReadSdkConfiguration(const std::string& folder) {
  std::optional<std::vector<SdkGuiEntry>> entries;
  if (folder.empty()) return entries;
  plat::ignoreErrors([&] {
    std::string base = folder;
    const std::string file = xmlTools::GetTemplatePath(kConfigurationFile, base);
    const std::string schema = xmlTools::GetTemplatePath(kConfigurationSchema, base);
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
