// Reading settings of HKEY_LOCAL_MACHINE: a key is opened by one path text made of a
// backslash, the root key's name and the key path ("\HKEY_LOCAL_MACHINE\SOFTWARE\Vexor"),
// and its values are read by name. A missing key or value is a failure (a raised error) that
// the callers turn into their defaults. Nothing here writes the registry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav {

// The library's own settings key and the folder of the family's keys.
inline constexpr std::string_view kVexorKey = "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\";
inline constexpr std::string_view kLibraryKey =
    "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";

class RegistryKey {
 public:
  // Opens the key; raises when the path names no key.
  static RegistryKey open(std::string_view path);
  // The key, or none where open raises (a missing setting is an expected answer, not a fault).
  static std::optional<RegistryKey> find(std::string_view path);

  // find(path) and then findValue(name) in one walk to the key; the thread keeps its answers
  // while plat::registryChangeCount() stands still. Optional settings are read so.
  static std::optional<plat::Variant> findValueAt(std::string_view path, std::string_view name);

  const std::string& path() const { return path_; }
  // The value's data: text for string values, a 32-bit integer for DWORD values, a 64-bit
  // integer for QWORD values, a byte array for binary ones. Raises when the key or the value
  // is gone.
  plat::Variant value(std::string_view name) const;
  // The same data, or none where value raises for a missing key or value.
  std::optional<plat::Variant> findValue(std::string_view name) const;

 private:
  explicit RegistryKey(std::string storePath) : path_(std::move(storePath)) {}
  std::string path_;  // as the store names it, without the leading backslash
};

}  // namespace VXRHCRVH__000Vav
