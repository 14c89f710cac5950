// Validation of a document against an XSD schema, from files or from texts.
#include <libxml/xmlschemas.h>

#include "platform/xml/internal.h"

namespace plat {

using namespace xmldetail;

namespace {

// The schema of the text, with its document; null with the reason in result when it cannot
// be read. Both are freed by freeSchema.
struct ParsedSchema {
  xmlDocPtr doc = nullptr;
  xmlSchemaPtr schema = nullptr;
};

ParsedSchema parseSchema(std::string_view xsdText, const std::string& xsdName,
                         XsdValidation& result) {
  ParsedSchema parsed;
  XmlParseError error;
  parsed.doc = parseText(xsdText, xsdName.c_str(), error);
  if (!parsed.doc) {
    result.outcome = XsdValidation::Outcome::SchemaUnreadable;
    result.reason = error.reason;
    result.line = error.line;
    return parsed;
  }
  ErrorCapture capture;
  xmlSchemaParserCtxtPtr pctxt = xmlSchemaNewDocParserCtxt(parsed.doc);
  if (pctxt) {
    parsed.schema = xmlSchemaParse(pctxt);
    xmlSchemaFreeParserCtxt(pctxt);
  }
  if (!parsed.schema) {
    result.outcome = XsdValidation::Outcome::SchemaUnreadable;
    result.reason = capture.any() ? capture.message() : "The schema cannot be read.";
    result.line = capture.line();
  }
  return parsed;
}

void freeSchema(ParsedSchema& parsed) {
  if (parsed.schema) xmlSchemaFree(parsed.schema);
  if (parsed.doc) xmlFreeDoc(parsed.doc);
}

// The document's text against the schema.
void validateDocument(xmlSchemaPtr schema, std::string_view xmlText, const std::string& xmlName,
                      XsdValidation& result) {
  XmlParseError error;
  xmlDocPtr doc = parseText(xmlText, xmlName.c_str(), error);
  if (!doc) {
    result.outcome = XsdValidation::Outcome::DocumentUnreadable;
    result.reason = error.reason;
    result.line = error.line;
    return;
  }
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

}  // namespace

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
  ParsedSchema parsed = parseSchema(xsdText, xsdFile, result);
  if (parsed.schema) {
    std::string xmlText;
    if (readFile(xmlFile, xmlText, error)) {
      validateDocument(parsed.schema, xmlText, xmlFile, result);
    } else {
      result.outcome = XsdValidation::Outcome::DocumentUnreadable;
      result.reason = error.reason;
      result.line = error.line;
    }
  }
  freeSchema(parsed);
  return result;
}

XsdValidation validateTextWithXsd(std::string_view xmlText, std::string_view xsdText,
                                  const std::string& documentName) {
  initLibrary();
  XsdValidation result;
  ParsedSchema parsed = parseSchema(xsdText, "schema", result);
  if (parsed.schema) validateDocument(parsed.schema, xmlText, documentName, result);
  freeSchema(parsed);
  return result;
}

}  // namespace plat
