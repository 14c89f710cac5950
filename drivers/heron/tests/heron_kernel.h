// The kernel the Heron's relation, array and collection tests run on: the drivers' listed
// kernel (drivers/common/tests/listed_kernel.h).
#pragma once

#include "drivers/common/tests/listed_kernel.h"

namespace heron_tests {

using namespace VXRHartTypes;
using plat::ComPtr;
using HeronKernel = driver_framework_tests::ListedKernel;

}  // namespace heron_tests
