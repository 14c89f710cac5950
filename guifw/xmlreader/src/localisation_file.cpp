// The localisation file (vadadeloc.xml): the built-in labels, the SAX read of the language
// blocks and the texts it sets on the records of the identifier indexes.
//
// A block is read when its LANG is the default one (DEFAULT exactly "1") or that of the
// current language; blocks apply in document order and texts are never cleared, so a text no
// later block sets keeps its value, also across languages.
#include <iostream>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "guifw/basedisplay/logger.h"
#include "guifw/xmlreader/src/dom_access.h"
#include "guifw/xmlreader/src/loc_error_handler.h"
#include "guifw/xmlreader/src/parser.h"
#include "guifw/xmlreader/src/schema_resolver.h"
#include "platform/automation/codepage.h"
#include "platform/sys/files.h"

namespace CRVH__000GuiXmlReader {
namespace x = XERCES_CPP_NAMESPACE;
using CRVH__000DtmBaseDisplayCtrl::Logger;

namespace {

// The built-in labels with their English texts, registered in this order.
constexpr std::pair<std::string_view, std::string_view> kBuiltInLabels[] = {
    {"naviColumnHeadLabel", "Label"},
    {"naviColumnHeadValue", "Value"},
    {"naviColumnHeadUnit", "Unit"},
    {"toolInfoRanges", "Ranges:"},
    {"toolInfoRange", "Range:"},
    {"toolInfoRangeTo", "up to "},
    {"toolInfoRangeRest", " characters allowed"},
    {"toolInfoPressEnter", "Press Enter to confirm"},
    {"toolInfoOutOfRange", "Out of range."},
    {"toolInfoInvalidCharacter", "Invalid character"},
    {"toolInfoCharactersAllowed", "0..9, A..Z are allowed"},
    {"toolInfoAscii8BitAllowed", "Only ISO Latin-1 characters are allowed."},
    {"toolInfoDateFormat", "Format: DD.MM.YYYY (Year 1900 .. 2155)"},
    {"toolInfoStateErrorText", "Error: "},
    {"toolInfoStateErrorCode", "Error code: "},
    {"toolBarToggleTree", "toggle the tree window"},
    {"toolBarToggleHeader", "toggle the header window"},
    {"toolBarTogglePictures", "toggle pictures in display"},
    {"toolBarDtmHelp", "start DTM help"},
    {"toolBarUIHelp", "start user interface help"},
    {"navBarGoHome", "Go home"},
    {"navBarGoStart", "goto start"},
    {"navBarGoBack", "one step back"},
    {"navBarGoForward", "one step forward"},
    {"navBarGoLast", "goto last step"},
    {"navBarCloseButton", "Close"},
};

constexpr std::pair<std::string_view, AnchorType> kAnchorWords[] = {
    {"NO", kNO},
    {"EQTOID", kEQTOID},
    {"EQTOHELPTOPIC", kEQTOHELPTOPIC},
};

std::u16string_view nameOf(const XMLCh* name) {
  return name ? std::u16string_view(name) : std::u16string_view();
}

// An attribute's value, or nothing when the element lacks it.
std::optional<std::string> attributeOf(const x::Attributes& attributes, const char16_t* name) {
  const XMLCh* value = attributes.getValue(name);
  if (!value) return std::nullopt;
  return dom::text(value);
}

std::string textOf(const x::Attributes& attributes, const char16_t* name) {
  return attributeOf(attributes, name).value_or(std::string());
}

// The content handler of a read: element starts, characters and element ends into the
// reader's state and the model's records.
class LocFileReader final : public x::DefaultHandler {
 public:
  LocFileReader(ModelStore& store, LocReaderState& state) : store_(store), s_(state) {}

  void startElement(const XMLCh*, const XMLCh*, const XMLCh* qname,
                    const x::Attributes& attributes) override {
    const std::u16string_view name = nameOf(qname);
    if (!s_.inLanguage) {
      if (name == u"LANG") {
        const bool selected =
            attributeOf(attributes, u"DEFAULT") == std::optional<std::string>("1") ||
            textOf(attributes, u"ID") == store_.language;
        if (selected) {
          s_.inLanguage = true;
          s_.blockState = 1;
        }
      } else if (name == u"LANGUAGE_SUPPORT") {
        s_.blockState = 0;
      }
      return;
    }
    if (s_.skip) return;
    if (name == u"SCOPE") {
      startScope(textOf(attributes, u"ID"));
    } else if (name == u"ID") {
      startId(textOf(attributes, u"NAME"));
    } else if (name == u"LABEL") {
      s_.ddString = textOf(attributes, u"DDSTRING");
      s_.label = true;
    } else if (name == u"TOOLTIP") {
      s_.ddString = textOf(attributes, u"DDSTRING");
      s_.tooltip = true;
    } else if (name == u"HELPTOPIC") {
      s_.helpTopic = true;
    } else if (name == u"ENUM") {
      s_.enumValue = textOf(attributes, u"ID");
      s_.enumLegend = textOf(attributes, u"LEGEND");
      s_.ddString = textOf(attributes, u"DDSTRING");
      s_.enumeration = true;
    } else if (name == u"HELPFILE") {
      helpFile(attributes, store_.dtmHelpPath, store_.dtmHelpAnchor);
    } else if (name == u"UIHELPFILE") {
      helpFile(attributes, store_.uiHelpPath, store_.uiHelpAnchor);
    }
  }

  void characters(const XMLCh* chars, const XMLSize_t length) override {
    if (!s_.skip) s_.characters.append(chars, length);
  }

  void endElement(const XMLCh*, const XMLCh*, const XMLCh* qname) override {
    const std::u16string_view name = nameOf(qname);
    applyText();
    s_.characters.clear();
    if (name == u"LANGUAGE_SUPPORT") {
      s_.blockState = 2;
      return;
    }
    if (name == u"LANG") {
      s_.inLanguage = false;
      s_.targets.clear();
      s_.blockState = 2;
      return;
    }
    if (!s_.inLanguage) return;
    if (name == u"SCOPE") {
      if (!s_.targets.empty()) s_.targets.pop_back();
      s_.skip = false;
    } else if (name == u"ID") {
      s_.currentId.clear();
      if (s_.targets.size() >= 2) s_.targets.pop_back();
    } else if (name == u"LABEL") {
      s_.label = false;
      s_.ddString.clear();
    } else if (name == u"TOOLTIP") {
      s_.tooltip = false;
      s_.ddString.clear();
    } else if (name == u"HELPTOPIC") {
      s_.helpTopic = false;
    } else if (name == u"ENUM") {
      s_.enumeration = false;
      s_.enumValue.clear();
      s_.enumLegend.clear();
      s_.ddString.clear();
    }
  }

 private:
  void startScope(const std::string& id) {
    s_.builtInScope = false;
    if (id == "GLOBAL") {
      s_.targets.push_back(&store_.declIndex);
    } else if (id == "SDKSTDGUI") {
      s_.targets.push_back(&store_.builtInLabels);
      s_.builtInScope = true;
    } else if (ModuleDecl* module = store_.firstModule(id)) {
      s_.targets.push_back(module);
    } else {
      s_.skip = true;
    }
  }

  void startId(const std::string& name) {
    s_.currentId = name;
    if (s_.targets.empty()) return;
    DescElement* top = s_.targets.back();
    DescElement* found = top->findChild(name);
    if (!found && s_.builtInScope && top == &store_.builtInLabels && !name.empty()) {
      // An unknown key of the built-in scope becomes a built-in label of its own.
      auto label = std::make_unique<LabelledElement>();
      label->setId(name);
      store_.builtInLabelRecords.push_back(std::move(label));
      store_.builtInLabels.addChild(store_.builtInLabelRecords.back().get());
      found = top->findChild(name);
    }
    if (found) s_.targets.push_back(found);
  }

  static void helpFile(const x::Attributes& attributes, std::string& path, AnchorType& anchor) {
    path = textOf(attributes, u"FREF");
    if (auto a = dom::word(attributeOf(attributes, u"ANCHORS"), kAnchorWords)) anchor = *a;
  }

  // The collected text to the open ID's element; an ID its scope does not know takes the text
  // to the element of that identifier in every index of the model, in their order.
  void applyText() {
    if (s_.blockState != 1 || s_.targets.empty()) return;
    if (!s_.label && !s_.tooltip && !s_.helpTopic && !s_.enumeration) return;
    const std::string text = plat::utf16ToUtf8(s_.characters);
    if (s_.targets.size() >= 2) {
      applyTo(*s_.targets.back(), text);
      return;
    }
    for (DescElement* index : store_.indexes)
      if (DescElement* e = index ? index->findChild(s_.currentId) : nullptr) applyTo(*e, text);
  }

  void applyTo(DescElement& target, const std::string& text) {
    if (s_.label) {
      target.setLabel(text, 0, s_.ddString);
    } else if (s_.tooltip) {
      target.setTooltip(text, s_.ddString);
    } else if (s_.helpTopic) {
      target.setHelpTopic(text);
    } else if (!s_.enumValue.empty()) {
      const std::optional<std::int32_t> value = readWholeNumber(s_.enumValue);
      if (!value) return;
      DescElement* item = target.findEnumItem(*value, s_.ddString);
      if (!item) return;
      item->setLabel(text, target.nextEnumOrder(), "");
      item->setLegend(s_.enumLegend);
    }
  }

  ModelStore& store_;
  LocReaderState& s_;
};

// The parser library's platform, set up for one read and terminated after it (the library
// counts set-ups, so this pairs with the one made when the library was loaded).
class PlatformForOneRead {
 public:
  PlatformForOneRead() {
    try {
      x::XMLPlatformUtils::Initialize();
      ok_ = true;
    } catch (const x::XMLException& e) {
      std::cerr << "Error during initialization! :\n" << dom::text(e.getMessage()) << std::endl;
    } catch (...) {
      std::cerr << "Error during initialization! :\n" << std::endl;
    }
  }
  ~PlatformForOneRead() {
    if (!ok_) return;
    try {
      x::XMLPlatformUtils::Terminate();
    } catch (...) {
    }
  }
  PlatformForOneRead(const PlatformForOneRead&) = delete;
  PlatformForOneRead& operator=(const PlatformForOneRead&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

void logParseException(const char* format, const x::SAXParseException& e) {
  if (!Logger::m_bActiveLog) return;
  Logger::Log(format, {plat::Variant(dom::text(e.getSystemId())),
                       plat::Variant(static_cast<std::int32_t>(e.getLineNumber())),
                       plat::Variant(static_cast<std::int32_t>(e.getColumnNumber())),
                       plat::Variant(dom::text(e.getMessage()))});
}

}  // namespace

void LocReaderState::reset() {
  inLanguage = false;
  currentId.clear();
  enumValue.clear();
  enumLegend.clear();
  ddString.clear();
  characters.clear();
  targets.clear();
  skip = false;
  label = tooltip = helpTopic = enumeration = false;
}

void LocFileErrorHandler::warning(const x::SAXParseException& e) {
  logParseException("XMLWarning at file (%s) line,col (%d, %d)=%s\n", e);
  ++warnings_;
}

void LocFileErrorHandler::error(const x::SAXParseException& e) {
  logParseException("XMLError at file (%s) line,col (%d, %d)=%s\n", e);
  ++errors_;
}

void LocFileErrorHandler::fatalError(const x::SAXParseException& e) {
  logParseException("Fatal XMLError at file (%s) line,col (%d, %d)=%s\n", e);
}

std::int32_t CDDParserXML::parseLocFile(plat::HWND) {
  locState.reset();
  if (Logger::m_bActiveLog) {
    Logger::Log("Parsing file : %s", {plat::Variant(localisationPath)});
    Logger::Log("Language : %s", {plat::Variant(language)});
  }
  if (!registerBuiltInLabels()) return -6;
  try {
    if (!readLocalisationFile()) {
      std::cerr << kLocFileFailedStderr << std::endl;
      logText(kLocFileFailedLog);
      return -5;
    }
  } catch (...) {
    reportException(kOtherExceptionText);
    return -4;
  }
  return 0;
}

bool CDDParserXML::registerBuiltInLabels() {
  try {
    for (const auto& [key, text] : kBuiltInLabels) {
      if (builtInLabels.findChild(key)) continue;  // the first entry of a key stays
      auto label = std::make_unique<LabelledElement>();
      label->setId(key);
      label->setLabel(text, 0, "");
      builtInLabelRecords.push_back(std::move(label));
      builtInLabels.addChild(builtInLabelRecords.back().get());
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool CDDParserXML::readLocalisationFile() {
  const PlatformForOneRead platform;
  if (!platform.ok()) return false;
  const std::int32_t errorsBefore = locErrors_->errors();
  const std::u16string systemId = plat::utf8ToUtf16(localisationPath);
  std::string bytes;
  try {
    bytes = plat::readFile(localisationPath);
  } catch (...) {
    const std::u16string message = u"cannot open the localisation file " + systemId;
    locErrors_->error(x::SAXParseException(message.c_str(), nullptr, systemId.c_str(), 0, 0));
    return false;
  }
  SchemaResolver resolver(std::string(plat::folderOf(localisationPath)), *locErrors_);
  x::SecurityManager security;
  security.setEntityExpansionLimit(kEntityExpansionLimit);
  LocFileReader content(*this, locState);
  // Made after the platform and destroyed before it ends.
  const auto reader = std::make_unique<x::SAX2XMLReaderImpl>();
  reader->setFeature(x::XMLUni::fgSAX2CoreValidation, true);
  reader->setFeature(x::XMLUni::fgXercesDynamic, false);
  reader->setFeature(x::XMLUni::fgSAX2CoreNameSpaces, true);
  reader->setFeature(x::XMLUni::fgXercesSchema, true);
  reader->setFeature(x::XMLUni::fgXercesSchemaFullChecking, false);
  reader->setFeature(x::XMLUni::fgSAX2CoreNameSpacePrefixes, false);
  reader->setFeature(x::XMLUni::fgXercesDisableDefaultEntityResolution, true);
  reader->setFeature(x::XMLUni::fgXercesLoadExternalDTD, false);
  reader->setProperty(x::XMLUni::fgXercesSecurityManager, &security);
  reader->setContentHandler(&content);
  reader->setErrorHandler(locErrors_.get());
  reader->setXMLEntityResolver(&resolver);
  try {
    x::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                systemId.c_str(), false);
    reader->parse(source);
  } catch (const x::XMLException& e) {
    std::cerr << "\nAn error occurred\n  Error: " << dom::text(e.getMessage()) << "\n" << std::endl;
    return false;
  } catch (...) {
    // Any other exception ends the read too: what was read so far stays, the read failed.
    return false;
  }
  return reader->getErrorCount() == 0 && locErrors_->errors() == errorsBefore;
}

}  // namespace CRVH__000GuiXmlReader
