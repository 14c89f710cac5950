// libFuzzer's entry for the SDK configuration as the manager reads it (built by `make fuzz`
// only): any bytes as the text of SDKConf.xml.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "standins/sdkmanager/src/sdk_function_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXRHSDKCRVH__000Manager::sdkFunctionEntries(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
