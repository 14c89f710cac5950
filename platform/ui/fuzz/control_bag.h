// The intrinsic controls' reading of their saved properties, as the fuzz target and the corpus
// replay drive it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::uifuzz {

// Loads the bytes as a property bag image and has every intrinsic control read its properties
// from it. A control either refuses the bag with an automation error (and is not added) or
// takes it; one that takes it must write properties that a fresh control reads back to the
// same bag. Aborts otherwise.
void readControlsFromBag(const std::uint8_t* data, std::size_t size);

}  // namespace plat::uifuzz
