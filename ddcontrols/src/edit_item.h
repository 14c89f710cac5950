// The edit item VXREdit: one value in a row of a display page — a label, a value editor chosen
// by the value type, a unit and two state icons — with its value engine, its context menu, its
// layout and its painting.
//
// Contract:
// - Properties follow one pattern: a value equal to the current one does nothing; otherwise it
//   is applied, the host is told under the persisted name and the row is laid out where the
//   property shapes it. ValueType, Font, the pictures, Value and ValueText apply and tell
//   without comparing (Value and ValueText tell "Value" and "ValueText"); Redraw, ValueCount,
//   ValueNames and ValueItems never tell and raise 394/383 in design mode. A picture lays the
//   row out only when its size changes. LabelWidth and UnitWidth compare as doubles; ValueWidth,
//   ValueForeColor and ValueToolTip compare with the editor and raise 424 without one.
// - The editor: a text box for types 0, 1, 2, 4, 5, 6, 7; a VXRCheck for 3; a VXRDropList for 8;
//   a VXRBitList for 9; none otherwise. A change within a kind keeps the editor; a change of
//   kind carries content (when the new editor takes it), fore colour, tooltip and width over.
//   Every editor window is subclassed to want all keys, so Tab, Enter, Esc and the arrows reach
//   KeyDown. After its KeyDown, Tab (Shift+Tab) moves the focus to the next (previous) tab stop of
//   the form, unless a handler moved the focus itself: the page's items in their layout order.
// - Value and ValueText set the editor and the reference value together (ValueChanged reads
//   False after), raising the editor's own notifications; a value the editor cannot take
//   raises its conversion error with editor and reference unchanged. Reading never raises:
//   ValueError tells the first failure (range 4, mismatch 2, else 1; length 5 before character
//   set 6 before syntax 3 for texts).
// - A new instance takes the ambient colours and font and keeps the captions "Label" and
//   "Unit"; loading reads "ValueType" first and applies the rest without telling and without
//   layout, skipping failures of "ValueWidth" to "Password". Redraw is False until first shown.
// - The end detaches the subclass, removes the editor and the hit timer.
#pragma once

#include <memory>
#include <string>

#include "ddcontrols/controls.h"
#include "ddcontrols/src/context_menu.h"
#include "ddcontrols/src/control_base.h"
#include "ddcontrols/src/value_editors.h"

namespace VXRControls {

class VXREdit final : public ControlBase<_VXREdit>, private plat::FontListener {
 public:
  VXREdit();
  ~VXREdit() override;

  vxrValueType ValueType() override { return valueType_; }
  void ValueType(vxrValueType type) override;
  std::uint32_t BackColor() override { return UserControl::BackColor(); }
  void BackColor(std::uint32_t color) override;
  std::uint32_t ForeColor() override { return UserControl::ForeColor(); }
  void ForeColor(std::uint32_t color) override;
  bool Enabled() override { return UserControl::Enabled(); }
  void Enabled(bool on) override;
  plat::ComPtr<plat::IFontObject> Font() override { return font_; }
  void Font(plat::IFontObject* font) override;
  std::int32_t HorizontalSpacing() override { return spacing_; }
  void HorizontalSpacing(std::int32_t pixels) override;
  std::int32_t Alignment() override { return alignment_; }
  void Alignment(std::int32_t alignment) override;
  plat::Variant Value() override;
  void Value(const plat::Variant& value) override;
  std::string ValueText() override;
  void ValueText(std::string_view text) override;
  bool ValueChanged() override;
  void ValueChanged(bool on) override;
  vxrErrorCode ValueError() override;
  bool Redraw() override;
  void Redraw(bool on) override;
  plat::HWND hWnd() override { return UserControl::hWnd(); }
  std::int32_t LabelWidth() override;
  void LabelWidth(std::int32_t pixels) override;
  bool LabelVisible() override { return labelVisible_; }
  void LabelVisible(bool on) override;
  std::int32_t LabelAlignment() override;
  void LabelAlignment(std::int32_t alignment) override;
  std::string LabelToolTip() override;
  void LabelToolTip(std::string_view text) override;
  std::string LabelText() override;
  void LabelText(std::string_view text) override;
  std::int32_t IconColumn(int icon) override { return icons_[slot(icon)].column; }
  void IconColumn(int icon, std::int32_t column) override;
  std::string IconToolTip(int icon) override;
  void IconToolTip(int icon, std::string_view text) override;
  plat::ComPtr<plat::IPicture> IconPicture(int icon) override;
  void IconPicture(int icon, plat::IPicture* picture) override;
  bool IconVisible(int icon) override { return icons_[slot(icon)].visible; }
  void IconVisible(int icon, bool on) override;
  bool IconHidden(int icon) override { return icons_[slot(icon)].hidden; }
  void IconHidden(int icon, bool on) override;
  vxrButtonMode IconButtonMode(int icon) override { return icons_[slot(icon)].mode; }
  void IconButtonMode(int icon, vxrButtonMode mode) override;
  std::int32_t ValueWidth() override;
  void ValueWidth(std::int32_t pixels) override;
  bool ValueVisible() override { return valueVisible_; }
  void ValueVisible(bool on) override;
  std::string ValueToolTip() override;
  void ValueToolTip(std::string_view text) override;
  std::int32_t ValueAlignment() override { return valueAlignment_; }
  void ValueAlignment(std::int32_t alignment) override;
  bool Locked() override { return locked_; }
  void Locked(bool on) override;
  std::uint32_t ValueForeColor() override;
  void ValueForeColor(std::uint32_t color) override;
  bool ValueUpperCase() override { return upperCase_; }
  void ValueUpperCase(bool on) override;
  std::int32_t ValueMaxLength() override { return maxLength_; }
  void ValueMaxLength(std::int32_t length) override;
  std::string ValueRule() override { return rule_; }
  void ValueRule(std::string_view rule) override;
  std::string ValueCharSet() override { return charSet_; }
  void ValueCharSet(std::string_view charSet) override;
  std::int32_t UnitWidth() override;
  void UnitWidth(std::int32_t pixels) override;
  bool UnitVisible() override { return unitVisible_; }
  void UnitVisible(bool on) override;
  std::string UnitText() override;
  void UnitText(std::string_view text) override;
  std::string UnitToolTip() override;
  void UnitToolTip(std::string_view text) override;
  std::int32_t UnitAlignment() override;
  void UnitAlignment(std::int32_t alignment) override;
  std::int16_t ValueCount() override;
  void ValueCount(std::int16_t count) override;
  plat::Variant ValueNames(std::int16_t i) override;
  void ValueNames(std::int16_t i, const plat::Variant& text) override;
  plat::Variant ValueItems(std::int16_t i) override;
  void ValueItems(std::int16_t i, const plat::Variant& value) override;
  std::string ValueFormat() override { return format_; }
  void ValueFormat(std::string_view format) override;
  bool Password() override { return password_; }
  void Password(bool on) override;
  plat::MenuEntry* AddMenuItem(std::string_view menuCaption) override;
  plat::MenuEntry* GetMenuItem(std::int32_t index) override;
  void RemoveMenuItem(std::int32_t index) override;
  void RemoveMenu() override;
  void SetSelection(std::int32_t startSel, std::int32_t selLength) override;
  std::int32_t GetMinHeight() override;
  std::int32_t GetIcon1Width() override { return iconWidth(0); }
  std::int32_t GetIcon2Width() override { return iconWidth(1); }
  std::int32_t GetMinLabelWidth() override;
  std::int32_t GetMinValueWidth() override;
  std::int32_t GetMinUnitWidth() override;
  std::int32_t GetMinWidth() override;
  std::int32_t GetMinBruttoWidth() override;

  plat::EventTable Events() override;
  std::string_view ClassName() override { return "VXREdit"; }

  enum EditorKind { kNoEditor = 0, kTextEditor = 1, kCheckEditor = 2, kDropList = 3, kBitList = 4 };
  static EditorKind GetEditorKind(std::int32_t type);

 private:
  struct Icon {
    std::int32_t column = 1;
    bool visible = true;
    bool hidden = false;
    vxrButtonMode mode = vxrbuttonNone;
    plat::ComPtr<plat::IPicture> picture;
  };

  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_WriteProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Resize() override { ArrangeParts(); }
  void UserControl_Show() override;
  void UserControl_Paint(plat::Canvas& canvas) override;
  void UserControl_MouseDown(int button, int shift, float x, float y) override;
  void UserControl_MouseUp(int button, int shift, float x, float y) override;
  void UserControl_KeyDown(int& keyCode, int shift) override { ForwardKeyDown(keyCode, shift); }
  void UserControl_KeyPress(int& keyAscii) override { ForwardKeyPress(keyAscii); }
  void UserControl_KeyUp(int& keyCode, int shift) override { ForwardKeyUp(keyCode, shift); }
  void UserControl_EnterFocus() override { focusChanged(true); }
  void UserControl_ExitFocus() override { focusChanged(false); }
  void FontChanged(std::string_view property) override;

  static int slot(int icon);
  void hookParts();
  void changed(std::string_view property) { PropertyChanged(property); }
  // The setter pattern on a field: a new value is stored, told and laid out where asked.
  template <class T>
  void assign(T& field, const T& value, std::string_view property, bool layout);
  plat::Variant partValue(std::string_view part, std::string_view property, bool extender);
  void setPart(std::string_view part, std::string_view property, bool extender,
               const plat::Variant& value, std::string_view persisted);
  void setPartWidth(std::string_view part, std::int32_t pixels, std::string_view persisted);
  void raiseNamed(std::string_view event, std::span<plat::Variant> args = {});

  // Editors.
  void CreateValueEditor(vxrValueType type);
  void RemoveValueEditor();
  void hookEditor();
  plat::IHostedControl* GetValueEditor();
  plat::IHostedControl* requireEditor();
  plat::HWND editorWindow();
  // Tab in the editor: the focus to the next (back: the previous) tab stop of the form.
  void tabAway(bool back);
  std::string_view editorChild() const;
  plat::ControlHost& editorEvents();
  plat::Variant editorContent();
  std::string editorTextOf();
  std::string checkedBits();
  void ApplyBackColor();
  void ApplyForeColor();
  void ApplyEnabled();
  void ApplyFont();
  void ApplyLocked();
  void ApplyUpperCase();
  void ApplyMaxLength(std::int32_t length);
  void ApplyValueAlignment();
  void ApplyValueToolTip(std::string_view text);
  void ApplyPassword();
  void useFont(plat::IFontObject* font);

  // Values.
  void WriteEditorValue(const plat::Variant& value);
  plat::Variant ReadEditorValue(bool asText, vxrErrorCode& code);

  // Interaction.
  bool IsInputEnabled();
  bool IsMouseOverIcon(int icon);
  void TrackIconHover(int icon);
  void StartHitTimer();
  void StopHitTimer();
  void hitTimerTick();
  void NoteRightButtonDown(int buttons);
  void HandleRightButtonUp(int buttons, bool menuAllowed);
  void ShowContextMenu(bool byKeyboard);
  bool IsEditorEnabled();
  void RaiseStartEdit();
  void RaiseEndEdit();
  void ForwardKeyDown(int keyCode, int shift);
  void ForwardKeyPress(int keyAscii);
  void ForwardKeyUp(int keyCode, int shift);
  void textChanged();
  void fixDecimalSeparator();
  void itemChecked(std::span<plat::Variant> args);
  void partDown(int button);
  void partUp(int button, bool inside, std::string_view clickEvent, bool menuAllowed);
  void iconDown(int icon, int button);
  void iconUp(int icon, int button, float x, float y);
  void checkUp(int button, float x, float y);
  void focusChanged(bool entering);
  bool listEditor() const { return editorKind_ == kDropList || editorKind_ == kBitList; }

  // Layout and painting.
  double textHeight();
  double textWidth(std::string_view text);
  std::int32_t iconWidth(int i);
  bool iconPlaced(int i) const { return icons_[i].column > 0 && icons_[i].visible; }
  void showIcon(int i);
  void ArrangeParts();
  void PlaceIcons(double& x, std::int32_t column, double rowHeight, bool measureOnly);
  void GetLabelFocusRect(std::int32_t& left, std::int32_t& top, std::int32_t& right,
                         std::int32_t& bottom);
  void Draw3DFrame(plat::Canvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right,
                   std::int32_t bottom, bool sunken);
  void DrawIconFrame(plat::Canvas& canvas, int icon, bool sunken);
  void InvalidateIcon(int icon);
  void repaint();

  std::string format_;
  std::int32_t valueAlignment_ = 0;
  bool locked_ = false;
  std::string rule_, charSet_;
  vxrValueType valueType_ = vxrTypeString;
  bool upperCase_ = false;
  std::int32_t maxLength_ = 65535;
  bool labelVisible_ = true, valueVisible_ = true, unitVisible_ = true;
  std::int32_t spacing_ = 4;
  std::int32_t alignment_ = 0;
  bool redraw_ = false;
  bool password_ = false;
  plat::Variant lastValue_;
  plat::Variant reference_;
  bool hasFocus_ = false;
  bool checkPointerMoved_ = false;
  bool droppedBeforeFocus_ = false;
  int hoverIcon_ = 0;  // 1 or 2 while hovering; a number, never a reference to the image
  bool leftButtonDown_ = false, rightButtonDown_ = false;
  HitTimer hitTimer_;
  int changeDepth_ = 0, itemDepth_ = 0;
  Icon icons_[2];
  plat::ComPtr<plat::IFontObject> font_;
  EditorKind editorKind_ = kNoEditor;
  plat::ComPtr<IVXREditorHost> editorHost_;
  std::unique_ptr<clsVXREDitSubClass> subclass_;
  ContextMenu context_;
};

}  // namespace VXRControls
