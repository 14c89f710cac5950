// What the display controls the user writes through (the edit and the enumeration display
// controls) share: the placing of a row's label, unit and state icon around its value, and the
// state icon logic: a local state (15 input error, 17 modified) replaces the
// state last set from outside (the base state) until 16 (writing) or 99 (back) ends it; while
// the shown value is a problem (out of range, or no item of the enumeration) the outside
// states show as the input error.
//
// - 15: the override starts unless a problem is already marked; 15 is shown. 16 ends the
//   override and shows 16, 17 starts it and shows 17, 99 ends it and shows the base state.
// - Any other state is ignored during an override; otherwise it becomes the base state. 6 and
//   7 in data-set slot 0 show as 5, and change nothing when the previous base state was 6 or 7.
// - Without an override and with a problem marked, 1, 8 and 9 stay, 0, 2 to 7, 10 to 17 and 99
//   show 15, any other state 14.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win/types.h"

namespace GuiFrameworkBase {

class CLabelLink;
class CTKToolTipCtrl;

// Places the label from 0 to l, the unit from the value's right edge (5 further when u > 0) u
// wide and the state icon 16 wide 5 right of the unit, each keeping its top and height; answers
// the value's columns, from l + 5, v wide (top and bottom 0).
plat::RECT PlaceRowWindows(CLabelLink& label, CLabelLink& unit, plat::HWND icon, std::int32_t l,
                           std::int32_t v, std::int32_t u);

// The control's balloon (its tracking tip) opened with the text, or an open one moved, at the
// left-bottom corner of the state icon (screen pixels).
void ShowBalloonAtIcon(CTKToolTipCtrl& tip, plat::HWND owner, plat::HWND icon,
                       const std::string& text);
void MoveBalloonToIcon(CTKToolTipCtrl& tip, plat::HWND icon);
// Stores the needed label, control and unit widths and height into the dimension; true when
// they no longer fit the assigned widths (label, unit, value and unit together) or the height
// changed: a new layout is needed.
bool StoreRowDimension(const std::int32_t (&assigned)[3], std::int32_t (&dimension)[4],
                       std::int32_t label, std::int32_t control, std::int32_t unit,
                       std::int32_t height);

struct WritableState {
  // The state to show for t, none when nothing changes.
  std::optional<std::int32_t> Next(std::int32_t t, std::int32_t slot);

  std::int32_t baseState = 0;
  bool localOverride = false;
  bool problem = false;
};

}  // namespace GuiFrameworkBase
