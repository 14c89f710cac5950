#include "stdlib/infra/vaziruze_error.h"

#include <string>

#include "platform/errors/errors.h"

namespace VXRHCRVH__000Vav {

namespace VAZIruzeError {

std::string Description(std::int32_t code, std::string_view text) {
  const std::string t(text);
  switch (static_cast<std::uint32_t>(code)) {
    case 0x80041000: return "Ungültiger Downloadparameter " + t;
    case 0x80041001: return "Ungültiger Uploadparameter " + t;
    case 0x80041002: return "Der Gerätetyp \"" + t + "\" wird vom Treiber %s nicht unterstützt";
    case 0x80041003:
      return "Der Benutzerinterfacetyp \"" + t + "\" wird vom Treiber " + t + " nicht unterstützt";
    case 0x80041004: return "Benutzer Abbruch!";
    case 0x80041005:
    case 0x80041006: return t;
    case 0x80045002: return "Kommunikation fehlgeschlagen (" + t + ")";
    case 0x80045003: return "Kommunikations TIMEOUT";
    default: return "Unbekannter Fehler";
  }
}

void CommErrorText(std::int32_t code, std::string_view text) {
  if (code == 0) plat::raiseError(plat::rt::InvalidCall, std::string(kSource));
  plat::raiseError(code, std::string(kSource), Description(code, text));
}

}  // namespace VAZIruzeError

}  // namespace VXRHCRVH__000Vav
