// The forms of the Kestrel R2's variable records that its own variables and those of its kept in
// the shared content (kestrelr2_shared_variables.cpp) both build: the class and handling
// shorthands of its tables, the range helps (universal_texts.h), the enumerated and bit-enumerated
// shapes, the numbered texts of an echo or table point, and the flow format.
//
// Contract:
// - Each form answers the record the Kestrel R2's DD gives that shape; numberedTexts labels and
//   helps a variable by the number its own name carries (the name it was asked for).
// - flowFormat: flows per second one decimal, per minute two, the rest three (flow_units read
//   anew for each comparison).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/var_forms.h"
#include "drivers/common/var_record.h"
#include "drivers/shared/universal_texts.h"

namespace SharedContent::KestrelR2Forms {

using DriverFramework::EnumRow;
using DriverFramework::Handling;
using DriverFramework::VarRecord;
using UniversalTexts::kLowerRangeHelp;
using UniversalTexts::kUpperRangeHelp;

inline constexpr auto W = Handling::WriteOnly, Keep = Handling::Untouched, R = Handling::ReadOnly,
                      RW = Handling::ReadWrite;
inline constexpr auto C = VXRHartTypes::ddvCCorrection, P = VXRHartTypes::ddvCComputation,
                      I = VXRHartTypes::ddvCInput, D = VXRHartTypes::ddvCDynamic,
                      Dev = VXRHartTypes::ddvCDevice, Diag = VXRHartTypes::ddvCDiagnostic,
                      Out = VXRHartTypes::ddvCAnalogOutput;
inline constexpr auto Ti = VXRHartTypes::ddvTInt, Tu = VXRHartTypes::ddvTUnsigned;
inline constexpr auto Lv = &DriverFramework::levelUnitFormat;

std::string_view flowFormat(const DriverFramework::Context& c);

constexpr VarRecord levelBoth(VXRHartTypes::enumDDVariableClassType cls, std::string_view label,
                              std::string_view help) {
  return DriverFramework::real({cls, RW, label, help, Lv, Lv});
}
constexpr VarRecord dimension(std::string_view label, std::string_view help) {
  return DriverFramework::real({Dev, RW, label, help, Lv});
}
constexpr VarRecord factor(std::string_view label, std::string_view help, std::string_view format) {
  return DriverFramework::real({Dev, RW, label, help, nullptr, nullptr, format});
}

// The number an item's name carries ("echo3_level": 3, "VolPt07": 07), as its texts name it.
inline std::string_view numberOf(std::string_view name) {
  const std::size_t first = name.find_first_of("0123456789");
  if (first == std::string_view::npos) return {};
  const std::size_t end = name.find_first_not_of("0123456789", first);
  return name.substr(first, end == std::string_view::npos ? end : end - first);
}
// Label and help of a numbered member: the texts around the member's number.
template <DriverFramework::Literal LabelHead, DriverFramework::Literal LabelTail,
          DriverFramework::Literal HelpHead, DriverFramework::Literal HelpTail>
plat::ComPtr<VXRHartTypes::_CVariable> numberedTexts(const DriverFramework::Context& c,
                                                     VXRHartTypes::_CVariable* v) {
  const std::string_view n = numberOf(c.name);
  v->Label(std::string(LabelHead.view()) + std::string(n) + std::string(LabelTail.view()));
  v->Help(std::string(HelpHead.view()) + std::string(n) + std::string(HelpTail.view()));
  return v;
}
constexpr VarRecord echoLocation(DriverFramework::Procedure<VXRHartTypes::_CVariable> texts) {
  return {.kind = VXRHartTypes::ddvTFloat,
          .classes = Dev,
          .displayRule = &DriverFramework::levelUnitFormat,
          .editRule = &DriverFramework::levelUnitFormat,
          .rule = texts};
}
constexpr VarRecord tablePoint(DriverFramework::FormatRule format,
                               DriverFramework::Procedure<VXRHartTypes::_CVariable> texts) {
  return {.kind = VXRHartTypes::ddvTFloat,
          .classes = Dev,
          .handling = RW,
          .displayRule = format,
          .editRule = format,
          .rule = texts};
}

constexpr VarRecord setting(std::string_view label, std::string_view help,
                            std::span<const EnumRow> rows) {
  return {.kind = VXRHartTypes::ddvTEnumerator,
          .size = 1,
          .classes = Dev,
          .handling = RW,
          .label = label,
          .help = help,
          .enumerators = rows};
}
inline constexpr EnumRow kTransferCopied[] = {{0, ""}};
constexpr VarRecord transferFunction(std::optional<std::string_view> label) {
  return {.kind = VXRHartTypes::ddvTEnumerator,
          .size = 1,
          .classes = I,
          .label = label,
          .enumerators = kTransferCopied,
          .copiedFrom = "transfer_function_code"};
}
constexpr VarRecord deviceText(std::int16_t size, Handling handling, std::string_view label,
                               std::string_view help, bool service) {
  VarRecord r{.kind = VXRHartTypes::ddvTASCII,
              .size = size,
              .classes = Dev,
              .handling = handling,
              .label = label,
              .help = help};
  if (service) r.alsoClass = VXRHartTypes::ddvCService;
  return r;
}
constexpr VarRecord unitList(VXRHartTypes::enumDDVariableClassType cls, Handling handling,
                             std::string_view label, std::optional<std::string_view> help,
                             std::span<const EnumRow> rows) {
  return {.kind = VXRHartTypes::ddvTEnumerator,
          .size = 1,
          .classes = cls,
          .handling = handling,
          .label = label,
          .help = help,
          .enumerators = rows};
}
constexpr VarRecord statusWord(std::int16_t size, std::string_view label,
                               std::optional<std::string_view> help,
                               std::span<const EnumRow> bits) {
  return {.kind = VXRHartTypes::ddvTBitEnumerator,
          .size = size,
          .classes = Dev,
          .label = label,
          .help = help,
          .enumerators = bits,
          .alsoClass = Diag,
          .thirdClass = D};
}
constexpr VarRecord deviceState(std::optional<VXRHartTypes::enumDDVariableClassType> also,
                                std::optional<VXRHartTypes::enumDDVariableClassType> third,
                                Handling handling, std::string_view label,
                                std::optional<std::string_view> help,
                                std::span<const EnumRow> rows) {
  return {.kind = VXRHartTypes::ddvTEnumerator,
          .size = 1,
          .classes = Dev,
          .handling = handling,
          .label = label,
          .help = help,
          .enumerators = rows,
          .alsoClass = also,
          .thirdClass = third};
}
constexpr VarRecord faultResponse(std::string_view label, std::string_view help,
                                  std::span<const EnumRow> rows) {
  return {.kind = VXRHartTypes::ddvTEnumerator,
          .size = 1,
          .classes = Out,
          .handling = RW,
          .label = label,
          .help = help,
          .enumerators = rows,
          .alsoClass = Diag};
}

}  // namespace SharedContent::KestrelR2Forms
