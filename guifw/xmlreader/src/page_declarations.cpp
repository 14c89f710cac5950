// A module's pages (PARDIS_AREA with its PARDIS_DEC elements and their items) and the pass
// that marks the pages a conditional menu names.
#include "guifw/xmlreader/src/dom_access.h"
#include "guifw/xmlreader/src/parser.h"

namespace CRVH__000GuiXmlReader {
namespace {

constexpr std::pair<std::string_view, ControlStyle> kVariableStyleWords[] = {
    {"COMBO", CTRL_VAR_COMBO},       {"LIST", CTRL_VAR_LIST},     {"RADIO", CTRL_VAR_RADIO},
    {"CHECKBOX", CTRL_VAR_CHECKBOX}, {"STATIC", CTRL_VAR_STATIC}, {"EDIT", CTRL_VAR_EDIT},
    {"LED", CTRL_VAR_LED},
};

constexpr std::pair<std::string_view, DisplayType> kPageTypeWords[] = {
    {"dn:custompardisdecType", DISPLAY_CUSTOM},
    {"dn:singlemodulepardisdecType", DISPLAY_SINGLE_MODULE},
};

constexpr std::u16string_view kSchemaInstance = u"http://www.w3.org/2001/XMLSchema-instance";

// The target of a HOR_NAV's TARGET word, or null for any other word.
std::string* navigationTarget(PardisDecl& page, std::string_view word) {
  if (word == "FIRST") return &page.first;
  if (word == "PREVIOUS") return &page.previous;
  if (word == "NEXT") return &page.next;
  if (word == "LAST") return &page.last;
  if (word == "HOME") return &page.home;
  return nullptr;
}

// A fresh item of that kind whose reference is the required attribute, or nothing when the
// element lacks it.
std::optional<DisplayItem> referencingItem(const XmlElement& element, const char16_t* attribute,
                                           ParType kind) {
  const auto ref = dom::attribute(element, attribute);
  if (!ref) return std::nullopt;
  DisplayItem item;
  item.kind = kind;
  item.reference = *ref;
  return item;
}

}  // namespace

void CDDParserXML::readPardisArea(const XmlElement& element, ModuleDecl& module) {
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (dom::nameIs(c, u"PARDIS_DEC")) readPardisDecl(c, module);
  });
}

std::int32_t CDDParserXML::readPardisDecl(const XmlElement& element, ModuleDecl& module) {
  auto page = std::make_unique<PardisDecl>();
  std::optional<std::string> id, validity, type;
  try {
    id = dom::attribute(element, u"PARDIS_ID");
    validity = dom::attribute(element, u"VALIDITY_ID");
    const auto* typeNode = element.getAttributeNodeNS(kSchemaInstance.data(), u"type");
    if (typeNode) type = dom::text(typeNode->getValue());
  } catch (...) {
    return -3;
  }
  if (!id || !type) return -2;
  page->setId(*id);
  dom::setIfPresent(page->validityId, validity);
  if (auto t = dom::word(type, kPageTypeWords)) page->displayType = *t;
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (dom::nameIs(c, u"VARIABLE_PARDIS")) {
      readVariablePardis(c, *page);
    } else if (dom::nameIs(c, u"IMAGE_PARDIS")) {
      readImagePardis(c, *page);
    } else if (dom::nameIs(c, u"HOR_NAV")) {
      readHorNav(c, *page);
    } else if (dom::nameIs(c, u"METHOD_PARDIS")) {
      readMethodPardis(c, *page);
    } else if (dom::nameIs(c, u"MODULE_PARDIS")) {
      readModulePardis(c, *page);
    } else if (dom::nameIs(c, u"NEWCOLUMN_PARDIS") || dom::nameIs(c, u"EMPTYFIELD_PARDIS")) {
      DisplayItem item;
      item.kind = PAR_EMPTYELEMENT;
      item.style = dom::nameIs(c, u"EMPTYFIELD_PARDIS") ? CTRL_EMPTYFIELD : CTRL_NEWCOLUMN;
      page->items.push_back(std::move(item));
    } else if (dom::nameIs(c, u"HEADLINE_PARDIS")) {
      readHeadlinePardis(c, *page);
    }
  });
  module.addPage(std::move(page));
  return 0;
}

void CDDParserXML::readVariablePardis(const XmlElement& element, PardisDecl& page) {
  auto found = referencingItem(element, u"VAR_REF", PAR_VARIABLE);
  if (!found) return;
  DisplayItem& item = *found;
  dom::setIfPresent(item.labelRef, dom::attribute(element, u"LABEL_REF"));
  dom::setIfPresent(item.legend, dom::attribute(element, u"LEGEND"));
  const auto style = dom::attribute(element, u"CONTROLSTYLE");
  item.style = style ? dom::word(style, kVariableStyleWords).value_or(CTRL_UNKNOWN) : CTRL_VAR_EDIT;
  dom::setIfPresent(item.helpRef, dom::attribute(element, u"HELPREF"));
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (dom::nameIs(c, u"GUI_FORMAT"))
      readGuiFormat(c, item.displayCondition, item.format, item.alignment, nullptr);
  });
  page.items.push_back(std::move(item));
}

void CDDParserXML::readMethodPardis(const XmlElement& element, PardisDecl& page) {
  auto item = referencingItem(element, u"MET_REF", PAR_METHODE);
  if (!item) return;
  item->style = dom::attribute(element, u"CONTROLSTYLE") == std::optional<std::string>("BUTTON")
                    ? CTRL_MET_BUTTON
                    : CTRL_UNKNOWN;
  page.items.push_back(std::move(*item));
}

void CDDParserXML::readImagePardis(const XmlElement& element, PardisDecl& page) {
  if (auto item = referencingItem(element, u"IMAGE_REF", PAR_IMAGE))
    page.items.push_back(std::move(*item));
}

void CDDParserXML::readModulePardis(const XmlElement& element, PardisDecl& page) {
  const auto id = dom::attribute(element, u"MOD_ID");
  const auto progId = dom::attribute(element, u"MOD_PROGID");
  if (!id || !progId) return;
  DisplayItem item;
  item.kind = PAR_MODULE;
  item.reference = *id;
  item.labelRef = *progId;
  dom::setIfPresent(item.legend, dom::attribute(element, u"MOD_INITSTRING"));
  dom::setNumberIfPresent(item.weight, dom::attribute(element, u"WIDTH"));
  dom::setNumberIfPresent(item.height, dom::attribute(element, u"HEIGHT"));
  page.items.push_back(std::move(item));
}

void CDDParserXML::readHeadlinePardis(const XmlElement& element, PardisDecl& page) {
  DisplayItem item;
  item.kind = PAR_HEADLINE;
  item.style = CTRL_VAR_HEADLINE;
  if (const auto label = dom::attribute(element, u"LABEL_REF")) {
    item.reference = *label;
    item.labelRef = *label;
    dom::setIfPresent(item.fontName, dom::attribute(element, u"FONTNAME"));
    dom::setNumberIfPresent(item.colorNormal, dom::attribute(element, u"COLOR_NORMAL"));
    dom::setNumberIfPresent(item.colorVisited, dom::attribute(element, u"COLOR_VISITED"));
    dom::setNumberIfPresent(item.height, dom::attribute(element, u"HEIGHT"));
    dom::setNumberIfPresent(item.weight, dom::attribute(element, u"WEIGHT"));
    if (const auto italic = dom::attribute(element, u"ITALIC"))
      item.italic = dom::booleanWord(*italic) ? 1 : 0;
    if (const auto underline = dom::attribute(element, u"UNDERLINE"))
      item.underline = dom::booleanWord(*underline) ? 1 : 0;
  }
  page.items.push_back(std::move(item));
}

void CDDParserXML::readHorNav(const XmlElement& element, PardisDecl& page) {
  const auto target = dom::attribute(element, u"TARGET");
  const auto ref = dom::attribute(element, u"PARDIS_REF");
  if (!target || !ref) return;
  if (std::string* field = navigationTarget(page, *target)) *field = *ref;
}

void CDDParserXML::markConditionalPages() {
  for (const auto& module : modules) {
    if (!module) continue;
    for (const auto& menu : module->menus) {
      if (!menu || menu->rwro != 1) continue;
      for (const MenuEntry& entry : menu->entries)
        for (const auto& page : module->pages)
          if (page && page->id() == entry.displayRef) page->rwroCond = 1;
    }
  }
}

}  // namespace CRVH__000GuiXmlReader
