// The DD import scanner: reads the definition file of manufacturer and device-type names,
// finds the device headers and IMPORT statements of a DD source file, reports imports the
// file does not satisfy and rewrites imports to the newest revisions the file defines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/loomcast/constants.h"
#include "runtime/loomcast/src/dd_tokenizer.h"

namespace LoomcastLib {

struct DeviceIds {
  std::int32_t manufacturer = 0;
  std::int32_t deviceType = 0;
  std::int32_t deviceRevision = 0;
  std::int32_t ddRevision = 0;
  bool operator==(const DeviceIds&) const = default;
};

class ImportScanner {
 public:
  const std::string& ddFile() const { return ddFile_; }
  // Opens the DD file; on failure the name is empty.
  void setDDFile(std::string name);
  const std::string& defFile() const { return defFile_; }
  // Reads the definition file; a file that cannot be read leaves no definitions and keeps
  // the old name.
  void setDEFFile(std::string name);
  bool hasDefinitions() const { return defined_; }

  // Each answers whether a statement was read; out-values written before a statement broke
  // off keep what they were given.
  bool findFirstDevice(DeviceIds& ids);
  bool findNextDevice(DeviceIds& ids);
  bool findNextImport(DeviceIds& ids);

  // The report ("" when all went well) of the method; "" for an unknown method.
  std::string versionManagement(std::int32_t method);

 private:
  struct DeviceType {
    std::string name;
    std::int32_t number;
  };
  struct Manufacturer {
    std::string name;
    std::int32_t number;
    std::vector<DeviceType> types;
    const DeviceType* find(const std::string& n) const;
  };
  struct Record {
    DeviceIds ids;
    std::vector<DeviceIds> imports;
  };

  const Manufacturer* findManufacturer(const std::string& name) const;
  bool readStatement(const char* keyword, bool stopAtManufacturer, DeviceIds& ids);
  void reopen();
  std::string testOnly();
  std::string rewrite(bool full);
  void rewriteImports(const DeviceIds& own, const std::vector<Record>& records);
  static void update(std::vector<Record>& records, const DeviceIds& ids);

  std::string ddFile_;
  std::string defFile_;
  DDSourceTokenizer dd_;
  bool defined_ = false;
  std::vector<Manufacturer> manufacturers_;
};

// Integer literals of DD source: decimal, hexadecimal after "0x", octal after a leading 0.
std::optional<std::int32_t> parseDDInteger(const std::string& text);
// Numbers of the definition file: hexadecimal after "0x" (any case), else decimal.
std::optional<std::int32_t> parseDefNumber(const std::string& text);

}  // namespace LoomcastLib
