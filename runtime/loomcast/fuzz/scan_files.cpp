#include "runtime/loomcast/fuzz/scan_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/loomcast/src/import_scan.h"

namespace LoomcastLib::fuzz {

namespace {

constexpr std::string_view kDefaultDefinitions =
    "MANUFACTURER 0x26 = ACME\n  DEVICE_TYPE 1 = WIDGET\n  DEVICE_TYPE 0x0A = GADGET\n"
    "MANUFACTURER 17 = OTHER\n  DEVICE_TYPE 0X2 = THING\n";

std::string tempFile(std::string_view content, const char* tag) {
  const char* dir = std::getenv("TMPDIR");
  std::string name = std::string(dir && *dir ? dir : "/tmp") + "/loomcast_fuzz_" + tag + "_XXXXXX";
  int fd = mkstemp(name.data());
  if (fd < 0) std::abort();
  ::close(fd);
  std::ofstream(name, std::ios::binary)
      .write(content.data(), static_cast<std::streamsize>(content.size()));
  return name;
}

[[noreturn]] void endless(const char* what) {
  std::fprintf(stderr, "%s does not come to an end\n", what);
  std::abort();
}

}  // namespace

void scanDefinitionsAndSource(const std::uint8_t* data, std::size_t size) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  std::string_view defs = kDefaultDefinitions, source = all;
  if (auto nul = all.find('\0'); nul != std::string_view::npos) {
    defs = all.substr(0, nul);
    source = all.substr(nul + 1);
  }
  const std::string defFile = tempFile(defs, "def");
  const std::string ddFile = tempFile(source, "dd");
  // Every token takes at least one byte of the source, so a read that outlasts the source
  // by far is a loop.
  const std::size_t bound = 2 * source.size() + 16;
  {
    DDSourceTokenizer t;
    if (t.open(ddFile, false)) {
      std::size_t n = 0;
      while (!t.rawToken().empty())
        if (++n > bound) endless("raw tokens");
    }
  }
  for (std::int32_t method : {vmTestOnly, vmProgressive, vmFull}) {
    ImportScanner s;
    s.setDEFFile(defFile);
    s.setDDFile(ddFile);
    DeviceIds ids;
    std::size_t n = 0;
    if (s.findFirstDevice(ids)) {
      while (s.findNextImport(ids) || s.findNextDevice(ids))
        if (++n > bound) endless("the device and import scan");
    }
    s.versionManagement(method);
  }
  std::remove(defFile.c_str());
  std::remove(ddFile.c_str());
  std::remove((ddFile + "~").c_str());
}

}  // namespace LoomcastLib::fuzz
