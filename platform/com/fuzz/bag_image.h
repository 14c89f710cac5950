// The property bag image reader as the fuzz target and the corpus replay drive it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::bagfuzz {

// Loads the bytes as an image, from memory and from a stream; an accepted image must write
// back to the same bytes and a refused one must leave the bag as it was. Aborts otherwise.
void loadAndRoundTrip(const std::uint8_t* data, std::size_t size);

}  // namespace plat::bagfuzz
