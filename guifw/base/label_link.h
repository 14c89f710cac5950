// The label and the unit of a display row: a small link window (CHyperLinkWnd) in place of a
// static item of the control's dialog that paints its text transparently, measures it for the
// layout, shows the hand cursor, relays every pointer move to its parent (message 3024) for
// the hover tooltips and, as a help link, opens the parameter's help when it is clicked.
//
// - CLabelLink::Create puts the link window at the item's place (after it in the order, with
//   its text and context help identifier) and destroys the item; the link starts plain:
//   disabled, in the window text colour. SetHelpLink with both an application and a command
//   makes it a help link (enabled, in the link colour); without either, plain again.
// - A click on a help link opens the command as a document with the platform's opener (an
//   argument list, never a shell; a "#anchor" after a file path goes as a file URL with that
//   anchor, HelpDocument); the application the description names is not run. Unless the SDK
//   manager's PrivateDialogEnabled answers S_OK and false; a click makes the link visited
//   whatever it opened.
// - MeasureText measures with a hidden rich edit window (the "RichEdit20W" class, present once
//   the host made it available): the width is the position after the last character; an empty
//   text is 0 wide, its height untouched; then both are raised to the extent of the link
//   window's own label. Without the class the sizes stay as they were. GetTextSize measures
//   the link's text once a text.
// Everything runs on the dialog's thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/draw/colors.h"
#include "platform/win/win.h"

namespace GuiFrameworkBase {

// The message the link window sends its parent for every pointer move it gets.
inline constexpr plat::UINT WM_KW_LINKPOINTER = plat::WM_USER + 2000;

// The platform's version as major x 256 + minor; this platform answers 0x0A00.
std::int32_t GetOsVersion();

// The document a help command opens (see above).
std::string HelpDocument(std::string_view command);

class CHyperLinkWnd {
 public:
  CHyperLinkWnd() = default;
  CHyperLinkWnd(const CHyperLinkWnd&) = delete;
  CHyperLinkWnd& operator=(const CHyperLinkWnd&) = delete;
  virtual ~CHyperLinkWnd();

  // A window of the link class; style 0 is child, visible, clip siblings and clip children.
  bool Create(plat::HWND parent, const plat::RECT& rect, plat::UINT_PTR id, std::string_view name,
              plat::DWORD style);
  // Grows width and height to the extent of the label in the font; E_FAIL without a window.
  plat::HRESULT GetTextExtent(std::int32_t* width, std::int32_t* height) const;
  // The first text after an empty one shrinks the window to 1 x 1 first, so that a paint with
  // auto-size on gives it the text's size.
  void SetLabel(std::string_view text);
  const std::string& GetLabel() const { return m_strLabel; }

  void SetParameters(std::string_view v) { m_strParameters = v; }
  void SetColor(plat::COLORREF v) { m_crColor = v; }
  plat::COLORREF GetColor() const { return m_crColor; }
  void SetVisitedColor(plat::COLORREF v) { m_crVisited = v; }
  void SetFont(std::uint32_t v) { m_hFont = v; }
  void SetCursor(plat::HCURSOR v) { m_hCursor = v; }
  void SetAutoSize(bool v) { m_bAutoSize = v; }
  void SetUserInteraction(SdkTypeCatalog::ISDKUserInteraction* v) { m_userInteraction = v; }

  plat::HWND m_hWnd = 0;

 private:
  friend struct LabelLinkProbe;

  static plat::LRESULT procedure(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                 plat::LPARAM lParam);
  plat::LRESULT message(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam, bool& handled);
  void paint();
  void pointerMoved(plat::WPARAM wParam, plat::LPARAM lParam);
  void pressed(plat::LPARAM lParam);
  bool insideClient(plat::LPARAM lParam) const;

  std::string m_strParameters;
  std::string m_strLabel;
  plat::COLORREF m_crColor = plat::RGB(0, 0, 255);
  plat::COLORREF m_crVisited = plat::RGB(0, 0, 128);
  bool m_bVisited = false;
  bool m_bAutoSize = false;
  std::uint32_t m_hFont = 0;
  plat::HCURSOR m_hPreviousCursor = 0;
  plat::HCURSOR m_hCursor = 0;
  plat::ComPtr<SdkTypeCatalog::ISDKUserInteraction> m_userInteraction;
};

class CLabelLink {
 public:
  CLabelLink();
  CLabelLink(const CLabelLink&) = delete;
  CLabelLink& operator=(const CLabelLink&) = delete;
  virtual ~CLabelLink();

  // Answers 0.
  std::int32_t Create(plat::HWND parent, std::uint32_t font, std::int32_t item,
                      std::uint32_t cursorResource);
  // 1 when the text was set, 0 without a link window.
  std::int32_t SetText(std::string_view text);
  std::int32_t GetTextSize(std::int32_t* width, std::int32_t* height);
  // Raises width and height to the text's measured size (a row's needed label or unit room).
  void GrowToTextSize(std::int32_t& width, std::int32_t& height) {
    std::int32_t w = 0, h = 0;
    GetTextSize(&w, &h);
    if (w > width) width = w;
    if (h > height) height = h;
  }
  std::int32_t MeasureText(std::int32_t* width, std::int32_t* height, std::string_view text);
  void GetRect(plat::RECT* rect) const;
  std::int32_t SetHelpLink(std::string_view application, std::string_view command,
                           std::int32_t anchorType, plat::Unknown* manager);
  // 0 moved, 1 not.
  std::int32_t Move(const plat::RECT& rect);

  CHyperLinkWnd& linkWindow() { return *m_link; }

 private:
  friend struct LabelLinkProbe;

  plat::HWND m_hWndParent = 0;
  CHyperLinkWnd* m_link;
  std::uint32_t m_hFont = 0;
  plat::COLORREF m_crLink = 0;
  plat::RECT m_rect;
  std::int32_t m_nWidth = 0;
  std::int32_t m_nHeight = 0;
  std::string m_strText;
  std::uint8_t m_bSizeOutdated = 1;
  std::int32_t m_nTextWidth = 0;
  std::int32_t m_nTextHeight = 0;
};

}  // namespace GuiFrameworkBase
