// The fuzz entry of the function-call document a frame hands the GUI container: its
// identifier is read as a number, as none, or refused with 0x80041004, never otherwise; any
// other outcome stops the run.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VXRHCRVH__000Ctrl::fuzz {

void readFunctionCall(const std::uint8_t* data, std::size_t size);

}  // namespace VXRHCRVH__000Ctrl::fuzz
