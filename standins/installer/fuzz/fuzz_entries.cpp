#include "standins/installer/fuzz/fuzz_entries.h"

#include <string_view>

#include "standins/installer/command_line.h"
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

}  // namespace MsiEngine
