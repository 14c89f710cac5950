// The forms of the Kestrel R2's bodies that the earlier Kestrel runs as its own with its own
// parameters: the device resets, the loop test, the DAC trim and the way back from a fixed loop
// current with their loop current's reference sites, the new echo rejection profile with its
// progress text and read-back, the revision check with its highest matching revision.
//
// Contract:
// - Each form is the whole body of its DD method on the run it is given; the parameters are
//   what the two models' DD methods differ in, nothing else.
// - The loop current is the reference dynamic_variables[1].ANALOG_VALUE, resolved at each place
//   through its own sites (references.h).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/method_run.h"
#include "drivers/common/references.h"

namespace KestrelR2::Bodies {

using DriverFramework::BodyReference;
using DriverFramework::MethodRun;

// Command 253 with Type in reset_type after the question "Are You Sure?"; the long form between
// the loop warning and the loop note.
void reset(MethodRun& run, std::int16_t type, bool withLoopTexts);

// The loop current's places in the loop test: the 4 mA, 20 mA and Other choices and the
// confirmation of the fixed current.
struct LoopTestSites {
  BodyReference at4mA, at20mA, other, fixed;
};
void loopTest(MethodRun& run, const LoopTestSites& sites);

// The loop current's places in the DAC trim: the 4 mA level, the prompt's id, the 20 mA level,
// and per trim point the meter entry and the level put back.
struct DacTrimSites {
  BodyReference at4mA, id, at20mA, zeroMeter, zeroLevel, gainMeter, gainLevel;
};
void dacTrim(MethodRun& run, const DacTrimSites& sites);

// The loop current set to 0 at its place, then the passes of leaveFixedCurrent (method_locals.h).
void leaveFixedCurrentMode(MethodRun& run, const BodyReference& loopCurrent);

// What the new echo rejection profile's DD methods differ in: the progress text and the
// transactions of commands 155 and 156 that read the echo list back.
struct EchoProfileForm {
  std::string_view progress;
  std::int16_t lastLocations;               // 155 transactions 0 to this
  std::span<const std::int16_t> strengths;  // 156 transactions, in order
};
void newEchoRejectionProfile(MethodRun& run, const EchoProfileForm& form);

// The message Mismatch (naming the revision as %{0}) for a transmitter revision above Highest.
void checkTransmitterRev(MethodRun& run, std::int32_t highest, std::string_view mismatch);

}  // namespace KestrelR2::Bodies
