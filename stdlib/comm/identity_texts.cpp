#include "stdlib/comm/identity_texts.h"

#include "platform/errors/errors.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/resource_text.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

namespace {

bool present(const Variant& bound) { return !bound.isNull() && !bound.isEmpty(); }

std::string rangeText(const Variant& min, const Variant& max) {
  if (present(min) && present(max)) return min.toText() + ".." + max.toText();
  if (present(min)) return ">" + min.toText();
  if (present(max)) return max.toText() + "<";
  return {};
}

void appendListed(std::string& text, const std::string& part) {
  if (part.empty()) return;
  if (!text.empty()) text += ", ";
  text += part;
}

// Any failure while the ranges are read gives no text at all.
std::string rangesText(_CType* type) {
  std::string text;
  const std::int32_t failure = plat::ignoreErrors([&] {
    const std::int16_t last = type->MaxRangeNo();
    for (std::int32_t i = 0; i <= last; ++i)
      appendListed(text, rangeText(type->MinValues(i), type->MaxValues(i)));
  });
  return failure ? std::string() : text;
}

std::string enumeratorsText(_CType* type, std::string_view languageId) {
  std::string text;
  ComPtr<_CEnumeratorSet> set = type->EnumeratorSet();
  const std::int32_t n = set ? set->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CEnumerator> e = set->Item(i);
    appendListed(text, std::to_string(e->Value()) + " (" +
                           StdCodeLibCompat::LangText(e->Description(), Variant(languageId)) + ")");
  }
  return text;
}

}  // namespace

// The value against the type's own kind.
bool HasLegalValue(_CVariable* variable) {
  auto testType = static_cast<enumDDVariableType>(-1);
  return variable->IsLegalValue(Variant::missing(), &testType);
}

std::string ExpectedValuesText(_CVariable* variable, std::string_view languageId) {
  ComPtr<_CType> type = variable->TypeInfo();
  const std::int32_t kind = type->Kind();
  if (kind >= ddvTFloat && kind <= ddvTUnsigned) return rangesText(type.get());
  if (kind == ddvTEnumerator) return enumeratorsText(type.get(), languageId);
  return variable->Value().toText();
}

std::string DeviceValueText(_CVariable* variable, std::string_view languageId) {
  const std::string text = StdCodeLibCompat::LangText(
      modDDPrintF::GetVariableDisplayString(variable), Variant(languageId));
  if (variable->TypeInfo()->Kind() == ddvTEnumerator && HasLegalValue(variable))
    return variable->Value().toText() + " (" + text + ")";
  return text;
}

}  // namespace VXRHCRVH__000Vav
