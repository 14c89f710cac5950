// The control interfaces of the library, as other deliverables call them: the state image list,
// the menu item, the tooltip, the edit item, the display page and the display stack. Each control's
// class identifier is its default interface's; its events are in its event table (the control
// answers plat::IControlEvents), whose interface identifier is given beside it. ProgIDs are
// "VXRControls." and the class name.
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
#include <vector>

#include "ddcontrols/enumerations.h"
#include "platform/automation/variant.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/ui/control_host.h"
#include "platform/ui/popup_menu.h"
#include "platform/win/picture.h"
#include "platform/win/types.h"

namespace VXRControls {

inline constexpr std::string_view kImageListProgId = "VXRControls.VXRImageList";
inline constexpr std::string_view kMenuItemProgId = "VXRControls.VXRMenuItem";
inline constexpr std::string_view kToolTipProgId = "VXRControls.VXRToolTip";
inline constexpr std::string_view kEditProgId = "VXRControls.VXREdit";
inline constexpr std::string_view kDisplayProgId = "VXRControls.VXRDisplay";
inline constexpr std::string_view kDisplayStackProgId = "VXRControls.VXRDisplayStack";

inline constexpr plat::Iid kImageListEventsIid =
    plat::guid("{D1769E2D-9EA1-11D4-85D6-0080AD38DE26}");
inline constexpr plat::Iid kMenuItemEventsIid =
    plat::guid("{D1769E24-9EA1-11D4-85D6-0080AD38DE26}");
inline constexpr plat::Iid kToolTipEventsIid = plat::guid("{D1769E43-9EA1-11D4-85D6-0080AD38DE26}");
inline constexpr plat::Iid kEditEventsIid = plat::guid("{D1769E13-9EA1-11D4-85D6-0080AD38DE26}");
inline constexpr plat::Iid kDisplayEventsIid = plat::guid("{D1769E3A-9EA1-11D4-85D6-0080AD38DE26}");
inline constexpr plat::Iid kDisplayStackEventsIid =
    plat::guid("{D1769E3E-9EA1-11D4-85D6-0080AD38DE26}");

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

// One value in a row: a label, a typed value editor with validation, a unit and two state
// icons, with a context menu. Events, by dispatch identifier: 1 Change, 2 ItemCheck(Item),
// 3 BackgroundClick, 4 LabelClick, 5 UnitClick, 6 Icon1Click, 7 Icon2Click, 8 MenuClick(Index),
// 9 Click, 10 StartEdit, 11 EndEdit(bChanged), 12 KeyDown(KeyCode, Shift), 13 KeyPress(KeyAscii),
// 14 KeyUp(KeyCode, Shift), 15 StatusChange; every argument by reference.
struct _VXREdit : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D1769E11-9EA1-11D4-85D6-0080AD38DE26}",
                       "{4C0A2B12-7784-11D4-85B9-0080AD38DE26}");
  virtual vxrValueType ValueType() = 0;
  virtual void ValueType(vxrValueType type) = 0;
  virtual std::uint32_t BackColor() = 0;
  virtual void BackColor(std::uint32_t color) = 0;
  virtual std::uint32_t ForeColor() = 0;
  virtual void ForeColor(std::uint32_t color) = 0;
  virtual bool Enabled() = 0;
  virtual void Enabled(bool on) = 0;
  virtual plat::ComPtr<plat::IFontObject> Font() = 0;
  virtual void Font(plat::IFontObject* font) = 0;
  virtual std::int32_t HorizontalSpacing() = 0;
  virtual void HorizontalSpacing(std::int32_t pixels) = 0;
  virtual std::int32_t Alignment() = 0;
  virtual void Alignment(std::int32_t alignment) = 0;
  // Reading never raises: a value that does not read is Null, and ValueError says why.
  virtual plat::Variant Value() = 0;
  virtual void Value(const plat::Variant& value) = 0;
  virtual std::string ValueText() = 0;
  virtual void ValueText(std::string_view text) = 0;
  virtual bool ValueChanged() = 0;
  virtual void ValueChanged(bool on) = 0;
  virtual vxrErrorCode ValueError() = 0;
  // Run time only (394 to read, 383 to write in design mode), as are ValueCount, ValueNames
  // and ValueItems.
  virtual bool Redraw() = 0;
  virtual void Redraw(bool on) = 0;
  virtual plat::HWND hWnd() = 0;
  virtual std::int32_t LabelWidth() = 0;
  virtual void LabelWidth(std::int32_t pixels) = 0;
  virtual bool LabelVisible() = 0;
  virtual void LabelVisible(bool on) = 0;
  virtual std::int32_t LabelAlignment() = 0;
  virtual void LabelAlignment(std::int32_t alignment) = 0;
  virtual std::string LabelToolTip() = 0;
  virtual void LabelToolTip(std::string_view text) = 0;
  virtual std::string LabelText() = 0;
  virtual void LabelText(std::string_view text) = 0;
  // Icons by number, 1 or 2 (Icon1Column, Icon2Column and so on).
  virtual std::int32_t IconColumn(int icon) = 0;
  virtual void IconColumn(int icon, std::int32_t column) = 0;
  virtual std::string IconToolTip(int icon) = 0;
  virtual void IconToolTip(int icon, std::string_view text) = 0;
  virtual plat::ComPtr<plat::IPicture> IconPicture(int icon) = 0;
  virtual void IconPicture(int icon, plat::IPicture* picture) = 0;
  virtual bool IconVisible(int icon) = 0;
  virtual void IconVisible(int icon, bool on) = 0;
  virtual bool IconHidden(int icon) = 0;
  virtual void IconHidden(int icon, bool on) = 0;
  virtual vxrButtonMode IconButtonMode(int icon) = 0;
  virtual void IconButtonMode(int icon, vxrButtonMode mode) = 0;
  // The same by the published names.
  std::int32_t Icon1Column() { return IconColumn(1); }
  void Icon1Column(std::int32_t column) { IconColumn(1, column); }
  std::string Icon1ToolTip() { return IconToolTip(1); }
  void Icon1ToolTip(std::string_view text) { IconToolTip(1, text); }
  plat::ComPtr<plat::IPicture> Icon1Picture() { return IconPicture(1); }
  void Icon1Picture(plat::IPicture* picture) { IconPicture(1, picture); }
  bool Icon1Visible() { return IconVisible(1); }
  void Icon1Visible(bool on) { IconVisible(1, on); }
  bool Icon1Hidden() { return IconHidden(1); }
  void Icon1Hidden(bool on) { IconHidden(1, on); }
  vxrButtonMode Icon1ButtonMode() { return IconButtonMode(1); }
  void Icon1ButtonMode(vxrButtonMode mode) { IconButtonMode(1, mode); }
  std::int32_t Icon2Column() { return IconColumn(2); }
  void Icon2Column(std::int32_t column) { IconColumn(2, column); }
  std::string Icon2ToolTip() { return IconToolTip(2); }
  void Icon2ToolTip(std::string_view text) { IconToolTip(2, text); }
  plat::ComPtr<plat::IPicture> Icon2Picture() { return IconPicture(2); }
  void Icon2Picture(plat::IPicture* picture) { IconPicture(2, picture); }
  bool Icon2Visible() { return IconVisible(2); }
  void Icon2Visible(bool on) { IconVisible(2, on); }
  bool Icon2Hidden() { return IconHidden(2); }
  void Icon2Hidden(bool on) { IconHidden(2, on); }
  vxrButtonMode Icon2ButtonMode() { return IconButtonMode(2); }
  void Icon2ButtonMode(vxrButtonMode mode) { IconButtonMode(2, mode); }
  virtual std::int32_t ValueWidth() = 0;
  virtual void ValueWidth(std::int32_t pixels) = 0;
  virtual bool ValueVisible() = 0;
  virtual void ValueVisible(bool on) = 0;
  virtual std::string ValueToolTip() = 0;
  virtual void ValueToolTip(std::string_view text) = 0;
  virtual std::int32_t ValueAlignment() = 0;
  virtual void ValueAlignment(std::int32_t alignment) = 0;
  virtual bool Locked() = 0;
  virtual void Locked(bool on) = 0;
  virtual std::uint32_t ValueForeColor() = 0;
  virtual void ValueForeColor(std::uint32_t color) = 0;
  virtual bool ValueUpperCase() = 0;
  virtual void ValueUpperCase(bool on) = 0;
  virtual std::int32_t ValueMaxLength() = 0;
  virtual void ValueMaxLength(std::int32_t length) = 0;
  virtual std::string ValueRule() = 0;
  virtual void ValueRule(std::string_view rule) = 0;
  virtual std::string ValueCharSet() = 0;
  virtual void ValueCharSet(std::string_view charSet) = 0;
  virtual std::int32_t UnitWidth() = 0;
  virtual void UnitWidth(std::int32_t pixels) = 0;
  virtual bool UnitVisible() = 0;
  virtual void UnitVisible(bool on) = 0;
  virtual std::string UnitText() = 0;
  virtual void UnitText(std::string_view text) = 0;
  virtual std::string UnitToolTip() = 0;
  virtual void UnitToolTip(std::string_view text) = 0;
  virtual std::int32_t UnitAlignment() = 0;
  virtual void UnitAlignment(std::int32_t alignment) = 0;
  virtual std::int16_t ValueCount() = 0;
  virtual void ValueCount(std::int16_t count) = 0;
  virtual plat::Variant ValueNames(std::int16_t i) = 0;
  virtual void ValueNames(std::int16_t i, const plat::Variant& text) = 0;
  virtual plat::Variant ValueItems(std::int16_t i) = 0;
  virtual void ValueItems(std::int16_t i, const plat::Variant& value) = 0;
  virtual std::string ValueFormat() = 0;
  virtual void ValueFormat(std::string_view format) = 0;
  virtual bool Password() = 0;
  virtual void Password(bool on) = 0;
  // Context-menu entries: null where none can be had. Entry 0 is a placeholder never shown.
  virtual plat::MenuEntry* AddMenuItem(std::string_view menuCaption) = 0;
  virtual plat::MenuEntry* GetMenuItem(std::int32_t index) = 0;
  virtual void RemoveMenuItem(std::int32_t index) = 0;
  virtual void RemoveMenu() = 0;
  virtual void SetSelection(std::int32_t startSel, std::int32_t selLength) = 0;
  // Measurements of the row in pixels.
  virtual std::int32_t GetMinHeight() = 0;
  virtual std::int32_t GetIcon1Width() = 0;
  virtual std::int32_t GetIcon2Width() = 0;
  virtual std::int32_t GetMinLabelWidth() = 0;
  virtual std::int32_t GetMinValueWidth() = 0;
  virtual std::int32_t GetMinUnitWidth() = 0;
  virtual std::int32_t GetMinWidth() = 0;
  virtual std::int32_t GetMinBruttoWidth() = 0;
};

// The entries of a display page's Items: a parameter owns one edit item, an action one menu
// item; Control is the control's extender (null once it has left the page). The collection keys
// them by control name (without regard to case), positions 1 to Count; a selector is a position,
// a key or an entry. Item and NewEnum answer the entries, which answer _clsVXRParam or
// _clsVXRAction. GetIndexOf raises 0x80040003 "Object not in collection." for no match.
struct _clsVXRParam : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B68-7784-11D4-85B9-0080AD38DE26}");
  virtual plat::Variant Tag() = 0;
  virtual void Tag(const plat::Variant& tag) = 0;
  virtual plat::ComPtr<plat::IDispatch> Control() = 0;
  virtual void SetDefaultLayout(vxrValueType paramType) = 0;
  // Bits of vxrParamState.
  virtual std::int32_t ParamState() = 0;
  virtual void ParamState(std::int32_t state) = 0;
  virtual vxrErrorCode ParamError() = 0;
  virtual plat::Variant ParamValue() = 0;
  virtual void ParamValue(const plat::Variant& value) = 0;
};

struct _clsVXRAction : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B69-7784-11D4-85B9-0080AD38DE26}");
  virtual plat::Variant Tag() = 0;
  virtual void Tag(const plat::Variant& tag) = 0;
  virtual plat::ComPtr<plat::IDispatch> Control() = 0;
  virtual void SetDefaultLayout(ddtypeAction actionType) = 0;
  virtual vxrActionState ActionState() = 0;
  virtual void ActionState(vxrActionState state) = 0;
};

struct _clsVXRCollection : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B6A-7784-11D4-85B9-0080AD38DE26}");
  // An empty name generates "Action"/"Parameter" + n; null when no control could be made.
  virtual plat::ComPtr<_clsVXRAction> AddAction(
      std::string_view ctlName, ddtypeAction actionType,
      const plat::Variant& atPosition = plat::Variant::missing()) = 0;
  virtual plat::ComPtr<_clsVXRParam> AddParameter(
      std::string_view ctlName, vxrValueType paramType,
      const plat::Variant& atPosition = plat::Variant::missing()) = 0;
  virtual void Remove(const plat::Variant& selector) = 0;
  virtual void RemoveAll() = 0;
  virtual std::int32_t Count() = 0;
  virtual std::vector<plat::ComPtr<plat::Unknown>> NewEnum() = 0;
  virtual std::int32_t GetIndexOf(const plat::Variant& selector) = 0;
  virtual plat::ComPtr<plat::Unknown> Item(const plat::Variant& selector) = 0;
  // The positions of the entries whose keys begin with prefix (without regard to case), in
  // order, found without handing out an entry.
  virtual std::vector<std::int32_t> PositionsWithPrefix(std::string_view prefix) = 0;
};

// A push button of a display page's button bar and the bar itself (the page's Buttons), keyed
// and selected as the items are. A click is announced as the page's ButtonClick once the click
// handler has returned; AutoFireDelay (ms, -1 none) clicks the button when it runs out.
struct _clsVXRButton : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B6B-7784-11D4-85B9-0080AD38DE26}");
  virtual plat::Variant Tag() = 0;
  virtual void Tag(const plat::Variant& tag) = 0;
  virtual std::int32_t AutoFireDelay() = 0;
  virtual void AutoFireDelay(std::int32_t ms) = 0;
  virtual std::int32_t MinWidth() = 0;
  virtual void MinWidth(std::int32_t pixels) = 0;
  virtual std::int32_t StdWidth() = 0;
  virtual void StdWidth(std::int32_t pixels) = 0;
  virtual void Callback(const plat::Variant& code) = 0;
  virtual plat::ComPtr<plat::IDispatch> Control() = 0;
  virtual void SetDefaultLayout(std::string_view caption) = 0;
};

struct _clsVXRButtons : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B6C-7784-11D4-85B9-0080AD38DE26}");
  // An empty name generates "Button" + n; null when no control could be made.
  virtual plat::ComPtr<_clsVXRButton> AddButton(
      std::string_view ctlName, std::string_view caption,
      const plat::Variant& atPosition = plat::Variant::missing()) = 0;
  virtual void Remove(const plat::Variant& selector) = 0;
  virtual void RemoveAll() = 0;
  virtual std::int32_t Count() = 0;
  virtual std::vector<plat::ComPtr<_clsVXRButton>> NewEnum() = 0;
  virtual std::int32_t GetIndexOf(const plat::Variant& selector) = 0;
  virtual plat::ComPtr<_clsVXRButton> Item(const plat::Variant& selector) = 0;
};

// One display page: a title bar with a caption and the close and maximise/restore icons, a
// scrolling container of items (parameters and actions), a button bar and an item tooltip.
// Events, by dispatch identifier: 1 ItemGotFocus(ItemIndex), 2 ItemLostFocus(ItemIndex),
// 3 ItemMenuClick(ItemIndex, MenuItemIndex), 4 ItemKeyDown(ItemIndex, KeyCode, Shift),
// 5 ItemKeyPress(ItemIndex, KeyAscii), 6 ItemKeyUp(ItemIndex, KeyCode, Shift),
// 7 ActionLayout(ItemIndex), 8 ActionClick(ItemIndex), 9 ParameterLayout(ItemIndex),
// 10 ParameterChange(ItemIndex), 11 ParameterItemCheck(ItemIndex, Item),
// 12 ParameterIcon1Click, 13 ParameterIcon2Click, 14 ParameterClick, 15 ParameterStartEdit (each
// ItemIndex), 16 ParameterEndEdit(ItemIndex, bChanged), 17 ParameterStatusChange(ItemIndex),
// 18 ButtonLayout(ButtonIndex), 19 ButtonClick(ButtonIndex), 20 KeyDown(KeyCode, Shift),
// 21 KeyPress(KeyAscii), 22 KeyUp(KeyCode, Shift), 23 Click, 24 DisplayClose,
// 25 DisplayRestore, 26 DisplayMaximize. Every argument is by reference; only what a handler
// writes into 20 to 22 takes effect (0 swallows the key).
struct _VXRDisplay : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D1769E37-9EA1-11D4-85D6-0080AD38DE26}",
                       "{4C0A2B3C-7784-11D4-85B9-0080AD38DE26}");
  virtual plat::Variant ExtraData() = 0;
  virtual void ExtraData(const plat::Variant& data) = 0;
  virtual _clsVXRCollection* Items() = 0;
  // The display's own controls: item, button and tooltip controls are made in it by ProgID.
  virtual plat::ControlHost& ControlsCollection() = 0;
  // The extenders of the item container and of the button bar (made on first read).
  virtual plat::ComPtr<plat::IDispatch> ControlsContainer() = 0;
  virtual plat::ComPtr<plat::IDispatch> ButtonsContainer() = 0;
  // The first read makes an image list of the display's own; setting one removes that.
  virtual plat::ComPtr<_VXRImageList> ImageList() = 0;
  virtual void ImageList(_VXRImageList* images) = 0;
  virtual void RemoveControls() = 0;
  virtual void LayoutControls(bool adjustParamsOnly) = 0;
  virtual void LayoutButtons() = 0;
  virtual std::string Title() = 0;
  virtual void Title(std::string_view title) = 0;
  virtual void SetColumnLayout(std::int32_t labelWeight, std::int32_t valueWeight,
                               std::int32_t unitWeight, float tolerance) = 0;
  virtual std::uint32_t BackColor() = 0;
  virtual void BackColor(std::uint32_t color) = 0;
  virtual std::uint32_t ForeColor() = 0;
  virtual void ForeColor(std::uint32_t color) = 0;
  virtual plat::ComPtr<plat::IFontObject> Font() = 0;
  virtual void Font(plat::IFontObject* font) = 0;
  virtual vxrEdgeType BorderStyle() = 0;
  virtual void BorderStyle(vxrEdgeType style) = 0;
  virtual bool Enabled() = 0;
  virtual void Enabled(bool on) = 0;
  virtual bool Maximized() = 0;
  virtual void Maximized(bool on) = 0;
  virtual bool IconCloseHidden() = 0;
  virtual void IconCloseHidden(bool on) = 0;
  virtual bool IconMaxRstHidden() = 0;
  virtual void IconMaxRstHidden(bool on) = 0;
  virtual vxrTitleStyle TitleStyle() = 0;
  virtual void TitleStyle(vxrTitleStyle style) = 0;
  // Run time only: 394 to read and 383 to write in design mode.
  virtual bool Redraw() = 0;
  virtual void Redraw(bool on) = 0;
  virtual plat::HWND hWnd() = 0;
  virtual void RemoveToolTip(bool restoreFocus) = 0;
  // The tooltip control shown beside the item, null when none could be made.
  virtual plat::ComPtr<_VXRToolTip> DisplayToolTip(const plat::Variant& relatedControl,
                                                   float estimatedLines) = 0;
  virtual std::string MaxButtonToolTip() = 0;
  virtual void MaxButtonToolTip(std::string_view text) = 0;
  virtual std::string RstButtonToolTip() = 0;
  virtual void RstButtonToolTip(std::string_view text) = 0;
  virtual std::string CloseButtonToolTip() = 0;
  virtual void CloseButtonToolTip(std::string_view text) = 0;
  virtual std::int32_t LeftMargin() = 0;
  virtual void LeftMargin(std::int32_t pixels) = 0;
  virtual std::int32_t TopMargin() = 0;
  virtual void TopMargin(std::int32_t pixels) = 0;
  virtual std::int32_t RightMargin() = 0;
  virtual void RightMargin(std::int32_t pixels) = 0;
  virtual std::int32_t BottomMargin() = 0;
  virtual void BottomMargin(std::int32_t pixels) = 0;
  // Stored values; -1 takes the value from the font (the Get members answer what is used).
  virtual std::int32_t VerticalSpacing() = 0;
  virtual void VerticalSpacing(std::int32_t pixels) = 0;
  virtual std::int32_t HorizontalSpacing() = 0;
  virtual void HorizontalSpacing(std::int32_t pixels) = 0;
  virtual std::int32_t MenuItemHeight() = 0;
  virtual void MenuItemHeight(std::int32_t pixels) = 0;
  virtual std::int32_t GetHorizontalSpacing() = 0;
  virtual std::int32_t GetVerticalSpacing() = 0;
  virtual std::int32_t GetMenuItemHeight() = 0;
  // By position or key; anything that selects no item focuses the item container.
  virtual void SetItemFocus(const plat::Variant& itemSelector) = 0;
  virtual std::int32_t GetActiveItem(bool acceptMouseHit) = 0;
  virtual bool Active() = 0;
  virtual void Active(bool on) = 0;
  virtual _clsVXRButtons* Buttons() = 0;
  virtual std::int32_t ButtonsAlignment() = 0;
  virtual void ButtonsAlignment(std::int32_t alignment) = 0;
};

// A stack of display pages, page 1 at the bottom, each further one shifted by the indents.
// Events, by dispatch identifier: 1 to 22 the page's events of the same numbers with the page
// number (PageIndex) in front (only what a handler writes into 20 to 22 reaches the page),
// 23 PageLayout(PageIndex), 24 PageActivate(PageIndex), 25 PageDeactivate(PageIndex),
// 26 PageClose(PageIndex, bCancel): the last four's page numbers by value.
struct _VXRDisplayStack : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D1769E3C-9EA1-11D4-85D6-0080AD38DE26}",
                       "{4C0A2B3F-7784-11D4-85B9-0080AD38DE26}");
  virtual plat::Variant ExtraData() = 0;
  virtual void ExtraData(const plat::Variant& data) = 0;
  // The page's extender (its Object is the page's _VXRDisplay), by number or name; the list's
  // error for an unknown one.
  virtual plat::ComPtr<plat::IDispatch> Pages(const plat::Variant& selector) = 0;
  virtual std::int32_t Count() = 0;
  virtual std::int32_t LeftIndent() = 0;
  virtual void LeftIndent(std::int32_t pixels) = 0;
  virtual std::int32_t TopIndent() = 0;
  virtual void TopIndent(std::int32_t pixels) = 0;
  virtual bool HideDisabledControls() = 0;
  virtual void HideDisabledControls(bool on) = 0;
  virtual void ActivatePage(std::int32_t pageIndex) = 0;
  // The new top page's extender, null when no page could be made.
  virtual plat::ComPtr<plat::IDispatch> AddPage(std::string_view pageName, std::string_view title,
                                                bool modal) = 0;
  virtual bool Enabled() = 0;
  virtual void Enabled(bool on) = 0;
  virtual plat::ComPtr<plat::IFontObject> Font() = 0;
  virtual void Font(plat::IFontObject* font) = 0;
  virtual std::uint32_t BackColor() = 0;
  virtual void BackColor(std::uint32_t color) = 0;
};

}  // namespace VXRControls
