#include "sdkmodules/support/module_messages.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/sys/files.h"
#include "platform/xml/xml.h"

namespace SdkModuleSupport {
namespace {

bool isElement(const plat::XmlNode& n, std::string_view name) {
  return n && n.nodeType() == plat::XmlNodeType::Element && n.nodeName() == name;
}

// The node after n in document order below the top, or null past the end.
plat::XmlNode nextInDocument(plat::XmlNode n, const plat::XmlNode& top, bool intoChildren) {
  if (intoChildren)
    if (plat::XmlNode child = n.firstChild()) return child;
  while (n && !(n == top)) {
    if (plat::XmlNode next = n.nextSibling()) return next;
    n = n.parentNode();
  }
  return {};
}

// The character content of an element as written: its text and CDATA below it, in order.
std::string contentOf(const plat::XmlNode& element) {
  std::string text;
  for (plat::XmlNode n = element.firstChild(); n; n = nextInDocument(n, element, true)) {
    const plat::XmlNodeType type = n.nodeType();
    if (type == plat::XmlNodeType::Text || type == plat::XmlNodeType::CData) text += n.nodeValue();
  }
  return text;
}

// The element's entry under its section, when the section is a child of a Root element and
// both carry an id: a Message of an LCID section, a VarName of a VAR_NAMES section, a VarValue
// of a VAR_VALUES section.
struct Placed {
  std::string section;
  std::string id;
};
std::optional<Placed> placed(const plat::XmlNode& element, std::string_view sectionName,
                             bool sectionHasId) {
  const plat::XmlNode section = element.parentNode();
  if (!isElement(section, sectionName) || !isElement(section.parentNode(), "Root")) return {};
  std::optional<std::string> id = element.getAttribute("id");
  if (!id) return {};
  Placed p{{}, std::move(*id)};
  if (sectionHasId) {
    std::optional<std::string> language = section.getAttribute("id");
    if (!language) return {};
    p.section = std::move(*language);
  }
  return p;
}

template <class Map>
const std::string* textIn(const Map& texts, std::string_view id) {
  const auto it = texts.find(id);
  return it == texts.end() ? nullptr : &it->second;
}

}  // namespace

void ModuleMessages::forget() {
  loaded_ = false;
  messages_.clear();
  varNames_.clear();
  varValues_.clear();
}

// Forgets what was read, then indexes the document the load gives, when it succeeds: every
// Message, VarName and VarValue in place, the first of its id winning.
template <class Load>
bool ModuleMessages::read(Load load) {
  try {
    forget();
    plat::XmlDocument document;
    if (!load(document)) return false;
    const plat::XmlNode top = document.node();
    for (plat::XmlNode n = top; n; n = nextInDocument(n, top, true)) {
      if (n.nodeType() != plat::XmlNodeType::Element) continue;
      const std::string name = n.nodeName();
      if (name == "Message") {
        if (std::optional<Placed> p = placed(n, "LCID", true))
          messages_[p->section].try_emplace(std::move(p->id), contentOf(n));
      } else if (name == "VarName") {
        if (std::optional<Placed> p = placed(n, "VAR_NAMES", false))
          varNames_.try_emplace(std::move(p->id), contentOf(n));
      } else if (name == "VarValue") {
        if (std::optional<Placed> p = placed(n, "VAR_VALUES", false))
          varValues_.try_emplace(std::move(p->id), contentOf(n));
      }
    }
    loaded_ = true;
    return true;
  } catch (...) {
    // Whatever failed, nothing of the file is kept.
    forget();
    return false;
  }
}

bool ModuleMessages::load(const std::string& path) {
  return read([&](plat::XmlDocument& document) {
    const std::string file = plat::resolvePath(path);
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(file, failed);
    return !failed && size <= kLargestMessagesFile && document.load(file);
  });
}

bool ModuleMessages::loadText(std::string_view text) {
  return read([&](plat::XmlDocument& document) {
    return text.size() <= kLargestMessagesFile && document.loadXML(text);
  });
}

const std::string* ModuleMessages::message(std::string_view language, std::string_view key) const {
  const auto section = messages_.find(language);
  return section == messages_.end() ? nullptr : textIn(section->second, key);
}

const std::string* ModuleMessages::varName(std::string_view key) const {
  return textIn(varNames_, key);
}

const std::string* ModuleMessages::varValue(std::string_view key) const {
  return textIn(varValues_, key);
}

}  // namespace SdkModuleSupport
