// clsXmlChannelConverter: the range fragments of a HART channel document, each a reference to
// another channel by its name (wrapped as lower range, upper range or unit), and the
// data-type converter through which a channel writes its enumerator entries.
//
// Contract: no argument is checked; the name is escaped as every attribute value; the
// fragments have no blanks or line breaks between their tags.
#pragma once

#include <string>
#include <string_view>

#include "interfaces/hartcomps/components.h"
#include "stdlib/infra/xml_converter.h"

namespace VXRHCRVH__000Vav {

class clsXmlChannelConverter {
 public:
  clsXmlChannelConverter() = default;
  clsXmlChannelConverter(const clsXmlChannelConverter&) = delete;
  clsXmlChannelConverter& operator=(const clsXmlChannelConverter&) = delete;

  // Keeps the model and hands it to the data-type converter (its language with it).
  void ComponentModel(VXRHartComps::IDDComponents* model);
  clsXmlConverter& xmlConverter() { return converter_; }

  // <fdt:ChannelReference idref="name"/>
  std::string xmlConvertChannelReference(std::string_view name);
  // The reference wrapped in fdt:LowerRange, fdt:UpperRange or fdt:Unit.
  std::string xmlConvertLowerRange(std::string_view name);
  std::string xmlConvertUpperRange(std::string_view name);
  std::string xmlConvertUnit(std::string_view name);

 private:
  std::string wrapped(std::string_view element, std::string_view name);

  clsXmlConverter converter_;
};

}  // namespace VXRHCRVH__000Vav
