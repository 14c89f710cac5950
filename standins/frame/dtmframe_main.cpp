// dtmframe: the command-line frame. It hosts one DTM instance of the installed device family on
// an emulated HART device and runs the steps of its command line (dtmframe --help).
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "standins/frame/frame_command_line.h"
#include "standins/frame/frame_session.h"

int main(int argc, char** argv) {
  // A write past the file-size limit fails with an error the run reports, instead of ending
  // the program half-way through a file.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  FdtFrame::FrameOptions options;
  try {
    options = FdtFrame::parseCommandLine(args);
  } catch (const FdtFrame::UsageError& e) {
    std::cerr << "dtmframe: " << e.what() << "\n(dtmframe --help lists the options and steps)\n";
    return 2;
  }
  if (options.help) {
    std::cout << FdtFrame::usageText() << "\n" << FdtFrame::installedTypesText();
    return 0;
  }
  return FdtFrame::runFrame(options, std::cout, std::cerr);
}
