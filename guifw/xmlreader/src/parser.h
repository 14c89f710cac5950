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
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

#include "guifw/xmlreader/src/store.h"
#include "platform/win/types.h"

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMNode;
XERCES_CPP_NAMESPACE_END

namespace CRVH__000GuiXmlReader {

using XmlDocument = XERCES_CPP_NAMESPACE::DOMDocument;
using XmlElement = XERCES_CPP_NAMESPACE::DOMElement;
using XmlNode = XERCES_CPP_NAMESPACE::DOMNode;
// The elements of one name, in document order.
using ElementList = std::vector<const XmlElement*>;

class XmlErrorReporter;
class LocFileErrorHandler;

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
inline constexpr std::string_view kLocFileFailedStderr = "CDDParserXML: ParseLocFile failed!";
inline constexpr std::string_view kLocFileFailedLog = "CDDParserXML: ParseLocFile() failed!";

// Whether the parser library's process-wide set-up succeeded (it runs once, at load).
bool xercesInitialized();
// A line to the framework's log while logging is on.
void logText(std::string_view text);
// An exception's text to standard error and to the log.
void reportException(std::string_view text);

// The localisation reader's state. Every read starts it afresh but for the block state and
// the built-in scope flag, which carry over from the read before (the block state starts at 2).
struct LocReaderState {
  bool inLanguage = false;  // a selected LANG is open
  std::int32_t blockState =
      2;  // 0 in LANGUAGE_SUPPORT, 1 in a selected LANG, 2 after either closed
  std::string currentId, enumValue, enumLegend, ddString;
  std::u16string characters;          // collected since the last element end
  std::vector<DescElement*> targets;  // the open scope's index, then the open ID's element
  bool skip = false;                  // the open SCOPE is unknown
  bool label = false, tooltip = false, helpTopic = false, enumeration = false;
  bool builtInScope = false;  // the open SCOPE is SDKSTDGUI

  void reset();
};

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

 protected:
  // The declarations.
  std::int32_t readLabelDecs(const ElementList& list);
  std::int32_t readVarDecs(const ElementList& list);
  std::int32_t readMetDecs(const ElementList& list);
  std::int32_t readImageDecs(const ElementList& list);
  void readVarDecChildren(const XmlElement& element, VariableDecl& variable);
  void readDatatype(const XmlElement& element, VariableDecl& variable);
  void readModifier(const XmlElement& element, HandlingType& handling);
  void readGuiFormat(const XmlElement& element, DisplayCondition& condition, std::string& format,
                     std::string& alignment, std::int32_t* conditionalFormat);
  void readEnumItem(const XmlElement& element, VariableDecl& variable);
  void readValue(const XmlElement& element, VariableDecl& variable);
  void readImageDecChildren(const XmlElement& element, ImageDecl& image);

  // The function's modules and their declarations with the navigation areas.
  std::int32_t readFunctionIds(const ElementList& list, std::int32_t functionId);
  void readFunctionModules(const XmlElement& function);
  std::int32_t readModuleDecs(const ElementList& list);
  void readModuleChildren(const XmlElement& element, ModuleDecl& module);
  void readNavigationArea(const XmlElement& element, ModuleDecl& module);
  void readMenuDec(const XmlElement& element, ModuleDecl& module);
  void readRootMenu(const XmlElement& element, ModuleDecl& module);

  // A module's pages, and the pass that marks the pages its conditional menus name.
  void readPardisArea(const XmlElement& element, ModuleDecl& module);
  std::int32_t readPardisDecl(const XmlElement& element, ModuleDecl& module);
  void readVariablePardis(const XmlElement& element, PardisDecl& page);
  void readMethodPardis(const XmlElement& element, PardisDecl& page);
  void readImagePardis(const XmlElement& element, PardisDecl& page);
  void readModulePardis(const XmlElement& element, PardisDecl& page);
  void readHeadlinePardis(const XmlElement& element, PardisDecl& page);
  void readHorNav(const XmlElement& element, PardisDecl& page);
  void markConditionalPages();

  // The header area, a module's header references and the logos.
  std::int32_t readHeaderArea(const ElementList& list);
  void readHeaderEntries(const XmlElement& area, const std::string& use);
  void readHeaderRef(const XmlElement& element, ModuleDecl& module);
  void readAuxFiles(const XmlElement& element);

  // The metainformation, the menu bars, the toolbar and a module's features.
  std::int32_t readMetainformation(const ElementList& list);
  void readMetaChildren(const XmlElement& element);
  std::int32_t readMenubar(const ElementList& list);
  void readMenubarEntries(const XmlElement& parent,
                          std::vector<std::unique_ptr<MenubarEntry>>& target);
  void readModuleMenubar(const XmlElement& element, ModuleDecl& module);
  std::int32_t readToolbar(const ElementList& list);
  void readToolbarItems(const XmlElement& toolbar);
  void readFeatures(const XmlElement& element, ModuleDecl& module);
  void readLanguageSupport(const XmlElement& element);

 public:
  // Reads the localisation file for the current language: 0, -4 an exception, -5 the file
  // could not be read, -6 no memory for a built-in label. Virtual so that a test can stand in
  // a failing read.
  virtual std::int32_t parseLocFile(plat::HWND progress);

  // The localisation reader's state.
  LocReaderState locState;

 protected:
  // Registers the built-in labels that are not there yet: false when memory ran out.
  bool registerBuiltInLabels();
  // Reads the localisation file with the SAX reader: true when it was read without errors.
  bool readLocalisationFile();

 private:
  friend struct XmlReaderProbe;

  std::unique_ptr<XmlErrorReporter> reporter_;
  // The localisation reader's error handler (its counts are never reset).
  std::unique_ptr<LocFileErrorHandler> locErrors_;
};

}  // namespace CRVH__000GuiXmlReader
