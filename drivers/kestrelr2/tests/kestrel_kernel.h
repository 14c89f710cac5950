// The kernel the Kestrel R2's relation, array and collection tests run on: the drivers' listed
// kernel (drivers/common/tests/listed_kernel.h).
#pragma once

#include "drivers/common/tests/listed_kernel.h"

namespace kestrel_tests {

using namespace VXRHartTypes;
using plat::ComPtr;
using KestrelKernel = driver_framework_tests::ListedKernel;

}  // namespace kestrel_tests
