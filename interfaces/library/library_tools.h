// The contract of the standard-code library's utility class "VXRHCRVH__000Vav.Tools" as the
// GUI controls reach it through the class table: standard texts, language parts, DD prompt and
// value display texts, display patterns and the parts of standard menu entries. The class
// stays in the library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/collection.h"
#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace VXRHartTypes {
struct _CType;
struct _CVariable;
}  // namespace VXRHartTypes

namespace VXRHCRVH__000Vav {

// The ProgID the class is created by.
inline constexpr std::string_view kToolsProgId = "VXRHCRVH__000Vav.Tools";

struct _Tools : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{971C6F4C-2271-45CB-853D-AB0AD4AD9813}",
                       "{CEC73143-0308-4D57-9DC5-39A277A4815E}");
  // The prompt with its %-references expanded by the values of the variables in colData.
  virtual std::string FormatDDString(std::string_view Prompt, const plat::Collection* colData) = 0;
  // The standard text ID (enumDDResourceIDs) in its multi-language form; empty when none.
  virtual plat::Variant AccessStandardString(std::int32_t ID) = 0;
  // The DD error text 1200 + ID in its multi-language form; raises 6 when the sum overflows.
  virtual std::string GetDDErrorCode(std::int32_t ID) = 0;
  virtual std::string LangText(std::string_view Text, const plat::Variant& strLangID) = 0;
  // Consumes str up to its first NUL (see StdCodeLibCompat::FilterCtrlChars).
  virtual std::string FilterCtrlChars(std::string& str) = 0;
  // "Device Setup [ctrlStdParam]" gives "Device Setup" and "ctrlStdParam".
  virtual std::string StripMenuName(std::string_view MenuEntry) = 0;
  virtual std::string StripMenuGuiClass(std::string_view MenuEntry,
                                        std::string_view DefaultVal = {}) = 0;
  virtual std::string CFormatToVBFormat(std::string_view Format) = 0;
  virtual std::string GetVariableDisplayString(VXRHartTypes::_CVariable* Variable) = 0;
  virtual std::string GetValueDisplayString(const plat::Variant& Value,
                                            VXRHartTypes::_CType* TypeInfo) = 0;
};

}  // namespace VXRHCRVH__000Vav
