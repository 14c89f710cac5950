#include "stdlib/infra/locks.h"

namespace VXRHCRVH__000Vav {

CLockObject::~CLockObject() { release(); }

void CLockObject::release() noexcept {
  if (gui_ && locked_) plat::ignoreErrors([&] { gui_->ReleaseUILock(id_); });
  gui_ = nullptr;
  locked_ = false;
  id_ = 0;
}

void CLockObject::SetLock(VXRHartComps::IDDDTMGUI* newGui) {
  release();
  gui_ = newGui;
  if (!gui_) return;
  plat::ignoreErrors([&] {
    id_ = gui_->SetUILock();
    locked_ = true;
  });
}

}  // namespace VXRHCRVH__000Vav
