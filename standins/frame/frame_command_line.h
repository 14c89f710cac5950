// The command line of dtmframe, the command-line frame: options, then the steps it runs on one
// DTM instance, in the order given (usageText() is what --help prints).
//
// Options take their value as the next argument: --device TYPE, --profile FILE, --answers FILE,
// --tag TAG, --windows FILE; --trace and --help stand alone. A step is a word, followed by its
// file for save, load, export and import, by its NAME=VALUE assignments for download (every
// following argument that holds "=" and starts with no "-"), by the function's number for
// window, and by the function's number and the picture's file for render. Without steps the run is
// "upload parameters". An unknown option or step, a missing value or file, or a download assignment
// with an empty name, or a function that is no whole number, throws UsageError naming the argument.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace FdtFrame {

enum class StepKind {
  Upload,
  Download,
  Refresh,
  Reconnect,
  Parameters,
  Functions,
  Information,
  Documentation,
  DeviceStatus,
  Compare,
  Save,
  Load,
  Export,
  Import,
  Window,
  Render,
};

struct FrameStep {
  StepKind kind = StepKind::Upload;
  std::string file;                                              // save, load, export, import
  std::vector<std::pair<std::string, std::string>> assignments;  // download
  int function = 0;                                              // window, render
  bool operator==(const FrameStep&) const = default;
};

struct FrameOptions {
  std::string device;   // the sub-device type; empty: the family's first installed one
  std::string profile;  // the emulated device's profile file; empty: the driver's own
  std::string answers;  // the answers to the DD methods' questions; empty: default buttons
  std::string tag = "DTM1";
  std::string windows;  // the file the window and render steps write the window tree to
  bool trace = false;
  bool help = false;
  std::vector<FrameStep> steps;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

FrameOptions parseCommandLine(std::span<const std::string> args);
std::string_view usageText();
// The word of a step as the command line writes it.
std::string_view stepWord(StepKind kind);

}  // namespace FdtFrame
