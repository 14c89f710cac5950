// Validation of a file against an XSD schema file.
#include <libxml/xmlschemas.h>

#include "platform/xml/internal.h"

namespace plat {

using namespace xmldetail;

XsdValidation validateWithXsd(const std::string& xmlFile, const std::string& xsdFile) {
  initLibrary();
  XsdValidation result;

  // The schema: read it ourselves so that a missing file gets a clear reason.
  XmlParseError error;
  std::string xsdText;
  if (!readFile(xsdFile, xsdText, error)) {
    result.outcome = XsdValidation::Outcome::SchemaUnreadable;
    result.reason = error.reason;
    return result;
  }
  xmlDocPtr xsdDoc = parseText(xsdText, xsdFile.c_str(), error);
  if (!xsdDoc) {
    result.outcome = XsdValidation::Outcome::SchemaUnreadable;
    result.reason = error.reason;
    result.line = error.line;
    return result;
  }
  xmlSchemaPtr schema = nullptr;
  {
    ErrorCapture capture;
    xmlSchemaParserCtxtPtr pctxt = xmlSchemaNewDocParserCtxt(xsdDoc);
    if (pctxt) {
      schema = xmlSchemaParse(pctxt);
      xmlSchemaFreeParserCtxt(pctxt);
    }
    if (!schema) {
      result.outcome = XsdValidation::Outcome::SchemaUnreadable;
      result.reason = capture.any() ? capture.message() : "The schema cannot be read.";
      result.line = capture.line();
    }
  }
  if (!schema) {
    xmlFreeDoc(xsdDoc);
    return result;
  }

  std::string xmlText;
  xmlDocPtr doc = nullptr;
  if (readFile(xmlFile, xmlText, error)) doc = parseText(xmlText, xmlFile.c_str(), error);
  if (!doc) {
    result.outcome = XsdValidation::Outcome::DocumentUnreadable;
    result.reason = error.reason;
    result.line = error.line;
  } else {
    ErrorCapture capture;
    xmlSchemaValidCtxtPtr vctxt = xmlSchemaNewValidCtxt(schema);
    int rc = vctxt ? xmlSchemaValidateDoc(vctxt, doc) : -1;
    if (vctxt) xmlSchemaFreeValidCtxt(vctxt);
    if (rc != 0) {
      result.outcome = XsdValidation::Outcome::Invalid;
      result.reason = capture.any() ? capture.message() : "The document is not valid.";
      result.line = capture.line();
    }
    xmlFreeDoc(doc);
  }
  xmlSchemaFree(schema);
  xmlFreeDoc(xsdDoc);
  return result;
}

}  // namespace plat
