// The validating parse of a description: the parser library's set-up, the error reporter, the
// schema resolver and the result codes.
#include "guifw/xmlreader/src/parser.h"

#include <iostream>
#include <optional>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPool.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>

#include "guifw/basedisplay/logger.h"
#include "guifw/xmlreader/src/dom_access.h"
#include "guifw/xmlreader/src/error_reporter.h"
#include "platform/automation/codepage.h"
#include "platform/automation/format.h"
#include "platform/sys/files.h"
#include "platform/win/prompt.h"
#include "platform/win/win.h"

namespace CRVH__000GuiXmlReader {
namespace x = XERCES_CPP_NAMESPACE;
using CRVH__000DtmBaseDisplayCtrl::Logger;

namespace {

// The parser library's platform set-up, once when the library loads, and its termination once
// when the process ends (libraries are never unloaded).
struct XercesInitialization {
  XercesInitialization() {
    try {
      x::XMLPlatformUtils::Initialize();
      successful = true;
    } catch (...) {
    }
  }
  ~XercesInitialization() {
    if (terminated) return;
    terminated = true;
    try {
      if (successful) x::XMLPlatformUtils::Terminate();
    } catch (...) {
    }
  }
  bool successful = false;
  bool terminated = false;
};
const XercesInitialization s_XercesInitialization;

void logText(std::string_view text) {
  if (Logger::m_bActiveLog) Logger::Log("%s", {plat::Variant(text)});
}

void reportException(std::string_view text) {
  std::cerr << text << '\n';
  logText(text);
}

// Whether a schema location is a plain file name: no folder, no drive, no scheme, no "..".
bool isPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string_view::npos;
}

// Finds the schemas a description names, by a plain file name in the description's folder;
// refuses every other location and every other entity (reported as an error of the parse).
class SchemaResolver final : public x::XMLEntityResolver {
 public:
  SchemaResolver(std::string folder, XmlErrorReporter& reporter)
      : folder_(std::move(folder)), reporter_(reporter) {}

  x::InputSource* resolveEntity(x::XMLResourceIdentifier* id) override {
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

 private:
  void refuse(const x::XMLResourceIdentifier* id, const std::string& message) {
    const std::u16string text = plat::utf8ToUtf16(message);
    const x::Locator* at = id->getLocator();
    x::SAXParseException e(text.c_str(), id->getPublicId(), id->getSystemId(),
                           at ? at->getLineNumber() : 0, at ? at->getColumnNumber() : 0);
    reporter_.error(e);
  }

  std::string folder_;
  XmlErrorReporter& reporter_;
  std::vector<std::string> schemas_;
};

// How many entity expansions and nested declarations a description may hold.
constexpr XMLSize_t kEntityExpansionLimit = 1000;

std::int32_t configureParser(x::XercesDOMParser& parser, XmlErrorReporter& reporter,
                             SchemaResolver& resolver, x::SecurityManager& security) {
  try {
    parser.setValidationScheme(x::XercesDOMParser::Val_Always);
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setValidationSchemaFullChecking(true);
    parser.setErrorHandler(&reporter);
    parser.setXMLEntityResolver(&resolver);
    parser.setDisableDefaultEntityResolution(true);
    parser.setLoadExternalDTD(false);
    parser.setCreateEntityReferenceNodes(false);
    security.setEntityExpansionLimit(kEntityExpansionLimit);
    parser.setSecurityManager(&security);
    return 0;
  } catch (...) {
    return -1;
  }
}

}  // namespace

bool xercesInitialized() { return s_XercesInitialization.successful; }

// ---- the error reporter ----

void XmlErrorReporter::warning(const x::SAXParseException&) { ++warnings_; }

void XmlErrorReporter::error(const x::SAXParseException& e) {
  if (Logger::m_bActiveLog) {
    try {
      logText(plat::cprintf(" XMLERROR:  %ld(%ld) : %s\n",
                            {plat::Variant(static_cast<std::int32_t>(e.getLineNumber())),
                             plat::Variant(static_cast<std::int32_t>(e.getColumnNumber())),
                             plat::Variant(dom::text(e.getMessage()))}));
    } catch (...) {
    }
  }
  ++errors_;
  sawErrors_ = true;
}

void XmlErrorReporter::fatalError(const x::SAXParseException&) {
  ++errors_;
  sawErrors_ = true;
  plat::MessageBox(0, kFatalErrorMessage, kFatalErrorCaption, plat::MB_OK);
}

void XmlErrorReporter::resetErrors() {
  sawErrors_ = false;
  errors_ = 0;
  warnings_ = 0;
}

// ---- the parse ----

CDDParserXML::CDDParserXML() = default;

CDDParserXML::~CDDParserXML() { reporter_.reset(); }

std::int32_t CDDParserXML::parseDescriptionFiles(std::string_view descriptionPathIn,
                                                 std::string_view localisationPathIn,
                                                 std::string_view languageId,
                                                 std::int32_t functionIdIn, plat::HWND progress) {
  if (Logger::m_bActiveLog) {
    Logger::Log("Parsing file : %s", {plat::Variant(descriptionPathIn)});
    Logger::Log("Language : %s", {plat::Variant(languageId)});
  }
  if (language != languageId) language = std::string(languageId);
  if (!xercesInitialized()) {
    std::cerr << kXercesInitFailed << '\n';
    return -4;
  }
  descriptionPath = std::string(descriptionPathIn);
  localisationPath = std::string(localisationPathIn);
  functionId = functionIdIn;
  if (!reporter_) reporter_ = std::make_unique<XmlErrorReporter>();
  reporter_->resetErrors();
  indexes.clear();
  indexes.push_back(&declIndex);

  std::int32_t result = 0;
  {
    x::XercesDOMParser parser;
    SchemaResolver resolver(std::string(plat::folderOf(descriptionPath)), *reporter_);
    x::SecurityManager security;
    configureParser(parser, *reporter_, resolver, security);
    try {
      std::optional<std::string> bytes;
      try {
        bytes = plat::readFile(descriptionPath);
      } catch (...) {
      }
      const std::u16string systemId = plat::utf8ToUtf16(descriptionPath);
      if (!bytes) {
        const std::u16string message = u"cannot open the description file " + systemId;
        reporter_->fatalError(
            x::SAXParseException(message.c_str(), nullptr, systemId.c_str(), 0, 0));
      } else {
        x::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes->data()), bytes->size(),
                                    systemId.c_str(), false);
        parser.parse(source);
      }
    } catch (const x::OutOfMemoryException&) {
      reportException(kOtherExceptionText);
      return -4;
    } catch (const x::XMLException&) {
      reportException(kXmlExceptionText);
      return -2;
    } catch (const x::DOMException&) {
      reportException(kDomExceptionText);
      return -3;
    } catch (...) {
      reportException(kOtherExceptionText);
      return -4;
    }
    if (reporter_->errors() > 0) {
      if (Logger::m_bActiveLog) {
        Logger::Log("%d error(s) found while parsing file:\n %s",
                    {plat::Variant(reporter_->errors()), plat::Variant(descriptionPath)});
      }
      return -1;
    }
    const XmlDocument* document = parser.getDocument();
    std::int32_t walked = -1;
    try {
      if (document) walked = parseDocument(*document, functionId, progress);
    } catch (...) {
      walked = -1;
    }
    if (walked != 0) {
      reportException(kParseDocumentFailed);
      return -5;
    }
  }
  markConditionalPages();
  if (parseLocFile(progress) != 0) result = -6;
  return result;
}

std::int32_t CDDParserXML::parseDocument(const XmlDocument& document, std::int32_t function,
                                         plat::HWND progress) {
  auto step = [progress] {
    if (progress) plat::SendMessage(progress, PBM_KW_STEPIT, 0, 0);
  };
  if (progress) {
    plat::SendMessage(progress, PBM_KW_SETRANGE, 0, static_cast<plat::LPARAM>(11) << 16);
    plat::SendMessage(progress, PBM_KW_SETSTEP, 1, 0);
  }
  step();
  std::int32_t failed = 0;
  auto area = [&](const char16_t* name, auto&& read, bool stepAfter) {
    const XmlNodeList* list = document.getElementsByTagName(name);
    if (list && read(*list) != 0) failed = -1;
    if (stepAfter) step();
  };
  area(
      u"LABEL_DEC", [&](const XmlNodeList& l) { return readLabelDecs(l); }, true);
  area(
      u"VAR_DEC", [&](const XmlNodeList& l) { return readVarDecs(l); }, true);
  area(
      u"FUNCTION_ID", [&](const XmlNodeList& l) { return readFunctionIds(l, function); }, true);
  area(
      u"MODULE_DEC", [&](const XmlNodeList& l) { return readModuleDecs(l); }, true);
  area(
      u"HEADER_AREA", [&](const XmlNodeList& l) { return readHeaderArea(l); }, true);
  area(
      u"METAINFORMATION", [&](const XmlNodeList& l) { return readMetainformation(l); }, true);
  area(
      u"MET_DEC", [&](const XmlNodeList& l) { return readMetDecs(l); }, true);
  area(
      u"IMAGE_DEC", [&](const XmlNodeList& l) { return readImageDecs(l); }, true);
  area(
      u"MENUBAR", [&](const XmlNodeList& l) { return readMenubar(l); }, true);
  area(
      u"TOOLBAR", [&](const XmlNodeList& l) { return readToolbar(l); }, false);
  return failed;
}

}  // namespace CRVH__000GuiXmlReader
