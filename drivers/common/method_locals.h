// What method bodies of every model share beside the run helper: their character-array and
// integer-array locals, the prompts those locals carry, the status bytes of a command, the
// status handling that ignores everything and the loop texts of the methods that may disturb
// the loop current.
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
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/method_run.h"

namespace DriverFramework {

// The warning of the methods that may disturb the loop current, before they act.
inline constexpr std::string_view kLoopWarning =
    "WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode "
    "automatique|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd|kt|.b.WARN .e.ru-puno "
    "o-tokonntoro-ruwo kaizyositekudasai";
// The note after them: the loop may go back to automatic control.
inline constexpr std::string_view kLoopNote =
    "NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être remise en mode "
    "automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo "
    "o-tokonntoro-runi modositekudasai";

// The abort methods the models' bodies register, by their DD names: the note that the loop may
// go back to automatic control, leaving a fixed loop current, and the ends of the history's read
// and clear.
namespace AbortMethods {
inline constexpr std::string_view kReturnToNormal = "return_to_normal";
inline constexpr std::string_view kLeaveFixedCurrentMode = "leave_fixed_current_mode";
inline constexpr std::string_view kHistoryRefreshAbort = "CRV_HISTORY_REFRESH_ABORT_METHOD";
inline constexpr std::string_view kHistoryClearAbort = "CRV_HISTORY_CLEAR_ABORT_METHOD";
inline constexpr std::array kAll = {kReturnToNormal, kLeaveFixedCurrentMode, kHistoryRefreshAbort,
                                    kHistoryClearAbort};
}  // namespace AbortMethods

// The confirmation question of the resets and its options (0 No, 1 Yes).
inline constexpr std::string_view kAreYouSure = "Are You Sure?";
inline constexpr std::string_view kNoYes = "No;Yes";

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
std::string putPrompt(MethodRun& run, VXRHartTypes::_CCharArray* local, std::string_view text);

// Byte Index of a command's status, unsigned.
std::int16_t statusByte(VXRHartTypes::_CCharArray* status, std::int32_t index = 0);

}  // namespace DriverFramework
