#include "standins/installer/command_line.h"

#include <algorithm>
#include <cctype>

#include "platform/base/ascii.h"
#include "platform/sys/child_program.h"

namespace MsiEngine {

namespace {

[[noreturn]] void refuseCommandLine(const std::string& reason) {
  throw InstallError{kInvalidCommandLine, reason};
}

// A NAME=VALUE argument into the rows; false when the argument is none.
bool takeProperty(const std::string& arg, Rows& rows) {
  const std::size_t eq = arg.find('=');
  if (eq == std::string::npos || !isPropertyName(std::string_view(arg).substr(0, eq))) return false;
  std::string name = arg.substr(0, eq);
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == name; });
  if (it != rows.end()) rows.erase(it);
  rows.emplace_back(std::move(name), arg.substr(eq + 1));
  return true;
}

}  // namespace

bool isPropertyName(std::string_view name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) || name.front() == '.')
    return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  });
}

CommandLine parseArguments(const std::vector<std::string>& args) {
  CommandLine cl;
  bool haveAction = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto argumentOf = [&](std::string_view option) -> const std::string& {
      if (i + 1 >= args.size() || args[i + 1].empty())
        refuseCommandLine("the option " + std::string(option) + " needs an argument");
      return args[++i];
    };
    if (plat::equalsNoCaseAscii(a, "/i") || plat::equalsNoCaseAscii(a, "/x")) {
      if (haveAction) refuseCommandLine("only one of /I and /x may be given");
      haveAction = true;
      cl.action = plat::equalsNoCaseAscii(a, "/i") ? CommandLine::Action::Install
                                                   : CommandLine::Action::Uninstall;
      cl.package = argumentOf(a);
    } else if (plat::equalsNoCaseAscii(a, "/lv")) {
      cl.logFile = argumentOf(a);
    } else if (plat::equalsNoCaseAscii(a, "/qr")) {
      cl.ui = UiLevel::Reduced;
    } else if (plat::equalsNoCaseAscii(a, "/qn")) {
      cl.ui = UiLevel::None;
    } else if (!takeProperty(a, cl.properties)) {
      refuseCommandLine("unknown option: " + a);
    }
  }
  if (!haveAction) refuseCommandLine("no package named (/I PACKAGE or /x PACKAGE)");
  return cl;
}

CommandLine parseCommandLine(std::string_view text) {
  return parseArguments(plat::splitCommandLine(text));
}

Rows parseProperties(std::string_view text) {
  Rows rows;
  for (const std::string& a : plat::splitCommandLine(text))
    if (!takeProperty(a, rows)) refuseCommandLine("not a property: " + a);
  return rows;
}

}  // namespace MsiEngine
