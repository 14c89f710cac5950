// The fuzz entry of the communication wrapper's readers of outside input: the frame's
// data-exchange responses and the reply bytes of a device. The first input byte chooses the
// reader (even: the rest is a response document; odd: the rest is reply bytes, decoded for a
// 16-bit command when bit 1 is set), read into one fixed transaction of every item kind.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VXRHCRVH__000Vav::fuzz {

void readResponse(const std::uint8_t* data, std::size_t size);

}  // namespace VXRHCRVH__000Vav::fuzz
