#include "stdlib/infra/resource_text.h"

#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/dd_printf.h"

namespace VXRHCRVH__000Vav {

namespace StdCodeLibCompat {

plat::Variant ResStringVar(std::int32_t id) { return plat::Variant(DDConstants::GetResString(id)); }

std::string LangText(std::string_view text, const plat::Variant& languageCode) {
  return modDDPrintF::SelectLanguageText(text, languageCode);
}

std::string FormatDDString(std::string_view prompt, const plat::Collection* colData) {
  return modDDPrintF::FormatDDString(prompt, colData);
}

std::string FilterCtrlChars(std::string& text) { return modDDPrintF::FilterCtrlChars(text); }

}  // namespace StdCodeLibCompat

}  // namespace VXRHCRVH__000Vav
