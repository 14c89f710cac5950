// The command line of msiexec.exe:
//
//   msiexec.exe [/lv LOGFILE] [/qr | /qn] (/I PACKAGE | /x PACKAGE) [NAME=VALUE ...]
//
// Options in any order and without regard to case; /I installs, /x removes, /lv writes a
// verbose log, /qr shows a reduced user interface (progress and errors on the terminal), /qn
// none; no mode asks a question. Properties (TRANSFORMS, SILENT, SILENT_INSTALL_PATH and any
// other) are NAME=VALUE, the name of letters, digits, "_" and "." not starting with a digit;
// a later one replaces an earlier one of the same name. A command-line text is split as
// plat::splitCommandLine does (quotes group, NAME="a b" is one argument). Anything else — an
// unknown option, an option without its argument, no /I or /x, or both — is refused with
// 1639.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/installer/package_database.h"

namespace MsiEngine {

enum class UiLevel { Full, Reduced, None };

struct CommandLine {
  enum class Action { Install, Uninstall };
  Action action = Action::Install;
  std::string package;
  std::string logFile;  // empty: no log
  UiLevel ui = UiLevel::Full;
  Rows properties;  // in order, each name once (its last value)
};

// Raise InstallError 1639 with the reason.
CommandLine parseArguments(const std::vector<std::string>& args);
CommandLine parseCommandLine(std::string_view text);
// Only NAME=VALUE pairs (the properties an automation call hands over).
Rows parseProperties(std::string_view text);

// Whether the text is a property name.
bool isPropertyName(std::string_view name);

}  // namespace MsiEngine
