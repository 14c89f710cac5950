// Setup: the program a user starts from the installation medium (setup_application.h).
//
// With a display the dialogs and message boxes are windows of the live display; without one
// nobody can answer, so every box is logged on standard error with the answer given and the
// dialogs answer by themselves. A display named in DISPLAY that cannot be used is said on
// standard error, with the reason, before the run goes on without windows.
//
// SIGINT, SIGTERM and SIGHUP cancel the run (SetupApplication::Cancel): they are blocked in
// every thread and read from a signal descriptor the message loop watches, so a closed
// terminal or a Ctrl-C lets the engine roll back and Setup remove what it extracted before it
// ends. SIGPIPE and SIGXFSZ are ignored (a write that cannot be done fails and is reported), and
// the engine inherits that.
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#include "installer/setup/setup_application.h"
#include "installer/setup/unattended_prompt.h"
#include "platform/display/display.h"
#include "platform/sys/process.h"
#include "platform/ui/window_prompt.h"
#include "platform/win/prompt.h"
#include "platform/win/wait_source.h"

namespace {

// The cancelling signals, blocked before any thread starts; their descriptor, or -1.
int blockCancelSignals() {
  sigset_t cancel;
  sigemptyset(&cancel);
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&cancel, s);
  ::pthread_sigmask(SIG_BLOCK, &cancel, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
  return ::signalfd(-1, &cancel, SFD_CLOEXEC | SFD_NONBLOCK);
}

}  // namespace

int main(int argc, char** argv) {
  const int signals = blockCancelSignals();
  std::vector<std::string> parameters(argv + 1, argv + argc);
  std::unique_ptr<plat::display::Display> display;
  try {
    display = std::make_unique<plat::display::Display>();
  } catch (const plat::display::DisplayError& e) {
    display = nullptr;  // no display: nobody to ask
    // A display was named but could not be used: the user learns why no window comes.
    if (const char* named = std::getenv("DISPLAY"); named && *named)
      std::cerr << "Setup: " << e.what() << ", so it runs without windows\n";
  }
  if (display)
    plat::setThreadUserPrompt(std::make_shared<plat::ui::WindowPrompt>());
  else
    plat::setThreadUserPrompt(std::make_shared<Setup::UnattendedPrompt>());
  try {
    Setup::SetupApplication setup(std::move(parameters), plat::programFile(), Setup::thisSystem(),
                                  display == nullptr);
    const bool watched =
        signals >= 0 && plat::addWaitSource(signals, [&setup, signals] {
          signalfd_siginfo info{};
          while (::read(signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
            setup.Cancel(static_cast<int>(info.ssi_signo));
        });
    struct Unwatch {
      int fd;
      ~Unwatch() {
        if (fd >= 0) plat::removeWaitSource(fd);
      }
    } unwatch{watched ? signals : -1};
    const int code = setup.Run();
    plat::setThreadUserPrompt(nullptr);
    return code;
  } catch (const std::exception& e) {
    std::cerr << "Setup: " << e.what() << '\n';
    return 1;
  }
}
