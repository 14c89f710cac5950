// The entry object's readers of outside bytes, driven with any input: its stream form and its
// import header, with no family installed. The corpus replay test runs it; aborts on a broken
// promise (an accepted stream that does not save back to a stream loading the same way). The
// fuzz target hands the same readers their input with the family installed
// (testing/reach/reach.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace VXRHCRVFDT12Main::entryfuzz {

void loadStreamAndImport(const std::uint8_t* data, std::size_t size);

}  // namespace VXRHCRVFDT12Main::entryfuzz
