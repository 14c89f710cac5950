// The display text of a DD value by the kind of its type.
#include <cstdint>
#include <string>

#include "ddtypes/hart_date.h"
#include "platform/automation/format.h"
#include "platform/automation/oledate.h"
#include "platform/automation/text.h"
#include "platform/errors/errors.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/number_text.h"

namespace VXRHCRVH__000Vav::modDDPrintF {

namespace {

constexpr const char* kSource = "modDDPrintF.GetValueDisplayString";

[[noreturn]] void raiseNoSet() { plat::raiseError(plat::rt::ObjectNotSet, kSource); }

// The factor types by which a single stays a single: a single or an integer (a device's
// scaling factor is commonly the integer 1); a double or any other factor makes a double.
constexpr plat::VarType kSingleFactors[] = {plat::VT_R4,  plat::VT_I1, plat::VT_UI1, plat::VT_I2,
                                            plat::VT_UI2, plat::VT_I4, plat::VT_UI4};

constexpr bool keepsSingle(plat::VarType factor) {
  for (plat::VarType vt : kSingleFactors)
    if (vt == factor) return true;
  return false;
}
static_assert(keepsSingle(plat::VT_I2) && !keepsSingle(plat::VT_R8) && !keepsSingle(plat::VT_I8));

// The value of a number kind times the type's scaling factor, as text.
std::string numberText(const plat::Variant& value, const DisplayType& type) {
  double x = value.toR8();
  plat::Variant v = value;
  if (type.Kind() == static_cast<std::int32_t>(DisplayKind::Unsigned) && x < 0) {
    // The 32-bit pattern read as an unsigned number.
    x = static_cast<double>(static_cast<std::uint32_t>(value.toI4()));
    v = plat::Variant(x);
  }
  if (auto t = detail::ieeeText(x)) return *t;

  const plat::Variant factor = type.ScalingFactor().deref();
  plat::Variant scaled;
  if (v.vt() == plat::VT_R4 && keepsSingle(factor.vt())) {
    scaled = plat::Variant(v.toR4() * factor.toR4());
  } else {
    scaled = plat::Variant(x * factor.toR8());
  }
  if (auto t = detail::ieeeText(scaled.toR8())) return *t;

  // A pattern's digits round the number the value holds, a single's too, as the pages show it
  // (a single's seven-digit text would round 12.485f, which is 12.48499966, up); the general
  // text keeps a single's seven digits.
  const std::string format = type.DisplayFormat();
  if (!format.empty()) {
    const std::string pattern = DisplayFormatToPattern(format);
    return plat::Format(pattern.empty() ? scaled : plat::Variant(scaled.toR8()), pattern);
  }
  return scaled.toText();
}

// A HART date; the top byte is not looked at, 0 is no date set.
std::string dateText(const plat::Variant& value) {
  const std::int32_t v = value.toI4();
  if (v == 0) return {};  // no date set
  const VXRHartTypes::HartDate date = VXRHartTypes::decodeHartDate(v);
  if (!date.isCalendarDate()) plat::raiseError(plat::rt::TypeMismatch, kSource);
  auto serial = plat::partsToDate(date.year, date.month, date.day);
  if (!serial) plat::raiseError(plat::rt::TypeMismatch, kSource);
  return plat::Format(plat::Variant::date(*serial), "Short Date");
}

}  // namespace

bool ValueMatches(const plat::Variant& value, std::int32_t itemValue) {
  return value.toR8() == static_cast<double>(itemValue);
}

std::optional<std::string> PlainDisplayType::EnumeratorDescription(
    const plat::Variant& value) const {
  if (!enumerators) raiseNoSet();
  for (const Item& e : *enumerators)
    if (ValueMatches(value, e.value)) return e.description;
  return std::nullopt;
}

std::vector<std::int32_t> PlainDisplayType::BitEnumeratorMasks() const {
  if (!bitMasks) raiseNoSet();
  return *bitMasks;
}

std::optional<std::string> PlainDisplayType::ElementDescription(const plat::Variant& value) const {
  if (!elements) raiseNoSet();
  for (const Item& e : *elements)
    if (ValueMatches(value, e.value)) return e.description;
  return std::nullopt;
}

std::string GetValueDisplayString(const plat::Variant& valueIn, const DisplayType& typeInfo) {
  const plat::Variant value = valueIn.deref();
  switch (static_cast<DisplayKind>(typeInfo.Kind())) {
    case DisplayKind::Float:
    case DisplayKind::Double:
    case DisplayKind::Int:
    case DisplayKind::Unsigned: return numberText(value, typeInfo);
    case DisplayKind::Enumerator: {
      auto description = typeInfo.EnumeratorDescription(value);
      return description ? std::move(*description) : value.toText();
    }
    case DisplayKind::BitEnumerator: {
      const std::vector<std::int32_t> masks = typeInfo.BitEnumeratorMasks();
      if (masks.empty()) return {};
      const std::int32_t bits = value.toI4();
      std::string out(masks.size(), '0');
      for (std::size_t k = 0; k < masks.size(); ++k)
        if ((bits & masks[k]) == masks[k]) out[k] = '1';
      return out;
    }
    case DisplayKind::Index: {
      auto description = typeInfo.ElementDescription(value);
      return description ? std::move(*description) : value.toText();
    }
    case DisplayKind::Ascii:
    case DisplayKind::PackedAscii:
    case DisplayKind::BitString: return value.toText();
    case DisplayKind::Password: return std::string(plat::Len(value.toText()), '*');
    case DisplayKind::Date:
    case DisplayKind::Time:
    case DisplayKind::DateAndTime:
    case DisplayKind::Duration: return dateText(value);
    default: return {};
  }
}

}  // namespace VXRHCRVH__000Vav::modDDPrintF
