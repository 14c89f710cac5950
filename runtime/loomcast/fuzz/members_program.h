// The fuzz entry of the byte stream and the bit array: the input is a program of one-byte
// member choices, each followed by the bytes of its arguments (positions and lengths as
// signed 16-bit numbers, so that negative and far values occur, values as 32-bit numbers,
// texts as a length byte and that many bytes). A member that fails must leave the object as
// it was, and what a put writes the matching get reads back; a broken promise aborts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace LoomcastLib::fuzz {

void runMembersProgram(const std::uint8_t* data, std::size_t size);

}  // namespace LoomcastLib::fuzz
