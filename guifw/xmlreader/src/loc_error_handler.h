// The localisation file's error handler: each warning, error and fatal error is logged with the
// file, line and column; warnings and errors are counted (the counts are never reset).
#pragma once

#include <cstdint>

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

namespace CRVH__000GuiXmlReader {

class LocFileErrorHandler final : public XERCES_CPP_NAMESPACE::ErrorHandler {
 public:
  void warning(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
  void error(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
  void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& e) override;
  void resetErrors() override {}

  std::int32_t warnings() const { return warnings_; }
  std::int32_t errors() const { return errors_; }

 private:
  std::int32_t warnings_ = 0;
  std::int32_t errors_ = 0;
};

}  // namespace CRVH__000GuiXmlReader
