#include "stdlib/infra/tools.h"

#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/resource_util.h"

namespace VXRHCRVH__000Vav {

std::string Tools::FormatDDString(std::string_view Prompt, const plat::Collection* colData) {
  return modDDPrintF::FormatDDString(Prompt, colData);
}

plat::Variant Tools::AccessStandardString(std::int32_t ID) {
  return StdCodeLibCompat::ResStringVar(ID);
}

std::string Tools::GetDDErrorCode(std::int32_t ID) {
  std::int32_t id = 0;
  if (__builtin_add_overflow(ID, std::int32_t{idDDErrorCodes}, &id))
    plat::raiseError(plat::rt::Overflow, "Tools.GetDDErrorCode");
  return DDConstants::GetResString(id);
}

std::string Tools::LangText(std::string_view Text, const plat::Variant& strLangID) {
  return StdCodeLibCompat::LangText(Text, strLangID);
}

std::string Tools::FilterCtrlChars(std::string& str) {
  return StdCodeLibCompat::FilterCtrlChars(str);
}

std::string Tools::StripMenuName(std::string_view MenuEntry) {
  return ResourceUtil::StripBracketText(MenuEntry);
}

std::string Tools::StripMenuGuiClass(std::string_view MenuEntry, std::string_view DefaultVal) {
  return ResourceUtil::LanguagePartOrDefault(MenuEntry, DefaultVal);
}

std::string Tools::CFormatToVBFormat(std::string_view Format) {
  return modDDPrintF::CFormatToVBFormat(Format);
}

std::string Tools::GetVariableDisplayString(VXRHartTypes::_CVariable* Variable) {
  return modDDPrintF::GetVariableDisplayString(Variable);
}

std::string Tools::GetValueDisplayString(const plat::Variant& Value,
                                         VXRHartTypes::_CType* TypeInfo) {
  return modDDPrintF::GetValueDisplayString(Value, TypeInfo);
}

}  // namespace VXRHCRVH__000Vav
