#include "stdlib/hostdata/channel_converter.h"

namespace VXRHCRVH__000Vav {

void clsXmlChannelConverter::ComponentModel(VXRHartComps::IDDComponents* model) {
  converter_.ComponentModel(model);
}

std::string clsXmlChannelConverter::xmlConvertChannelReference(std::string_view name) {
  std::string out = "<fdt:ChannelReference";
  out += converter_.xmlConvertAttribute("idref", plat::Variant(std::string(name)));
  out += "/>";
  return out;
}

std::string clsXmlChannelConverter::wrapped(std::string_view element, std::string_view name) {
  std::string out = "<";
  out += element;
  out += '>';
  out += xmlConvertChannelReference(name);
  out += "</";
  out += element;
  out += '>';
  return out;
}

std::string clsXmlChannelConverter::xmlConvertLowerRange(std::string_view name) {
  return wrapped("fdt:LowerRange", name);
}

std::string clsXmlChannelConverter::xmlConvertUpperRange(std::string_view name) {
  return wrapped("fdt:UpperRange", name);
}

std::string clsXmlChannelConverter::xmlConvertUnit(std::string_view name) {
  return wrapped("fdt:Unit", name);
}

}  // namespace VXRHCRVH__000Vav
