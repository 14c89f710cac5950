// Logical shifts of the Byte, Integer and Long patterns, and the fixed helpers.
#include "drivers/common/binary_shift.h"

#include <bit>
#include <limits>

#include "platform/errors/errors.h"

namespace DriverFramework {

namespace {

enum class Width : std::uint8_t { Byte = 8, Integer = 16, Long = 32 };

constexpr std::string_view kRShiftSource = "BinaryShift.RShift";
constexpr std::string_view kLShiftSource = "BinaryShift.LShift";

[[noreturn]] void wrongType(std::string_view source) {
  plat::raiseError(plat::E_INVALIDARG, std::string(source), "wrong data type");
}

std::int32_t negated(std::int32_t n) {
  if (n == std::numeric_limits<std::int32_t>::min()) plat::raiseError(plat::rt::Overflow);
  return -n;
}

// The unsigned pattern of Value for a shift (raises for other types).
std::uint32_t pattern(const plat::Variant& v, std::string_view source, Width& width) {
  switch (v.vt()) {
    case plat::VT_UI1: width = Width::Byte; return v.toUI1();
    case plat::VT_I2: width = Width::Integer; return static_cast<std::uint16_t>(v.toI2());
    case plat::VT_I4: width = Width::Long; return static_cast<std::uint32_t>(v.toI4());
    default: wrongType(source);
  }
}

plat::Variant ofWidth(std::uint32_t bits, Width width) {
  switch (width) {
    case Width::Byte: return plat::Variant(static_cast<std::uint8_t>(bits));
    case Width::Integer:
      return plat::Variant(static_cast<std::int16_t>(static_cast<std::uint16_t>(bits)));
    case Width::Long: break;
  }
  return plat::Variant(static_cast<std::int32_t>(bits));
}

}  // namespace

namespace BinaryShift {

plat::Variant RShift(const plat::Variant& value, std::int32_t n) {
  if (n < 0) return LShift(value, negated(n));
  if (n == 0) return value;
  Width width{};
  const std::uint32_t bits = pattern(value, kRShiftSource, width);
  if (n >= static_cast<std::int32_t>(width)) return ofWidth(0, width);
  return ofWidth(bits >> n, width);
}

plat::Variant LShift(const plat::Variant& value, std::int32_t n) {
  if (n < 0) return RShift(value, negated(n));
  if (n == 0) return value;
  Width width{};
  const std::uint32_t bits = pattern(value, kLShiftSource, width);
  if (n >= static_cast<std::int32_t>(width)) {
    // A Long shifted out entirely gives the Integer 0, as the shift always did.
    return width == Width::Long ? plat::Variant(std::int16_t{0}) : ofWidth(0, width);
  }
  const std::uint32_t mask =
      width == Width::Long ? 0xFFFFFFFFu : (1u << static_cast<unsigned>(width)) - 1u;
  return ofWidth((bits << n) & mask, width);
}

}  // namespace BinaryShift

bool IsNaNOrInfinity(double x) noexcept {
  const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32);
  return (high & 0x7FF00000u) == 0x7FF00000u;
}

void ClearVariableClass(VXRHartTypes::_CVariableClass* variableClass) {
  for (int i = VXRHartTypes::ddvCCorrection; i <= VXRHartTypes::ddvCLocal; ++i)
    variableClass->ClassInfo(static_cast<VXRHartTypes::enumDDVariableClassType>(i), false);
}

void ClearVariableHandling(VXRHartTypes::_CVariable* variable) {
  variable->Handling(VXRHartTypes::ddvhTWrite, false);
  variable->Handling(VXRHartTypes::ddvhTRead, false);
}

void ClearMethodClass(VXRHartTypes::_CMethodClass* methodClass) {
  for (int i = VXRHartTypes::ddmCCorrection; i <= VXRHartTypes::ddmCService; ++i)
    methodClass->ClassInfo(static_cast<VXRHartTypes::enumDDMethodClass>(i), false);
}

}  // namespace DriverFramework
