// The library's wrapper of one XML document: loads the frame's XML text or a file, resolving
// the "x-schema:" schemas the document names against the frame's schema folder, and reads
// nodes and attributes. Validate checks a file against an XSD schema.
//
// Every document of a thread shares the thread's schema cache, so a schema one document loaded
// is found by the later documents of the thread. Schemas are loaded only by a plain file name
// from the schema folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/xml/xml.h"

namespace VXRHCRVH__000Vav {

// The caption of the library's message boxes.
inline constexpr std::string_view kLibraryTitle = "VXRHCRVH__000Vav";

// Loads text into the document; a schema the thread's cache lacks is added from the folder
// (a plain file name only) and the load repeated, until the document loads or fails otherwise
// or the same schema is missing again. Answers whether the document loaded; a schema that
// cannot be read from the folder raises the cache's error. Shared by the wrapper and the
// document tester.
bool LoadWithSchemas(plat::XmlDocument& doc, std::string_view text,
                     const std::string& schemaFolder);

class clsXml {
 public:
  clsXml() = default;
  clsXml(const clsXml&) = delete;
  clsXml& operator=(const clsXml&) = delete;

  plat::XmlDocument& DomObj() { return doc_; }

  // The first element the path selects below rootNode (a null rootNode becomes the document,
  // also in the caller's variable); with an empty path the document element of rootNode.
  // Null when nothing is selected; raises 13 when the node found is no element.
  plat::XmlNode GetFirstElement(std::string_view path, plat::XmlNode& rootNode);
  // Every element of the document with that name as written.
  plat::XmlNodeList FindElements(std::string_view tagName);
  // The next sibling; null at the end; raises 13 when it is no element.
  plat::XmlNode GetNextElement(const plat::XmlNode& element);

  // The attribute named by the last step of item ("FDT/fdt:DtmDeviceType/subDeviceType"), on
  // the node the rest of the path selects (below rootNode when given). "" when the node or the
  // attribute is missing.
  std::string GetInformation(std::string_view item, const plat::XmlNode& rootNode = {},
                             const plat::Variant& defaultValue = plat::Variant::missing());
  // The text of the element's attribute (its typed value as text; Booleans and byte arrays as
  // written). "" when the element or attribute is missing; the default's text (else "") when
  // the value cannot be read.
  std::string GetInformationByElement(const plat::XmlNode& element, std::string_view attributeName,
                                      const plat::Variant& defaultValue = plat::Variant::missing());

  void SchemaPath(std::string_view path) { schemaPath_ = path; }

  // False when the XML file does not exist, True when it is valid for the XSD; otherwise raises
  // error 1 with the source "Validate" and the reason.
  bool Validate(std::string_view xmlFileName, std::string_view xsdFileName);

  // Loads the file. On failure shows "XML Parser Error" and raises E_FAIL ("xmlFile").
  void xmlFile(std::string_view fileName);
  // Loads the text, resolving x-schemas from the schema folder. On failure shows the parse
  // error and raises E_FAIL; a schema the folder cannot give raises the cache's error.
  void XmlStream(std::string_view xmlText);

  // The first node the path selects whose attribute has exactly that text; null when none.
  plat::XmlNode SearchNodeWithAttrValue(std::string_view path, std::string_view attributeName,
                                        std::string_view value);

 private:
  plat::XmlDocument doc_;
  std::string schemaPath_;
};

}  // namespace VXRHCRVH__000Vav
