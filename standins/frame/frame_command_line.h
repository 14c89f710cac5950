// The command line of dtmframe, the command-line frame: options, then the steps it runs on one
// DTM instance, in the order given (usageText() is what --help prints).
//
// Options take their value as the next argument: --device TYPE, --profile FILE, --answers FILE,
// --tag TAG; --trace and --help stand alone. A step is a word, followed by its file for save,
// load, export and import, and by its NAME=VALUE assignments for download (every following
// argument that holds "=" and starts with no "-"). Without steps the run is "upload
// parameters". An unknown option or step, a missing value or file, or a download assignment
// with an empty name throws UsageError naming the argument.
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
};

struct FrameStep {
  StepKind kind = StepKind::Upload;
  std::string file;                                              // save, load, export, import
  std::vector<std::pair<std::string, std::string>> assignments;  // download
  bool operator==(const FrameStep&) const = default;
};

struct FrameOptions {
  std::string device;   // the sub-device type; empty: the family's first installed one
  std::string profile;  // the emulated device's profile file; empty: the driver's own
  std::string answers;  // the answers to the DD methods' questions; empty: default buttons
  std::string tag = "DTM1";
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
