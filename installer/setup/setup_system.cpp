#include "installer/setup/setup_system.h"

#include <dlfcn.h>
#include <sys/statvfs.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "interfaces/installer/engine_version.h"
#include "platform/base/ascii.h"
#include "platform/sys/files.h"

#ifndef SETUP_BUILD_SYSTEM_FOLDER
#define SETUP_BUILD_SYSTEM_FOLDER "/nonexistent/system"
#endif

namespace Setup {

namespace {

struct LanguageName {
  std::string_view name;
  int id;
};

// ISO 639-1 names and the primary language identifiers of the platform.
constexpr LanguageName kLanguages[] = {
    {"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06},
    {"de", 0x07}, {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C},
    {"he", 0x0D}, {"hu", 0x0E}, {"is", 0x0F}, {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12},
    {"nl", 0x13}, {"no", 0x14}, {"nb", 0x14}, {"nn", 0x14}, {"pl", 0x15}, {"pt", 0x16},
    {"rm", 0x17}, {"ro", 0x18}, {"ru", 0x19}, {"hr", 0x1A}, {"sr", 0x1A}, {"bs", 0x1A},
    {"sk", 0x1B}, {"sq", 0x1C}, {"sv", 0x1D}, {"th", 0x1E}, {"tr", 0x1F}, {"ur", 0x20},
    {"id", 0x21}, {"uk", 0x22}, {"be", 0x23}, {"sl", 0x24}, {"et", 0x25}, {"lv", 0x26},
    {"lt", 0x27}, {"fa", 0x29}, {"vi", 0x2A}, {"hy", 0x2B}, {"az", 0x2C}, {"eu", 0x2D},
    {"mk", 0x2F}, {"af", 0x36}, {"ka", 0x37}, {"fo", 0x38}, {"hi", 0x39}, {"mt", 0x3A},
    {"ga", 0x3C}, {"ms", 0x3E}, {"kk", 0x3F}, {"sw", 0x41}, {"uz", 0x43}, {"bn", 0x45},
    {"pa", 0x46}, {"gu", 0x47}, {"ta", 0x49}, {"te", 0x4A}, {"kn", 0x4B}, {"ml", 0x4C},
    {"mr", 0x4E}, {"mn", 0x50}, {"cy", 0x52}, {"gl", 0x56},
};

constexpr int kEnglish = 0x09;

}  // namespace

std::string withOneSeparator(std::string_view folder) {
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
    folder.remove_suffix(1);
  return std::string(folder) + "/";
}

int primaryLanguageOf(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  for (const LanguageName& l : kLanguages)
    if (plat::equalsNoCaseAscii(l.name, language)) return l.id;
  return kEnglish;
}

std::string userLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return {};
}

std::string languageCode(int languageId) {
  char text[8];
  std::snprintf(text, sizeof text, "%04d", languageId & 0x3FF);
  return text;
}

std::optional<std::int64_t> fileSystemFreeSpace(const std::string& folder) {
  struct statvfs s {};
  if (::statvfs(folder.c_str(), &s) != 0) return std::nullopt;
  return static_cast<std::int64_t>(s.f_bavail) * static_cast<std::int64_t>(s.f_frsize);
}

int installerVersionOf(unsigned major, unsigned minor) {
  const std::string joined = std::to_string(major) + std::to_string(minor);
  long value = std::strtol(joined.c_str(), nullptr, 10);
  if (value < 100) value *= 10;
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::string engineLibraryPath(const std::string& systemFolder) {
  return withOneSeparator(systemFolder) + "msi.so";
}

std::string msiexecPath(const std::string& systemFolder) {
  return withOneSeparator(systemFolder) + "msiexec.exe";
}

int engineLibraryVersion(const std::string& systemFolder) {
  const std::string path = engineLibraryPath(systemFolder);
  // Loading fills the class table with the engine's classes; the library stays for the process.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) return 0;
  const auto entry = reinterpret_cast<DllGetVersionEntry>(::dlsym(handle, "DllGetVersion"));
  InstallerEngineVersion v{};
  if (!entry || entry(&v) != 0) return 0;
  return installerVersionOf(v.major, v.minor);
}

SetupSystem thisSystem() {
  SetupSystem s;
  const char* folder = std::getenv("DTM_SYSTEM_FOLDER");
  s.systemFolder = withOneSeparator(folder && *folder ? folder : SETUP_BUILD_SYSTEM_FOLDER);
  s.tempFolder = withOneSeparator(plat::tempFolder());
  s.languageId = primaryLanguageOf(userLocale());
  s.freeSpace = &fileSystemFreeSpace;
  s.installerVersion = [folder = s.systemFolder] { return engineLibraryVersion(folder); };
  return s;
}

}  // namespace Setup
