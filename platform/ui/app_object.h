// The App object of a library: where the library lies, its version and its instance number.
//
// Contract:
// - A library makes its App from an address inside it (a function or an object of its own)
//   and its row of the build's version table (interfaces/library/library_versions.h: major,
//   minor and revision of the row).
// - Path is the folder of the library's file, without a closing separator; EXEName the file's
//   name without its folder and extension.
// - hInstance is a stable nonzero 32-bit number of the loaded library: the same for every App
//   of one library file, in every run, and another for another library file.
// - An address that lies in no loaded file gives an empty Path and EXEName and hInstance 1.
#pragma once

#include <cstdint>
#include <string>

#include "platform/errors/errors.h"

namespace plat {

struct AppVersion {
  std::int16_t major = 0;
  std::int16_t minor = 0;
  std::int16_t revision = 0;
};

class PLAT_API AppObject {
 public:
  AppObject(const void* addressInLibrary, AppVersion version);

  const std::string& Path() const { return path_; }
  const std::string& EXEName() const { return exeName_; }
  std::int16_t Major() const { return version_.major; }
  std::int16_t Minor() const { return version_.minor; }
  std::int16_t Revision() const { return version_.revision; }
  std::int32_t hInstance() const { return hInstance_; }

 private:
  std::string path_;
  std::string exeName_;
  AppVersion version_;
  std::int32_t hInstance_ = 1;
};

}  // namespace plat
