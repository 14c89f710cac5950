// msiexec.exe: installs (/I) or removes (/x) a package (command_line.h, installation.h).
//
// The exit status is the installation's result as the system keeps it, its low eight bits
// (0 success; 1602 gives 66, 1603 67, 1605 69, 1624 88, 1639 103); the whole result is the
// last line of the verbose log and, unless /qn, of standard error. SIGINT cancels the
// installation, which then rolls back.
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "standins/installer/command_line.h"
#include "standins/installer/installation.h"

namespace {

std::atomic<bool> gCancel{false};

extern "C" void onInterrupt(int) { gCancel.store(true); }

int exitStatus(unsigned result) { return static_cast<int>(result & 0xFFu); }

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  MsiEngine::CommandLine commandLine;
  try {
    commandLine = MsiEngine::parseArguments(args);
  } catch (const MsiEngine::InstallError& e) {
    std::fprintf(stderr,
                 "msiexec: %s (%u)\n"
                 "usage: msiexec.exe [/lv LOGFILE] [/qr | /qn] (/I PACKAGE | /x PACKAGE) "
                 "[NAME=VALUE ...]\n",
                 e.reason.c_str(), e.code);
    return exitStatus(e.code);
  }

  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);

  MsiEngine::InstallRequest request;
  request.action = commandLine.action;
  request.package = commandLine.package;
  request.properties = commandLine.properties;
  request.logFile = commandLine.logFile;
  request.ui = commandLine.ui;
  request.cancelFlag = &gCancel;
  MsiEngine::Installation installation(std::move(request));
  const unsigned result = installation.run();
  return exitStatus(result);
}
