// Checks the XML documents the library hands to the frame against the XDR schemas they name
// and reports each one that does not parse or validate to the debug tracer, at trace level -2.
// It works only while the registry value "ValidateXmlDocuments" of the FDT key is above 0, and
// never changes or blocks a document.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/tracing.h"
#include "platform/xml/xml.h"

namespace VXRHCRVH__000Vav {

class CXMLTester {
 public:
  // The trace level of the reports.
  static constexpr std::int32_t kReportLevel = -2;

  // Reads the validation switch.
  CXMLTester();
  ~CXMLTester();
  CXMLTester(const CXMLTester&) = delete;
  CXMLTester& operator=(const CXMLTester&) = delete;

  // True once a schema folder is known.
  bool IsInitialized() const { return !schemaPath_.empty(); }
  void Init(std::string_view schemaPath, plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer);
  // Loads the text; a failure is reported to the tracer and the call succeeds. A schema that
  // cannot be read from the schema folder raises the cache's error.
  void Test(std::string_view xmlText, std::string_view description);
  // Drops the tracer and the document; later tests do nothing.
  void DisConnect();

 private:
  friend struct XmlTesterProbe;

  bool enabled_ = false;
  plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer_;
  std::string schemaPath_;
  std::unique_ptr<plat::XmlDocument> doc_;
};

}  // namespace VXRHCRVH__000Vav
