// Reads an SDK configuration as the function window's Init and release do.
#include "stdctrl/fuzz/sdk_configuration_entry.h"

#include <cstdlib>
#include <string_view>

#include "platform/errors/errors.h"
#include "platform/xml/xml.h"
#include "stdctrl/src/sdk_configuration.h"

namespace VXRHCRVH__000Ctrl::fuzz {

void readSdkConfiguration(const std::uint8_t* data, std::size_t size) {
  plat::XmlDocument document;
  if (!document.loadXML(std::string_view(reinterpret_cast<const char*>(data), size))) return;
  for (std::string_view id : {"20001", "2", ""}) {
    try {
      FindSdkEntry(document, id);
    } catch (const plat::ComError& e) {
      if (e.number() != plat::rt::TypeMismatch && e.number() != plat::rt::Overflow) std::abort();
    }
  }
  ModalSdkLabel(document, 20001);
}

}  // namespace VXRHCRVH__000Ctrl::fuzz
