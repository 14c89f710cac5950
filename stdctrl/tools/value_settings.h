// What the item refresh computes from a DD variable: the item's state word, the value settings of
// its edit per type kind (0 to 14), and their inverse (the edited value as the variable takes it).
//
// Contract:
// - refreshedParamState keeps the error bit (16) and every bit from 1024 up of the previous word,
//   then adds in order: changed (to be written), dynamic (and dynamic offline with an offline
//   page control), needed (not checked), initial value, data-dirty (to be written), other error
//   (an error code while not to be written), read-only (not writable), range error (an illegal
//   value), needed (not available, to be written, dynamic nor local, off edit display pages),
//   read-only (review menus, and while any bit from 15 up is set).
// - applyValueSettings sets, in the table's order, the edit's value type, list, character set,
//   length limit and rule for the type's kind, and hands the value to show to setParamValue
//   (the item's ParamValue) at its place in that order:
//   0/1 float/double: SetValueRule, Double, value x factor (the value itself when that fails);
//   2 integer: SetValueRule, Long for factor exactly 1 else Double, value x factor;
//   3 unsigned: SetValueRule, Long for factor exactly 1 below 4 bytes, else Double; 4 bytes or
//     more show the unsigned reading of the value's 32-bit pattern (-1 shows 4294967295) x factor;
//   4 enumerated: List; the list on the edit reused when previousType Compares equal and holds
//     the value (last match wins), else rebuilt from the enumerators; the position or -1;
//   5 bit-enumerated: Bitfield, names, the bit string (first enumerator rightmost), set only with
//     at least one enumerator;
//   6 index: List from the type's array elements; the matching position or -1;
//   7 ASCII, 9 password: String (password hidden), filtered text, no character set, the size;
//   8 packed ASCII: String, the value, "@-_ !-?", the size, upper case;
//   10 bit string: String, "01", filtered text;
//   11..14 dates: Date, the date of the value's bytes day, month, year - 1900 (rolling over;
//     today when they do not decode), the rule "2..93503".
//   Any other kind changes nothing and answers false. Errors other than those named reach the
//   caller with what was set before them kept.
// - editedValue converts the edit's Value back: division by the factor (kept undivided when it
//   fails; Empty for unsigned below 4 bytes); unsigned of 4 bytes or more divided by a factor
//   other than 1, rounded half to even, outside 0..4294967295 Empty, else the signed reading of
//   its 32-bit pattern; ValueItems at the chosen index for lists; the OR of the bit enumerators
//   whose character is "1" counted from the right; day x 65536 + month x 256 + (year - 1900) for
//   years 1900 to 2155, else Empty; Empty for bit strings and other kinds; texts as they are.
#pragma once

#include <functional>

#include "ddcontrols/controls.h"
#include "ddtypes/ddtypes.h"
#include "interfaces/library/gui_interfaces.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

inline constexpr std::string_view kPackedAsciiCharSet = "@-_ !-?";
inline constexpr std::string_view kBitStringCharSet = "01";
// The day numbers of 1 January 1900 and 31 December 2155: what three date bytes can hold.
inline constexpr std::string_view kDateRule = "2..93503";

std::int32_t refreshedParamState(std::int32_t previous, VXRHartTypes::_CVariable* variable,
                                 VXRHCRVH__000Vav::IGuiCtrl* guiControl, bool editDisplayPage,
                                 bool review);

bool applyValueSettings(VXRControls::_VXREdit* edit, VXRHartTypes::_CVariable* variable,
                        VXRHartTypes::_CType* previousType,
                        const std::function<void(const plat::Variant&)>& setParamValue);

plat::Variant editedValue(VXRControls::_VXREdit* edit, VXRHartTypes::_CVariable* variable);

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
