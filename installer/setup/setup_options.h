// The command line of Setup: the options it takes and the parameters that set them.
//
// - The parameters are the program's arguments, left to right. A leading "/" or "-" is removed
//   and the rest compared in lower case: "l" (a verbose log of the installer), "s" (silent),
//   "es" (silent and extra silent), "wi:" followed by NAME=VALUE (a property for the
//   installer: appended to the property list with a double quote after its first "=", one at
//   its end and a blank behind; text without "=" is appended with the blank alone). Kept texts
//   keep their case.
// - Any other parameter is the install path, as it was typed, when silent mode is on and no
//   path came before it. Everything else is refused (`refused` says which and why), so that
//   nothing a user did not mean is installed: an option Setup does not know (a parameter
//   beginning with "-", or with "/" and holding no other "/": a folder at the root is named
//   with its trailing "/"), a path before "s" or "es", a second path, an empty parameter.
// - A parameter that would change the installer's command line beyond its own value is named
//   in `refused`: an install path (the one that counts) or a property holding a double quote
//   or a control character (the installer's command line quotes them without escaping), or a
//   property whose name (all of it without "=") is not one word of the installer's names:
//   letters, digits, "_" and ".", a letter or "_" first. A blank there would add words, a
//   leading "/" an option.
// - The install path is kept as typed; Setup resolves a relative one against its working folder
//   (resolvedInstallPath) before it checks it and hands it on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Setup {

struct SetupCommandLineInfo {
  bool log = false;
  bool silent = false;
  bool extraSilent = false;
  std::string installPath;
  std::string propertyList;
  std::string refused;  // why the command line is refused; empty when it is not
  bool operator==(const SetupCommandLineInfo&) const = default;
};

SetupCommandLineInfo parseSetupCommandLine(const std::vector<std::string>& parameters);

// The line that says how Setup is called, shown with a refused command line.
inline constexpr std::string_view kSetupUsage =
    "usage: Setup [/l] [/s | /es [FOLDER]] [wi:NAME=VALUE ...]";

// The install path resolved against the working folder (an absolute one as it stands): its
// leading "." and ".." parts step from the working folder (no further up than "/"), the rest
// follows as typed, so a ".." inside it reaches the engine, which refuses it. Empty stays empty.
std::string resolvedInstallPath(std::string_view path, std::string_view workingFolder);

// Whether the text holds a double quote or a control character.
bool holdsQuoteOrControl(std::string_view text);
// Whether the text is a property name of the installer's command line.
bool isPropertyName(std::string_view name);

}  // namespace Setup
