// The areas of a description that the pages, header and bars reader fills (pages, header
// area, metainformation, menu bar, toolbar, a module's menu bar, features and header
// references) and the localisation file. Until that reader is there they read nothing, and the
// members that answer from them find nothing.
#include "guifw/xmlreader/src/parser.h"

namespace CRVH__000GuiXmlReader {

std::int32_t CDDParserXML::readHeaderArea(const XmlNodeList&) { return 0; }
std::int32_t CDDParserXML::readMetainformation(const XmlNodeList&) { return 0; }
std::int32_t CDDParserXML::readMenubar(const XmlNodeList&) { return 0; }
std::int32_t CDDParserXML::readToolbar(const XmlNodeList&) { return 0; }
void CDDParserXML::readPardisArea(const XmlElement&, ModuleDecl&) {}
void CDDParserXML::readModuleMenubar(const XmlElement&, ModuleDecl&) {}
void CDDParserXML::readFeatures(const XmlElement&, ModuleDecl&) {}
void CDDParserXML::readHeaderRef(const XmlElement&, ModuleDecl&) {}
void CDDParserXML::markConditionalPages() {}
std::int32_t CDDParserXML::parseLocFile(plat::HWND) { return 0; }

}  // namespace CRVH__000GuiXmlReader
