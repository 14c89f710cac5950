// The observe part's controls reading their saved properties, as the fuzz target and the corpus
// replay drive it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VXRHCRVH__000Ctrl::fuzz {

// Loads the bytes as a property bag image and has the bar and the marker read their properties
// from it. A control either refuses the bag with an automation error (and is not added) or
// takes it; one that takes it must write properties that a fresh control reads back to the same
// bag, and must paint. Aborts otherwise.
void readObserveControlsFromBag(const std::uint8_t* data, std::size_t size);

}  // namespace VXRHCRVH__000Ctrl::fuzz
