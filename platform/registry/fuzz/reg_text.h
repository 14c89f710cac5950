// The fuzz entry of the settings file reader: any text either fails with a line number or
// loads into a store whose own text loads back to the same store.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::regfuzz {

void loadAndRoundTrip(const std::uint8_t* data, std::size_t size);

}  // namespace plat::regfuzz
