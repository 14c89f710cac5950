// The stand-in emulator program as the test wrapper's fuzz entry and tests need it: its classes
// in the class table.
#pragma once

#include "standins/emulator/emulator_program.h"

namespace testing_support {

inline void registerTestCommProgram() { HartEmulator::registerEmulatorProgram(); }

}  // namespace testing_support
