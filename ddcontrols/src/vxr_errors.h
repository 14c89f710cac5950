// The library's error numbers with their texts, and the procedures that raise and show errors.
// Every class of the library names itself (IVXRClassName), so an error it raises carries its
// class name as source.
//
// Contract:
// - GetErrorText answers the library's text of a number, an empty variant for any other.
// - RaiseError always throws a plat::ComError with the number. Source: an object gives its
//   class name, another value its text, a missing one the library's name. Description: the
//   same way when given; missing, the library's text for the number, else the platform's
//   default description of the number. Help file and context are never set.
// - ShowError shows "Error <number> from <source>: <description>" (number signed, decimal,
//   without separators) with the critical-stop icon (style 16) and the library's name as
//   caption through the platform's prompt service. It never throws.
// - A run-time-only member checks design mode with requireRunTimeMember before it reads or
//   writes anything: 394 for a read and 383 for a write while the ambient UserMode is False.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/errors/errors.h"
#include "platform/objects/unknown.h"

namespace VXRControls {

inline constexpr std::string_view kLibraryName = "VXRControls";

// Answered by every object of the library: the class name an error names as its source.
struct IVXRClassName : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B01-7784-11D4-85B9-0080AD38DE26}");
  virtual std::string_view ClassName() = 0;
};

namespace VXRErrors {

inline constexpr std::int32_t kLetSetNotSupportedAtRunTime = 382;
inline constexpr std::int32_t kLetSetNotSupportedAtDesignTime = 383;
inline constexpr std::int32_t kGetNotSupportedAtRunTime = 393;
inline constexpr std::int32_t kGetNotSupportedAtDesignTime = 394;
inline constexpr std::int32_t kObjectNotInitialized = plat::vbObjectError + 1;
inline constexpr std::int32_t kObjectAlreadyInitialized = plat::vbObjectError + 2;
inline constexpr std::int32_t kObjectNotInCollection = plat::vbObjectError + 3;

plat::Variant GetErrorText(std::int32_t number);

[[noreturn]] void RaiseError(std::int32_t number,
                             const plat::Variant& source = plat::Variant::missing(),
                             const plat::Variant& description = plat::Variant::missing());
// The same with an object of the library as source (what every member passes).
[[noreturn]] void RaiseError(std::int32_t number, plat::Unknown* source);

// The error shown; the second form shows the error being handled (inside a catch block),
// nothing when there is none.
void ShowError(const plat::ComError& error) noexcept;
void ShowError() noexcept;

// 394 (read) or 383 (write) from the object while userMode is false.
void requireRunTimeMember(bool userMode, bool write, plat::Unknown* self);

}  // namespace VXRErrors
}  // namespace VXRControls
