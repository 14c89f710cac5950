#include "standins/installer/fuzz/fuzz_entries.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "standins/installer/command_line.h"
#include "standins/installer/installation.h"
#include "standins/installer/package_archive.h"
#include "standins/installer/package_database.h"

namespace MsiEngine {

void fuzzPackageDatabase(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    Database db = readDatabase(text);
    (void)db.table("CustomAction");
  } catch (const InstallError&) {
  }
  try {
    Database db;
    db.properties = {{"ProductCode", "{8E4B1C27-6A3D-4F59-B0E2-7C19D5A3F460}"}};
    applyTransform(db, readTransform(text, "fuzzed.mst"), "fuzzed.mst");
  } catch (const InstallError&) {
  }
}

void fuzzCommandLine(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)parseCommandLine(text);
  } catch (const InstallError&) {
  }
  try {
    (void)parseProperties(text);
  } catch (const InstallError&) {
  }
}

void fuzzPackageArchive(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    (void)scanPackageBytes(bytes);
  } catch (const InstallError&) {
    return;
  }
  // The extraction reads a file: the bytes in one of memory, written below a folder of this
  // process that every run leaves empty.
  struct Scratch {
    std::string folder = "/tmp/package_archive_fuzz_XXXXXX";
    Scratch() {
      if (!::mkdtemp(folder.data())) folder.clear();
    }
    ~Scratch() {
      if (!folder.empty()) ::rmdir(folder.c_str());
    }
  };
  static const Scratch scratch;
  const std::string& folder = scratch.folder;
  const int fd = ::memfd_create("package", MFD_CLOEXEC);
  if (folder.empty() || fd < 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  const std::string into = folder + "/tree";
  if (::mkdir(into.c_str(), 0700) != 0) std::abort();
  try {
    extractPackage("/proc/self/fd/" + std::to_string(fd), into, {});
  } catch (const InstallError&) {
  }
  ::close(fd);
  if (!removeTree(into)) std::abort();
}

}  // namespace MsiEngine
