// msiexec.exe: installs (/I) or removes (/x) a package (command_line.h, installation.h).
//
// The exit status is the installation's result as the system keeps it, its low eight bits
// (0 success; 1602 gives 66, 1603 67, 1605 69, 1618 82, 1624 88, 1639 103); the whole result is
// the last line of the verbose log and, on the terminal, of standard error. SIGINT, SIGTERM and
// SIGHUP (a closed terminal) cancel the installation, which then rolls back and ends with 1602.
// SIGXFSZ and SIGPIPE are ignored: a file larger than the process may write, or output nobody
// reads, is a failed write the installation reports in words and rolls back, never the end of
// the process half way.
//
// With a user interface (not /qn) and a display (DISPLAY), the run shows the engine's windows
// (engine_windows.h); without a display it writes its steps to standard output and its outcome
// to standard error, and a full user interface takes the proposed folder, as nobody can be
// asked. A display named in DISPLAY that cannot be used is said on standard error first.
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/display/display.h"
#include "platform/ui/window_prompt.h"
#include "platform/win/prompt.h"
#include "standins/installer/command_line.h"
#include "standins/installer/engine_windows.h"
#include "standins/installer/installation.h"

namespace {

std::atomic<bool> gCancel{false};

extern "C" void onInterrupt(int) { gCancel.store(true); }

int exitStatus(unsigned result) { return static_cast<int>(result & 0xFFu); }

// The display for the engine's windows; none when DISPLAY names none or it cannot be used.
std::unique_ptr<plat::display::Display> openDisplay() {
  try {
    return std::make_unique<plat::display::Display>();
  } catch (const plat::display::DisplayError& e) {
    if (const char* named = std::getenv("DISPLAY"); named && *named)
      std::fprintf(stderr, "msiexec: %s, so it runs without windows\n", e.what());
    return nullptr;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  MsiEngine::CommandLine commandLine;
  try {
    commandLine = MsiEngine::parseArguments(args);
  } catch (const MsiEngine::InstallError& e) {
    const std::string usage =
        "usage: msiexec.exe [/lv LOGFILE] [/qr | /qn] (/I PACKAGE | /x PACKAGE) [NAME=VALUE ...]";
    std::fprintf(stderr, "msiexec: %s (%u)\n%s\n", e.reason.c_str(), e.code, usage.c_str());
    bool quiet = false;
    for (const std::string& a : args) quiet = quiet || plat::equalsNoCaseAscii(a, "/qn");
    if (!quiet) {
      if (std::unique_ptr<plat::display::Display> display = openDisplay()) {
        plat::setThreadUserPrompt(std::make_shared<plat::ui::WindowPrompt>());
        plat::MessageBox(0, e.reason + "\n\n" + usage, "msiexec", plat::MB_OK | plat::MB_ICONERROR);
        plat::setThreadUserPrompt(nullptr);
      }
    }
    return exitStatus(e.code);
  }

  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);

  MsiEngine::InstallRequest request;
  request.action = commandLine.action;
  request.package = commandLine.package;
  request.properties = commandLine.properties;
  request.logFile = commandLine.logFile;
  request.ui = commandLine.ui;
  request.cancelFlag = &gCancel;
  std::unique_ptr<plat::display::Display> display;
  if (request.ui != MsiEngine::UiLevel::None) display = openDisplay();
  if (display) {
    plat::setThreadUserPrompt(std::make_shared<plat::ui::WindowPrompt>());
    unsigned result = 0;
    {
      MsiEngine::WindowedRun run(std::move(request), gCancel);
      result = run.run();
    }
    plat::setThreadUserPrompt(nullptr);
    return exitStatus(result);
  }
  MsiEngine::Installation installation(std::move(request));
  return exitStatus(installation.run());
}
