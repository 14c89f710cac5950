// The command-line frame's run: one DTM instance of the installed device family, made by the
// entry object's class identifier, hosted under its system tag in the frame's container and
// given the frame's HART channel in front of one emulated device; the steps of the command
// line run on it in order (frame_command_line.h).
//
// - The sub-device type is the one asked for, else the first installed one: the family keys
//   under "HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs" in the entry object's order (the key
//   "CORVANE" first, then each key whose "Family" is "CORVANE"), each key's sub-device types
//   in registry order, the first whose driver's data model ("<project>.DDDataModel", the
//   project being the text before the first ".") has a registered class. With none installed
//   and none asked for, the run says so on the output and answers 0. A family names each type
//   as the documents announce it (the driver's key name, "<project>.DDDataModel"); an asked-for
//   type is taken in any letter case, or by its project name alone.
// - The device answers from the profile file given, else from the driver's built-in profile,
//   else from a default profile with that driver; a profile without a driver gets it.
// - A new instance gets Environment, InitNew and Config; a loaded one its persisted stream,
//   Environment and Config. The first step that needs the device sets the communication and
//   waits until the instance is online.
// - Each online request waits for its report to the frame (OnUploadFinished,
//   OnDownloadFinished, OnInvokedFunctionFinished), at most kJobLimitMs of clock time.
// - Documents are printed on the output, each under a line naming it. A member that answers
//   E_NOTIMPL prints "<step>: not available" and the run goes on. Any other failure or
//   refusal ends the run: a line "dtmframe: " and what failed goes to the error stream, the
//   instance is released and the answer is 1. The frame's error messages (OnErrorMessage)
//   are printed on the error stream as they come, "<tag>: " and the message.
// - At the end the communication and the instance are released as a frame does:
//   PrepareToReleaseCommunication, ReleaseCommunication, PrepareToRelease, then the instance
//   is let go.
// Waits take their time from the thread's clock: a manual clock runs a run in no time.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "standins/frame/frame_command_line.h"

namespace FdtFrame {

inline constexpr std::string_view kFamily = "CORVANE";
inline constexpr std::uint32_t kJobLimitMs = 600'000;

// The installed sub-device types in the order above.
std::vector<std::string> installedSubDeviceTypes();

// Runs the command line's steps; answers the exit status (0, or 1 after a failure).
int runFrame(const FrameOptions& options, std::ostream& out, std::ostream& err);

}  // namespace FdtFrame
