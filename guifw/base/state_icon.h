// The state icon of a display row: a static window of the control's dialog, subclassed, that
// paints one 16 x 16 image of the state index over the static's own painting. The images are
// one image list per control library (its LibraryShare), made by the library's first state
// icon from its state pictures (bitmaps 4200 to 4217 in the order of the indexes, cyan
// transparent; a missing picture replaced by 4200, a missing 4200 leaving no list) and
// destroyed with its last one.
//
// Indexes: 0 to 14 the SDK observer states, 15 a received value the control cannot show, 16 a
// write running, 17 a change that waits for confirmation; a negative index or one beyond the
// list draws nothing. WM_GETTEXT and WM_GETTEXTLENGTH answer "state(<index>)".
#pragma once

#include <cstdint>
#include <string>

#include "guifw/base/library_share.h"
#include "guifw/base/subclassed_window.h"

namespace GuiFrameworkBase {

class CStateIconCtrl : public SubclassedWindow {
 public:
  explicit CStateIconCtrl(LibraryShare& share);
  ~CStateIconCtrl() override;

  // Stores the index and answers it; the caller invalidates the window.
  std::int32_t SetState(std::int32_t index);
  std::int32_t GetState() const { return m_nState; }
  static std::string FormatStateText(std::int32_t index);

 protected:
  bool ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                            plat::LRESULT& result) override;

 private:
  bool AddBitmap(std::uint32_t number);
  plat::LRESULT OnPaint(plat::WPARAM wParam, plat::LPARAM lParam);
  plat::LRESULT OnGetText(plat::WPARAM size, plat::LPARAM buffer) const;

  LibraryShare& share_;
  std::int32_t m_nState = -1;
};

}  // namespace GuiFrameworkBase
