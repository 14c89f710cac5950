// Finding a schema by its plain file name beside the file being parsed.
#include "guifw/xmlreader/src/schema_resolver.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>

#include "guifw/xmlreader/src/dom_access.h"
#include "platform/automation/codepage.h"
#include "platform/sys/files.h"

namespace CRVH__000GuiXmlReader {
namespace x = XERCES_CPP_NAMESPACE;

bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string_view::npos;
}

x::InputSource* SchemaResolver::resolveEntity(x::XMLResourceIdentifier* id) {
  if (!id) return nullptr;
  const auto type = id->getResourceIdentifierType();
  const bool schema = type == x::XMLResourceIdentifier::SchemaGrammar ||
                      type == x::XMLResourceIdentifier::SchemaImport ||
                      type == x::XMLResourceIdentifier::SchemaInclude ||
                      type == x::XMLResourceIdentifier::SchemaRedefine;
  const XMLCh* location = id->getSchemaLocation() ? id->getSchemaLocation() : id->getSystemId();
  const std::string name = dom::text(location);
  if (!schema || !isPlainFileName(name)) {
    refuse(id, (schema ? "schema location refused: " : "external entity refused: ") + name);
    return nullptr;
  }
  const std::string path = folder_ + name;
  std::string bytes;
  try {
    bytes = plat::readFile(path);
  } catch (...) {
    refuse(id, "schema not found: " + name);
    return nullptr;
  }
  schemas_.push_back(std::move(bytes));
  const std::string& kept = schemas_.back();
  const std::u16string systemId = plat::utf8ToUtf16(name);
  return new x::MemBufInputSource(reinterpret_cast<const XMLByte*>(kept.data()), kept.size(),
                                  systemId.c_str(), false);
}

void SchemaResolver::refuse(const x::XMLResourceIdentifier* id, const std::string& message) {
  const std::u16string text = plat::utf8ToUtf16(message);
  const x::Locator* at = id->getLocator();
  x::SAXParseException e(text.c_str(), id->getPublicId(), id->getSystemId(),
                         at ? at->getLineNumber() : 0, at ? at->getColumnNumber() : 0);
  errors_.error(e);
}

}  // namespace CRVH__000GuiXmlReader
