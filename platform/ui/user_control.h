// The base class of the deliverables' user controls: the control side of hosting
// (IHostedControl) and the form face a user control offers its own code. A deliverable derives
// its control from UserControl and overrides the event members it handles; the window events
// are raised by the control's window procedure from the messages its window gets (WM_SIZE,
// WM_PAINT), so a subclass that swallows a message swallows its event too.
//
// Contract:
// - Initialize is the derived class's constructor and Terminate its destructor: the object's
//   own life. Terminate so runs while the constituent controls (Controls) still exist; they are
//   released after it, latest created first, and the window is destroyed last.
// - The life events come in this order: Initialize, InitProperties (new) or ReadProperties
//   (from a bag), Resize, Show when its window is shown, then Paint as the window is painted,
//   WriteProperties when saved, Hide when its window is hidden (removing the control hides it),
//   Terminate. Show and Hide follow whether the control is on screen: its window and every
//   ancestor shown (a constituent shows with its container, after it, and hides with it). Resize is
//   held back until the properties are set up (the window is created before them) and comes once
//   then, and again on each change of size.
// - Width and Height are in twips (the window's size, 15 twips a pixel). ScaleMode and the
//   scale of the client area are the control's ScaleSpace; the constituent controls are placed
//   in it. A setter that changes nothing sends nothing.
// - BorderStyle (0 none, 1 fixed single) and Appearance (0 flat, 1 3-D, the default) give the
//   window its border: a fixed single border is one pixel when flat and the two-pixel client
//   edge in 3-D. The border takes its room from the client area (ScaleWidth, ScaleHeight);
//   Width and Height stay the window's. Another value raises 380 with nothing changed.
// - Ambient answers the site's ambient properties, the defaults without a site.
//   PropertyChanged tells the site (which marks the container dirty). A run-time-only
//   property calls requireRunTime first: 383 for a write, 394 for a read while the ambient
//   UserMode is false, nothing changed.
// - BackColor is the colour the paint erases with; ForeColor and Font are the canvas's text
//   colour and font in Paint.
// - The control is the container of its constituents: its BackColor, ForeColor and Font are
//   their ambient properties, and its own ambient UserMode passes on to them; a change of one
//   raises their AmbientChanged (after the control's own, for UserMode). Its designed
//   constituents (designedControls) are made with its window; the Parent of their extenders
//   is the control.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/draw/canvas.h"
#include "platform/ui/control_host.h"
#include "platform/ui/designed_form.h"
#include "platform/ui/scale.h"
#include "platform/win/picture.h"
#include "platform/win/win.h"

namespace plat {
namespace ui_detail {
struct FaceEvents;
}

class PLAT_API UserControl : public Implements<IHostedControl> {
 public:
  // The control side.
  void SetSite(IControlSite* site) override;
  HWND CreateControlWindow(HWND parent) override;
  void InitProperties() override;
  void ReadProperties(ControlPropertyBag& bag) override;
  void WriteProperties(ControlPropertyBag& bag) override;
  void AmbientChanged(std::string_view name) override;

  // The form face.
  HWND hWnd() const { return hwnd_; }
  // The user control whose window h is; null for any other window.
  static UserControl* fromWindow(HWND h);
  AmbientProperties Ambient() const;
  // The extender the container gave the control (available from InitProperties or
  // ReadProperties on); null without a site.
  ComPtr<IDispatch> Extender() const;
  // The object of the container (its extender's Parent); Nothing without a site.
  Variant Parent() const;
  void PropertyChanged(std::string_view name);
  void requireRunTime(bool write, std::string_view property) const;
  // RaiseEvent: to the container's handlers through the site; by-reference arguments come back.
  void RaiseEvent(const ControlEvent& event, std::span<Variant> args);
  ControlHost& Controls();  // raises 91 before the window is created
  ScaleSpace& scale() { return scale_; }
  const ScaleSpace& scale() const { return scale_; }
  int ScaleMode() const { return scale_.scaleMode(); }
  void ScaleMode(int mode) { scale_.setScaleMode(mode); }
  double ScaleWidth() const { return scale_.scaleWidth(); }
  double ScaleHeight() const { return scale_.scaleHeight(); }
  double ScaleX(double width, int fromMode, int toMode) const {
    return scale_.scaleX(width, fromMode, toMode);
  }
  double ScaleY(double height, int fromMode, int toMode) const {
    return scale_.scaleY(height, fromMode, toMode);
  }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // Sizes the control (in twips); moves nothing. Once the control has its window, Width and
  // Height read back the size in whole pixels that the window took (15 twips a pixel).
  void Size(std::int32_t width, std::int32_t height);
  COLORREF BackColor() const { return backColor_; }
  void BackColor(COLORREF color);
  COLORREF ForeColor() const { return foreColor_; }
  void ForeColor(COLORREF color);
  const FontSpec& Font() const { return font_; }
  void Font(const FontSpec& font);
  int BorderStyle() const { return borderStyle_; }
  void BorderStyle(int style);
  int Appearance() const { return appearance_; }
  void Appearance(int appearance);
  bool Enabled() const { return enabled_; }
  void Enabled(bool on);
  // Paints the control at once.
  void Refresh();
  int BackStyle() const { return backStyle_; }
  void BackStyle(int style);
  ComPtr<IPicture> MaskPicture() const { return maskPicture_; }
  void MaskPicture(IPicture* picture);
  COLORREF MaskColor() const { return maskColor_; }
  void MaskColor(COLORREF color);
  // Whether a client point is part of the control's shape (always, unless shaped).
  bool inShape(POINT client) const;
  // Key events reach the control first, before those of its focused constituent.
  bool KeyPreview() const { return keyPreview_; }
  void KeyPreview(bool on) { keyPreview_ = on; }
  // The control may be its form's Default or Cancel button (its AccessKeyPress gets Enter or
  // Esc then).
  bool DefaultCancel() const { return defaultCancel_; }
  void DefaultCancel(bool on) { defaultCancel_ = on; }
  // The access keys of the control: Alt with one of them focuses it and raises
  // AccessKeyPress (the key alone too when the focused control takes no characters).
  const std::string& AccessKeys() const { return accessKeys_; }
  void AccessKeys(std::string_view keys) { accessKeys_ = std::string(keys); }
  // The window of the constituent that has the focus, or holds it within it; 0 for none.
  HWND ActiveControl() const;
  // The cursor over the control's own area (platform/ui/input_router.h); 380 for another value.
  int MousePointer() const { return mousePointer_; }
  void MousePointer(int pointer);

 protected:
  UserControl();
  ~UserControl() override;

  // The designed constituent controls, made with the window (before InitProperties or
  // ReadProperties): a derived class answers its constexpr table.
  virtual std::span<const DesignedControl> designedControls() const { return {}; }

  // The events.
  virtual void UserControl_InitProperties() {}
  virtual void UserControl_ReadProperties(ControlPropertyBag& bag) {}
  virtual void UserControl_WriteProperties(ControlPropertyBag& bag) {}
  virtual void UserControl_Resize() {}
  virtual void UserControl_Paint(Canvas& canvas) {}
  virtual void UserControl_Show() {}
  virtual void UserControl_Hide() {}
  virtual void UserControl_AmbientChanged(std::string_view name) {}
  // Input and focus (platform/ui/input_router.h): buttons, shift state and coordinates in the
  // control's scale units. EnterFocus and ExitFocus come as the focus enters and leaves the
  // control or any constituent; GotFocus and LostFocus only for the control's own window.
  virtual void UserControl_MouseDown(int button, int shift, float x, float y) {}
  virtual void UserControl_MouseMove(int button, int shift, float x, float y) {}
  virtual void UserControl_MouseUp(int button, int shift, float x, float y) {}
  virtual void UserControl_Click() {}
  virtual void UserControl_DblClick() {}
  virtual void UserControl_KeyDown(int& keyCode, int shift) {}
  virtual void UserControl_KeyPress(int& keyAscii) {}
  virtual void UserControl_KeyUp(int& keyCode, int shift) {}
  virtual void UserControl_EnterFocus() {}
  virtual void UserControl_ExitFocus() {}
  virtual void UserControl_GotFocus() {}
  virtual void UserControl_LostFocus() {}
  virtual void UserControl_AccessKeyPress(int keyAscii) {}

 private:
  friend struct ui_detail::FaceEvents;
  static LRESULT windowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT onMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  void propertiesReady();
  void applyBorder();

  ComPtr<IControlSite> site_;
  HWND hwnd_ = 0;
  ScaleSpace scale_;
  std::unique_ptr<ControlHost> controls_;
  std::int32_t width_ = 3600, height_ = 2400;  // twips
  COLORREF backColor_;
  COLORREF foreColor_;
  FontSpec font_;
  bool enabled_ = true;
  bool keyPreview_ = false;
  bool defaultCancel_ = false;
  int mousePointer_ = 0;
  std::string accessKeys_;
  int borderStyle_ = 0;
  int appearance_ = 1;
  int backStyle_ = 1;
  ComPtr<IPicture> maskPicture_;
  COLORREF maskColor_ = 0x8000000Fu;
  bool ready_ = false;     // InitProperties or ReadProperties has run
  bool onScreen_ = false;  // Show raised, Hide not since
};

}  // namespace plat
