// What Setup's tests share: a system of the test's own (a system folder with the engine's
// library and a recording stand-in of msiexec.exe, a temporary folder, the free-space query and
// the engine's version replaceable), disk sets written from a list of files, packages with
// language rows, and the records the recording program leaves.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "installer/setup/setup_application.h"
#include "installer/setup/setup_system.h"
#include "platform/com/classes.h"
#include "testing/installer_packages.h"
#include "testing/temp_folder.h"

namespace setup_tests {

namespace fs = std::filesystem;

// One run of a recorded program: its current directory, its arguments and the signal it
// waited for (0: none).
struct Call {
  std::string cwd;
  std::vector<std::string> args;
  int signal = 0;
  bool operator==(const Call&) const = default;
};

inline std::vector<Call> callsOf(const std::string& program) {
  std::vector<Call> calls;
  std::ifstream in(program + ".calls");
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("cwd ")) calls.push_back(Call{line.substr(4), {}, 0});
    if (calls.empty()) continue;
    if (line.starts_with("arg ")) calls.back().args.push_back(line.substr(4));
    if (line.starts_with("signal ")) calls.back().signal = std::stoi(line.substr(7));
  }
  return calls;
}

// A copy of the recording program at the path (executable), answering the exit code given.
inline std::string recordingProgram(const std::string& path, int exitCode = 0) {
  fs::create_directories(fs::path(path).parent_path());
  fs::copy_file(RECORDING_PROGRAM, path, fs::copy_options::overwrite_existing);
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
  if (exitCode != 0) std::ofstream(path + ".exit") << exitCode;
  return path;
}

// The recorded program writes the text to its standard output, then (wait) waits for a
// cancelling signal, as an engine that installs, and exits with 66 once it came.
inline void engineSays(const std::string& program, const std::string& text, bool wait = false) {
  std::ofstream(program + ".say") << text;
  if (wait) std::ofstream(program + ".wait");
}

inline std::vector<std::string> namesBelow(const std::string& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(e.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// The system a test's Setup runs on.
class TestSystem {
 public:
  TestSystem() {
    fs::create_directories(folder_ / "system");
    fs::create_directories(folder_ / "tmp");
    fs::create_symlink(MSI_LIBRARY, folder_ / "system/msi.so");
    recordingProgram(msiexec());
  }
  std::string root() const { return folder_.path(); }
  std::string msiexec() const { return folder_ / "system/msiexec.exe"; }
  std::string temp() const { return folder_ / "tmp/"; }
  std::string operator/(const std::string& rel) const { return folder_ / rel; }
  const testing_support::TempFolder& folder() const { return folder_; }

  // The free space every folder has (none: it cannot be asked), unless a test says otherwise.
  std::atomic<std::int64_t> freeBytes{std::int64_t{1} << 40};
  int version = 310;
  int language = 9;

  Setup::SetupSystem system() {
    Setup::SetupSystem s;
    s.systemFolder = folder_ / "system/";
    s.tempFolder = temp();
    s.languageId = language;
    s.freeSpace = [this](const std::string& f) -> std::optional<std::int64_t> {
      if (!fs::is_directory(f)) return std::nullopt;
      const std::int64_t b = freeBytes;
      return b < 0 ? std::nullopt : std::optional<std::int64_t>(b);
    };
    const int v = version;
    s.installerVersion = [v] { return v; };
    return s;
  }

 private:
  testing_support::TempFolder folder_;
};

// A package whose database offers the language rows given (Key, Text).
inline std::string languagePackage(const testing_support::TempFolder& folder,
                                   const std::string& path,
                                   const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string xml;
  for (const auto& [key, text] : rows)
    xml += "<UIText Key=\"" + key + "\" Text=\"" + text + "\"/>\n";
  const std::string bytes = installer_tests::archiveBytes({installer_tests::file(
      "Package.xml",
      installer_tests::database(installer_tests::kTestProduct, "/nonexistent/default", xml))});
  return folder.make(path, bytes);
}

// A disk set in a folder: "Files.id" with the entries (numbers from 1, paths as written) and the
// volumes "Disk.1" ... of the files' bytes one after the other, cut at the sizes given (the last
// volume takes the rest).
struct SetFile {
  std::string path;
  std::string bytes;
};
inline void writeDiskSet(const std::string& folder, const std::vector<SetFile>& files,
                         const std::vector<std::size_t>& volumeSizes,
                         const std::string& extraLines = {}) {
  fs::create_directories(folder);
  std::string list, all;
  int n = 0;
  for (const SetFile& f : files) {
    list += std::to_string(++n) + "," + f.path + "," + std::to_string(f.bytes.size()) + "\n";
    all += f.bytes;
  }
  std::ofstream(folder + "/Files.id") << list << extraLines;
  std::size_t at = 0;
  int volume = 0;
  const auto write = [&](std::size_t size) {
    std::ofstream(folder + "/Disk." + std::to_string(++volume), std::ios::binary)
        << all.substr(at, size);
    at += std::min(size, all.size() - at);
  };
  for (const std::size_t size : volumeSizes) write(size);
  if (at < all.size()) write(all.size() - at);
}

// Bytes of a length that show where they came from.
inline std::string bytesOf(char tag, std::size_t n) {
  std::string s(n, tag);
  for (std::size_t i = 0; i < n; i += 97) s[i] = static_cast<char>('0' + i % 10);
  return s;
}

// Takes the engine's class out of the class table while it lives (its library, once loaded,
// stays): the object cannot be made.
class WithoutInstallerClass {
 public:
  WithoutInstallerClass() {
    if (const auto e = plat::findClass("WindowsInstaller.Installer")) {
      entry_ = std::make_unique<plat::ClassEntry>(*e);
      plat::removeClass(entry_->clsid);
    }
  }
  ~WithoutInstallerClass() {
    if (entry_) plat::addClass(*entry_);
  }

 private:
  std::unique_ptr<plat::ClassEntry> entry_;
};

}  // namespace setup_tests
