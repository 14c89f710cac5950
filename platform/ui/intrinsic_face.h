// Inside the window layer: the base of the intrinsic controls' form face. It sites the control,
// makes its window of the class the derived control names and becomes the window's face (the
// input router raises its mouse, key and focus events), answers IDispatch from the member
// table the derived class builds on the common members, and raises events through the site.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/ui/control_host.h"
#include "platform/ui/internal.h"

namespace plat::ui_detail {

// The common events' arguments and identifiers.
inline constexpr EventArgument kMouseEventArgs[] = {
    {"Button", VT_I2}, {"Shift", VT_I2}, {"X", VT_R4}, {"Y", VT_R4}};
inline constexpr EventArgument kKeyEventArgs[] = {{"KeyCode", VT_I2, true}, {"Shift", VT_I2}};
inline constexpr EventArgument kKeyPressArgs[] = {{"KeyAscii", VT_I2, true}};
inline constexpr ControlEvent kClickEvent = describeEvent("Click", -600);
inline constexpr ControlEvent kDblClickEvent = describeEvent("DblClick", -601);
inline constexpr ControlEvent kKeyDownEvent = describeEvent("KeyDown", -602, kKeyEventArgs);
inline constexpr ControlEvent kKeyPressEvent = describeEvent("KeyPress", -603, kKeyPressArgs);
inline constexpr ControlEvent kKeyUpEvent = describeEvent("KeyUp", -604, kKeyEventArgs);
inline constexpr ControlEvent kMouseDownEvent = describeEvent("MouseDown", -605, kMouseEventArgs);
inline constexpr ControlEvent kMouseMoveEvent = describeEvent("MouseMove", -606, kMouseEventArgs);
inline constexpr ControlEvent kMouseUpEvent = describeEvent("MouseUp", -607, kMouseEventArgs);

class IntrinsicControl : public Implements<IHostedControl, IControlEvents, IDispatch>,
                         public ControlFace,
                         private FontListener {
 public:
  ~IntrinsicControl() override;

  // IHostedControl.
  void SetSite(IControlSite* site) override { site_ = site; }
  HWND CreateControlWindow(HWND parent) override;
  void InitProperties() override;
  void ReadProperties(ControlPropertyBag& bag) override;
  void WriteProperties(ControlPropertyBag& bag) override;
  void AmbientChanged(std::string_view name) override {}
  // IDispatch.
  HRESULT GetIDsOfNames(std::string_view name, DispId* id) override;
  HRESULT Invoke(DispId id, std::uint16_t flags, std::vector<Variant>& args,
                 Variant* result) override;

  // The face's events from the router.
  void faceMouse(Mouse kind, int button, int shift, int x, int y) override;
  void faceClick() override;
  void faceDblClick() override;
  void faceKeyDown(int& keyCode, int shift) override;
  void faceKeyPress(int& keyAscii) override;
  void faceKeyUp(int& keyCode, int shift) override;
  void faceGotFocus() override;
  void faceLostFocus() override;

  HWND hWnd() const { return hwnd_; }
  // Raises an event of the control's table by name (nothing for a name it does not list).
  void raise(std::string_view name, std::span<Variant> args = {});
  // The derived object from a dispatch member's self.
  template <class T>
  static T& self(void* p) {
    return *static_cast<T*>(static_cast<IntrinsicControl*>(p));
  }
  // The common members (Refresh, colours, font, hWnd) followed by the derived class's own.
  static std::vector<DispatchMember> withCommonMembers(std::span<const DispatchMember> own);
  // Refresh alone, for a control without the others (a line).
  static DispatchMember refreshMember();
  [[noreturn]] static void invalidValue(std::string_view source);

  const FontSpec& font() const { return font_; }
  void setFont(const FontSpec& font);
  // The Font object (made from the font on first use). Assigning one shares it: a change of
  // any of its properties shows on the control.
  IFontObject* fontObject();
  void setFontObject(ComPtr<IFontObject> font);
  COLORREF foreColor() const { return foreColor_; }
  void setForeColor(COLORREF color);
  COLORREF backColor() const { return backColor_; }
  void setBackColor(COLORREF color);

 protected:
  IntrinsicControl(COLORREF foreColor, COLORREF backColor);

  virtual const DispatchTable& table() const = 0;
  virtual std::string_view windowClass() const = 0;
  virtual DWORD windowStyle() const = 0;
  virtual DWORD windowExStyle() const { return 0; }
  // After the window is made, with the properties set: the derived class hands them to it.
  virtual void windowMade() {}
  // Every message of the control's window, first (a subclass of the face): the reflected
  // notifications (OCM_) and timers the form face raises its events from; nullopt passes it on.
  virtual std::optional<LRESULT> onMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return std::nullopt;
  }
  // The window of the container the control sits in.
  virtual HWND containerWindow() const { return hwnd_ ? GetParent(hwnd_) : 0; }
  // Shows a change of a property: the window repaints.
  virtual void repaint() { InvalidateRect(hwnd_, nullptr); }
  // The container's scale (twips when it has none): a length in pixels across (horizontal) or
  // down in it, a point of its client area in it, and a length in it in pixels.
  double containerLength(int pixels, bool horizontal) const;
  double containerPosition(int pixels, bool horizontal) const;
  int pixelsOfLength(double length, bool horizontal) const;
  // Sets or clears style bits of the window (styles its class reads at each use); a change
  // repaints.
  void setStyleBits(DWORD bits, bool on);
  // Makes the window the face's: its input events and its messages come here.
  void attachWindow(HWND h);
  // Properties: read (from the bag, or the defaults with an empty one) and written.
  virtual void readProperties(ControlPropertyBag& bag) = 0;
  virtual void writeProperties(ControlPropertyBag& bag) = 0;

  // BorderStyle (0 none, 1 fixed single) and Appearance (0 flat, 1 3-D) of a control with a
  // border (a text box, a picture box): the window's border follows them (a frame draws its
  // own edge instead).
  virtual void applyBorder();
  virtual void bordersChanged() {}
  static bool validBorder(std::int32_t borderStyle, std::int32_t appearance) {
    return borderStyle >= 0 && borderStyle <= 1 && appearance >= 0 && appearance <= 1;
  }
  void writeBorder(ControlPropertyBag& bag) const;
  // The BorderStyle (false) or Appearance (true) member: 380 outside 0 and 1.
  static Variant borderProperty(void* p, std::uint16_t kind, DispatchArgs& args, bool appearance);

  ComPtr<IControlSite> site_;
  HWND hwnd_ = 0;
  std::int32_t borderStyle_ = 1, appearance_ = 1;

 private:
  static LRESULT faceSubclass(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                              DWORD_PTR refData);
  void made();
  void FontChanged(std::string_view property) override;
  FontSpec ambientFont() const;
  // The saved "Font", or else the font of the design properties FontName, FontSize, FontBold,
  // FontItalic and FontUnderline over the ambient one.
  ComPtr<IFontObject> readFontProperties(ControlPropertyBag& bag) const;
  FontSpec font_;
  ComPtr<IFontObject> fontObject_;
  COLORREF foreColor_;
  COLORREF backColor_;
  bool ready_ = false;
};

// A windowless control of the form face (a label, an image, a line, a shape): its container
// paints it (window_paint.h) and gives it the mouse; it takes no focus.
class WindowlessFace : public IntrinsicControl, public WindowlessControl {
 public:
  HWND CreateControlWindow(HWND parent) override;
  void mouse(WindowlessControl::Mouse kind, int button, int shift, POINT at) override;

 protected:
  using IntrinsicControl::IntrinsicControl;
  std::string_view windowClass() const override { return {}; }
  DWORD windowStyle() const override { return 0; }
  void repaint() override;
  HWND containerWindow() const override { return container_; }
  // The scale of the container the control is placed in (twips when it has none).
  const ScaleSpace& containerScaleSpace() const;
  // Places the control at a rectangle of its container's client area, in pixels.
  void placeAt(const RECT& pixels);
  // Its place in its container's client area, in pixels (nullopt without a site).
  std::optional<RECT> currentPlace() const;

  HWND container_ = 0;
};

// The controls' factories (the class table's rows).
HRESULT createTextBox(const Iid& iid, void** out);
HRESULT createHScrollBar(const Iid& iid, void** out);
HRESULT createVScrollBar(const Iid& iid, void** out);
HRESULT createTimer(const Iid& iid, void** out);
HRESULT createCommandButton(const Iid& iid, void** out);
HRESULT createCheckBox(const Iid& iid, void** out);
HRESULT createOptionButton(const Iid& iid, void** out);
HRESULT createFrame(const Iid& iid, void** out);
HRESULT createLabel(const Iid& iid, void** out);
HRESULT createPictureBox(const Iid& iid, void** out);
HRESULT createImage(const Iid& iid, void** out);
HRESULT createLine(const Iid& iid, void** out);
HRESULT createShape(const Iid& iid, void** out);
HRESULT createComboBox(const Iid& iid, void** out);
HRESULT createListBox(const Iid& iid, void** out);
HRESULT createTabStrip(const Iid& iid, void** out);
HRESULT createImageList(const Iid& iid, void** out);
HRESULT createProgressBar(const Iid& iid, void** out);
HRESULT createRichTextBox(const Iid& iid, void** out);

// Drawing helpers the controls share: a caption with its access key ("&x") underlined.
// Answers the caption without the "&" marks and the index of the underlined character in it
// (npos for none).
std::pair<std::string, std::size_t> captionParts(std::string_view caption);

}  // namespace plat::ui_detail
