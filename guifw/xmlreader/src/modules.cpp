// The function's modules (FUNCTION_ID), their declarations (MODULE_DEC) and navigation areas.
#include "guifw/xmlreader/src/dom_access.h"
#include "guifw/xmlreader/src/parser.h"

namespace CRVH__000GuiXmlReader {
namespace {

constexpr std::pair<std::string_view, ModuleIntegration> kIntegrationWords[] = {
    {"TAB", kTAB},
    {"MENU", kMENU},
    {"NONE", kNONE},
};

// One entry of a MENU_DEC, by the element's kind; nothing for an element that lacks a
// required attribute or is no entry. marked is set by a VARIABLE_NAV whose COND is "1".
std::optional<MenuEntry> menuEntry(const XmlElement& e, bool& marked) {
  MenuEntry entry;
  if (dom::nameIs(e, u"MENU")) {
    entry.type = ITEM_MENU;
    dom::setIfPresent(entry.reference, dom::attribute(e, u"MENU_REF"));
    dom::setIfPresent(entry.displayRef, dom::attribute(e, u"PARDIS_REF"));
  } else if (dom::nameIs(e, u"VARIABLE_NAV")) {
    const auto ref = dom::attribute(e, u"VAR_REF"), page = dom::attribute(e, u"PARDIS_REF");
    if (!ref || !page) return std::nullopt;
    entry.type = ITEM_VARIABLE;
    entry.reference = *ref;
    entry.displayRef = *page;
    dom::setIfPresent(entry.labelRef, dom::attribute(e, u"LABEL_REF"));
    if (dom::attribute(e, u"COND") == std::optional<std::string>("1")) marked = true;
  } else if (dom::nameIs(e, u"METHOD_NAV")) {
    const auto ref = dom::attribute(e, u"MET_REF"), page = dom::attribute(e, u"PARDIS_REF");
    if (!ref || !page) return std::nullopt;
    entry.type = ITEM_METHOD;
    entry.reference = *ref;
    entry.displayRef = *page;
  } else if (dom::nameIs(e, u"MODULE_NAV")) {
    const auto ref = dom::attribute(e, u"MOD_REF");
    if (!ref) return std::nullopt;
    entry.type = ITEM_MODULE;
    entry.reference = *ref;
    dom::setIfPresent(entry.displayRef, dom::attribute(e, u"PARDIS_REF"));
  } else {
    return std::nullopt;
  }
  dom::setIfPresent(entry.imageIndex, dom::attribute(e, u"IMAGELIST_INDEX"));
  return entry;
}

}  // namespace

std::int32_t CDDParserXML::readFunctionIds(const ElementList& list, std::int32_t function) {
  for (const XmlElement* e : list) {
    const auto id = dom::attribute(*e, u"ID");
    if (!id) return 0;
    if (readLong(*id) != function) continue;
    functionIsOnline = 1;
    if (const auto online = dom::attribute(*e, u"IS_ONLINE")) {
      if (!dom::booleanWord(*online)) functionIsOnline = 0;
    } else if (function == 4) {
      functionIsOnline = 0;
    }
    readFunctionModules(*e);
    return 0;
  }
  return 0;
}

void CDDParserXML::readFunctionModules(const XmlElement& function) {
  dom::forEachChildElement(function, [&](const XmlElement& c) {
    if (!dom::nameIs(c, u"MODULE")) return;
    const auto ref = dom::attribute(c, u"MOD_REF");
    if (!ref) return;
    auto module = std::make_unique<ModuleDecl>();
    module->setId(*ref);
    modules.push_back(std::move(module));
    declIndex.addChild(modules.back().get());
    indexes.push_back(modules.back().get());
  });
}

std::int32_t CDDParserXML::readModuleDecs(const ElementList& list) {
  for (const XmlElement* e : list) {
    const auto id = dom::attribute(*e, u"MOD_ID");
    if (!id) return 0;
    ModuleDecl* module = firstModule(*id);
    if (!module) continue;
    dom::setIfPresent(module->icon, dom::attribute(*e, u"MOD_ICON"));
    dom::setIfPresent(module->initString, dom::attribute(*e, u"MOD_INITSTRING"));
    if (auto integration = dom::word(dom::attribute(*e, u"MOD_INTEGRATION"), kIntegrationWords))
      module->integration = *integration;
    readModuleChildren(*e, *module);
  }
  return 0;
}

void CDDParserXML::readModuleChildren(const XmlElement& element, ModuleDecl& module) {
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (dom::nameIs(c, u"NAVIGATION_AREA")) {
      readNavigationArea(c, module);
    } else if (dom::nameIs(c, u"PARDIS_AREA")) {
      readPardisArea(c, module);
    } else if (dom::nameIs(c, u"LINK2MODULE")) {
      dom::setIfPresent(module.externModule, dom::attribute(c, u"FREF"));
    } else if (dom::nameIs(c, u"MODULEMENUBAR")) {
      readModuleMenubar(c, module);
    } else if (dom::nameIs(c, u"FEATURES")) {
      readFeatures(c, module);
    } else if (dom::nameIs(c, u"HEADER_REF")) {
      readHeaderRef(c, module);
    }
  });
}

void CDDParserXML::readNavigationArea(const XmlElement& element, ModuleDecl& module) {
  dom::setIfPresent(module.treeIconList, dom::attribute(element, u"NAVIGATION_AREA_IMAGELIST"));
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (dom::nameIs(c, u"MENU_DEC")) {
      readMenuDec(c, module);
    } else if (dom::nameIs(c, u"MENU")) {
      readRootMenu(c, module);
    }
  });
}

void CDDParserXML::readMenuDec(const XmlElement& element, ModuleDecl& module) {
  const auto id = dom::attribute(element, u"MENU_ID");
  if (!id) return;
  auto menu = std::make_unique<MenuDecl>();
  menu->setId(*id);
  bool marked = false;
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (auto entry = menuEntry(c, marked)) menu->entries.push_back(std::move(*entry));
  });
  if (const auto rwro = dom::attribute(element, u"RWRO_COND")) {
    menu->rwro = *rwro == "1" ? 1 : 0;
  } else if (marked) {
    menu->rwro = 1;
  }
  module.addMenu(std::move(menu));
}

void CDDParserXML::readRootMenu(const XmlElement& element, ModuleDecl& module) {
  MenuEntry entry;
  if (const auto ref = dom::attribute(element, u"MENU_REF")) {
    entry.type = ITEM_ROOTMENU;
    entry.reference = *ref;
  }
  dom::setIfPresent(entry.displayRef, dom::attribute(element, u"PARDIS_REF"));
  dom::setIfPresent(entry.imageIndex, dom::attribute(element, u"IMAGELIST_INDEX"));
  module.rootMenu.entries.push_back(std::move(entry));
}

}  // namespace CRVH__000GuiXmlReader
