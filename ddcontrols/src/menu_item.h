// The menu item control VXRMenuItem: a caption with an optional icon that acts as a clickable
// entry or icon button, with a flat or embossed frame, a hover poll and a context menu.
//
// Contract:
// - Properties (stored under their names when they differ from the default): Caption "Menu",
//   BackColor 0x8000000F, Font (the ambient font), ForeColor 0x80000012, Alignment 0,
//   ShowFocusRect False, Margin 6, BorderStyle 0, Enabled True, ButtonMode 1, Icon and
//   IconDisabled nothing, IconAlignment 0, AutoShadeIcon False. A writer given the current value
//   does nothing; otherwise it stores, marks the property changed and repaints. Font, Icon and
//   IconDisabled store, mark and repaint always. Redraw (run time only) repaints only from
//   False to True; it is False until the control is first shown.
// - Clicks: a left press and release inside, Space released, Enter while the focus came from
//   the keyboard; never in mode vxrbuttonNone or while the item or its container is disabled.
//   An error of a Click handler is dropped.
// - Hover: a move inside starts the child timer "tmrHit" (70 ms), whose tick ends the hover look
//   once the cursor has left the client area; a move outside stops it.
// - The context menu: the placeholder entry 0 "&Help" is never shown and never removed; a menu
//   of fewer than two entries shows nothing; a right release inside or Shift+F10 (then no
//   KeyDown, at a third of the width and two thirds of the height) pops it up; a chosen entry
//   raises MenuClick with its index.
#pragma once

#include <memory>

#include "ddcontrols/controls.h"
#include "ddcontrols/src/control_base.h"

namespace VXRControls {

class VXRMenuItem final : public ControlBase<_VXRMenuItem>, private plat::FontListener {
 public:
  VXRMenuItem();
  ~VXRMenuItem() override;

  plat::MenuEntry* AddMenuItem(std::string_view menuCaption) override;
  plat::MenuEntry* GetMenuItem(std::int32_t index) override;
  void RemoveMenuItem(std::int32_t index) override;
  void RemoveMenu() override;
  std::string Caption() override { return caption_; }
  void Caption(std::string_view caption) override;
  plat::HWND hWnd() override { return UserControl::hWnd(); }
  std::uint32_t BackColor() override { return UserControl::BackColor(); }
  void BackColor(std::uint32_t color) override;
  plat::ComPtr<plat::IFontObject> Font() override { return font_; }
  void Font(plat::IFontObject* font) override;
  std::uint32_t ForeColor() override { return UserControl::ForeColor(); }
  void ForeColor(std::uint32_t color) override;
  std::int32_t Alignment() override { return alignment_; }
  void Alignment(std::int32_t alignment) override;
  bool ShowFocusRect() override { return showFocusRect_; }
  void ShowFocusRect(bool on) override;
  std::int32_t Margin() override { return margin_; }
  void Margin(std::int32_t pixels) override;
  std::int16_t BorderStyle() override {
    return static_cast<std::int16_t>(UserControl::BorderStyle());
  }
  void BorderStyle(std::int16_t style) override;
  bool Enabled() override { return UserControl::Enabled(); }
  void Enabled(bool on) override;
  vxrButtonMode ButtonMode() override { return buttonMode_; }
  void ButtonMode(vxrButtonMode mode) override;
  plat::ComPtr<plat::IPicture> Icon() override { return icon_; }
  void Icon(plat::IPicture* picture) override;
  plat::ComPtr<plat::IPicture> IconDisabled() override { return iconDisabled_; }
  void IconDisabled(plat::IPicture* picture) override;
  std::int32_t IconAlignment() override { return iconAlignment_; }
  void IconAlignment(std::int32_t alignment) override;
  bool Redraw() override;
  void Redraw(bool on) override;
  bool AutoShadeIcon() override { return autoShadeIcon_; }
  void AutoShadeIcon(bool on) override;

  plat::EventTable Events() override;
  std::string_view ClassName() override { return "VXRMenuItem"; }

 private:
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_WriteProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Resize() override { repaint(); }
  void UserControl_Show() override;
  void UserControl_Paint(plat::Canvas& canvas) override;
  void UserControl_MouseDown(int button, int shift, float x, float y) override;
  void UserControl_MouseMove(int button, int shift, float x, float y) override;
  void UserControl_MouseUp(int button, int shift, float x, float y) override;
  void UserControl_GotFocus() override;
  void UserControl_LostFocus() override;
  void UserControl_KeyDown(int& keyCode, int shift) override;
  void UserControl_KeyUp(int& keyCode, int shift) override;
  void UserControl_KeyPress(int& keyAscii) override;
  void FontChanged(std::string_view property) override;

  void changed(std::string_view property);
  // The setter pattern: a new value is stored, marked changed and repainted.
  template <class T>
  void assign(T& field, const T& value, std::string_view property);
  void repaint();
  void useFont(plat::IFontObject* font);
  bool isItemEnabled();
  bool isMouseOverItem();
  void setButtonMode(vxrButtonMode mode);
  void fireClick();
  void showContextMenu(bool fromKeyboard);
  void startHitTimer();
  void stopHitTimer();
  void hitTimerTick();
  bool inside(float x, float y) const;
  void raiseKey(std::string_view event, int& keyCode, int shift);
  int entryCount() const;

  std::string caption_ = "Menu";
  plat::ComPtr<plat::IFontObject> font_;
  std::int32_t alignment_ = 0;
  bool showFocusRect_ = false;
  std::int32_t margin_ = 6;
  vxrButtonMode buttonMode_ = vxrButtonFlat;
  plat::ComPtr<plat::IPicture> icon_;
  plat::ComPtr<plat::IPicture> iconDisabled_;
  std::int32_t iconAlignment_ = 0;
  bool autoShadeIcon_ = false;
  bool redraw_ = false;

  bool mouseOver_ = false;
  bool leftButtonDown_ = false;
  bool rightButtonDown_ = false;
  bool spaceKeyDown_ = false;
  bool hasFocus_ = false;
  bool keyboardFocus_ = false;
  bool hitTimer_ = false;

  std::unique_ptr<plat::MenuEntry> context_;
};

}  // namespace VXRControls
