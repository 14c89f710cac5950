// The description parser: the validating parse of a GUI description with its error reports,
// progress messages and result codes, and the readers that walk the parsed document area by
// area into the model store.
//
// Result codes of parseDescriptionFiles: 0 read; -1 the parse reported errors (each logged,
// each fatal error also shown in a message box); -2, -3, -4 the parser raised its XML
// exception, its DOM exception or anything else; -5 an area reader failed; -6 the
// localisation file could not be read. The texts go to the framework's logger and, for the
// exceptions, to standard error.
//
// Schemas are looked up only by a plain file name in the description's own folder; no DTD, no
// external entity and nothing from the network is ever loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/XercesDefs.hpp>

#include "guifw/xmlreader/src/store.h"
#include "platform/win/types.h"

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMNode;
class DOMNodeList;
XERCES_CPP_NAMESPACE_END

namespace CRVH__000GuiXmlReader {

using XmlDocument = XERCES_CPP_NAMESPACE::DOMDocument;
using XmlElement = XERCES_CPP_NAMESPACE::DOMElement;
using XmlNode = XERCES_CPP_NAMESPACE::DOMNode;
using XmlNodeList = XERCES_CPP_NAMESPACE::DOMNodeList;

class XmlErrorReporter;

// The texts of the parse's results, as they reach the log and standard error.
inline constexpr std::string_view kXercesInitFailed =
    "CDDParserXML: s_XercesInitialization(!Successful) failed!";
inline constexpr std::string_view kXmlExceptionText = "CDDParserXML: XMLException";
inline constexpr std::string_view kDomExceptionText = "CDDParserXML: DOM_DOMException";
inline constexpr std::string_view kOtherExceptionText = "CDDParserXML: ... Exception";
inline constexpr std::string_view kParseDocumentFailed =
    "CDDParserXML: ParseDocument(parser.getDocument()) failed!";
inline constexpr std::string_view kFatalErrorMessage = "FATAL ERROR found parsing VADADE XML file!";
inline constexpr std::string_view kFatalErrorCaption = "XML Reader";

// Whether the parser library's process-wide set-up succeeded (it runs once, at load).
bool xercesInitialized();

class CDDParserXML : public ModelStore {
 public:
  CDDParserXML();
  virtual ~CDDParserXML();
  CDDParserXML(const CDDParserXML&) = delete;
  CDDParserXML& operator=(const CDDParserXML&) = delete;

  // Parses the description, reads it into the store and then reads the localisation file.
  std::int32_t parseDescriptionFiles(std::string_view descriptionPath,
                                     std::string_view localisationPath, std::string_view language,
                                     std::int32_t functionId, plat::HWND progress);

  // Walks the areas of a parsed description in their fixed order: 0, or -1 when a reader
  // failed (every area is read either way).
  std::int32_t parseDocument(const XmlDocument& document, std::int32_t functionId,
                             plat::HWND progress);

  // The description error reporter (made by the first parse), or null.
  const XmlErrorReporter* errorReporter() const { return reporter_.get(); }

 protected:
  // The declarations.
  std::int32_t readLabelDecs(const XmlNodeList& list);
  std::int32_t readVarDecs(const XmlNodeList& list);
  std::int32_t readMetDecs(const XmlNodeList& list);
  std::int32_t readImageDecs(const XmlNodeList& list);
  void readVarDecChildren(const XmlElement& element, VariableDecl& variable);
  void readDatatype(const XmlElement& element, VariableDecl& variable);
  void readModifier(const XmlElement& element, HandlingType& handling);
  void readGuiFormat(const XmlElement& element, DisplayCondition& condition, std::string& format,
                     std::string& alignment, std::int32_t* conditionalFormat);
  void readEnumItem(const XmlElement& element, VariableDecl& variable);
  void readValue(const XmlElement& element, VariableDecl& variable);
  void readImageDecChildren(const XmlElement& element, ImageDecl& image);

  // The function's modules and their declarations with the navigation areas.
  std::int32_t readFunctionIds(const XmlNodeList& list, std::int32_t functionId);
  void readFunctionModules(const XmlElement& function);
  std::int32_t readModuleDecs(const XmlNodeList& list);
  void readModuleChildren(const XmlElement& element, ModuleDecl& module);
  void readNavigationArea(const XmlElement& element, ModuleDecl& module);
  void readMenuDec(const XmlElement& element, ModuleDecl& module);
  void readRootMenu(const XmlElement& element, ModuleDecl& module);

  // The areas the pages, header and bars reader fills; until then they read nothing.
  std::int32_t readHeaderArea(const XmlNodeList& list);
  std::int32_t readMetainformation(const XmlNodeList& list);
  std::int32_t readMenubar(const XmlNodeList& list);
  std::int32_t readToolbar(const XmlNodeList& list);
  void readPardisArea(const XmlElement& element, ModuleDecl& module);
  void readModuleMenubar(const XmlElement& element, ModuleDecl& module);
  void readFeatures(const XmlElement& element, ModuleDecl& module);
  void readHeaderRef(const XmlElement& element, ModuleDecl& module);
  void markConditionalPages();

 public:
  // Reads the localisation file for the current language: 0, or the failure's code. Virtual
  // so that a test can stand in a failing read.
  virtual std::int32_t parseLocFile(plat::HWND progress);

 protected:
 private:
  std::unique_ptr<XmlErrorReporter> reporter_;
};

}  // namespace CRVH__000GuiXmlReader
