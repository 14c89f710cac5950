#include "guifw/base/writable_state.h"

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
