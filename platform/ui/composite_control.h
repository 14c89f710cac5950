// The base of a hosted control whose window is a dialog made from a template resource of its
// library (every display control of the GUI framework is one).
//
// Contract:
// - CreateControlWindow makes the control's dialog from its template (resources.h: the instance
//   and number the control was constructed with) as a hidden child of the parent with
//   WS_EX_CONTROLPARENT, at the template's size; without the template it makes no window.
// - The derived control's dialogMessage gets the dialog's messages, WM_INITDIALOG first (hWnd()
//   answers the dialog from then on); true handles one with the answer given (as
//   SetDlgMsgResult hands it to the dialog). What it leaves goes to DefDlgProc and the input
//   half of the layer.
// - templateSizePixels is the template's size in pixels (dialog units of its font under the
//   thread's text metric).
// - It answers IPreTranslateMessage with IsDialogMessage of its dialog (a derived control may
//   override PreTranslateMessage).
// - It persists only its extent: "_ExtentX" and "_ExtentY" in hundredths of a millimetre;
//   InitProperties takes the template's size, ReadProperties the saved one (the window follows).
// - The control leaves its dialog as it goes: its dialog procedure stops reaching it, and the
//   dialog is destroyed.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/errors/errors.h"
#include "platform/objects/unknown.h"
#include "platform/ui/control_faces.h"
#include "platform/ui/control_host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/pre_translate.h"

namespace plat::ui {

class PLAT_API CompositeControl : public Implements<IHostedControl, IPreTranslateMessage> {
 public:
  void SetSite(IControlSite* site) override;
  HWND CreateControlWindow(HWND parent) override;
  void InitProperties() override;
  void ReadProperties(ControlPropertyBag& bag) override;
  void WriteProperties(ControlPropertyBag& bag) override;
  void AmbientChanged(std::string_view) override {}
  bool PreTranslateMessage(const MSG& msg) override;

  HWND hWnd() const { return hwnd_; }
  HINSTANCE resourceInstance() const { return instance_; }
  // The template; null when the library has no such resource.
  const DialogTemplate* dialogTemplate() const;
  SIZE templateSizePixels() const;
  // The control's extent in pixels; setting it sizes the window.
  SIZE extent() const { return extent_; }
  void setExtent(SIZE pixels);
  IControlSite* site() const { return site_.get(); }

 protected:
  CompositeControl(HINSTANCE instance, std::uint32_t dialogNumber);
  ~CompositeControl() override;

  // The dialog's messages: true when handled, with the answer in result.
  virtual bool dialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return false;
  }

 private:
  static LONG_PTR dialogProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

  HINSTANCE instance_;
  std::uint32_t dialogNumber_;
  HWND hwnd_ = 0;
  SIZE extent_;
  ComPtr<IControlSite> site_;
};

template <class... Faces>
using CompositeControlFaces = ControlFaces<CompositeControl, Faces...>;

}  // namespace plat::ui
