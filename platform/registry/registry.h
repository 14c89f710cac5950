// The settings store: a tree of keys with case-insensitive names, sub-keys kept in the order
// they were added, and string, DWORD and binary values; kept in a text file in the .reg
// export format. The process's current store is named by DTM_REGISTRY.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/errors/errors.h"

namespace plat {

enum class RegType : std::uint32_t {
  None = 0,
  String = 1,
  ExpandString = 2,
  Binary = 3,
  Dword = 4,
  MultiString = 7,
  Qword = 11,
};

struct RegValue {
  std::string name;  // "" is the key's default value
  RegType type = RegType::String;
  std::string text;                 // String, ExpandString, MultiString ('\0' between items)
  std::uint32_t dword = 0;          // Dword
  std::vector<std::uint8_t> bytes;  // Binary, Qword and any other type
};

// The deepest key path the store holds: a hive and 512 levels of keys below it, the depth the
// settings store of the original platform documents. Deeper paths are refused when created
// or read from a file, so that no walk of the tree goes deeper.
inline constexpr std::size_t kMaxRegistryKeyDepth = 512;

class PLAT_API RegKey {
 public:
  explicit RegKey(std::string name) : name_(std::move(name)) {}
  ~RegKey();
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;

  const std::string& name() const { return name_; }

  RegKey* subKey(std::string_view name) const;
  RegKey& createSubKey(std::string_view name);  // the existing one when present
  bool removeSubKey(std::string_view name);
  const std::vector<std::unique_ptr<RegKey>>& subKeys() const { return subKeys_; }

  const RegValue* value(std::string_view name) const;
  const std::vector<RegValue>& values() const { return values_; }
  void setValue(RegValue v);
  void setString(std::string_view name, std::string_view text);
  bool removeValue(std::string_view name);

 private:
  struct FoldedHash {
    std::size_t operator()(std::string_view s) const noexcept;
  };
  struct FoldedEqual {
    bool operator()(std::string_view a, std::string_view b) const noexcept {
      return equalsNoCaseAscii(a, b);
    }
  };
  // Sub-keys by name, made once a key has many: a look-up among siblings is not a walk of
  // them all. The names viewed are the sub-keys' own.
  using Index = std::unordered_map<std::string_view, RegKey*, FoldedHash, FoldedEqual>;
  static constexpr std::size_t kIndexFrom = 16;

  std::string name_;
  std::vector<std::unique_ptr<RegKey>> subKeys_;
  std::unique_ptr<Index> index_;
  std::vector<RegValue> values_;
};

// A line of a .reg text that could not be read. It is a COM error (E_FAIL, source
// "Registry", description "file:line: reason"), so the traps that take a default for a
// failed setting read take it for a broken settings file too.
class PLAT_API RegistryFormatError : public ComError {
 public:
  RegistryFormatError(const std::string& source, int line, const std::string& reason);
  ~RegistryFormatError() override;
  int line() const noexcept { return line_; }

 private:
  int line_;
};

// Paths name a hive first: "HKEY_LOCAL_MACHINE\SOFTWARE\Vexor" (HKLM, HKCR, HKCU, HKU also
// accepted); "\" separates keys.
class PLAT_API RegistryStore {
 public:
  RegistryStore();
  ~RegistryStore();
  RegistryStore(RegistryStore&&) noexcept;
  RegistryStore& operator=(RegistryStore&&) noexcept;

  RegKey* openKey(std::string_view path) const;
  RegKey& createKey(std::string_view path);
  bool deleteKey(std::string_view path);  // with everything below it

  std::optional<std::string> readString(std::string_view path, std::string_view name) const;
  std::optional<std::uint32_t> readDword(std::string_view path, std::string_view name) const;

  // Reading replaces the whole content, or leaves it untouched on a malformed line.
  void loadText(std::string_view text, std::string_view sourceName = "registry");
  // A missing file is an empty store. A file that exists but cannot be read (no permission,
  // a folder, a FIFO or device, an I/O error) raises STG_E_READFAULT naming the file, and the
  // content stays as it was: a later save never replaces settings it could not read.
  void loadFile(const std::string& path);
  std::string toText() const;
  // Replaced in one step; a read-only file is refused and a link written through to its target.
  void saveFile(const std::string& path) const;

  const std::vector<std::unique_ptr<RegKey>>& hives() const { return root_->subKeys(); }

 private:
  std::unique_ptr<RegKey> root_;
};

// How many times the content of a store of this process changed: a key or value added, set or
// removed, a store loaded or moved. What a reader took from a store holds while the count stays.
PLAT_API std::uint64_t registryChangeCount() noexcept;

// The process's current store: the file DTM_REGISTRY names, else etc/registry.reg beside the
// platform libraries' folder. Loaded on first use.
PLAT_API RegistryStore& registry();
PLAT_API const std::string& registryPath();
// Points the current store at another file and loads it (tests and the registration tool).
PLAT_API void useRegistryFile(const std::string& path);
PLAT_API void saveRegistry();

}  // namespace plat
