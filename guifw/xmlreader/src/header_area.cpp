// The header area (HEADER_AREA with its variable and image entries), a module's header
// references (HEADER_REF) and the logos of the metainformation (AUX_FILES).
#include "guifw/xmlreader/src/dom_access.h"
#include "guifw/xmlreader/src/parser.h"

namespace CRVH__000GuiXmlReader {
namespace {

constexpr std::pair<std::string_view, HeaderVarType> kHeaderVarTypeWords[] = {
    {"STATIC", HEADERVARTYPE_STATIC},
    {"LED", HEADERVARTYPE_LED},
    {"LED_HANDLING", HEADERVARTYPE_LED_HANDLING},
    {"MODULE", HEADERVARTYPE_MODULE},
};

constexpr std::pair<std::string_view, LogoType> kLogoTypeWords[] = {
    {"VENDOR", LOGO_VENDOR},
    {"DEVICE", LOGO_DEVICE},
};

ParType originOf(std::string_view word) {
  if (word == "META") return PAR_META;
  if (word == "METHODS") return PAR_METHODE;
  return PAR_VARIABLE;
}

// A VARIABLE_HEADER into the entry: false when a required attribute is absent.
bool readVariableHeader(const XmlElement& element, HeaderEntry& entry) {
  const auto mapping = dom::attribute(element, u"STYLEGUIDE_MAPPING");
  const auto ref = dom::attribute(element, u"VAR_REF");
  const auto origin = dom::attribute(element, u"ORIGIN");
  if (!mapping || !ref || !origin) return false;
  entry.mapping = *mapping;
  entry.reference = *ref;
  dom::setIfPresent(entry.statusRef, dom::attribute(element, u"VAR_STATUS"));
  entry.origin = originOf(*origin);
  entry.varType = dom::word(dom::attribute(element, u"HEADER_VAR_TYPE"), kHeaderVarTypeWords)
                      .value_or(HEADERVARTYPE_UNDEF);
  dom::setIfPresent(entry.moduleId, dom::attribute(element, u"MOD_ID"));
  dom::setIfPresent(entry.moduleProgId, dom::attribute(element, u"MOD_PROGID"));
  dom::setIfPresent(entry.moduleInit, dom::attribute(element, u"MOD_INITSTRING"));
  dom::setNumberIfPresent(entry.width, dom::attribute(element, u"WIDTH"));
  dom::setNumberIfPresent(entry.height, dom::attribute(element, u"HEIGHT"));
  return true;
}

// An IMAGE_HEADER into the entry: false when a required attribute is absent.
bool readImageHeader(const XmlElement& element, HeaderEntry& entry) {
  entry.origin = PAR_IMAGE;
  entry.varType = HEADERVARTYPE_UNDEF;
  const auto position = dom::attribute(element, u"LAYOUT_POSITION");
  const auto ref = dom::attribute(element, u"IMAGE_REF");
  if (!position || !ref) return false;
  entry.mapping = *position;
  entry.reference = *ref;
  return true;
}

}  // namespace

std::int32_t CDDParserXML::readHeaderArea(const ElementList& list) {
  // An area without USE gives its entries an empty use, which no mode matches.
  for (const XmlElement* area : list)
    readHeaderEntries(*area, dom::attribute(*area, u"USE").value_or(std::string()));
  return 0;
}

void CDDParserXML::readHeaderEntries(const XmlElement& area, const std::string& use) {
  dom::forEachChildElement(area, [&](const XmlElement& c) {
    const bool variable = dom::nameIs(c, u"VARIABLE_HEADER");
    if (!variable && !dom::nameIs(c, u"IMAGE_HEADER")) return;
    auto entry = std::make_unique<HeaderEntry>();
    entry->use = use;
    try {
      if (!(variable ? readVariableHeader(c, *entry) : readImageHeader(c, *entry))) return;
    } catch (...) {
      return;
    }
    headerEntries.push_back(std::move(entry));
  });
}

void CDDParserXML::readHeaderRef(const XmlElement& element, ModuleDecl& module) {
  const std::string online = dom::attribute(element, u"ONLINE").value_or(std::string());
  const std::string offline = dom::attribute(element, u"OFFLINE").value_or(std::string());
  if (online.empty() && offline.empty()) return;
  module.headerRefOnline = online;
  module.headerRefOffline = offline;
}

void CDDParserXML::readAuxFiles(const XmlElement& element) {
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (!dom::nameIs(c, u"LOGO")) return;
    const auto type = dom::attribute(c, u"TYPE");
    const auto href = dom::attribute(c, u"HREF");
    if (!type || !href) return;
    LogoEntry logo;
    logo.file = *href;
    if (auto t = dom::word(type, kLogoTypeWords)) logo.type = *t;
    logos.push_back(std::move(logo));
  });
}

}  // namespace CRVH__000GuiXmlReader
