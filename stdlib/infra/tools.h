// The library's public utility class for the GUI controls (its contract:
// interfaces/library/library_tools.h): standard texts, language parts,
// DD prompt and value display texts, display patterns and the parts of standard menu entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/library/library_tools.h"

namespace VXRHCRVH__000Vav {

class Tools final : public plat::Implements<_Tools> {
 public:
  std::string FormatDDString(std::string_view Prompt, const plat::Collection* colData) override;
  plat::Variant AccessStandardString(std::int32_t ID) override;
  std::string GetDDErrorCode(std::int32_t ID) override;
  std::string LangText(std::string_view Text, const plat::Variant& strLangID) override;
  std::string FilterCtrlChars(std::string& str) override;
  std::string StripMenuName(std::string_view MenuEntry) override;
  std::string StripMenuGuiClass(std::string_view MenuEntry,
                                std::string_view DefaultVal = {}) override;
  std::string CFormatToVBFormat(std::string_view Format) override;
  std::string GetVariableDisplayString(VXRHartTypes::_CVariable* Variable) override;
  std::string GetValueDisplayString(const plat::Variant& Value,
                                    VXRHartTypes::_CType* TypeInfo) override;
};

}  // namespace VXRHCRVH__000Vav
