// The window classes of a display row's value controls: combo boxes, list boxes, radio buttons
// and check boxes that ask the dialog manager for every key (WM_GETDLGCODE adds
// DLGC_WANTALLKEYS to what they answered), so that Tab, Enter and Esc reach them, and hand
// those keys on to a notify window, the display control's own window, as WM_CHAR with the same
// parameters; the control itself still gets every character.
//
// - CEnumComboEnterAsTabT: a combo box; also forwards every letter (A to Z in either case), to
//   the notify window even when none is set (window 0, which takes nothing).
// - CEnumListEnterAsTabT: a list box; Tab, Enter and Esc.
// - CDtmRadioCtrlT: a radio button or check box it makes itself; Tab, Enter and Esc, and for
//   any button but an automatic radio button (style & 9 other than 9) the loss of the focus
//   (WM_KILLFOCUS), and the four arrow keys (WM_KEYDOWN) before its own handling. ShowAsText turns
//   it, once and for good, into its companion's read-only text: the companion (a static the display
//   control makes) shows the caption, visible and enabled, and the button goes without text,
//   disabled and without a tab stop.
// - CStaticCtrlT: a static with no handling of its own, the companion of a radio control.
// The radio control and the companion destroy their windows as they go.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/subclassed_window.h"

namespace GuiFrameworkBase {

// What the combo and list templates share: the control's dialog item number and the notify
// window (0: none) the keys go to.
class KeyForwardingWindow : public SubclassedWindow {
 public:
  std::int32_t m_nCtrlId;
  plat::HWND m_hWndNotify;

 protected:
  KeyForwardingWindow(std::int32_t controlId, plat::HWND notify, bool letters)
      : m_nCtrlId(controlId), m_hWndNotify(notify), letters_(letters) {}
  bool ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                            plat::LRESULT& result) override;

 private:
  bool letters_;
};

class CEnumComboEnterAsTabT final : public KeyForwardingWindow {
 public:
  explicit CEnumComboEnterAsTabT(std::int32_t controlId = 0, plat::HWND notify = 0)
      : KeyForwardingWindow(controlId, notify, true) {}
};

class CEnumListEnterAsTabT final : public KeyForwardingWindow {
 public:
  explicit CEnumListEnterAsTabT(std::int32_t controlId = 0, plat::HWND notify = 0)
      : KeyForwardingWindow(controlId, notify, false) {}
};

class CStaticCtrlT : public SubclassedWindow {
 public:
  ~CStaticCtrlT() override;

 protected:
  bool ProcessWindowMessage(plat::UINT, plat::WPARAM, plat::LPARAM, plat::LRESULT&) override {
    return false;
  }
};

class CDtmRadioCtrlT : public SubclassedWindow {
 public:
  ~CDtmRadioCtrlT() override;

  // A "Button" child of the parent with the style, the caption and the rectangle (parent client
  // pixels), given the font; the parent becomes the notify window. 0, or 1 without a window.
  std::int32_t Create(plat::DWORD style, plat::HWND parent, std::uint32_t font,
                      std::string_view caption, std::int32_t left, std::int32_t top,
                      std::int32_t right, std::int32_t bottom);
  // 0 moved, 1 without a window or when the move failed.
  std::int32_t Move(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  void SetText(std::string_view text);
  void ShowAsText();

  CStaticCtrlT& companion() { return m_companion; }
  const std::string& caption() const { return m_strCaption; }
  plat::RECT rect() const { return plat::RECT{m_nLeft, m_nTop, m_nRight, m_nBottom}; }
  bool isText() const { return m_bTextForm != 0; }

 protected:
  bool ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                            plat::LRESULT& result) override;

 private:
  CStaticCtrlT m_companion;
  std::string m_strCaption;
  std::int32_t m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;
  plat::HWND m_hWndNotify = 0;
  std::int32_t m_bTextForm = 0;
};

}  // namespace GuiFrameworkBase
