// What the emulated device of a model keeps in its status history, for tests that read the
// history through a driver and check what they got against the device.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "standins/emulator/process_commands.h"

namespace testing_support {

// The number of earlier events the emulated device of the driver's project keeps (0 for a
// device that models no history).
inline std::size_t emulatedHistoryEvents(std::string_view project) {
  const HartEmulator::ProcessMap* map =
      HartEmulator::processMapFor(std::string(project) + ".DDDataModel");
  return map ? map->history.size() : 0;
}

}  // namespace testing_support
