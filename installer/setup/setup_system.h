// What Setup takes from the system it runs on: the system folder with the installer engine,
// the temporary folder, the user's language, the free space of a folder and the engine's
// version. A run is given one; tests give their own.
//
// - The system folder is the environment's DTM_SYSTEM_FOLDER, else the build tree's system
//   folder (fixed when Setup was built). It holds the engine's library ("msi.dll" in the
//   engine's own words: the platform's library file of that name, msi.so) and msiexec.exe.
// - The temporary folder is $TMPDIR when it names a folder, else /tmp.
// - The user's default language is the first of LC_ALL, LC_MESSAGES and LANG that is set and
//   not empty; its language part (before "_", "." or "@") gives the primary language
//   identifier (en 9, de 7, fr 12, it 16, es 10, ru 25 and the other common ones); "C",
//   "POSIX", an unknown one or none gives English (9).
// - The free space of a folder is what the file system offers an ordinary user there; none
//   when the folder cannot be asked (it does not exist).
// - The installer's version (installerVersionOf): the parts a.b of the engine library's file
//   version, which its exported DllGetVersion answers, written one after the other and read as
//   a number, times ten when below 100 (2.0 gives 200, 3.1 310, 1.20 120); 0 when the library
//   cannot be loaded or has no such entry.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Setup {

using FreeSpaceQuery = std::function<std::optional<std::int64_t>(const std::string& folder)>;

struct SetupSystem {
  std::string systemFolder;  // with one trailing "/"
  std::string tempFolder;    // with one trailing "/"
  int languageId = 9;        // the primary language of the user's default language
  FreeSpaceQuery freeSpace;
  std::function<int()> installerVersion;
};

// The system of this process, read from its environment.
SetupSystem thisSystem();

// The free space of a folder from the file system.
std::optional<std::int64_t> fileSystemFreeSpace(const std::string& folder);
// The engine's version from the library of the system folder (loaded, never unloaded).
int engineLibraryVersion(const std::string& systemFolder);
int installerVersionOf(unsigned major, unsigned minor);
// The primary language identifier of a locale name ("de_DE.UTF-8" gives 7).
int primaryLanguageOf(std::string_view locale);
// The locale name of the user's default language from the environment.
std::string userLocale();
// The four-digit code of a primary language identifier (its low 10 bits): 9 gives "0009".
std::string languageCode(int languageId);

// The path of the engine library and of msiexec.exe in a system folder.
std::string engineLibraryPath(const std::string& systemFolder);
std::string msiexecPath(const std::string& systemFolder);

// The folder with exactly one trailing "/" (trailing separators removed first).
std::string withOneSeparator(std::string_view folder);

}  // namespace Setup
