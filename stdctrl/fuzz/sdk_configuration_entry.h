// The fuzz entry of a driver's SDK configuration as the function window reads it: a document
// that parses is searched for a function's entry and for the label of a modal function; the
// only errors allowed are those of a BottomBarStyle that is no 32-bit number (type mismatch,
// overflow); any other outcome stops the run.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VXRHCRVH__000Ctrl::fuzz {

void readSdkConfiguration(const std::uint8_t* data, std::size_t size);

}  // namespace VXRHCRVH__000Ctrl::fuzz
