// The entry object's readers of outside bytes, driven with any input: its stream form and its
// import header. Shared by the fuzz target and the corpus replay test; aborts on a broken
// promise (an accepted stream that does not save back to a stream loading the same way).
#pragma once

#include <cstddef>
#include <cstdint>

namespace VXRHCRVFDT12Main::entryfuzz {

void loadStreamAndImport(const std::uint8_t* data, std::size_t size);

}  // namespace VXRHCRVFDT12Main::entryfuzz
