// The fuzz entry of the tank view's configuration reader, shared by the fuzz program (`make
// fuzz`) and the replay of its corpus in the tests: any bytes as "TankViewConfig.XML", read,
// then everything the view asks of it. A mode it does not hold raises, as it may.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/errors/errors.h"
#include "sdkmodules/tankview/src/tank_configuration.h"
#include "sdkmodules/tankview/tests/tank_configuration_probe.h"

namespace tank_view_fuzz {

inline void configurationEntry(const std::uint8_t* data, std::size_t size) {
  CRVTankView_E4::clsConfiguration configuration;
  CRVTankView_E4::TankConfigurationProbe::ReadConfigurationText(
      configuration, std::string_view(reinterpret_cast<const char*>(data), size));
  std::string value;
  for (std::string_view key : {"DeviceName              ", "DevicePicture", "DeviceIcon",
                               "SourceForPercent", "TankPicturesPattern"})
    configuration.TakeEntry(key, value);
  (void)configuration.MeasType();
  if (CRVTankView_E4::TankConfigurationProbe::modes(configuration))
    for (const CRVTankView_E4::clsMode& m :
         *CRVTankView_E4::TankConfigurationProbe::modes(configuration))
      (void)configuration.TakeMode(m.EnumValue).Source;
  plat::ignoreErrors([&] { (void)configuration.TakeMode(0); });
}

}  // namespace tank_view_fuzz
