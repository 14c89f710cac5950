#include "sdkmodules/echocurve/src/xml_labels.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/sys/files.h"

namespace ECHO_CURVE_GUI {
namespace {

constexpr std::string_view kFallbackLanguage = "en";
constexpr plat::DispId kLabelsFirstId = 0x60030000;

bool holdsQuote(std::string_view text) { return text.find('"') != std::string_view::npos; }

bool isElement(const plat::XmlNode& n, std::string_view name) {
  return n && n.nodeType() == plat::XmlNodeType::Element && n.nodeName() == name;
}

// The character content of an element as written: its text and CDATA below it, in order.
std::string contentOf(const plat::XmlNode& element) {
  std::string text;
  plat::XmlNode n = element.firstChild();
  while (n && !(n == element)) {
    const plat::XmlNodeType type = n.nodeType();
    if (type == plat::XmlNodeType::Text || type == plat::XmlNodeType::CData) text += n.nodeValue();
    if (plat::XmlNode child = n.firstChild()) {
      n = child;
      continue;
    }
    while (n && !(n == element)) {
      if (plat::XmlNode next = n.nextSibling()) {
        n = next;
        break;
      }
      n = n.parentNode();
    }
  }
  return text;
}

// The element's entry under its section, when the section is a child of a Root element and
// both carry an id: a Message of an LCID section, a VarName of a VAR_NAMES section.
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

using plat::DispatchArgs;
using plat::Variant;
clsXmlLabels& labelsOf(void* p) { return *static_cast<clsXmlLabels*>(p); }
constexpr std::uint16_t kLabelsGet = plat::DISPATCH_PROPERTYGET,
                        kLabelsPut = plat::DISPATCH_PROPERTYPUT,
                        kLabelsCall = plat::DISPATCH_METHOD;

}  // namespace

clsXmlLabels::clsXmlLabels() : document_(std::make_unique<plat::XmlDocument>()) {}
clsXmlLabels::~clsXmlLabels() = default;

const plat::DispatchTable& clsXmlLabels::dispatchTable() {
  static const plat::DispatchTable table{
      {"DataPath", kLabelsFirstId, kLabelsGet | kLabelsPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         if (k == kLabelsGet) return Variant(labelsOf(p).DataPath());
         labelsOf(p).DataPath(a.putValue().toText());
         return Variant();
       }},
      {"LanguageId", kLabelsFirstId + 1, kLabelsGet | kLabelsPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         if (k == kLabelsGet) return Variant(labelsOf(p).LanguageId());
         labelsOf(p).LanguageId(a.putValue().toText());
         return Variant();
       }},
      {"ReadLabels", kLabelsFirstId + 2, kLabelsCall | kLabelsGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) { return Variant(labelsOf(p).ReadLabels()); }},
      {"GetLabel", kLabelsFirstId + 3, kLabelsCall | kLabelsGet, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         return Variant(labelsOf(p).GetLabel(a.value(0).toText()));
       }},
      {"GetVarName", kLabelsFirstId + 4, kLabelsCall | kLabelsGet, 1, 1,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         return Variant(labelsOf(p).GetVarName(a.value(0).toText()));
       }},
  };
  return table;
}

void clsXmlLabels::forget() {
  document_ = std::make_unique<plat::XmlDocument>();
  messages_.clear();
  varNames_.clear();
}

// Forgets what was read, then keeps the document the load gives, when it succeeds.
template <class Load>
bool clsXmlLabels::read(Load load) {
  try {
    forget();
    auto document = std::make_unique<plat::XmlDocument>();
    if (!load(*document)) return false;
    document_ = std::move(document);
    index();
    return true;
  } catch (...) {
    // Whatever failed, nothing of the file is kept.
    forget();
    return false;
  }
}

bool clsXmlLabels::ReadLabels() {
  return read([&](plat::XmlDocument& document) {
    const std::string path = plat::resolvePath(dataPath_ + std::string(kEchoMessagesFile));
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    return !failed && size <= kLargestMessagesFile && document.load(path);
  });
}

bool clsXmlLabels::ReadLabelsFromText(std::string_view text) {
  return read([&](plat::XmlDocument& document) {
    return text.size() <= kLargestMessagesFile && document.loadXML(text);
  });
}

// Every element in document order; each Message and VarName in place is kept, the first of its
// id winning.
void clsXmlLabels::index() {
  plat::XmlNode n = document_->node();
  while (n) {
    if (n.nodeType() == plat::XmlNodeType::Element) {
      const std::string name = n.nodeName();
      if (name == "Message") {
        if (std::optional<Placed> p = placed(n, "LCID", true))
          messages_[p->section].try_emplace(std::move(p->id), contentOf(n));
      } else if (name == "VarName") {
        if (std::optional<Placed> p = placed(n, "VAR_NAMES", false))
          varNames_.try_emplace(std::move(p->id), contentOf(n));
      }
    }
    if (plat::XmlNode child = n.firstChild()) {
      n = child;
      continue;
    }
    while (n) {
      if (plat::XmlNode next = n.nextSibling()) {
        n = next;
        break;
      }
      n = n.parentNode();
    }
  }
}

std::string clsXmlLabels::GetLabel(std::string_view id) {
  if (holdsQuote(id) || holdsQuote(languageId_)) return {};
  for (std::string_view language : {std::string_view(languageId_), kFallbackLanguage}) {
    const auto section = messages_.find(language);
    if (section == messages_.end()) continue;
    if (const std::string* text = textIn(section->second, id)) return *text;
  }
  return {};
}

std::string clsXmlLabels::GetVarName(std::string_view id) {
  if (holdsQuote(id)) return {};
  const std::string* text = textIn(varNames_, id);
  return text ? *text : std::string();
}

}  // namespace ECHO_CURVE_GUI
