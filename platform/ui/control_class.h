// Inside the window layer: the window procedure of the list, combo, tab, progress and rich-edit
// classes. Each keeps its state on the window record and handles its own messages; what it
// leaves goes to the input half (mouse, key and focus events) and then to DefWindowProc.
#pragma once

#include <memory>
#include <optional>

#include "platform/ui/internal.h"

namespace plat::ui_detail {

// A class's own messages, with the state its window was made with; nullopt passes one on.
using ClassHandler = std::optional<LRESULT> (*)(HWND h, ControlState& state, UINT msg,
                                                WPARAM wParam, LPARAM lParam);
using StateMaker = std::unique_ptr<ControlState> (*)();

// WM_NCCREATE gives the window its state and background colour (the button face without one).
LRESULT controlClassProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, StateMaker make,
                         std::optional<COLORREF> back, ClassHandler handler);

// The whole procedure of a class whose state is State and whose own messages Handle takes,
// on the background Back (CLR_INVALID: the button face). A new class of this kind (as the report
// list, the toolbar and the tooltip window are) is one state record and one message function
// registered through it.
template <class State, std::optional<LRESULT> (*Handle)(HWND, State&, UINT, WPARAM, LPARAM),
          COLORREF Back = CLR_INVALID>
LRESULT stateClassProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return controlClassProc(
      h, msg, wParam, lParam,
      []() -> std::unique_ptr<ControlState> { return std::make_unique<State>(); },
      Back == CLR_INVALID ? std::nullopt : std::optional<COLORREF>(Back),
      [](HWND w, ControlState& c, UINT m, WPARAM wp, LPARAM lp) {
        return Handle(w, static_cast<State&>(c), m, wp, lp);
      });
}

}  // namespace plat::ui_detail
