// The trend data file reader on outside bytes, for the fuzz target and the corpus replay: the
// text is read into a target that checks what the reader hands it (curves 0 to 5 in order,
// range members 0 to 3, at most one point a line of the input, all six curves of a text taken
// and none of one refused).
#pragma once

#include <cstddef>
#include <cstdint>

namespace trend_fuzz {

// Reads the bytes as a trend data file; fails (abort) when the reader breaks its contract.
void readTrendDataBytes(const std::uint8_t* data, std::size_t size);

}  // namespace trend_fuzz
