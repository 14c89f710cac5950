// The description parse's error handler: warnings are only counted; each error is logged as
// " XMLERROR:  line(column) : message"; each fatal error is counted and shown in a message box.
#pragma once

#include <cstdint>

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

namespace CRVH__000GuiXmlReader {

class XmlErrorReporter final : public XERCES_CPP_NAMESPACE::ErrorHandler {
 public:
  void warning(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
  void error(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
  void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
  void resetErrors() override;

  std::int32_t errors() const { return errors_; }
  std::int32_t warnings() const { return warnings_; }

 private:
  std::int32_t errors_ = 0;
  std::int32_t warnings_ = 0;
};

}  // namespace CRVH__000GuiXmlReader
