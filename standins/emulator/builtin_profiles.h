// The profiles of the device models the emulator knows by their driver's project name: the
// text form of device_profile.h, with identity, texts and believable start values.
#pragma once

#include <string_view>

namespace HartEmulator {

// The profile text of the model whose driver has that project name ("VXRHCRV56E50202",
// "VXRHCRV00005600E20301", "VXRHCRV56E40101", compared without regard to case); empty for a
// model without one.
std::string_view builtinProfile(std::string_view project);

}  // namespace HartEmulator
