// The metainformation (meta variables, logos, the supported languages), the menu bars (MENUBAR
// and a module's MODULEMENUBAR), the toolbar and a module's features.
#include "guifw/xmlreader/src/dom_access.h"
#include "guifw/xmlreader/src/parser.h"

namespace CRVH__000GuiXmlReader {
namespace {

constexpr std::pair<std::string_view, ToolbarType> kToolbarItemWords[] = {
    {"TOOLBAR_BUTTON", kTOOLBAR_BUTTON},
    {"TOOLBAR_SEPARATOR", kTOOLBAR_SEP},
    {"TOOLBAR_CHECK", kTOOLBAR_CHECK},
};

constexpr std::pair<std::string_view, ActionType> kToolbarActionWords[] = {
    {"DIALOGBOX", kDIALOGBOX},
    {"MODULE", kMODULE},
    {"FUNCTION", kFUNCTION},
    {"FUNCTIONONLINE", kFUNCTIONONLINE},
};

// A menu bar knows no online function of its own: "FUNCTIONONLINE" is a function there.
constexpr std::pair<std::string_view, ActionType> kMenubarActionWords[] = {
    {"DIALOGBOX", kDIALOGBOX},     {"MODULE", kMODULE},           {"FUNCTION", kFUNCTION},
    {"FUNCTIONONLINE", kFUNCTION}, {"SETLANGUAGE", kSETLANGUAGE},
};

std::unique_ptr<MenubarEntry> menubarEntry(MenuType kind) {
  auto entry = std::make_unique<MenubarEntry>();
  entry->kind = kind;
  return entry;
}

}  // namespace

std::int32_t CDDParserXML::readMetainformation(const ElementList& list) {
  for (const XmlElement* e : list) readMetaChildren(*e);
  return 0;
}

void CDDParserXML::readMetaChildren(const XmlElement& element) {
  for (const XmlNode* n = element.getFirstChild(); n; n = n->getNextSibling()) {
    if (n->getNodeType() != XmlNode::ELEMENT_NODE) continue;
    const auto& c = static_cast<const XmlElement&>(*n);
    if (dom::nameIs(c, u"VARIABLE_META")) {
      const auto id = dom::attribute(c, u"VAR_ID");
      if (!id) return;  // the rest of this METAINFORMATION is not read
      auto meta = std::make_unique<MetaVariable>();
      meta->setId(*id);
      readVarDecChildren(c, *meta);
      metaVariables.push_back(std::move(meta));
      declIndex.addChild(metaVariables.back().get());
      firstMetaVariables.add(metaVariables.back().get());
    } else if (dom::nameIs(c, u"AUX_FILES")) {
      readAuxFiles(c);
    } else if (dom::nameIs(c, u"LANGUAGE_SUPPORT")) {
      readLanguageSupport(c);
    }
  }
}

void CDDParserXML::readLanguageSupport(const XmlElement& element) {
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (!dom::nameIs(c, u"LANGUAGE")) return;
    const auto code = dom::attribute(c, u"RFC1766ACR");
    const auto label = dom::attribute(c, u"LOCALLABEL");
    if (!code || !label) return;
    auto language = std::make_unique<LanguageEntry>();
    language->code = *code;
    language->localLabel = *label;
    languages.push_back(std::move(language));
  });
}

std::int32_t CDDParserXML::readMenubar(const ElementList& list) {
  for (const XmlElement* e : list) readMenubarEntries(*e, menubarEntries);
  return 0;
}

void CDDParserXML::readModuleMenubar(const XmlElement& element, ModuleDecl& module) {
  readMenubarEntries(element, module.menubar);
}

void CDDParserXML::readMenubarEntries(const XmlElement& parent,
                                      std::vector<std::unique_ptr<MenubarEntry>>& target) {
  auto append = [&](std::unique_ptr<MenubarEntry> entry, bool indexed) {
    target.push_back(std::move(entry));
    if (indexed) declIndex.addChild(target.back().get());
  };
  // The popups open at this point, innermost last: a popup's content is read in place, its end
  // entry follows its last child. No recursion, so popups may nest to any depth.
  std::vector<const XmlNode*> popups;
  try {
    for (const XmlNode* n = parent.getFirstChild();;) {
      if (!n) {
        if (popups.empty()) break;
        append(menubarEntry(kPOPUP_END), false);
        n = popups.back()->getNextSibling();
        popups.pop_back();
        continue;
      }
      if (n->getNodeType() == XmlNode::ELEMENT_NODE) {
        const auto& c = static_cast<const XmlElement&>(*n);
        if (dom::nameIs(c, u"MENUBAR_POPUP")) {
          auto begin = menubarEntry(kPOPUP_BEGIN);
          if (auto id = dom::attribute(c, u"MENUBAR_ID")) begin->setId(*id);
          append(std::move(begin), true);
          popups.push_back(n);
          n = n->getFirstChild();
          continue;
        }
        if (dom::nameIs(c, u"MENUBAR_SEPARATOR")) {
          append(menubarEntry(kSEPARATOR), false);
        } else if (dom::nameIs(c, u"MENUBAR_VARIABLE")) {
          // Turns the last entry of the whole list, whatever its kind, into an enumeration menu.
          const auto menu = dom::attribute(c, u"MENUBAR_MENU_ID");
          const auto variable = dom::attribute(c, u"MENUBAR_VARIABLE_ID");
          if (!target.empty() && menu && variable) {
            MenubarEntry& last = *target.back();
            last.ddMenuId = *menu;
            last.variableId = *variable;
            last.action = kENUM;
          }
        } else if (dom::nameIs(c, u"MENUBAR_ITEM")) {
          auto item = menubarEntry(kMENUITEM);
          if (auto id = dom::attribute(c, u"MENUBAR_ID")) item->setId(*id);
          dom::setIfPresent(item->target, dom::attribute(c, u"MENUBAR_ACTION"));
          if (auto a = dom::word(dom::attribute(c, u"MENUBAR_TYPE"), kMenubarActionWords))
            item->action = *a;
          append(std::move(item), true);
        }
      }
      n = n->getNextSibling();
    }
  } catch (const std::bad_alloc&) {
    // Out of memory: the entry being built is dropped and this bar is read no further.
  }
}

std::int32_t CDDParserXML::readToolbar(const ElementList& list) {
  for (const XmlElement* toolbar : list) {
    dom::setIfPresent(toolbarImageList, dom::attribute(*toolbar, u"TOOLBAR_IMAGELIST"));
    readToolbarItems(*toolbar);
  }
  return 0;
}

void CDDParserXML::readToolbarItems(const XmlElement& toolbar) {
  for (const XmlNode* n = toolbar.getFirstChild(); n; n = n->getNextSibling()) {
    if (n->getNodeType() != XmlNode::ELEMENT_NODE) continue;
    const auto& c = static_cast<const XmlElement&>(*n);
    if (!dom::nameIs(c, u"TOOLBARITEM_DEC")) continue;
    try {
      const auto kind = dom::attribute(c, u"TOOLBAR_ITEMTYPE");
      if (!kind) return;  // the rest of this TOOLBAR is not read
      auto entry = std::make_unique<ToolbarEntry>();
      // A word that is none of the three leaves the kind -1.
      if (auto k = dom::word(kind, kToolbarItemWords)) entry->kind = *k;
      if (auto a = dom::word(dom::attribute(c, u"TOOLBAR_ACTIONTYPE"), kToolbarActionWords))
        entry->action = *a;
      dom::setIfPresent(entry->target, dom::attribute(c, u"TOOLBAR_ACTION"));
      if (auto id = dom::attribute(c, u"TOOLBAR_ID")) entry->setId(*id);
      dom::setNumberIfPresent(entry->bitmapIndex, dom::attribute(c, u"TOOLBAR_BITMAPINDEX"));
      toolbarEntries.push_back(std::move(entry));
    } catch (...) {
      return;
    }
  }
}

void CDDParserXML::readFeatures(const XmlElement& element, ModuleDecl& module) {
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (!dom::nameIs(c, u"FEATURE")) return;
    const auto name = dom::attribute(c, u"NAME");
    const auto value = dom::attribute(c, u"VALUE");
    if (name && value) module.setFeature(*name, *value);
  });
}

}  // namespace CRVH__000GuiXmlReader
