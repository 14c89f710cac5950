#include "guifw/base/writable_state.h"

#include "guifw/base/display_tooltips.h"
#include "guifw/base/label_link.h"

namespace GuiFrameworkBase {

plat::RECT PlaceRowWindows(CLabelLink& label, CLabelLink& unit, plat::HWND icon, std::int32_t l,
                           std::int32_t v, std::int32_t u) {
  const auto moveLink = [](CLabelLink& link, std::int32_t left, std::int32_t right) {
    plat::RECT r;
    if (!link.linkWindow().m_hWnd || !plat::GetWindowRectInParent(link.linkWindow().m_hWnd, &r))
      return;
    link.Move(plat::RECT{left, r.top, right, r.bottom});
  };
  moveLink(label, 0, l);
  const std::int32_t unitLeft = l + 5 + v + (u > 0 ? 5 : 0);
  moveLink(unit, unitLeft, unitLeft + u);
  plat::RECT r;
  if (icon && plat::GetWindowRectInParent(icon, &r)) {
    plat::MoveWindow(icon, unitLeft + u + 5, r.top, 16, r.height());
    plat::InvalidateRect(icon, nullptr);
  }
  return plat::RECT{l + 5, 0, l + 5 + v, 0};
}

void ShowBalloonAtIcon(CTKToolTipCtrl& tip, plat::HWND owner, plat::HWND icon,
                       const std::string& text) {
  plat::RECT r;
  if (!icon || !plat::GetWindowRect(icon, &r)) return;
  tip.SetToolTip(true, owner, r.left, r.bottom, text);
}

void MoveBalloonToIcon(CTKToolTipCtrl& tip, plat::HWND icon) {
  plat::RECT r;
  if (icon && plat::GetWindowRect(icon, &r)) tip.MoveTo(r.left, r.bottom);
}

bool StoreRowDimension(const std::int32_t (&assigned)[3], std::int32_t (&dimension)[4],
                       std::int32_t label, std::int32_t control, std::int32_t unit,
                       std::int32_t height) {
  const bool fits = assigned[0] >= label && height == dimension[3] && assigned[2] >= unit &&
                    assigned[1] + assigned[2] >= control + unit;
  dimension[0] = label, dimension[1] = control, dimension[2] = unit, dimension[3] = height;
  return !fits;
}

std::optional<std::int32_t> WritableState::Next(std::int32_t t, std::int32_t slot) {
  std::int32_t shown = t;
  switch (t) {
    case 15:
      if (!problem) localOverride = true;
      break;
    case 16: localOverride = false; break;
    case 17: localOverride = true; break;
    default: {
      if (t != 99 && localOverride) return std::nullopt;
      if (t == 99) {
        localOverride = false;
      } else {
        const std::int32_t previous = baseState;
        baseState = t;
        if ((t == 6 || t == 7) && slot == 0 && (previous == 6 || previous == 7))
          return std::nullopt;
      }
      shown = baseState;
      if ((shown == 6 || shown == 7) && slot == 0) shown = 5;
      break;
    }
  }
  if (!localOverride && problem) {
    if (shown == 1 || shown == 8 || shown == 9) {
    } else if (shown == 0 || (shown >= 2 && shown <= 7) || (shown >= 10 && shown <= 17) ||
               shown == 99) {
      shown = 15;
    } else {
      shown = 14;
    }
  }
  return shown;
}

}  // namespace GuiFrameworkBase
