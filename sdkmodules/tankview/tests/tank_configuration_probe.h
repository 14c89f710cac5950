// What the tank configuration's tests, fuzz entry and benchmark read of what it read, which the
// configuration itself never hands out (both are absent until a file was read), and their way
// in without a file: the bytes a file would hold, read as ReadConfiguration reads the file's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/xml/xml.h"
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
  static void ReadConfigurationText(clsConfiguration& c, std::string_view text) {
    c.forget();
    if (text.size() > kLargestConfigurationFile) return;
    plat::XmlDocument document;
    if (plat::ignoreErrors([&] {
          if (!document.loadXML(text)) plat::raiseError(plat::rt::PathFileAccess);
        }) != 0)
      return;
    c.read(document);
  }
};

}  // namespace CRVTankView_E4
