// Fuzzing that reaches the real objects: one DTM instance of an installed driver, made by the
// entry object's class identifier through a registry of the process's own (the source tree's
// default registry with the built servers registered into it), hosted by the stand-in frame
// and, when a reader needs the device, on the frame's HART channel in front of the driver's
// emulated device. The clock is a manual one: a whole job runs in no time.
//
// The readers of outside input are rows of one table (reachEntries()); each belongs to a
// target (a fuzz program and its committed corpus, reachTargets()). A new driver adds a row to
// reachDrivers(); a window library or a driver with readers of its own adds rows to the
// entries: no new harness.
//
// An input is "<entry>[ <number>]\n<rest>": the first line names the entry of the target (an
// input whose first line names none goes whole to the target's first entry). The number (0
// when missing) modulo the drivers' count picks the driver; the number divided by that count
// is the entry's own choice (which exchange is answered with the rest, ...).
//
// Every call answers (an error code or a result) and the instance stays usable: after an entry
// ran on a configured instance it must still answer a request for its parameter document and a
// save, and give its information document, else the program stops (abort), as the
// sanitizers stop it on a memory fault or a leak.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace testing_support::reach {

// A device driver the targets reach: its sub-device type as the registry names it and the
// server library that holds it.
struct ReachDriver {
  std::string_view subDeviceType;
  std::string_view server;
};

enum class ReachTarget : std::uint8_t {
  FrameDocuments,    // the frame's documents into a configured instance
  ChannelResponses,  // the channel's response documents as the frame hands them in
  SavedState,        // a saved stream, a property-bag image, an import
  FrameRun,          // the command-line frame's answers file, download assignments, profile
};

struct ReachInput {
  std::string_view rest;  // the input after the entry's line
  std::uint32_t choice = 0;
};

class ReachInstance;

// A reader of outside input: what the input is handed to.
struct ReachEntry {
  ReachTarget target;
  std::string_view name;
  void (*read)(const ReachDriver& driver, const ReachInput& input);
};

// A target: its fuzz program's name and its committed corpus (relative to the source tree).
struct ReachTargetInfo {
  ReachTarget target;
  std::string_view program;
  std::string_view corpus;
};

std::span<const ReachDriver> reachDrivers();
std::span<const ReachEntry> reachEntries();
std::span<const ReachTargetInfo> reachTargets();

// Runs one input of the target (the fuzz programs' entry and the corpus replay's) in the
// process's set-up (made by the first input), which it meets as a fresh process would: what
// the process keeps across inputs (the registry, the servers loaded, the drivers' commands, the
// emulated devices nobody exchanged with) is as it was set up, on a clock that starts anew
// (reach_instance.h). With an account given, what the objects answered is appended to it: the
// frame's calls and the device's exchanges of each instance, the documents the instance gave
// after the entry's call, the command-line frame's output, errors and exit status. An input
// answers the same account alone and after any other.
void runInput(ReachTarget target, const std::uint8_t* data, std::size_t size,
              std::string* account = nullptr);

// The input that hands rest to the named entry (for the seed writer and the tests).
std::string inputFor(std::string_view entry, std::string_view rest, std::uint32_t number = 0);

// Writes seeds made from the real objects' output (saved states, exports, the documents the
// instance gives, its device's replies) into the targets' corpus folders under the source
// folder; answers how many it wrote.
std::size_t writeSeeds(const std::string& sourceFolder);

}  // namespace testing_support::reach
