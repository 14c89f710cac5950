#include "stdlib/infra/xml_tester.h"

#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/xml_dom.h"

namespace VXRHCRVH__000Vav {

namespace {

constexpr std::string_view kFdt12Key = "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\FDT12";
static_assert(kFdt12Key.starts_with(kVexorKey));

// "ValidateXmlDocuments" of the FDT key: on when above 0; off when 0 or less, missing,
// unreadable or no number.
bool readValidationSwitch() noexcept {
  bool on = false;
  plat::ignoreErrors([&] {
    const std::optional<plat::Variant> v =
        RegistryKey::findValueAt(kFdt12Key, "ValidateXmlDocuments");
    if (v) on = v->toR8() > 0;
  });
  return on;
}

}  // namespace

CXMLTester::CXMLTester()
    : enabled_(readValidationSwitch()), doc_(std::make_unique<plat::XmlDocument>()) {}

CXMLTester::~CXMLTester() { DisConnect(); }

void CXMLTester::Init(std::string_view schemaPath,
                      plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer) {
  schemaPath_ = schemaPath;
  tracer_ = std::move(tracer);
}

void CXMLTester::Test(std::string_view xmlText, std::string_view description) {
  if (!enabled_ || !tracer_ || !doc_) return;
  if (LoadWithSchemas(*doc_, xmlText, schemaPath_)) return;
  const plat::XmlParseError& e = doc_->parseError();
  std::string report = "XML Document Validation Failed:\r\nDocument: ";
  report += description;
  report += "\r\nError: " + e.reason + " at Line " + std::to_string(e.line) + "\r\n";
  report += xmlText;
  tracer_->TraceText(kReportLevel, report);
}

void CXMLTester::DisConnect() {
  tracer_ = nullptr;
  doc_.reset();
}

}  // namespace VXRHCRVH__000Vav
