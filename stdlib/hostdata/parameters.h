// clsParameters: the parameter document of a component model, written for the frame's
// GetParameters and read back from its SetParameters. One object serves one call: the
// business object sets FDTBusinessObject, DDComponents, for an export DDMenu, and SchemaPath,
// then calls GetParameters or SetParameters once.
//
// Contract:
// - GetParameters: the document "<?xml version="1.0"?><FDT ...>" with the state attributes,
//   the device-type element (the template "DtmDeviceType.XML" filled from the driver's
//   registry key, kernel information and files) and the device element (tag, channel
//   references, bus information, the menu's variables and the bus-category group, last).
//   The wrapper's tag goes into the tag variable in use only ("longTag" while the setting
//   "UseLongTag" is on, else "tag"). A secret variable shows "********". Nothing is trapped:
//   an error ends the call, what was set in the worker database before stays.
// - SetParameters: False when the head of the document (parse, device element, slave
//   address, tag, tag variable) fails, with nothing written, and after "VARIABLE <name>
//   UNDEFINED!" for a variable the worker database lacks (names "__VXR_*" are passed over).
//   Every other error reaches the caller; values written before it stay. Read-only
//   variables, elements with an fdt:Display and a secret whose value reads "********" are
//   not written; a value the variable refuses is written back. Any change sets the data-set
//   state 1 and the storage state 0. The tag is packed as HART packed ASCII only for a
//   packed-ASCII tag variable; other tags are only cut to the variable's size. A changed bus
//   category loads its INI section after the address is set.
#pragma once

#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/library/model_provider.h"
#include "stdlib/infra/xml_converter.h"

namespace VXRHCRVH__000Vav {

class clsParameters {
 public:
  clsParameters() = default;
  clsParameters(const clsParameters&) = delete;
  clsParameters& operator=(const clsParameters&) = delete;

  void DDMenu(VXRHartTypes::_CMenu* menu) { menu_ = menu; }
  // Also the converter's model and the language of user texts.
  void DDComponents(VXRHartComps::IDDComponents* model);
  void FDTBusinessObject(IFdtModelProvider* businessObject) { businessObject_ = businessObject; }
  void SchemaPath(std::string_view path) { schemaPath_ = path; }
  // Room GetParameters leaves at the document's end for what its caller adds to it after.
  void RoomAfter(std::size_t bytes) { roomAfter_ = bytes; }

  std::string GetParameters(std::string_view parameterPath);
  bool SetParameters(std::string_view parameterPath, std::string_view FdtXmlDocument);

  // The filled device-type element; the template unchanged without kernel information.
  std::string GetDeviceTypeElement();

  // The tag as a tag variable of that type kind and size holds it: cut to the size, and for
  // packed ASCII in upper case with what packed ASCII cannot hold as "@".
  static std::string NormalisedTag(std::string_view tag, std::int32_t kind, std::int16_t size);

 private:
  std::string stateAttributes();
  // Append their elements to out.
  void appendDeviceElement(std::string& out);
  void appendMenuGroup(std::string& out);
  std::string busCategoryGroup();
  std::string languageText(std::string_view text) const;
  // The name of the tag variable in use.
  std::string tagVariableName();
  // Reads the elements and writes their values; false at an unknown variable.
  bool writeVariables(const plat::XmlNodeList& elements, bool& busCategoryChanged,
                      plat::Variant& newBusCategory);

  plat::ComPtr<VXRHartTypes::_CMenu> menu_;
  plat::ComPtr<VXRHartComps::IDDComponents> model_;
  plat::ComPtr<IFdtModelProvider> businessObject_;
  std::string schemaPath_;
  clsXmlConverter converter_;
  std::string language_;
  std::size_t roomAfter_ = 0;
};

}  // namespace VXRHCRVH__000Vav
