// clsDocumentation: the FDT documentation document of a component model, for the frame's
// GetDocumentation. One object serves one request: the business object sets SchemaPath,
// ModelProvider and ComponentModel, then calls GetDocumentation or GetTrend once.
//
// Contract:
// - The template "Documentation.XML" gets its header ($(TITLE), $(MANUFACTURER_ID),
//   $(CLASSIFICATION), $(DEVICE_TYPEID), $(DESCRIPTION), $(DATE), all escaped) from the
//   driver's registry key, which must open and hold "Description", and its body ($(FDT)) from
//   the DD objects: the version information, then the menus and variables, read through the
//   kernel extension. A missing template gives "".
// - Joins: CR between the body's parts, CRLF before each object of a set of several, CR
//   before each bit-enumerator entry; no other white space.
// - A variable that is not valid is left out; a negative error code of a menu's variable
//   empties that menu (and, in a set of several objects, the whole result); at the top level
//   it shows as status "error" with the entry index code - 32768.
// - A secret variable shows "********" as its display text.
// - Progress "Prepare printing data:" goes to the frame: 0, one report per variable visited
//   (counter / (variables + 1) * 100, halves to even), and 100 with show false at the end;
//   a frame without IDtmEvents fails the request at the first report.
// - GetTrend reads no variable and sends no progress; its title and path are escaped.
// - Errors outside a variable element end the request with the error; inside one a failing
//   step is skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/library/model_provider.h"
#include "stdlib/infra/xml_converter.h"

namespace VXRHCRVH__000Vav {

class clsDocumentation {
 public:
  clsDocumentation() = default;
  clsDocumentation(const clsDocumentation&) = delete;
  clsDocumentation& operator=(const clsDocumentation&) = delete;

  void DTMStyleForCompleteDocument(std::string_view style) { style_ = style; }
  void DTMSpecificXMLData(std::string_view data) { specific_ = data; }
  void SchemaPath(std::string_view path) { schemaPath_ = path; }
  void ComponentModel(VXRHartComps::IDDComponents* model);
  void ModelProvider(IFdtModelProvider* provider);

  std::string GetDocumentation(VXRHartTypes::_CObjectSet* objects, std::string_view title);
  std::string GetTrend(std::string_view title, std::string_view pictureFile);

 private:
  std::string GetLanguageText(std::string_view text) const;
  std::string FillTemplateHeader();
  std::string GetVersionInformation();
  std::string GetDocumentVariable(VXRHartTypes::_CVariable* variable);
  std::string GetStatusInformation(VXRHartTypes::_CVariable* variable);
  std::string GetBitEnumDocumentVariables(VXRHartTypes::_CVariable* variable);
  std::string GetMenuDocumentVariables(VXRHartTypes::_CMenu* menu, std::string_view title);
  std::string GetSingleDocumentVariable(VXRHartTypes::_CDefinition* definition);
  std::int32_t CountDocumentVariables(VXRHartTypes::_CObjectSet* objects);
  std::int16_t CountMenuVariables(VXRHartTypes::_CMenu* menu);
  std::string variableElement(VXRHartTypes::_CVariable* variable);
  std::string styleElements() const;
  void progress(std::int16_t percent, bool show);
  void countProgress();
  VXRHartComps::IDDKernel* kernel();

  std::string style_, specific_, schemaPath_;
  plat::ComPtr<VXRHartComps::IDDComponents> model_;
  plat::ComPtr<IFdtModelProvider> provider_;
  plat::ComPtr<FDT::IDtmEvents> frameEvents_;
  clsXmlConverter converter_;
  std::string language_;
  std::int32_t total_ = 0, counter_ = 0;
};

}  // namespace VXRHCRVH__000Vav
