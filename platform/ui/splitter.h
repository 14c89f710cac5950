// A splitter: a window class with its C++ object that places two panes beside each other
// (vertical: left and right) or one above the other (horizontal: top and bottom), with a bar
// between them the user may drag.
//
// Contract:
// - The position is the first pane's extent in pixels (the bar's left or top edge), kept within
//   [minimum pane, extent - bar - minimum pane] and never below 0 (the minimum pane while the
//   window is smaller than that). The panes are moved at once to their places: the first pane
//   before the bar, the second after it, each across the whole client area the other way.
// - Bar width 4 and minimum pane 0 at first; a bar of 0 has no pixels and takes no drag.
// - Single-pane mode: one pane fills the client area and the other is hidden; None shows both
//   again.
// - Styles: kProportional (the default) keeps the position's share of the extent as the window
//   is resized; kRightAligned (kBottomAligned) keeps the second pane's size; without either the
//   first pane keeps its size. kNonInteractive: the bar cannot be dragged.
// - A press on the bar captures the mouse (and takes the focus until the drag ends). With full
//   drag (the default) the panes follow the mouse; without it the bar's outline follows (a window
//   of its own over the panes) and the panes move at the release. Esc or a lost capture cancels
//   the drag: the position is what it was before the press. Over the bar the cursor is the bar
//   cursor (setBarCursor), else the system's sizing cursor of the direction.
// - WM_COMMAND and WM_NOTIFY from the panes go on to the splitter's parent.
// - The object and its window: destroying the object destroys the window; a window destroyed
//   first leaves the object without one (hWnd 0).
#pragma once

#include <cstdint>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat::ui {

class PLAT_API Splitter {
 public:
  enum class Pane { None, First, Second };
  static constexpr DWORD kProportional = 0x1, kNonInteractive = 0x2, kRightAligned = 0x4,
                         kBottomAligned = kRightAligned;
  static constexpr int kDefaultBarWidth = 4;

  // vertical: the panes left and right of a vertical bar.
  explicit Splitter(bool vertical = true);
  ~Splitter();
  Splitter(const Splitter&) = delete;
  Splitter& operator=(const Splitter&) = delete;

  // Makes the window (a child of parent, at r in its client area); 0 when it cannot.
  HWND create(HWND parent, const RECT& r,
              DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
              DWORD exStyle = 0);
  HWND hWnd() const { return hwnd_; }
  bool vertical() const { return vertical_; }

  void setPanes(HWND first, HWND second);
  HWND pane(Pane which) const;
  void setPosition(int pixels);
  int position() const { return position_; }
  void setBarWidth(int pixels);
  int barWidth() const { return bar_; }
  void setMinimumPane(int pixels);
  int minimumPane() const { return minimum_; }
  void setSinglePane(Pane pane);
  Pane singlePane() const { return single_; }
  DWORD style() const { return style_; }
  void setStyle(DWORD style);
  bool fullDrag() const { return fullDrag_; }
  void setFullDrag(bool on) { fullDrag_ = on; }
  HCURSOR barCursor() const { return cursor_; }
  void setBarCursor(HCURSOR cursor) { cursor_ = cursor; }
  // The bar in client coordinates (empty in single-pane mode or with a bar of 0).
  RECT barRect() const;
  bool dragging() const { return drag_.active; }

 private:
  static LRESULT windowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT onMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  int extent() const;  // the client extent across the bar
  int clamped(int pixels) const;
  void place(int pixels, bool remember);  // the position, then the panes
  void layout();
  void rememberShares();
  void resized();
  bool onBar(POINT client) const;
  void beginDrag(POINT client);
  void dragTo(POINT client);
  void endDrag(bool apply);
  void showOutline(int pixels);

  bool vertical_;
  HWND hwnd_ = 0;
  HWND panes_[2] = {0, 0};
  int position_ = 0;
  int bar_ = kDefaultBarWidth;
  int minimum_ = 0;
  Pane single_ = Pane::None;
  DWORD style_ = kProportional;
  bool fullDrag_ = true;
  HCURSOR cursor_ = 0;
  int share_ = -1;       // kProportional: the position per 10000 of extent - bar; -1 unknown
  int secondSize_ = -1;  // kRightAligned: the second pane's size; -1 unknown
  struct Drag {
    bool active = false;
    int grip = 0;    // where the bar was taken, from its edge
    int before = 0;  // the position before the press
    int at = 0;      // the outline's position
    HWND outline = 0;
    HWND focusBefore = 0;
  } drag_;
};

}  // namespace plat::ui
