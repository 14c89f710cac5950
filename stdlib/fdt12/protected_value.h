// The protected form in which a persisted data set keeps the value of a secret variable (a
// password, by the library's one rule, ddtypes' isSecretVariable), so that the stored image of
// an instance shows none of the value's digits or letters.
//
// Contract:
// - The form is a text: the tag "\0Protected.A:" (a NUL first, as the persisted empty and Null
//   markers, so that no value a driver stores can be taken for it; "A" its version, a letter
//   as every character of the form but the NUL and the punctuation), then the body in the letters
//   'a' to 'p', two a byte. The body's bytes are, before mixing: the value's VARTYPE (two bytes,
//   low first), its payload (an integer of any width as eight bytes, low first; a single or a
//   double as its IEEE bits, four or eight bytes; a text as its UTF-8 bytes; any other type as
//   its text, turned back into the type on reading), then a check value of four bytes over the
//   key and the unmixed bytes. Every byte is mixed with a stream of bytes that the key gives.
// - The key is a setting ("StoredSecretKey" of the driver's key, then of the library's key) with
//   a fixed default. It keeps the value out of the image; it is no encryption: whoever has the
//   library and the setting reads the value back.
// - revealValue gives back the value protectValue was given, of the same type; a text without
//   the tag is no protected value (nullopt). A tagged text whose body is damaged, or that was
//   protected under another key, raises kProtectedValueUnreadable with a text naming the item;
//   it never gives a wrong value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav::ProtectedValue {

inline constexpr std::string_view kTag{"\0Protected.A:", 13};
inline constexpr std::string_view kKeySetting = "StoredSecretKey";
inline constexpr std::string_view kDefaultKey = "VXR-CRVH-stored-secret-1";
// The error of a protected value that does not read back.
inline constexpr std::int32_t kProtectedValueUnreadable = static_cast<std::int32_t>(0x80041007);

// Whether a value of that variable is kept protected: a secret's number, text or truth value.
bool protects(const plat::Variant& value) noexcept;
std::string protectValue(const plat::Variant& value, std::string_view key);
// The value of a protected text; nullopt for any other value. Item names the stored item in the
// error raised for a damaged body or another key.
std::optional<plat::Variant> revealValue(const plat::Variant& stored, std::string_view key,
                                         std::string_view item);

}  // namespace VXRHCRVH__000Vav::ProtectedValue
