// What the kernel's and the job engine's tests read of the secure kernel, which the kernel itself
// never hands out: the number of calls waiting for DoBufferedActions.
#pragma once

#include <cstddef>

#include "stdlib/kernel/secure_kernel.h"

namespace VXRHCRVH__000Vav {

struct SecureKernelProbe {
  static std::size_t waitingCalls(const clsSecureKernel& k) { return k.buffer_.size(); }
};

}  // namespace VXRHCRVH__000Vav
