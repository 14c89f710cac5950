// The tooltips of a display row, all on tooltip windows in tracking mode, so that the control
// decides when and where a tip opens.
//
// - CTKToolTipCtrl: one tip the control opens at a point of its choice and closes again (the
//   confirmation hint). Opening it with the text it shows keeps it where it is; another text
//   opens it anew at the new point. A text is cut to 8191 characters.
// - CHoverToolTip: the tip over an owner window (the label, the state icon) that opens a
//   little below the pointer once it has rested there for two ticks of a 250 ms timer on the
//   timer window (the control's own window), and closes when the pointer leaves the owner.
//   The pointer rests while it moves at most one pixel between ticks. The control routes its
//   window's pointer and timer messages to OnPointer (through the base display control); the
//   timer runs only while the pointer is over the owner.
// - MoveIntoDesktop moves a window, keeping its size, onto the client area of the desktop
//   window: up, left, down, then right, so a window larger than the screen ends aligned with
//   its top and left edges.
// Everything runs on the windows' thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/win.h"

namespace GuiFrameworkBase {

// The longest text a tip shows, in characters.
inline constexpr std::size_t kMaxTipCharacters = 8191;
// The widest a tip's line is before it wraps, in pixels.
inline constexpr int kTipWidth = 270;

void MoveIntoDesktop(plat::HWND window);

class CTKToolTipCtrl {
 public:
  CTKToolTipCtrl() = default;
  CTKToolTipCtrl(const CTKToolTipCtrl&) = delete;
  CTKToolTipCtrl& operator=(const CTKToolTipCtrl&) = delete;
  virtual ~CTKToolTipCtrl();

  // show false closes the tip; true opens it over the owner at (x, y + 5), screen pixels.
  void SetToolTip(bool show, plat::HWND owner, std::int32_t x, std::int32_t y,
                  std::string_view text);
  // Moves an open tip to (x, y).
  void MoveTo(std::int32_t x, std::int32_t y);

  plat::HWND toolTipWindow() const { return m_hWndToolTip; }
  const std::string& toolTipText() const { return m_strText; }

 private:
  void closeTip();

  plat::HWND m_hWndToolTip = 0;
  std::string m_strText;
};

class CHoverToolTip {
 public:
  explicit CHoverToolTip(plat::UINT_PTR timerId) : m_nTimerId(timerId) {}
  CHoverToolTip(const CHoverToolTip&) = delete;
  CHoverToolTip& operator=(const CHoverToolTip&) = delete;
  ~CHoverToolTip();

  // A new tooltip window over the owner, its tool holding a placeholder text; not shown.
  void Attach(plat::HWND owner, plat::HWND timerWindow);
  void Detach();
  // The text shown, "\n" read as a line feed and "\\" as one backslash.
  void SetTooltipText(std::string_view text);
  // A text shown after the first one, a blank line between them.
  void SetSecondText(std::string_view text) { m_strSecond = text; }
  // A pointer or timer message of the control's window; clears handled, answers 0.
  plat::LRESULT OnPointer(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam, bool& handled);
  // The owner's screen rectangle; false without an owner window.
  bool GetOwnerRect(plat::RECT* rect) const;
  static std::string UnescapeText(std::string_view text);

  plat::UINT_PTR timerId() const { return m_nTimerId; }
  plat::HWND window() const { return m_hWndToolTip; }
  const std::string& text() const { return m_strFirst; }

 private:
  friend struct HoverToolTipProbe;

  void hide();
  void show(plat::POINT pointer);

  plat::HWND m_hWndToolTip = 0;
  std::uint8_t m_bShown = 0;
  std::int32_t m_nLastX = 0;
  std::int32_t m_nLastY = 0;
  std::int32_t m_nRestCount = 0;
  plat::UINT_PTR m_nRunningTimer = 0;
  plat::UINT_PTR m_nTimerId;
  plat::HWND m_hWndOwner = 0;
  plat::HWND m_hWndTimer = 0;
  std::string m_strFirst;
  std::string m_strSecond;
};

}  // namespace GuiFrameworkBase
