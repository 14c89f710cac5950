// A user-interface lock held for the life of an object.
#pragma once

#include <cstdint>

#include "interfaces/hartcomps/gui.h"

namespace VXRHCRVH__000Vav {

// Locks the user interface of a GUI manager from SetLock until the object is destroyed, which
// returns exactly the lock it took. Errors of the GUI manager are ignored.
class CLockObject {
 public:
  CLockObject() = default;
  ~CLockObject();
  CLockObject(const CLockObject&) = delete;
  CLockObject& operator=(const CLockObject&) = delete;

  // Takes a lock of the GUI manager (a lock taken before by this object is returned first).
  void SetLock(VXRHartComps::IDDDTMGUI* newGui);

 private:
  friend struct LockObjectProbe;

  void release() noexcept;

  plat::ComPtr<VXRHartComps::IDDDTMGUI> gui_;
  std::int32_t id_ = 0;
  bool locked_ = false;
};

}  // namespace VXRHCRVH__000Vav
