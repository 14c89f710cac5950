// The profiles of the device models the emulator knows by their driver's project name: the
// text form of device_profile.h, with identity, texts and believable start values.
#pragma once

#include <string>
#include <string_view>

#include "standins/emulator/device_profile.h"

namespace HartEmulator {

// The profile text of the model whose driver has that project name ("VXRHCRV56E50202",
// "VXRHCRV00005600E20301", "VXRHCRV56E40101", compared without regard to case); empty for a
// model without one.
std::string_view builtinProfile(std::string_view project);

// The Heron measuring flow in an open channel, the other application of that device (its
// built-in profile measures the level of a tank).
std::string_view heronFlowProfile();

// The profile of the emulated device of a driver's sub-device type
// ("VXRHCRV56E50202.DDDataModel"): the file's when one is named, else the built-in profile of
// the type's project (an empty profile for a model without one); where the profile names no
// driver, the project's data model. Raises ProfileError as loadProfile and readProfile do.
DeviceProfile deviceProfileFor(std::string_view subDeviceType, const std::string& file = {});

}  // namespace HartEmulator
