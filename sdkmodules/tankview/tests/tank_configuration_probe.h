// What the tank configuration's tests, fuzz entry and benchmark read of what it read, which the
// configuration itself never hands out: both are absent until a file was read.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdkmodules/tankview/src/tank_configuration.h"

namespace CRVTankView_E4 {

struct TankConfigurationProbe {
  static const std::optional<std::vector<std::pair<std::string, std::string>>>& entries(
      const clsConfiguration& c) {
    return c.m_Entries;
  }
  static const std::optional<std::vector<clsMode>>& modes(const clsConfiguration& c) {
    return c.m_Modes;
  }
};

}  // namespace CRVTankView_E4
