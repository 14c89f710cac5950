#include "stdlib/infra/xml_dom.h"

#include <cstdio>

#include "platform/sys/files.h"
#include "platform/win/prompt.h"
#include "stdlib/infra/file_util.h"

namespace VXRHCRVH__000Vav {

namespace {

std::string hexCode(plat::HRESULT code) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(code));
  return buf;
}

// Raises 13 unless the node is null or an element.
plat::XmlNode asElement(plat::XmlNode node) {
  if (node && node.nodeType() != plat::XmlNodeType::Element)
    plat::raiseError(plat::rt::TypeMismatch, "clsXml", "The node found is no element");
  return node;
}

}  // namespace

bool LoadWithSchemas(plat::XmlDocument& doc, std::string_view text,
                     const std::string& schemaFolder) {
  std::string lastUrl;
  bool first = true;
  for (;;) {
    if (doc.loadXML(text)) return true;
    const plat::XmlParseError& e = doc.parseError();
    if (e.errorCode != plat::INET_E_OBJECT_NOT_FOUND || (!first && e.url == lastUrl)) return false;
    first = false;
    lastUrl = e.url;
    // Without a schema folder there is nowhere to look: the schema is not found.
    if (schemaFolder.empty())
      plat::raiseError(plat::INET_E_OBJECT_NOT_FOUND, "XMLSchemaCache",
                       "The schema \"" + lastUrl + "\" cannot be loaded: no schema folder is set.");
    // The namespace is checked to name a plain file before the file is looked for.
    plat::XmlSchemaCache::add("x-schema:" + lastUrl,
                              plat::resolvePath(schemaFolder + "\\" + lastUrl));
  }
}

plat::XmlNode clsXml::GetFirstElement(std::string_view path, plat::XmlNode& rootNode) {
  if (!rootNode) rootNode = doc_.node();
  if (!path.empty()) return asElement(rootNode.selectSingleNode(path));
  if (rootNode.nodeType() != plat::XmlNodeType::Document)
    plat::raiseError(plat::rt::NoSuchMember, "clsXml", "Only a document has a document element");
  for (plat::XmlNode n = rootNode.firstChild(); n; n = n.nextSibling())
    if (n.nodeType() == plat::XmlNodeType::Element) return n;
  return {};
}

plat::XmlNodeList clsXml::FindElements(std::string_view tagName) {
  return doc_.getElementsByTagName(tagName);
}

plat::XmlNode clsXml::GetNextElement(const plat::XmlNode& element) {
  if (!element) plat::raiseError(plat::rt::ObjectNotSet, "clsXml");
  return asElement(element.nextSibling());
}

std::string clsXml::GetInformation(std::string_view item, const plat::XmlNode& rootNode,
                                   const plat::Variant& defaultValue) {
  const std::string attribute = FileUtil::FileNamePart(item);
  std::string path = FileUtil::FolderPart(item);
  if (!path.empty() && path.back() == '/') path.pop_back();
  plat::XmlNode node;
  if (!rootNode) {
    if (!path.empty()) node = doc_.selectSingleNode(path);
  } else {
    node = path.empty() ? rootNode : rootNode.selectSingleNode(path);
  }
  if (!node) return {};
  return GetInformationByElement(node, attribute, defaultValue);
}

std::string clsXml::GetInformationByElement(const plat::XmlNode& element,
                                            std::string_view attributeName,
                                            const plat::Variant& defaultValue) {
  if (!element) return {};
  plat::XmlNode attribute;
  plat::ignoreErrors([&] { attribute = element.getAttributeNode(attributeName); });
  if (!attribute) return {};
  std::string text;
  const std::int32_t failed = plat::ignoreErrors([&] {
    plat::Variant typed = attribute.nodeTypedValue();
    if (typed.isArray() || typed.vt() == plat::VT_BOOL)
      text = attribute.nodeValue();
    else
      text = typed.toText();
  });
  if (failed == 0) return text;
  text.clear();
  if (!defaultValue.isMissing()) plat::ignoreErrors([&] { text = defaultValue.toText(); });
  return text;
}

bool clsXml::Validate(std::string_view xmlFileName, std::string_view xsdFileName) {
  if (!FileUtil::FileExists(xmlFileName)) return false;
  const plat::XsdValidation result =
      plat::validateWithXsd(plat::resolvePath(xmlFileName), plat::resolvePath(xsdFileName));
  switch (result.outcome) {
    case plat::XsdValidation::Outcome::Valid: return true;
    case plat::XsdValidation::Outcome::SchemaUnreadable:
      plat::raiseError(1, "Validate", "Load XSD failed: " + result.reason);
    case plat::XsdValidation::Outcome::DocumentUnreadable:
      plat::raiseError(1, "Validate", "Load XML failed: " + result.reason);
    case plat::XsdValidation::Outcome::Invalid:
    default: plat::raiseError(1, "Validate", result.reason);
  }
}

void clsXml::xmlFile(std::string_view fileName) {
  if (doc_.load(plat::resolvePath(fileName))) return;
  plat::MessageBox(0, "XML Parser Error", kLibraryTitle, plat::MB_OK);
  plat::raiseError(plat::E_FAIL, "xmlFile", "XML Parser Error");
}

void clsXml::XmlStream(std::string_view xmlText) {
  if (LoadWithSchemas(doc_, xmlText, schemaPath_)) return;
  const plat::XmlParseError& e = doc_.parseError();
  std::string text = "XML Parser Error\r\n\r\nError: " + hexCode(e.errorCode) +
                     "\r\nDesc: " + e.reason + "\r\nFile: " + e.url;
  plat::MessageBox(0, text, kLibraryTitle, plat::MB_OK | plat::MB_ICONINFORMATION);
  plat::raiseError(plat::E_FAIL, "XmlStream", "XML Parser Error: " + e.reason);
}

plat::XmlNode clsXml::SearchNodeWithAttrValue(std::string_view path, std::string_view attributeName,
                                              std::string_view value) {
  plat::XmlNodeList nodes;
  if (plat::ignoreErrors([&] { nodes = doc_.selectNodes(path); }) != 0) return {};
  for (const plat::XmlNode& node : nodes) {
    bool match = false;
    plat::ignoreErrors([&] {
      plat::XmlNode attribute = node.getAttributeNode(attributeName);
      if (attribute) match = attribute.nodeTypedValue().toText() == value;
    });
    if (match) return asElement(node);
  }
  return {};
}

}  // namespace VXRHCRVH__000Vav
