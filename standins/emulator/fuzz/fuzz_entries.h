// The fuzz entries of the emulator's readers of outside bytes, shared by the libFuzzer mains
// and the corpus replay of the tests.
#pragma once

#include <cstddef>
#include <cstdint>

namespace HartEmulator::fuzz {

// Decodes the bytes as a request frame and lets a device with a small driver answer it; then
// hands the bytes after the first to the device as the data of the command the first names.
void answerRequestFrame(const std::uint8_t* data, std::size_t size);
// Reads the bytes as a profile text.
void readProfileText(const std::uint8_t* data, std::size_t size);

}  // namespace HartEmulator::fuzz
