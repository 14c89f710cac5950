#include "stdctrl/src/sdk_configuration.h"

#include "interfaces/hartcomps/driver.h"
#include "platform/automation/variant.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"

namespace VXRHCRVH__000Ctrl {

namespace {

constexpr std::string_view kConfigurationFile = "SDKConf.xml";
constexpr std::string_view kConfigurationSchema = "SDKConf.xsd";

std::string valueOf(const plat::XmlNode& child) {
  return child.getAttribute("value").value_or(std::string());
}

// A setting's number as the configuration writes it; errors when it is none.
double numberOf(const plat::XmlNode& child) { return plat::Variant(valueOf(child)).toR8(); }

// On for a nonzero number; a value that is no number is off.
bool flagOf(const plat::XmlNode& child) {
  bool on = false;
  plat::ignoreErrors([&] { on = numberOf(child) != 0; });
  return on;
}

}  // namespace

std::unique_ptr<plat::XmlDocument> LoadSdkConfiguration(const std::string& folder) {
  const std::string file = folder + "\\" + std::string(kConfigurationFile);
  const std::string schema = folder + "\\" + std::string(kConfigurationSchema);
  if (!plat::fileExists(file)) return nullptr;
  const plat::XsdValidation result =
      plat::validateWithXsd(plat::resolvePath(file), plat::resolvePath(schema));
  if (result.outcome == plat::XsdValidation::Outcome::SchemaUnreadable)
    plat::raiseError(1, "Validate", "Load XSD failed: " + result.reason);
  if (!result.valid()) return nullptr;
  auto document = std::make_unique<plat::XmlDocument>();
  if (!document->load(plat::resolvePath(file))) return nullptr;
  return document;
}

std::optional<SdkEntry> FindSdkEntry(const plat::XmlDocument& document,
                                     std::string_view functionId) {
  const plat::XmlNode root = document.documentElement();
  if (!root) return std::nullopt;
  for (const plat::XmlNode& gui : root.childNodes()) {
    if (gui.nodeType() != plat::XmlNodeType::Element || gui.nodeName() != "GUI") continue;
    if (gui.getAttribute("functionID").value_or(std::string()) != functionId) continue;
    SdkEntry entry;
    for (const plat::XmlNode& child : gui.childNodes()) {
      if (child.nodeType() != plat::XmlNodeType::Element) continue;
      const std::string name = child.nodeName();
      if (name == "ProgID")
        entry.progId = valueOf(child);
      else if (name == "IsOnline")
        entry.isOnline = flagOf(child);
      else if (name == "RequiresOnline")
        entry.requiresOnline = flagOf(child);
      else if (name == "BottomBarStyle")
        entry.bottomBarStyle = plat::Variant(valueOf(child)).toI4();
    }
    return entry;
  }
  return std::nullopt;
}

std::string ModalSdkLabel(const plat::XmlDocument& document, std::int32_t functionId) {
  for (const plat::XmlNode& gui : document.getElementsByTagName("GUI")) {
    bool match = false;
    plat::ignoreErrors([&] {
      match = plat::Variant(gui.getAttribute("functionID").value_or(std::string())).toR8() ==
              functionId;
    });
    if (!match) continue;
    std::string label;
    bool modal = false;
    for (const plat::XmlNode& child : gui.childNodes()) {
      if (child.nodeType() != plat::XmlNodeType::Element) continue;
      if (child.nodeName() == "Label") label = valueOf(child);
      if (child.nodeName() == "Modal") plat::ignoreErrors([&] { modal = numberOf(child) == 1; });
    }
    if (modal) return label;
  }
  return {};
}

}  // namespace VXRHCRVH__000Ctrl
