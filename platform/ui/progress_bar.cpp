// The progress bar class: a range, a position and a step, drawn as blocks or a smooth bar.
#include <algorithm>

#include "platform/ui/common_controls.h"
#include "platform/ui/control_class.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/internal.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

struct ProgressState : ui_detail::ControlState {
  std::int32_t low = 0, high = 100, pos = 0, step = 10;
  ProgressState() { foreColor = ui::kSelectionColor; }
};

// Answers the previous position.
std::int32_t setPos(HWND h, ProgressState& s, std::int64_t pos) {
  const std::int32_t was = s.pos;
  s.pos = static_cast<std::int32_t>(std::clamp<std::int64_t>(pos, s.low, std::max(s.low, s.high)));
  if (s.pos != was) InvalidateRect(h, nullptr);
  return was;
}

void paint(HWND h, ProgressState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  RECT r;
  GetClientRect(h, &r);
  const bool vertical = (ui_detail::styleOf(h) & PBS_VERTICAL) != 0;
  const bool smooth = (ui_detail::styleOf(h) & PBS_SMOOTH) != 0;
  const std::int64_t span = static_cast<std::int64_t>(s.high) - s.low;
  const int length = vertical ? r.height() : r.width();
  const int filled =
      span <= 0 ? 0 : static_cast<int>((static_cast<std::int64_t>(s.pos) - s.low) * length / span);
  const COLORREF bar = resolveColor(s.foreColor);
  if (smooth) {
    if (filled > 0)
      c->fillRect(
          vertical ? RECT{0, r.bottom - filled, r.right, r.bottom} : RECT{0, 0, filled, r.bottom},
          bar);
  } else {
    // Whole blocks up to the filled length, the last one cut at the end of the bar.
    for (int at = 0; at < filled; at += ui::kProgressBlock + ui::kProgressGap) {
      const int end = std::min(at + ui::kProgressBlock, length);
      c->fillRect(
          vertical ? RECT{0, r.bottom - end, r.right, r.bottom - at} : RECT{at, 0, end, r.bottom},
          bar);
    }
  }
  EndPaint(h, ps);
}

std::optional<LRESULT> message(HWND h, ProgressState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: paint(h, s); return 0;
    case WM_SIZE:
    case WM_ENABLE: InvalidateRect(h, nullptr); return std::nullopt;
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
      const PBRANGE was{s.low, s.high};
      if (msg == PBM_SETRANGE) {
        s.low = static_cast<std::int16_t>(LOWORD(static_cast<std::uint64_t>(lParam)));
        s.high = static_cast<std::int16_t>(HIWORD(static_cast<std::uint64_t>(lParam)));
      } else {
        s.low = static_cast<std::int32_t>(wParam);
        s.high = static_cast<std::int32_t>(lParam);
      }
      setPos(h, s, s.pos);
      InvalidateRect(h, nullptr);
      return static_cast<LRESULT>((was.iLow & 0xFFFF) | ((was.iHigh & 0xFFFF) << 16));
    }
    case PBM_GETRANGE:
      if (lParam) *reinterpret_cast<PBRANGE*>(lParam) = PBRANGE{s.low, s.high};
      return wParam ? s.low : s.high;
    case PBM_SETPOS: return setPos(h, s, static_cast<std::int32_t>(wParam));
    case PBM_DELTAPOS:
      return setPos(h, s, static_cast<std::int64_t>(s.pos) + static_cast<std::int32_t>(wParam));
    case PBM_SETSTEP: {
      const std::int32_t was = s.step;
      s.step = static_cast<std::int32_t>(wParam);
      return was;
    }
    case PBM_STEPIT: {
      std::int64_t next = static_cast<std::int64_t>(s.pos) + s.step;
      if (next > s.high) next = s.low + (next - s.high);  // past the end: again from the start
      if (next < s.low) next = s.high - (s.low - next);
      return setPos(h, s, next);
    }
    case PBM_GETPOS: return s.pos;
    default: return std::nullopt;
  }
}

LRESULT progressProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ui_detail::controlClassProc(
      h, msg, wParam, lParam,
      []() -> std::unique_ptr<ui_detail::ControlState> {
        return std::make_unique<ProgressState>();
      },
      std::nullopt,
      [](HWND h, ui_detail::ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto& s = static_cast<ProgressState&>(c);
        return message(h, s, msg, wParam, lParam);
      });
}

}  // namespace

namespace ui {

ATOM registerProgressClass() {
  static const ATOM atom = RegisterClass({kProgressClass, &progressProc});
  return atom;
}

}  // namespace ui
}  // namespace plat
