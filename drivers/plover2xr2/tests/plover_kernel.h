// The kernel the Plover 2x R2's relation, array and collection tests run on: the drivers' listed
// kernel (drivers/common/tests/listed_kernel.h).
#pragma once

#include "drivers/common/tests/listed_kernel.h"

namespace plover_tests {

using namespace VXRHartTypes;
using plat::ComPtr;
using PloverKernel = driver_framework_tests::ListedKernel;

}  // namespace plover_tests
