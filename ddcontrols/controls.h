// The control interfaces of the library, as other deliverables call them: the state image list,
// the menu item and the tooltip. Each control's class identifier is its default interface's;
// its events are in its event table (the control answers plat::IControlEvents), whose
// interface identifier is given beside it. ProgIDs are "VXRControls." and the class name.
//
// Contract (the behaviour of each member is told at the control's implementation):
// - Colours are automation colours (a system colour with the top bit set); alignment is 0 left,
//   1 right, 2 centre; Booleans are C++ bool (True is -1 where a value travels late bound).
// - The tooltip's members keep their published order, and it answers them late bound too, by
//   name or by dispatch identifier (its place in the interface, from 0x60030000).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddcontrols/enumerations.h"
#include "platform/automation/variant.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/ui/popup_menu.h"
#include "platform/win/picture.h"
#include "platform/win/types.h"

namespace VXRControls {

inline constexpr std::string_view kImageListProgId = "VXRControls.VXRImageList";
inline constexpr std::string_view kMenuItemProgId = "VXRControls.VXRMenuItem";
inline constexpr std::string_view kToolTipProgId = "VXRControls.VXRToolTip";

inline constexpr plat::Iid kImageListEventsIid =
    plat::guid("{D1769E2D-9EA1-11D4-85D6-0080AD38DE26}");
inline constexpr plat::Iid kMenuItemEventsIid =
    plat::guid("{D1769E24-9EA1-11D4-85D6-0080AD38DE26}");
inline constexpr plat::Iid kToolTipEventsIid = plat::guid("{D1769E43-9EA1-11D4-85D6-0080AD38DE26}");

// The pictures of the state and message icons, by vxrImageId. No events.
struct _VXRImageList : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D1769E2B-9EA1-11D4-85D6-0080AD38DE26}",
                       "{4C0A2B39-7784-11D4-85B9-0080AD38DE26}");
  // 340 for an index without an element.
  virtual plat::ComPtr<plat::IPicture> Image(std::int32_t imageId) = 0;
  // Null removes an element added at run time (362 for one of 0 to 18; nothing for none).
  virtual void Image(std::int32_t imageId, plat::IPicture* picture) = 0;
  virtual std::int32_t GetNextFreeImageIndex() = 0;
};

// A caption with an optional icon that acts as a clickable entry or icon button, with a
// context menu. Events: Click(), MenuClick(Index), KeyDown(KeyCode, Shift), KeyPress(KeyAscii),
// KeyUp(KeyCode, Shift), every argument a by-reference Integer.
struct _VXRMenuItem : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D1769E22-9EA1-11D4-85D6-0080AD38DE26}",
                       "{4C0A2B28-7784-11D4-85B9-0080AD38DE26}");
  // Context-menu entries: null where none can be had. Entry 0 is a placeholder never shown.
  virtual plat::MenuEntry* AddMenuItem(std::string_view menuCaption) = 0;
  virtual plat::MenuEntry* GetMenuItem(std::int32_t index) = 0;
  virtual void RemoveMenuItem(std::int32_t index) = 0;
  virtual void RemoveMenu() = 0;
  virtual std::string Caption() = 0;
  virtual void Caption(std::string_view caption) = 0;
  virtual plat::HWND hWnd() = 0;
  virtual std::uint32_t BackColor() = 0;
  virtual void BackColor(std::uint32_t color) = 0;
  virtual plat::ComPtr<plat::IFontObject> Font() = 0;
  virtual void Font(plat::IFontObject* font) = 0;
  virtual std::uint32_t ForeColor() = 0;
  virtual void ForeColor(std::uint32_t color) = 0;
  virtual std::int32_t Alignment() = 0;
  virtual void Alignment(std::int32_t alignment) = 0;
  virtual bool ShowFocusRect() = 0;
  virtual void ShowFocusRect(bool on) = 0;
  virtual std::int32_t Margin() = 0;
  virtual void Margin(std::int32_t pixels) = 0;
  virtual std::int16_t BorderStyle() = 0;
  virtual void BorderStyle(std::int16_t style) = 0;
  virtual bool Enabled() = 0;
  virtual void Enabled(bool on) = 0;
  virtual vxrButtonMode ButtonMode() = 0;
  virtual void ButtonMode(vxrButtonMode mode) = 0;
  virtual plat::ComPtr<plat::IPicture> Icon() = 0;
  virtual void Icon(plat::IPicture* picture) = 0;
  virtual plat::ComPtr<plat::IPicture> IconDisabled() = 0;
  virtual void IconDisabled(plat::IPicture* picture) = 0;
  virtual std::int32_t IconAlignment() = 0;
  virtual void IconAlignment(std::int32_t alignment) = 0;
  // Run time only: 394 to read and 383 to write in design mode.
  virtual bool Redraw() = 0;
  virtual void Redraw(bool on) = 0;
  virtual bool AutoShadeIcon() = 0;
  virtual void AutoShadeIcon(bool on) = 0;
};

// Formatted text in a pop-up pane. Event: TTClose() when Escape is pressed in it.
struct _VXRToolTip : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{D1769E42-9EA1-11D4-85D6-0080AD38DE26}",
                       "{4C0A2B51-7784-11D4-85B9-0080AD38DE26}");
  virtual plat::Variant RelatedControl() = 0;
  virtual void RelatedControl(const plat::Variant& selector) = 0;
  virtual std::string Text() = 0;
  virtual void Text(std::string_view text) = 0;
  virtual std::string TextRTF() = 0;
  virtual void TextRTF(std::string_view rtf) = 0;
  // The formatting of the selection (or the insertion point), passed through unchanged.
  virtual plat::Variant FontName() = 0;
  virtual void FontName(const plat::Variant& v) = 0;
  virtual plat::Variant FontSize() = 0;
  virtual void FontSize(const plat::Variant& v) = 0;
  virtual plat::Variant FontBold() = 0;
  virtual void FontBold(const plat::Variant& v) = 0;
  virtual plat::Variant FontItalic() = 0;
  virtual void FontItalic(const plat::Variant& v) = 0;
  virtual plat::Variant FontUnderline() = 0;
  virtual void FontUnderline(const plat::Variant& v) = 0;
  virtual plat::Variant FontStrikethru() = 0;
  virtual void FontStrikethru(const plat::Variant& v) = 0;
  virtual plat::Variant FontCharOffset() = 0;
  virtual void FontCharOffset(const plat::Variant& v) = 0;
  virtual plat::Variant FontColor() = 0;
  virtual void FontColor(const plat::Variant& v) = 0;
  virtual plat::Variant ParagraphAlignment() = 0;
  virtual void ParagraphAlignment(const plat::Variant& v) = 0;
  virtual plat::Variant ParagraphIndent() = 0;
  virtual void ParagraphIndent(const plat::Variant& v) = 0;
  virtual plat::Variant ParagraphHangingIndent() = 0;
  virtual void ParagraphHangingIndent(const plat::Variant& v) = 0;
  virtual plat::Variant ParagraphRightIndent() = 0;
  virtual void ParagraphRightIndent(const plat::Variant& v) = 0;
  virtual plat::Variant ParagraphBullet() = 0;
  virtual void ParagraphBullet(const plat::Variant& v) = 0;
  // The text pane itself (the platform's rich text box, late bound).
  virtual plat::ComPtr<plat::IDispatch> RichTextControl() = 0;
  // The file's bytes as text from the ANSI code page; "" when it cannot be read.
  virtual std::string GetFileAsString(std::string_view fileName) = 0;
  virtual void RTFReplace(std::string& richText, std::string_view variable,
                          std::string_view value) = 0;
  // Inserts at the position (missing: the end).
  virtual void AddText(std::string_view text,
                       const plat::Variant& insertPos = plat::Variant::missing()) = 0;
  // Run time only: 394 to read and 383 to write in design mode.
  virtual bool Redraw() = 0;
  virtual void Redraw(bool on) = 0;
  virtual plat::HWND hWnd() = 0;
};

}  // namespace VXRControls
