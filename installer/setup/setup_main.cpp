// Setup: the program a user starts from the installation medium (setup_application.h).
//
// With a display the dialogs and message boxes are windows of the live display; without one
// nobody can answer, so every box is logged on standard error with the answer given and the
// dialogs answer by themselves. A display named in DISPLAY that cannot be used is said on
// standard error, with the reason, before the run goes on without windows.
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

int main(int argc, char** argv) {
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
    const int code = setup.Run();
    plat::setThreadUserPrompt(nullptr);
    return code;
  } catch (const std::exception& e) {
    std::cerr << "Setup: " << e.what() << '\n';
    return 1;
  }
}
