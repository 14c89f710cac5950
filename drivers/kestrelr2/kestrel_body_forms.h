// The forms of the Kestrel R2's bodies that the earlier Kestrel runs as its own with its own
// parameters: the new echo rejection profile with its progress text and read-back.
//
// Contract:
// - Each form is the whole body of its DD method on the run it is given; the parameters are
//   what the two models' DD methods differ in, nothing else.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/method_run.h"

namespace KestrelR2::Bodies {

using DriverFramework::MethodRun;

// What the new echo rejection profile's DD methods differ in: the progress text and the
// transactions of commands 155 and 156 that read the echo list back.
struct EchoProfileForm {
  std::string_view progress;
  std::int16_t lastLocations;               // 155 transactions 0 to this
  std::span<const std::int16_t> strengths;  // 156 transactions, in order
};
void newEchoRejectionProfile(MethodRun& run, const EchoProfileForm& form);

}  // namespace KestrelR2::Bodies
