// The schemas a description or its localisation file may name: a plain file name in the
// file's own folder, nothing else. Every other location and every other entity is refused and
// reported as an error of the parse through its error handler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

namespace CRVH__000GuiXmlReader {

// How many entity expansions and nested declarations a parsed file may hold.
inline constexpr XMLSize_t kEntityExpansionLimit = 1000;

// Whether a schema location is a plain file name: no folder, no drive, no scheme, no "..".
bool isPlainFileName(std::string_view name);

class SchemaResolver final : public XERCES_CPP_NAMESPACE::XMLEntityResolver {
 public:
  SchemaResolver(std::string folder, XERCES_CPP_NAMESPACE::ErrorHandler& errors)
      : folder_(std::move(folder)), errors_(errors) {}

  XERCES_CPP_NAMESPACE::InputSource* resolveEntity(
      XERCES_CPP_NAMESPACE::XMLResourceIdentifier* id) override;

 private:
  void refuse(const XERCES_CPP_NAMESPACE::XMLResourceIdentifier* id, const std::string& message);

  std::string folder_;
  XERCES_CPP_NAMESPACE::ErrorHandler& errors_;
  // The schemas' bytes, kept for the parse that reads them.
  std::vector<std::string> schemas_;
};

}  // namespace CRVH__000GuiXmlReader
