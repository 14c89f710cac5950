#include "installer/setup/setup_options.h"

#include <algorithm>

#include "platform/base/ascii.h"

namespace Setup {

namespace {

constexpr std::string_view kPropertyPrefix = "wi:";

// The parameter without one leading "/" or "-".
std::string_view withoutSwitchSign(std::string_view p) {
  if (!p.empty() && (p.front() == '/' || p.front() == '-')) p.remove_prefix(1);
  return p;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = plat::lowerAscii(c);
  return out;
}

bool isProperty(std::string_view p) { return plat::startsWithNoCaseAscii(p, kPropertyPrefix); }

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool isPropertyName(std::string_view name) {
  if (name.empty() || !(isAsciiLetter(name.front()) || name.front() == '_')) return false;
  for (const char c : name)
    if (!(isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '.')) return false;
  return true;
}

namespace {

// Why a property (the text after "wi:") cannot go to the installer; empty when it can.
std::string_view propertyRefusal(std::string_view property) {
  if (holdsQuoteOrControl(property))
    return "a property (wi:) holds a double quote or a control character";
  if (!isPropertyName(property.substr(0, property.find('='))))
    return "a property (wi:) name is not a word of letters, digits, \"_\" and \".\"";
  return {};
}

}  // namespace

bool holdsQuoteOrControl(std::string_view text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || u < 0x20 || u == 0x7F) return true;
  }
  return false;
}

namespace {

// Whether a parameter Setup does not know is meant as an option: one that begins with "-", or
// with "/" and holds no other "/" (an absolute path names a folder below the root's own, or
// ends with "/").
bool isOptionForm(std::string_view p) {
  if (p.empty()) return false;
  if (p.front() == '-') return true;
  return p.front() == '/' && p.find('/', 1) == std::string_view::npos;
}

// Why an option is refused; where an install path may come, the hint of a folder at the root.
std::string unknownOption(std::string_view p, bool pathMayCome) {
  std::string why = "the option \"" + std::string(p) + "\" is not one of Setup's";
  if (pathMayCome && p.front() == '/')
    why += " (a folder at the root is named with a trailing \"/\": \"" + std::string(p) + "/\")";
  return why;
}

}  // namespace

SetupCommandLineInfo parseSetupCommandLine(const std::vector<std::string>& parameters) {
  SetupCommandLineInfo info;
  bool havePath = false;
  const auto refuse = [&](std::string why) {
    if (info.refused.empty()) info.refused = std::move(why);
  };
  for (const std::string& parameter : parameters) {
    const std::string_view p = withoutSwitchSign(parameter);
    const std::string word = lower(p);
    if (word == "l") {
      info.log = true;
    } else if (word == "s") {
      info.silent = true;
    } else if (word == "es") {
      info.silent = true;
      info.extraSilent = true;
    } else if (isProperty(p)) {
      std::string property(p.substr(kPropertyPrefix.size()));
      if (info.refused.empty()) info.refused = propertyRefusal(property);
      if (const std::size_t eq = property.find('='); eq != std::string::npos) {
        property.insert(eq + 1, "\"");
        property += '"';
      }
      info.propertyList += property + " ";
    } else if (parameter.empty()) {
      refuse("an argument is empty");
    } else if (isOptionForm(parameter)) {
      refuse(unknownOption(parameter, info.silent && !havePath));
    } else if (!info.silent) {
      refuse("the argument \"" + parameter +
             "\" is no option, and an install path is taken only after /s or /es");
    } else if (havePath) {
      refuse("the argument \"" + parameter + "\" is one too many: Setup takes one install path");
    } else {
      info.installPath = parameter;  // as typed: an absolute path begins with "/"
      havePath = true;
    }
  }
  if (holdsQuoteOrControl(info.installPath) && info.refused.empty())
    info.refused = "the install path holds a double quote or a control character";
  return info;
}

std::string resolvedInstallPath(std::string_view path, std::string_view workingFolder) {
  if (path.empty() || path.front() == '/') return std::string(path);
  std::string base(workingFolder);
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  for (;;) {
    const std::size_t end = path.find('/');
    const std::string_view part = path.substr(0, end);
    if (part != "." && part != "..") break;
    if (part == ".." && base != "/") base.erase(std::max<std::size_t>(base.rfind('/'), 1));
    path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  }
  if (path.empty()) return base;
  return base == "/" ? "/" + std::string(path) : base + "/" + std::string(path);
}

}  // namespace Setup
