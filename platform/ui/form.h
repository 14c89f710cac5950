// Forms: top-level windows with the form face of the form runtime. A deliverable derives its
// forms from Form and overrides the event members it handles; the events are raised by the
// form's window procedure from the messages the window gets (WM_ACTIVATE, WM_SIZE, WM_PAINT,
// WM_CLOSE), so a subclass that swallows a message swallows its event too.
//
// Contract:
// - Load creates the window hidden and raises Load once; a loaded form that is never shown
//   stays hidden. Show loads when needed, places the window on its first showing by
//   StartUpPosition (manual, centre owner, centre screen), shows it and activates it.
// - Activation is per thread: activating a form sends WM_ACTIVATE (WA_INACTIVE) to the active
//   one, then WM_ACTIVATE (WA_ACTIVE) to the form: Deactivate, then Activate. Hiding or unloading
//   the active form deactivates it. activeForm() is Screen.ActiveForm.
// - Unload raises QueryUnload (unload mode: vbFormCode; vbFormControlMenu when the window was
//   closed) and then Unload; a cancel of either keeps the form loaded and answers false.
//   Unloading destroys the window; the form can be loaded again.
// - Left, Top, Width and Height are in twips (15 a pixel); the headless form has no frame: its
//   window and client area are one. ScaleMode and the scale of the client area are the form's
//   ScaleSpace. A setter that changes nothing sends nothing.
// - Caption goes to the window text (WM_SETTEXT). BackColor is the colour the paint erases
//   with.
// - ZOrder 0 brings the form to the front of the thread's top-level windows, 1 sends it to the
//   back; showing a form brings it to the front. Another position raises 5.
// - Icon is a picture (Nothing by default); a picture that is not an icon raises 380.
// - Controls is the form's collection of controls (its host), there while the form is loaded
//   (91 otherwise); the designed controls (designedControls) are made in it as the form loads,
//   before its Load event; a row that fails fails the Load with the form unloaded. ActiveControl
//   answers the extender of the control that has the focus or holds it, Nothing when none of the
//   form's controls has it. KeyPreview is kept (false at first).
// - AutoRedraw: while true the form's drawing goes to its persistent image (drawing()), and a
//   paint repaints from it without raising Paint; Cls clears it to the background; a change of
//   size starts it afresh. Turning it off keeps nothing and repaints with Paint.
// - The object must outlive its window's messages: destroying a loaded form destroys its
//   window without events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/draw/canvas.h"
#include "platform/errors/errors.h"
#include "platform/ui/control_host.h"
#include "platform/ui/designed_form.h"
#include "platform/ui/scale.h"
#include "platform/win/picture.h"
#include "platform/win/win.h"

namespace plat {
namespace ui_detail {
struct FaceEvents;
}

enum FormBorderStyleConstants : int {
  vbBSNone = 0,
  vbFixedSingle = 1,
  vbSizable = 2,
  vbFixedDialog = 3,
  vbFixedToolWindow = 4,
  vbSizableToolWindow = 5,
};
enum StartUpPositionConstants : int {
  vbStartUpManual = 0,
  vbStartUpOwner = 1,
  vbStartUpScreen = 2,
  vbStartUpWindowsDefault = 3,
};
enum QueryUnloadConstants : int { vbFormControlMenu = 0, vbFormCode = 1 };
inline constexpr WPARAM WA_INACTIVE = 0, WA_ACTIVE = 1;

class PLAT_API Form {
 public:
  Form();
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void Load();
  bool loaded() const { return hwnd_ != 0; }
  void Show();
  void Hide();
  bool Unload();
  // Makes the form the active one (loads and shows it when needed).
  void Activate();
  bool Visible() const;
  HWND hWnd() const { return hwnd_; }

  std::string Caption() const;
  void Caption(std::string_view text);
  int BorderStyle() const { return borderStyle_; }
  void BorderStyle(int style);
  bool ControlBox() const { return controlBox_; }
  void ControlBox(bool on) { controlBox_ = on; }
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void ShowInTaskbar(bool on) { showInTaskbar_ = on; }
  int StartUpPosition() const { return startUpPosition_; }
  void StartUpPosition(int position);
  // The owner's window (a loaded form's hWnd; 0 for none): the form stays above it, centres
  // on it, and is unloaded with it. A window that is gone counts as none.
  HWND Owner() const { return IsWindow(owner_) ? owner_ : 0; }
  void Owner(HWND owner) { owner_ = owner; }
  bool Topmost() const;
  void Topmost(bool on);
  COLORREF BackColor() const { return backColor_; }
  void BackColor(COLORREF color);
  void ZOrder(int position = 0);
  ComPtr<IPicture> Icon() const { return icon_; }
  void Icon(IPicture* icon);
  // Key events reach the form first, before the focused control's (platform/ui/input_router.h).
  bool KeyPreview() const { return keyPreview_; }
  void KeyPreview(bool on) { keyPreview_ = on; }
  ControlHost& Controls();
  // The extender of the form's control that has the focus now, or holds it; null for none.
  ComPtr<IDispatch> ActiveControl() const;
  // The window of the control that has the focus, or holds it within it, as the focus code
  // keeps it (it stays while another form is active, and gets the focus back when this one is
  // activated); 0 for none.
  HWND activeControlWindow() const;
  bool AutoRedraw() const { return autoRedraw_; }
  void AutoRedraw(bool on);
  // The persistent image while AutoRedraw is on (91 otherwise or before Load).
  Canvas& drawing();
  void Cls();

  std::int32_t Left() const { return left_; }
  std::int32_t Top() const { return top_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  void Left(std::int32_t twips) { Move(twips, top_, width_, height_); }
  void Top(std::int32_t twips) { Move(left_, twips, width_, height_); }
  void Width(std::int32_t twips) { Move(left_, top_, twips, height_); }
  void Height(std::int32_t twips) { Move(left_, top_, width_, twips); }
  void Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

  ScaleSpace& scale() { return scale_; }
  const ScaleSpace& scale() const { return scale_; }

  // The cursor over the form's own area (platform/ui/input_router.h); 380 for another value.
  int MousePointer() const { return mousePointer_; }
  void MousePointer(int pointer);
  // Shows the form modally (style 1: vbModal) and returns when it is hidden or unloaded.
  void Show(int style, HWND owner = 0);

  // Renders the form (its paint, then its children) onto the target.
  void render(CanvasTarget& target);

  // The form of a window, null for another window.
  static Form* fromWindow(HWND h);

 protected:
  // The designed controls, made as the form loads: a derived form answers its constexpr table.
  virtual std::span<const DesignedControl> designedControls() const { return {}; }

  // The events. A handler sets cancel to keep the form.
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
  virtual void Form_Unload(int& cancel) {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_Paint(Canvas& canvas) {}
  // Input: buttons, shift state and coordinates in the form's scale units.
  virtual void Form_MouseDown(int button, int shift, float x, float y) {}
  virtual void Form_MouseMove(int button, int shift, float x, float y) {}
  virtual void Form_MouseUp(int button, int shift, float x, float y) {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_KeyDown(int& keyCode, int shift) {}
  virtual void Form_KeyPress(int& keyAscii) {}
  virtual void Form_KeyUp(int& keyCode, int shift) {}

 private:
  friend struct ui_detail::FaceEvents;
  static LRESULT windowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT onMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  bool unload(int mode);
  void place();
  void dropWindow();

  HWND hwnd_ = 0;
  std::int32_t left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;  // twips
  int borderStyle_ = vbSizable;
  bool controlBox_ = true;
  bool showInTaskbar_ = true;
  int startUpPosition_ = vbStartUpWindowsDefault;
  bool placed_ = false;
  bool topmost_ = false;
  int mousePointer_ = 0;
  HWND owner_ = 0;
  COLORREF backColor_;
  std::string caption_;
  ScaleSpace scale_;
  ComPtr<IPicture> icon_;
  bool keyPreview_ = false;
  bool autoRedraw_ = false;
  std::unique_ptr<ControlHost> controls_;
  std::unique_ptr<Canvas> image_;  // the persistent image while AutoRedraw is on
};

// Screen.ActiveForm: the thread's active form, null when none.
PLAT_API Form* activeForm();

}  // namespace plat
