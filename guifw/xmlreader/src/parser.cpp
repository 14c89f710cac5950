// The validating parse of a description: the parser library's set-up, the error reporter, the
// result codes and the walk of the document's areas.
#include "guifw/xmlreader/src/parser.h"

#include <array>
#include <iostream>
#include <optional>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>

#include "guifw/basedisplay/logger.h"
#include "guifw/xmlreader/src/dom_access.h"
#include "guifw/xmlreader/src/error_reporter.h"
#include "guifw/xmlreader/src/loc_error_handler.h"
#include "guifw/xmlreader/src/schema_resolver.h"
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

void logText(std::string_view text) {
  if (Logger::m_bActiveLog) Logger::Log("%s", {plat::Variant(text)});
}

void reportException(std::string_view text) {
  std::cerr << text << '\n';
  logText(text);
}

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
}

void XmlErrorReporter::fatalError(const x::SAXParseException&) {
  ++errors_;
  plat::MessageBox(0, kFatalErrorMessage, kFatalErrorCaption, plat::MB_OK);
}

void XmlErrorReporter::resetErrors() {
  errors_ = 0;
  warnings_ = 0;
}

// ---- the parse ----

CDDParserXML::CDDParserXML() : locErrors_(std::make_unique<LocFileErrorHandler>()) {}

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

namespace {

// The areas of a description in the order they are read.
enum Area : std::size_t {
  kLabelDec,
  kVarDec,
  kFunctionId,
  kModuleDec,
  kHeaderArea,
  kMetainformation,
  kMetDec,
  kImageDec,
  kMenubar,
  kToolbar,
  kAreaCount
};
constexpr std::u16string_view kAreaNames[kAreaCount] = {
    u"LABEL_DEC",       u"VAR_DEC", u"FUNCTION_ID", u"MODULE_DEC", u"HEADER_AREA",
    u"METAINFORMATION", u"MET_DEC", u"IMAGE_DEC",   u"MENUBAR",    u"TOOLBAR",
};

// Every element of an area's name anywhere in the document, each area in document order, in
// one walk of the tree (no recursion, so any depth is walked).
std::array<ElementList, kAreaCount> areasOf(const XmlDocument& document) {
  std::array<ElementList, kAreaCount> areas;
  const XmlNode* root = document.getDocumentElement();
  for (const XmlNode* n = root; n;) {
    if (n->getNodeType() == XmlNode::ELEMENT_NODE) {
      const XMLCh* name = n->getNodeName();
      const std::u16string_view view = name ? std::u16string_view(name) : std::u16string_view();
      for (std::size_t a = 0; a < kAreaCount; ++a) {
        if (view == kAreaNames[a]) {
          areas[a].push_back(static_cast<const XmlElement*>(n));
          break;
        }
      }
      if (const XmlNode* child = n->getFirstChild()) {
        n = child;
        continue;
      }
    }
    while (n && n != root && !n->getNextSibling()) n = n->getParentNode();
    n = n && n != root ? n->getNextSibling() : nullptr;
  }
  return areas;
}

}  // namespace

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
  const std::array<ElementList, kAreaCount> areas = areasOf(document);
  std::int32_t failed = 0;
  auto read = [&](std::int32_t result, bool stepAfter) {
    if (result != 0) failed = -1;
    if (stepAfter) step();
  };
  read(readLabelDecs(areas[kLabelDec]), true);
  read(readVarDecs(areas[kVarDec]), true);
  read(readFunctionIds(areas[kFunctionId], function), true);
  read(readModuleDecs(areas[kModuleDec]), true);
  read(readHeaderArea(areas[kHeaderArea]), true);
  read(readMetainformation(areas[kMetainformation]), true);
  read(readMetDecs(areas[kMetDec]), true);
  read(readImageDecs(areas[kImageDec]), true);
  read(readMenubar(areas[kMenubar]), true);
  read(readToolbar(areas[kToolbar]), false);
  return failed;
}

}  // namespace CRVH__000GuiXmlReader
