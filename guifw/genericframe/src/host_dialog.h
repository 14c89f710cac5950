// The shape of the frame's dialogs that live in its panes (the four panel hosts, the display
// host and the display navigation bar): a dialog made from a template of the frame's resources
// as a child window and kept by its object, with the container of a hosted control.
//
// - Create makes the dialog once; WM_INITDIALOG is the first message the host sees, and a
//   failure the host raises there is raised by Create, the dialog destroyed again. Any other
//   failure of a message is swallowed (a window message has nobody to raise to).
// - OnDestroyed runs when the window goes (DestroyWindow, or with its parent), before the
//   window and the container are forgotten. The derived host destroys the window in its own
//   destructor when it must hear OnDestroyed; the base's destructor destroys it unheard.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "guifw/genericframe/src/frame_resources.h"
#include "platform/objects/unknown.h"
#include "platform/win/types.h"

namespace CRVH__000GenericDtmFrame {

class CGuiHostDialog {
 public:
  CGuiHostDialog(const CGuiHostDialog&) = delete;
  CGuiHostDialog& operator=(const CGuiHostDialog&) = delete;
  virtual ~CGuiHostDialog();

  // Makes the dialog as a child of parent; its window, or 0 when it cannot be made (a window
  // already made is answered again).
  plat::HWND Create(plat::HWND parent);
  // Destroys the dialog when it exists.
  void DestroyWindow();
  plat::HWND window() const { return window_; }
  bool IsWindow() const;

 protected:
  // The dialog's template is found among the library's own resources.
  explicit CGuiHostDialog(std::uint32_t dialogResource);
  // The host's messages; true when handled, the answer in result.
  virtual bool ProcessWindowMessage(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                                    plat::LPARAM lParam, plat::LRESULT& result) = 0;
  // The window is going: the host lets go of its controls.
  virtual void OnDestroyed() {}
  // An "AtlAxWin" container for progId (made at the rectangle, or filling the client area when
  // it is null) and the control it hosts; 0 and null when it cannot be made.
  plat::HWND createContainer(std::string_view progId, const plat::RECT* place,
                             plat::ComPtr<plat::Unknown>& control);
  // Remembers a failure inside WM_INITDIALOG for Create to raise.
  void keepFailure(std::exception_ptr failure) { failure_ = std::move(failure); }

  plat::HWND window_ = 0;
  plat::HWND container_ = 0;

 private:
  friend struct FrameHostsProbe;

  static plat::LONG_PTR dialogProc(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                                   plat::LPARAM lParam);

  std::uint32_t dialogResource_;
  std::exception_ptr failure_;
};

}  // namespace CRVH__000GenericDtmFrame
