// The documentation document of a component model, and its trend form.
#include "stdlib/hostdata/documentation.h"
#include "stdlib/hostdata/tests/document_fixture.h"

using namespace document_tests;
using VXRHCRVH__000Vav::clsDocumentation;

namespace {

class Documentation : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    makeModel();
  }
  // The object set of the named menus ("name/") and variables.
  ComPtr<_CObjectSet> objects(std::initializer_list<std::string_view> names) {
    auto set = create<_CObjectSet>();
    for (std::string_view n : names) {
      const bool isMenu = n.ends_with('/');
      set->Add(isMenu ? menu(n.substr(0, n.size() - 1))->MakeObject().get()
                      : kernelVariable(n)->MakeObject().get());
    }
    return set;
  }
  std::string document(const ComPtr<_CObjectSet>& set, std::string_view title = "Title") {
    clsDocumentation d;
    d.SchemaPath(schemaFolder());
    d.ModelProvider(provider_.get());
    d.ComponentModel(components().get());
    return d.GetDocumentation(set.get(), title);
  }
  // The $(FDT) part of a document.
  static std::string body(const std::string& doc) {
    const std::string open = "date=\"2024-03-05\">";
    const std::size_t from = doc.find(open);
    const std::size_t to = doc.rfind("</DTMDocumentation>");
    if (from == std::string::npos || to == std::string::npos) return "<no body>" + doc;
    return doc.substr(from + open.size(), to - from - open.size());
  }
  std::string version() const {
    auto info = components()->KernelInformation();
    return "<fdt:VersionInformation name=\"" + info->DeviceName() + "\" vendor=\"" +
           info->ManufacturerName() + "\" version=\"" + info->GetLocalVersion() +
           "\" descriptor=\"" + info->DeviceDescription() + "\" date=\"2024-03-05\"/>";
  }
};

}  // namespace
