// What the tests of the locks and of the job engine read of a lock object, which its owners
// never ask for: the identifier the GUI manager gave (0 while no lock is held).
#pragma once

#include <cstdint>

#include "stdlib/infra/locks.h"

namespace VXRHCRVH__000Vav {

struct LockObjectProbe {
  static std::int32_t LockId(const CLockObject& l) { return l.locked_ ? l.id_ : 0; }
};

}  // namespace VXRHCRVH__000Vav
