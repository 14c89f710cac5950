// libFuzzer entry: a trend data file's bytes through the trend page's reader.
#include <cstddef>
#include <cstdint>

#include "stdctrl/trend/fuzz/trend_data_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  trend_fuzz::readTrendDataBytes(data, size);
  return 0;
}
