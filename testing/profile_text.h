// The text of the emulator's builtin profile of a model, with one of its lines replaced or more
// lines added: a device of that model that differs in one respect, for a profile file handed to
// a program; and the builtin profile read, for a device of the test's own.
#pragma once

#include <string>
#include <string_view>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/device_profile.h"

namespace testing_support {

// The builtin profile of the driver's project with the line `from` replaced by `to`; the
// unchanged profile when it has no such line.
inline std::string builtinProfileWith(std::string_view project, std::string_view from,
                                      std::string_view to) {
  std::string text(HartEmulator::builtinProfile(project));
  const std::string line = "\n" + std::string(from) + "\n";
  const auto at = text.find(line);
  if (at != std::string::npos) text.replace(at + 1, from.size(), to);
  return text;
}

// The builtin profile of the driver's project followed by the lines (a fault, say); later lines
// win over earlier ones.
inline std::string builtinProfileAnd(std::string_view project, std::string_view lines) {
  std::string text(HartEmulator::builtinProfile(project));
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text + std::string(lines) + "\n";
}

// The builtin profile of the driver's project, read.
inline HartEmulator::DeviceProfile builtinDevice(std::string_view project) {
  return HartEmulator::readProfile(HartEmulator::builtinProfile(project));
}

}  // namespace testing_support
