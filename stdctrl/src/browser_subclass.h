// clsIESubclass: silences the right mouse button (and on request the command messages) of the
// embedded browsers below a window, through window subclassing.
//
// Contract:
// - AttachBrowser detaches first when attached, then finds below the parent each child of
//   class "Shell Embedding" in the order of the children, its child "Shell DocObject View"
//   (the view) and that one's child "Internet Explorer_Server" (the document); a missing window
//   is 0, and so is every window looked for below it. It registers for 0x204, 0x205 and 0x206
//   of each document and, with NoHotKey, for 0x111 of each view. Every error is ignored and
//   counted: True when there was none (a parent without browser gives one entry of 0 windows,
//   whose registrations fail, so False); attached either way.
// - DetachBrowser: False when not attached; else removes the registrations of the non-zero
//   windows and answers True when nothing failed.
// - WindowProc answers 0 for every message: the browser never sees them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/weak_ref.h"
#include "platform/win/types.h"
#include "stdctrl/ctrl_interfaces.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::string_view kIESubclassProgId = "VXRHCRVH__000Ctrl.clsIESubclass";

struct _clsIESubclass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{0CA19742-45FE-4CED-94EA-C3A63DD200A1}",
                       "{D133D25D-4EB4-49AD-A9AE-CBDB7CB44392}");
  virtual bool AttachBrowser(plat::HWND lhWndParent, bool NoHotKey) = 0;
  virtual bool DetachBrowser() = 0;
};

class clsIESubclass final
    : public plat::Implements<_clsIESubclass, ISubclass, plat::WeakReferenceable> {
 public:
  bool AttachBrowser(plat::HWND lhWndParent, bool NoHotKey) override;
  bool DetachBrowser() override;
  std::int32_t WindowProc(std::int32_t hwnd, std::int32_t iMsg, std::int32_t wParam,
                          std::int32_t lParam) override;

 private:
  friend struct BrowserSubclassProbe;

  // The windows found by the last AttachBrowser, in step.
  std::vector<plat::HWND> documents_;
  std::vector<plat::HWND> views_;
  bool noHotKey_ = false;
  bool attached_ = false;
};

}  // namespace VXRHCRVH__000Ctrl
