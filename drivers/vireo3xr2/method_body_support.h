// What the method bodies of the model Vireo 3x R2 share beside the framework's run helper: their
// character-array locals, the prompts those locals carry, the status bytes of a command and the
// variable names of DD array elements with the report sites of the DD include files.
//
// Contract:
// - charArray(Size) is a new local of that Size; its text is empty (Size NUL characters once
//   written). local(array) is the by-reference entry of such a local in a method state: the
//   builtin library formats a prompt against the object itself.
// - putPrompt keeps the current language's part of Text in the local (LangText) and answers the
//   local's text: cut to its Size characters and filled up to Size as the character array fills
//   (with blanks), the prompt as the method shows it.
// - statusByte(status, i) is byte i of a command's status (0 the response code, 1 the
//   communication status, 2 the device status) as an unsigned value 0 to 255; a byte the status
//   never received is 0.
// - elementName(run, reference, index) is the variable name of array[index]: "!Nothing!" when the
//   array is missing (no report) or the element is missing or no variable, both reported at the
//   reference's site as the running driver's evaluation error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/method_run.h"
#include "drivers/common/references.h"

namespace Vireo3xR2 {

// The DD include files the bodies' array references sit in (their sites are reported as they
// stand, not moved by the driver's line shift).
inline constexpr std::string_view kEchoCurveInclude =
    "C:\\Corvane\\DD\\Vireo3xR2\\vireo3xr2_echo.ddl";
inline constexpr std::string_view kHistoryInclude =
    "C:\\Corvane\\DD\\Vireo3xR2\\vireo3xr2_history.ddl";

// The warning of the methods that may disturb the loop current, before they act.
inline constexpr std::string_view kLoopWarning =
    "WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode "
    "automatique|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd|kt|.b.WARN .e.ru-puno "
    "o-tokonntoro-ruwo kaizyositekudasai";

// The variable identifiers of a prompt that has none.
inline const plat::Variant kNoIds{std::int32_t{0}};

// Ignores every device-status bit and response code of a reply, the transmitter's too, in the
// order SetDeviceStatus 255, SetAllRespCode, SetXmtrDeviceStatus 255, SetXmtrAllRespCode.
void ignoreAllStatus(VXRHartComps::IDDBuiltinLib& lib);

// A character-array local of that Size.
plat::ComPtr<VXRHartTypes::_CCharArray> charArray(std::int32_t size);
// The method-state entry of a character-array local.
plat::Variant local(VXRHartTypes::_CCharArray* array);

// An array-of-long local (variable identifiers of a prompt): Count zeros from index 0; its
// method-state entry is Variant::byRef to it.
plat::Variant longArray(std::uint32_t count);

// Puts Text's current-language part into Local and answers the local's text.
std::string putPrompt(DriverFramework::MethodRun& run, VXRHartTypes::_CCharArray* local,
                      std::string_view text);

// Byte Index of a command's status, unsigned.
std::int16_t statusByte(VXRHartTypes::_CCharArray* status, std::int32_t index = 0);

// A DD array element's reference at its site in one of the include files.
constexpr DriverFramework::BodyReference elementAt(std::string_view array, std::string_view include,
                                                   std::int32_t line, std::int32_t column) {
  return DriverFramework::BodyReference{.array = array, .element = {line, column, include}};
}
// The variable name of Reference's array at Index.
std::string elementName(const DriverFramework::MethodRun& run,
                        const DriverFramework::BodyReference& reference, std::int32_t index);

}  // namespace Vireo3xR2
