// libFuzzer's entry for the business object's persistent data (built by `make fuzz` only). The
// secrets a save seals go under a key file in a configuration folder of the run's own.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "stdlib/fdt12/fuzz/persistent_data_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string folder =
      (std::filesystem::temp_directory_path() / "dtm-persistent-data-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return 0;
  ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  std::atexit([] { std::filesystem::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  persistent_data_fuzz::setPersistentData(data, size);
  return 0;
}
