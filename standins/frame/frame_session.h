// The command-line frame's run: one DTM instance of the installed device family, made by the
// entry object's class identifier, hosted under its system tag in the frame's container and
// given the frame's HART channel in front of one emulated device; the steps of the command
// line run on it in order (frame_command_line.h).
//
// - The registry file the process reads (DTM_REGISTRY, else the one beside the libraries) must
//   exist and be readable: otherwise the run says why on the error stream and answers 1.
// - The sub-device type is the one asked for, else the first installed one: the family keys
//   under "HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs" in the entry object's order (the key
//   "CORVANE" first, then each key whose "Family" is "CORVANE"), each key's sub-device types
//   in registry order, the first whose driver's data model ("<project>.DDDataModel", the
//   project being the text before the first ".") has a registered class. A type asked for is
//   looked up once, without regard to case, among the family keys' sub-device types (by its
//   whole name, else by its driver's project) and then used as the registry spells it, for the
//   DTM and for the emulated device's built-in profile alike. A name no key names is taken as
//   an installed type's model name (the "Description" of its driver's key, whole or without its
//   leading "Model "), else as the beginning of one; a name that fits several types is refused
//   as ambiguous, and a refused or uninstalled type answers 1 with the list of the installed
//   ones. With none installed and none asked for, the run says so on the output and answers 0.
// - The device answers from the profile file given, else from the driver's built-in profile,
//   else from a default profile with that driver; a profile without a driver gets it.
// - A new instance gets Environment, InitNew and Config; a loaded one its persisted stream,
//   Environment and Config. After Config the frame asks for the function list, as a frame
//   building its menus does: the DTM hands the frame's user level to its variables then. The
//   first step that needs the device sets the communication and waits until the DTM reports
//   itself online (OnOnlineStateChanged); "connect: online" is printed once the DTM has carried
//   an online request through the connection (its check of the device's identity included)
//   and is still online.
// - Each online request waits for its report to the frame (OnUploadFinished,
//   OnDownloadFinished, OnInvokedFunctionFinished), at most kJobLimitMs of clock time.
// - A download's NAME=VALUE assignments are set in the DTM's parameter document first
//   (parameter_values.h); a value the DTM did not take (a name it lacks, a read-only
//   variable, a value it keeps its own in place of) fails the step, naming each, before
//   anything is written to the device; the DTM then gets its document back as it was.
// - A window or render step opens only a function the DTM's function list offers (any entry of
//   that identifier, enabled or not); any other fails with "<step>: the DTM offers no function
//   N" before a window opens (function_window.h says what the step does then).
// - A print job of the DTM (its window's Print) is printed by the frame (frame_container.h): the
//   run says "print: <PDF file>" on the output, or "dtmframe: print: " and why on the error
//   stream, as the frame's record comes in.
// - Save and export ask the DTM for the data first and then replace the file in one step
//   (plat::replaceFileContents): on any failure the old file stays as it was and no temporary
//   file is left. Load and import read the whole file first; a file that cannot be read, an
//   empty one and one the DTM does not take are each said apart. A loaded instance replaces
//   the present one only when it loaded.
// - Documents are printed on the output, each under a line naming it. A member that answers
//   E_NOTIMPL prints "<step>: not available" and the run goes on. Any other failure or
//   refusal of a step puts a line "dtmframe: " and what failed, in words (the DTM's error
//   record or our text for the result code, the code in brackets, then the DTM's messages),
//   on the error stream; the run goes on with the next step (an online step after a
//   connection that failed is skipped and says so: "download: skipped, the device is not
//   online") and answers 1 at the end. A compare or device status whose document the DTM could
//   not make from the device (the compare's communication error, the status of a read that
//   failed) fails its step after the document is printed. A run without an instance to work on ends
//   at once: an emulated device that cannot be made, an entry object that cannot be created or a
//   DTM that refuses its environment, InitNew or Config. The frame's error messages
//   (OnErrorMessage, and the library's critical messages) are printed on the error stream as they
//   come: each line of a message as
//   "<tag>: " and the line.
// - Text from outside (the DTM's messages, files, the device) is printed with its control
//   characters escaped (console_text.h); documents keep their line ends.
// - A step needs only the calls the frame recorded since it started: the frame's record and
//   the device's transcript are let go of before each step.
// - At the end the communication and the instance are released as a frame does:
//   PrepareToReleaseCommunication, ReleaseCommunication, PrepareToRelease, then the instance
//   is let go.
// Waits take their time from the thread's clock: a manual clock runs a run in no time.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "standins/frame/frame_command_line.h"

namespace FdtFrame {

inline constexpr std::string_view kFamily = "CORVANE";
inline constexpr std::uint32_t kJobLimitMs = 600'000;

// The installed sub-device types in the order above.
std::vector<std::string> installedSubDeviceTypes();
// The same with each one's model name (the "Description" of its driver's key; "" for none).
struct InstalledType {
  std::string subDeviceType;
  std::string model;
};
std::vector<InstalledType> installedDeviceTypes();
// The lines --help and a refused --device print: each installed type, one a line, with its model
// name; or why none can be listed.
std::string installedTypesText();

// What a run holds after a step: the calls the frame has recorded and the exchanges the device
// keeps (for a caller that watches the run's memory).
struct HeldRecords {
  std::size_t frameCalls = 0;
  std::size_t deviceExchanges = 0;
};

// Runs the command line's steps; answers the exit status (0, or 1 after a failure). When held
// is given, each step that ran adds what the run held after it.
int runFrame(const FrameOptions& options, std::ostream& out, std::ostream& err,
             std::vector<HeldRecords>* held = nullptr);

}  // namespace FdtFrame
