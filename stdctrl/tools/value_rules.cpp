// Range rules and display formats of an edit item from its DD variable's type, and the text of a
// parameter's state icon.
#include <string>
#include <string_view>

#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/state_tooltips.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using VXRHartTypes::ddvTUnsigned;

std::string FormatRangeBound(const plat::Variant& value) {
  const plat::Variant v = value.deref();
  // Display texts are written with "." as the decimal point, whatever the user's locale.
  const double x = v.isString() ? plat::Val(v.str()) : v.toR8();
  std::string text = plat::detail::doubleText(x, 15, plat::Locale::english());
  if (x >= 0) text.insert(text.begin(), ' ');
  // The runtime's number text writes no digit before a leading point.
  if (text.starts_with(" .") || text.starts_with("-.")) text.insert(1, "0");
  return text;
}

void SetValueRule(VXRControls::_VXREdit* edit, VXRHartTypes::_CVariable* variable) {
  edit->ValueRule("");
  plat::ComPtr<VXRHartTypes::_CType> type = typeOf(variable);
  VXRHCRVH__000Vav::_Tools* tools = sharedTools();
  const auto bound = [&](const plat::Variant& v) {
    return FormatRangeBound(plat::Variant(tools->GetValueDisplayString(v, type.get())));
  };
  std::string rule;
  const std::int16_t last = type->MaxRangeNo();
  for (std::int32_t i = 0; i <= last; ++i) {
    const plat::Variant min = type->MinValues(i), max = type->MaxValues(i);
    std::string range;
    if (!min.isNull())
      range = bound(min);
    else if (type->Kind() == ddvTUnsigned && !max.isNull())
      range = "0";
    range += "..";
    if (!max.isNull()) range += bound(max);
    if (range == "..") continue;
    if (!rule.empty()) rule += ";";
    rule += range;
    edit->ValueRule(rule);
  }
  if (rule.empty() && type->Kind() == ddvTUnsigned) edit->ValueRule("0..");
  const std::string format = type->DisplayFormat();
  edit->ValueFormat(format.empty() ? std::string() : tools->CFormatToVBFormat(format));
}

StateToolTip stateToolTipOf(std::int32_t paramError, std::int32_t paramState) {
  for (const ErrorToolTipRow& row : kErrorToolTips)
    if (row.error == paramError) return row.tip;
  for (const StateToolTipRow& row : kStateToolTips)
    if (paramState & row.bit) return row.tip;
  return kNoStateToolTip;
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
