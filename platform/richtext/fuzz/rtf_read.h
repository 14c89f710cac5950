// The fuzz entry of the RTF reader, shared by the fuzzer and the test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::richfuzz {

// Reads the input as RTF; a text it accepts must be written and read back to the same model,
// and a text it refuses must leave the model as it was.
void readRtfInput(const std::uint8_t* data, std::size_t size);

}  // namespace plat::richfuzz
