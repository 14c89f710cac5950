// The manager's tests meet it through the shared fixture of testing/: the real manager of a
// configured Vireo 3x R2 instance on the stand-in frame, offline or connected.
#pragma once

#include "testing/sdk_manager_instance.h"

namespace sdk_manager_tests {

using namespace testing_support::sdk_instance;

}  // namespace sdk_manager_tests
